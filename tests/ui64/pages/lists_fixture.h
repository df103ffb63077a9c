// A page of every list kind for the choice-list, preset-list and toggle-list tests: a sheets
// context of the test printer running the sample model with rules of its own on the N-up kind
// (9 in 1 left out in mono, 16 in 1 greyed with duplex, an information alert on 4 in 1), a node
// for the preset icon list with an alert on its third preset, and the duplex binding's options
// (pictures) in the picture list and the preset preview; language and picture libraries with the texts and small
// bitmaps the lists show; the page opened through the page procedure as a property sheet does,
// as a child of a visible stand-in sheet.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <prsht.h>
#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/model/model_image.h"
#include "core/model/model_nodes.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "storage/presets.h"
#include "tests/core/ctx_context_support.h"
#include "tests/core/model_test_support.h"
#include "tests/support/bundles.h"
#include "tests/support/golden_shot.h"
#include "tools/zeptres/bundle_writer.h"
#include "ui64/pages/choice_lists.h"
#include "ui64/pages/control_dispatch.h"
#include "ui64/pages/page_bind.h"
#include "ui64/pages/page_proc.h"
#include "ui64/pages/preset_list.h"
#include "ui64/ui/resources.h"
#include "zeptsim/shot.h"
#include "zeptsim/ui.h"
#include "zeptsim/ui_input.h"

namespace liststest {

constexpr WORD kPageId = 1001;
constexpr WORD kSheetTemplate = 900;
// The picture list carries the id of the layout page's duplex binding list, which the flag
// fix-ups make a list of pictures.
constexpr WORD kCombo = 3101, kDrawnCombo = 3102, kList = 3103, kPictureList = 2087, kTextList = 3105,
               kToggle = 3106, kPresetList = 2001, kPreview = 2039;
constexpr WORD kInfoText = 30001;     // the information text of a refused hidden choice
constexpr WORD kAlertText = 10080;    // ZVX_DuplexSetMessage's string
constexpr WORD kMark = 7005;          // the mark of a hidden option
constexpr WORD kNup2 = 64, kNup4 = 65, kNup9 = 66, kNup16 = 67;  // IDS_NUP_*
// The duplex binding's options, whose value ids are pictures: long edge, right edge, short edge.
constexpr WORD kDuplexLong = 6327, kDuplexRight = 6328, kDuplexShort = 6329;
constexpr WORD kItemDuplexType = 94;
constexpr WORD kItemNupKind = 91, kItemColor = 15, kItemDuplex = 0, kItemPresetNo = 37;
constexpr WORD kHiddenFunc0 = 349;

static const ChoiceExtra kChoiceExtra = {CHOICE_EXTRA_KIND, 0, 1, kMark};
// Three entries: the node's fourth option lies past the record.
static const WORD kToggleRecord[] = {3, kHiddenFunc0, kHiddenFunc0 + 1, kHiddenFunc0 + 2};

inline std::string ReplaceOnce(std::string text, const std::string &from, const std::string &to) {
  const size_t at = text.find(from);
  EXPECT_NE(std::string::npos, at) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

inline std::string ModelText() {
  std::string text = zepttest::ReadHostFile(std::string(ZEPT_SOURCE_DIR) + "/data/models/zept148.zmd");
  text = ReplaceOnce(text, "{ZVX_IDC_EDIT_CHOICE_NUP_KIND NULL NotNup NULL NULL FirstNupOrder NULL NULL}",
                     "{ZVX_IDC_EDIT_CHOICE_NUP_KIND NULL NULL NupValues NupAlert NULL NULL NULL}");
  text = ReplaceOnce(text, "*Action 1=StapleOff:",
                     "*Item 3=NupValues: { {IDS_NUP_9IN1 IsMono NULL NULL} {IDS_NUP_16IN1 NULL IsDuplex NULL} }\n"
                     "*Action 1=StapleOff:");
  text = ReplaceOnce(text, "*Judge 9=",
                     "*Judge 20=IsFourUp: ZVX_IDC_EDIT_CHOICE_NUP_KIND == IDS_NUP_4IN1\n"
                     "*Judge 21=IsThirdPreset: ZVX_IDC_PRESET_ICONLIST == IDS_PRESET_KEY3\n*Judge 9=");
  text = ReplaceOnce(text, "*Alert 2=",
                     "*Alert 3=NupAlert: { {IsFourUp ZVX_DuplexSetMessage MB_ICONINFORMATION MB_OK AlertAtOnce NULL} }\n"
                     "*Alert 4=PresetAlert: { {IsThirdPreset ZVX_DuplexSetMessage MB_ICONEXCLAMATION MB_OKCANCEL "
                     "AlertOkApply NULL} }\n*Alert 2=");
  text = ReplaceOnce(text, "  {ZVX_IDC_PRESET_CHOICE_SOURCETRAY NULL NULL TrayValues",
                     "  {ZVX_IDC_PRESET_ICONLIST NULL NULL NULL PresetAlert NULL NULL NULL}\n"
                     "  {ZVX_IDC_PRESET_CHOICE_SOURCETRAY NULL NULL TrayValues");
  // The preset list offers four presets instead of the sample's sixteen.
  text = ReplaceOnce(text, " IDS_PRESET_KEY4 IDS_PRESET_KEY5 IDS_PRESET_KEY6 IDS_PRESET_KEY7 IDS_PRESET_KEY8 IDS_PRESET_KEY9 "
                     "IDS_PRESET_KEY10 IDS_PRESET_KEY11 IDS_PRESET_KEY12 IDS_PRESET_KEY13 IDS_PRESET_KEY14 IDS_PRESET_KEY15 "
                     "IDS_PRESET_KEY16}\r\n*DefaultZVX_IDC_PRESET_ICONLIST", " IDS_PRESET_KEY4}\r\n*DefaultZVX_IDC_PRESET_ICONLIST");
  return text;
}

inline std::vector<uint8_t> Dialog(const std::string &source) {
  std::vector<uint8_t> bytes;
  std::string why;
  EXPECT_TRUE(zeptres::CompileDialog(source, bytes, why)) << why;
  return bytes;
}

// A 16 x 16 bitmap of 8 bits whose border is the transparent colour and whose inside is
// `colour`, with `bars` dark vertical bars.
inline std::vector<uint8_t> Bitmap(COLORREF colour, int bars) {
  const int w = 16, h = 16;
  std::vector<uint8_t> bytes(40 + 4 * 256 + w * h, 0);
  BITMAPINFOHEADER header = {40, w, h, 1, 8, BI_RGB, (DWORD)(w * h), 0, 0, 0, 0};
  memcpy(bytes.data(), &header, 40);
  const RGBQUAD palette[3] = {{0x33, 0x00, 0xCC, 0}, {GetBValue(colour), GetGValue(colour), GetRValue(colour), 0},
                              {0x20, 0x20, 0x20, 0}};
  memcpy(bytes.data() + 40, palette, sizeof palette);
  uint8_t *bits = bytes.data() + 40 + 4 * 256;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      uint8_t index = (x < 2 || y < 2 || x >= w - 2 || y >= h - 2) ? 0 : 1;
      if (index == 1 && bars > 0 && x >= 4 && (x - 4) % 3 == 0 && (x - 4) / 3 < bars) index = 2;
      bits[y * w + x] = index;
    }
  return bytes;
}

inline std::vector<zeptres::Resource> Bitmaps() {
  std::vector<zeptres::Resource> out;
  auto add = [&](WORD id, COLORREF colour, int bars) { out.push_back({2, id, 0x409, Bitmap(colour, bars)}); };
  add(kDuplexLong, RGB(0x40, 0x80, 0xF0), 1);
  add(kDuplexShort, RGB(0x40, 0xC0, 0x40), 2);
  add(kDuplexRight, RGB(0xF0, 0xA0, 0x20), 3);
  add(7001, RGB(0xFF, 0xFF, 0xFF), 0);
  add(7002, RGB(0xD0, 0xD0, 0xD0), 0);
  add(7003, RGB(0x20, 0x60, 0x20), 0);
  add(7004, RGB(0x90, 0x90, 0x90), 0);
  add(kMark, RGB(0xE0, 0x20, 0x20), 1);
  return out;
}

// What the recording feature set saw: notification codes, with the first slot of code 67.
struct Recorder {
  std::vector<DWORD> notifications;
  std::vector<const void *> comboChanged;
  int sheetChanged = 0;  // PSM_CHANGED sent to the stand-in sheet
  int Count(DWORD code) const {
    int n = 0;
    for (DWORD c : notifications) n += c == code;
    return n;
  }
};
inline Recorder gSeen;

inline INT RecordNotify(DriverContext *, DWORD code, void *record, void *) {
  gSeen.notifications.push_back(code);
  if (code == FEATURE_NOTIFY_COMBO_CHANGED && record) gSeen.comboChanged.push_back(*(void *const *)record);
  return 0;
}

inline INT_PTR CALLBACK SheetProc(HWND, UINT message, WPARAM, LPARAM) {
  if (message == PSM_CHANGED) gSeen.sheetChanged++;
  return message == WM_INITDIALOG;
}

// The machine's event lines since `from` that begin with `prefix`.
inline int EventsSince(DWORD from, const std::string &prefix) {
  int n = 0;
  const DWORD count = ZeptUiEventCount();
  for (DWORD i = from; i < count; i++) {
    char line[512] = {};
    ZeptUiEventLine(i, line, sizeof line);
    n += std::string(line).rfind(prefix, 0) == 0;
  }
  return n;
}

class ListsTest : public ctxtest::SheetContextTest {
 protected:
  void SetUp() override {
    SheetContextTest::SetUp();
    CompileState *state = zepttest::CompileModelText(ModelText());
    model = state ? ModelImageBuild(state) : nullptr;
    CompileStateFree(state);
    ASSERT_NE(model, nullptr);
    ownModel = context->model;
    context->model = model;
    BuildPage();
    ownPages = context->pageTable;
    context->pageTable = &table;
    PlaceLibraries();
    gSeen = {};
    FeatureHandlersFree(context);
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, &recorderSet, 1));
    WCHAR dir[MAX_PATH] = {};
    ASSERT_NE(0u, PathGetMachineDir(dir, MAX_PATH, context));
    CreateDirectoryW(dir, nullptr);
    dataDir = dir;
  }
  void TearDown() override {
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
      if (IsWindow(*it)) DestroyWindow(*it);
    if (module) FreeLibrary(module);
    if (context) {
      ResFreeDlls(context);
      context->pageTable = ownPages;
      context->model = ownModel;
    }
    MemFree(model);
    SheetContextTest::TearDown();
  }

  ControlRecord Row(WORD id, SHORT kind, const char *symbol, DWORD flags = 0) {
    ControlRecord c = {};
    c.controlId = id;
    c.kind = kind;
    c.flags = flags;
    const ItemSymbol *s = ItemSymbolFindByName(symbol);
    EXPECT_NE(s, nullptr) << symbol;
    c.symbol = s ? (SHORT)s->symbol : 0;
    return c;
  }
  ControlRecord Choice(WORD id, SHORT kind, DWORD flags = 0) {
    ControlRecord c = Row(id, kind, "ZVX_IDC_EDIT_CHOICE_NUP_KIND", flags);
    c.infoStringId = kInfoText;
    c.extra = &kChoiceExtra;
    return c;
  }
  void BuildPage() {
    controls = {Choice(kCombo, 43), Choice(kDrawnCombo, 48), Choice(kList, 42),
                Row(kPictureList, 47, "ZVX_IDC_EDIT_CHOICE_DUPLEX_TYPE"), Choice(kTextList, 47),
                Row(kToggle, 49, "ZVX_IDC_EDIT_CHOICE_NUP_KIND"), Row(kPresetList, 50, "ZVX_IDC_PRESET_ICONLIST"),
                Row(kPreview, 2, "ZVX_IDC_EDIT_CHOICE_DUPLEX_TYPE")};  // the duplex binding's picture
    controls[5].extra = kToggleRecord;
    controls[6].buddy = (SHORT)kPreview;
    controls[6].eventCode = 1;
    page = {};
    page.pageId = kPageId;
    page.flags = PAGE_DOCUMENT;
    page.name = "lists";
    page.controls = controls.data();
    page.controlCount = (SHORT)controls.size();
    table = {1, &page};
  }
  void PlaceLibraries() {
    const std::string page =
        "dialog 0 0 340 260 0x40000400\n"
        "control 3101 ComboBox 4 4 90 80 0x50210003\n"
        "control 3102 ComboBox 100 4 90 80 0x50210213\n"
        "control 3103 ListBox 4 24 60 44 0x50A10001\n"
        "control 2087 ListBox 70 24 40 60 0x50A10051\n"
        "control 3105 ListBox 116 24 70 44 0x50A10051\n"
        "control 3106 ListBox 4 90 90 44 0x50A10051\n"
        "control 2001 ListBox 196 4 66 164 0x50A10051\n"
        "control 2039 Static 270 4 60 80 0x50000000\n";
    const std::u16string modulePath = u"C:\\Windows\\System32\\zlistfix.dll";
    zepttest::WriteHostFile(machine->HostPath(modulePath),
                            zepttest::BundleBytes({{0x409, {{1, u"Fixture"}}}},
                                                  {{5, kSheetTemplate, 0x409,
                                                    Dialog("dialog 0 0 345 270 0x90C80000\ncaption 1\n")},
                                                   {5, kPageId, 0x409, Dialog(page)}}));
    module = LoadLibraryExW(modulePath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    zeptres::StringSet strings = {{0x409,
                                   {
                                       {kNup2, u"2 in 1"},
                                       {kNup4, u"4 in 1"},
                                       {kNup9, u"9 in 1"},
                                       {kNup16, u"16 in 1"},
                                       {119, u"PresetList0"},
                                       {120, u"PresetList1"},
                                       {121, u"PresetList2"},
                                       {122, u"PresetList3"},
                                       {kInfoText, u"16 in 1 needs one-sided printing."},
                                       {kAlertText, u"4 in 1 is set."},
                                   }}};
    ResFreeDlls(context);
    const std::vector<zeptres::Resource> bitmaps = Bitmaps();
    zepttest::WriteHostFile(machine->HostPath(PathGetLangResDll(context)), zepttest::BundleBytes(strings, bitmaps));
    zepttest::WriteHostFile(machine->HostPath(PathGetNeutralResDll(context)),
                            zepttest::BundleBytes({{0x409, {{1, u"Pictures"}}}}, bitmaps));
  }

  HWND Track(HWND window) {
    if (window) windows.push_back(window);
    return window;
  }
  // The stand-in sheet with the page opened in it as a property sheet opens it.
  HWND Open() {
    sheet = Track(CreateDialogParamW(module, MAKEINTRESOURCEW(kSheetTemplate), nullptr, SheetProc, 0));
    EXPECT_NE(sheet, nullptr);
    PROPSHEETPAGEW description = {};
    description.dwSize = sizeof description;
    description.hInstance = module;
    description.pszTemplate = MAKEINTRESOURCEW(kPageId);
    description.pfnDlgProc = PageDlgEntry;
    description.lParam = (LPARAM)context;
    pageWindow =
        Track(CreateDialogParamW(module, MAKEINTRESOURCEW(kPageId), sheet, PageDlgEntry, (LPARAM)&description));
    EXPECT_NE(pageWindow, nullptr);
    ZeptUiPump();
    return pageWindow;
  }
  ControlRecord *Ctl(WORD id) {
    for (ControlRecord &c : controls)
      if (c.controlId == id) return &c;
    return nullptr;
  }
  HWND Window(WORD id) { return GetDlgItem(pageWindow, id); }

  // Selects entry `index` of a combo (`combo`) or list box and tells the page, as a user's pick does.
  void Pick(WORD id, LRESULT index, bool combo) {
    HWND w = Window(id);
    SendMessageW(w, combo ? CB_SETCURSEL : LB_SETCURSEL, (WPARAM)index, 0);
    SendMessageW(pageWindow, WM_COMMAND, MAKEWPARAM(id, combo ? CBN_SELCHANGE : LBN_SELCHANGE), (LPARAM)w);
    ZeptUiPump();
  }
  // The item data of every entry, in order.
  std::vector<DWORD> Entries(WORD id, bool combo) {
    std::vector<DWORD> out;
    HWND w = Window(id);
    const LRESULT count = SendMessageW(w, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; i++)
      out.push_back((DWORD)SendMessageW(w, combo ? CB_GETITEMDATA : LB_GETITEMDATA, (WPARAM)i, 0));
    return out;
  }
  LRESULT Selection(WORD id, bool combo) { return SendMessageW(Window(id), combo ? CB_GETCURSEL : LB_GETCURSEL, 0, 0); }
  ULONGLONG Ui(WORD item) { return ItemGetUiValueById(context, item, nullptr); }
  void SetUi(WORD item, ULONGLONG value) { ItemSetUiValueById(context, item, value); }
  WORD Value(const char *name) {
    const ValueSymbol *v = ValueSymbolFindByName(name);
    EXPECT_NE(v, nullptr) << name;
    return v ? v->valueId : 0;
  }

  // The logged boxes from `from` on: caption, text and style.
  struct Box {
    std::u16string caption, text;
    UINT type;
  };
  std::vector<Box> BoxesSince(DWORD from) {
    std::vector<Box> out;
    const DWORD count = ZeptUiLogCount();
    for (DWORD i = from; i < count && count != (DWORD)-1; i++) {
      ZEPT_UI_LOG_ENTRY entry = {};
      std::vector<WCHAR> caption(512), text(2048);
      if (!ZeptUiLogEntry(i, &entry, caption.data(), (DWORD)caption.size(), text.data(), (DWORD)text.size())) break;
      out.push_back({caption.data(), text.data(), entry.type});
    }
    return out;
  }

  // The preset list: `names` in order, each saved into a user file of its own with a comment and
  // a duplex binding of its own; the settings are put back afterwards.
  void WritePresets(const std::vector<std::u16string> &names) {
    LPCWSTR file = PathGetUserSettingsFile(context);
    const std::u16string section = PrnGetPrinterName(context);
    ASSERT_TRUE(IniSetString(section.c_str(), PRESET_KEY_COUNT, u"0", file));
    const std::vector<BYTE> saved(context->devmode, context->devmode + DEVMODE_BUFFER_SIZE);
    for (size_t n = 0; n < names.size(); n++) {
      const std::u16string comment = u"Comment of " + names[n];
      ASSERT_TRUE(PresetEnsureUserFile(context, (LONG)n)) << n;
      ItemSetText(context, ItemFindById(context, 925), names[n].c_str());
      ItemSetText(context, ItemFindById(context, 926), comment.c_str());
      static const WORD kBindings[] = {kDuplexLong, kDuplexShort, kDuplexRight};
      ItemSetUiValueById(context, kItemDuplexType, kBindings[n % 3]);
      ASSERT_TRUE(PresetSaveByIndex(context, (LONG)n)) << n;
      const std::string count = std::to_string(n + 1);
      const std::u16string wide(count.begin(), count.end());
      ASSERT_TRUE(IniSetString(section.c_str(), PRESET_KEY_COUNT, wide.c_str(), file));
    }
    memcpy(context->devmode, saved.data(), saved.size());
  }

  // Compares the shot at `got` with tests/golden/ui/`name` (ZEPT_UPDATE_GOLDEN=1 rewrites it).
  void ExpectGoldenShot(const std::string &got, const std::string &name) { zepttest::ExpectGoldenShot(got, name); }
  std::string ShotPath(const std::string &name) { return machine->root() + "/" + name; }

  FeatureHandlerSet recorderSet = {0, nullptr, nullptr, nullptr, RecordNotify};
  CompiledModel *model = nullptr;
  CompiledModel *ownModel = nullptr;
  std::vector<ControlRecord> controls;
  PageRecord page = {};
  PageRowTable table = {};
  PageRowTable *ownPages = nullptr;
  HMODULE module = nullptr;
  HWND sheet = nullptr;
  HWND pageWindow = nullptr;
  std::vector<HWND> windows;
  std::u16string dataDir;
};

}  // namespace liststest
