// The font pages' tests: a sheets context of the test printer with the interface library's
// feature sets, one dialog at a time built from a small template of the language library, and a
// page record of its own whose controls are bound to the dialog's windows.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wchar16.h>
#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/context/driver_paths.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "tests/core/ctx_context_support.h"
#include "tests/support/bundles.h"
#include "tools/zeptres/bundle_writer.h"
#include "ui64/pages/feature_sets.h"
#include "ui64/ui/resources.h"
#include "zeptsim/engine.h"

namespace fonttest {

// Styles of the fixture templates: a visible popup dialog, a drop-down list combo with strings,
// an owner-drawn list with strings and notifications, a push button, a static.
inline const char kDialog[] = "dialog 10 10 300 200 0x90C80000\n";
constexpr const char *kComboStyle = "0x50210203";
constexpr const char *kDrawnListStyle = "0x50A10151";
constexpr const char *kButtonStyle = "0x50010000";
constexpr const char *kStaticStyle = "0x50000000";

class FontPageTest : public ctxtest::SheetContextTest {
 protected:
  void SetUp() override {
    SheetContextTest::SetUp();
    FeatureHandlersFree(context);
    LONG count = 0;
    const FeatureHandlerSet *sets = UiGetFeatureSets(&count);
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, sets, count));
    WCHAR dir[MAX_PATH] = {};
    ASSERT_NE(0u, PathGetMachineDir(dir, MAX_PATH, context));
    CreateDirectoryW(dir, nullptr);
  }
  void TearDown() override {
    Close();
    if (context) ResFreeDlls(context);
    SheetContextTest::TearDown();
  }
  void Close() {
    if (dialog && IsWindow(dialog)) DestroyWindow(dialog);
    if (parent && IsWindow(parent)) DestroyWindow(parent);
    dialog = parent = nullptr;
  }

  static INT_PTR CALLBACK Plain(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }
  static ControlRecord Ctl(WORD id, SHORT kind) {
    ControlRecord c = {};
    c.controlId = id;
    c.aliasId = id;
    c.kind = kind;
    return c;
  }
  ControlRecord Bound(WORD id, SHORT kind, WORD item) {
    ControlRecord c = Ctl(id, kind);
    c.item = ItemFindById(context, item);
    c.symbol = c.item ? (SHORT)c.item->uiSymbol : 0;
    return c;
  }
  static std::string Line(WORD id, const char *cls, int x, int y, int w, int h, const char *style) {
    return "control " + std::to_string(id) + " " + cls + " " + std::to_string(x) + " " + std::to_string(y) + " " +
           std::to_string(w) + " " + std::to_string(h) + " " + style + "\n";
  }

  // Dialog `pageId` from `source` (after the dialog line) in the language library, shown with
  // `owner` (null: none) as its parent, and a page record with `rows` bound to its windows.
  PageRecord *Open(WORD pageId, WORD flags, const std::string &source, std::vector<ControlRecord> rows,
                   HWND owner = nullptr, const std::string &dialogLine = kDialog) {
    Close();
    std::vector<uint8_t> bytes;
    std::string why;
    EXPECT_TRUE(zeptres::CompileDialog(dialogLine + source, bytes, why)) << why;
    ResFreeDlls(context);
    zeptres::StringSet strings = {{0x409, {{1, u"Fixture"}}}};
    zepttest::WriteHostFile(machine->HostPath(PathGetLangResDll(context)),
                            zepttest::BundleBytes(strings, {{5, pageId, 0x409, bytes}}));
    HMODULE language = ResLoadLanguageDll(context);
    EXPECT_NE(language, nullptr);
    dialog = CreateDialogParamW(language, MAKEINTRESOURCEW(pageId), owner, Plain, 0);
    EXPECT_NE(dialog, nullptr);
    controls = std::move(rows);
    for (ControlRecord &c : controls) c.window = GetDlgItem(dialog, c.controlId);
    page = {};
    page.pageId = pageId;
    page.flags = flags;
    page.name = "fonts";
    page.controls = controls.data();
    page.controlCount = (SHORT)controls.size();
    page.window = dialog;
    return &page;
  }
  ControlRecord *Control(WORD id) {
    for (ControlRecord &c : controls)
      if (c.controlId == id) return &c;
    return nullptr;
  }
  std::u16string ItemText(WORD item) {
    WCHAR text[WORK_TEXT_CHARS] = {};
    ItemGetText(context, ItemFindById(context, item), text);
    return text;
  }
  void SetText(WORD item, const char16_t *text) { ItemSetText(context, ItemFindById(context, item), text); }
  ULONGLONG Value(WORD item) { return ItemGetValueById(context, item, nullptr); }
  // The entries of a list box or combo box of the dialog.
  std::vector<std::u16string> Entries(WORD id) {
    HWND window = GetDlgItem(dialog, id);
    const bool combo = Control(id) && (Control(id)->kind == 43 || Control(id)->kind == 48);
    const UINT getCount = combo ? CB_GETCOUNT : LB_GETCOUNT, getText = combo ? CB_GETLBTEXT : LB_GETTEXT;
    std::vector<std::u16string> out;
    const LRESULT count = SendMessageW(window, getCount, 0, 0);
    for (LRESULT i = 0; i < count; i++) {
      WCHAR text[WORK_TEXT_CHARS] = {};
      SendMessageW(window, getText, (WPARAM)i, (LPARAM)text);
      out.push_back(text);
    }
    return out;
  }
  static bool Contains(const std::vector<std::u16string> &list, const std::u16string &text) {
    for (const auto &s : list)
      if (s == text) return true;
    return false;
  }
  // Installs a face of family `family` (a copy of the machine's default face).
  static void Install(const std::u16string &family) {
    ASSERT_TRUE(ZeptEngInstallFace(nullptr, family.c_str(), nullptr)) << zepttest::Narrow(family);
  }

  HWND dialog = nullptr, parent = nullptr;
  std::vector<ControlRecord> controls;
  PageRecord page = {};
};

}  // namespace fonttest
