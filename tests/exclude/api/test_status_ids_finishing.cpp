// Status identifiers 59-79 on the sample model, which offers none of the authentication,
// finishing or folding options: what is refused and why (error codes), what is accepted
// without a model node (switching off, index paper on its media, page separation behind its
// switch), and what the gets report from the items: authentication mode, tray information,
// covers, chapters, creep margins and folding.
#include "tests/exclude/api/status_job_support.h"

#include <algorithm>

#include "core/context/context.h"
#include "core/devmode/devmode_layout.h"

#include "exclude/api/status_core.h"

namespace statusjobtest {
namespace test_status_ids_finishing {
namespace {

constexpr WORD kItemMediaType = 54, kItemBack = 66, kItemMargin = 67, kItemChapters = 69,
               kItemReverse = 70, kItemBackType = 126, kItemBackTray = 127, kItemIndexShift = 195,
               kItemIndexRotation = 197, kItemOutside = 387, kItemMpMedia = 406, kItemReverseTray = 408,
               kItemReverseType = 410, kItemPageSeparation = 539, kItemFolding = 543, kItemFoldingPunch = 544,
               kItemFoldingCorner = 545, kItemCreepInside = 691, kItemCreepOutside = 692, kItemFoldingType = 693,
               kItemFoldingLongFan = 694, kItemAuthMode = 10354, kItemAuthSecure = 10355, kItemReduceFont = 10358;

using FinishingTest = StatusJobTest;

// Sets the model does not offer are refused with the core's 7 and change nothing the get
// reports; those with their own reasons store their codes.
TEST_F(FinishingTest, RefusedWithoutTheModel) {
  struct Row {
    DWORD id;
    size_t size;
    std::vector<std::pair<size_t, DWORD>> fields;
    DWORD error;
  };
  const Row kRows[] = {
      {59, 524, {}, 7},                      // authentication not offered (capability 89)
      {60, 44, {{4, 1}}, 7},                 // capability 82 answers 0
      {61, 32, {{4, 0}}, 7},                 // no load-share row marked
      {62, 32, {{4, 1}}, 15},                // index paper needs its media type
      {64, 32, {{4, 3}, {8, 1}}, 15},        // back cover on both sides needs duplex
      {64, 32, {{4, 1}, {8, 1}}, 7},         // no tray node
      {64, 32, {{4, 4}}, 7},
      {65, 32, {{4, 3}}, 7},
      {67, 36, {{4, 2}}, 7},                 // on is 0 or 1
      {67, 36, {{4, 1}, {8, 2}, {16, 1}}, 7},  // no chapter to delete
      {67, 36, {{4, 1}, {8, 7}}, 7},
      {68, 32, {{4, 1}, {28, 1}}, 7},        // no margin node: the gate is shut
      {69, 32, {{4, 1}}, 7},
      {70, 32, {{4, 1}, {8, 1}}, 7},
      {71, 32, {{4, 0xFFFFFFFF}, {8, 0xFFFFFFFF}}, 7},
      {72, 32, {{4, 1}}, 7},
      {73, 32, {{4, 1}}, 7},                 // without the API switch
      {74, 32, {{4, 1}}, 7},
      {76, 32, {{4, 1}}, 7},
      {77, 32, {{4, 1}}, 7},
      {78, 32, {{4, 1}}, 7},
      {79, 32, {{4, 1}}, 7},
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    Data d(row.size, 1);
    for (const auto &f : row.fields) d.Put(f.first, f.second);
    EXPECT_EQ(-1, Set(row.id, d)) << "id " << row.id << " row " << r;
    EXPECT_EQ(row.error, lastError) << "id " << row.id << " row " << r;
  }
  EXPECT_EQ("", Calls()) << "nothing reached the job-information library";
  // The sample model lists the cover media types, so the cover media is taken.
  Data media(32, 1);
  media.Put(4, 1);
  EXPECT_EQ(1, Set(66, media));
}

// Switching off needs no model node; the rest of the structure is not looked at.
TEST_F(FinishingTest, SwitchingOff) {
  struct Row {
    DWORD id;
    std::vector<std::pair<size_t, DWORD>> fields;
    WORD item;
  };
  const Row kRows[] = {
      {64, {{4, 0}, {8, 0xFFFF}}, kItemBack},
      {65, {{4, 0}, {8, 0xFFFF}}, kItemReverse},
      {79, {{4, 255}, {8, 0xFFFF}, {12, 3}}, kItemFolding},
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    SetValue(row.item, 1);
    Data d(32, 1);
    for (const auto &f : row.fields) d.Put(f.first, f.second);
    EXPECT_EQ(1, Set(row.id, d)) << "row " << r;
    EXPECT_EQ(0u, Value(row.item)) << "row " << r;
  }
  // Chapters asked on with none stored stay off, and the set holds.
  SetValue(kItemChapters, 0);
  Data chapters(36, 1);
  chapters.Put(4, 1);
  EXPECT_EQ(1, Set(67, chapters));
  EXPECT_EQ(0u, Value(kItemChapters));
}

// Index paper: the three modes on media type 272, and back.
TEST_F(FinishingTest, IndexPaper) {
  SetValue(kItemMediaType, 272);
  struct Row {
    DWORD mode;
    LONG result;
    DWORD rotation, shift;
  };
  const Row kRows[] = {{2, 1, 1, 1}, {1, 1, 1, 0}, {0, 1, 0, 0}, {3, -1, 0, 0}};
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    Data d(32, 1);
    d.Put(4, row.mode);
    EXPECT_EQ(row.result, Set(62, d)) << "row " << r;
    EXPECT_EQ(row.rotation, Value(kItemIndexRotation)) << "row " << r;
    EXPECT_EQ(row.shift, Value(kItemIndexShift)) << "row " << r;
    Data g(32, 1);
    EXPECT_EQ(32, Get(62, &g, 1));
    EXPECT_EQ(row.result == 1 ? row.mode : 0u, g.At(4)) << "row " << r;
  }
}

// Page separation only behind bit 0x200 of the API switches; its get answers -1 without it,
// even for a size query.
TEST_F(FinishingTest, PageSeparationSwitch) {
  SetFuncFlags(u"0");
  EXPECT_EQ(-1, Get(73, nullptr, 1));
  SetFuncFlags(u"512");
  struct Row {
    DWORD value;
    LONG result;
    DWORD item;
  };
  const Row kRows[] = {{1, 1, 1}, {2, -1, 1}, {0, 1, 0}, {0xFFFFFFFF, -1, 0}};
  for (size_t r = 0; r < std::size(kRows); r++) {
    Data d(32, 1);
    d.Put(4, kRows[r].value);
    EXPECT_EQ(kRows[r].result, Set(73, d)) << "row " << r;
    EXPECT_EQ(kRows[r].item, Value(kItemPageSeparation)) << "row " << r;
  }
  SetValue(kItemPageSeparation, 1);
  Data g(32, 1);
  EXPECT_EQ(32, Get(73, &g, 1));
  EXPECT_EQ(1u, g.At(4));
}

// The gets read the items: authentication mode, covers, creep margins (0 while the margin
// function is off), folding, font reduction and the cover media.
TEST_F(FinishingTest, GetsFromTheItems) {
  struct Setting {
    WORD item;
    DWORD value;
  };
  struct Row {
    DWORD id;
    std::vector<Setting> settings;
    LONG size;
    std::vector<std::pair<size_t, DWORD>> expected;
  };
  const Row kRows[] = {
      {59, {{kItemAuthMode, 0}}, 524, {{4, 0}}},
      {59, {{kItemAuthMode, 1}, {kItemAuthSecure, 0}}, 524, {{4, 1}}},
      {60, {{kItemAuthMode, 1}, {kItemAuthSecure, 1}}, 44, {{4, 2}}},
      {64, {{kItemBack, 1}, {kItemBackType, 2}, {kItemBackTray, 3}, {kItemOutside, 1}}, 32, {{4, 2}, {8, 3}, {12, 1}}},
      {64, {{kItemBack, 1}, {kItemBackType, 0}}, 32, {{4, 1}}},
      {64, {{kItemBack, 0}}, 32, {{4, 0}}},
      {65, {{kItemReverse, 1}, {kItemReverseType, 2}, {kItemReverseTray, 4}}, 32, {{4, 2}, {8, 4}}},
      {71, {{kItemMargin, 1}, {kItemCreepInside, 472}, {kItemCreepOutside, 944}}, 32, {{4, 100}, {8, 200}}},
      {71, {{kItemMargin, 0}}, 32, {{4, 0}, {8, 0}}},
      {79, {{kItemFolding, 0}, {kItemFoldingType, 5}}, 32, {{4, 255}}},
      {79, {{kItemFolding, 1}, {kItemFoldingType, 5}, {kItemFoldingLongFan, 2}, {kItemFoldingPunch, 1},
            {kItemFoldingCorner, 1}},
       32, {{4, 5}, {8, 2}, {12, 3}}},
      {79, {{kItemFolding, 1}, {kItemFoldingType, 2}, {kItemFoldingPunch, 0}, {kItemFoldingCorner, 1}}, 32,
       {{4, 2}, {8, 0}, {12, 2}}},
      {75, {{kItemReduceFont, 1}}, 32, {{4, 1}}},
      {66, {{kItemMpMedia, 7}}, 32, {{4, 7}}},
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    for (const Setting &s : row.settings) SetValue(s.item, s.value);
    Data g((size_t)row.size, 1);
    memset(g.bytes.data() + 4, 0xEE, g.bytes.size() - 4);
    EXPECT_EQ(row.size, Get(row.id, &g, 1)) << "row " << r;
    for (const auto &e : row.expected) EXPECT_EQ(e.second, g.At(e.first)) << "row " << r << " +" << e.first;
    EXPECT_EQ(row.size, Get(row.id, nullptr, 1)) << "row " << r;
  }
}

// Tray information: listed trays only; each slot of the tray in slot order; the user-size
// ranges stay 0 with this build's empty tables.
TEST_F(FinishingTest, TrayInformation) {
  constexpr WORD kPaper = 10175, kOrient = 10143, kMedia = 10207, kLock = 10239;
  for (WORD slot : {0, 27, 28}) {
    SetValue(kPaper + slot, 100 + slot);
    SetValue(kOrient + slot, 1);
    SetValue(kMedia + slot, 200 + slot);
    SetValue(kLock + slot, 1);
  }
  Data g(56, 1);
  g.Put(4, 1);
  memset(g.bytes.data() + 8, 0xEE, 48);
  ASSERT_EQ(56, Get(63, &g, 1));
  EXPECT_EQ(100u, g.At(8));
  EXPECT_EQ(1u, g.At(12));
  EXPECT_EQ(200u, g.At(16));
  EXPECT_EQ(1u, g.At(20));
  for (size_t at = 24; at < 56; at += 4) EXPECT_EQ(0u, g.At(at)) << "+" << at;
  // The bypass tray has two slots; the second counts only while its value is not disabled.
  g.Put(4, 4);
  ASSERT_EQ(56, Get(63, &g, 1));
  EXPECT_TRUE(g.At(8) == 127u || g.At(8) == 128u) << g.At(8);
  // A tray the model does not list.
  g.Put(4, 2);
  EXPECT_EQ(-1, Get(63, &g, 1));
  EXPECT_EQ(7u, lastError);
  EXPECT_EQ(56, Get(63, nullptr, 1));
}

// Chapters read back: the version gate, the count, and a chapter past it.
TEST_F(FinishingTest, ChapterGets) {
  Data g(40, 2);
  EXPECT_EQ(40, Get(67, &g, 2));
  EXPECT_EQ(0u, g.At(12));
  EXPECT_EQ(36, Get(67, nullptr, 1));
  EXPECT_EQ(-1, Get(67, nullptr, 3));
  EXPECT_EQ(6u, lastError);
  ApiSetVersion(14);
  EXPECT_EQ(-1, Get(67, nullptr, 2)) << "version 2 needs API 15";
  ApiSetVersion(16);
  g.Put(16, 1);
  EXPECT_EQ(-1, Get(67, &g, 2));
  EXPECT_EQ(7u, lastError);
}

// Chapter operations: switching without chapters, adding (judged first), deleting and clearing.
// Each set reloads the list from the stores. (The sample model has no chapter node: through the
// core its rules switch chapters off again and the check refuses an add.)
TEST_F(FinishingTest, ChapterOperations) {
  struct Row {
    const char *what;
    DWORD apiVersion;
    std::vector<std::pair<size_t, DWORD>> fields;  // on +4, operation +8, number +16, page +20, kind +24
    LONG result;
    DWORD error;     // refused
    DWORD chapters;  // accepted: zdmFuncSelectChapter afterwards
    DWORD count;     // wdmChapterNum afterwards
  };
  const Row kRows[] = {
      {"switch on without chapters", 16, {{4, 1}, {8, 0}}, 1, 0, 0, 0},
      {"add page 0", 16, {{4, 1}, {8, 1}, {20, 0}, {24, 1}}, -1, 7, 0, 0},
      {"add page 30001", 16, {{4, 1}, {8, 1}, {20, 30001}, {24, 1}}, -1, 7, 0, 0},
      {"add kind 2", 16, {{4, 1}, {8, 1}, {20, 5}, {24, 2}}, -1, 7, 0, 0},
      {"add a page range before API 15", 14, {{4, 1}, {8, 1}, {20, 5}, {24, 3}}, -1, 7, 0, 0},
      {"add with a tray the model has no node for", 16, {{4, 1}, {8, 1}, {20, 5}, {24, 0}, {32, 2}}, -1, 7, 0, 0},
      {"delete chapter 1 of none", 16, {{4, 1}, {8, 2}, {16, 1}}, -1, 7, 0, 0},
      {"add page 5", 16, {{4, 1}, {8, 1}, {20, 5}, {24, 1}}, 1, 0, 1, 1},
      {"clear", 16, {{4, 1}, {8, 3}}, 1, 0, 0, 0},
      {"operation 7", 16, {{4, 1}, {8, 7}}, -1, 7, 0, 0},
  };
  constexpr WORD kItemChapterNum = 996;
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    ApiSetVersion(row.apiVersion);
    Data d(36, 1);
    for (const auto &f : row.fields) d.Put(f.first, f.second);
    EXPECT_EQ(row.result, Set(67, d)) << row.what;
    if (row.result < 0) {
      EXPECT_EQ(row.error, lastError) << row.what;
    } else {
      EXPECT_EQ(row.chapters, Value(kItemChapters)) << row.what;
    }
    EXPECT_EQ(row.count, Value(kItemChapterNum)) << row.what;
  }
  ApiSetVersion(16);
}

// Through the set core: refusals leave the devmode, the user settings file and the library as
// they were, the bitmap zeroed, and the handler's own error code standing.
TEST_F(FinishingTest, RefusalsThroughTheCore) {
  struct Row {
    DWORD id;
    size_t size;
    std::vector<std::pair<size_t, DWORD>> fields;
    const char *text;  // at +44 for identifier 16 (the watermark text), else unused
    const char *font;  // at +77 for identifier 16
    LONG error;
  };
  const Row kRows[] = {
      {16, 412, {{0, 2}, {4, 1}, {36, 48}, {32, 50}}, "DRAFT", "No Such Face", 8},
      {16, 412, {{0, 2}, {4, 1}, {8, 2}, {36, 48}, {40, 45}}, "DRAFT", "DejaVu Sans", 7},
      {62, 32, {{0, 1}, {4, 1}}, nullptr, nullptr, 15},
      {64, 32, {{0, 1}, {4, 3}, {8, 1}}, nullptr, nullptr, 15},
      {67, 36, {{0, 1}, {4, 1}, {8, 2}, {16, 1}}, nullptr, nullptr, 7},
      {73, 32, {{0, 1}, {4, 1}}, nullptr, nullptr, 7},
  };
  // The first call through the core loads the user's stores once.
  Data prime(32, 1);
  prime.Put(4, 9);
  ApiSetStatus(handle, 62, prime.Get(), nullptr, 0);
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    Data d(row.size, 1);
    for (const auto &f : row.fields) d.Put(f.first, f.second);
    if (row.text) d.Text(44, row.text);
    if (row.font) d.Text(77, row.font);
    const BYTE *live = CtxGetDevmode(context);
    const std::vector<BYTE> devmode(live, live + DevmodeGetBufferSize());
    const std::string file = UserFile();
    Calls();
    BYTE bitmap[64];
    memset(bitmap, 0xAA, sizeof bitmap);
    EXPECT_EQ(-1, ApiSetStatus(handle, row.id, d.Get(), reinterpret_cast<ChangedIdBitmap *>(bitmap), 0)) << "row " << r;
    EXPECT_EQ(row.error, ApiGetLastErrorOf(handle)) << "row " << r;
    live = CtxGetDevmode(context);
    EXPECT_TRUE(std::equal(devmode.begin(), devmode.end(), live)) << "row " << r;
    EXPECT_EQ(file, UserFile()) << "row " << r;
    EXPECT_EQ("", Calls()) << "row " << r;
    for (size_t k = 0; k < StatusBitmapSize(); k++) EXPECT_EQ(0, bitmap[k]) << "row " << r << " byte " << k;
  }
}

// A model with the margin function's node: the gate of identifiers 68-71 opens, and edge
// corners can be switched off; the options behind it still need their own nodes.
class MarginGateTest : public StatusJobTest {
 protected:
  const char *ModelExtra() const override {
    return "*OpenUI *ZVX_IDC_FINISH_CHOICE_MARGIN: Boolean\n*DefaultZVX_IDC_FINISH_CHOICE_MARGIN: False\n*CloseUI\n";
  }
};

TEST_F(MarginGateTest, EdgeCornerBehindTheGate) {
  constexpr WORD kItemEdgeCorner = 537;
  SetValue(kItemEdgeCorner, 1);
  Data off(32, 1);
  off.Put(4, 3);
  EXPECT_EQ(1, Set(68, off));
  EXPECT_EQ(0u, Value(kItemEdgeCorner));
  Data on(32, 1);
  on.Put(4, 3);
  on.Put(28, 1);
  EXPECT_EQ(-1, Set(68, on)) << "no corner-position node";
  EXPECT_EQ(0u, Value(kItemMargin));
}

}  // namespace
}  // namespace test_status_ids_finishing
}  // namespace statusjobtest
