// The named strings the interface library sends with escape 122: which library they come from
// (the help file's name with "dll"), hostile and missing names and libraries giving empty
// texts, texts cut to 260 characters, and the wire table of 2104 bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "tests/core/prn_test_support.h"
#include "tests/support/bundles.h"
#include "tests/support/recorder_printer.h"
#include "ui64/ui/named_strings.h"

namespace test_named_strings {

namespace {

using prntest::InDriverFolder;
using prntest::kPrinter;

const std::u16string kLong(300, u'x');

std::string Bundle(bool withAlphabetDot = true) {
  zeptres::StringSet strings = {{0x409, {{15000, u"A"}, {15002, kLong}}}};
  if (withAlphabetDot) strings[0x409][15001] = u"A.";
  return zepttest::BundleBytes(strings);
}

class NamedStringsTest : public prntest::PrinterTest {
 protected:
  void SetUp() override {
    PrinterTest::SetUp();
    printer = Open(kPrinter);
    ASSERT_NE(nullptr, printer);
  }
  void TearDown() override {
    ClosePrinter(printer);
    PrinterTest::TearDown();
  }
  void SetHelpFileName(const char16_t *name) {
    WCHAR value[] = u"HelpFileName";
    if (!name) {
      DeletePrinterDataW(printer, value);
      return;
    }
    std::u16string text(name);
    ASSERT_EQ(ERROR_SUCCESS, SetPrinterDataW(printer, value, REG_SZ, (LPBYTE)text.c_str(),
                                             (DWORD)((text.size() + 1) * sizeof(WCHAR))));
  }
  void Place(const std::u16string &path, const std::string &bytes) {
    zepttest::WriteHostFile(machine->HostPath(path), bytes);
  }
  HANDLE printer = nullptr;
};

std::u16string TextOf(const NamedStringRecord &row) {
  WCHAR text[NAMED_STRING_TEXT_CHARS];
  memcpy(text, reinterpret_cast<const BYTE *>(&row) + offsetof(NamedStringRecord, text), sizeof text);
  return std::u16string(text);
}

TEST_F(NamedStringsTest, TextsComeFromTheHelpFilesLibrary) {
  const std::u16string cut(260, u'x');
  const struct {
    const char16_t *help;  // printer data "HelpFileName"; null: none
    const char16_t *file;  // where the bundle is placed (driver folder, or its parent with "..\")
    const char *damage;    // replaces the bundle's bytes when not null
    bool withAlphabetDot;
    std::u16string texts[3];
  } rows[] = {
      {u"zept148rus.hlp", u"zept148rus.dll", nullptr, true, {u"A", u"A.", cut}},
      {u"zept148rus.hlp", u"zept148rus.dll", nullptr, false, {u"A", u"", cut}},  // a string missing
      {nullptr, u"zept148rus.dll", nullptr, true, {u"", u"", u""}},
      {u"zept148rus", u"zept148rus.dll", nullptr, true, {u"", u"", u""}},  // no dot: "dll"
      {u"zept148rus.hlp", u"zept148rus.dll", "ZRES", true, {u"", u"", u""}},  // 4: damaged
      {u"..\\zept148rus.hlp", u"..\\zept148rus.dll", nullptr, true, {u"", u"", u""}},
      {u"C:zept148rus.hlp", u"zept148rus.dll", nullptr, true, {u"", u"", u""}},
      {u"a.b.hlp", u"a.b.dll", nullptr, true, {u"A", u"A.", cut}},  // the last dot counts
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const auto &k = rows[r];
    std::u16string file(k.file);
    std::u16string path = file.rfind(u"..\\", 0) == 0
                              ? std::u16string(u"C:\\Windows\\System32\\spool\\drivers\\x64\\") + file.substr(3)
                              : InDriverFolder(k.file);
    Place(path, k.damage ? std::string(k.damage) : Bundle(k.withAlphabetDot));
    SetHelpFileName(k.help);
    std::vector<BYTE> wire(NAMED_STRING_TABLE_BYTES + 1, 0xA5);
    NamedStringRecord *table = reinterpret_cast<NamedStringRecord *>(wire.data() + 1);  // any address
    NamedStringsFill(printer, table);
    const WORD keys[3][2] = {{731, 15000}, {733, 15001}, {735, 15002}};
    for (int i = 0; i < 3; i++) {
      WORD key = table[i].key, stringId = table[i].stringId;  // the rows may sit at any address
      EXPECT_EQ(key, keys[i][0]) << "row " << r;
      EXPECT_EQ(stringId, keys[i][1]) << "row " << r;
      EXPECT_EQ(TextOf(table[i]), k.texts[i]) << "row " << r << " text " << i;
    }
    // The zero row ends the table.
    for (size_t b = 1 + 3 * sizeof(NamedStringRecord); b < wire.size(); b++)
      ASSERT_EQ(wire[b], 0) << "row " << r << " byte " << b;
    DeleteFileW(path.c_str());
  }
}

// The library loads once for the rows and is kept through the handle; a failed load is tried
// again at the next call.
TEST_F(NamedStringsTest, LibraryHandleIsKept) {
  SetHelpFileName(u"zept148rus.hlp");
  HMODULE library = nullptr;
  EXPECT_EQ(nullptr, NamedStringLibraryLoad(printer, &library));
  EXPECT_EQ(nullptr, library);
  Place(InDriverFolder(u"zept148rus.dll"), Bundle());
  HMODULE first = NamedStringLibraryLoad(printer, &library);
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(first, library);
  EXPECT_EQ(first, NamedStringLibraryLoad(printer, &library));
  WCHAR text[4] = {u'#', u'#', u'#', u'#'};
  NamedStringLoad(printer, &library, 15001, text, 2);  // cut to the capacity
  EXPECT_EQ(std::u16string(text), u"A");
  NamedStringLoad(printer, &library, 17, text, 4);  // no such string
  EXPECT_EQ(text[0], 0);
  EXPECT_TRUE(FreeLibrary(library));
  EXPECT_EQ(nullptr, NamedStringLibraryLoad(printer, nullptr));
}

// The table reaches the graphics library of a printer device context as escape 122 with its
// 2104 bytes and no output.
TEST_F(NamedStringsTest, SendReachesTheGraphicsLibraryAsEscape122) {
  std::string why;
  ASSERT_TRUE(zepttest::InstallRecorderPrinter(*machine, u"Recorder", why)) << why;
  zepttest::StartRecorderLog(*machine);
  HANDLE recorder = Open(u"Recorder");
  ASSERT_NE(nullptr, recorder);
  HDC dc = CreateDCW(u"WINSPOOL", u"Recorder", nullptr, nullptr);
  ASSERT_NE(nullptr, dc) << GetLastError();
  NamedStringsSend(recorder, dc);
  EXPECT_EQ(zepttest::RecorderLinesOf({"DrvEscape"}), std::vector<std::string>{"DrvEscape 122 in=2104 out=0"});
  EXPECT_TRUE(DeleteDC(dc));
  ClosePrinter(recorder);
  unsetenv("ZEPT_TEST_DDI_LOG");
}

}  // namespace

}  // namespace test_named_strings
