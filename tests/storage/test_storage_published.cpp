// The facts the driver publishes in printer data (exact bytes: two names without a terminator),
// the printer-data and registry wrappers, the help file name reader, the print-log defaults,
// the custom set-up switch and the folder a printer-data value names.
#include <gtest/gtest.h>

#include <string>

#include <wchar16.h>
#include <windows.h>
#include <winspool.h>
#include "core/catalogue/tables.h"
#include "core/system/data_dirs.h"
#include "core/system/printer_info.h"
#include "storage/printer_data.h"
#include "tests/core/ctx_test_support.h"

namespace test_storage_published {

namespace {

using prntest::kPrinter;
using prntest::LightContext;
using zepttest::Narrow;

// The bytes of a UTF-16 text, with or without its terminator.
std::string Bytes(const std::u16string &text, bool terminator) {
  std::string out((const char *)text.data(), text.size() * 2);
  if (terminator) out.append(2, '\0');
  return out;
}

class PublishedTest : public ctxtest::CtxPrinterTest {
 protected:
  void SetUp() override {
    CtxPrinterTest::SetUp();
    printer = Open(kPrinter);
    ASSERT_NE(nullptr, printer);
  }
  void TearDown() override {
    ClosePrinter(printer);
    CtxPrinterTest::TearDown();
  }

  // A light context of the printer reading the build's descriptor.
  struct Context : LightContext {
    explicit Context(HANDLE printer) : LightContext(printer, 4) {
      context.descriptor = (DriverDescriptor *)&gDriverDescriptor;
    }
  };

  // The value's type and bytes; type 0 when it cannot be read.
  std::pair<DWORD, std::string> Value(const char16_t *name) {
    BYTE data[2048];
    DWORD type = 0, needed = 0;
    if (GetPrinterDataW(printer, (LPWSTR)name, &type, data, sizeof data, &needed) != ERROR_SUCCESS) return {0, ""};
    return {type, std::string((const char *)data, needed)};
  }

  static void SetRegistry(const char16_t *key, const char16_t *name, DWORD type, const void *data, DWORD size) {
    HKEY opened = nullptr;
    ASSERT_EQ(ERROR_SUCCESS,
              RegCreateKeyExW(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &opened, nullptr));
    if (data) {
      ASSERT_EQ(ERROR_SUCCESS, RegSetValueExW(opened, name, 0, type, (const BYTE *)data, size));
    } else {
      RegDeleteValueW(opened, name);
    }
    RegCloseKey(opened);
  }
  static std::pair<DWORD, std::string> Registry(const char16_t *key, const char16_t *name) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &opened) != ERROR_SUCCESS) return {0, ""};
    BYTE data[1024];
    DWORD type = 0, size = sizeof data;
    LSTATUS status = RegQueryValueExW(opened, name, nullptr, &type, data, &size);
    RegCloseKey(opened);
    if (status != ERROR_SUCCESS) return {0, ""};
    return {type, std::string((const char *)data, size)};
  }

  HANDLE printer = nullptr;
};

// Every published value, byte for byte. The output-channel library and the ini file names are
// stored as exactly 2 x length bytes, so a reader that expects a terminator finds none.
TEST_F(PublishedTest, PublishedValuesGoldenBytes) {
  Context c(printer);
  ASSERT_TRUE(PrnPublishDriverFileNames(printer, c.get()));
  ASSERT_TRUE(PrnStorePrinterName(printer));
  ASSERT_TRUE(PrnStoreDriverName(printer));
  ASSERT_TRUE(PrnPublishLogFileName(TRUE, c.get()));
  DWORD permission = 1;
  ASSERT_TRUE(PrnSetPermission(printer, &permission, sizeof permission));
  struct Row {
    const char16_t *name;
    DWORD type;
    std::string bytes;
  };
  const Row rows[] = {
      {u"SPLUserModePrinterDriver", REG_SZ, Bytes(u"zeptout.DLL", false)},  // 0
      {u"DriverIniFileName", REG_SZ, Bytes(u"zeptset.ini", false)},
      {u"DriverGRFileName", REG_SZ, Bytes(u"zeptgr.dll", true)},
      {u"DriverEDFileName", REG_SZ, Bytes(u"", true)},  // no factory ini: empty
      {u"ZEPTPrinterName", REG_SZ, Bytes(kPrinter, true)},
      {u"DriverName", REG_SZ, Bytes(prntest::kDriver, true)},  // 5
      {u"LogFileName", REG_SZ, Bytes(u"zeptgr.log", true)},
      {u"Permission", REG_DWORD, std::string("\x01\0\0\0", 4)},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    auto [type, bytes] = Value(rows[i].name);
    EXPECT_EQ(rows[i].type, type) << "row " << i << " " << Narrow(rows[i].name);
    EXPECT_EQ(rows[i].bytes, bytes) << "row " << i << " " << Narrow(rows[i].name) << "\n"
                                    << zepttest::DescribeDifference(rows[i].bytes, bytes);
  }
}

// "DriverEDFileName" comes from the factory ini, cut to 25 characters; the log name replaces
// everything after the last dot of the rendering library's name.
TEST_F(PublishedTest, EdFileNameFromTheFactoryIni) {
  Context c(printer);
  std::u16string ini = prntest::InDriverFolder(u"zeptdef.ini");
  struct Row {
    const char16_t *value;  // null: no key
    const char16_t *want;
  };
  const Row rows[] = {
      {u"zorED.dll", u"zorED.dll"},
      {u"abcdefghijklmnopqrstuvwxyz0123", u"abcdefghijklmnopqrstuvwxy"},
      {nullptr, u""},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    c.work->factoryIniPath[0] = 0;
    ASSERT_TRUE(WritePrivateProfileStringW(u"DriversFileName", u"DriverEDFileName", rows[i].value, ini.c_str()));
    ASSERT_TRUE(PrnPublishEdFileName(c.get())) << "row " << i;
    EXPECT_EQ(Bytes(rows[i].want, true), Value(u"DriverEDFileName").second) << "row " << i;
  }
}

// The wrappers refuse a missing buffer, size or name without asking the spooler, and report
// the spooler's answer otherwise: a value longer than the buffer is a failure.
TEST_F(PublishedTest, WrappersReportTheSpoolersAnswer) {
  BYTE data[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_FALSE(PrnSetDataBinary(printer, nullptr, 4, u"V"));
  EXPECT_FALSE(PrnSetDataBinary(printer, data, 0, u"V"));
  EXPECT_FALSE(PrnSetDataBinary(printer, data, 4, nullptr));
  EXPECT_EQ(0u, Value(u"V").first);
  ASSERT_TRUE(PrnSetDataBinary(printer, data, 8, u"V"));
  EXPECT_EQ(std::make_pair((DWORD)REG_BINARY, std::string((const char *)data, 8)), Value(u"V"));

  BYTE got[8] = {};
  DWORD read = 99;
  EXPECT_FALSE(PrnGetDataSize(printer, got, 4, u"V", &read));  // longer than the buffer
  EXPECT_EQ(0u, read);
  EXPECT_FALSE(PrnGetData(printer, nullptr, 8, u"V"));
  EXPECT_FALSE(PrnGetData(printer, got, 0, u"V"));
  EXPECT_FALSE(PrnGetData(printer, got, 8, u"Missing"));
  EXPECT_TRUE(PrnGetDataSize(printer, got, 8, u"V", &read));
  EXPECT_EQ(8u, read);
  EXPECT_TRUE(PrnDeleteData(printer, u"V"));
  EXPECT_FALSE(PrnDeleteData(printer, u"V"));

  // The driver's registry key is created by the first write.
  ASSERT_TRUE(RegSetDriverValue(u"Probe", u"abc", 8));
  WCHAR text[8] = {};
  ASSERT_TRUE(RegGetDriverValue(u"Probe", text, sizeof text));
  EXPECT_EQ("abc", Narrow(text));
  EXPECT_FALSE(RegGetDriverValue(u"Missing", text, sizeof text));
}

// A failed read tells why in the thread's last error: a missing value (or key) from one too long
// for the buffer, so that a caller creates only what is missing.
TEST_F(PublishedTest, FailedReadsKeepTheReason) {
  ASSERT_TRUE(PrnSetDataString(printer, u"abcdef", 14, u"Long"));
  ASSERT_TRUE(RegSetDriverValue(u"Long", u"abcdef", 14));
  BYTE got[8] = {};
  const struct {
    const char *what;
    std::function<BOOL()> read;
    DWORD error;
  } kCases[] = {
      {"printer value missing", [&] { return PrnGetData(printer, got, sizeof got, u"Missing"); }, ERROR_FILE_NOT_FOUND},
      {"printer value too long", [&] { return PrnGetData(printer, got, sizeof got, u"Long"); }, ERROR_MORE_DATA},
      {"printer read without buffer", [&] { return PrnGetData(printer, nullptr, 8, u"Long"); }, ERROR_INVALID_PARAMETER},
      {"machine value missing", [&] { return RegGetDriverValue(u"Missing", got, sizeof got); }, ERROR_FILE_NOT_FOUND},
      {"machine value too long", [&] { return RegGetDriverValue(u"Long", got, sizeof got); }, ERROR_MORE_DATA},
      {"machine key missing",
       [&] { return RegReadMachineValue(u"SOFTWARE\\ZORVA\\Nowhere", u"Long", got, sizeof got); },
       ERROR_FILE_NOT_FOUND},
      {"machine read without buffer", [&] { return RegGetDriverValue(u"Long", nullptr, 8); }, ERROR_INVALID_PARAMETER},
  };
  for (const auto &c : kCases) {
    SetLastError(0);
    EXPECT_FALSE(c.read()) << c.what;
    EXPECT_EQ(c.error, GetLastError()) << c.what;
  }
  WCHAR text[8] = {};
  EXPECT_TRUE(PrnGetData(printer, text, sizeof text, u"Long"));
  EXPECT_TRUE(RegGetDriverValue(u"Long", text, sizeof text));
  EXPECT_EQ("abcdef", Narrow(text));
}

// The help file name is delivered terminated, and only when it fits and is a string.
TEST_F(PublishedTest, HelpFileNameReader) {
  struct Row {
    DWORD type;           // 0: no value
    std::u16string value; // stored with its terminator
    DWORD chars;          // buffer size
    const char *want;     // null: FALSE
  };
  const Row rows[] = {
      {REG_SZ, u"zorhlpfr.hlp", 260, "zorhlpfr.hlp"},  // 0
      {0, u"", 260, nullptr},
      {REG_BINARY, u"zorhlpfr.hlp", 260, nullptr},
      {REG_SZ, u"abcd", 5, "abcd"},  // exactly fills the buffer with its terminator
      {REG_SZ, u"abcde", 5, nullptr},
      {REG_SZ, u"abcd", 0, nullptr},  // 5
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    DeletePrinterDataW(printer, (LPWSTR)u"HelpFileName");
    if (r.type) {
      ASSERT_EQ((DWORD)ERROR_SUCCESS, SetPrinterDataW(printer, (LPWSTR)u"HelpFileName", r.type, (LPBYTE)r.value.c_str(),
                                                      (DWORD)(r.value.size() + 1) * 2));
    }
    WCHAR buffer[260];
    for (WCHAR &w : buffer) w = u'#';
    BOOL ok = PrnGetHelpFileNameOf(r.chars ? buffer : nullptr, r.chars, printer);
    EXPECT_EQ(r.want != nullptr, (bool)ok) << "row " << i;
    if (r.want) {
      EXPECT_EQ(r.want, Narrow(buffer)) << "row " << i;
    } else if (r.chars) {
      EXPECT_EQ(0, buffer[0]) << "row " << i;
    }
  }
}

// The stored printer name goes into the caller's buffer or the context's printer-name buffer;
// a name too long for the context's buffer is refused there rather than cut or overrun.
TEST_F(PublishedTest, StoredPrinterName) {
  struct Row {
    std::u16string stored;  // "" with absent: no value
    bool absent;
    bool intoContext;       // else into a buffer of PRN_STORED_NAME_CHARS
    bool ok;
  };
  const Row rows[] = {
      {u"Zept Office", false, true, true},
      {std::u16string(259, u'n'), false, true, true},
      {std::u16string(260, u'n'), false, true, false},
      {std::u16string(260, u'n'), false, false, true},
      {u"", true, true, false},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    DeletePrinterDataW(printer, (LPWSTR)u"ZEPTPrinterName");
    if (!r.absent) {
      ASSERT_TRUE(PrnSetDataString(printer, r.stored.c_str(), (DWORD)(r.stored.size() + 1) * 2, u"ZEPTPrinterName"));
    }
    Context c(printer);
    WcsCpyN(c.work->printerName, WORK_PATH_CHARS, u"before");
    WCHAR buffer[PRN_STORED_NAME_CHARS + 1];
    for (WCHAR &w : buffer) w = u'#';
    BOOL ok = PrnLoadStoredPrinterName(printer, r.intoContext ? nullptr : buffer, c.get());
    EXPECT_EQ(r.ok, (bool)ok) << "row " << i;
    if (r.intoContext) {
      EXPECT_EQ(Narrow(r.ok ? r.stored : u"before"), Narrow(c.work->printerName)) << "row " << i;
    } else {
      EXPECT_EQ(Narrow(r.stored), Narrow(buffer)) << "row " << i;
      EXPECT_EQ(u'#', buffer[PRN_STORED_NAME_CHARS]) << "row " << i;
    }
  }
}

// The print-log defaults are written only where a value cannot be read; an empty directory is
// replaced, a present one and a present size are kept.
TEST_F(PublishedTest, PrintLogDefaults) {
  const char16_t *key = REG_PRINT_LOG_KEY;
  std::string defaultDir = Bytes(u"C:\\Windows\\temp\\PrintLog", true);
  std::string sixtyFour("\x40\0\0\0", 4);
  struct Row {
    const char16_t *directory;  // null: absent
    const DWORD *size;          // null: absent
    std::string wantDirectory;
    std::string wantSize;
  };
  static const DWORD kSize = 500;
  const Row rows[] = {
      {nullptr, nullptr, defaultDir, sixtyFour},
      {u"", nullptr, defaultDir, sixtyFour},
      {u"D:\\logs", &kSize, Bytes(u"D:\\logs", true), std::string((const char *)&kSize, 4)},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    SetRegistry(key, u"LogFileDirectory", REG_SZ, r.directory, r.directory ? (DWORD)(WcsLen(r.directory) + 1) * 2 : 0);
    SetRegistry(key, u"MaxLogFileSize", REG_DWORD, r.size, 4);
    Context c(printer);
    EXPECT_TRUE(PrnPublishLogFileName(FALSE, c.get())) << "row " << i;
    EXPECT_EQ(std::make_pair((DWORD)REG_SZ, r.wantDirectory), Registry(key, u"LogFileDirectory")) << "row " << i;
    EXPECT_EQ(std::make_pair((DWORD)REG_DWORD, r.wantSize), Registry(key, u"MaxLogFileSize")) << "row " << i;
  }
}

// The switch is on only when the value's first two bytes hold 1.
TEST_F(PublishedTest, SaveDeviceSetupSwitch) {
  struct Row {
    DWORD type;  // 0: absent
    std::string bytes;
    bool on;
  };
  const Row rows[] = {
      {0, "", false},
      {REG_DWORD, std::string("\x01\0\0\0", 4), true},
      {REG_DWORD, std::string("\x01\0\x01\0", 4), true},  // the high word is not looked at
      {REG_DWORD, std::string("\x01\x01\0\0", 4), false},
      {REG_DWORD, std::string("\0\0\0\0", 4), false},
      {REG_SZ, Bytes(u"1", true), false},  // 5: the character '1' is not the number 1
      {REG_BINARY, std::string("\x01", 1), true},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    SetRegistry(REG_CUSTOM_SETUP_KEY, u"SaveDeviceSetup", r.type, r.type ? r.bytes.data() : nullptr,
                (DWORD)r.bytes.size());
    EXPECT_EQ(r.on, (bool)RegIsSaveDeviceSetupOn(nullptr)) << "row " << i;
  }
}

// The folder a printer-data value names.
TEST_F(PublishedTest, DataDirectoryValue) {
  // Folders of 212 and 213 characters.
  std::u16string a(100, u'a'), b(108, u'b');
  std::u16string dir212 = u"C:\\" + a + u"\\" + b;
  std::u16string dir213 = dir212 + u"c";
  ASSERT_EQ(212u, dir212.size());
  for (const std::u16string &d : {u"C:\\" + a, dir212, dir213}) CreateDirectoryW(d.c_str(), nullptr);
  WCHAR profile[MAX_PATH] = {};
  ASSERT_NE(0u, PathGetUserDataDirOf(profile, MAX_PATH, printer));
  struct Row {
    std::u16string value;  // "" with absent: no value
    bool absent;
    LONG result;
    std::u16string path;
  };
  const Row rows[] = {
      {u"%systemroot%\\System32", false, 1, u"C:\\Windows\\System32\\_zept"},  // 0
      {u"%SystemRoot%\\NoSuchFolder", false, 0, u""},
      {u"%USERPROFILE%\\anything at all", false, 1, profile},
      {dir212, false, 1, dir212 + u"\\_zept"},
      {dir213, false, 0, u""},
      {u"C:\\Windows\\", false, 1, u"C:\\Windows\\_zept"},  // 5: the backslash is not doubled
      {u"", false, 0, u""},
      {u"", true, 0, u""},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    DeletePrinterDataW(printer, (LPWSTR)u"Folder");
    if (!r.absent) {
      ASSERT_TRUE(PrnSetDataString(printer, r.value.c_str(), (DWORD)(r.value.size() + 1) * 2, u"Folder"));
    }
    WCHAR out[MAX_PATH] = u"untouched";
    EXPECT_EQ(r.result, PrnGetDataDirectoryValue(printer, u"Folder", out, MAX_PATH)) << "row " << i;
    EXPECT_EQ(Narrow(r.result == 1 ? r.path : u"untouched"), Narrow(out)) << "row " << i;
    // A path that does not fit the caller's buffer is not delivered, though the value is good.
    if (r.result == 1) {
      WCHAR small[8] = u"small";
      EXPECT_EQ(1, PrnGetDataDirectoryValue(printer, u"Folder", small, 8)) << "row " << i;
      EXPECT_EQ("small", Narrow(small)) << "row " << i;
    }
  }
}

}  // namespace

}  // namespace test_storage_published
