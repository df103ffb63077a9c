// The settings cache of a Pdev on the test printer: the rules between cached settings (colour
// process, raster-only mode under the job binder, text as bitmap, the EUDC switch, the unscaled
// page), the driver directory added to PATH and the output library's path, and the output
// filters registered for the printer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <wchar16.h>
#include "gr64/lib/channel/driver_dir.h"
#include "tests/gr64/pdev_test_support.h"

namespace test_pdev_settings {

namespace {

using pdevtest::Enabled;

// The directory the simulated spooler is expected to report for the test printer, 39 characters
// long; the PATH and filter tests compare against it literally.
constexpr char16_t kDriverDir[] = u"C:\\Windows\\System32\\spool\\drivers\\x64\\3";

// The first call asks for the size, which includes the terminating null; the second returns the
// length without it, so the resize drops the spare character. A missing PATH and an empty one both
// come back as an empty string.
std::u16string GetPath() {
  DWORD n = GetEnvironmentVariableW(u"PATH", nullptr, 0);
  if (!n) return u"";
  std::u16string s(n, u'\0');
  DWORD got = GetEnvironmentVariableW(u"PATH", &s[0], n);
  s.resize(got);
  return s;
}

class PdevSettingsTest : public pdevtest::PdevTest {
 protected:
  void SetUp() override {
    PdevTest::SetUp();
    // PATH belongs to the whole process and enabling a Pdev can add to it, so it is saved before a
    // test calls Enable.
    savedPath = GetPath();
  }
  void TearDown() override {
    // An empty saved value removes the variable, since GetPath cannot tell empty from missing.
    SetEnvironmentVariableW(u"PATH", savedPath.empty() ? nullptr : savedPath.c_str());
    PdevTest::TearDown();
  }
  std::u16string savedPath;
};

TEST_F(PdevSettingsTest, RulesBetweenCachedSettings) {
  struct Set {
    WORD item;
    ULONGLONG value;
  };
  struct Row {
    const char *what;
    // Applied in order on top of the default devmode.
    std::vector<Set> items;
    SHORT colorProcess, rasterOnly;
    DWORD eudc, textAsBitmap, pageUnscaled, printMethodIs7;
    WORD resolution;
  };
  // The values after the items follow the field order of Row. Example: item 174 alone turns
  // rasterOnly to 1 and keeps colorProcess at 0 despite item 456; adding item 704 brings
  // rasterOnly back to 0, and colorProcess becomes 2. Several rows sit on either side of a limit,
  // such as a length of 6817 against 6816 or a scale of 101 against 100.
  const Row rows[] = {
      {"defaults", {}, 0, 0, 0, 0, 1, 0, 600},
      {"process 0 with item 456 becomes 2", {{456, 1}}, 2, 0, 0, 0, 1, 0, 600},
      {"not in raster-only mode", {{456, 1}, {174, 1}}, 0, 1, 0, 0, 1, 0, 600},
      {"unless the job binder turns raster-only off", {{456, 1}, {174, 1}, {704, 1}}, 2, 0, 0, 0, 1, 0, 600},
      {"process 1 stays", {{456, 1}, {175, 1}}, 1, 0, 0, 0, 1, 0, 600},
      // 5
      {"EUDC by item 364", {{364, 1}}, 0, 0, 1, 0, 1, 0, 600},
      {"EUDC by bit 0x80 of item 348", {{348, 0x81}}, 0, 0, 1, 0, 1, 0, 600},
      {"other bits of 348", {{348, 0x7F}}, 0, 0, 0, 0, 1, 0, 600},
      {"text bitmap from 167 when 166 says so", {{166, 1}, {167, 1}, {375, 0}}, 0, 0, 0, 1, 1, 0, 600},
      {"167 off overrides 375", {{166, 1}, {167, 0}, {375, 1}}, 0, 0, 0, 0, 1, 0, 600},
      // 10
      {"else 375", {{166, 0}, {167, 1}, {375, 1}}, 0, 0, 0, 1, 1, 0, 600},
      {"output printable length above the source", {{49, 6817}}, 0, 0, 0, 0, 0, 0, 600},
      {"output printable width equal", {{50, 4760}, {49, 6816}}, 0, 0, 0, 0, 1, 0, 600},
      {"N-up of kind 9", {{56, 1}, {91, 9}}, 0, 0, 0, 0, 0, 0, 600},
      {"N-up of another kind", {{56, 1}, {91, 8}}, 0, 0, 0, 0, 1, 0, 600},
      // 15
      {"scaled up", {{89, 101}}, 0, 0, 0, 0, 0, 0, 600},
      {"scaled to 100", {{89, 100}, {90, 100}}, 0, 0, 0, 0, 1, 0, 600},
      {"print method 7", {{209, 7}}, 0, 0, 0, 0, 0, 1, 600},
      {"print method 5", {{209, 5}}, 0, 0, 0, 0, 0, 0, 600},
      {"no print quality gives 600", {{14, 0}}, 0, 0, 0, 0, 1, 0, 600},
      // 20
      {"1200 dpi", {{14, 1200}}, 0, 0, 0, 0, 1, 0, 1200},
  };
  Enabled e = Enable();
  ASSERT_NE(nullptr, e.pdev);
  Pdev *p = e.pdev;
  std::vector<BYTE> saved(p->context->devmode, p->context->devmode + DEVMODE_BUFFER_SIZE);
  for (size_t r = 0; r < std::size(rows); r++) {
    // Each row starts from the defaults. Without this, item 209 left at 5 would still clear
    // pageUnscaled in the following row, which expects 1.
    memcpy(p->context->devmode, saved.data(), saved.size());
    for (const Set &s : rows[r].items) ItemSetValueById(p->context, s.item, s.value);
    // Non-zero values are planted here so that the zero checks below prove that PdevCacheSettings
    // resets both fields, not that they were zero already.
    p->flags = 0xFFFF;
    p->pageCount = 5;
    ASSERT_TRUE(PdevCacheSettings(p)) << rows[r].what;
    const PdevSettings &s = p->settings;
    EXPECT_EQ(rows[r].colorProcess, s.colorProcess) << rows[r].what;
    EXPECT_EQ(rows[r].rasterOnly, s.rasterOnly) << rows[r].what;
    EXPECT_EQ(rows[r].eudc, s.eudc) << rows[r].what;
    EXPECT_EQ(rows[r].textAsBitmap, s.textAsBitmap) << rows[r].what;
    EXPECT_EQ(rows[r].pageUnscaled, s.pageUnscaled) << rows[r].what;
    EXPECT_EQ(rows[r].printMethodIs7, s.printMethodIs7) << rows[r].what;
    EXPECT_EQ(rows[r].resolution, s.resolution) << rows[r].what;
    EXPECT_EQ(0u, p->flags) << rows[r].what;
    EXPECT_EQ(0u, p->pageCount) << rows[r].what;
  }
  // Takes the last row's 1200 dpi out again, so TearDown disables the Pdev with the devmode it was
  // enabled with.
  memcpy(p->context->devmode, saved.data(), saved.size());
}

TEST_F(PdevSettingsTest, DriverDirectoryJoinsPathOnce) {
  struct Row {
    const char *what;
    std::u16string path;  // u"\x01": missing
    std::u16string want;
  };
  const std::u16string dir = kDriverDir;
  // With the separator and the directory this grows to 4090 + 1 + 39 = 4130 characters.
  const std::u16string longPath = u"C:\\" + std::u16string(4087, u'p');  // 4090 characters
  // The search is for plain text, not for whole entries: in the third row the directory stands
  // between other characters and PATH still stays unchanged.
  const Row rows[] = {
      {"appended", u"C:\\Windows", u"C:\\Windows;" + dir},
      {"already there", u"C:\\Windows;" + dir, u"C:\\Windows;" + dir},
      {"anywhere in the text", u"X" + dir + u"\\sub", u"X" + dir + u"\\sub"},
      {"missing counts as empty", u"\x01", u";" + dir},
      {"long PATH through the pool", longPath, longPath + u";" + dir},
  };
  // Enabling comes before the loop because it can change PATH itself; each row then sets PATH
  // afresh.
  Enabled e = Enable();
  ASSERT_NE(nullptr, e.pdev);
  for (size_t r = 0; r < std::size(rows); r++) {
    const Row &row = rows[r];
    ASSERT_TRUE(SetEnvironmentVariableW(u"PATH", row.path == u"\x01" ? nullptr : row.path.c_str())) << row.what;
    WCHAR buffer[kDriverDirBufferChars];
    // The buffer receives the directory whether or not PATH had to change.
    ASSERT_TRUE(PathAddDriverDir(e.pdev, printer, buffer, FALSE)) << row.what;
    EXPECT_EQ(dir, std::u16string(buffer)) << row.what;
    EXPECT_EQ(zepttest::Narrow(row.want), zepttest::Narrow(GetPath())) << row.what;
  }
}

TEST_F(PdevSettingsTest, OutputLibraryPath) {
  Enabled e = Enable();
  ASSERT_NE(nullptr, e.pdev);
  WCHAR buffer[kDriverDirBufferChars];
  // TRUE asks for the library's full path in the buffer, FALSE for the directory alone.
  ASSERT_TRUE(PathAddDriverDir(e.pdev, printer, buffer, TRUE));
  EXPECT_EQ(std::u16string(kDriverDir) + u"\\zeptout.DLL", std::u16string(buffer));
  // Without a library name only the directory can be had.
  e.pdev->outputLibrary = nullptr;
  EXPECT_FALSE(PathAddDriverDir(e.pdev, printer, buffer, TRUE));
  EXPECT_TRUE(PathAddDriverDir(e.pdev, printer, buffer, FALSE));
  EXPECT_EQ(std::u16string(kDriverDir), std::u16string(buffer));
  // A bad printer handle has no driver path.
  EXPECT_FALSE(PathAddDriverDir(e.pdev, reinterpret_cast<HANDLE>(ULONG_PTR(0x999)), buffer, FALSE));
}

// Output filters registered in the driver directory's plug-in ini are in use from the start;
// one that forces RAW spooling makes the device unjournalled.
TEST_F(PdevSettingsTest, OutputFiltersOfThePrinter) {
  // The ini must exist before Enable, because the filters are read while the Pdev is made. Each
  // PluginID names the section that holds that filter's settings.
  zepttest::WriteHostFile(machine->HostPath(prntest::InDriverFolder(u"ZEPTPLUG.ini")),
                          "[iZEPTFilter]\r\nCount=2\r\nPluginID0=FA\r\nPluginID1=FB\r\n[FA]\r\nInstallPath=fa.dll\r\n"
                          "[FB]\r\nInstallPath=fb.dll\r\nForceRAW=1\r\n");
  Enabled e = Enable();
  ASSERT_NE(nullptr, e.pdev);
  const Pdev *p = e.pdev;
  EXPECT_EQ(1u, p->filter.inUse);
  ASSERT_NE(nullptr, p->filter.filters);
  // Asserted, not just expected, because the next check indexes the entries.
  ASSERT_EQ(2u, p->filter.filters->count);
  // The bare file name from the ini is completed with the driver directory.
  EXPECT_STREQ("C:\\Windows\\System32\\spool\\drivers\\x64\\3\\fa.dll", p->filter.filters->entries[0]->InstallPath);
  // Only FB asks for RAW; one filter of the two is enough.
  EXPECT_EQ(1u, p->filter.forcedRaw);
  EXPECT_EQ(FLONG(0x1F | GCAPS_DONTJOURNAL), e.dev.flGraphicsCaps);
  EXPECT_NE(std::u16string::npos, GetPath().find(kDriverDir));
}

TEST_F(PdevSettingsTest, NoFiltersWithoutAList) {
  // The count in the unrelated section must not be picked up: only the filter section's own zero
  // decides.
  zepttest::WriteHostFile(machine->HostPath(prntest::InDriverFolder(u"ZEPTPLUG.ini")),
                          "[iZEPTFilter]\r\nCount=0\r\n[Other]\r\nCount=1\r\nPluginID0=X\r\n");
  Enabled e = Enable();
  ASSERT_NE(nullptr, e.pdev);
  // Enabling still succeeds, with no list allocated and RAW not forced.
  EXPECT_EQ(0u, e.pdev->filter.inUse);
  EXPECT_EQ(nullptr, e.pdev->filter.filters);
  EXPECT_EQ(0u, e.pdev->filter.forcedRaw);
}

}  // namespace

}  // namespace test_pdev_settings
