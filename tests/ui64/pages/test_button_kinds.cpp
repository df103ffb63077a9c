// The button kinds on a page of real windows: check boxes and radio buttons following clicks and
// their pictures (a value of 2, re-storing the current value), push-button captions from the
// caption table and from two-line records, their faces and option images against golden shots,
// commands, and step buttons kept within their controls' numeric ranges.
//
// ZEPT_UPDATE_GOLDEN=1 writes the golden images instead of comparing with them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include <wchar16.h>
#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/model/model_nodes.h"
#include "rules/rule_eval.h"
#include "tests/core/ctx_context_support.h"
#include "tests/support/bundles.h"
#include "tools/zeptres/bundle_writer.h"
#include "ui64/pages/button_kinds.h"
#include "ui64/pages/change_cascade.h"
#include "ui64/pages/control_dispatch.h"
#include "zeptsim/shot.h"
#include "zeptsim/ui_input.h"

namespace test_button_kinds {

namespace {

constexpr WORD kDialogId = 310;
// Push buttons: the caption table gives 2502 "<", 2503 ">", 2792 and 2802 texts, 2803 a text the
// library lacks, 2037 no text; 2950 has no row.
constexpr WORD kLeft = 2502, kRight = 2503, kGo = 2792, kStop = 2802, kMissing = 2803, kBlank = 2037, kDots = 2950;
constexpr WORD kTwoLines = 2960, kTwoLinesOff = 2961, kStepUp = 2970, kStepDown = 2971;
constexpr WORD kCheck = 2980, kNumber = 2990, kUnbound = 2991, kPicture = 2995;
constexpr LONG kImageSide = 8;
constexpr WORD kFirstLine = 13300, kSecondLine = 13301, kLongLine = 13302;

constexpr CaptionButtonExtra kTwoLineRecord = {EXTRA_KIND_CAPTION_BUTTON, kFirstLine, kSecondLine, 1};
constexpr CaptionButtonExtra kLongRecord = {EXTRA_KIND_CAPTION_BUTTON, kLongLine, kSecondLine, 0};
// The step entries: the numeric control, a control missing from the page, one bound to nothing.
constexpr StepEntry kUpEntries[] = {{(SHORT)kNumber, 0, 1}, {4444, 0, 1}, {(SHORT)kUnbound, 0, 1}};
constexpr StepEntry kDownEntries[] = {{(SHORT)kNumber, 0, -1}};
constexpr StepButtonExtra kUpRecord = {EXTRA_KIND_STEP_BUTTONS, (SHORT)std::size(kUpEntries), kUpEntries};
constexpr StepButtonExtra kDownRecord = {EXTRA_KIND_STEP_BUTTONS, 1, kDownEntries};

// Dialog styles: a visible popup page; owner-drawn push buttons, one of each disabled; an
// automatic check box and automatic radio buttons; hidden edits for the numeric controls.
constexpr DWORD kPageStyle = 0x90C00000, kOwnerDrawn = 0x5000000B, kOwnerDrawnOff = 0x5800000B,
                kAutoCheck = 0x50010003, kAutoRadio = 0x50000009, kEditStyle = 0x40010080, kStaticStyle = 0x50000000;

// What the recording feature handler set saw: commands ('c') and notifications ('n').
struct Seen {
  char what;
  DWORD code;
  ULONGLONG record[2];
};
std::vector<Seen> gSeen;
INT RecordCommand(DriverContext *, WORD code, void *) {
  gSeen.push_back({'c', code, {}});
  return 0;
}
INT RecordNotify(DriverContext *, DWORD code, void *record, void *) {
  Seen s = {'n', code, {}};
  if (record && code == 47) memcpy(s.record, record, sizeof s.record);
  gSeen.push_back(s);
  return 0;
}

struct Layout {
  WORD id;
  const char *cls;
  int x, y, cx, cy;
  DWORD style;
  SHORT kind;
  const void *extra;
};

INT_PTR CALLBACK ButtonPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    return FALSE;  // no control takes the focus: the shots show no focus rectangle
  }
  DriverContext *context = (DriverContext *)GetWindowLongPtrW(window, DWLP_USER);
  PageRecord *page = context ? PageFindByWindow(context, window) : nullptr;
  if (!page) return FALSE;
  if (message == WM_COMMAND) {
    for (SHORT i = 0; i < page->controlCount; i++)
      if (page->controls[i].window && PageDispatchCommand(context, page, &page->controls[i], wParam, lParam) == 1)
        break;
    return TRUE;
  }
  if (message == WM_DRAWITEM || message == WM_MEASUREITEM) {
    ControlRecord *control = CtlFindById(context, page, (WORD)wParam);
    const INT result = control ? PageDispatchControlMessage(context, page, control, message, wParam, lParam) : 0;
    SetWindowLongPtrW(window, DWLP_MSGRESULT, result);
    return result != 0;
  }
  return FALSE;
}

class ButtonKindsTest : public ctxtest::SheetContextTest {
 protected:
  void SetUp() override {
    SheetContextTest::SetUp();
    FindItems();
    ASSERT_NE(checkItem, 0) << "no item without rules holds 0, 1 and 2";
    ASSERT_NE(radioItem, 0) << "no list item without rules has three values";
    ASSERT_NE(numberItem, 0) << "no numeric item without rules";
    layout = {
        {kLeft, "Button", 4, 4, 10, 14, kOwnerDrawn, 21, nullptr},
        {kRight, "Button", 18, 4, 10, 14, kOwnerDrawn, 21, nullptr},
        {kGo, "Button", 44, 4, 40, 14, kOwnerDrawn, 21, nullptr},
        {kStop, "Button", 88, 4, 40, 14, kOwnerDrawnOff, 21, nullptr},
        {kDots, "Button", 132, 4, 30, 14, kOwnerDrawn, 21, nullptr},
        {kTwoLines, "Button", 4, 22, 110, 34, kOwnerDrawn, 24, &kTwoLineRecord},
        {kTwoLinesOff, "Button", 118, 22, 110, 34, kOwnerDrawnOff, 24, &kTwoLineRecord},
        {kStepUp, "Button", 4, 60, 16, 14, kOwnerDrawn, 21, &kUpRecord},
        {kStepDown, "Button", 24, 60, 16, 14, kOwnerDrawn, 21, &kDownRecord},
        {kBlank, "Button", 44, 60, 20, 14, kOwnerDrawn, 21, nullptr},
        {kMissing, "Button", 68, 60, 20, 14, kOwnerDrawn, 21, nullptr},
        {kCheck, "Button", 4, 78, 80, 10, kAutoCheck, 22, nullptr},
        {radioIds[0], "Button", 4, 92, 60, 10, kAutoRadio, 41, nullptr},
        {radioIds[1], "Button", 4, 104, 60, 10, kAutoRadio, 41, nullptr},
        {radioIds[2], "Button", 4, 116, 60, 10, kAutoRadio, 41, nullptr},
        {kNumber, "Edit", 90, 60, 40, 12, kEditStyle, 63, nullptr},
        {kUnbound, "Edit", 134, 60, 40, 12, kEditStyle, 63, nullptr},
        {kPicture, "Static", 90, 92, 40, 30, kStaticStyle, 3, nullptr},  // pictures the radio group
    };
    PlaceLanguageLibrary();
    pageWindow = CreateDialogParamW(module, MAKEINTRESOURCEW(kDialogId), nullptr, ButtonPageProc, (LPARAM)context);
    ASSERT_NE(pageWindow, nullptr) << GetLastError();
    for (const Layout &l : layout) {
      ControlRecord r = {};
      r.controlId = l.id;
      r.aliasId = l.id;
      r.kind = l.kind;
      r.extra = l.extra;
      r.window = GetDlgItem(pageWindow, l.id);
      ASSERT_NE(r.window, nullptr) << l.id;
      const WORD item = l.id == kCheck ? checkItem : l.kind == 41 ? radioItem : l.id == kNumber ? numberItem : 0;
      if (item) {
        r.item = ItemFindById(context, item);
        r.node = (UiNode *)ModelGetNode(item, context);
        r.symbol = (SHORT)r.item->uiSymbol;
      }
      if (l.id == kPicture) r.buddy = (SHORT)ItemFindById(context, radioItem)->uiSymbol;
      controls.push_back(r);
    }
    page = {9002, 0, PAGE_DOCUMENT, "ZVX_IDD_BUTTONS", 0, controls.data(), (SHORT)controls.size(), pageWindow, 0};
    pages = {1, &page};
    ownPages = context->pageTable;
    context->pageTable = &pages;
    FeatureHandlersFree(context);
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, &recorder, 1));
    for (ControlRecord &c : controls) CtlAttach(context, &page, &c);
    ZeptUiPump();
    gSeen.clear();
  }
  void TearDown() override {
    if (pageWindow) DestroyWindow(pageWindow);
    if (context && ownPages) context->pageTable = ownPages;
    if (module) FreeLibrary(module);
    SheetContextTest::TearDown();
  }

  // The items the controls show: each has a node without rules (no alert, no action), and keeps
  // the UI values the tests store.
  void FindItems() {
    for (size_t i = 0; i < context->itemTable->count; i++) {
      ItemRow *row = &context->itemTable->rows[i];
      const UiNode *node = ModelGetNode(row->id, context);
      if (!node || !row->uiSymbol) continue;
      const WORD type = node->type & ~UI_LINK_BITS;
      FindImageNode(node, type, row->id);
      if (RuleGetRecord(context, node)) continue;
      const ULONGLONG before = ItemGetUiValue(context, row);
      if (!checkItem && (type == UI_BOOLEAN || type == UI_NUMERIC) && Keeps(row, {0, 1, 2})) checkItem = row->id;
      NumericRange range = {};
      if (!numberItem && type == UI_NUMERIC && ModelReadNumericRange(context->model, node, &range) &&
          range.maximum - range.minimum >= 4 && Keeps(row, {(ULONGLONG)(DWORD)range.minimum, (ULONGLONG)(DWORD)range.maximum}))
        numberItem = row->id;
      if (!radioItem && type == UI_PICK_ONE) {
        std::vector<ULONGLONG> ids;
        for (const UiOption *o = ModelOptionAt(context->model, node->payload, OPTION_KIND_LIST); o && ids.size() < 3;
             o = ModelGetNextOption(context, node, o)) {
          const WORD id = ModelGetOptionValueId(context, node, o, nullptr);
          if (!id) break;
          if (id > 2000 && id < 3100) break;  // would meet the fixture's own control ids
          ids.push_back(id);
        }
        if (ids.size() == 3 && Keeps(row, ids)) {
          radioItem = row->id;
          for (int k = 0; k < 3; k++) radioIds[k] = (WORD)ids[k];
        }
      }
      ItemSetUiValue(context, row, before);
    }
  }
  // A list node whose options all name bitmaps of the language library, none excluded.
  void FindImageNode(const UiNode *node, WORD type, WORD item) {
    if (imageItem || (type != UI_PICK_ONE && type != UI_PICK_MANY)) return;
    std::vector<WORD> ids;
    bool fits = true;
    for (const UiOption *o = ModelOptionAt(context->model, node->payload, OPTION_KIND_LIST); o && fits;
         o = ModelGetNextOption(context, node, o)) {
      const WORD id = ModelGetOptionValueId(context, node, o, nullptr);
      if (!id) break;
      fits = InLanguageBitmapRange(id) && !RuleIsDisabled(node, id, context);
      ids.push_back(id);
    }
    if (!fits || ids.empty()) return;
    imageItem = item;
    imageIds = ids;
  }
  static bool InLanguageBitmapRange(WORD id) {
    static constexpr WORD kRanges[][2] = {{6001, 6228}, {6239, 6400}, {7955, 7972},
                                          {7983, 7999}, {8101, 8169}, {8184, 8212}};
    for (const auto &r : kRanges)
      if (id >= r[0] && id <= r[1]) return true;
    return false;
  }
  bool Keeps(ItemRow *row, const std::vector<ULONGLONG> &values) {
    for (ULONGLONG v : values) {
      ItemSetUiValue(context, row, v);
      if (ItemGetUiValue(context, row) != v) return false;
    }
    return true;
  }

  void PlaceLanguageLibrary() {
    std::string source = "dialog 20 20 240 132 " + std::to_string(kPageStyle) + "\nfont 9 Segoe UI\ncaption 1\n";
    for (const Layout &l : layout) {
      char line[200];
      snprintf(line, sizeof line, "control %u %s %d %d %d %d %lu text 2\n", l.id, l.cls, l.x, l.y, l.cx, l.cy,
               (unsigned long)l.style);
      source += line;
    }
    std::vector<uint8_t> dialog;
    std::string why;
    ASSERT_TRUE(zeptres::CompileDialog(source, dialog, why)) << why;
    std::vector<zeptres::Resource> resources = {{5, kDialogId, 0x409, dialog}};
    for (WORD id : imageIds) resources.push_back({2, id, 0x409, RedSquare()});
    longLine.assign(1020, u'x');
    const std::u16string path = prntest::InDriverFolder(u"zept148rus.dll");
    zepttest::WriteHostFile(machine->HostPath(path),
                            zepttest::BundleBytes({{0x409,
                                                    {{1, u"Buttons"},
                                                     {2, u"Label"},
                                                     {13192, u"<"},
                                                     {13193, u">"},
                                                     {13194, u"Go"},
                                                     {13195, u"Stop"},
                                                     {kFirstLine, u"Colour"},
                                                     {kSecondLine, u"Balance"},
                                                     {kLongLine, longLine}}}},
                                                  resources));
    module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
  }

  // An 8 x 8 bitmap of 8 bits, every pixel red.
  static std::vector<uint8_t> RedSquare() {
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = kImageSide;
    header.biHeight = kImageSide;
    header.biPlanes = 1;
    header.biBitCount = 8;
    header.biClrUsed = 2;
    std::vector<uint8_t> bytes((const uint8_t *)&header, (const uint8_t *)&header + sizeof header);
    const uint8_t palette[] = {0, 0, 0, 0, 0, 0, 255, 0};  // black, red
    bytes.insert(bytes.end(), palette, palette + sizeof palette);
    bytes.insert(bytes.end(), kImageSide * kImageSide, 1);
    return bytes;
  }
  // The bounding box of the pure red pixels of a window (right and bottom exclusive); empty
  // when there are none.
  RECT RedBox(HWND window) {
    int width = 0, height = 0;
    EXPECT_TRUE(ZeptShotPixels(window, nullptr, 0, &width, &height));
    std::vector<uint32_t> pixels((size_t)width * height);
    EXPECT_TRUE(ZeptShotPixels(window, pixels.data(), (DWORD)pixels.size(), &width, &height));
    RECT box = {width, height, 0, 0};
    for (int y = 0; y < height; y++)
      for (int x = 0; x < width; x++)
        if (pixels[(size_t)y * width + x] == 0xFF0000) {
          box.left = std::min<LONG>(box.left, x);
          box.top = std::min<LONG>(box.top, y);
          box.right = std::max<LONG>(box.right, x + 1);
          box.bottom = std::max<LONG>(box.bottom, y + 1);
        }
    return box.right ? box : RECT{};
  }

  ControlRecord *Control(WORD id) {
    for (ControlRecord &c : controls)
      if (c.controlId == id) return &c;
    return nullptr;
  }
  std::u16string TextOf(WORD id) {
    WCHAR text[1100] = {};
    GetWindowTextW(GetDlgItem(pageWindow, id), text, 1100);
    return text;
  }
  ULONGLONG Value(WORD id) { return CtlGetUiValue(context, Control(id)); }
  void SetValue(WORD id, ULONGLONG v) { CtlSetUiValue(context, Control(id), v); }
  bool Marked(WORD id) { return (Control(id)->item->state & ITEM_STATE_CHANGE_MASK) != 0; }
  void ClickAt(HWND window) {
    RECT r = {};
    GetWindowRect(window, &r);
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    ZeptUiMouseButton(x, y, ZEPT_UI_LEFT, TRUE);
    ZeptUiMouseButton(x, y, ZEPT_UI_LEFT, FALSE);
    ZeptUiPump();
  }
  // Compares the page's shot with the golden image `name` (tests/golden/ui): at most 0.5 % of
  // the pixels may differ.
  void ExpectGolden(const std::string &name) {
    ZeptUiPump();
    const std::string golden = std::string(ZEPT_SOURCE_DIR) + "/tests/golden/ui/" + name;
    const std::string got = machine->root() + "/" + name;
    ASSERT_TRUE(ZeptShotWrite(pageWindow, got.c_str())) << GetLastError();
    if (getenv("ZEPT_UPDATE_GOLDEN")) {
      zepttest::WriteHostFile(golden, zepttest::ReadHostFile(got));
      return;
    }
    int width = 0, height = 0;
    ASSERT_TRUE(ZeptShotPixels(pageWindow, nullptr, 0, &width, &height));
    const std::string diff = std::string(ZEPT_BINARY_DIR) + "/diff-" + name;
    const LONG differing = ZeptShotCompare(got.c_str(), golden.c_str(), diff.c_str());
    EXPECT_GE(differing, 0) << golden;
    EXPECT_LE(differing, width * height / 200) << name << ": see " << diff;
  }

  bool Saw(char what, DWORD code) const {
    for (const Seen &s : gSeen)
      if (s.what == what && s.code == code) return true;
    return false;
  }

  FeatureHandlerSet recorder = {0, nullptr, RecordCommand, nullptr, RecordNotify};
  WORD checkItem = 0, radioItem = 0, numberItem = 0, imageItem = 0;
  std::vector<WORD> imageIds;
  WORD radioIds[3] = {};
  std::vector<Layout> layout;
  std::u16string longLine;
  HMODULE module = nullptr;
  HWND pageWindow = nullptr;
  std::vector<ControlRecord> controls;
  PageRecord page = {};
  PageRowTable pages = {};
  PageRowTable *ownPages = nullptr;
};

TEST_F(ButtonKindsTest, PushButtonFacesMatchTheirGoldens) {
  ExpectGolden("buttons_faces.png");
  // The two-line button focused, the ">" and "Go" buttons held down.
  SetFocus(GetDlgItem(pageWindow, kTwoLines));
  SendMessageW(GetDlgItem(pageWindow, kRight), BM_SETSTATE, TRUE, 0);
  SendMessageW(GetDlgItem(pageWindow, kGo), BM_SETSTATE, TRUE, 0);
  ExpectGolden("buttons_pressed_focused.png");
}

// The images of the button's options: beside the caption of a push button, from its top edge;
// centred in the image square of a two-line button.
TEST_F(ButtonKindsTest, OptionImagesBesideTheCaption) {
  if (!imageItem) GTEST_SKIP() << "the model has no list whose options all name language bitmaps";
  const UiNode *node = ModelGetNode(imageItem, context);
  for (WORD id : {kGo, kBlank, kTwoLines}) {
    Control(id)->node = (UiNode *)node;
    InvalidateRect(Control(id)->window, nullptr, TRUE);
  }
  ZeptUiPump();
  HDC dc = GetDC(pageWindow);
  HFONT font = (HFONT)SendMessageW(Control(kGo)->window, WM_GETFONT, 0, 0);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE go = {};
  GetTextExtentPoint32W(dc, u"Go", 2, &go);
  SelectObject(dc, old);
  ReleaseDC(pageWindow, dc);
  const struct {
    WORD control;
    bool textLeft;  // x = width / 2 - caption width / 2 - height; else the middle
    bool centred;   // centred on (height / 2, height / 2)
  } rows[] = {
      {kGo, true, false},
      {kBlank, false, false},  // an empty caption: the image in the middle
      {kTwoLines, false, true},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    RECT client = {};
    GetClientRect(Control(rows[i].control)->window, &client);
    const LONG w = client.right, h = client.bottom;
    LONG x = w / 2 - h / 2, y = 2;
    if (rows[i].textLeft) x = w / 2 - go.cx / 2 - h;
    if (rows[i].centred) x = h / 2 - kImageSide / 2, y = h / 2 - kImageSide / 2;
    const RECT box = RedBox(Control(rows[i].control)->window);
    EXPECT_EQ(x, box.left) << i;
    EXPECT_EQ(y, box.top) << i;
    EXPECT_EQ(x + kImageSide, box.right) << i;
    EXPECT_EQ(y + kImageSide, box.bottom) << i;
  }
  ExpectGolden("buttons_images.png");
}

TEST_F(ButtonKindsTest, CaptionsOfTheInitHandlers) {
  const struct {
    WORD control;
    const char16_t *text;  // after the init handler
  } rows[] = {
      {kLeft, u"<"},
      {kRight, u">"},
      {kGo, u"Go"},
      {kDots, u"Label"},     // no caption row: the template's text stays
      {kBlank, u"Label"},    // a caption without text, and
      {kMissing, u"Label"},  // one the library lacks, keep it too
      {kTwoLines, u"Colour Balance"},
      {kStepUp, u"Label"},
  };
  for (size_t i = 0; i < std::size(rows); i++) EXPECT_EQ(std::u16string(rows[i].text), TextOf(rows[i].control)) << i;
  EXPECT_EQ(0, context->workArea->buttonCaptionId) << "the caption is cleared again";

  // The second line takes only the room that the first leaves in the 1025-character buffer.
  ControlRecord *two = Control(kTwoLines);
  two->extra = &kLongRecord;
  EXPECT_EQ(1, CtlCaptionButtonInit(context, &page, two));
  EXPECT_EQ(longLine + u" Bal", TextOf(kTwoLines));
  // Without a record the text stays, and the handler still answers 1.
  two->extra = nullptr;
  SetWindowTextW(two->window, u"kept");
  EXPECT_EQ(1, CtlCaptionButtonInit(context, &page, two));
  EXPECT_EQ(u"kept", TextOf(kTwoLines));
}

TEST_F(ButtonKindsTest, DrawingAnswersOnlyForItsActions) {
  HDC dc = GetDC(pageWindow);
  DRAWITEMSTRUCT item = {};
  item.CtlType = ODT_BUTTON;
  item.CtlID = kGo;
  item.hwndItem = GetDlgItem(pageWindow, kGo);
  item.hDC = dc;
  item.rcItem = {0, 0, 60, 22};
  MEASUREITEMSTRUCT measure = {};
  RECT client = {};
  GetClientRect(item.hwndItem, &client);
  EXPECT_EQ(1, CtlPushButtonDraw(context, &page, Control(kGo), WM_MEASUREITEM, kGo, (LPARAM)&measure));
  EXPECT_EQ((UINT)client.right, measure.itemWidth);
  EXPECT_EQ((UINT)client.bottom, measure.itemHeight);
  for (UINT action : {0u, (UINT)ODA_DRAWENTIRE, (UINT)ODA_SELECT, (UINT)ODA_FOCUS}) {
    item.itemAction = action;
    EXPECT_EQ(1, CtlPushButtonDraw(context, &page, Control(kGo), WM_DRAWITEM, kGo, (LPARAM)&item)) << action;
    EXPECT_EQ(0, context->workArea->buttonCaptionId) << "the caption is cleared after drawing";
  }
  EXPECT_EQ(0, CtlPushButtonDraw(context, &page, Control(kGo), WM_PAINT, 0, 0));
  ReleaseDC(pageWindow, dc);
}

TEST_F(ButtonKindsTest, CheckBoxFollowsOnlyZeroAndOne) {
  const WPARAM clicked = MAKEWPARAM(kCheck, BN_CLICKED);
  const struct {
    UINT shown;  // the box's state when the command arrives
    ULONGLONG value;
    INT answer;
    ULONGLONG after;
  } rows[] = {
      {BST_CHECKED, 0, 1, 1},   {BST_UNCHECKED, 1, 1, 0},
      {BST_CHECKED, 1, 0, 1},   {BST_UNCHECKED, 0, 0, 0},
      {BST_CHECKED, 2, 0, 2},   // 4: a value of 2 does not follow the box either way
      {BST_UNCHECKED, 2, 0, 2},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetValue(kCheck, rows[i].value);
    ItemClearChangeMarks(context);
    CheckDlgButton(pageWindow, kCheck, rows[i].shown);
    EXPECT_EQ(rows[i].answer, CtlCheckCommand(context, &page, Control(kCheck), clicked, 0)) << i;
    EXPECT_EQ(rows[i].after, Value(kCheck)) << i;
    EXPECT_EQ(rows[i].answer == 1, Marked(kCheck)) << i << ": only a change stores";
  }
  // The activate handler (a click on a linked picture) inverts any value; 2 becomes 0.
  for (ULONGLONG value : {0ull, 1ull, 2ull}) {
    SetValue(kCheck, value);
    EXPECT_EQ(1, CtlCheckActivate(context, &page, Control(kCheck), WM_LBUTTONUP, 0, 0)) << value;
    EXPECT_EQ(value ? 0u : 1u, Value(kCheck)) << value;
  }
  // The refresh shows the value; a real click toggles the item through the page.
  for (ULONGLONG value : {1ull, 0ull}) {
    SetValue(kCheck, value);
    CtlCheckRefresh(context, &page, Control(kCheck));
    EXPECT_EQ((UINT)value, IsDlgButtonChecked(pageWindow, kCheck)) << value;
  }
  ClickAt(GetDlgItem(pageWindow, kCheck));
  EXPECT_EQ(1u, Value(kCheck));
  EXPECT_EQ((UINT)BST_CHECKED, IsDlgButtonChecked(pageWindow, kCheck));
}

TEST_F(ButtonKindsTest, RadioButtonsStoreTheirOwnIds) {
  const WORD a = radioIds[0], b = radioIds[1];
  const struct {
    WORD button;
    UINT shown;
    WORD value;  // the item's value id before
    INT answer;
    WORD after;
  } rows[] = {
      {a, BST_CHECKED, b, 1, a},    // checked while another value is held: stores its id
      {a, BST_CHECKED, a, 0, a},    // already the value: nothing
      {a, BST_UNCHECKED, b, 0, b},  // unchecked and not the value: nothing
      {a, BST_UNCHECKED, a, 1, a},  // unchecked while the value is current: stored again
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetValue(a, rows[i].value);
    ItemClearChangeMarks(context);
    CheckDlgButton(pageWindow, rows[i].button, rows[i].shown);
    EXPECT_EQ(rows[i].answer,
              CtlRadioCommand(context, &page, Control(rows[i].button), MAKEWPARAM(rows[i].button, BN_CLICKED), 0))
        << i;
    EXPECT_EQ(rows[i].after, Value(a)) << i;
    EXPECT_EQ(rows[i].answer == 1, Marked(a)) << i;
  }
  // Refresh checks exactly the button of the value; activate stores the button's id.
  SetValue(a, b);
  for (WORD id : radioIds) CtlRadioRefresh(context, &page, Control(id));
  for (WORD id : radioIds) EXPECT_EQ(id == b ? (UINT)BST_CHECKED : (UINT)BST_UNCHECKED, IsDlgButtonChecked(pageWindow, id)) << id;
  EXPECT_EQ(1, CtlRadioActivate(context, &page, Control(radioIds[2]), WM_LBUTTONUP, 0, 0));
  EXPECT_EQ(radioIds[2], Value(a));
  // A click on the first button selects its value through the page.
  ClickAt(GetDlgItem(pageWindow, a));
  EXPECT_EQ(a, Value(a));
}

TEST_F(ButtonKindsTest, PushButtonCommandsAnswerOne) {
  ItemClearChangeMarks(context);
  EXPECT_EQ(1, CtlPushButtonCommand(context, &page, Control(kGo), MAKEWPARAM(kGo, BN_CLICKED), 0))
      << "without a node nothing runs, and the click still counts";
  EXPECT_EQ(0, ItemAnyChanged(context));
  EXPECT_TRUE(gSeen.empty());
  EXPECT_EQ(1, CtlPushButtonCommand(context, &page, nullptr, 0, 0));
  // With a node (no alert holds): its actions run, with the button's UI command.
  ControlRecord *go = Control(kGo);
  go->node = Control(radioIds[0])->node;
  go->eventCode = 777;
  EXPECT_EQ(1, CtlPushButtonCommand(context, &page, go, MAKEWPARAM(kGo, BN_CLICKED), 0));
  ASSERT_TRUE(Saw('n', 47)) << "the node's actions ran";
  for (const Seen &seen : gSeen)
    if (seen.what == 'n' && seen.code == 47) {
      EXPECT_EQ((ULONGLONG)(ULONG_PTR)&page, seen.record[0]);
      EXPECT_EQ((ULONGLONG)(ULONG_PTR)go->node, seen.record[1]);
    }
  EXPECT_TRUE(Saw('c', 777)) << "and the button's UI command";
  // A click on the button reaches the command through the page.
  gSeen.clear();
  ClickAt(go->window);
  EXPECT_TRUE(Saw('c', 777));
}

// A click on a picture whose buddy is the radio group selects the next selectable button after
// the selected one, wrapping to the first selectable one.
TEST_F(ButtonKindsTest, PictureClickSelectsTheNextRadioButton) {
  const WORD a = radioIds[0], b = radioIds[1], c = radioIds[2];
  const struct {
    WORD disabled;  // 0 none
    WORD value;
    WORD want;
  } rows[] = {
      {0, a, b},
      {0, c, a},  // wraps
      {a, c, b},  // wraps to the first enabled one
      {b, a, c},  // passes a disabled one
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    for (WORD id : radioIds) Control(id)->state = id == rows[i].disabled ? 0x4 : 0;
    SetValue(a, rows[i].value);
    ClickAt(GetDlgItem(pageWindow, kPicture));
    EXPECT_EQ(rows[i].want, Value(a)) << i;
  }
}

// Patches the numeric range of a node in the context's model for one test.
class RangePatch {
 public:
  RangePatch(DriverContext *context, const UiNode *node, LONG minimum, LONG maximum) {
    NumericRange range = {};
    if (!ModelReadNumericRange(context->model, node, &range)) return;
    at = (BYTE *)context->model + node->payload;
    memcpy(&saved, at, sizeof saved);
    range.minimum = minimum;
    range.maximum = maximum;
    memcpy(at, &range, sizeof range);
  }
  ~RangePatch() {
    if (at) memcpy(at, &saved, sizeof saved);
  }
  RangePatch(const RangePatch &) = delete;
  RangePatch &operator=(const RangePatch &) = delete;

 private:
  BYTE *at = nullptr;
  NumericRange saved = {};
};

TEST_F(ButtonKindsTest, StepsStayWithinTheRange) {
  NumericRange range = {};
  ASSERT_TRUE(ModelReadNumericRange(context->model, Control(kNumber)->node, &range));
  const LONG lo = range.minimum, hi = range.maximum;
  const struct {
    WORD button;
    LONG start;
    LONG want;
  } rows[] = {
      {kStepUp, lo, lo + 1},
      {kStepUp, hi - 1, hi},
      {kStepUp, hi, hi},  // at the maximum it stays
      {kStepDown, lo + 1, lo},
      {kStepDown, lo, lo},  // 4: at the minimum it stays
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetValue(kNumber, (DWORD)rows[i].start);
    ItemClearChangeMarks(context);
    const DWORD flags = ChangeFlagsGet(context);
    CtlStepButtonsApply(context, &page, Control(rows[i].button));
    EXPECT_EQ((ULONGLONG)(DWORD)rows[i].want, Value(kNumber)) << i;
    EXPECT_EQ(flags, ChangeFlagsGet(context)) << i << ": no change cascade";
  }
  // Other buttons, and a missing record, step nothing.
  SetValue(kNumber, (DWORD)(lo + 2));
  CtlStepButtonsApply(context, &page, Control(kGo));
  CtlStepButtonsApply(context, &page, Control(kTwoLines));
  CtlStepButtonsApply(context, &page, nullptr);
  EXPECT_EQ((ULONGLONG)(DWORD)(lo + 2), Value(kNumber));
  EXPECT_EQ(0u, CtlGetUiValue(context, Control(kUnbound)));
  // A click on a step button steps once, up to the maximum.
  SetValue(kNumber, (DWORD)(hi - 1));
  ClickAt(Control(kStepUp)->window);
  EXPECT_EQ((ULONGLONG)(DWORD)hi, Value(kNumber));
  ClickAt(Control(kStepUp)->window);
  EXPECT_EQ((ULONGLONG)(DWORD)hi, Value(kNumber));
  ClickAt(Control(kStepDown)->window);
  EXPECT_EQ((ULONGLONG)(DWORD)(hi - 1), Value(kNumber));
  // A range whose minimum lies above its maximum: the minimum wins, whichever way it steps.
  {
    RangePatch patch(context, Control(kNumber)->node, lo + 3, lo + 1);
    for (WORD button : {kStepUp, kStepDown}) {
      SetValue(kNumber, (DWORD)lo);
      CtlStepButtonsApply(context, &page, Control(button));
      EXPECT_EQ((ULONGLONG)(DWORD)(lo + 3), Value(kNumber)) << button;
    }
  }
}

}  // namespace

}  // namespace test_button_kinds
