// The device-capability lists of the sample model and of small variants of it: counts, order,
// the options the constraints leave out, sizes in tenths of a millimetre, resolutions, extents,
// and the two-call contract (the count without a buffer is what a buffer of that many entries
// receives, and nothing is written past it).
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "core/devmode/devmode_layout.h"
#include "core/items/feature_dispatch.h"
#include "core/items/notify_records.h"
#include "rules/device_caps.h"
#include "tests/rules/rule_test_support.h"

namespace test_device_caps {

namespace {

using ruletest::RuleContext;

constexpr WORD kDuplex = 58;
constexpr BYTE kPoison = 0xcd;

// Runs a list builder twice: without a buffer for the count, then into a buffer of exactly
// that many entries followed by a poisoned guard; checks both answers agree and the guard
// stays. Returns the entries written.
template <typename Entry, typename Build>
std::vector<Entry> TwoCalls(Build build, size_t entryUnits, LONG *answer, const std::string &where) {
  *answer = build(nullptr);
  size_t n = *answer > 0 ? (size_t)*answer : 0;
  std::vector<Entry> buffer(n * entryUnits + 16);
  memset(buffer.data(), kPoison, buffer.size() * sizeof(Entry));
  LONG second = build(buffer.data());
  EXPECT_EQ(second, *answer) << where;
  const BYTE *guard = reinterpret_cast<const BYTE *>(buffer.data() + n * entryUnits);
  for (size_t i = 0; i < 16 * sizeof(Entry); i++)
    EXPECT_EQ(guard[i], kPoison) << where << ": byte " << i << " past the entries";
  buffer.resize(n * entryUnits);
  return buffer;
}

std::vector<WORD> Bins(DriverContext *c, LONG *answer, const std::string &where) {
  return TwoCalls<WORD>([&](WORD *b) { return CapsListBins(c, b, CAPS_ITEM_SOURCE); }, 1, answer,
                        where);
}
std::vector<WORD> Papers(DriverContext *c, LONG *answer, const std::string &where) {
  return TwoCalls<WORD>([&](WORD *b) { return CapsListPapers(c, b, CAPS_ITEM_PAPER); }, 1, answer,
                        where);
}

class DeviceCaps : public ::testing::Test {};

// The sample model: five sources and nine papers; duplex printing leaves out the bypass, A5 and
// the user size.
TEST_F(DeviceCaps, SourcesAndPapersOfTheSampleModel) {
  struct Row {
    DWORD duplex;
    std::vector<WORD> bins;
    std::vector<WORD> papers;
  };
  const Row rows[] = {
      {0, {7, 1, 3, 2, 4}, {8, 9, 11, 12, 13, 1, 5, 7, 256}},
      {1, {7, 1, 3, 2}, {8, 9, 12, 13, 1, 5, 7}},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    RuleContext rc;
    ItemSetValueById(rc.context, kDuplex, rows[r].duplex);
    std::string where = "row " + std::to_string(r);
    LONG answer = 0;
    EXPECT_EQ(Bins(rc.context, &answer, where + " bins"), rows[r].bins) << where;
    EXPECT_EQ(answer, (LONG)rows[r].bins.size()) << where;
    EXPECT_EQ(Papers(rc.context, &answer, where + " papers"), rows[r].papers) << where;
    EXPECT_EQ(answer, (LONG)rows[r].papers.size()) << where;

    // Names: one zero-filled slot per entry (the language library is not installed here).
    std::vector<WCHAR> names = TwoCalls<WCHAR>(
        [&](WCHAR *b) { return CapsListBinNames(rc.context, b, CAPS_BIN_NAME_CHARS, CAPS_ITEM_SOURCE); },
        CAPS_BIN_NAME_CHARS, &answer, where + " bin names");
    EXPECT_EQ(answer, (LONG)rows[r].bins.size()) << where;
    for (WCHAR ch : names) EXPECT_EQ(ch, 0) << where;
    names = TwoCalls<WCHAR>(
        [&](WCHAR *b) { return CapsListPaperNames(rc.context, b, CAPS_PAPER_NAME_CHARS, CAPS_ITEM_PAPER); },
        CAPS_PAPER_NAME_CHARS, &answer, where + " paper names");
    EXPECT_EQ(answer, (LONG)rows[r].papers.size()) << where;
    for (WCHAR ch : names) EXPECT_EQ(ch, 0) << where;
  }
}

// Paper sizes follow the paper list, from each paper's model entry.
TEST_F(DeviceCaps, PaperSizesInTenthsOfAMillimetre) {
  struct Row {
    DWORD duplex;
    std::vector<CapsPaperSize> sizes;  // the papers before the user size
  };
  const Row rows[] = {
      {0, {{2970, 4200}, {2100, 2970}, {1480, 2100}, {2570, 3640}, {1820, 2570}, {2159, 2794},
           {2159, 3556}, {1842, 2667}}},
      {1, {{2970, 4200}, {2100, 2970}, {2570, 3640}, {1820, 2570}, {2159, 2794}, {2159, 3556},
           {1842, 2667}}},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    RuleContext rc;
    ItemSetValueById(rc.context, kDuplex, rows[r].duplex);
    std::string where = "row " + std::to_string(r);
    LONG answer = 0;
    std::vector<CapsPaperSize> sizes = TwoCalls<CapsPaperSize>(
        [&](CapsPaperSize *b) { return CapsListPaperSizes(rc.context, b, CAPS_ITEM_PAPER); }, 1,
        &answer, where);
    LONG papers = 0;
    Papers(rc.context, &papers, where);
    EXPECT_EQ(answer, papers) << where;
    ASSERT_GE(sizes.size(), rows[r].sizes.size()) << where;
    for (size_t i = 0; i < rows[r].sizes.size(); i++) {
      EXPECT_EQ(sizes[i].width, rows[r].sizes[i].width) << where << " paper " << i;
      EXPECT_EQ(sizes[i].length, rows[r].sizes[i].length) << where << " paper " << i;
    }
  }
}

// A feature handler that answers the source notification makes every source count.
ULONGLONG gAnswer = 0;
INT AnswerSources(DriverContext *, DWORD code, void *record, void *) {
  if (code == FEATURE_NOTIFY_CAPS_SOURCES) static_cast<NotifyAnswer *>(record)->answer = gAnswer;
  return 0;
}
const FeatureHandlerSet kAnswerSet[] = {{0, nullptr, nullptr, nullptr, AnswerSources}};

TEST_F(DeviceCaps, DisabledSourcesAndTheAllOptionsAnswer) {
  // Every source disabled while duplex is on.
  std::string text = ruletest::ReplaceOnce(
      ruletest::SampleModelText(), "*Item 1=TrayValues: { {IDS_SOURCE_MULTI IsDuplex NULL NULL} }",
      "*Item 1=TrayValues: { {IDS_SOURCE_AUTO IsDuplex NULL NULL} {IDS_SOURCE_TRAY1 IsDuplex NULL NULL}"
      " {IDS_SOURCE_TRAY2 IsDuplex NULL NULL} {IDS_SOURCE_TRAY3 IsDuplex NULL NULL}"
      " {IDS_SOURCE_MULTI IsDuplex NULL NULL} }");
  struct Row {
    DWORD duplex;
    bool handler;
    ULONGLONG answer;
    LONG expected;
  };
  const Row rows[] = {
      {0, false, 0, 5},
      {1, false, 0, -1},  // nothing to report is -1, not 0
      {1, true, 0, -1},
      {1, true, 1, 5},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    RuleContext rc(text);
    ASSERT_NE(rc.model, nullptr);
    if (rows[r].handler) { ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(rc.context, kAnswerSet, 1)); }
    gAnswer = rows[r].answer;
    ItemSetValueById(rc.context, kDuplex, rows[r].duplex);
    std::string where = "row " + std::to_string(r);
    LONG answer = 0;
    Bins(rc.context, &answer, where);
    EXPECT_EQ(answer, rows[r].expected) << where;
    TwoCalls<WCHAR>(
        [&](WCHAR *b) { return CapsListBinNames(rc.context, b, CAPS_BIN_NAME_CHARS, CAPS_ITEM_SOURCE); },
        CAPS_BIN_NAME_CHARS, &answer, where);
    EXPECT_EQ(answer, rows[r].expected) << where;
    if (rows[r].handler) FeatureHandlersFree(rc.context);
  }
}

// Lists of a model without the node, with a node of the wrong type, or with an option that has
// no value-symbol row.
TEST_F(DeviceCaps, UnusableNodes) {
  const std::string sample = ruletest::SampleModelText();
  struct Row {
    std::string text;
    LONG bins, binNames, papers;
  };
  const Row rows[] = {
      {"", -1, -1, -1},
      // A paper value as a source option: no value-symbol row of the source item.
      {ruletest::ReplaceOnce(sample, "*ZVX_IDC_PRESET_CHOICE_SOURCETRAY IDS_SOURCE_TRAY3:",
                             "*ZVX_IDC_PRESET_CHOICE_SOURCETRAY IDS_PAPERSIZE_A4:"),
       -1, 5, 9},
      // The source item as PickOne.
      {ruletest::ReplaceOnce(sample, "*OpenUI *ZVX_IDC_PRESET_CHOICE_SOURCETRAY: PickSlot",
                             "*OpenUI *ZVX_IDC_PRESET_CHOICE_SOURCETRAY: PickOne"),
       -1, -1, 9},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    RuleContext rc(rows[r].text);
    std::string where = "row " + std::to_string(r);
    LONG answer = 0;
    Bins(rc.context, &answer, where);
    EXPECT_EQ(answer, rows[r].bins) << where;
    TwoCalls<WCHAR>(
        [&](WCHAR *b) { return CapsListBinNames(rc.context, b, CAPS_BIN_NAME_CHARS, CAPS_ITEM_SOURCE); },
        CAPS_BIN_NAME_CHARS, &answer, where);
    EXPECT_EQ(answer, rows[r].binNames) << where;
    Papers(rc.context, &answer, where);
    EXPECT_EQ(answer, rows[r].papers) << where;
  }
}

// Resolutions: the sample model's PickOne node lists 600 and 1200 dpi; without a
// destination-resolution node the answer is 600 x 600; a PickOne node lists its resolutions; a
// Numeric one without the paired node falls back.
TEST_F(DeviceCaps, Resolutions) {
  const std::string sample = ruletest::SampleModelText();
  const std::string bare = ruletest::SampleModelWithoutResolutionNode();
  const std::string pickOne =
      bare +
      "*OpenUI *ZVX_IDC_USER_QUALITY_CHOICE_RESOLUTION: PickOne\n"
      "*ZVX_IDC_USER_QUALITY_CHOICE_RESOLUTION IDS_RESOLUTION_300: \"\"\n"
      "*ZVX_IDC_USER_QUALITY_CHOICE_RESOLUTION IDS_RESOLUTION_600: \"\"\n"
      "*ZVX_IDC_USER_QUALITY_CHOICE_RESOLUTION IDS_RESOLUTION_1200: \"\"\n"
      "*DefaultZVX_IDC_USER_QUALITY_CHOICE_RESOLUTION: IDS_RESOLUTION_600\n"
      "*CloseUI\n";
  // The third option has no value-symbol row of the resolution item: the list falls back, and
  // the two entries before it are not written.
  const std::string pickOneBad = ruletest::ReplaceOnce(
      pickOne, "*ZVX_IDC_USER_QUALITY_CHOICE_RESOLUTION IDS_RESOLUTION_1200:",
      "*ZVX_IDC_USER_QUALITY_CHOICE_RESOLUTION IDS_PAPERSIZE_A4:");
  const std::string numeric =
      bare +
      "*OpenUI *ZVX_IDC_USER_QUALITY_CHOICE_RESOLUTION: Numeric\n"
      "*NumericValue: 3 \"600 300 300 1200 0 0 0 0\"\n"
      "*CloseUI\n";
  struct Row {
    const std::string *text;
    DWORD current;  // zdmDstResolutionW
    std::vector<LONG> pairs;
    std::vector<INT> codes;
  };
  const Row rows[] = {
      {&sample, 0, {600, 600, 1200, 1200}, {3, 4}},
      {&bare, 0, {600, 600}, {3}},
      {&pickOne, 0, {300, 300, 600, 600, 1200, 1200}, {1, 3, 4}},
      {&pickOneBad, 0, {600, 600}, {3}},
      {&numeric, 1200, {600, 600}, {3}},
      {&numeric, 0, {600, 600}, {3}},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    RuleContext rc(*rows[r].text);
    ASSERT_NE(rc.model, nullptr) << "row " << r;
    ItemSetValueById(rc.context, 38, rows[r].current);
    std::string where = "row " + std::to_string(r);
    LONG answer = 0;
    std::vector<CapsResolution> pairs = TwoCalls<CapsResolution>(
        [&](CapsResolution *b) { return CapsListResolutions(rc.context, reinterpret_cast<LONG *>(b)); }, 1, &answer, where);
    std::vector<LONG> flat;
    for (const CapsResolution &p : pairs) {
      flat.push_back(p.x);
      flat.push_back(p.y);
    }
    EXPECT_EQ(flat, rows[r].pairs) << where;
    EXPECT_EQ(answer, (LONG)rows[r].pairs.size() / 2) << where;
    std::vector<INT> codes = TwoCalls<INT>(
        [&](INT *b) { return CapsListResolutionsEx(rc.context, b, CAPS_RESOLUTION_CODES); }, 1,
        &answer, where + " codes");
    EXPECT_EQ(codes, rows[r].codes) << where;
  }
}

// Extents from the descriptor's free-size limits, the landscape angle, and the duplex test.
TEST_F(DeviceCaps, ExtentsAngleAndDuplex) {
  RuleContext rc;
  struct Row {
    DWORD capability;
    SHORT width, length;
  };
  const Row rows[] = {
      {DC_MINEXTENT, 900, 1397},   // 4250 x 6600 in 1/1200 inch
      {DC_MAXEXTENT, 2159, 4319},  // 10204 x 20408, clamped to the free-size range
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    for (DWORD unit : {0u, 1u}) {  // zdmDspUnit: metric, inch
      ItemSetValueById(rc.context, 171, unit);
      CapsExtent extent = {-1, -1};
      LONG packed = CapsGetExtent(rc.context, &extent, rows[r].capability);
      EXPECT_EQ(extent.width, rows[r].width) << "row " << r << " unit " << unit;
      EXPECT_EQ(extent.length, rows[r].length) << "row " << r << " unit " << unit;
      EXPECT_EQ(packed, ((LONG)rows[r].length << 16) | rows[r].width) << "row " << r;
      EXPECT_EQ(CapsComputeExtent(rc.context, nullptr, rows[r].capability), packed) << "row " << r;
    }
  }
  EXPECT_EQ(CapsGetLandscapeAngle(rc.context), 90);
  POINT minimum = {}, maximum = {};
  CapsGetPaperLimits(rc.context, &minimum, &maximum);
  EXPECT_EQ(minimum.x, 4250);
  EXPECT_EQ(minimum.y, 6600);
  EXPECT_EQ(maximum.x, 10204);
  EXPECT_EQ(maximum.y, 20408);
  EXPECT_EQ(CapsHasDuplex(rc.context), 0);
  ItemSetValueById(rc.context, 10014, 1);
  EXPECT_EQ(CapsHasDuplex(rc.context), 1);
  const DWORD bits[][3] = {{0x81, 0, 1}, {0x81, 7, 1}, {0x81, 1, 0}, {0x100, 0, 0}, {0xff, 8, 0}};
  for (size_t r = 0; r < std::size(bits); r++)
    EXPECT_EQ(ByteTestBit(bits[r][0], bits[r][1]), (LONG)bits[r][2]) << "bit row " << r;
}

TEST_F(DeviceCaps, ColorDevice) {
  struct Row {
    BYTE machineType;  // bit 0: a colour machine
    BYTE lockByte;     // bit 0: the colour lock
    SHORT color;       // dmColor, 1 monochrome
    LONG expected;
  };
  const Row rows[] = {
      {0x00, 0, 2, 0},
      {0x01, 0, 2, 1},
      {0x01, 0, 1, 1},
      {0x01, 1, 2, 1},
      {0x01, 1, 1, 0},  // the lock forces monochrome
      {0xfe, 0, 2, 0},  // 5: other bits of the byte
      {0x03, 0x02, 1, 1},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    RuleContext rc;
    ItemSetValueById(rc.context, 234, rows[r].machineType & 1);
    ItemSetValueById(rc.context, 15, (ULONGLONG)rows[r].color);
    rc.context->devmode[810] = (BYTE)((rc.context->devmode[810] & 1) | (rows[r].machineType & 0xfe));
    EXPECT_EQ(CapsIsColorDevice(rows[r].lockByte, rc.context->devmode), rows[r].expected) << "row " << r;
  }
  EXPECT_EQ(CapsIsColorDevice(0, nullptr), 0);
}

}  // namespace

}  // namespace test_device_caps
