// Per-user first use as users of a terminal server meet it through the zeptsim tool: the first
// 'settings show' of a user sets up that user's own settings file and list files, owned by the
// user; another user's folder is untouched; a later 'settings show' copies nothing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <windows.h>
#include "tests/support/zeptsim_fixture.h"
#include "zeptsim/users.h"

namespace test_zeptsim_user_install {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

class ZeptsimUserInstallTest : public zepttest::ZeptsimOfficeTest {
 protected:
  void Run(const std::string &args) {
    CommandResult r = RunZeptsim(M() + args);
    ASSERT_EQ(0, r.exit) << args << "\n" << r.output;
  }
  // The 'file ls' line of `name` in a folder listing, "" when it is not listed.
  static std::string LineOf(const std::string &listing, const std::string &name) {
    std::istringstream in(listing);
    for (std::string line; std::getline(in, line);)
      if (line.find("  " + name + " ") != std::string::npos) return line;
    return "";
  }
  static void Put(const char16_t *file, const char16_t *section, const char16_t *key, const char16_t *value) {
    ASSERT_TRUE(WritePrivateProfileStringW(section, key, value, file));
  }
};

TEST_F(ZeptsimUserInstallTest, EachUsersFirstUseIsTheirOwn) {
  Run("machine set terminal_server 1");
  Run("user add alice");
  Run("user add bob");
  // The machine's lists and the administrator's batch settings, as an earlier installation left
  // them in the machine data directory (the printer's initialisation made the directory).
  ASSERT_TRUE(CreateDirectoryW(u"C:\\_zept", nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
  const char16_t *machine = u"C:\\_zept\\zeptset.ini";
  Put(machine, u"Office", u"DrvFirstInstTime", u"20100101000000");
  Put(machine, u"Office", u"DrvInstTime", u"20100101000000");
  Put(machine, u"Office", u"Count", u"1");
  Put(machine, u"Office", u"PresetList0", u"C:\\_zept\\letters.zst");
  Put(machine, u"Office", u"PresetList0Name", u"Letters");
  Put(machine, u"Office", u"QualityCount", u"1");
  Put(machine, u"Office", u"QualityList0", u"C:\\_zept\\fine.zst");
  Put(machine, u"Office", u"QualityList0Name", u"Fine");
  Put(machine, u"Office", u"DefaultZst", u"C:\\_zept\\batch.zst");
  Put(machine, u"Office", u"BatchInstZst", u"C:\\_zept\\batch.zst");
  Put(u"C:\\_zept\\letters.zst", u"Office", u"zdmStaple", u"2");
  Put(u"C:\\_zept\\letters.zsd", u"us", u"zdmStaple", u"2");
  Put(u"C:\\_zept\\fine.zst", u"Office", u"zdmQuality", u"3");
  Put(u"C:\\_zept\\fine.zsq", u"us", u"zdmQuality", u"3");

  Run("--as bob settings show Office");
  CommandResult ls = RunZeptsim(M() + "--as bob file ls 'C:\\Users\\bob\\_zept'");
  ASSERT_EQ(0, ls.exit) << ls.output;
  for (const char *name : {"zeptset.ini", "letters.zst", "letters.zsd", "fine.zst", "fine.zsq"}) {
    const std::string line = LineOf(ls.output, name);
    EXPECT_NE(std::string::npos, line.find(" bob ")) << name << "\n" << ls.output;
  }
  CommandResult alice = RunZeptsim(M() + "--as alice file ls 'C:\\Users\\alice'");
  ASSERT_EQ(0, alice.exit) << alice.output;
  EXPECT_EQ("", LineOf(alice.output, "_zept")) << alice.output;

  // A second 'settings show' copies nothing: a list file bob removed stays removed.
  ASSERT_TRUE(ZeptProcessSetUser("bob", 1));
  ASSERT_TRUE(DeleteFileW(u"C:\\Users\\bob\\_zept\\fine.zsq"));
  Run("--as bob settings show Office");
  ls = RunZeptsim(M() + "--as bob file ls 'C:\\Users\\bob\\_zept'");
  EXPECT_EQ("", LineOf(ls.output, "fine.zsq")) << ls.output;
  EXPECT_NE("", LineOf(ls.output, "letters.zsd")) << ls.output;
  // Alice's own first use.
  Run("--as alice settings show Office");
  alice = RunZeptsim(M() + "--as alice file ls 'C:\\Users\\alice\\_zept'");
  EXPECT_NE(std::string::npos, LineOf(alice.output, "fine.zsq").find(" alice ")) << alice.output;
}

}  // namespace

}  // namespace test_zeptsim_user_install
