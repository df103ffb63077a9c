// Installation as users meet it, through the zeptsim tool only: an administrator ships files
// beside the driver or in the system directory and adds the printer; users connect, list their
// presets, print and look at their settings.
#include <gtest/gtest.h>

#include <cstring>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/machine_fixture.h"
#include "tests/support/zeptsim_fixture.h"
#include "zeptsim/users.h"

namespace test_zeptsim_install_scenarios {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

constexpr char kDriverDir[] = "C:\\Windows\\System32\\spool\\drivers\\x64\\3\\";

class ZeptsimInstallScenarioTest : public zepttest::MachineTest {
 protected:
  void TearDown() override {
    ZeptProcessSetUser("Administrator", 1);
    MachineTest::TearDown();
  }
  std::string M() const { return "--machine " + machine->root() + " "; }
  // Runs the tool; the output, with a failure recorded when it does not exit with 0.
  std::string Run(const std::string &args) {
    CommandResult r = RunZeptsim(M() + args);
    EXPECT_EQ(0, r.exit) << args << "\n" << r.output;
    return r.output;
  }
  // Puts `bytes` at the Windows path `to` with 'zeptsim file put', as the administrator.
  void Put(const std::string &bytes, const std::string &to) {
    const std::string host = machine->root() + "/put.tmp";
    zepttest::WriteHostFile(host, bytes);
    Run("file put " + host + " '" + to + "'");
  }
  // The host text of a Windows file, read with 'zeptsim file get'.
  std::string Get(const std::string &from) {
    const std::string host = machine->root() + "/get.tmp";
    Run("file get '" + from + "' " + host);
    return zepttest::ReadHostFile(host);
  }
  // The 'file ls' line of `name` in a folder listing, "" when it is not listed.
  static std::string LineOf(const std::string &listing, const std::string &name) {
    std::istringstream in(listing);
    for (std::string line; std::getline(in, line);)
      if (line.find("  " + name + " ") != std::string::npos) return line;
    return "";
  }
  // The owner column of a file's 'file ls' line: name, "file", size, owner.
  static std::string OwnerOf(const std::string &listing, const std::string &name) {
    std::istringstream line(LineOf(listing, name));
    std::string file, kind, size, owner;
    line >> file >> kind >> size >> owner;
    return kind == "file" ? owner : "";
  }
  // A driver that ships default presets: the factory file names a package whose install list
  // holds three presets; "Other" is turned off for this driver, "Fine" only for another one.
  void ShipDefaultPresets() {
    const std::string d = kDriverDir;
    Put("[us]\r\nDefaultZst=zdefs.zsb\r\n", d + "zeptdef.ini");
    Put("[us]\r\nNumDeficonfiles=3\r\nDeficonfiles1=fine.zsd\r\nDeficonfiles2=draft.zsd\r\nDeficonfiles3=other.zsd\r\n",
        d + "zdefs.zsb");
    Put("[us]\r\nsetname=Fine\r\nsetcomment=Best quality\r\nReadonly=1\r\n[disable]\r\nZept Z9900=1\r\n",
        d + "fine.zsd");
    Put("[us]\r\nsetname=Draft\r\nReadonly=1\r\n", d + "draft.zsd");
    Put("[us]\r\nsetname=Other\r\n[disable]\r\nZept Z2200=1\r\n", d + "other.zsd");
  }
  // The administrator's install ini in the system directory, UTF-16 with its byte-order mark:
  // a user code and a whole-settings file for "Office", and a whole-settings file beside it
  // whose language section sets copies, colour and duplex.
  void PutInstallIni() {
    Put("[us]\r\ndmCopies=3\r\ndmColor=1\r\ndmDuplex=2\r\n", "C:\\office.zst");
    const std::u16string text = u"\xFEFF[Office]\r\nSetUserCode=12345678\r\nDefaultZst=C:\\office.zst\r\n";
    Put(std::string(reinterpret_cast<const char *>(text.data()), text.size() * 2), kInstallIni);
  }
  // The install ini as text; its section's keys in order.
  std::vector<std::string> InstallIniKeys() {
    const std::string bytes = Get(kInstallIni);
    std::string text;
    size_t at = bytes.size() >= 2 && (unsigned char)bytes[0] == 0xFF && (unsigned char)bytes[1] == 0xFE ? 2 : 0;
    for (; at + 1 < bytes.size(); at += 2) text += bytes[at + 1] == 0 ? bytes[at] : '?';
    std::vector<std::string> keys;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) keys.push_back(line.substr(0, line.find('=')));
    }
    return keys;
  }
  static constexpr char kInstallIni[] = "C:\\Windows\\System32\\ZEPT.ini";
};

// On a terminal server, a user's connection sets up the user's own list files from the machine's,
// owned by that user; another user's folder is not touched.
TEST_F(ZeptsimInstallScenarioTest, ConnectionCopiesAreTheUsersOwn) {
  Run("machine set terminal_server 1");
  Run("user add alice");
  Run("user add bob");
  ShipDefaultPresets();
  Run("printer add Office");
  EXPECT_EQ("connected to 'Office'\n", Run("--as bob connection add Office"));
  const std::string bob = Run("--as bob file ls 'C:\\Users\\bob\\_zept'");
  // The owner column: the user, not the administrator who installed nor the spooler that ran.
  // "other.zsr" is copied with the others; only its registration is refused.
  const char *const names[] = {"zeptset.ini", "fine.zsr", "draft.zsr", "other.zsr"};
  for (size_t i = 0; i < std::size(names); i++) EXPECT_EQ("bob", OwnerOf(bob, names[i])) << "row " << i << "\n" << bob;
  const std::string alice = Run("--as alice file ls 'C:\\Users\\alice'");
  EXPECT_EQ("", LineOf(alice, "_zept")) << alice;
  // The machine's copies never become the user's: securing the folder gives them to the
  // administrators.
  const std::string machineDir = Run("file ls 'C:\\_zept'");
  for (const char *name : {"zeptset.ini", "fine.zsr"})
    EXPECT_EQ("BUILTIN\\Administrators", OwnerOf(machineDir, name)) << name << "\n" << machineDir;
}

// Outside a terminal server the users' lists lived in the machine folder before they moved to
// each user's own: a user's first use after the upgrade keeps every entry there, the presets with
// their files, the watermarks and the custom sizes.
TEST_F(ZeptsimInstallScenarioTest, FirstUseKeepsTheListsOfTheSharedFolder) {
  Run("user add alice");
  Run("printer add Office");
  Run("preset save Office Old");
  Put(Get("C:\\Users\\Administrator\\_zept\\user0000.zst"), "C:\\_zept\\user0000.zst");
  std::string ini = Get("C:\\_zept\\zeptset.ini");
  struct Edit {
    const char *from, *to;
  } const edits[] = {
      {"[Office]\r\n",
       "[Office]\r\nPresetList0=C:\\_zept\\user0000.zst\r\nPresetList0Comment=\r\nPresetList0Name=Old\r\nCount=1\r\n"},
      {"wdmFreeSizeName=Envelope DL\r\n", "wdmFreeSizeName=Old size\r\n"},
      {"[us]\r\nFreeSizeCount=10\r\nStampCount=0\r\n",
       "[us]\r\nFreeSizeCount=10\r\nStampCount=1\r\n[Stamp0us]\r\nwdmStampName=Old mark\r\n[us]\r\n"},
  };
  for (const Edit &e : edits) {
    const size_t at = ini.find(e.from);
    ASSERT_NE(std::string::npos, at) << e.from << "\n" << ini;
    ini.replace(at, strlen(e.from), e.to);
  }
  Put(ini, "C:\\_zept\\zeptset.ini");

  const std::string presets = Run("--as alice preset list Office");
  EXPECT_NE(std::string::npos, presets.find("Old                                   C:\\Users\\alice\\_zept\\")) << presets;
  const std::string sizes = Run("--as alice freesize list Office");
  EXPECT_NE(std::string::npos, sizes.find("\"Old size(")) << sizes;
  const std::string own = Get("C:\\Users\\alice\\_zept\\zeptset.ini");
  for (const char *line : {"StampCount=1\r\n", "[Stamp0us]\r\nwdmStampName=Old mark\r\n"})
    EXPECT_NE(std::string::npos, own.find(line)) << line << "\n" << own;
}

// The driver's default presets, after the administrator adds the printer: every user lists the
// two this driver may use, both read-only; the one turned off for this driver is not listed.
TEST_F(ZeptsimInstallScenarioTest, DefaultPresetsOfTheDriverAreListedReadOnly) {
  Run("user add alice");
  ShipDefaultPresets();
  Run("printer add Office");
  const std::string list = Run("--as alice preset list Office");
  const struct {
    const char *text;
    bool present;
  } rows[] = {
      // The user's own copies, made at the user's first use.
      {"Fine                                  C:\\Users\\alice\\_zept\\fine.zsr  default  read-only\n      Best quality\n",
       true},
      {"Draft                                 C:\\Users\\alice\\_zept\\draft.zsr  default  read-only\n", true},
      {"Other", false},
      {"other.zsr", false},
      {"   2  ", false},  // two entries only
  };
  for (size_t i = 0; i < std::size(rows); i++)
    EXPECT_EQ(rows[i].present, list.find(rows[i].text) != std::string::npos) << "row " << i << "\n" << list;
  // Read-only for the user: saving over it is refused and the list stays as it was.
  CommandResult save = RunZeptsim(M() + "--as alice preset save Office Fine");
  EXPECT_EQ(1, save.exit) << save.output;
  EXPECT_NE(std::string::npos, save.output.find("read-only")) << save.output;
  EXPECT_EQ(list, Run("--as alice preset list Office"));
}

// The administrator's install ini, applied when the printer is added: a user's print carries the
// whole-settings file's copies, colour and duplex in its job start, the user code is kept out of
// the printer's data, and the section keeps only the markers of what was done.
// A printer's first-run defaults follow the locale of the administrator who adds it (country 1:
// Letter and inch; 49: A4 and millimetre; 55: Letter and inch with its own digit); users of any
// locale then see those defaults. Names follow the driver's own language (its help file is the
// English one), whatever the user's locale.
TEST_F(ZeptsimInstallScenarioTest, FirstRunDefaultsFollowTheInstallingAdministrator) {
  // `differs`: the values differ from the model's own defaults (A4, millimetre, country 0), which
  // 'settings show' marks with '*'.
  struct Row {
    const char *admin, *locale, *printer;
    const char *paper, *unit, *country;
    bool differs;
  };
  const Row rows[] = {
      {"Administrator", nullptr, "Office", "1 Letter", "1", "1", true},
      {"hans", "1031", "Buero", "9 A4", "0", "0", false},
      {"joao", "1046", "Escritorio", "1 Letter", "1", "5", true},
  };
  const char *const users[] = {"us", "de", "jp"};
  for (const char *user : {"us --locale 1033", "de --locale 1031", "jp --locale 1041"})
    Run(std::string("user add ") + user);
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    if (r.locale) Run(std::string("user add ") + r.admin + " admin --locale " + r.locale);
    Run(std::string("--as ") + r.admin + " printer add " + r.printer);
    for (const char *user : users) {
      // --all: an item equal to the driver's default shows too.
      const std::string settings = Run(std::string("--as ") + user + " settings show " + r.printer + " --all");
      for (auto [item, value] : {std::pair{"dmPaperSize", r.paper}, {"zdmDspUnit", r.unit}, {"zdmLocaleID", r.country}}) {
        std::string line = std::string("  ") + item;
        line.resize(37, ' ');
        line += std::string(r.differs ? "* " : "  ") + value + "\n";
        EXPECT_NE(std::string::npos, settings.find(line)) << "row " << i << " user " << user << "\n" << settings;
      }
      const std::string bins = Run(std::string("--as ") + user + " caps " + r.printer + " DC_BINNAMES");
      EXPECT_NE(std::string::npos, bins.find("\"Tray 1\"")) << "row " << i << " user " << user << "\n" << bins;
    }
  }
}

TEST_F(ZeptsimInstallScenarioTest, InstallIniIsAppliedOnceAtInstall) {
  Run("user add alice");
  PutInstallIni();
  Run("printer add Office");
  const std::vector<std::string> markers = {"[Office]", "DrvInstSet", "BatchInstallDone", "DefaultZstName"};
  EXPECT_EQ(markers, InstallIniKeys());

  zepttest::WriteHostFile(machine->root() + "/letter.txt", "Dear Sir,\n");
  EXPECT_EQ("printed page 1 of 1 as job 1 on 'Office'\n",
            Run("--as alice print Office " + machine->root() + "/letter.txt"));
  const std::string job = Run("job decode Office 1");
  const struct {
    const char *command;
    bool present;
  } rows[] = {
      {"@PJL SET COPIES=3\\r\\n", true},
      {"@PJL SET DUPLEX=ON\\r\\n", true},
      {"@PJL SET ECONOMODE=ON\\r\\n", true},  // the model's job start for black and white
      {"@PJL SET RENDERMODE=COLOR", false},
      {"@PJL SET COPIES=1", false},
      {"@PJL SET DUPLEX=OFF", false},
  };
  const std::string start = job.substr(0, job.find("block F3 job commands", job.find("block F3") + 1));
  for (size_t i = 0; i < std::size(rows); i++)
    EXPECT_EQ(rows[i].present, start.find(rows[i].command) != std::string::npos) << "row " << i << "\n" << start;
  const std::string settings = Run("--as alice settings show Office");
  EXPECT_NE(std::string::npos, settings.find("dmCopies                           * 3\n")) << settings;
  EXPECT_NE(std::string::npos, settings.find("dmColor                            * 1 Black and white\n")) << settings;
  // The code stays out of the printer's data, which every user of the printer reads.
  CommandResult code = RunZeptsim(M() + "printer data get Office zdmUserCode");
  EXPECT_EQ(std::string::npos, code.output.find("3132333435363738")) << code.output;

  // A second initialisation (the driver installed again) finds nothing left to apply.
  Run("driver upgrade");
  EXPECT_EQ(markers, InstallIniKeys());
}

// The installed user code is recorded in the machine's user-code ini (and in the driver folder's
// install record, which the document start of every user reads when the user's job information
// holds no code); printer data keeps only its use.
TEST_F(ZeptsimInstallScenarioTest, InstalledUserCodeIsRecordedForEveryUser) {
  Run("user add alice");
  PutInstallIni();
  Run("printer add Office");
  const std::string ini = Get("C:\\_zept\\zoruser.ini");
  for (const char *line : {"UserCode=1\r\n", "UserCodeFIX=1\r\n", "UserCodeString=12345678\r\n"})
    EXPECT_NE(std::string::npos, ini.find(line)) << line << "\n" << ini;
  EXPECT_NE(std::string::npos, Run("printer data get Office UserCodeUse").find("01")) << "in use";
  const std::string settings = Run("--as alice settings show Office --all");
  EXPECT_NE(std::string::npos, settings.find("zdmLogCodeUse                      * 1\n")) << settings;
}

}  // namespace

}  // namespace test_zeptsim_install_scenarios
