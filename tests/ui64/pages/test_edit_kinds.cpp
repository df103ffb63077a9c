// The edit kinds on a page of real edit windows: the sheets context of the test printer with a
// small model of its own (string and numeric nodes, one alert), its controls attached with the
// real kind table, typing through the edits' own change notifications and focus changes through
// the control window procedure. ZEPT_UPDATE_GOLDEN=1 writes the golden shot instead of comparing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <wchar16.h>
#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/units.h"
#include "core/model/model_image.h"
#include "core/model/model_nodes.h"
#include "core/system/memory.h"
#include "tests/core/ctx_context_support.h"
#include "tests/core/model_test_support.h"
#include "tests/support/bundles.h"
#include "tools/zeptres/bundle_writer.h"
#include "ui64/pages/change_cascade.h"
#include "ui64/pages/control_dispatch.h"
#include "core/items/display_range.h"
#include "ui64/pages/edit_kinds.h"
#include "ui64/ui/resources.h"
#include "zeptsim/machine.h"
#include "zeptsim/shot.h"
#include "zeptsim/ui.h"
#include "zeptsim/ui_input.h"

namespace test_edit_kinds {

namespace {

constexpr WORD kDialogId = 300, kPageId = 9002;
constexpr WORD kItemLanguage = 169, kItemDisplayUnit = 171;
constexpr DWORD kLength = 0x80000000, kKeepBlanks = 0x800000, kLimitCapped = 0x400000;
constexpr WORD kUnitString = 9100;

// The fixture page's edits: {id; style; kind; item; flags}.
struct EditRow {
  WORD id;
  DWORD style;
  SHORT kind;
  WORD item;
  DWORD flags;
};
constexpr DWORD kLine = 0x50810080;   // WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL
constexpr DWORD kLines = 0x50A11044;  // + WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN
constexpr WORD kPassword = 3001, kUserId = 3002, kComment = 3003, kName = 3004, kCopies = 3010, kPoints = 3011,
               kMargin = 3012, kWidth = 3013, kPlain = 3014;
static constexpr EditRow kEdits[] = {
    {kPassword, kLine, 61, 207, 0},              // zdmJOBPassword, 9 bytes, String 8 Password
    {kUserId, kLine, 61, 202, 0},                // zdmUserID, 9 bytes, no node
    {kComment, kLines, 61, 926, 0},              // wdmPresetComment, 513 bytes, no node
    {kName, kLine, 61, 927, kLimitCapped},       // wdmUserSetName, 33 bytes, String 300
    {kCopies, kLine, 63, 12, 0},                 // dmCopies, i16, 1-999, the alert at 50
    {kPoints, kLine, 63, 116, 0},                // zdmHFFontPoint, u16, scale 10 with a unit
    {kMargin, kLine, 63, 96, kLength},           // zdmShiftMarginX, i16 length, 120-6000
    {kWidth, kLine, 63, 340, kLength},           // zdmPaperFreeSizeWidth, u32 length
    {kPlain, kLine, 63, 90, 0},                  // zdmScaleV, u16, no node
};

const char kModel[] =
    "*UIResDLLName: \"zept148res.dll\"\n"
    "*OpenUI *ZVX_IDC_PRINTTYPE_EDIT_PASSWORD: String\n*StringValue: 8 Numeric | Password\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_USER_QUALITY_EDIT_NAME: String\n*StringValue: 300\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_PRESET_EDIT_COPIES: Numeric\n*NumericValue: 0 \"4 1 1 999 1 0 0 0\"\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_HF_EDIT_SIZE: Numeric\n*NumericValue: 9100 \"5 100 10 7200 10 0 0 0\"\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_MARGIN_EDIT_MARGIN: Numeric\n*NumericValue: 0 \"6 120 120 6000 10 0 0 0\"\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_FREE_EDIT_WIDTH1: Numeric\n*NumericValue: 0 \"11 0 0 2147483647 10 0 0 0\"\n*CloseUI\n"
    "*Judge 1=ManyCopies: ZVX_IDC_PRESET_EDIT_COPIES == 50\n"
    "*Alert 1=CopiesAlert: { {ManyCopies ZVX_DuplexSetMessage MB_ICONEXCLAMATION MB_OKCANCEL AlertOkApply NULL} }\n"
    "*Exclusive: {\n  {ZVX_IDC_PRESET_EDIT_COPIES NULL NULL NULL CopiesAlert NULL NULL NULL}\n}\n";

// Notifications seen, and what the recording set answers to some of them.
struct Notice {
  DWORD code;
  ULONGLONG value;
};
std::vector<Notice> gNotices;
std::map<DWORD, ULONGLONG> gAnswers;
INT RecordNotify(DriverContext *, DWORD code, void *record, void *) {
  ULONGLONG *slots = (ULONGLONG *)record;
  gNotices.push_back({code, slots ? slots[1] : 0});
  auto answer = gAnswers.find(code);
  if (slots && answer != gAnswers.end()) slots[1] = answer->second;
  return 0;
}
const FeatureHandlerSet kRecorderSet[] = {{0, nullptr, nullptr, nullptr, RecordNotify}};

DriverContext *gContext = nullptr;
PageRecord *gPage = nullptr;

// The page sends every command of a control to the kinds, as the page procedure does.
INT_PTR CALLBACK PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    return TRUE;
  }
  if (message == WM_COMMAND && gPage && gPage->window == window) {
    ControlRecord *control = CtlFindById(gContext, gPage, LOWORD(wParam));
    if (control) PageDispatchCommand(gContext, gPage, control, wParam, lParam);
    return TRUE;
  }
  return FALSE;
}

std::string DialogSource() {
  std::string s = "dialog 0 0 200 236 0x40000440\nfont 9 Segoe UI\n";
  int y = 4;
  for (const EditRow &e : kEdits) {
    char line[160];
    const int height = e.style == kLines ? 30 : 12;
    snprintf(line, sizeof line, "control %u Edit 4 %d 120 %d 0x%X text 1\n", e.id, y, height, (unsigned)e.style);
    s += line;
    y += height + 4;
  }
  s += "control 3100 Button 130 4 60 14 0x50010000 text 2\n";
  return s;
}

class EditKindsTest : public ctxtest::SheetContextTest {
 protected:
  void SetUp() override {
    SheetContextTest::SetUp();
    gNotices.clear();
    gAnswers.clear();
    CompileState *state = zepttest::CompileModelText(kModel);
    ASSERT_NE(state, nullptr);
    model = ModelImageBuild(state);
    CompileStateFree(state);
    ASSERT_NE(model, nullptr);
    ownModel = context->model;
    context->model = model;
    std::vector<uint8_t> dialog;
    std::string why;
    ASSERT_TRUE(zeptres::CompileDialog(DialogSource(), dialog, why)) << why;
    // The language library of English and of a language that writes decimal commas.
    const std::u16string path = prntest::InDriverFolder(u"zept148rus.dll");
    const std::string bundle = zepttest::BundleBytes({{0x409, {{1, u""}, {2, u"OK"}, {kUnitString, u"pt"}}}},
                                                     {{5, kDialogId, 0x409, dialog}});
    zepttest::WriteHostFile(machine->HostPath(path), bundle);
    zepttest::WriteHostFile(machine->HostPath(prntest::InDriverFolder(u"zept148rcz.dll")), bundle);
    module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    sheet = CreateWindowExW(0, u"Static", u"sheet", WS_POPUP | WS_VISIBLE, 0, 0, 420, 500, nullptr, nullptr,
                            nullptr, nullptr);
    pageWindow = CreateDialogParamW(module, MAKEINTRESOURCEW(kDialogId), sheet, PageProc, (LPARAM)context);
    ASSERT_NE(pageWindow, nullptr) << GetLastError();
    for (const EditRow &e : kEdits) {
      ControlRecord r = {};
      r.controlId = r.aliasId = e.id;
      r.kind = e.kind;
      r.flags = e.flags;
      r.item = ItemFindById(context, e.item);
      ASSERT_NE(r.item, nullptr) << e.item;
      r.symbol = (SHORT)r.item->uiSymbol;
      r.node = (UiNode *)ModelGetNodeBySymbol(context, r.symbol);
      r.window = GetDlgItem(pageWindow, e.id);
      controls.push_back(r);
    }
    page = {kPageId, 0, PAGE_DOCUMENT, "ZVX_IDD_EDITS", 0, controls.data(), (SHORT)controls.size(), pageWindow, 0};
    pages = {1, &page};
    ownPages = context->pageTable;
    context->pageTable = &pages;
    gContext = context;
    gPage = &page;
    FeatureHandlersFree(context);
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, kRecorderSet, 1));
    SetLanguage(false);
    SetMetric(true);
    for (ControlRecord &c : controls) CtlAttach(context, &page, &c);
    ItemClearChangeMarks(context);
    ZeptUiPump();
  }
  void TearDown() override {
    gPage = nullptr;
    if (pageWindow) DestroyWindow(pageWindow);
    if (sheet) DestroyWindow(sheet);
    if (context) {
      if (ownPages) context->pageTable = ownPages;
      context->model = ownModel;
    }
    MemFree(model);
    if (module) FreeLibrary(module);
    SheetContextTest::TearDown();
  }

  ControlRecord *Control(WORD id) { return CtlFindById(context, &page, id); }
  HWND Window(WORD id) { return GetDlgItem(pageWindow, id); }
  std::u16string Text(WORD id) {
    WCHAR text[1100] = {};
    GetWindowTextW(Window(id), text, (int)std::size(text));
    return text;
  }
  // Replaces the whole text as the user does (select all, type or paste over it).
  void Type(WORD id, const std::u16string &text) {
    SendMessageW(Window(id), EM_SETSEL, 0, -1);
    SendMessageW(Window(id), EM_REPLACESEL, TRUE, (LPARAM)text.c_str());
  }
  // Adds text at the end as the user does.
  void Append(WORD id, const std::u16string &text) {
    SendMessageW(Window(id), EM_SETSEL, 0x7fffffff, 0x7fffffff);
    SendMessageW(Window(id), EM_REPLACESEL, TRUE, (LPARAM)text.c_str());
  }
  // Gives the focus to `id`, then takes it away to the button, as a tab or click does.
  void Leave(WORD id) {
    SetFocus(Window(id));
    SetFocus(GetDlgItem(pageWindow, 3100));
  }
  LONG Ui(WORD id) { return (LONG)(DWORD)CtlGetUiValue(context, Control(id)); }
  void SetUi(WORD id, LONG value) { CtlSetUiValue(context, Control(id), (DWORD)value); }
  std::u16string ItemText(WORD id) {
    WCHAR text[1100] = {};
    ItemGetText(context, Control(id)->item, text);
    return text;
  }
  void SetLanguage(bool decimalComma) { ItemSetValueById(context, kItemLanguage, decimalComma ? 2 : 1); }
  void SetMetric(bool metric) {
    ItemSetValueById(context, kItemDisplayUnit, metric ? 0 : 1);
    ItemClearChangeMarks(context);
  }
  void Refresh(WORD id) { CtlRefresh(context, &page, Control(id)); }
  // Whether notification `code` was raised; `value` receives the last one's value.
  bool Noticed(DWORD code, ULONGLONG *value = nullptr) {
    for (auto n = gNotices.rbegin(); n != gNotices.rend(); ++n)
      if (n->code == code) {
        if (value) *value = n->value;
        return true;
      }
    return false;
  }

  CompiledModel *model = nullptr;
  CompiledModel *ownModel = nullptr;
  HMODULE module = nullptr;
  HWND sheet = nullptr, pageWindow = nullptr;
  std::vector<ControlRecord> controls;
  PageRecord page = {};
  PageRowTable pages = {};
  PageRowTable *ownPages = nullptr;
};

// ---- Parsing

TEST_F(EditKindsTest, ParsesInBothSeparatorsAndRefusesPast32Bits) {
  static const struct {
    const char16_t *text;
    LONG scale;
    bool comma;
    BOOL ok;
    LONG value;
  } rows[] = {
      {u"12,5", 100, true, TRUE, 1250},
      {u"7", 10, false, TRUE, 70},
      {u"-3.456", 100, false, TRUE, -345},
      {u"1,5", 10, true, TRUE, 15},
      {u"1.5", 10, true, TRUE, 10},  // the point ends the number in a comma language
      {u"1.5", 10, false, TRUE, 15},
      {u"1,5", 10, false, TRUE, 10},
      {u"", 10, false, TRUE, 0},
      {u"mm", 10, false, TRUE, 0},
      {u"12pt", 1, false, TRUE, 12},
      {u"0.05", 0, false, TRUE, 0},  // scale 0: no decimals
      {u"2147483647", 1, false, TRUE, 2147483647},
      {u"-2147483648", 1, false, TRUE, INT32_MIN},
      {u"2147483648", 1, false, FALSE, 0},
      {u"214748365", 10, false, FALSE, 0},   // the padded decimal passes 32 bits
      {u"4294967296", 1, false, FALSE, 0},   // wraps to 0 in 32 bits
      {u"6442450944", 1, false, FALSE, 0},   // wraps to a positive value in 32 bits
      {u"99999999999999999999", 1, false, FALSE, 0},
      {u"99999999999999999999999999999999999999.5", 10, false, FALSE, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetLanguage(rows[i].comma);
    LONG value = 12345;
    EXPECT_EQ(rows[i].ok, NumParseDisplayText(rows[i].text, rows[i].scale, context, &value)) << "row " << i;
    EXPECT_EQ(rows[i].value, value) << "row " << i;
  }
}

// ---- Text edits

TEST_F(EditKindsTest, TextLimitsFollowTheStringNodeOrTheItem) {
  EXPECT_EQ(8, SendMessageW(Window(kPassword), EM_GETLIMITTEXT, 0, 0));   // the node's maximum
  EXPECT_EQ(8, SendMessageW(Window(kUserId), EM_GETLIMITTEXT, 0, 0));     // 9 bytes less the end
  EXPECT_EQ(512, SendMessageW(Window(kComment), EM_GETLIMITTEXT, 0, 0));
  EXPECT_EQ(260, SendMessageW(Window(kName), EM_GETLIMITTEXT, 0, 0));     // 300 capped by the flag
}

// The password character is set whenever the display attributes carry the password bit.
TEST_F(EditKindsTest, PasswordMasksWheneverItsBitIsSet) {
  EXPECT_EQ(u'*', SendMessageW(Window(kPassword), EM_GETPASSWORDCHAR, 0, 0));
  EXPECT_TRUE(GetWindowLongPtrW(Window(kPassword), GWL_STYLE) & ES_PASSWORD);  // how tools tell it
  EXPECT_EQ(0, SendMessageW(Window(kUserId), EM_GETPASSWORDCHAR, 0, 0));
  StringAttr *attr = (StringAttr *)ModelImageAt(model, Control(kPassword)->node->payload, sizeof(StringAttr));
  ASSERT_NE(attr, nullptr);
  static const struct {
    SHORT display;
    WCHAR shown;
  } rows[] = {{0x100, u'*'}, {0x300, u'*'}, {0x500, u'*'}, {0x200, 0}, {0, 0}};
  for (const auto &row : rows) {
    SendMessageW(Window(kPassword), EM_SETPASSWORDCHAR, 0, 0);
    attr->display = row.display;
    CtlEditInit(context, &page, Control(kPassword));
    EXPECT_EQ(row.shown, SendMessageW(Window(kPassword), EM_GETPASSWORDCHAR, 0, 0)) << std::hex << row.display;
  }
}

TEST_F(EditKindsTest, TypingStoresTextCutToTheItem) {
  Type(kUserId, u"abc");
  EXPECT_EQ(u"abc", ItemText(kUserId));
  EXPECT_EQ(ITEM_STATE_CHANGED, Control(kUserId)->item->state & ITEM_STATE_CHANGE_MASK);
  // A long paste: the edit keeps what its limit lets in, the item what its 33 bytes hold.
  const std::u16string longText(200, u'x');
  Type(kName, longText);
  EXPECT_EQ(longText, Text(kName));
  EXPECT_EQ(std::u16string(32, u'x'), ItemText(kName));
  const std::u16string longer(3000, u'y');
  Type(kComment, longer);
  EXPECT_EQ(512u, Text(kComment).size());
  EXPECT_EQ(std::u16string(512, u'y'), ItemText(kComment));
}

// In a double-byte code page the text is cut before a character that would not fit whole, and
// one byte stays for the terminator.
TEST_F(EditKindsTest, StoredTextIsCutOnACharacterBoundary) {
  ASSERT_TRUE(ZeptMachineSetSetting("acp", "932"));
  static const struct {
    WORD id;
    std::u16string typed, stored;
  } rows[] = {
      {kUserId, u"abcdefg\u3042", u"abcdefg"},       // 9 bytes: 8 of text
      {kUserId, u"abcdef\u3042", u"abcdef\u3042"},  // exactly 8
      {kName, std::u16string(31, u'a') + u"\u3044\u3046", std::u16string(31, u'a')},
      {kName, std::u16string(30, u'a') + u"\u3044\u3046", std::u16string(30, u'a') + u"\u3044"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    Type(rows[i].id, rows[i].typed);
    EXPECT_EQ(rows[i].stored, ItemText(rows[i].id)) << "row " << i;
    Leave(rows[i].id);
    EXPECT_EQ(rows[i].stored, ItemText(rows[i].id)) << "row " << i;
  }
  ZeptMachineSetSetting("acp", "1252");
}

TEST_F(EditKindsTest, MultiLineTextShowsLinesAndStoresBackUnchanged) {
  ItemSetText(context, Control(kComment)->item, u"one\\ntwo");
  ItemClearChangeMarks(context);
  Refresh(kComment);
  EXPECT_EQ(u"one\r\ntwo", Text(kComment));
  EXPECT_EQ(2, SendMessageW(Window(kComment), EM_GETLINECOUNT, 0, 0));
  EXPECT_EQ(u"one\\ntwo", ItemText(kComment));
  EXPECT_EQ(0u, Control(kComment)->item->state & ITEM_STATE_CHANGE_MASK);  // nothing was stored again
  Append(kComment, u"\r\nthree");
  EXPECT_EQ(u"one\\ntwo\\nthree", ItemText(kComment));
}

TEST_F(EditKindsTest, FocusLossTrimsBlanksUnlessTheyAreKept) {
  Type(kUserId, u"  ab  ");
  EXPECT_EQ(u"  ab  ", ItemText(kUserId));
  Leave(kUserId);
  EXPECT_EQ(u"ab", ItemText(kUserId));
  EXPECT_EQ(u"ab", Text(kUserId));
  Control(kUserId)->flags |= kKeepBlanks;
  Type(kUserId, u" cd ");
  Leave(kUserId);
  EXPECT_EQ(u" cd ", ItemText(kUserId));
  EXPECT_EQ(u" cd ", Text(kUserId));
}

TEST_F(EditKindsTest, AnEditWithChoiceOptionsKeepsItsText) {
  static const WORD options[] = {4, 0};
  Type(kUserId, u"mine");
  ItemSetText(context, Control(kUserId)->item, u"item");
  Control(kUserId)->extra = options;
  Refresh(kUserId);
  EXPECT_EQ(u"mine", Text(kUserId));
  Control(kUserId)->extra = nullptr;
  Refresh(kUserId);
  EXPECT_EQ(u"item", Text(kUserId));
}

// ---- Numeric edits

TEST_F(EditKindsTest, DecimalCommaAndPointInMillimetresAndPoints) {
  static const struct {
    bool comma;
    const char16_t *text;
    LONG display;
  } rows[] = {{true, u"1,5", 15}, {true, u"1.5", 10}, {false, u"1.5", 15}, {false, u"1,5", 10}};
  for (const auto &row : rows) {
    SetLanguage(row.comma);
    Type(kMargin, u"9");
    Type(kMargin, row.text);
    EXPECT_EQ(UnitDisplayToDevice(context, 0, row.display), Ui(kMargin)) << (row.comma ? "comma " : "point ") << row.display;
    Type(kPoints, row.text);
    EXPECT_EQ(row.display, Ui(kPoints));
  }
  gNotices.clear();
  Type(kPoints, u"2.5");
  ULONGLONG typed = 0;
  EXPECT_TRUE(Noticed(39, &typed));
  EXPECT_EQ(25u, typed);  // the parsed display value
}

TEST_F(EditKindsTest, NumericLimitsCountTheUnit) {
  EXPECT_EQ(4, SendMessageW(Window(kCopies), EM_GETLIMITTEXT, 0, 0));
  EXPECT_EQ(7, SendMessageW(Window(kPoints), EM_GETLIMITTEXT, 0, 0));  // 5 and "pt"
  EXPECT_EQ(6, SendMessageW(Window(kPlain), EM_GETLIMITTEXT, 0, 0));   // no range
  Type(kPoints, u"12");
  EXPECT_EQ(5, SendMessageW(Window(kPoints), EM_GETLIMITTEXT, 0, 0));
  Type(kPoints, u"1.2pt");
  EXPECT_EQ(7, SendMessageW(Window(kPoints), EM_GETLIMITTEXT, 0, 0));
}

// Each row first types "1", then the text: a refused text gives "1" back and stores nothing.
TEST_F(EditKindsTest, ValuesThatDoNotFitTheItemAreRefused) {
  static const struct {
    WORD id;
    bool metric;
    const char16_t *text;
    bool accepted;
    LONG display;  // the accepted value, in display units for the lengths
  } rows[] = {
      {kWidth, true, u"45455070", true, 454550700},
      {kWidth, true, u"45455071", false, 0},
      {kWidth, false, u"1789569", true, 178956900},
      {kWidth, false, u"1789570", false, 0},
      {kMargin, true, u"693", true, 6930},   // i16: 32740 in 1/1200 inch
      {kMargin, true, u"694", false, 0},     // 32787
      {kMargin, true, u"-1", false, 0},      // no negative lengths
      {kCopies, true, u"32767", true, 32767},
      {kCopies, true, u"32768", false, 0},
      {kCopies, true, u"-1", true, -1},
      {kCopies, true, u"99999999999999999999", false, 0},
      {kPoints, true, u"6553.5", true, 65535},
      {kPoints, true, u"6553.6", false, 0},
      {kPoints, true, u"-1", false, 0},
      {kPlain, true, u"65535", true, 65535},
      {kPlain, true, u"65536", false, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const auto &row = rows[i];
    SetMetric(row.metric);
    Type(row.id, u"1");
    SendMessageW(Window(row.id), EM_LIMITTEXT, 0, 0);  // the limits are not what is tested here
    const LONG before = Ui(row.id);
    Type(row.id, row.text);
    if (row.accepted) {
      const LONG want = Control(row.id)->flags & kLength ? UnitDisplayToDevice(context, 0, row.display) : row.display;
      EXPECT_EQ(want, Ui(row.id)) << "row " << i;
      EXPECT_EQ(row.text, Text(row.id)) << "row " << i;
    } else {
      EXPECT_EQ(before, Ui(row.id)) << "row " << i;
      EXPECT_EQ(u"1", Text(row.id)) << "row " << i;
    }
  }
}

// A refused insertion anywhere in the text gives back the whole text as it was, partial input
// included, not the text less one character.
TEST_F(EditKindsTest, RefusedInputRestoresThePreviousText) {
  SetLanguage(true);
  Type(kPoints, u"1,");
  EXPECT_EQ(10, Ui(kPoints));
  SendMessageW(Window(kPoints), EM_LIMITTEXT, 0, 0);
  SendMessageW(Window(kPoints), EM_SETSEL, 0, 0);
  SendMessageW(Window(kPoints), EM_REPLACESEL, TRUE, (LPARAM)u"99999999999");
  EXPECT_EQ(u"1,", Text(kPoints));
  EXPECT_EQ(10, Ui(kPoints));
  // Without a kept text (another edit accepted last) the item's value is shown.
  Type(kCopies, u"3");
  SendMessageW(Window(kPoints), EM_SETSEL, 0, 0);
  SendMessageW(Window(kPoints), EM_REPLACESEL, TRUE, (LPARAM)u"99999999999");
  EXPECT_EQ(u"1,0pt", Text(kPoints));
  EXPECT_EQ(10, Ui(kPoints));
  // A kept text that the new display unit refuses is not put back: the item's value is shown.
  SetLanguage(false);
  SendMessageW(Window(kWidth), EM_LIMITTEXT, 0, 0);
  Type(kWidth, u"45455070");
  const LONG width = Ui(kWidth);
  SetMetric(false);
  Type(kWidth, u"45455071");
  EXPECT_EQ(width, Ui(kWidth));
  WCHAR shown[32] = {};
  StrFormatFixedPoint(shown, 100, UnitDeviceToDisplay(context, 0, width), context);
  EXPECT_EQ(std::u16string(shown), Text(kWidth));
}

TEST_F(EditKindsTest, RefreshKeepsEquivalentInputAndShowsOtherValues) {
  SetLanguage(true);
  Type(kPoints, u"1,");
  ItemClearChangeMarks(context);
  Refresh(kPoints);
  EXPECT_EQ(u"1,", Text(kPoints));
  SetUi(kPoints, 25);  // changed elsewhere: marked
  Refresh(kPoints);
  EXPECT_EQ(u"2,5pt", Text(kPoints));
  EXPECT_EQ(25, Ui(kPoints));
  // A feature handler's display value replaces the item's.
  gAnswers[38] = 70;
  SetUi(kPoints, 26);
  Refresh(kPoints);
  EXPECT_EQ(u"7,0pt", Text(kPoints));
}

TEST_F(EditKindsTest, EmptyFieldsStoreZeroAndLengthsComeBackInRange) {
  SetUi(kCopies, 7);
  Refresh(kCopies);
  EXPECT_EQ(u"7", Text(kCopies));
  Type(kCopies, u"");
  Leave(kCopies);
  EXPECT_EQ(0, Ui(kCopies));
  EXPECT_EQ(ITEM_STATE_CHANGED, Control(kCopies)->item->state & ITEM_STATE_CHANGE_MASK);

  SetUi(kMargin, 600);
  Refresh(kMargin);
  EXPECT_EQ(u"12.7", Text(kMargin));
  Type(kMargin, u"");
  Leave(kMargin);
  EXPECT_EQ(0, Ui(kMargin));
  Refresh(kMargin);  // 0 is below the range's 120 (2.54 mm)
  EXPECT_EQ(120, Ui(kMargin));
  EXPECT_EQ(u"2.6", Text(kMargin));
  Type(kMargin, u"");
  SetUi(kMargin, 7000);  // above the range's 6000 (127 mm)
  Refresh(kMargin);
  EXPECT_EQ(6000, Ui(kMargin));
  EXPECT_EQ(u"127.0", Text(kMargin));
}

// A length whose text still shows the item keeps its exact value at focus loss.
TEST_F(EditKindsTest, FocusLossKeepsTheLengthItsTextShows) {
  SetUi(kMargin, 121);
  Refresh(kMargin);
  EXPECT_EQ(u"2.6", Text(kMargin));
  EXPECT_EQ(121, Ui(kMargin));
  Leave(kMargin);
  EXPECT_EQ(121, Ui(kMargin));
}

TEST_F(EditKindsTest, FreeSizeDialogPullsTheLengthIntoItsRange) {
  page.pageId = 1041;
  Type(kMargin, u"0.5");
  gNotices.clear();
  Leave(kMargin);
  const LONG bound = UnitDisplayToDevice(context, 0, 26);
  EXPECT_EQ(bound, Ui(kMargin));
  ULONGLONG stored = 0;
  EXPECT_TRUE(Noticed(41, &stored));
  EXPECT_EQ((ULONGLONG)bound, stored);
  // With a value to compare with from a handler, the typed value is announced before it is stored.
  gAnswers[40] = 300;
  Type(kMargin, u"50");
  gNotices.clear();
  Leave(kMargin);
  EXPECT_TRUE(Noticed(40));
  EXPECT_TRUE(Noticed(41, &stored));
  EXPECT_EQ((ULONGLONG)UnitDisplayToDevice(context, 0, 500), stored);
  EXPECT_EQ(UnitDisplayToDevice(context, 0, 500), Ui(kMargin));
}

// Typing stores without rules; the alert comes at focus loss, deferred to the page.
TEST_F(EditKindsTest, AlertOfANumericEditIsDeferredToThePage) {
  const DWORD boxes = ZeptUiLogCount();
  MSG m;
  Type(kCopies, u"50");
  EXPECT_EQ(50, Ui(kCopies));
  EXPECT_FALSE(PeekMessageW(&m, pageWindow, PAGE_MSG_DEFERRED_ALERT, PAGE_MSG_DEFERRED_ALERT, PM_NOREMOVE));
  Leave(kCopies);
  ASSERT_TRUE(PeekMessageW(&m, pageWindow, PAGE_MSG_DEFERRED_ALERT, PAGE_MSG_DEFERRED_ALERT, PM_REMOVE));
  EXPECT_EQ(kCopies, m.wParam);
  EXPECT_EQ(50, Ui(kCopies));  // taken as answered OK
  EXPECT_EQ(boxes, ZeptUiLogCount());
}

TEST_F(EditKindsTest, DisplayRangeRoundsInward) {
  LONG low = 0, high = 0;
  ASSERT_TRUE(CtlGetDisplayRange(context, Control(kMargin), &low, &high));
  EXPECT_EQ(26, low);  // 2.54 mm rounded up
  EXPECT_EQ(1270, high);
  SetMetric(false);
  ASSERT_TRUE(CtlGetDisplayRange(context, Control(kMargin), &low, &high));
  EXPECT_EQ(10, low);
  EXPECT_EQ(500, high);
  EXPECT_FALSE(CtlGetDisplayRange(context, Control(kPlain), &low, &high));
}

// The page as the user sees it: the password masked, two lines, decimal commas with a unit.
TEST_F(EditKindsTest, PageShot) {
  SetLanguage(true);
  Type(kPassword, u"1234");
  Type(kUserId, u"user");
  ItemSetText(context, Control(kComment)->item, u"one\\ntwo");
  Refresh(kComment);
  Type(kName, u"A name");
  Type(kCopies, u"3");
  Type(kPoints, u"1,5pt");
  SetUi(kMargin, 600);
  Refresh(kMargin);
  Type(kWidth, u"210");
  ShowWindow(pageWindow, SW_SHOW);
  ZeptUiPump();
  const std::string name = "ui/edits_page.png";
  const std::string golden = std::string(ZEPT_SOURCE_DIR) + "/tests/golden/" + name;
  const std::string got = machine->root() + "/edits_page.png";
  ASSERT_TRUE(ZeptShotWrite(pageWindow, got.c_str())) << GetLastError();
  if (getenv("ZEPT_UPDATE_GOLDEN")) {
    zepttest::WriteHostFile(golden, zepttest::ReadHostFile(got));
    return;
  }
  const std::string diff = std::string(ZEPT_BINARY_DIR) + "/diff-edits_page.png";
  EXPECT_EQ(0, ZeptShotCompare(got.c_str(), golden.c_str(), diff.c_str())) << "see " << diff;
}

}  // namespace

namespace {

// Mouse and keyboard as the user gives them: a click into the field, characters typed one by one
// (the control window procedure drops what a number cannot hold; the kind refuses the digit that
// passes the item's width), the focus taken away.
TEST_F(EditKindsTest, TypedByHand) {
  ShowWindow(pageWindow, SW_SHOW);
  ZeptUiPump();
  RECT r = {};
  GetWindowRect(Window(kPlain), &r);
  const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
  ASSERT_TRUE(ZeptUiMouseMove(x, y));
  ASSERT_TRUE(ZeptUiMouseButton(x, y, ZEPT_UI_LEFT, TRUE));
  ASSERT_TRUE(ZeptUiMouseButton(x, y, ZEPT_UI_LEFT, FALSE));
  ZeptUiPump();
  ASSERT_EQ(Window(kPlain), GetFocus());
  SendMessageW(Window(kPlain), EM_SETSEL, 0, -1);
  for (WCHAR c : std::u16string(u"6x5536")) ASSERT_TRUE(ZeptUiChar(c));
  ZeptUiPump();
  EXPECT_EQ(u"6553", Text(kPlain));
  EXPECT_EQ(6553, Ui(kPlain));
  SetFocus(GetDlgItem(pageWindow, 3100));
  EXPECT_EQ(6553, Ui(kPlain));
}

}  // namespace

}  // namespace test_edit_kinds
