// The templates of the file dialogs in both language bundles: each one opens through zeptsim ui
// with the controls the old-style common dialog looks for under their standard ids, its caption
// and its own buttons; the styles the dialog relies on (a sorted file list, the multiple
// selection of 4001 only, drop-down lists); the settings-file dialog 4002 against its golden shot.
// The templates of the preset, status and limitation dialogs (1007, 1032, 1020, 4031, 4032) the
// same way: each opens with its controls, the styles their handlers rely on, and the bare
// maintenance (1007) and limitation (4031) dialogs against their golden shots. The sub-dialogs
// of the pages and the status window: each opens in both languages with its labels in the
// bundle's language and ends by its OK or Cancel.
//
// ZEPT_UPDATE_GOLDEN=1 writes the golden image instead of comparing with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>
#include <dlgs.h>
#include "tests/support/golden_shot.h"
#include "tests/support/machine_fixture.h"
#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_ui_file_templates {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

// The machine paths of the bundles (the shell passes the backslashes on once).
const char *const kBundles[] = {"C:\\\\Windows\\\\Temp\\\\zept148rus.dll", "C:\\\\Windows\\\\Temp\\\\zept148rjp.dll"};
const char16_t *const kBundlePaths[] = {u"C:\\Windows\\Temp\\zept148rus.dll", u"C:\\Windows\\Temp\\zept148rjp.dll"};

// Each template, its English caption and the buttons beyond OK and Cancel that it holds.
struct Template {
  int id;
  const char *caption;
  std::vector<std::string> extra;  // "  CLASS id=N \"TEXT\"" starts of dump lines
};
const Template kTemplates[] = {
    {4001, "Add Presets from Settings Files", {}},
    {4002, "Save, Load or Delete Settings",
     {"  Button id=5001 \"&Save\"", "  Button id=5002 \"L&oad\"", "  Button id=5003 \"D&elete\""}},
    {4003, "Select Stamp Image", {}},
    {4007, "Save Overlay File", {}},
    {4008, "Select Overlay File", {}},
    {4009, "Save Settings File", {}},
    {4015, "Folder for Intermediate Files",
     {"  Button id=2887 \"D&efault\"", "  Button id=2897 \"&Use this folder for all printers\""}},
};

// The controls of every template: "CLASS id=N" at the start of their dump lines.
const char *const kStandard[] = {
    "  Static id=1090 ", "  Edit id=1152 ", "  ListBox id=1120 ", "  Static id=1088 ", "  ListBox id=1121 ",
    "  Static id=1089 ", "  ComboBox id=1136 ", "  Static id=1091 ", "  ComboBox id=1137 ", "  Button id=1 \"",
    "  Button id=2 \"",
};

class FileTemplates : public zepttest::ZeptsimBundleTest {};

bool Has(const std::string &dump, const std::string &start) { return dump.find("\n" + start) != std::string::npos; }

// Every template opens in both languages with the standard controls, a caption, and exactly its
// own extra buttons; the English captions and button texts are the bundle's strings.
TEST_F(FileTemplates, EveryTemplateOpensWithTheStandardControls) {
  for (size_t b = 0; b < std::size(kBundles); ++b) {
    for (const Template &t : kTemplates) {
      CommandResult r = OpenDialog(kBundles[b], t.id, "dump\ncancel\n");
      ASSERT_EQ(r.exit, 0) << t.id << " " << r.output;
      const std::string &dump = r.output;
      EXPECT_EQ(dump.rfind("#32770 id=0 \"", 0), 0u) << t.id << " " << dump;
      EXPECT_EQ(dump.rfind("#32770 id=0 \"\"", 0), std::string::npos) << t.id << ": no caption";
      if (b == 0) {
        EXPECT_EQ(dump.rfind(std::string("#32770 id=0 \"") + t.caption + "\"", 0), 0u) << t.id << " " << dump;
      }
      for (const char *control : kStandard) EXPECT_TRUE(Has(dump, control)) << t.id << " lacks " << control;
      for (const char *other : {"  Button id=5001 ", "  Button id=5002 ", "  Button id=5003 ", "  Button id=2887 ",
                                "  Button id=2897 "}) {
        bool own = false;
        for (const std::string &e : t.extra) own = own || e.rfind(other, 0) == 0;
        EXPECT_EQ(Has(dump, other), own) << t.id << " " << other;
      }
      if (b == 0) {
        for (const std::string &e : t.extra) EXPECT_TRUE(Has(dump, e)) << t.id << " lacks " << e;
      }
      EXPECT_NE(dump.find("\ndialog ended: 2\n"), std::string::npos) << t.id;
    }
  }
}

// The styles the common dialog relies on: the file list sorted and notifying, with the extended
// selection only where several files may be chosen (4001); the folder list notifying; both type
// and drive lists drop-down lists; a modal popup with a caption.
TEST_F(FileTemplates, StylesTheDialogReliesOn) {
  for (const char16_t *path : kBundlePaths) {
    HMODULE module = LoadLibraryExW((LPCWSTR)path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr) << zepttest::Narrow(path);
    for (const Template &t : kTemplates) {
      HWND dlg = CreateDialogParamW(module, MAKEINTRESOURCEW(t.id), nullptr, nullptr, 0);
      ASSERT_NE(dlg, nullptr) << t.id << " " << GetLastError();
      auto style = [&](int control) { return (DWORD)GetWindowLongW(GetDlgItem(dlg, control), GWL_STYLE); };
      DWORD own = (DWORD)GetWindowLongW(dlg, GWL_STYLE);
      EXPECT_EQ(own & (WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME), (DWORD)(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME))
          << t.id;
      EXPECT_EQ(style(lst1) & (LBS_SORT | LBS_NOTIFY | WS_VSCROLL), (DWORD)(LBS_SORT | LBS_NOTIFY | WS_VSCROLL)) << t.id;
      EXPECT_EQ((style(lst1) & LBS_EXTENDEDSEL) != 0, t.id == 4001) << t.id;
      EXPECT_EQ(style(lst2) & (LBS_NOTIFY | WS_VSCROLL | LBS_EXTENDEDSEL), (DWORD)(LBS_NOTIFY | WS_VSCROLL)) << t.id;
      EXPECT_EQ(style(cmb1) & 3, (DWORD)CBS_DROPDOWNLIST) << t.id;
      EXPECT_EQ(style(cmb2) & 3, (DWORD)CBS_DROPDOWNLIST) << t.id;
      EXPECT_EQ(style(IDOK) & 0xF, (DWORD)BS_DEFPUSHBUTTON) << t.id;
      if (t.id == 4015) {
        EXPECT_EQ(style(2897) & 0xF, (DWORD)BS_AUTOCHECKBOX);
      }
      DestroyWindow(dlg);
    }
    FreeLibrary(module);
  }
}

// The settings-file dialog as the user sees it, before the common dialog fills its lists.
TEST_F(FileTemplates, SettingsFileDialogMatchesItsGoldenShot) {
  const std::string shot = machine->root() + "/shortnames_4002.png";
  CommandResult r = OpenDialog(kBundles[0], 4002, "shot " + shot + " dialog\ncancel\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  zepttest::ExpectGoldenShot(shot, "shortnames_4002.png");
}

// The dialogs of the preset, status and limitation handlers: their English caption (empty: the
// page engine shows the printer's name) and the starts of the dump lines of their controls.
struct FeatureTemplate {
  int id;
  const char *caption;
  std::vector<std::string> controls;
};
const FeatureTemplate kFeatureTemplates[] = {
    {1007, "",
     {"  ListBox id=2139 ", "  Button id=2143 \"&Up\"", "  Button id=2144 \"&Down\"", "  Static id=2147 \"&Preset name:\"",
      "  Edit id=2145 ", "  Edit id=2146 ", "  Static id=2149 ", "  Edit id=2148 ", "  Button id=2705 \"S&ave\"",
      "  Button id=2142 \"Add...\"", "  Button id=2140 \"D&elete\"", "  Button id=2141 \"&Refresh\"",
      "  Button id=8 \"C&lose\"", "  Button id=9 \"Help\""}},
    {1032, "Save Preset",
     {"  Static id=2450 \"&Preset name:\"", "  Edit id=2452 ", "  Static id=2451 \"&Comment:\"", "  Edit id=2453 ",
      "  Button id=1 \"OK\"", "  Button id=2 \"Cancel\"", "  Button id=9 \"Help\""}},
    {1020, "", {"  Static id=2247 ", "  Edit id=2248 ", "  Button id=1 \"OK\""}},
    {4031, "",
     {"  Button id=3141 \"&Paper source\"", "  Edit id=3142 ", "  Button id=3143 \"Print &type\"", "  Edit id=3144 ",
      "  Button id=3145 \"&Media type\"", "  Edit id=3146 ", "  Button id=3147 \"&Resolution\"", "  ComboBox id=3148 ",
      "  Button id=3149 \"&Combine pages\"", "  Edit id=3150 ", "  Button id=3151 ", "  Button id=3152 \"&Duplex\"",
      "  Button id=3153 \"C&olour\"", "  Edit id=3154 ", "  Button id=3155 ", "  Button id=3156 ",
      "  Button id=3157 \"&Status...\"", "  Button id=3158 ", "  Button id=1 \"OK\"", "  Button id=2 \"Cancel\"",
      "  Button id=9 \"Help\""}},
    {4032, "", {"  Static id=3163 ", "  Edit id=3164 ", "  Button id=1 \"OK\""}},
};

// Every feature dialog opens in both languages as a dialog with all its controls; the English
// caption and texts are the bundle's strings.
TEST_F(FileTemplates, FeatureDialogsOpenWithTheirControls) {
  for (size_t b = 0; b < std::size(kBundles); ++b) {
    for (const FeatureTemplate &t : kFeatureTemplates) {
      CommandResult r = OpenDialog(kBundles[b], t.id, "dump\ncancel\n");
      ASSERT_EQ(r.exit, 0) << t.id << " " << r.output;
      const std::string &dump = r.output;
      EXPECT_EQ(dump.rfind("#32770 id=0 \"", 0), 0u) << t.id << " " << dump;
      if (b == 0) {
        EXPECT_EQ(dump.rfind(std::string("#32770 id=0 \"") + t.caption + "\"", 0), 0u) << t.id << " " << dump;
      }
      for (const std::string &control : t.controls) {
        const std::string start = b == 0 ? control : control.substr(0, control.find('"'));
        EXPECT_TRUE(Has(dump, start)) << t.id << " lacks " << start << "\n" << dump;
      }
      EXPECT_NE(dump.find("\ndialog ended: 2\n"), std::string::npos) << t.id;
    }
  }
}

// The styles the handlers rely on: modal popups; the preset list owner-drawn with strings (its
// entries are the preset keys); the summaries and lists multi-line and read-only (the summary
// turns "\n" into line breaks only in a multi-line edit); the locks auto check boxes; the value
// texts of the locks read-only.
TEST_F(FileTemplates, StylesTheFeatureDialogsRelyOn) {
  const struct {
    int dialog, control;
    DWORD mask, style;
  } styles[] = {
      {1007, 2139, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY},
      {1007, 2148, ES_MULTILINE | ES_READONLY | WS_VSCROLL, ES_MULTILINE | ES_READONLY | WS_VSCROLL},
      {1007, 2145, ES_MULTILINE | ES_READONLY, 0},
      {1007, 2146, ES_MULTILINE | ES_READONLY, 0},
      {1007, 8, 0xF, BS_DEFPUSHBUTTON},
      {1032, 2452, ES_MULTILINE | ES_READONLY, 0},
      {1032, IDOK, 0xF, BS_DEFPUSHBUTTON},
      {1020, 2248, ES_MULTILINE | ES_READONLY | WS_VSCROLL, ES_MULTILINE | ES_READONLY | WS_VSCROLL},
      {4032, 3164, ES_MULTILINE | ES_READONLY | WS_VSCROLL, ES_MULTILINE | ES_READONLY | WS_VSCROLL},
      {4031, 3150, ES_MULTILINE | ES_READONLY, ES_MULTILINE | ES_READONLY},
      {4031, 3142, ES_MULTILINE | ES_READONLY, ES_READONLY},
      {4031, 3144, ES_MULTILINE | ES_READONLY, ES_READONLY},
      {4031, 3146, ES_MULTILINE | ES_READONLY, ES_READONLY},
      {4031, 3154, ES_MULTILINE | ES_READONLY, ES_READONLY},
      {4031, 3148, 3, CBS_DROPDOWNLIST},
      {4031, 3155, 0xF, BS_GROUPBOX},
      {4031, IDOK, 0xF, BS_DEFPUSHBUTTON},
  };
  for (const char16_t *path : kBundlePaths) {
    HMODULE module = LoadLibraryExW((LPCWSTR)path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr) << zepttest::Narrow(path);
    for (const FeatureTemplate &t : kFeatureTemplates) {
      HWND dlg = CreateDialogParamW(module, MAKEINTRESOURCEW(t.id), nullptr, nullptr, 0);
      ASSERT_NE(dlg, nullptr) << t.id << " " << GetLastError();
      DWORD own = (DWORD)GetWindowLongW(dlg, GWL_STYLE);
      EXPECT_EQ(own & (WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME), (DWORD)(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME))
          << t.id;
      for (const auto &s : styles) {
        if (s.dialog != t.id) continue;
        HWND control = GetDlgItem(dlg, s.control);
        ASSERT_NE(control, nullptr) << t.id << " " << s.control;
        EXPECT_EQ((DWORD)GetWindowLongW(control, GWL_STYLE) & s.mask, s.style) << t.id << " " << s.control;
      }
      if (t.id == 4031) {
        for (int check : {3141, 3143, 3145, 3147, 3149, 3151, 3152, 3153, 3156}) {
          EXPECT_EQ((DWORD)GetWindowLongW(GetDlgItem(dlg, check), GWL_STYLE) & 0xF, (DWORD)BS_AUTOCHECKBOX) << check;
        }
      }
      DestroyWindow(dlg);
    }
    FreeLibrary(module);
  }
}

// The context menu of the preset list (menu 20001) in both languages: one popup whose item at
// position 0 opens the maintenance dialog (20003) and at position 1 the change sheet (20002),
// named as the page's maintenance (20124) and change (20104) buttons are.
TEST_F(FileTemplates, PresetListMenuHoldsItsTwoCommands) {
  for (const char16_t *path : kBundlePaths) {
    SCOPED_TRACE(zepttest::Narrow(path));
    HMODULE module = LoadLibraryExW((LPCWSTR)path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(20001), MAKEINTRESOURCEW(4));  // RT_MENU
    ASSERT_NE(found, nullptr);
    const WORD *words = (const WORD *)LockResource(LoadResource(module, found));
    const DWORD size = SizeofResource(module, found);
    ASSERT_TRUE(words && size >= 4);
    std::vector<WORD> menu(words, words + size / 2);
    auto text = [&](int id) {
      WCHAR buffer[64] = {};
      LoadStringW(module, (UINT)id, buffer, 64);
      return std::u16string((const char16_t *)buffer);
    };
    // {version 0, offset 0}, then the popup {MF_POPUP | MF_END, text}, then its items
    // {option, id, text}, the last with MF_END.
    std::vector<WORD> expected = {0, 0, 0x10 | 0x80};
    auto put = [&](const std::u16string &t) {
      expected.insert(expected.end(), t.begin(), t.end());
      expected.push_back(0);
    };
    put(text(20101));
    expected.insert(expected.end(), {0, 20003});
    put(text(20124));
    expected.insert(expected.end(), {0x80, 20002});
    put(text(20104));
    EXPECT_FALSE(text(20124).empty());
    EXPECT_EQ(menu, expected);
    FreeLibrary(module);
  }
}

// The bare maintenance and limitation dialogs as the template lays them out, before a handler
// fills them.
TEST_F(FileTemplates, MaintenanceAndLimitationDialogsMatchTheirGoldenShots) {
  for (int id : {1007, 4031}) {
    const std::string name = "templates_" + std::to_string(id) + ".png";
    const std::string shot = machine->root() + "/" + name;
    CommandResult r = OpenDialog(kBundles[0], id, "shot " + shot + " dialog\ncancel\n");
    ASSERT_EQ(r.exit, 0) << r.output;
    zepttest::ExpectGoldenShot(shot, name);
  }
}

// The sub-dialogs that the pages open (rotation, sort, print actions, scale, remote print and its
// address book, colour matching, header text, load sharing, orientation, master print, paper
// position, utility, image overlay, extensions, folding).
// Each dialog: a control that shows a label, its text in English and in Japanese, and the end
// step that closes it with the result it answers.
struct SubDialog {
  int id;
  std::string control;  // "CLASS id=N"
  const char *english, *japanese;
  const char *end;
  int result;
};
const SubDialog kSubDialogs[] = {
    {1012, "Static id=3703", "Landscape", "横", "ok", 1},
    {1014, "Button id=2186", "Shift sort", "シフトソート", "cancel", 2},
    {1016, "Button id=3710", "Print and save", "印刷して保存", "ok", 1},
    {1018, "Static id=3708", "Width (%):", "横倍率 (%):", "ok", 1},
    {1034, "Button id=3705", "Address book...", "アドレス帳...", "cancel", 2},
    {1035, "Button id=3711", "Delete", "削除", "cancel", 2},
    {1036, "Static id=3707", "Intent by object:", "オブジェクト別方法:", "ok", 1},
    {1039, "Static id=3703", "Up to 32 characters.", "32 文字まで入力できます。", "ok", 1},
    {1040, "Button id=2674", "Share the pages and the copies", "ページと部数を分散", "cancel", 2},
    {4013, "Button id=2841", "Long edge first", "長辺から給紙", "ok", 1},
    {4016, "Button id=2923", "Save...", "登録...", "ok", 1},
    {4018, "Button id=3705", "Long edge first", "長辺から給紙", "ok", 1},
    {4023, "Button id=3707", "Preview before printing", "印刷前にプレビュー", "ok", 1},
    {4025, "Button id=3714", "Turned with the page", "ページに合わせて回転", "ok", 1},
    {4026, "Static id=3707", "Landscape", "横", "ok", 1},
    {4028, "Button id=3714", "Booklet", "製本", "ok", 1},
    {4030, "Button id=3729", "Use the master", "マスターを使う", "cancel", 2},
    {4033, "Button id=1", "OK", "OK", "ok", 1},
    {4034, "Button id=3711", "Punch", "パンチ", "ok", 1},
};

TEST_F(FileTemplates, SubDialogsOpenInBothLanguagesAndEndByOkOrCancel) {
  for (size_t b = 0; b < std::size(kBundles); ++b)
    for (const SubDialog &d : kSubDialogs) {
      SCOPED_TRACE(std::to_string(d.id) + " " + kBundles[b]);
      CommandResult r = OpenDialog(kBundles[b], d.id, std::string("dump\n") + d.end + "\n");
      ASSERT_EQ(r.exit, 0) << r.output;
      const std::string line = "\n  " + d.control + " \"" + (b ? d.japanese : d.english) + "\" (";
      EXPECT_NE(r.output.find(line), std::string::npos) << r.output;
      EXPECT_NE(r.output.find("dialog ended: " + std::to_string(d.result)), std::string::npos) << r.output;
    }
}

// The status window holds the message control that the long operations fill.
TEST_F(FileTemplates, StatusWindowHoldsItsMessage) {
  for (const char *bundle : kBundles) {
    CommandResult r = OpenDialog(bundle, 4006, "dump\ncancel\n");
    ASSERT_EQ(r.exit, 0) << r.output;
    EXPECT_NE(r.output.find("\n  Static id=5005 \"\" ("), std::string::npos) << r.output;
  }
}

}  // namespace

}  // namespace test_zeptsim_ui_file_templates
