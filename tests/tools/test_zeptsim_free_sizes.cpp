// 'freesize list|set' and 'quality list' as a user runs them: a free size stored by a user is
// the paper a job printed on it gets, in either unit; bad sizes and numbers are refused with
// nothing stored; the quality list shows each entry and marks a path the driver never uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <windows.h>
#include "tests/support/machine_fixture.h"
#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_free_sizes {

namespace {

using Result = zepttest::CommandResult;

Result RunTool(const std::string &args) { return zepttest::RunZeptsim(args); }

constexpr char16_t kDataDir[] = u"C:\\_zept";
// Alice's own settings file, in her profile.
constexpr char16_t kUserFile[] = u"C:\\Users\\alice\\_zept\\zeptset.ini";

// The sample model with the first three free sizes among its papers, so that the driver offers
// them to applications.
std::string ModelWithFreeSizes() {
  std::string text = zepttest::ReadHostFile(ZEPT_SOURCE_DIR "/data/models/zept148.zmd");
  const size_t at = text.find("*ZVX_IDC_PRESET_CHOICE_PAPERSIZE IDS_FREESIZE_INPUT: ");
  const size_t end = at == std::string::npos ? at : text.find('\n', at);
  EXPECT_NE(end, std::string::npos) << "the sample model has no free-size input paper";
  if (end == std::string::npos) return text;
  std::string added;
  for (int n = 1; n <= 3; n++)
    added += "*ZVX_IDC_PRESET_CHOICE_PAPERSIZE IDS_FREESIZE" + std::to_string(n) + ": \"@PJL SET PAPER=CUSTOM<0D0A>\"\r\n";
  text.insert(end + 1, added);
  return text;
}

// Makes `dir` a folder every user may write, and the files made in it inherit that.
bool MakeSharedFolder(const char16_t *dir) {
  if (!CreateDirectoryW(dir, nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return false;
  SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
  PSID everyone = nullptr;
  BYTE acl[128];
  SECURITY_DESCRIPTOR sd;
  const bool ok = AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone) &&
                  InitializeAcl((PACL)acl, sizeof acl, ACL_REVISION) &&
                  AddAccessAllowedAceEx((PACL)acl, ACL_REVISION, OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE,
                                        FILE_ALL_ACCESS, everyone) &&
                  InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION) &&
                  SetSecurityDescriptorDacl(&sd, TRUE, (PACL)acl, FALSE) &&
                  SetFileSecurityW(dir, DACL_SECURITY_INFORMATION, &sd);
  if (everyone) FreeSid(everyone);
  return ok;
}

class ZeptsimFreeSizeTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    const std::string model = machine->root() + "/free.zmd";
    zepttest::WriteHostFile(model, ModelWithFreeSizes());
    Result add = RunTool(M() + "printer add Office --data " + model);
    ASSERT_EQ(add.exit, 0) << add.output;
    ASSERT_EQ(RunTool(M() + "user add alice").exit, 0);
    // The machine data directory, which every user may write.
    ASSERT_TRUE(MakeSharedFolder(kDataDir));
    text = machine->root() + "/a.txt";
    zepttest::WriteHostFile(text, "a\n");
  }
  void TearDown() override {
    ZeptProcessSetUser("Administrator", 1);
    MachineTest::TearDown();
  }
  std::string M() const { return "--machine " + machine->root() + " "; }
  // The quoted name of free size n in 'freesize list' (the name the paper lists give).
  std::string ListedName(const std::string &list, int n) {
    const std::string start = std::to_string(n) + "  paper ";
    const size_t line = list.find(start);
    if (line == std::string::npos) return "";
    const size_t open = list.find('"', line), close = list.find('"', open + 1);
    return open == std::string::npos || close == std::string::npos ? "" : list.substr(open + 1, close - open - 1);
  }
  std::string text;
};

TEST_F(ZeptsimFreeSizeTest, AStoredFreeSizeIsThePageAJobPrintedOnItGets) {
  const struct {
    const char *set;    // after "freesize set Office "
    const char *said;   // in the answer
    const char *page;   // the job's page begin at 600 dpi
  } rows[] = {
      {"0 100 150 --unit mm", "100.0 x 150.0 mm", "width=2362 length=3543 xres=600 yres=600"},
      {"1 4 6 --unit in", "4.00 x 6.00 in", "width=2400 length=3600 xres=600 yres=600"},
      {"2 99.5 210", "99.5 x 210.0 mm", "width=2350 length=4960 xres=600 yres=600"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    Result set = RunTool(M() + "--as alice freesize set Office " + rows[i].set);
    ASSERT_EQ(set.exit, 0) << i << ": " << set.output;
    EXPECT_NE(set.output.find(rows[i].said), std::string::npos) << i << ": " << set.output;
    Result list = RunTool(M() + "--as alice freesize list Office");
    ASSERT_EQ(list.exit, 0) << i << ": " << list.output;
    const std::string name = ListedName(list.output, (int)i);
    ASSERT_FALSE(name.empty()) << i << ": " << list.output;
    Result print = RunTool(M() + "--as alice print Office " + text + " --paper '" + name + "'");
    ASSERT_NE(print.output.find("as job " + std::to_string(i + 1)), std::string::npos) << i << ": " << print.output;
    Result decode = RunTool(M() + "job decode Office " + std::to_string(i + 1));
    ASSERT_EQ(decode.exit, 0) << i << ": " << decode.output;
    EXPECT_NE(decode.output.find(std::string("page begin length 16 ") + rows[i].page), std::string::npos)
        << i << ": " << decode.output;
  }
}

TEST_F(ZeptsimFreeSizeTest, ListShowsEachSizeInTheUnitAsked) {
  ASSERT_EQ(RunTool(M() + "--as alice freesize set Office 3 210 297").exit, 0);
  const struct {
    const char *unit;
    const char *line;  // the start of size 3's line
  } rows[] = {
      {"", "3  paper 387  210.0 x 297.0 mm  multi-purpose tray  portrait  "},
      {" --unit mm", "3  paper 387  210.0 x 297.0 mm  "},
      {" --unit in", "3  paper 387  8.27 x 11.70 in  "},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    Result list = RunTool(M() + "--as alice freesize list Office" + rows[i].unit);
    ASSERT_EQ(list.exit, 0) << i << ": " << list.output;
    EXPECT_NE(list.output.find(rows[i].line), std::string::npos) << i << ": " << list.output;
    // Ten sizes, one line each.
    EXPECT_EQ(std::count(list.output.begin(), list.output.end(), '\n'), 10) << i << ": " << list.output;
  }
}

TEST_F(ZeptsimFreeSizeTest, BadSizesAndNumbersAreRefusedWithNothingStored) {
  ASSERT_EQ(RunTool(M() + "--as alice freesize set Office 4 100 150").exit, 0);
  const std::string before = zepttest::ReadHostFile(machine->HostPath(kUserFile));
  const struct {
    const char *args;  // after "--as alice freesize "
    int exit;
    const char *message;
  } rows[] = {
      {"set Office 10 100 150", 2, "N is a free size's number, 0-9"},
      {"set Office -1 100 150", 2, "N is a free size's number, 0-9"},
      {"set Office 4 100.25 150", 2, "at most one digit after the point"},
      {"set Office 4 8.125 11 --unit in", 2, "at most two digits after the point"},
      {"set Office 4 1e3 150", 2, "W and L are lengths in mm"},
      {"set Office 4 100 150 --unit cm", 2, "--unit takes mm or in"},
      {"set Office 4 5000 150", 1, "the width must be from"},  // 6
      {"set Office 4 100 1", 1, "the length must be from"},
      {"set Office 4 99999999999 150", 2, "W and L are lengths in mm"},
      {"set Nowhere 4 100 150", 1, "no printer 'Nowhere'"},
      {"set Office 4 100", 2, "usage"},
      {"list Nowhere", 1, "no printer 'Nowhere'"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    Result r = RunTool(M() + "--as alice freesize " + rows[i].args);
    EXPECT_EQ(r.exit, rows[i].exit) << i << ": " << r.output;
    EXPECT_NE(r.output.find(rows[i].message), std::string::npos) << i << ": " << r.output;
  }
  EXPECT_EQ(zepttest::ReadHostFile(machine->HostPath(kUserFile)), before);
}

// A user who never stored a size starts with the ten sizes the driver ships, each with its name
// and size, never a list of empty 0 x 0 sizes; storing one leaves the others as shipped.
TEST_F(ZeptsimFreeSizeTest, ANewUserStartsWithTheShippedSizes) {
  const char *const shipped[] = {
      "0  paper 384  100.0 x 148.0 mm  multi-purpose tray  portrait  \"Postcard(3.94 x 5.83inch)\"\n",
      "3  paper 387  110.0 x 220.0 mm  multi-purpose tray  portrait  \"Envelope DL(4.33 x 8.67inch)\"\n",
      "6  paper 390  104.8 x 241.3 mm  multi-purpose tray  portrait  \"Envelope #10(4.13 x 9.50inch)\"\n",
      "9  paper 393  101.6 x 152.4 mm  multi-purpose tray  portrait  \"Photo 4 x 6(4.00 x 6.00inch)\"\n",
  };
  for (const bool stored : {false, true}) {
    if (stored) {
      ASSERT_EQ(RunTool(M() + "--as alice freesize set Office 3 210 297").exit, 0);
    }
    Result list = RunTool(M() + "--as alice freesize list Office");
    ASSERT_EQ(list.exit, 0) << list.output;
    EXPECT_EQ(list.output.find(" 0.0 x 0.0 mm"), std::string::npos) << list.output;
    for (const char *line : shipped) {
      const bool replaced = stored && line[0] == '3';
      EXPECT_EQ(list.output.find(line) == std::string::npos, replaced) << stored << ": " << list.output;
    }
  }
}

TEST_F(ZeptsimFreeSizeTest, QualityListShowsEntriesAndMarksPathsNeverUsed) {
  Result empty = RunTool(M() + "--as alice quality list Office");
  EXPECT_EQ(empty.exit, 0) << empty.output;
  EXPECT_EQ(empty.output, "No quality settings for printer Office.\n");
  zepttest::WriteHostFile(machine->HostPath(kUserFile),
                          "[Office]\r\nQualityCount=3\r\n"
                          "QualityList0=C:\\_zept\\vivid.zsr\r\nQualityList0Name=Vivid\r\n"
                          "QualityList1=C:\\Windows\\win.ini\r\nQualityList1Name=Elsewhere\r\n"
                          "QualityList2=C:\\_zept\\..\\Windows\\win.ini\r\nQualityList2Name=Climbing\r\n");
  Result list = RunTool(M() + "--as alice quality list Office");
  ASSERT_EQ(list.exit, 0) << list.output;
  EXPECT_EQ(list.output,
            "0  \"Vivid\"  C:\\_zept\\vivid.zsr\n"
            "1  \"Elsewhere\"  C:\\Windows\\win.ini  (not used: not a file of the data directories)\n"
            "2  \"Climbing\"  C:\\_zept\\..\\Windows\\win.ini  (not used: not a file of the data directories)\n");
  Result missing = RunTool(M() + "--as alice quality list Nowhere");
  EXPECT_EQ(missing.exit, 1) << missing.output;
}

}  // namespace

}  // namespace test_zeptsim_free_sizes
