// The CompiledModel image: golden bytes of small models, one record kind each, laid out by hand
// from the image layout; then the checks an image must pass before it is used.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "core/catalogue/item_lookup.h"
#include "core/system/memory.h"
#include "core/model/model_image.h"
#include "tests/core/model_test_support.h"
#include "tests/support/machine_fixture.h"

namespace test_model_image {

namespace {

using zepttest::CompileModelText;
using zepttest::CompiledImageBytes;

// Two numberings run through the expected bytes. Node symbols, the links of Identity nodes and
// ExclusiveRecords hold the symbol number, while header slots and Action entries go by the item
// id, so the color item appears as 393 in some fields and as 15 in others.
constexpr SHORT kColor = 393;  // ZVX_IDC_PRESET_CHOICE_COLOR, item 15
constexpr SHORT kPaper = 377;  // ZVX_IDC_PRESET_CHOICE_PAPERSIZE, item 8
constexpr SHORT kTray = 370;   // ZVX_IDC_PRESET_CHOICE_SOURCETRAY, item 13
// These WORD values are what the value names in the model texts compile to, such as IDS_MONO to
// 39. They are written out here so that a changed number in the symbol tables shows up as a byte
// difference.
constexpr WORD kMono = 39;
constexpr WORD kColour = 38;
constexpr WORD kA3 = 40;
constexpr WORD kA4 = 41;
constexpr WORD kA5 = 42;
constexpr WORD kTray1 = 2;
constexpr WORD kPortrait = 2026;
constexpr WORD kLandscape = 2027;

// A missing name is reported here with its text, but EXPECT_NE does not stop the test, so null can
// still be returned.
const ItemSymbol *Item(const char *name) {
  const ItemSymbol *row = ItemSymbolFindByName(name);
  EXPECT_NE(row, nullptr) << name;
  return row;
}

// Header offset of an item's slot, by the three slot ranges.
DWORD SlotOffset(DWORD item) {
  // The ranges lie end to end as 8-byte slots although the ids do not: item 1 is at 48 and item
  // 696 at 5608, item 10001 follows at 5616 and item 10434 is at 9080, then item 697 continues at
  // 9088 and item 1543 ends the array at 15856.
  if (item >= 1 && item <= 696) return 40 + 8 * item;
  if (item >= 10001 && item <= 10434) return 8 * (item - 9299);
  if (item >= 697 && item <= 1543) return 40 + 8 * (item + 434);
  // Zero means that the item has no slot. It is also the offset of the version text, so a caller
  // that is unsure of the item must test the result before passing it to Put64.
  return 0;
}

// Links into the rule area are stored in this form, while links between nodes, options, strings
// and command groups are plain offsets. For example 15952 becomes 255233. An absent rule link is a
// plain 0, not Tag(0), which would be 1.
ULONGLONG Tag(DWORD offset) { return (ULONGLONG)offset * 16 + 1; }

// Expected image bytes, written field by field behind a zero header.
struct Golden {
  // Records are appended behind the header, so At() before an append is the offset the new record
  // will have. The header is 15952 bytes long, which is why the first record in each layout below
  // is at 15952.
  std::string bytes = std::string(MODEL_HEADER_SIZE, '\0');
  DWORD At() const { return (DWORD)bytes.size(); }
  Golden &Raw(const void *data, size_t size) {
    bytes.append((const char *)data, size);
    return *this;
  }
  // The integers are copied in the machine's own byte order and without alignment padding, so a
  // layout has to spell out each gap with Zero or a zero field.
  Golden &U16(WORD v) { return Raw(&v, 2); }
  Golden &U32(DWORD v) { return Raw(&v, 4); }
  Golden &U64(ULONGLONG v) { return Raw(&v, 8); }
  Golden &Zero(size_t n) {
    bytes.append(n, '\0');
    return *this;
  }
  // An 8-bit string and its zero padding to a multiple of 8, terminator included.
  Golden &Str(const std::string &s) {
    bytes += s;
    // Rounds the length plus terminator up to 8: "M" gets 7 zeros and takes 8 bytes, while 8
    // characters get 8 zeros and take 16. The padding depends on the string's length alone, not on
    // the offset where it starts.
    return Zero((s.size() + 8) / 8 * 8 - s.size());
  }
  Golden &Wide(const std::u16string &s) {
    Raw(s.data(), s.size() * 2);
    // The same rule with a 2-byte terminator: 7 characters are 14 bytes and get 2 zeros, 8
    // characters are 16 bytes and get 8.
    return Zero((2 * s.size() + 9) / 8 * 8 - 2 * s.size());
  }
  // Appends a 48-byte node: four 8-byte links, five 2-byte fields and 6 bytes of padding. The
  // links are offsets, so what they point at is normally written first and its offset is known by
  // then.
  Golden &Node(ULONGLONG next, ULONGLONG commands, ULONGLONG exclusive, ULONGLONG payload,
               SHORT symbol, SHORT link, WORD item, WORD type, SHORT defaultIndex) {
    U64(next).U64(commands).U64(exclusive).U64(payload);
    U16((WORD)symbol).U16((WORD)link).U16(item).U16(type).U16((WORD)defaultIndex);
    return Zero(6);
  }
  // Overwrites bytes in place and leaves the size alone as long as the range lies inside the
  // image. The tests use it for header fields whose values are known only once the records are
  // laid out.
  void Put(DWORD offset, const void *data, size_t size) { bytes.replace(offset, size, (const char *)data, size); }
  void Put64(DWORD offset, ULONGLONG v) { Put(offset, &v, 8); }
  void Put32(DWORD offset, DWORD v) { Put(offset, &v, 4); }
  // Call this last, because the image size stored at offset 32 is the length at this moment. The
  // version starts at offset 0; its longest form, 14 characters, takes 28 bytes and so stays clear
  // of the size field.
  std::string Finish(const std::u16string &version = u"") {
    Put(0, version.data(), version.size() * 2);
    Put32(32, At());
    return bytes;
  }
};

// The compiled image of a model text (MemFree it); null when it cannot be built.
CompiledModel *BuildModel(const std::string &text) {
  CompileState *state = CompileModelText(text);
  if (!state) return nullptr;
  CompiledModel *model = ModelImageBuild(state);
  // The image is used after the compile state is gone, so it has to be complete in itself.
  CompileStateFree(state);
  return model;
}

// The payload of the last node in list order that `match` accepts; `none` when no node does.
template <typename Match>
ULONGLONG LastPayload(const CompiledModel *model, Match match, ULONGLONG none) {
  // The walk does not stop at the first match, so a later node replaces an earlier one's payload.
  // A matching node with payload 0 returns 0, and a caller that must tell this from "no such node"
  // passes another value as `none`.
  ULONGLONG payload = none;
  for (const UiNode *node = ModelNodeAt(model, model->header.firstNode); node;
       node = ModelNodeAt(model, node->next))
    if (match(node)) payload = node->payload;
  return payload;
}

// The payload of the last node of `symbol`, and of the last node that links nothing.
ULONGLONG SymbolPayload(const CompiledModel *model, SHORT symbol, ULONGLONG none) {
  // Tests that expect a payload of 0 pass 1 as `none`, and tests that expect a real offset pass 0,
  // so a missing node fails in both cases.
  return LastPayload(model, [symbol](const UiNode *node) { return node->symbol == symbol; }, none);
}
ULONGLONG OwnerPayload(const CompiledModel *model) {
  // Identity and variant nodes have a nonzero link and are skipped. The result names one
  // particular item only when the model has a single unlinked node.
  return LastPayload(model, [](const UiNode *node) { return node->link == 0; }, 0);
}

// The Judge code the compiler made for a text, in list order (copied as the image copies it).
std::vector<std::string> JudgeCodes(const std::string &text) {
  std::vector<std::string> codes;
  CompileState *state = CompileModelText(text);
  // A text that does not compile gives an empty list, which the callers catch by asserting the
  // number of codes before they index it. The bytes are copied because they belong to the state
  // freed below.
  for (const JudgeRule *judge = state ? state->judges : nullptr; judge; judge = judge->next)
    codes.emplace_back((const char *)judge->code, judge->codeSize);
  CompileStateFree(state);
  return codes;
}

// Both arguments are copied into strings first, so each expression, which may compile a whole
// model, is evaluated once. The images hold binary data, so a failure prints a description of the
// difference instead of the bytes.
#define EXPECT_IMAGE(want, got)                                                  \
  do {                                                                           \
    std::string w_ = (want), g_ = (got);                                         \
    EXPECT_TRUE(w_ == g_) << zepttest::DescribeDifference(w_, g_);               \
  } while (0)

// With no nodes, rules or fonts, only the version and the image size may differ from zero. This
// pins the header length that the other layouts start from.
TEST(ModelImage, EmptyModelIsTheHeaderOnly) {
  Golden empty;
  EXPECT_IMAGE(empty.Finish(), CompiledImageBytes(""));
  Golden versioned;
  EXPECT_IMAGE(versioned.Finish(u"7.61"), CompiledImageBytes("*FileVersion: 7.61\n"));
  // At most 14 characters are kept.
  Golden longVersion;
  EXPECT_IMAGE(longVersion.Finish(u"12345678901234"),
               CompiledImageBytes("*FileVersion: 1234567890123456\n"));
}

// Options are written from last to first, each command string just before its record, so that a
// record's next offset is already known. Read from the payload at 16000, the list is IDS_MONO and
// then IDS_COLOR, and the default index 1 means the second of these.
TEST(ModelImage, PickOneOptionsAndCommandPair) {
  const std::string text =
      "*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR: PickOne\n"
      "*ZVX_IDC_PRESET_CHOICE_COLOR IDS_MONO: \"M\"\n"
      "*ZVX_IDC_PRESET_CHOICE_COLOR IDS_COLOR: \"Colour!!\"\n"
      "*DefaultZVX_IDC_PRESET_CHOICE_COLOR: IDS_COLOR\n"
      "*OptionCommand: {\"first\" \"second\"}\n"
      "*CloseUI\n";
  Golden g;
  g.Str("Colour!!");                            // 15952: 8 characters take 16 bytes
  g.U64(0).U64(kColour).U64(15952);             // 15968: the last option first
  g.Str("M");                                   // 15992
  g.U64(15968).U64(kMono).U64(15992);           // 16000
  g.Str("first").Str("second");                 // 16024, 16032
  // A command pair is two string offsets side by side, and the node's second link points at the
  // pair.
  g.U64(16024).U64(16032);                      // 16040: OptionCommand
  ASSERT_EQ(g.At(), 16056u);
  g.Node(0, 16040, 0, 16000, kColor, 0, 15, UI_PICK_ONE, 1);
  // Offset 40 holds the first node of the list. The slot of item 15, at 40 + 8 * 15 = 160, leads
  // to the same node directly.
  g.Put64(40, 16056);
  g.Put64(SlotOffset(15), 16056);
  EXPECT_IMAGE(g.Finish(), CompiledImageBytes(text));
}

TEST(ModelImage, BooleanPayload) {
  const ItemSymbol *log = Item("ZVX_zdmPrintLog");
  ASSERT_NE(log, nullptr);
  const std::string text =
      "*OpenUI *ZVX_zdmPrintLog: Boolean\n"
      "*ZVX_zdmPrintLog True: \"ON\"\n"
      "*ZVX_zdmPrintLog False: \"OFF\"\n"
      "*DefaultZVX_zdmPrintLog: True\n"
      "*CloseUI\n";
  Golden g;
  g.Str("ON").Str("OFF");                       // 15952, 15960
  // The default of a Boolean is kept in the payload, here 1 for True, ahead of the True and False
  // commands. The node's own default index therefore stays 0.
  g.U64(1).U64(15952).U64(15960);               // 15968
  g.Node(0, 0, 0, 15968, (SHORT)log->symbol, 0, log->itemId, UI_BOOLEAN, 0);  // 15992
  g.Put64(40, 15992);
  // The slot is filled only if the item has one. Without the test an item outside the three ranges
  // would write its node offset over the version text at offset 0.
  if (SlotOffset(log->itemId)) g.Put64(SlotOffset(log->itemId), 15992);
  EXPECT_IMAGE(g.Finish(), CompiledImageBytes(text));
}

TEST(ModelImage, NumericRange) {
  const ItemSymbol *copies = Item("ZVX_IDC_PRESET_EDIT_COPIES");
  ASSERT_NE(copies, nullptr);
  const std::string text =
      "*OpenUI *ZVX_IDC_PRESET_EDIT_COPIES: Numeric\n"
      "*NumericValue: 3 \"1 1 1 999 0 5 6 7\"\n"
      "*CloseUI\n";
  Golden g;
  // The record does not follow the order of the source text: the six 2-byte fields come first,
  // then the second to fourth quoted numbers, 1, 1 and 999, as 4-byte values. That makes 12 + 12 =
  // 24 bytes, so the node starts at 15976.
  g.U16(3).U16(1).U16(0).U16(5).U16(6).U16(7).U32(1).U32(1).U32(999);  // 15952: n q1 scale q6-q8
  g.Node(0, 0, 0, 15952, (SHORT)copies->symbol, 0, copies->itemId, UI_NUMERIC, 0);  // 15976
  g.Put64(40, 15976);
  if (SlotOffset(copies->itemId)) g.Put64(SlotOffset(copies->itemId), 15976);
  EXPECT_IMAGE(g.Finish(), CompiledImageBytes(text));
}

TEST(ModelImage, StringAttributes) {
  const ItemSymbol *password = Item("ZVX_IDC_PRINTTYPE_EDIT_PASSWORD");
  ASSERT_NE(password, nullptr);
  const std::string text =
      "*OpenUI *ZVX_IDC_PRINTTYPE_EDIT_PASSWORD: String\n"
      "*StringValue: 8 ASCII | Password\n"
      "*CloseUI\n";
  Golden g;
  // The payload is only 8 bytes long. ASCII and Password are joined by a bar in the text but land
  // in separate fields, 2 for input and 0x100 for display.
  g.U16(0).U16(8).U16(2).U16(0x100);  // 15952: default, length, input, display
  g.Node(0, 0, 0, 15952, (SHORT)password->symbol, 0, password->itemId, UI_STRING, 0);  // 15960
  g.Put64(40, 15960);
  if (SlotOffset(password->itemId)) g.Put64(SlotOffset(password->itemId), 15960);
  EXPECT_IMAGE(g.Finish(), CompiledImageBytes(text));
}

TEST(ModelImage, PageValuesKeepTheirOrder) {
  const std::string text =
      "*OpenUI *ZVX_IDC_PRESET_CHOICE_PAPERSIZE: PickPage\n"
      "*ZVX_IDC_PRESET_CHOICE_PAPERSIZE IDS_PAPERSIZE_A3: \"A3\"\n"
      "*ZVX_IDC_PRESET_CHOICE_PAPERSIZE IDS_PAPERSIZE_A4: \"A4\"\n"
      "*PageValue 1 IDS_PAPERSIZE_A4: DMRESO_600DPI IDC_PRESET_RADIO_PORTRAIT "
      "\"100 100 4760 6815 4960 7015\"\n"
      "*PageValue 2 IDS_PAPERSIZE_A4: 300 IDC_PRESET_RADIO_LANDSCAPE *ZVX_IDC_PRESET_CHOICE_COLOR "
      "IDS_MONO \"50 50 3407 2380 3507 2480\"\n"
      "*PageMMValue any IDS_PAPERSIZE_A4: \"2100 2970\"\n"
      "*DefaultZVX_IDC_PRESET_CHOICE_PAPERSIZE: IDS_PAPERSIZE_A4\n"
      "*CloseUI\n";
  Golden g;
  // 15952: the second PageValue of A4, then the first, each pointing at the one written before.
  g.U64(0).U16(300).U16(kLandscape).U16(kColor).U16(kMono);
  g.U32(50).U32(50).U32(3407).U32(2380).U32(3507).U32(2480);
  g.U64(15952).U16(600).U16(kPortrait).U16(0).U16(0);  // 15992
  g.U32(100).U32(100).U32(4760).U32(6815).U32(4960).U32(7015);
  g.Str("A4");                                                       // 16032
  // The PageMMValue size, 2100 by 2970, is stored in the option itself and not in the page value
  // chain. A3 has neither a size nor page values, so these fields are 0 in its record.
  g.U64(0).U64(kA4).U64(16032).U32(2100).U32(2970).U64(15992);      // 16040
  g.Str("A3");                                                       // 16080
  g.U64(16040).U64(kA3).U64(16080).U32(0).U32(0).U64(0);            // 16088
  ASSERT_EQ(g.At(), 16128u);
  g.Node(0, 0, 0, 16088, kPaper, 0, 8, UI_PICK_PAGE, 1);
  g.Put64(40, 16128);
  g.Put64(SlotOffset(8), 16128);
  EXPECT_IMAGE(g.Finish(), CompiledImageBytes(text));
}

TEST(ModelImage, SlotPapersAreNotPadded) {
  const std::string text =
      "*OpenUI *ZVX_IDC_PRESET_CHOICE_SOURCETRAY: PickSlot\n"
      "*ZVX_IDC_PRESET_CHOICE_SOURCETRAY IDS_SOURCE_TRAY1: \"T1\"\n"
      "*SlotPaper any IDS_SOURCE_TRAY1: {IDS_PAPERSIZE_A4 IDS_PAPERSIZE_A3 IDS_PAPERSIZE_A5}\n"
      "*CloseUI\n";
  Golden g;
  // Three 2-byte papers leave the next record at 15958, and everything behind them stays 6 bytes
  // off the 8-byte grid, including the node at 16006. Code that reads or writes such records must
  // not assume aligned offsets. The papers keep the order of the text and are not sorted.
  g.U16(kA4).U16(kA3).U16(kA5);                                    // 15952: 6 bytes
  g.Str("T1");                                                       // 15958
  g.U64(0).U64(kTray1).U64(15958).U32(3).U32(0).U64(15952);        // 15966
  g.Node(0, 0, 0, 15966, kTray, 0, 13, UI_PICK_SLOT, 0);            // 16006
  g.Put64(40, 16006);
  g.Put64(SlotOffset(13), 16006);
  EXPECT_IMAGE(g.Finish(), CompiledImageBytes(text));
}

TEST(ModelImage, FontTableOption) {
  const ItemSymbol *table = Item("ZVX_RADIOLIST_8");
  const ValueSymbol *value = ValueSymbolFindByName("IDC_USER_TTF_RADIO_TABLE");
  ASSERT_NE(table, nullptr);
  ASSERT_NE(value, nullptr);
  const std::string text =
      "*OpenUI *ZVX_RADIOLIST_8: FontTbl\n"
      "*ZVX_RADIOLIST_8 IDC_USER_TTF_RADIO_TABLE: \"c\"\n"
      "*TTFS any IDC_USER_TTF_RADIO_TABLE: IDList {{\"Arial\" \"Helvetica\"}}\n"
      "*CloseUI\n";
  Golden g;
  g.Str("Arial").Str("Helvetica");                                  // 15952, 15960
  // The two names of a pair go into two parallel arrays, not into one array of pairs. The option
  // holds the count, 1 here, and a link to each array.
  g.U64(15952).U64(15960);                                          // 15976, 15984: the arrays
  g.Str("c");                                                       // 15992
  g.U64(0).U64(value->valueId).U64(15992).U32(1).U32(0).U64(15976).U64(15984);  // 16000
  g.Node(0, 0, 0, 16000, (SHORT)table->symbol, 0, table->itemId, UI_FONT_TBL, 0);  // 16048
  g.Put64(40, 16048);
  if (SlotOffset(table->itemId)) g.Put64(SlotOffset(table->itemId), 16048);
  EXPECT_IMAGE(g.Finish(), CompiledImageBytes(text));
}

TEST(ModelImage, IdentityNodeMovesToTheFront) {
  const ItemSymbol *linked = Item("ZVX_IDC_PRESET_CHOICE_PAPERSIZE2");
  ASSERT_NE(linked, nullptr);
  const std::string text =
      "*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR: PickOne\n"
      "*ZVX_IDC_PRESET_CHOICE_COLOR IDS_MONO: \"M\"\n"
      "*CloseUI\n"
      "*OpenUI *ZVX_IDC_PRESET_CHOICE_PAPERSIZE2: Identity *ZVX_IDC_PRESET_CHOICE_COLOR\n"
      "*CloseUI\n";
  Golden g;
  g.Str("M");                                                        // 15952
  g.U64(0).U64(kMono).U64(15952);                                    // 15960
  g.Node(0, 0, 0, 15960, kColor, 0, 15, UI_PICK_ONE, 0);            // 15984: written first
  // The node written second points back at the one written first, so the list runs 16032, then
  // 15984. It shares the option list at 15960 instead of copying it, takes over the PickOne type
  // with the identity bit added, and stores the linked item's symbol in its link field.
  g.Node(15984, 0, 0, 15960, (SHORT)linked->symbol, kColor, linked->itemId,
         UI_PICK_ONE | UI_IDENTITY, 0);                              // 16032: first of the list
  g.Put64(40, 16032);
  g.Put64(SlotOffset(15), 15984);
  if (SlotOffset(linked->itemId)) g.Put64(SlotOffset(linked->itemId), 16032);
  EXPECT_IMAGE(g.Finish(), CompiledImageBytes(text));
}

TEST(ModelImage, CommandGroupsWithConditions) {
  const ItemSymbol *copies = Item("ZVX_IDC_PRESET_EDIT_COPIES");
  ASSERT_NE(copies, nullptr);
  const std::string text =
      "*CommandString 1: \"PJL\"\n"
      "*Judge 1=IsMono: ZVX_IDC_PRESET_CHOICE_COLOR == IDS_MONO\n"
      "*CommandGroup: JobStart {\n"
      "  Type: StringType 1\n"
      "  Command: IsMono {\n"
      "    Type: FontType\n"
      "  } Else {\n"
      "    Type: GroupType *ZVX_IDC_PRESET_EDIT_COPIES 3\n"
      "  }\n"
      "}\n"
      "*CommandGroup: PageEnd { Type: StringType 2 }\n";
  // The Judge code is taken from the compiler, because this test is about where the code lies and
  // not what it contains. Its length is not fixed here, so later offsets are counted from r, the
  // end of the code.
  std::vector<std::string> codes = JudgeCodes(text);
  ASSERT_EQ(codes.size(), 1u);
  Golden g;
  g.bytes += codes[0];  // 15952: the rule area holds the Judge's code
  const DWORD r = g.At();
  g.Str("PJL");                                                      // r
  // Inner lists come before the groups that use them, so offsets point to lower addresses. Entry
  // length depends on the kind: 16 bytes for a font, 24 for an item or a group, 32 for a string.
  g.U64(0).U64(CMD_ENTRY_FONT);                                      // r+8: nested entry list
  g.U64(0).U64(CMD_ENTRY_ITEM).U16((WORD)copies->symbol).U16(3).U32(0);  // r+24: else branch
  // A group is a condition, an entry list and an else list. Only the condition is tagged, since it
  // leads into the rule area; an unconditional group has 0 there.
  g.U64(Tag(15952)).U64(r + 8).U64(r + 24);                          // r+48: nested group
  g.U64(0).U64(CMD_ENTRY_GROUP).U64(r + 48);                         // r+72
  // The stored text length counts the terminator, so "PJL" gives 4. This entry leads the JobStart
  // list and its next is the nested group at r+72, which restores the order of the text.
  g.U64(r + 72).U64(CMD_ENTRY_STRING).U64(4).U64(r);                 // r+96
  g.U64(0).U64(r + 96).U64(0);                                       // r+128: JobStart
  // A reference to an undefined string still produces an entry, with length 0 and text offset 0,
  // so the group keeps its place in the header.
  g.U64(0).U64(CMD_ENTRY_STRING).U64(0).U64(0);                      // r+152: no string 2
  g.U64(0).U64(r + 152).U64(0);                                      // r+184: PageEnd
  ASSERT_EQ(g.At(), r + 208);
  g.Put64(15880, r + 128);
  g.Put64(15912, r + 184);
  EXPECT_IMAGE(g.Finish(), CompiledImageBytes(text));
}

TEST(ModelImage, FontListsAndLibraryName) {
  const std::string text =
      "*DeviceFonts: IDList {{\"Courier\" 1} {\"Letter Gothic\" 2}}\n"
      "*FontCartridge: IDList {{\"Bar Code\" 7}}\n"
      "*UIResDLLName: \"res.dll\"\n"
      "*FileVersion: 7.61\n";
  Golden g;
  g.Wide(u"res.dll");                            // 15952: 7 characters take 16 bytes
  g.Str("Courier");                              // 15968
  // Each font record is its number, 4 zero bytes and the offset of its name. The array written
  // after the records holds their offsets in the order of the text, and the header stores the
  // array and its count separately.
  g.U32(1).U32(0).U64(15968);                    // 15976
  g.Str("Letter Gothic");                        // 15992
  g.U32(2).U32(0).U64(15992);                    // 16008
  g.U64(15976).U64(16008);                       // 16024: device font array
  g.Str("Bar Code");                             // 16040: 8 characters take 16 bytes
  g.U32(7).U32(0).U64(16040);                    // 16056
  g.U64(16056);                                  // 16072: cartridge array
  ASSERT_EQ(g.At(), 16080u);
  g.Put64(15864, 15952);
  g.Put64(15920, 16024);
  g.Put64(15928, 16072);
  g.Put32(15944, 2);
  g.Put32(15948, 1);
  EXPECT_IMAGE(g.Finish(u"7.61"), CompiledImageBytes(text));
}

TEST(ModelImage, EveryRuleKindAndExclusiveRecords) {
  const std::string text =
      "*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR: PickOne\n"
      "*ZVX_IDC_PRESET_CHOICE_COLOR IDS_MONO: \"M\"\n"
      "*CloseUI\n"
      "*Judge 1=IsMono: ZVX_IDC_PRESET_CHOICE_COLOR == IDS_MONO\n"
      "*Judge 2: ZVX_IDC_PRESET_CHOICE_COLOR\n"
      "*Judge 1: ZVX_IDC_PRESET_CHOICE_PAPERSIZE\n"
      "*Item 1: { {IDS_MONO Judge1 NULL Judge2} {IDS_COLOR NULL Judge2 NULL} }\n"
      "*Action 1: { {ZVX_IDC_PRESET_CHOICE_COLOR IDS_MONO} }\n"
      "*Transact 1: { {Judge2 Action1} }\n"
      "*AlertAction 1: { {ZVX_IDC_PRESET_CHOICE_COLOR Transact1 Nopage Nocontrol} }\n"
      "*Alert 1: { {IsMono NoMessage MB_ICONSTOP MB_OKCANCEL AlertDialog AlertAction1} }\n"
      "*Exclusive: { {ZVX_IDC_PRESET_CHOICE_COLOR Judge1 Judge2 Item1 Alert1 Transact1 Transact9 "
      "Judge2} }\n"
      "*Exclusive: { {ZVX_IDC_PRESET_CHOICE_PAPERSIZE NULL NULL NULL NULL Transact1 NULL NULL} }\n";
  std::vector<std::string> codes = JudgeCodes(text);
  ASSERT_EQ(codes.size(), 3u);
  Golden g;
  const DWORD j1 = g.At();
  g.bytes += codes[0];
  const DWORD j2 = g.At();
  g.bytes += codes[1];
  // Both Judges numbered 1 keep their code in the image, but links to Judge1 go to the first.
  // Leaving out these bytes would shift the offset `a` and each record after it.
  g.bytes += codes[2];  // the second Judge 1: written, never referenced
  const DWORD a = g.At();
  // Unlike options, rule entries lie in list order: the next link of the entry at `a` leads
  // forward to a+40. The four columns of the text become a value and three Judge links, with 0 for
  // NULL.
  g.U64(Tag(a + 40)).U64(Tag(j1)).U64(0).U64(Tag(j2)).U16(kMono).Zero(6);   // a: Item entries
  g.U64(0).U64(0).U64(Tag(j2)).U64(0).U16(kColour).Zero(6);                 // a+40
  g.U64(0).U16(15).U16(0).U32(0).U32(kMono).U32(0);                          // a+80: Action
  g.U64(0).U64(Tag(j2)).U64(Tag(a + 80));                                    // a+104: Transact
  g.U64(0).U16(kColor).Zero(6).U64(Tag(a + 104)).U16(0).U16(0).U32(0);       // a+128: AlertAction
  g.U64(0).U64(Tag(j1)).U16(0).U16(0x10).U16(1).U16(3).U64(Tag(a + 128));    // a+160: Alert
  // ExclusiveRecords are 72 bytes each and chained by plain offsets, while their links to rules
  // are tagged. Transact9 is not defined, so its field is 0, just as NULL would be.
  g.U64(a + 264).U64(Tag(j1)).U64(Tag(j2)).U64(Tag(a)).U64(Tag(a + 160));    // a+192: records
  g.U64(Tag(a + 104)).U64(0).U64(Tag(j2)).U16(kColor).Zero(6);
  g.U64(0).U64(0).U64(0).U64(0).U64(0).U64(Tag(a + 104)).U64(0).U64(0).U16(kPaper).Zero(6);
  ASSERT_EQ(g.At(), a + 336);
  g.Str("M");                                                                // a+336
  g.U64(0).U64(kMono).U64(a + 336);                                          // a+344
  // The color node links to its record at a+192. The paper item has a record but no node, so its
  // record is reached only through the chain that starts in the header.
  g.Node(0, 0, a + 192, a + 344, kColor, 0, 15, UI_PICK_ONE, 0);            // a+368
  g.Put64(40, a + 368);
  g.Put64(SlotOffset(15), a + 368);
  g.Put64(15936, a + 192);
  EXPECT_IMAGE(g.Finish(), CompiledImageBytes(text));
}

// Structural rules of the node area over the paper fixture.
TEST(ModelImage, VariantSharesItsOwnersPayload) {
  CompiledModel *model = BuildModel(zepttest::ReadModelFixture("paper.zmd"));
  ASSERT_NE(model, nullptr);
  // The image must pass this check before its offsets are followed in the loop below.
  ASSERT_TRUE(ModelRelocate(model, model->header.imageSize));
  const UiNode *owner = nullptr;
  const UiNode *variant = nullptr;
  int count = 0;
  for (const UiNode *node = ModelNodeAt(model, model->header.firstNode); node;
       node = ModelNodeAt(model, node->next), count++) {
    if (node->symbol == kPaper && node->link == 0) owner = node;
    // On a node that is not an Identity the link field holds the variant's number, here 2. The
    // symbol is the owner's own, so both fields are needed to tell the two paper nodes apart.
    if (node->symbol == kPaper && node->link == 2) variant = node;
    if (count == 0) {
      EXPECT_EQ(node->link, 2) << "the variant comes first in the list";
    }
  }
  EXPECT_EQ(count, 4);
  ASSERT_NE(owner, nullptr);
  ASSERT_NE(variant, nullptr);
  EXPECT_NE(owner->payload, 0u);
  EXPECT_EQ(variant->payload, owner->payload);
  EXPECT_EQ(variant->defaultIndex, 2);
  // The slot has to lead to the owner even though the variant comes first in the list, so a lookup
  // through the slot does not end up at a variant. The default index above is the variant's own;
  // only the option list is shared.
  EXPECT_EQ(model->header.slots[ModelSlotIndex(8)], ModelOffsetOf(model, owner));
  MemFree(model);
}

TEST(ModelImage, IdentityOfAnIdentityHasNoPayload) {
  const std::string text =
      "*OpenUI *ZVX_IDC_OTHERS_CHOICE_APPLICATIONSORT: Boolean\n"
      "*DefaultZVX_IDC_OTHERS_CHOICE_APPLICATIONSORT: True\n"
      "*CloseUI\n"
      "*OpenUI *ZVX_IDC_FINISH_CHOICE_SORT: Identity *ZVX_IDC_OTHERS_CHOICE_APPLICATIONSORT\n"
      "*CloseUI\n"
      "*OpenUI *ZVX_IDC_PRESET_CHOICE_PAPERSIZE2: Identity *ZVX_IDC_FINISH_CHOICE_SORT\n"
      "*CloseUI\n";
  CompiledModel *model = BuildModel(text);
  ASSERT_NE(model, nullptr);
  const SHORT sort = (SHORT)Item("ZVX_IDC_FINISH_CHOICE_SORT")->symbol;
  const SHORT second = (SHORT)Item("ZVX_IDC_PRESET_CHOICE_PAPERSIZE2")->symbol;
  const ULONGLONG boolean = OwnerPayload(model);
  EXPECT_NE(boolean, 0u);
  EXPECT_EQ(SymbolPayload(model, sort, 0), boolean);
  // Sharing goes one step only. The first Identity gets the Boolean's payload, but the second
  // links to a node that is itself linked and gets 0. Passing 1 as `none` proves that the node
  // exists.
  EXPECT_EQ(SymbolPayload(model, second, 1), 0u);
  MemFree(model);
}

// An Identity node typed before its linked item was opened (PickOne by default) does not share
// the payload of another shape that the item gets later: readers would take a Boolean record
// for an option list. A linked node of the same shape still shares it.
TEST(ModelImage, IdentityOfAnotherShapeHasNoPayload) {
  const std::string text =
      "*OpenUI *ZVX_IDC_BASIC_CHOICE_COLOR: PickOne|Identity *ZVX_IDC_PRESET_CHOICE_COLOR\n"
      "*CloseUI\n"
      "*OpenUI *ZVX_IDC_FINISH_CHOICE_SORT: Boolean|Identity *ZVX_IDC_PRESET_CHOICE_COLOR\n"
      "*CloseUI\n"
      "*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR: Boolean\n"
      "*DefaultZVX_IDC_PRESET_CHOICE_COLOR: True\n"
      "*CloseUI\n";
  CompiledModel *model = BuildModel(text);
  ASSERT_NE(model, nullptr);
  EXPECT_TRUE(ModelRelocate(model, model->header.imageSize));
  const SHORT list = (SHORT)Item("ZVX_IDC_BASIC_CHOICE_COLOR")->symbol;
  const SHORT flag = (SHORT)Item("ZVX_IDC_FINISH_CHOICE_SORT")->symbol;
  const ULONGLONG owner = OwnerPayload(model);
  EXPECT_NE(owner, 0u);
  // The three nodes are matched by shape: the PickOne node gets 0 because the color item ended up
  // as a Boolean, while the Boolean node shares the owner's record.
  EXPECT_EQ(SymbolPayload(model, list, 1), 0u);
  EXPECT_EQ(SymbolPayload(model, flag, 0), owner);
  MemFree(model);
}

// Every fixture's image passes the checks and is the same on every build.
TEST(ModelImage, FixturesPassTheChecks) {
  const char *const kFixtures[] = {
      "commands.zmd",  // 0
      "fonts.zmd",
      "items_pickone.zmd",
      "items_types.zmd",
      "items_values.zmd",
      "paper.zmd",  // 5
      "rules.zmd",
  };
  for (size_t i = 0; i < sizeof kFixtures / sizeof kFixtures[0]; i++) {
    std::string text = zepttest::ReadModelFixture(kFixtures[i]);
    // The text is compiled twice from the start and the bytes are compared whole, so anything that
    // varies between builds, such as a memory address or an unset padding byte, can show up as a
    // difference. The size test comes first because two failed builds could also compare equal.
    std::string first = CompiledImageBytes(text);
    ASSERT_GE(first.size(), MODEL_HEADER_SIZE) << "row " << i;
    EXPECT_EQ(first, CompiledImageBytes(text)) << "row " << i;
    EXPECT_TRUE(ModelRelocate((const CompiledModel *)first.data(), (DWORD)first.size()))
        << "row " << i;
  }
}

}  // namespace

}  // namespace test_model_image
