// The job-start material beside the JobStart block: the JOBNAME line (cut, quotes, control
// bytes, two-byte characters), the NOTIFICATION value and line, the private devmode block with
// its secrets zeroed, and whether the model offers an item.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/catalogue/item_lookup.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/item_values.h"
#include "core/model/model_state.h"
#include "core/model/model_image.h"
#include "core/system/memory.h"
#include "exclude/api/node_queries.h"
#include "gr64/lib/framing/job_lines.h"
#include "gr64/lib/stream/output_stream.h"
#include "tests/gr64/model_context_support.h"
#include "tests/rules/rule_test_support.h"
#include "tools/zeptsim/jobdecode/job_decode.h"

namespace test_job_lines {

namespace {

using prntest::kPrinter;

using ruletest::ItemOf;
using ruletest::ValueOf;

// A channel that keeps what it is given; `fail` refuses every write.
struct MemoryChannel {
  std::string bytes;
  bool fail = false;
  static BOOL WINAPI Write(HANDLE handle, LPVOID data, DWORD size, LPDWORD written) {
    auto *self = static_cast<MemoryChannel *>(handle);
    if (self->fail) return FALSE;
    self->bytes.append(static_cast<const char *>(data), size);
    *written = size;
    return TRUE;
  }
};

class JobLinesTest : public modeltest::ModelContextTest {
 protected:
  void SetUp() override {
    ModelContextTest::SetUp();
    if (HasFatalFailure()) return;
    stream = new OutputStream();
    stream->pdev = {&flags, &page, &jobBinder, nullptr, nullptr, nullptr, nullptr};
    stream->channel = {reinterpret_cast<HMODULE>(1), &channel, MemoryChannel::Write};
    StreamReset(stream);
  }
  void TearDown() override {
    delete stream;
    ModelContextTest::TearDown();
  }
  // Ties `item` to the node of `from` in the model in use, as a model description offering the
  // item would (the symbol catalogue names no node for some items).
  void TieNode(WORD item, WORD from) {
    ASSERT_GE(ModelSlotIndex(item), 0);
    ASSERT_GE(ModelSlotIndex(from), 0);
    model->header.slots[ModelSlotIndex(item)] = model->header.slots[ModelSlotIndex(from)];
  }

  OutputStream *stream = nullptr;
  MemoryChannel channel;
  DWORD flags = 0, page = 1;
  BOOL jobBinder = FALSE;
};

std::string Line(const std::string &name) { return "@PJL SET JOBNAME = \"" + name + "\"\r\n"; }

TEST_F(JobLinesTest, JobNameLineIsCutQuotedAndCleaned) {
  struct Row {
    const char *acp;
    std::string name;
    std::string sent;  // the name as the line carries it
  };
  const std::string a231(231, 'a'), a230(230, 'a');
  const Row kRows[] = {
      {"1252", "Report", "Report"},
      {"1252", std::string(300, 'n'), std::string(232, 'n')},  // the first 232 bytes
      {"1252", std::string(232, 'w'), std::string(232, 'w')},  // exactly 232: whole
      {"932", a231 + "\x82\xA0", a231},                        // a lead byte at 232: dropped
      {"932", a230 + "\x82\xA0" + "z", a230 + "\x82\xA0"},     // a pair that fits stays whole
      // 5
      {"1252", a231 + "\x82\xA0", a231 + "\x82"},              // 0x82 is no lead byte in 1252
      {"932", "ab\x82", "ab"},                                 // a lead byte without its trail
      {"932", "\x93\x22x", "\x93\x22x"},                       // a trail byte is never a quote to replace
      {"1252", "say \"hi\"", "say 'hi'"},
      {"1252", "two\r\nlines\x1b%-12345X\x7f\t", "twolines%-12345X"},  // control bytes removed
      // 10
      {"1252", std::string(240, '\n') + "x", "x"},             // removed before the cut
      {"1252", "", ""},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    ASSERT_TRUE(ZeptMachineSetSetting("acp", r.acp)) << "row " << i;
    std::vector<BYTE> line(kJobNameLineMax + 8, 0xA5);
    DWORD n = JobNameLineBuild(reinterpret_cast<const BYTE *>(r.name.data()), DWORD(r.name.size()), line.data());
    EXPECT_EQ(std::string(line.begin(), line.begin() + n), Line(r.sent)) << "row " << i;
    EXPECT_EQ(n, kJobNamePrefix + r.sent.size() + 3) << "row " << i;
    EXPECT_EQ(line[n], 0xA5) << "row " << i << ": nothing written past the line";
  }
  ASSERT_TRUE(ZeptMachineSetSetting("acp", "1252"));
  ASSERT_TRUE(JobNameBlockWrite(stream, reinterpret_cast<const BYTE *>("Report"), 6));
  EXPECT_EQ(channel.bytes, std::string("\xF3\0\0\0\x1D\0\0\0", 8) + Line("Report"));
}

TEST_F(JobLinesTest, NotificationValueIsSupportedAndSelected) {
  struct Row {
    int complete, error, completeSupport, errorSupport;
    const char *value;
  };
  const Row kRows[] = {
      {1, 0, 1, 1, "0x01"},  // complete supported and selected, error supported but not selected
      {1, 1, 1, 1, "0x03"},
      {1, 1, 0, 1, "0x02"},
      {1, 1, 0, 0, "0x00"},
      {0, 0, 1, 1, "0x00"},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    ItemSetValueById(context, kItemJobComplete, r.complete);
    ItemSetValueById(context, kItemJobError, r.error);
    ItemSetValueById(context, kItemJobCompleteSupport, r.completeSupport);
    ItemSetValueById(context, kItemJobErrorSupport, r.errorSupport);
    channel.bytes.clear();
    ASSERT_TRUE(NotificationBlockWrite(stream, context)) << "row " << i;
    const std::string line = std::string("@PJL COMMENT NOTIFICATION = \"") + r.value + "\" \r\n";
    ASSERT_EQ(line.size(), kNotificationLine);
    EXPECT_EQ(channel.bytes, std::string("\xF3\0\0\0\x25\0\0\0", 8) + line) << "row " << i;
  }
  channel.fail = true;
  EXPECT_FALSE(NotificationBlockWrite(stream, context)) << "a failed header write";
  EXPECT_FALSE(JobNameBlockWrite(stream, reinterpret_cast<const BYTE *>("x"), 1));
}

// The private devmode goes out as it stands in the context, except the user code and the
// passwords; the context keeps them.
TEST_F(JobLinesTest, DevmodeBlockCarriesNoSecrets) {
  const WORD kSecrets[] = {203, 207, 208, 610, 682};
  char secret[9] = "12345678";
  for (WORD item : kSecrets) ItemSetValueById(context, item, ULONGLONG(secret));
  ItemSetValueById(context, 12, 7);  // dmCopies: something that must travel
  ASSERT_TRUE(DevmodeBlockWrite(stream, context));
  jobdecode::Result decoded = jobdecode::Decode(reinterpret_cast<const uint8_t *>(channel.bytes.data()), channel.bytes.size(), false);
  ASSERT_TRUE(decoded.ok) << decoded.error;
  ASSERT_EQ(decoded.blocks.size(), 1u);
  EXPECT_EQ(decoded.blocks[0].type, 0xF7);
  ASSERT_EQ(decoded.blocks[0].length, DevmodeGetTotalSize());
  std::string want(reinterpret_cast<const char *>(CtxGetDevmode(context)), DevmodeGetTotalSize());
  for (WORD item : kSecrets) {
    BYTE *field = ItemGetAddress(context, ItemFindById(context, item));
    ASSERT_NE(field, nullptr) << item;
    EXPECT_EQ(memcmp(field, secret, 8), 0) << item << ": the context keeps its value";
    want.replace(size_t(field - CtxGetDevmode(context)), 9, 9, '\0');
  }
  EXPECT_EQ(channel.bytes.substr(8), want) << zepttest::DescribeDifference(want, channel.bytes.substr(8));

  // The length: the devmode's own sizes when larger, never past the context's buffer.
  DEVMODEW *dm = reinterpret_cast<DEVMODEW *>(CtxGetDevmode(context));
  const WORD size = dm->dmSize, extra = dm->dmDriverExtra;
  const struct {
    WORD size, extra;
    DWORD length;
  } kLengths[] = {{220, 1016, 1236}, {188, 0, 1236}, {220, 3000, 3220}, {0xFFFF, 0xFFFF, DevmodeGetBufferSize()}};
  for (size_t i = 0; i < std::size(kLengths); i++) {
    dm->dmSize = kLengths[i].size;
    dm->dmDriverExtra = kLengths[i].extra;
    EXPECT_EQ(DevmodeBlockLength(context), kLengths[i].length) << "row " << i;
  }
  dm->dmSize = size;
  dm->dmDriverExtra = extra;
}

// An item is offered when the model has its node and the node as a whole is not excluded; the
// node query counts any node, whatever its type.
TEST_F(JobLinesTest, ItemIsOfferedByTheModel) {
  UseModel(
      "*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR: PickOne\n"
      "*ZVX_IDC_PRESET_CHOICE_COLOR IDS_COLOR: \"c\"\n*ZVX_IDC_PRESET_CHOICE_COLOR IDS_MONO: \"m\"\n"
      "*DefaultZVX_IDC_PRESET_CHOICE_COLOR: IDS_COLOR\n*CloseUI\n"
      "*OpenUI *ZVX_IDC_EDIT_CHOICE_DUPLEX: Boolean\n*CloseUI\n"
      "*OpenUI *ZVX_IDC_PRESET_EDIT_COPIES: TypeUnknown\n*CloseUI\n"
      "*Judge 1=Mono: ZVX_IDC_PRESET_CHOICE_COLOR == IDS_MONO\n"
      "*Exclusive: {\n  {ZVX_IDC_EDIT_CHOICE_DUPLEX Mono NULL NULL NULL NULL NULL NULL}\n}\n");
  const WORD color = ItemOf("ZVX_IDC_PRESET_CHOICE_COLOR"), duplex = ItemOf("ZVX_IDC_EDIT_CHOICE_DUPLEX"),
             copies = ItemOf("ZVX_IDC_PRESET_EDIT_COPIES"), mono = ValueOf("IDS_MONO"), colour = ValueOf("IDS_COLOR");
  ASSERT_TRUE(color && duplex && copies && mono && colour);
  TieNode(kItemJobComplete, duplex);
  struct Row {
    WORD item;
    WORD colorValue;
    BOOL usable, offered;
  };
  const Row kRows[] = {
      {color, colour, TRUE, TRUE},
      {duplex, colour, TRUE, TRUE},
      {duplex, mono, TRUE, FALSE},            // excluded while mono
      {copies, colour, TRUE, TRUE},           // a node of an unknown type still counts
      {kItemJobComplete, colour, TRUE, TRUE},  // tied to the duplex node
      // 5
      {kItemJobComplete, mono, TRUE, FALSE},
      {kItemJobError, colour, FALSE, FALSE},  // no node
      {14, colour, FALSE, FALSE},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    ItemSetUiValueById(context, color, r.colorValue);
    EXPECT_EQ(ApiIsItemNodeUsable(context, 0, r.item), r.usable) << "row " << i;
    EXPECT_EQ(ItemIsOffered(context, r.item, 0), r.offered) << "row " << i;
    EXPECT_EQ(ItemIsOffered(context, r.item, 5), r.offered) << "row " << i << ": the value is not looked at";
  }
  EXPECT_FALSE(ApiIsItemNodeUsable(nullptr, 0, color));
}

}  // namespace

}  // namespace test_job_lines
