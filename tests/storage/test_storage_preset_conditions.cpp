// Installed list files: the condition grammar and its groups, the [disable] and watermark
// filters, the expansion of install-list names, and the copy of an installed file into a user
// list file.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <wchar16.h>
#include <windows.h>
#include <winspool.h>
#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/devmode_history.h"
#include "core/items/item_values.h"
#include "core/system/data_dirs.h"
#include "core/system/ini.h"
#include "storage/preset_conditions.h"
#include "storage/settings_file.h"
#include "tests/core/ctx_context_support.h"

namespace test_storage_preset_conditions {

namespace {

using zepttest::Narrow;

// Terms of the grammar tables: names starting with 'T' are true, with 'F' false, others are no
// value symbol.
INT FakeTerm(LPCSTR name, void *data) {
  // With a counter passed as data, a test can see how many terms were looked up. The grammar
  // tables pass nullptr and skip the count.
  if (data) ++*(int *)data;
  if (name[0] == 'T') return 1;
  if (name[0] == 'F') return 0;
  return -1;
}

// Operators have no precedence, so a line is worked out from left to right. In "T1|F2&F3" T1 is
// true, "|" then skips F2, and "&" F3 makes the whole line false; with precedence for "&" it would
// have been true.
TEST(ConditionGrammar, Lines) {
  // These two names sit on either side of the length limit. Both begin with 'T', so only the
  // length can make the second one false. After "F1|" the long term has to be evaluated, because
  // F1 alone does not decide the line.
  const std::string longName = "T" + std::string(258, 'x');  // 259 bytes
  const std::string tooLong = "T" + std::string(259, 'x');   // 260 bytes
  struct Row {
    std::string line;
    // The result that stood before this line was read. Only the blank rows bring it out: three
    // spaces return TRUE or FALSE just as passed in.
    BOOL running;
    BOOL expect;
  } rows[] = {
      {"T1", TRUE, TRUE},
      {"F1", TRUE, FALSE},
      {"!F1", TRUE, TRUE},
      {"!T1", TRUE, FALSE},
      {"T1&T2", TRUE, TRUE},
      {"T1&F2", TRUE, FALSE},
      {"F1|T2", TRUE, TRUE},
      {"F1|F2", TRUE, FALSE},
      {" \tT1 \t& \tT2\t ", TRUE, TRUE},
      // left to right: A|B&C is (A or B) and C
      {"T1|F2&F3", TRUE, FALSE},
      {"F1|T2&T3", TRUE, TRUE},
      {"T1|X2", TRUE, TRUE},  // a skipped term is not looked at
      // a name that is no value symbol is false with or without '!'
      {"X1", TRUE, FALSE},
      {"!X1", TRUE, FALSE},
      {"!X1|T2", TRUE, TRUE},
      // malformed lines are false
      {"|", TRUE, FALSE},
      {"&T1", TRUE, FALSE},
      {"T1|", TRUE, FALSE},
      {"T1&&T2", TRUE, FALSE},
      {"!", TRUE, FALSE},
      {"! T1", TRUE, FALSE},
      {"!!T1", TRUE, FALSE},
      {"T1!", TRUE, FALSE},
      {"T1 T2", TRUE, FALSE},
      // term length
      {longName, TRUE, TRUE},
      {tooLong, TRUE, FALSE},
      {"F1|" + tooLong, TRUE, FALSE},
      // no terms: the running result stands
      {"   ", TRUE, TRUE},
      {"   ", FALSE, FALSE},
  };
  // The printed line is cut to 40 characters so that a failing row with a 259-byte name stays
  // readable.
  for (size_t i = 0; i < std::size(rows); i++)
    EXPECT_EQ(rows[i].expect, ConditionLineHolds(rows[i].line.c_str(), rows[i].running, FakeTerm, nullptr))
        << "row " << i << ": " << rows[i].line.substr(0, 40);
}

// The consumed count runs through the operator but not the blanks after it. For "  !Abc  &  Def"
// that is 2 blanks, '!', 3 letters, 2 blanks and '&', 9 in all, so the next call starts at "
// Def". At the end of the text nextIsAnd is FALSE, the same as after '|'.
TEST(ConditionGrammar, ParseTermReportsWhatItConsumed) {
  struct Row {
    const char *text;
    const char *name;
    BOOL negated, nextIsAnd;
    DWORD consumed;
  } rows[] = {
      {"  !Abc  &  Def", "Abc", TRUE, TRUE, 9},
      {"Abc|Def", "Abc", FALSE, FALSE, 4},
      {"Abc", "Abc", FALSE, FALSE, 3},
      {" \t", "", FALSE, FALSE, 2},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    // The outputs start with values that no row expects, so one the parser leaves unwritten fails
    // the check. The blank row thus also proves that the name is emptied.
    CHAR name[CONDITION_NAME_BYTES] = "junk";
    BOOL negated = 7, nextIsAnd = 7, overlong = 7;
    EXPECT_EQ(rows[i].consumed, ConditionParseTerm(rows[i].text, name, &negated, &nextIsAnd, &overlong)) << i;
    EXPECT_STREQ(rows[i].name, name) << i;
    EXPECT_EQ(rows[i].negated, negated) << i;
    EXPECT_EQ(rows[i].nextIsAnd, nextIsAnd) << i;
    EXPECT_FALSE(overlong) << i;
  }
}

// Each test gets a printer handle and a context of its own. Files are planted through the host
// path of the simulated machine, while the code under test opens them by their Windows path.
class ListFileTest : public ctxtest::ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    printer = Open(prntest::kPrinter);
    context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    // A failed assertion here skips the test body but not TearDown, which is why TearDown tests
    // the context for null.
    ASSERT_NE(context, nullptr);
    ASSERT_NE(context->devmode, nullptr);
    WCHAR dir[MAX_PATH] = {};
    ASSERT_NE(0u, PathGetMachineDir(dir, MAX_PATH, context));
    machineDir = dir;
    // The result is not checked, so a directory that already exists does not stop the test.
    CreateDirectoryW(dir, nullptr);
  }
  void TearDown() override {
    // Released in the reverse order of SetUp: the context was created on the printer handle, so it
    // goes before the handle is closed.
    if (context) CtxFree(context, CTX_RELEASE_FREE);
    ClosePrinter(printer);
    ContextTest::TearDown();
  }
  std::u16string InMachineDir(const std::u16string &name) const { return machineDir + u"\\" + name; }
  void HostWrite(const std::u16string &path, const std::string &text) {
    zepttest::WriteHostFile(machine->HostPath(path), text);
  }
  std::string HostText(const std::u16string &path) { return zepttest::ReadHostFile(machine->HostPath(path)); }
  std::string Language() { return Narrow(IniGetLanguageSection(context)); }
  std::string PrinterSection() { return Narrow(IniGetPrinterSection(context)); }
  std::string Driver() { return Narrow(PrnGetDriverName(context)); }
  std::string Get(const std::u16string &path, const char16_t *section, const char16_t *key) {
    WCHAR text[512] = {};
    IniGetString(section, key, u"<none>", text, 512, path.c_str());
    return Narrow(text);
  }

  HANDLE printer = nullptr;
  DriverContext *context = nullptr;
  std::u16string machineDir;
};

// Keys are ConditionOption, the group number, '_' and the line number. One true line is enough for
// its group, but a failing group fails the file: with T1 in group 0, the lines F1 and !F2 in group
// 1 hold, whereas F1 and !X1 do not.
TEST_F(ListFileTest, ConditionGroups) {
  const std::u16string file = InMachineDir(u"groups.zsd");
  struct Row {
    const char *section;
    BOOL expect;
  } rows[] = {
      {"", TRUE},
      {"ConditionOption1_0=T1\r\n", TRUE},    // group 0 has no lines, group 1 decides
      {"ConditionOption1_0=F1\r\n", FALSE},
      {"ConditionOption0_0=F1\r\nConditionOption0_1=T1\r\n", TRUE},
      {"ConditionOption0_0=F1\r\n", FALSE},
      {"ConditionOption0_0=F1\r\nConditionOption0_2=T1\r\n", FALSE},  // lines stop at a gap
      {"ConditionOption0_0=T1\r\nConditionOption1_0=F1\r\nConditionOption1_1=!X1\r\n", FALSE},
      {"ConditionOption0_0=T1\r\nConditionOption1_0=F1\r\nConditionOption1_1=!F2\r\n", TRUE},
      {"ConditionOption0_0=T1\r\nConditionOption1_0=|\r\n", FALSE},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    HostWrite(file, std::string("[condition]\r\n") + rows[i].section);
    EXPECT_EQ(rows[i].expect, PresetConditionsHoldWith(file.c_str(), FakeTerm, nullptr)) << "row " << i;
  }
  // A later group is not read once one fails.
  HostWrite(file, "[condition]\r\nConditionOption0_0=F1\r\nConditionOption1_0=T1\r\n");
  // Counts the FakeTerm calls. Only F1 of group 0 may be looked up; reading T1 of group 1 as well
  // would make it 2.
  int looked = 0;
  EXPECT_FALSE(PresetConditionsHoldWith(file.c_str(), FakeTerm, &looked));
  EXPECT_EQ(1, looked);
  // The sample model has no condition node: every file holds.
  EXPECT_TRUE(PresetConditionsHold(file.c_str(), context));
}

TEST_F(ListFileTest, DisableAndWatermarkFilters) {
  // The extension picks the section that is searched for the mark: the language section for
  // ".zsd", the printer section for ".zsr". A ".zst" file is refused without any entry. The
  // comparison minds case: an empty "mark.ZSD" is refused like a ".zst", though a ".zsd" without
  // the mark is allowed.
  const std::u16string zsd = InMachineDir(u"mark.zsd"), zsr = InMachineDir(u"mark.zsr"),
                       zst = InMachineDir(u"mark.zst"), upper = InMachineDir(u"mark.ZSD");
  const std::string mark = Narrow(ItemGetName(context, 60));
  // An empty name would turn the rows' entries into "=1" lines without a key.
  ASSERT_FALSE(mark.empty());
  struct Row {
    std::u16string path;
    std::string text;
    // Value given to item 540. The mark blocks a file only while this is 1: the same text passes
    // with 0.
    ULONGLONG tint;
    BOOL enabled, allowed;
  } rows[] = {
      {zsd, "[disable]\r\nOther Driver=1\r\n", 1, TRUE, TRUE},
      {zsd, "[disable]\r\n" + Driver() + "=1\r\n", 0, FALSE, TRUE},
      {zsd, "[disable]\r\n" + Driver() + "=0\r\n", 0, TRUE, TRUE},
      {zsd, "[" + Language() + "]\r\n" + mark + "=1\r\n", 0, TRUE, TRUE},
      {zsd, "[" + Language() + "]\r\n" + mark + "=1\r\n", 1, TRUE, FALSE},
      {zsd, "[" + Language() + "]\r\n" + mark + "=0\r\n", 1, TRUE, TRUE},
      {zsd, "[" + PrinterSection() + "]\r\n" + mark + "=1\r\n", 1, TRUE, TRUE},
      {zsr, "[" + PrinterSection() + "]\r\n" + mark + "=1\r\n", 1, TRUE, FALSE},
      {zsr, "[" + Language() + "]\r\n" + mark + "=1\r\n", 1, TRUE, TRUE},
      {zst, "", 1, TRUE, FALSE},
      {zst, "", 0, TRUE, TRUE},
      {upper, "", 1, TRUE, FALSE},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    HostWrite(rows[i].path, rows[i].text);
    // The context keeps its values from row to row, so the item is set again before both filters
    // run.
    ItemSetValueById(context, 540, rows[i].tint);
    EXPECT_EQ(rows[i].enabled, PresetIsEnabledForDriver(rows[i].path.c_str(), context)) << "row " << i;
    EXPECT_EQ(rows[i].allowed, PresetWatermarkAllowed(rows[i].path.c_str(), context)) << "row " << i;
  }
  ItemSetValueById(context, 540, 1);
  EXPECT_FALSE(PresetWatermarkAllowed(nullptr, context));
}

// Mode 1 maps %windir% to the driver directory and %sysdir% to the machine data directory; mode 0
// uses the real Windows and system directories. A bare name or ".\" goes to the driver directory
// in mode 1 and to the system directory in mode 0. Placeholders match in any case, and the full
// path in the table is kept as it is.
TEST_F(ListFileTest, InstallNames) {
  const std::u16string driverDir = PathGetDriverDir(context);
  ASSERT_FALSE(driverDir.empty());
  WCHAR windows[MAX_PATH] = {}, system[MAX_PATH] = {}, data[MAX_PATH] = {};
  GetWindowsDirectoryW(windows, MAX_PATH);
  GetSystemDirectoryW(system, MAX_PATH);
  ASSERT_NE(0u, PathGetMachineDataDir(data, MAX_PATH, context));
  const std::u16string win = windows, sys = system, dat = data;
  // 264 characters, more than a path of MAX_PATH can hold.
  const std::u16string longName = u".\\" + std::u16string(258, u'a') + u".zsd";
  struct Row {
    std::u16string name;
    DWORD mode;
    BOOL ok;
    std::u16string expect;
  } rows[] = {
      {u"%windir%\\x.zsd", 1, TRUE, driverDir + u"\\x.zsd"},
      {u"%WinDir%\\x.zsd", 0, TRUE, win + u"\\\\x.zsd"},
      {u"%sysdir%x.zsd", 1, TRUE, dat + u"\\x.zsd"},
      {u"%SYSDIR%x.zsd", 0, TRUE, sys + u"\\x.zsd"},
      {u".\\x.zsd", 1, TRUE, driverDir + u"x.zsd"},
      {u"x.zsd", 1, TRUE, driverDir + u"x.zsd"},
      {u".\\x.zsd", 0, TRUE, sys + u"\\x.zsd"},
      {u"x.zsd", 0, TRUE, sys + u"\\x.zsd"},
      {u"D:\\drv\\x.zsd", 1, TRUE, u"D:\\drv\\x.zsd"},
      {longName, 1, FALSE, u""},
      {u"", 1, FALSE, u""},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    // The two extra characters let an overlong name through: the copy is cut to 261 characters,
    // still above the 259 that fit in MAX_PATH with the terminator.
    WCHAR buffer[MAX_PATH + 2] = {};
    lstrcpynW(buffer, rows[i].name.c_str(), MAX_PATH + 2);
    EXPECT_EQ(rows[i].ok, PathExpandInstallName(buffer, MAX_PATH, rows[i].mode, context)) << "row " << i;
    if (rows[i].ok) { EXPECT_EQ(Narrow(rows[i].expect), Narrow(buffer)) << "row " << i; }
  }
  // Listed files are plain names from the driver directory.
  struct ListRow {
    const char16_t *name;
    BOOL ok;
  } listRows[] = {
      {u"abc.zsd", TRUE},   {u"abc.zs", TRUE},        {u"abc.zsdx", FALSE}, {u"abc", FALSE},
      {u".zsd", FALSE},     {u"..\\abc.zsd", FALSE},  {u"sub\\abc.zsd", FALSE},
      {u"C:\\abc.zsd", FALSE}, {u"%windir%\\abc.zsd", FALSE}, {u"..", FALSE}, {u"a/b.zsd", FALSE},
  };
  // The accepted names have a base name and an extension of two or three letters after the dot:
  // ".zs" passes, ".zsdx" does not. Separators, drives and placeholders are refused, so a listed
  // name cannot lead out of the driver directory.
  for (size_t i = 0; i < std::size(listRows); i++) {
    WCHAR buffer[MAX_PATH] = {};
    lstrcpynW(buffer, listRows[i].name, MAX_PATH);
    EXPECT_EQ(listRows[i].ok, PathExpandListFile(buffer, MAX_PATH, context)) << "row " << i;
    if (listRows[i].ok) { EXPECT_EQ(Narrow(driverDir + listRows[i].name), Narrow(buffer)) << "row " << i; }
  }
  WCHAR out[MAX_PATH] = {};
  // Only the base name of the source path survives, with its case. The directory becomes the
  // machine data directory and the extension follows the kind of file, here ".zsq".
  ASSERT_TRUE(PathMakeMachineDefaultListFile(out, u"D:\\drv\\ABC.zsr", MAX_PATH, SETFILE_QUALITY, context));
  EXPECT_EQ(Narrow(dat + u"\\ABC.zsq"), Narrow(out));
  ASSERT_TRUE(PathMakeMachineDefaultListFile(out, u"D:\\drv\\ABC.zsr", MAX_PATH, SETFILE_PRESET, context));
  EXPECT_EQ(Narrow(dat + u"\\ABC.zsd"), Narrow(out));
  EXPECT_FALSE(PathMakeMachineDefaultListFile(out, nullptr, MAX_PATH, SETFILE_QUALITY, context));
  // Eight characters would hold "ABC.zsq" and its terminator, but no directory in front of it.
  EXPECT_FALSE(PathMakeMachineDefaultListFile(out, u"D:\\drv\\ABC.zsr", 8, SETFILE_QUALITY, context));
  WCHAR resolved[MAX_PATH] = u"abc.zst";
  PathResolveInDriverDir(resolved, MAX_PATH, context);
  EXPECT_EQ(Narrow(driverDir + u"abc.zst"), Narrow(resolved));
}

// The copy moves settings between sections: what the installed file keeps under the language name
// lands under the printer name in the user file. The [condition] and [disable] sections keep their
// names.
TEST_F(ListFileTest, CopyFromDefault) {
  const std::u16string installed = InMachineDir(u"def1.zsd"), user = InMachineDir(u"def1.zsr");
  const std::string source = Narrow(ItemGetName(context, 13));
  ASSERT_FALSE(source.empty());
  const ULONGLONG before = ItemGetValueById(context, 13, nullptr);
  // A value sure to differ from the current one, so that a copy which altered the context would
  // show up below.
  const ULONGLONG other = before == 4 ? 7 : 4;
  HostWrite(installed, "[condition]\r\nConditionOption0_0=T1\r\n[disable]\r\nSome Driver=1\r\n[" + Language() +
                           "]\r\n" + source + "=" + std::to_string(other) + "\r\nReadonly=1\r\n");
  // Old conditions with one line more than the installed file. The second line must vanish, which
  // shows that the section is replaced and not merged.
  HostWrite(user, "[condition]\r\nConditionOption0_0=F1\r\nConditionOption0_1=F2\r\n");
  ListFileCopyFromDefault(user.c_str(), installed.c_str(), SETFILE_PRESET, context);
  EXPECT_EQ("T1", Get(user, u"condition", u"ConditionOption0_0"));
  EXPECT_EQ("<none>", Get(user, u"condition", u"ConditionOption0_1"));
  EXPECT_EQ("1", Get(user, u"disable", u"Some Driver"));
  const std::u16string section = IniGetPrinterSection(context);
  EXPECT_EQ(std::to_string(other), Get(user, section.c_str(), std::u16string(source.begin(), source.end()).c_str()));
  // A key that is not the item's name is carried over too.
  EXPECT_EQ("1", Get(user, section.c_str(), u"Readonly"));
  EXPECT_EQ(before, ItemGetValueById(context, 13, nullptr));  // the context's settings stay
  EXPECT_EQ(0u, DevmodeHistoryGetDepth(context));

  // A section longer than the copy buffer is refused, not cut.
  std::string big = "[condition]\r\n";
  // Each entry has a key of its own and takes at least 65 characters; the loop goes on until the
  // section is twice the size of the copy buffer.
  for (int n = 0; big.size() < 2 * SECTION_COPY_CHARS; n++) big += "K" + std::to_string(n) + "=" + std::string(60, 'v') + "\r\n";
  HostWrite(installed, big + "[" + Language() + "]\r\n");
  ListFileCopyFromDefault(user.c_str(), installed.c_str(), SETFILE_PRESET, context);
  // A cut copy would still contain K0, the first entry. The T1 condition from the earlier copy is
  // gone as well, so a refused section leaves neither new nor old lines.
  EXPECT_EQ("<none>", Get(user, u"condition", u"K0"));
  EXPECT_EQ("<none>", Get(user, u"condition", u"ConditionOption0_0"));

  // A missing installed file changes nothing.
  const std::string kept = HostText(user);
  // The whole text is compared, so even a section that was merely cleared would be noticed.
  ListFileCopyFromDefault(user.c_str(), InMachineDir(u"none.zsd").c_str(), SETFILE_PRESET, context);
  EXPECT_EQ(kept, HostText(user));
}

}  // namespace

}  // namespace test_storage_preset_conditions
