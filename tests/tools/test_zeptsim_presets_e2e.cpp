// The preset maintenance dialog and the administrator's locks as a user meets them in the sample
// printer's document sheet, driven step by step through a hosted zeptsim ui session: the dialog
// opened by the preset page's maintenance button, a preset moved, one deleted after the delete
// alert was answered (Cancel keeps it, OK deletes it), one renamed, the refresh button finding
// two presets of one name, the dialog closed; the user's PresetList keys checked after each
// step. A user without administrator rights under a tray lock: the sheets offer no limitation
// dialog, and neither sheet changes a preset file, the user's list or the printer's data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "core/context/context.h"
#include "core/items/item_values.h"
#include "core/items/storage_services.h"
#include "core/system/ini.h"
#include "tests/support/zeptsim_fixture.h"
#include "zeptsim/users.h"

namespace test_zeptsim_presets_e2e {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

// The preset page's maintenance button; the maintenance dialog's list, buttons and edits.
constexpr int kMaintenanceButton = 2002;
constexpr int kList = 2139, kDelete = 2140, kRefresh = 2141, kBack = 2143, kNext = 2144, kName = 2145,
              kClose = 8;
// The preset page's preset-name edit.
constexpr int kPageName = 2408;
// The limitation dialog's lock check boxes (tray ... document default).
constexpr int kLockBoxes[] = {3141, 3143, 3145, 3147, 3149, 3151, 3152, 3153, 3156};
// zdmLock000InfoBitTray, and the captured tray wdmLock001Info.
constexpr WORD kItemLockBitTray = 10419;

// The user's four presets, each saved with settings of its own, in list order.
const char *const kPresets[][2] = {
    {"dmCopies=2", "Everyday"}, {"dmOrientation=2", "Landscape"}, {"dmCopies=5", "Handouts"}, {"dmCopies=7", "Drafts"}};

class ZeptsimPresetsE2e : public zepttest::ZeptsimOfficeTest {
 protected:
  void SetUp() override {
    ZeptsimOfficeTest::SetUp();
    setenv("ZEPTSIM_UI_WATCHDOG", "60", 1);
    ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
    for (const auto &preset : kPresets) {
      for (const std::string &step : {std::string("settings set Office ") + preset[0],
                                     std::string("preset save Office ") + preset[1]}) {
        CommandResult r = RunZeptsim(M() + "--as alice " + step);
        ASSERT_EQ(r.exit, 0) << step << ": " << r.output;
      }
    }
    CommandResult list = RunZeptsim(M() + "--as alice preset list Office");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(list.output, m, std::regex(R"(list in (C:\\[^)]*)\))"))) << list.output;
    listFile = m[1].str();
  }
  void TearDown() override {
    RunZeptsim(M() + "ui close");
    unsetenv("ZEPTSIM_UI_WATCHDOG");
    ZeptsimOfficeTest::TearDown();
  }

  // Opens the document (or device) sheet of Office for alice as a hosted session.
  void OpenSession(const char *sheet) {
    CommandResult r = RunZeptsim(M() + "--as alice ui open Office " + sheet);
    ASSERT_EQ(r.exit, 0) << r.output;
    ASSERT_EQ(r.output, "session open\n");
  }
  // One action of the session, which must succeed.
  void Do(const std::string &action) {
    CommandResult r = RunZeptsim(M() + "ui do " + action);
    ASSERT_EQ(r.exit, 0) << action << ": " << r.output;
  }
  // The message boxes shown to alice since the last call, as the machine's responder logged them.
  std::string NewBoxes() {
    const std::string log = RunZeptsim(M() + "--as alice ui log").output;
    if (log == "no message boxes\n") return "";
    const std::string fresh = log.size() > boxesSeen ? log.substr(boxesSeen) : "";
    boxesSeen = log.size();
    return fresh;
  }
  // Chooses preset `n` in the maintenance dialog's list (its entries are the list's keys).
  void Choose(int n) { Do("select " + std::to_string(kList) + " PresetList" + std::to_string(n)); }
  // Types `text` into the maintenance dialog's name edit (focused first, so that the keys reach
  // it) and leaves the edit with Tab.
  void Rename(const std::string &text) {
    Do("click " + std::to_string(kName));
    Do("type " + std::to_string(kName) + " " + text);
    Do("tab");
  }

  // Empties the maintenance dialog's name edit with the keys and leaves it with Tab.
  void EmptyName() {
    Do("click " + std::to_string(kName));
    for (const char *key : {"end", "shift+home", "delete"}) Do(std::string("key ") + key);
    Do("expect " + std::to_string(kName) + " text ''");
    Do("tab");
  }

  // alice's preset list as her user settings file holds it: "Count=N" then, for each of the 16
  // entries that has a key, "n=FILE NAME" (the file without its folder).
  std::string ListKeys(const char16_t *printer = u"Office") const {
    const std::u16string file(listFile.begin(), listFile.end());
    auto read = [&](const std::string &key) {
      const std::u16string wideKey(key.begin(), key.end());
      WCHAR text[1025] = {};
      IniGetString(printer, wideKey.c_str(), u"", text, 1025, file.c_str());
      return zepttest::Narrow(std::u16string((const char16_t *)text));
    };
    std::string out = "Count=" + read("Count");
    for (int n = 0; n < 16; n++) {
      const std::string key = "PresetList" + std::to_string(n);
      const std::string path = read(key), name = read(key + "Name");
      if (path.empty() && name.empty()) continue;
      out += " " + std::to_string(n) + "=" + path.substr(path.find_last_of('\\') + 1) + " " + name;
    }
    return out;
  }

  // Locks the tray of printer Office as the administrator's limitation dialog stores the lock:
  // the lock bit in the printer's own settings, written with the administrator's handle.
  void LockTray() {
    PRINTER_DEFAULTSW all = {nullptr, nullptr, PRINTER_ALL_ACCESS};
    HANDLE printer = nullptr;
    ASSERT_TRUE(OpenPrinterW((LPWSTR)u"Office", &printer, &all));
    DriverContext *context = CtxCreate(printer, printer, 0, 0, 0, 0, nullptr);
    ASSERT_NE(context, nullptr);
    DevSettingsLoadByType(context, 2);
    ItemSetValueById(context, kItemLockBitTray, 1);
    EXPECT_TRUE(DevSettingsSaveItemToPrinter(context, kItemLockBitTray));
    CtxFree(context, CTX_RELEASE_FREE);
    ClosePrinter(printer);
  }
  // The bytes of alice's preset files, in list order.
  std::vector<std::string> PresetFiles() const {
    std::vector<std::string> files;
    for (int n = 0; n < 4; n++) {
      const std::u16string name = u"C:\\Users\\alice\\_zept\\user000" + Wide(std::to_string(n)) + u".zst";
      files.push_back(zepttest::ReadHostFile(machine->HostPath(name)));
    }
    return files;
  }
  static std::u16string Wide(const std::string &s) { return std::u16string(s.begin(), s.end()); }

  std::string listFile;  // alice's user settings file (machine path)
  size_t boxesSeen = 0;  // how much of the box log was seen
};

// The maintenance dialog scripted from the preset page: each step's effect on alice's list.
TEST_F(ZeptsimPresetsE2e, MaintenanceDialogStepByStep) {
  const std::string initial =
      "Count=4 0=user0000.zst Everyday 1=user0001.zst Landscape 2=user0002.zst Handouts 3=user0003.zst Drafts";
  ASSERT_EQ(ListKeys(), initial);
  OpenSession("document");
  Do("page 1");
  Do("click " + std::to_string(kMaintenanceButton));
  Do("expect " + std::to_string(kList) + " visible");

  // The first preset can be neither moved nor deleted; the last cannot move further down.
  Choose(0);
  Do("expect " + std::to_string(kName) + " text Everyday");
  for (int button : {kBack, kNext, kDelete}) Do("expect " + std::to_string(button) + " disabled");
  Choose(3);
  Do("expect " + std::to_string(kNext) + " disabled");
  Do("expect " + std::to_string(kBack) + " enabled");

  // Handouts moves up one place: the two entries change keys, and it stays chosen.
  Choose(2);
  Do("expect " + std::to_string(kName) + " text Handouts");
  Do("click " + std::to_string(kBack));
  Do("expect " + std::to_string(kName) + " text Handouts");
  Do("expect " + std::to_string(kBack) + " disabled");
  const std::string moved =
      "Count=4 0=user0000.zst Everyday 1=user0002.zst Handouts 2=user0001.zst Landscape 3=user0003.zst Drafts";
  EXPECT_EQ(ListKeys(), moved);

  // Deleting Drafts asks first (OK or Cancel, with a warning): Cancel keeps it, OK deletes it
  // and chooses the new last entry. The session waits with the box shown; the box's own
  // buttons answer it (the log keeps the answer the responder had ready, not the button
  // pressed, so the list tells which one took effect).
  EXPECT_EQ(NewBoxes().find("text:"), std::string::npos) << "no box before the delete";
  Choose(3);
  Do("click " + std::to_string(kDelete));
  Do("click 2");
  std::string boxes = NewBoxes();
  EXPECT_NE(boxes.find("text: Do you want to delete the selected preset?\n"), std::string::npos) << boxes;
  EXPECT_NE(boxes.find("style: 0x00000031 okcancel warning default 1\n"), std::string::npos) << boxes;
  EXPECT_EQ(ListKeys(), moved);
  Do("expect " + std::to_string(kName) + " text Drafts");
  Do("click " + std::to_string(kDelete));
  Do("click 1");
  boxes = NewBoxes();
  EXPECT_NE(boxes.find("style: 0x00000031 okcancel warning default 1\n"), std::string::npos) << boxes;
  EXPECT_EQ(ListKeys(), "Count=3 0=user0000.zst Everyday 1=user0002.zst Handouts 2=user0001.zst Landscape");
  Do("expect " + std::to_string(kName) + " text Landscape");
  Do("expect " + std::to_string(kNext) + " disabled");

  // A name typed for Landscape is saved when the edit is left.
  Rename("Wide");
  EXPECT_EQ(ListKeys(), "Count=3 0=user0000.zst Everyday 1=user0002.zst Handouts 2=user0001.zst Wide");

  // Two presets of one name: the refresh button keeps the list, says so (message 10052) and
  // chooses the second of them with the focus in its name.
  Rename("Handouts");
  const std::string twice = "Count=3 0=user0000.zst Everyday 1=user0002.zst Handouts 2=user0001.zst Handouts";
  EXPECT_EQ(ListKeys(), twice);
  Do("click " + std::to_string(kRefresh));
  Do("click 1");
  boxes = NewBoxes();
  EXPECT_NE(boxes.find("text: Another preset already has this name. Enter another name.\n"), std::string::npos)
      << boxes;
  EXPECT_EQ(ListKeys(), twice);
  Do("expect " + std::to_string(kName) + " focused");
  Do("expect " + std::to_string(kName) + " text Handouts");

  // With the names apart again, the refresh chooses the first preset; Close ends the dialog and
  // the preset page shows the chosen preset's name. The list stays as the dialog left it even
  // when the sheet is cancelled.
  Rename("Wide");
  Do("click " + std::to_string(kRefresh));
  EXPECT_EQ(NewBoxes(), "") << "one name each: nothing to say";
  Do("expect " + std::to_string(kName) + " text Everyday");
  Do("click " + std::to_string(kClose));
  Do("expect " + std::to_string(kPageName) + " text Everyday");
  Do("cancel");
  EXPECT_EQ(ListKeys(), "Count=3 0=user0000.zst Everyday 1=user0002.zst Handouts 2=user0001.zst Wide");
  CommandResult list = RunZeptsim(M() + "--as alice preset list Office");
  EXPECT_NE(list.output.find("   2  Wide "), std::string::npos) << list.output;
}

// The preset page's list offers the dialog in its context menu too (on a second printer of the
// sample model, whose list starts empty).
TEST_F(ZeptsimPresetsE2e, PresetListContextMenuOpensTheDialog) {
  CommandResult r = RunZeptsim(M() + "printer add Shelf");
  ASSERT_EQ(r.exit, 0) << r.output;
  for (const char *name : {"Everyday", "Landscape", "Handouts"}) {
    r = RunZeptsim(M() + "--as alice preset save Shelf " + name);
    ASSERT_EQ(r.exit, 0) << r.output;
  }
  const std::string path = machine->root() + "/script.txt";
  zepttest::WriteHostFile(path,
                          "page 1\nrclick 2001\nmenu \"Manage presets...\"\nexpect 2139 visible\n"
                          "select 2139 PresetList2\nclick 2143\nclick 8\nexpect 2408 text Handouts\ncancel\n");
  r = RunZeptsim(M() + "--as alice ui open Shelf document --script " + path);
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(ListKeys(u"Shelf"),
            "Count=3 0=user0000.zst Everyday 1=user0002.zst Handouts 2=user0001.zst Landscape");
}

// The maintenance buttons of the basic, layout, finishing and other-settings pages open the same
// dialog; the preset chosen there when it closes becomes the current preset, named on the page,
// and the sheet's OK gives it back.
TEST_F(ZeptsimPresetsE2e, EveryPagesMaintenanceButtonChoosesAPreset) {
  const struct {
    int page, button, nameEdit, preset;
    const char *name;
  } rows[] = {
      {2, 2037, 2388, 2, "Handouts"},
      {3, 2079, 2389, 1, "Landscape"},
      {4, 2096, 2390, 2, "Handouts"},
      {5, 2114, 2391, 3, "Drafts"},
  };
  std::string script;
  for (const auto &row : rows) {
    script += "page " + std::to_string(row.page) + "\nclick " + std::to_string(row.button) + "\nexpect " +
              std::to_string(kList) + " visible\nselect " + std::to_string(kList) + " PresetList" +
              std::to_string(row.preset) + "\nclick " + std::to_string(kClose) + "\nexpect " +
              std::to_string(row.nameEdit) + " text " + row.name + "\n";
  }
  const std::string path = machine->root() + "/script.txt";
  zepttest::WriteHostFile(path, script + "ok\n");
  CommandResult r = RunZeptsim(M() + "--as alice ui open Office document --script " + path);
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(r.output.rfind("DocumentPropertiesW answered 1 (OK)\n", 0), 0u) << r.output;
  EXPECT_NE(r.output.find("\n  zdmPresetNo                        * 3 PresetList3\n"), std::string::npos) << r.output;
}

// The print quality page's status button opens the status dialog, whose read-only list sums up
// the quality settings; its OK closes it.
TEST_F(ZeptsimPresetsE2e, QualityStatusDialog) {
  const std::string path = machine->root() + "/script.txt";
  zepttest::WriteHostFile(path, "page 6\nclick 2156\nexpect 2248 visible\ndump\nclick 1\nexpect 2156 visible\ncancel\n");
  CommandResult r = RunZeptsim(M() + "--as alice ui open Office document --script " + path);
  ASSERT_EQ(r.exit, 0) << r.output;
  const size_t list = r.output.find("  Edit id=2248 \"Resolution: ");
  ASSERT_NE(list, std::string::npos) << r.output;
  EXPECT_NE(r.output.find("\\r\\nSmoothing: ", list), std::string::npos) << r.output;
}

// An emptied name: the first preset's is neither saved nor refused (nothing is said).
TEST_F(ZeptsimPresetsE2e, EmptiedNameOfTheFirstPreset) {
  const std::string initial = ListKeys();
  OpenSession("document");
  Do("page 1");
  Do("click " + std::to_string(kMaintenanceButton));
  Choose(0);
  EmptyName();
  EXPECT_EQ(NewBoxes(), "");
  EXPECT_EQ(ListKeys(), initial);
}

// An emptied name of another preset is refused with message 10031, once, and nothing saved.
TEST_F(ZeptsimPresetsE2e, EmptiedNameIsRefused) {
  const std::string initial = ListKeys();
  OpenSession("document");
  Do("page 1");
  Do("click " + std::to_string(kMaintenanceButton));
  Choose(2);
  EmptyName();
  Do("click 1");
  const std::string boxes = NewBoxes();
  const std::string text = "text: Enter a name for the preset.\n";
  const size_t first = boxes.find(text);
  EXPECT_NE(first, std::string::npos) << boxes;
  EXPECT_EQ(boxes.find(text, first + 1), std::string::npos) << "shown once: " << boxes;
  EXPECT_EQ(ListKeys(), initial);
}

// An ordinary user under the administrator's tray lock: neither sheet offers the limitation
// dialog (no page shows its lock boxes, and the page that would open it is not part of the
// sheets), and going through every page of both sheets and leaving them with OK changes no
// preset file, not alice's list and not the printer's data.
TEST_F(ZeptsimPresetsE2e, UserWithoutRightsUnderATrayLock) {
  LockTray();
  const std::vector<std::string> files = PresetFiles();
  for (const std::string &file : files) ASSERT_NE(file.find("dmDefaultSource="), std::string::npos);
  const std::string list = ListKeys();
  const std::string printerData = RunZeptsim(M() + "printer data list Office").output;
  const struct {
    const char *sheet;
    int pages;
  } sheets[] = {{"device", 4}, {"document", 7}};
  for (const auto &sheet : sheets) {
    OpenSession(sheet.sheet);
    for (int page = 1; page <= sheet.pages; page++) {
      Do("page " + std::to_string(page));
      const std::string dump = RunZeptsim(M() + "ui dump").output;
      for (int box : kLockBoxes)
        EXPECT_EQ(dump.find(" id=" + std::to_string(box) + " "), std::string::npos) << sheet.sheet << " page " << page;
    }
    Do("ok");
  }
  EXPECT_EQ(PresetFiles(), files) << "no lock marks for a user's presets";
  EXPECT_EQ(ListKeys(), list);
  EXPECT_EQ(zepttest::ReadHostFile(machine->HostPath(Wide(listFile))).find("Lock"), std::string::npos);
  EXPECT_EQ(RunZeptsim(M() + "printer data list Office").output, printerData);
}

}  // namespace

}  // namespace test_zeptsim_presets_e2e
