// The templates of the file dialogs in both language bundles: each one opens through zeptsim ui
// with the controls the old-style common dialog looks for under their standard ids, its caption
// and its own buttons; the styles the dialog relies on (a sorted file list, the multiple
// selection of 4001 only, drop-down lists); the settings-file dialog 4002 against its golden shot.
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
     {"  Button id=5001 \"Save\"", "  Button id=5002 \"Load\"", "  Button id=5003 \"Delete\""}},
    {4003, "Select Stamp Image", {}},
    {4007, "Save Overlay File", {}},
    {4008, "Select Overlay File", {}},
    {4009, "Save Settings File", {}},
    {4015, "Folder for Intermediate Files",
     {"  Button id=2887 \"Default\"", "  Button id=2897 \"Use this folder for all printers\""}},
};

// The controls of every template: "CLASS id=N" at the start of their dump lines.
const char *const kStandard[] = {
    "  Static id=1090 ", "  Edit id=1152 ", "  ListBox id=1120 ", "  Static id=1088 ", "  ListBox id=1121 ",
    "  Static id=1089 ", "  ComboBox id=1136 ", "  Static id=1091 ", "  ComboBox id=1137 ", "  Button id=1 \"",
    "  Button id=2 \"",
};

class FileTemplates : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    for (const char *name : {"zept148rus.dll", "zept148rjp.dll"})
      zepttest::WriteHostFile(machine->HostPath(std::u16string(u"C:\\Windows\\Temp\\") +
                                                std::u16string(name, name + strlen(name))),
                              zepttest::ReadHostFile(std::string(ZEPT_BUNDLE_DIR) + "/" + name));
    setenv("ZEPTSIM_UI_WATCHDOG", "30", 1);
  }
  void TearDown() override {
    unsetenv("ZEPTSIM_UI_WATCHDOG");
    MachineTest::TearDown();
  }
  CommandResult Open(const char *bundle, int id, const std::string &script) const {
    std::string path = machine->root() + "/script.txt";
    zepttest::WriteHostFile(path, script);
    return RunZeptsim("--machine " + machine->root() + " ui open --dialog " + bundle + " " + std::to_string(id) +
                      " --script " + path);
  }
};

bool Has(const std::string &dump, const std::string &start) { return dump.find("\n" + start) != std::string::npos; }

// Every template opens in both languages with the standard controls, a caption, and exactly its
// own extra buttons; the English captions and button texts are the bundle's strings.
TEST_F(FileTemplates, EveryTemplateOpensWithTheStandardControls) {
  for (size_t b = 0; b < std::size(kBundles); ++b) {
    for (const Template &t : kTemplates) {
      CommandResult r = Open(kBundles[b], t.id, "dump\ncancel\n");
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
  CommandResult r = Open(kBundles[0], 4002, "shot " + shot + " dialog\ncancel\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  zepttest::ExpectGoldenShot(shot, "shortnames_4002.png");
}

}  // namespace
