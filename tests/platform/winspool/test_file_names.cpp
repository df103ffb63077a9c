// The rule for the names of installed driver files: a plain name of one file in the driver
// folder.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/winspool/file_names.h"
#include "tests/support/machine_fixture.h"

namespace test_file_names {

namespace {

using plat::spool::FileNameFault;
using plat::spool::PlainFileNameFault;
using namespace std::string_view_literals;

TEST(FileNamesTest, PlainFileNameFaults) {
  // The limit lies between these two lengths: 255 characters pass and 256 do not. The rows hold
  // only views, so both strings must outlive the table.
  const std::u16string longest(255, u'a'), tooLong(256, u'a');
  struct Row {
    std::u16string_view name;
    FileNameFault fault;
  };
  // Where a name has several faults the row fixes which one is reported: "..\evil.zmd" is a folder
  // fault before a dot-dot one. Device names match in any case, up to the first dot and without
  // blanks before it, so "Nul .tar.gz" is refused while "COM10.txt" and "nul1" pass. The name with
  // an embedded zero needs the sv suffix, or its view would end after "nul" and test a device name
  // instead.
  const Row rows[] = {
      {u"zept148.zmd", FileNameFault::kNone},  // 0
      {u"zept 148.v2.zmd", FileNameFault::kNone},
      {u"\u00e9t\u00e9.zmd", FileNameFault::kNone},
      {u"COM10.txt", FileNameFault::kNone},
      {u"CONSOLE.txt", FileNameFault::kNone},
      {u"nul1", FileNameFault::kNone},  // 5
      {longest, FileNameFault::kNone},
      {u"", FileNameFault::kEmpty},
      {tooLong, FileNameFault::kTooLong},
      {u"..\\evil.zmd", FileNameFault::kFolder},
      {u"sub/evil.zmd", FileNameFault::kFolder},  // 10
      {u"C:evil.zmd", FileNameFault::kFolder},
      {u"zept.zmd::$DATA", FileNameFault::kFolder},
      {u"..", FileNameFault::kDotDot},
      {u"evil..zmd", FileNameFault::kDotDot},
      {u".", FileNameFault::kTrailing},  // 15
      {u"evil.zmd.", FileNameFault::kTrailing},
      {u"evil.zmd ", FileNameFault::kTrailing},
      {u"tab\tname.zmd", FileNameFault::kControl},
      {u"nul\0.zmd"sv, FileNameFault::kControl},
      {u"a<b.zmd", FileNameFault::kCharacter},  // 20
      {u"a|b.dll", FileNameFault::kCharacter},
      {u"what?.zmd", FileNameFault::kCharacter},
      {u"*.zmd", FileNameFault::kCharacter},
      {u"\"q\".zmd", FileNameFault::kCharacter},
      {u"CON", FileNameFault::kDevice},  // 25
      {u"nul.txt", FileNameFault::kDevice},
      {u"Nul .tar.gz", FileNameFault::kDevice},
      {u"com1", FileNameFault::kDevice},
      {u"LPT9.log", FileNameFault::kDevice},
      {u"COM\u00b9.zmd", FileNameFault::kDevice},  // 30
      {u"lpt0", FileNameFault::kDevice},
      {u"conout$.txt", FileNameFault::kDevice},
      {u"aux", FileNameFault::kDevice},
  };
  // The enum values are compared as integers so that a failure prints them as numbers.
  for (size_t i = 0; i < std::size(rows); i++)
    EXPECT_EQ((int)PlainFileNameFault(rows[i].name), (int)rows[i].fault)
        << "row " << i << ": " << zepttest::Narrow(std::u16string(rows[i].name));
}

// Here a name may also be a full path, made of a drive letter, a colon and a backslash before the
// parts.
TEST(FileNamesTest, DriverFileNameFaults) {
  struct Row {
    std::u16string_view name;
    FileNameFault fault;
  };
  // Every part is judged, not just the last: "C:\Windows\..\evil.zmd" fails on its middle part,
  // and a doubled backslash counts as an empty name. Paths without a proper drive root, such as
  // "C:evil.zmd", a share or "1:\evil.zmd", are folder faults, as are forward slashes.
  const Row rows[] = {
      {u"zept148.zmd", FileNameFault::kNone},  // 0
      {u"C:\\ZM.ZMD", FileNameFault::kNone},
      {u"c:\\Windows\\System32\\spool\\drivers\\x64\\3\\zeptgr.dll", FileNameFault::kNone},
      {u"C:\\", FileNameFault::kEmpty},
      {u"C:\\Windows\\", FileNameFault::kEmpty},
      {u"C:\\Windows\\\\evil.zmd", FileNameFault::kEmpty},  // 5
      {u"C:\\Windows\\..\\evil.zmd", FileNameFault::kDotDot},
      {u"C:\\Windows\\.\\evil.zmd", FileNameFault::kTrailing},
      {u"C:\\Windows\\nul", FileNameFault::kDevice},
      {u"C:\\Windows\\a:b", FileNameFault::kFolder},
      {u"C:evil.zmd", FileNameFault::kFolder},  // 10
      {u"C:/Windows/evil.zmd", FileNameFault::kFolder},
      {u"\\Windows\\evil.zmd", FileNameFault::kFolder},
      {u"\\\\server\\share\\evil.zmd", FileNameFault::kFolder},
      {u"..\\evil.zmd", FileNameFault::kFolder},
      {u"1:\\evil.zmd", FileNameFault::kFolder},  // 15
  };
  for (size_t i = 0; i < std::size(rows); i++)
    EXPECT_EQ((int)plat::spool::DriverFileNameFault(rows[i].name), (int)rows[i].fault)
        << "row " << i << ": " << zepttest::Narrow(std::u16string(rows[i].name));
}

}  // namespace

}  // namespace test_file_names
