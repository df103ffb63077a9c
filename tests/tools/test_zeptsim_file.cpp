// The zeptsim tool's files of the drive: 'file ls', 'file get' and 'file put' as the acting
// user, over the machine data directory the driver makes and a user's private profile.
#include <gtest/gtest.h>

#include <string>

#include <windows.h>
#include <winspool.h>
#include "storage/data_dirs.h"
#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_file {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

class ZeptsimFileTest : public zepttest::ZeptsimOfficeTest {};

// Follows one text through the shared folder and through alice's profile, checking at each step
// who may read, write or list it.
TEST_F(ZeptsimFileTest, FilesAsEachUserSeesThem) {
  HANDLE printer = nullptr;
  PRINTER_DEFAULTSW d = {nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterW((LPWSTR)u"Office", &printer, &d));
  // The rows list and write C:\_zept, so it must exist first, with the access list the driver
  // gives it rather than one made by the test.
  ASSERT_EQ(PathCreateMachineDataDirOf(printer), 1u);
  ClosePrinter(printer);
  // Both are host paths beside the machine's drive_c, not paths on its C: drive. The text put in
  // the first is 16 bytes with its newline, the count the copy messages must show.
  const std::string in = machine->root() + "/in.txt";
  const std::string out = machine->root() + "/out.txt";
  zepttest::WriteHostFile(in, "preset of alice\n");
  // The output member goes straight to find(), so each row needs a real string; null is not
  // allowed here.
  struct Row {
    std::string args;
    int exit;
    const char *output;  // a part of the output
  };
  // Order matters: users are added before --as names them, the administrator's put comes before
  // bob lists and gets that file, and alice's put comes before bob is refused it. Paths in the
  // arguments carry doubled backslashes, which a shell reduces to the single ones seen in the
  // expected output.
  const Row rows[] = {
      {"user add alice", 0, "added"},  // 0
      {"user add bob", 0, "added"},
      // The shared folder: every user reads it, only administrators write it.
      {"--as alice file put " + in + " C:\\\\_zept\\\\user0000.zst", 1, "access denied to C:\\_zept\\user0000.zst"},
      {"--as bob file ls C:\\\\_zept", 0,
       "BUILTIN\\Administrators  Everyone allow 0x1200a9 (object-inherit,container-inherit); BUILTIN\\Administrators "
       "allow 0x1f01ff (object-inherit,container-inherit); SYSTEM allow 0x1f01ff (object-inherit,container-inherit)"},
      {"file put " + in + " C:\\\\_zept\\\\user0000.zst", 0, "(16 bytes) to C:\\_zept\\user0000.zst"},
      {"--as bob file ls C:\\\\_zept", 0, "  user0000.zst"},  // 5
      {"--as bob file get C:\\\\_zept\\\\user0000.zst " + out, 0, "(16 bytes)"},
      {"--as alice file put " + in + " C:\\\\Users\\\\alice\\\\mine.txt", 0, "copied"},
      {"--as bob file get C:\\\\Users\\\\alice\\\\mine.txt " + out, 1, "access denied to C:\\Users\\alice\\mine.txt"},
      {"--as bob file put " + in + " C:\\\\Users\\\\alice\\\\mine.txt", 1, "access denied to C:\\Users\\alice\\mine.txt"},
      {"--as bob file ls C:\\\\Users\\\\alice", 1, "access denied to C:\\Users\\alice"},  // 10
      {"file ls C:\\\\Users\\\\alice\\\\mine.txt", 0, "alice allow 0x1f01ff (inherited)"},
      {"file ls C:\\\\nothing", 1, "no C:\\nothing"},
      {"file get C:\\\\nothing " + out, 1, "no C:\\nothing"},
      {"file put " + machine->root() + "/missing.txt C:\\\\x.txt", 1, "cannot read"},
      {"file put " + in + " C:\\\\nothing\\\\x.txt", 1, "no C:\\nothing\\x.txt"},  // 15
      {"file ls", 2, "usage: zeptsim file ls PATH"},
      {"file get C:\\\\x", 2, "usage: zeptsim file get PATH FILE"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    CommandResult r = RunZeptsim(M() + rows[i].args);
    // A failed row does not stop the loop, so later rows that depend on it may fail too; look at
    // the first failure.
    EXPECT_EQ(r.exit, rows[i].exit) << "row " << i << ": " << r.output;
    EXPECT_NE(r.output.find(rows[i].output), std::string::npos) << "row " << i << ": " << r.output;
  }
  // Bob's get of the shared file filled this. The later gets to the same path are refused or find
  // no file, and must not empty it.
  EXPECT_EQ(zepttest::ReadHostFile(out), "preset of alice\n");
  // Reads alice's file from the host side, where C: is the drive_c folder. It must still hold her
  // text after bob's refused put.
  EXPECT_EQ(zepttest::ReadHostFile(machine->root() + "/drive_c/Users/alice/mine.txt"), "preset of alice\n");
}

}  // namespace

}  // namespace test_zeptsim_file
