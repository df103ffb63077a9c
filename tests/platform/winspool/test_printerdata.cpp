// Printer data and driver records: the size protocol of every query, the Ex form's key, the
// enumeration's size probe, and the administer access that writes need.
#include "tests/platform/winspool/spool_fixture.h"
#include "tests/support/child.h"

namespace test_printerdata {

namespace {

using namespace spooltest;

// Size in bytes with the terminating zero, as the spooler counts strings: u"zeptgr.dll" gives (10
// + 1) * 2 = 22.
DWORD Bytes(const std::u16string &s) { return (DWORD)((s.size() + 1) * sizeof(WCHAR)); }

// Keeps one full-access handle open for the whole test. Tests prepare values through it, even
// while the current user is somebody else, and open weaker handles for what they want to see
// refused.
class PrinterDataTest : public SpoolTest {
 protected:
  void SetUp() override {
    SpoolTest::SetUp();
    // The base class must be set up first, as the printer to open comes from there. TearDown goes
    // the other way and closes the handle before the base class is torn down.
    admin = Open(kPrinter, PRINTER_ALL_ACCESS);
  }
  void TearDown() override {
    ClosePrinter(admin);
    SpoolTest::TearDown();
  }
  HANDLE admin = nullptr;
};

// Walks the buffer size past the exact length of one value, through both the plain and the Ex
// call. Each row states what is returned, what is written to `needed` and whether the buffer may
// change.
TEST_F(PrinterDataTest, GetSizeLadder) {
  const char16_t name[] = u"DriverGRFileName";
  const std::u16string value = u"zeptgr.dll";
  ASSERT_EQ(SetPrinterDataW(admin, (LPWSTR)name, REG_SZ, (LPBYTE)value.c_str(), Bytes(value)), (DWORD)ERROR_SUCCESS);
  const DWORD n = Bytes(value);
  struct Row {
    bool buffer;
    DWORD size;
    bool neededPointer;
    DWORD result;
    DWORD neededOut;
    bool filled;
  };
  // With n = 22, sizes 0 and 21 give ERROR_MORE_DATA and sizes 22 and 23 succeed, and `needed` is
  // 22 in all of them, never the buffer's size. Without a `needed` pointer, or with a null buffer
  // of a non-zero size, the call fails before it writes anything, so `needed` keeps its poison.
  const Row rows[] = {
      {false, 0, true, ERROR_MORE_DATA, n, false},  // 0
      {true, 0, true, ERROR_MORE_DATA, n, false},
      {true, n - 1, true, ERROR_MORE_DATA, n, false},
      {true, n, true, ERROR_SUCCESS, n, true},
      {true, n + 1, true, ERROR_SUCCESS, n, true},
      {true, n, false, kNullRef, kPoison, false},  // 5
      {false, n, true, ERROR_INVALID_USER_BUFFER, kPoison, false},
  };
  // The plain call must behave like the Ex call with the key "PrinterDriverData", so one table
  // serves both.
  for (int ex = 0; ex < 2; ex++) {
    for (size_t i = 0; i < std::size(rows); i++) {
      const Row &r = rows[i];
      BYTE buf[64];
      memset(buf, kPattern, sizeof buf);
      DWORD type = kPoison, needed = kPoison;
      SetLastError(kPoison);
      DWORD rc = ex ? GetPrinterDataExW(admin, u"PrinterDriverData", name, &type, r.buffer ? buf : nullptr, r.size,
                                        r.neededPointer ? &needed : nullptr)
                    : GetPrinterDataW(admin, (LPWSTR)name, &type, r.buffer ? buf : nullptr, r.size,
                                      r.neededPointer ? &needed : nullptr);
      EXPECT_EQ(rc, r.result) << "ex " << ex << " row " << i;
      // The result is the return value alone; the last error must keep its poison on success and
      // on failure.
      EXPECT_EQ(GetLastError(), kPoison) << "ex " << ex << " row " << i;
      EXPECT_EQ(needed, r.neededOut) << "ex " << ex << " row " << i;
      // The type is also reported when the buffer is too small, so a caller can learn type and
      // size in one probe.
      if (rc == ERROR_SUCCESS || rc == ERROR_MORE_DATA) {
        EXPECT_EQ(type, (DWORD)REG_SZ) << "ex " << ex << " row " << i;
      }
      EXPECT_EQ(std::u16string((const char16_t *)buf, value.size()) == value, r.filled) << "ex " << ex << " row " << i;
      // After a success this looks at byte 22, the first one behind the value, and otherwise at
      // byte 0. In the row of size 23 that byte lies within the size the caller allowed and must
      // still be left alone.
      EXPECT_EQ(buf[r.filled ? n : 0], kPattern) << "ex " << ex << " row " << i;
    }
  }
  DWORD type = 0, needed = 0;
  // The name was stored with capitals and is found without them. The calls that follow tell a
  // missing value or key, which is not found, from an empty key, which is a bad parameter.
  EXPECT_EQ(GetPrinterDataW(admin, (LPWSTR)u"drivergrfilename", &type, nullptr, 0, &needed), (DWORD)ERROR_MORE_DATA);
  EXPECT_EQ(GetPrinterDataW(admin, (LPWSTR)u"Missing", &type, nullptr, 0, &needed), (DWORD)ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(GetPrinterDataExW(admin, u"OtherKey", name, &type, nullptr, 0, &needed), (DWORD)ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(GetPrinterDataExW(admin, u"", name, &type, nullptr, 0, &needed), (DWORD)ERROR_INVALID_PARAMETER);
  EXPECT_EQ(GetPrinterDataW((HANDLE)(ULONG_PTR)0x1234, (LPWSTR)name, &type, nullptr, 0, &needed),
            (DWORD)ERROR_INVALID_HANDLE);
}

// All values are written before the first is read, so a write that disturbed another value would
// show.
TEST_F(PrinterDataTest, ValuesOfEveryTypeAndDeletion) {
  struct Row {
    const char16_t *name;
    DWORD type;
    std::string data;
  };
  // The lengths are explicit because the data contains zeros: "Upper tray" is 10 bytes plus 7
  // zeros, 17 in all. The REG_SZ value is 11 characters, 22 bytes, given without a terminator on
  // purpose, and must come back just as long. The REG_MULTI_SZ value has 4 written characters and
  // the literal's own zero, 10 bytes.
  const Row rows[] = {
      {u"Tray1", REG_BINARY, std::string("Upper tray\0\0\0\0\0\0\0", 17)},  // 0
      {u"ServerUse", REG_BINARY, std::string("\1", 1)},
      {u"Logging", REG_DWORD, std::string("\2\0\0\0", 4)},
      {u"SPLUserModePrinterDriver", REG_SZ, std::string((const char *)u"zeptout.DLL", 22)},
      {u"Empty", REG_BINARY, std::string()},
      {u"Names", REG_MULTI_SZ, std::string((const char *)u"a\0b\0", 10)},  // 5
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    ASSERT_EQ(SetPrinterDataW(admin, (LPWSTR)rows[i].name, rows[i].type, (LPBYTE)rows[i].data.data(),
                              (DWORD)rows[i].data.size()),
              (DWORD)ERROR_SUCCESS)
        << "row " << i;
  }
  for (size_t i = 0; i < std::size(rows); i++) {
    BYTE buf[64];
    DWORD type = kPoison, needed = kPoison;
    ASSERT_EQ(GetPrinterDataW(admin, (LPWSTR)rows[i].name, &type, buf, sizeof buf, &needed), (DWORD)ERROR_SUCCESS)
        << "row " << i;
    EXPECT_EQ(type, rows[i].type) << "row " << i;
    // On success `needed` is the length of the data. For the empty value it is 0 and the
    // comparison is between two empty strings.
    EXPECT_EQ(std::string((const char *)buf, needed), rows[i].data) << "row " << i;
  }
  // Deletes under a different spelling of the name; the second attempt finds nothing, so both
  // spellings meant one value.
  EXPECT_EQ(DeletePrinterDataW(admin, (LPWSTR)u"servERuse"), (DWORD)ERROR_SUCCESS);
  EXPECT_EQ(DeletePrinterDataW(admin, (LPWSTR)u"ServerUse"), (DWORD)ERROR_FILE_NOT_FOUND);
  DWORD type = 0, needed = 0;
  EXPECT_EQ(GetPrinterDataW(admin, (LPWSTR)u"ServerUse", &type, nullptr, 0, &needed), (DWORD)ERROR_FILE_NOT_FOUND);
  // Null data with a size of 4 is refused, whereas the empty value above, with size 0, was
  // accepted.
  EXPECT_EQ(SetPrinterDataW(admin, (LPWSTR)u"x", REG_BINARY, nullptr, 4), (DWORD)ERROR_INVALID_PARAMETER);
  EXPECT_EQ(SetPrinterDataW(admin, nullptr, REG_BINARY, (LPBYTE)"x", 1), (DWORD)ERROR_INVALID_PARAMETER);
}

// The right to write belongs to the handle and not to the user: an administrator who opened the
// printer for use is refused like alice. MAXIMUM_ALLOWED gives alice a handle, but one without
// administer access.
TEST_F(PrinterDataTest, WritesNeedAdministerAccess) {
  const DWORD one = 1;
  ASSERT_EQ(SetPrinterDataW(admin, (LPWSTR)u"Permission", REG_DWORD, (LPBYTE)&one, 4), (DWORD)ERROR_SUCCESS);
  struct Row {
    const char *user;
    ACCESS_MASK access;
    DWORD setResult;
  };
  const Row rows[] = {
      {"Administrator", PRINTER_ACCESS_USE, ERROR_ACCESS_DENIED},  // 0
      {"Administrator", PRINTER_ACCESS_ADMINISTER, ERROR_SUCCESS},
      {"Administrator", PRINTER_ALL_ACCESS, ERROR_SUCCESS},
      {"alice", PRINTER_ACCESS_USE, ERROR_ACCESS_DENIED},
      {"alice", MAXIMUM_ALLOWED, ERROR_ACCESS_DENIED},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    As(rows[i].user);
    HANDLE h = Open(kPrinter, rows[i].access);
    const DWORD two = 2;
    EXPECT_EQ(SetPrinterDataW(h, (LPWSTR)u"Permission", REG_DWORD, (LPBYTE)&two, 4), rows[i].setResult) << "row " << i;
    // The value does not exist, so the error shows the order of the checks: with access the search
    // runs and finds nothing, and without it the call is refused before the search.
    EXPECT_EQ(DeletePrinterDataW(h, (LPWSTR)u"NotThere"),
              rows[i].setResult == ERROR_SUCCESS ? (DWORD)ERROR_FILE_NOT_FOUND : rows[i].setResult)
        << "row " << i;
    DWORD got = 0, type = 0, needed = 0;
    EXPECT_EQ(GetPrinterDataW(h, (LPWSTR)u"Permission", &type, (LPBYTE)&got, 4, &needed), (DWORD)ERROR_SUCCESS)
        << "row " << i << ": everyone reads";
    ClosePrinter(h);
    As("Administrator");
    // Puts the value back through the full-access handle, so that each row starts from 1 whatever
    // the row before wrote.
    ASSERT_EQ(SetPrinterDataW(admin, (LPWSTR)u"Permission", REG_DWORD, (LPBYTE)&one, 4), (DWORD)ERROR_SUCCESS);
  }
}

// Writing the value a printer has already, or one that differs only in its type or length,
// leaves the value as written, and a handle without administer access is refused either way.
TEST_F(PrinterDataTest, RewritingAValue) {
  // This weaker handle makes the writes that must be refused and does all the reading in the loop.
  HANDLE use = Open(kPrinter, PRINTER_ACCESS_USE);
  struct Row {
    bool administer;
    DWORD type;
    std::string data;
    DWORD result;
    DWORD wantType;  // the value read after the write
    std::string want;
  };
  const std::string one("\1\0\0\0", 4), two("\2\0\0\0", 4);
  // Each row starts from the value the row before left. Rows 0 and 1 write the same thing twice,
  // row 2 changes the type alone, and row 3 cuts a REG_DWORD to 3 bytes, which is kept as given.
  // Row 5 is refused although it would change nothing, so an equal value must not get round the
  // access check. The last two rows write an empty value twice.
  const Row rows[] = {
      {true, REG_BINARY, one, ERROR_SUCCESS, REG_BINARY, one},  // 0
      {true, REG_BINARY, one, ERROR_SUCCESS, REG_BINARY, one},
      {true, REG_DWORD, one, ERROR_SUCCESS, REG_DWORD, one},
      {true, REG_DWORD, one.substr(0, 3), ERROR_SUCCESS, REG_DWORD, one.substr(0, 3)},
      {true, REG_DWORD, one, ERROR_SUCCESS, REG_DWORD, one},
      {false, REG_DWORD, one, ERROR_ACCESS_DENIED, REG_DWORD, one},  // 5
      {false, REG_DWORD, two, ERROR_ACCESS_DENIED, REG_DWORD, one},
      {true, REG_DWORD, two, ERROR_SUCCESS, REG_DWORD, two},
      {true, REG_DWORD, std::string(), ERROR_SUCCESS, REG_DWORD, std::string()},
      {true, REG_DWORD, std::string(), ERROR_SUCCESS, REG_DWORD, std::string()},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    EXPECT_EQ(SetPrinterDataW(r.administer ? admin : use, (LPWSTR)u"BidiFlag", r.type, (LPBYTE)r.data.data(),
                              (DWORD)r.data.size()),
              r.result)
        << "row " << i;
    BYTE buf[16];
    DWORD type = kPoison, needed = kPoison;
    ASSERT_EQ(GetPrinterDataW(use, (LPWSTR)u"bidiflag", &type, buf, sizeof buf, &needed), (DWORD)ERROR_SUCCESS)
        << "row " << i;
    EXPECT_EQ(type, r.wantType) << "row " << i;
    EXPECT_EQ(std::string((const char *)buf, needed), r.want) << "row " << i;
  }
  ClosePrinter(use);
  // A printer deleted since its value was read refuses the write.
  DWORD type = 0, needed = 0;
  BYTE buf[16];
  ASSERT_EQ(GetPrinterDataW(admin, (LPWSTR)u"BidiFlag", &type, buf, sizeof buf, &needed), (DWORD)ERROR_SUCCESS);
  ASSERT_TRUE(DeletePrinter(admin));
  // Writes back exactly what was just read. An unchanged value must not be answered with success
  // before the handle is checked, and the handle is stale once its printer is deleted. TearDown
  // still closes it.
  EXPECT_EQ(SetPrinterDataW(admin, (LPWSTR)u"BidiFlag", type, buf, needed), (DWORD)ERROR_INVALID_HANDLE);
}

// Starts with a printer that has no values, where even the size probe reports that there are no
// items, then adds three values and reads them by index in the order they were set.
TEST_F(PrinterDataTest, EnumerationProbeAndLadder) {
  DWORD cbName = kPoison, cbData = kPoison, type = 0;
  EXPECT_EQ(EnumPrinterDataW(admin, 0, nullptr, 0, &cbName, &type, nullptr, 0, &cbData), (DWORD)ERROR_NO_MORE_ITEMS);
  const std::u16string names[] = {u"HelpFileName", u"RAM", u"LogFileName"};
  const DWORD sizes[] = {18, 4, 30};
  std::string fill(64, 'x');
  for (size_t i = 0; i < std::size(names); i++)
    ASSERT_EQ(SetPrinterDataW(admin, (LPWSTR)names[i].c_str(), REG_BINARY, (LPBYTE)fill.data(), sizes[i]),
              (DWORD)ERROR_SUCCESS);
  // Both sizes 0: the largest name and data of all values.
  EXPECT_EQ(EnumPrinterDataW(admin, 5, nullptr, 0, &cbName, &type, nullptr, 0, &cbData), (DWORD)ERROR_SUCCESS);
  EXPECT_EQ(cbName, Bytes(u"HelpFileName"));
  EXPECT_EQ(cbData, 30u);
  struct Row {
    DWORD index;
    DWORD cbName, cbData;
    DWORD result;
    DWORD nameOut, dataOut;
  };
  // For "LogFileName" the name takes 24 bytes. 24 and 30 are just enough; one character less for
  // the name, or one byte less for the data, gives ERROR_MORE_DATA, and both sizes are reported
  // whichever was short. Past the last value neither size is written.
  const Row rows[] = {
      {0, 64, 64, ERROR_SUCCESS, Bytes(names[0]), 18},  // 0
      {1, 64, 64, ERROR_SUCCESS, Bytes(names[1]), 4},
      {2, 64, 64, ERROR_SUCCESS, Bytes(names[2]), 30},
      {2, Bytes(names[2]), 30, ERROR_SUCCESS, Bytes(names[2]), 30},
      {2, Bytes(names[2]) - 2, 30, ERROR_MORE_DATA, Bytes(names[2]), 30},
      {2, Bytes(names[2]), 29, ERROR_MORE_DATA, Bytes(names[2]), 30},  // 5
      {3, 64, 64, ERROR_NO_MORE_ITEMS, kPoison, kPoison},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    // 32 characters are the 64 bytes that the rows pass: the name size of this call is in bytes,
    // not characters.
    WCHAR name[32];
    BYTE data[64];
    memset(data, kPattern, sizeof data);
    DWORD outName = kPoison, outData = kPoison, t = kPoison;
    EXPECT_EQ(EnumPrinterDataW(admin, rows[i].index, name, rows[i].cbName, &outName, &t, data, rows[i].cbData, &outData),
              rows[i].result)
        << "row " << i;
    EXPECT_EQ(outName, rows[i].nameOut) << "row " << i;
    EXPECT_EQ(outData, rows[i].dataOut) << "row " << i;
    if (rows[i].result == ERROR_SUCCESS) {
      EXPECT_EQ(std::u16string(name), names[rows[i].index]) << "row " << i;
      EXPECT_EQ(t, (DWORD)REG_BINARY) << "row " << i;
      // The byte behind the data must keep the fill pattern. The largest value has 30 bytes, so
      // the index stays within the 64 of the array.
      EXPECT_EQ(data[outData], kPattern) << "row " << i;
    }
  }
  // The pointer for the name's size is required, even in the probe form.
  EXPECT_EQ(EnumPrinterDataW(admin, 0, nullptr, 0, nullptr, &type, nullptr, 0, &cbData), kNullRef);
}

// Checks levels 2 and 3 for their exact size and the place of their strings, then the level and
// environment arguments, then the driver directory. The driver is registered with plain file names
// or paths, but its record answers with full paths in the driver folder.
TEST_F(PrinterDataTest, DriverRecordsAreExactAndPacked) {
  const std::u16string folder = kDriverFolder;
  const std::u16string path = folder + u"\\zeptgr.dll", data = folder + u"\\zept148.zmd",
                       config = folder + u"\\zeptui.dll", help = folder + u"\\zept.hlp";
  const std::u16string deps[] = {folder + u"\\zeptexc.dll", folder + u"\\zeptout.dll"};
  const DWORD strings2 = Bytes(kDriver) + Bytes(u"Windows x64") + Bytes(path) + Bytes(data) + Bytes(config);
  // Each name has its own terminator, and the 2 bytes more are the empty name that ends the list.
  const DWORD depBytes = Bytes(deps[0]) + Bytes(deps[1]) + 2;
  struct Row {
    DWORD level;
    DWORD needed;
  };
  const Row rows[] = {
      {2, (DWORD)sizeof(DRIVER_INFO_2W) + strings2},  // 0
      {3, (DWORD)sizeof(DRIVER_INFO_3W) + strings2 + Bytes(help) + depBytes},
  };
  HANDLE h = Open(kPrinter, PRINTER_ACCESS_USE);
  for (size_t i = 0; i < std::size(rows); i++) {
    std::string what = "level " + std::to_string(rows[i].level);
    std::vector<BYTE> buf = RunLadder(
        [&](LPBYTE b, DWORD cb, LPDWORD n) { return GetPrinterDriverW(h, nullptr, rows[i].level, b, cb, n); },
        rows[i].needed, what.c_str());
    ASSERT_FALSE(buf.empty()) << what;
    // The level 3 structure begins with the members of level 2, so one pointer type serves both.
    // The members beyond them are read below for level 3 alone, since in a level 2 buffer that
    // space holds strings.
    const DRIVER_INFO_3W *di = (const DRIVER_INFO_3W *)buf.data();
    size_t rec = rows[i].level == 2 ? sizeof(DRIVER_INFO_2W) : sizeof(DRIVER_INFO_3W);
    EXPECT_EQ(di->cVersion, 3u) << what;
    ExpectPacked(buf.data(), rec, rows[i].needed, di->pName, kDriver, what + " pName");
    ExpectPacked(buf.data(), rec, rows[i].needed, di->pEnvironment, u"Windows x64", what + " pEnvironment");
    ExpectPacked(buf.data(), rec, rows[i].needed, di->pDriverPath, path, what + " pDriverPath");
    ExpectPacked(buf.data(), rec, rows[i].needed, di->pDataFile, data, what + " pDataFile");
    ExpectPacked(buf.data(), rec, rows[i].needed, di->pConfigFile, config, what + " pConfigFile");
    if (rows[i].level == 3) {
      ExpectPacked(buf.data(), rec, rows[i].needed, di->pHelpFile, help, what + " pHelpFile");
      ExpectPacked(buf.data(), rec, rows[i].needed, di->pDependentFiles, deps[0], what + " first dependent file");
      // The second name starts right behind the first one's terminator, hence size() + 1.
      LPCWSTR second = di->pDependentFiles + deps[0].size() + 1;
      EXPECT_EQ(std::u16string(second), deps[1]);
      EXPECT_EQ(second[deps[1].size() + 1], u'\0') << "the list ends with an empty name";
      EXPECT_EQ(di->pMonitorName, nullptr);
      EXPECT_EQ(di->pDefaultDataType, nullptr);
    }
  }
  struct BadRow {
    const char16_t *env;
    DWORD level;
    DWORD error;
  };
  // The last row differs from the real environment name only in case. Its error of 0 means that
  // the arguments are accepted, so the call fails merely for its empty buffer, with
  // ERROR_INSUFFICIENT_BUFFER.
  const BadRow bad[] = {
      {nullptr, 1, ERROR_INVALID_LEVEL},  // 0
      {nullptr, 4, ERROR_INVALID_LEVEL},
      {u"Windows NT x86", 3, ERROR_UNKNOWN_PRINTER_DRIVER},
      {u"Amiga", 3, ERROR_INVALID_ENVIRONMENT},
      {u"windows X64", 3, 0},
  };
  for (size_t i = 0; i < std::size(bad); i++) {
    DWORD needed = 0;
    SetLastError(kPoison);
    EXPECT_FALSE(GetPrinterDriverW(h, (LPWSTR)bad[i].env, bad[i].level, nullptr, 0, &needed)) << "row " << i;
    EXPECT_EQ(GetLastError(), bad[i].error ? bad[i].error : (DWORD)ERROR_INSUFFICIENT_BUFFER) << "row " << i;
  }
  ClosePrinter(h);
  // The directory ends at the environment's folder, without the version folder "3" below it. The
  // result is a bare string with no record in front, so its size is (37 + 1) * 2 = 76 bytes.
  const std::u16string dir = u"C:\\Windows\\System32\\spool\\drivers\\x64";
  std::vector<BYTE> d = RunLadder(
      [&](LPBYTE b, DWORD cb, LPDWORD n) { return GetPrinterDriverDirectoryW(nullptr, nullptr, 1, b, cb, n); }, Bytes(dir),
      "driver directory");
  ASSERT_FALSE(d.empty());
  EXPECT_EQ(std::u16string((const char16_t *)d.data()), dir);
}

// Rows after the first two change one argument each. The first two both add "Another Driver", so
// adding a driver that exists already is accepted. A null environment is allowed, and a driver
// file that is not there is noticed when the record is added.
TEST_F(PrinterDataTest, AddPrinterDriverChecks) {
  struct Row {
    const char *user;
    DWORD level;
    DWORD version;
    const char16_t *env;
    const char16_t *driverPath;
    DWORD error;
  };
  const Row rows[] = {
      {"Administrator", 3, 3, nullptr, u"zeptgr.dll", 0},  // 0
      {"Administrator", 2, 3, u"Windows x64", u"zeptgr.dll", 0},
      {"Administrator", 1, 3, nullptr, u"zeptgr.dll", ERROR_INVALID_LEVEL},
      {"Administrator", 3, 2, nullptr, u"zeptgr.dll", ERROR_INVALID_PARAMETER},
      {"Administrator", 3, 3, u"Amiga", u"zeptgr.dll", ERROR_INVALID_ENVIRONMENT},
      {"Administrator", 3, 3, nullptr, u"missing.dll", ERROR_FILE_NOT_FOUND},  // 5
      {"Administrator", 3, 3, nullptr, nullptr, ERROR_INVALID_PARAMETER},
      {"alice", 3, 3, nullptr, u"zeptgr.dll", ERROR_ACCESS_DENIED},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    As(rows[i].user);
    // The larger structure is used for level 2 as well, as its first members are the same.
    DRIVER_INFO_3W di = {};
    di.cVersion = rows[i].version;
    di.pName = (LPWSTR)u"Another Driver";
    di.pEnvironment = (LPWSTR)rows[i].env;
    di.pDriverPath = (LPWSTR)rows[i].driverPath;
    di.pDataFile = (LPWSTR)u"model.zmd";
    di.pConfigFile = (LPWSTR)u"zeptui.dll";
    SetLastError(kPoison);
    BOOL ok = AddPrinterDriverW(nullptr, rows[i].level, (LPBYTE)&di);
    EXPECT_EQ(!!ok, rows[i].error == 0) << "row " << i;
    if (!ok) {
      EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
    }
  }
}

// Every file of a driver record is a plain name in the driver folder or a fully qualified path of
// plain names: a name that could climb out of a folder, reach a device or a network path, or
// break the stored list of dependent files is refused and nothing is recorded.
TEST_F(PrinterDataTest, AddPrinterDriverTakesOnlyPlainFileNames) {
  // Says which member of the record gets the row's name; the others get good names, so a refusal
  // can only come from that one.
  enum Field { kPath, kData, kConfig, kHelp, kDependent };
  struct Row {
    Field field;
    const char16_t *name;  // dependent files: the list, each name ending with a 0
    DWORD error;
  };
  // Some rows look harmless: "C:evil.zmd" is relative to the drive's current folder, "nul.zmd" is
  // still the device despite its extension, and a final dot is dropped by Windows, so the name
  // would mean another file. "COM10.zmd" is accepted because the reserved port names have one
  // digit. In row 16 the first dependent name is good and the second is not, so the whole list has
  // to be checked.
  const Row rows[] = {
      {kData, u"..\\..\\..\\..\\..\\..\\evil.zmd", ERROR_INVALID_PARAMETER},  // 0
      {kData, u"C:\\Windows\\..\\evil.zmd", ERROR_INVALID_PARAMETER},
      {kData, u"sub/evil.zmd", ERROR_INVALID_PARAMETER},
      {kData, u"C:evil.zmd", ERROR_INVALID_PARAMETER},
      {kData, u"..", ERROR_INVALID_PARAMETER},
      {kData, u"nul.zmd", ERROR_INVALID_PARAMETER},  // 5
      {kData, u"evil.zmd.", ERROR_INVALID_PARAMETER},
      {kData, u"\\\\server\\share\\evil.zmd", ERROR_INVALID_PARAMETER},
      {kData, u"\\Windows\\evil.zmd", ERROR_INVALID_PARAMETER},
      {kData, u"C:\\Windows\\.\\evil.zmd", ERROR_INVALID_PARAMETER},
      {kData, u"C:\\", ERROR_INVALID_PARAMETER},  // 10
      {kData, u"C:\\Windows\\NUL", ERROR_INVALID_PARAMETER},
      {kPath, u"..\\3\\zeptgr.dll", ERROR_INVALID_PARAMETER},
      {kConfig, u"..\\..\\..\\..\\userenv.dll", ERROR_INVALID_PARAMETER},
      {kHelp, u"..\\zept.hlp", ERROR_INVALID_PARAMETER},
      {kHelp, u"C:/drv/zorhlpjp.chm", ERROR_INVALID_PARAMETER},  // 15
      {kDependent, u"zeptexc.dll\0..\\evil.dll\0", ERROR_INVALID_PARAMETER},
      {kDependent, u"zeptexc.dll|zeptout.dll\0", ERROR_INVALID_PARAMETER},
      {kDependent, u"CON\0", ERROR_INVALID_PARAMETER},
      {kData, u"zept 148.v2.zmd", 0},
      {kData, u"COM10.zmd", 0},  // 20
      {kData, u"C:\\Windows\\model.zmd", 0},
      {kPath, u"C:\\Windows\\System32\\spool\\drivers\\x64\\3\\zeptgr.dll", 0},
      {kHelp, u"zorhlpjp.chm", 0},
      {kDependent, u"zeptexc.dll\0zeptout.dll\0", 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    // Each row has its own driver name, from "Plain Driver A" in row 0 to "Plain Driver Y" in row
    // 24. With a shared name, a driver recorded by one row would hide what another row did.
    const std::u16string driver = u"Plain Driver " + std::u16string(1, (char16_t)(u'A' + i));
    DRIVER_INFO_3W di = {};
    di.cVersion = 3;
    di.pName = (LPWSTR)driver.c_str();
    di.pDriverPath = (LPWSTR)(r.field == kPath ? r.name : u"zeptgr.dll");
    di.pDataFile = (LPWSTR)(r.field == kData ? r.name : u"zept148.zmd");
    di.pConfigFile = (LPWSTR)(r.field == kConfig ? r.name : u"zeptui.dll");
    di.pHelpFile = (LPWSTR)(r.field == kHelp ? r.name : u"zept.hlp");
    // The written zero ends the one name, and the literal's own zero ends the list.
    di.pDependentFiles = (LPWSTR)(r.field == kDependent ? r.name : u"zeptexc.dll\0");
    SetLastError(kPoison);
    BOOL ok = AddPrinterDriverW(nullptr, 3, (LPBYTE)&di);
    EXPECT_EQ(!!ok, r.error == 0) << "row " << i;
    if (ok) continue;
    EXPECT_EQ(GetLastError(), r.error) << "row " << i;
    // Nothing was recorded: no printer can use the driver.
    PRINTER_INFO_2W pi = {};
    pi.pPrinterName = (LPWSTR)u"Plain Printer";
    pi.pPortName = (LPWSTR)u"LPT1:";
    pi.pDriverName = (LPWSTR)driver.c_str();
    SetLastError(kPoison);
    // A driver that was recorded in spite of the error would let this call succeed, so the unknown
    // driver error is the proof that nothing was kept.
    HANDLE h = AddPrinterW(nullptr, 2, (LPBYTE)&pi);
    EXPECT_EQ(h, nullptr) << "row " << i;
    if (h) ClosePrinter(h);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_UNKNOWN_PRINTER_DRIVER) << "row " << i;
  }
}

// The data file of the driver record `driver` made again with `dataFile`; true when it was.
bool ReAddDriver(const char16_t *driver, const char16_t *dataFile) {
  // Help file, dependent files and environment stay null. The name may be that of an existing
  // driver, whose record is then replaced.
  DRIVER_INFO_3W di = {};
  di.cVersion = 3;
  di.pName = (LPWSTR)driver;
  di.pDriverPath = (LPWSTR)u"zeptgr.dll";
  di.pDataFile = (LPWSTR)dataFile;
  di.pConfigFile = (LPWSTR)u"zeptui.dll";
  return AddPrinterDriverW(nullptr, 3, (LPBYTE)&di) != FALSE;
}

// The data file named by the driver record of printer `printer`, "" when it cannot be read.
std::u16string DataFileOf(const char16_t *printer) {
  PRINTER_DEFAULTSW d = {nullptr, nullptr, PRINTER_ACCESS_USE};
  HANDLE h = nullptr;
  if (!OpenPrinterW((LPWSTR)printer, &h, &d)) return u"";
  DWORD needed = 0;
  // The first call only fetches the size. If it fails for another reason `needed` stays 0, the
  // second call is skipped and the result is empty.
  GetPrinterDriverW(h, nullptr, 3, nullptr, 0, &needed);
  std::vector<BYTE> buf(needed);
  std::u16string file;
  if (needed && GetPrinterDriverW(h, nullptr, 3, buf.data(), needed, &needed))
    file = ((const DRIVER_INFO_3W *)buf.data())->pDataFile;
  ClosePrinter(h);
  // The record holds a full path and the tests compare bare names. Without a backslash rfind gives
  // npos, and npos + 1 is 0, so the text is returned whole, the empty one included.
  return file.substr(file.rfind(u'\\') + 1);
}

// args: the driver's new data file (ASCII).
ZEPT_CHILD(ReAddTestDriver) {
  // Widens byte by byte, which is right for ASCII alone.
  const std::u16string file(args[0].begin(), args[0].end());
  return ReAddDriver(kDriver, file.c_str()) ? 0 : 10;
}

// Each query answers the record as it is now: after the driver was made again here or by
// another process, and for each printer with its own driver.
TEST_F(PrinterDataTest, DriverRecordIsReadAsItIsNow) {
  // A second driver with its own printer shows whether a query for one printer could be answered
  // with another's record.
  ASSERT_TRUE(ReAddDriver(u"Annex Driver", u"annex.zmd"));
  PRINTER_INFO_2W pi = {};
  pi.pPrinterName = (LPWSTR)u"Zept Annex";
  pi.pPortName = (LPWSTR)u"LPT1:";
  pi.pDriverName = (LPWSTR)u"Annex Driver";
  HANDLE annex = AddPrinterW(nullptr, 2, (LPBYTE)&pi);
  ASSERT_NE(annex, nullptr) << GetLastError();
  ClosePrinter(annex);
  struct Step {
    const char *child;  // the new data file made by a child; null: made here (or none)
    const char16_t *here;
    const char16_t *printer;
    const char16_t *want;
  };
  // The steps run in order and each reads one data file. Step 1 repeats a query unchanged and step
  // 3 returns to the first printer after the other was read. Step 4 changes the record in this
  // process and step 5 in a child, so an answer remembered here from step 4 would still say
  // "here.zmd". Step 6 shows that the other driver was not touched.
  const Step steps[] = {
      {nullptr, nullptr, kPrinter, u"zept148.zmd"},  // 0
      {nullptr, nullptr, kPrinter, u"zept148.zmd"},
      {nullptr, nullptr, u"Zept Annex", u"annex.zmd"},
      {nullptr, nullptr, kPrinter, u"zept148.zmd"},
      {nullptr, u"here.zmd", kPrinter, u"here.zmd"},
      {"child.zmd", nullptr, kPrinter, u"child.zmd"},  // 5
      {nullptr, nullptr, u"Zept Annex", u"annex.zmd"},
  };
  for (size_t i = 0; i < std::size(steps); i++) {
    const Step &s = steps[i];
    if (s.here) {
      ASSERT_TRUE(ReAddDriver(kDriver, s.here)) << "step " << i;
    }
    if (s.child) {
      ASSERT_EQ(0, zepttest::RunChild("ReAddTestDriver", {s.child})) << "step " << i;
    }
    EXPECT_EQ(DataFileOf(s.printer), std::u16string(s.want)) << "step " << i;
  }
}

// The comment of printer `printer` set to `comment` through level 2; true when it was.
bool SetComment(const char16_t *printer, const char16_t *comment) {
  PRINTER_DEFAULTSW d = {nullptr, nullptr, PRINTER_ALL_ACCESS};
  HANDLE h = nullptr;
  if (!OpenPrinterW((LPWSTR)printer, &h, &d)) return false;
  DWORD needed = 0;
  GetPrinterW(h, 2, nullptr, 0, &needed);
  std::vector<BYTE> buf(needed);
  bool ok = needed && GetPrinterW(h, 2, buf.data(), needed, &needed);
  if (ok) {
    // Copies the structure but not its strings: apart from the new comment the pointers lead into
    // `buf`, which must therefore live until SetPrinterW returns.
    PRINTER_INFO_2W pi = *(PRINTER_INFO_2W *)buf.data();
    pi.pComment = (LPWSTR)comment;
    ok = SetPrinterW(h, 2, (LPBYTE)&pi, 0) != FALSE;
  }
  ClosePrinter(h);
  return ok;
}

// The comment and the job count of printer `printer` through level 2.
std::pair<std::u16string, DWORD> CommentAndJobs(const char16_t *printer) {
  PRINTER_DEFAULTSW d = {nullptr, nullptr, PRINTER_ACCESS_USE};
  HANDLE h = nullptr;
  if (!OpenPrinterW((LPWSTR)printer, &h, &d)) return {u"(closed)", 0};
  DWORD needed = 0;
  GetPrinterW(h, 2, nullptr, 0, &needed);
  std::vector<BYTE> buf(needed);
  // Three texts keep the cases apart: "(closed)" when the printer cannot be opened, "(none)" when
  // its record cannot be read, and an empty text when it has no comment.
  std::pair<std::u16string, DWORD> out(u"(none)", 0);
  if (needed && GetPrinterW(h, 2, buf.data(), needed, &needed)) {
    const PRINTER_INFO_2W *pi = (const PRINTER_INFO_2W *)buf.data();
    out = {pi->pComment ? pi->pComment : u"", pi->cJobs};
  }
  ClosePrinter(h);
  return out;
}

// args: the printer's new comment (ASCII).
ZEPT_CHILD(SetTestComment) {
  const std::u16string comment(args[0].begin(), args[0].end());
  return SetComment(kPrinter, comment.c_str()) ? 0 : 10;
}

// The printer's record answers as it is now: after its comment was changed here or by another
// process, and while a job of it is open.
TEST_F(PrinterDataTest, PrinterRecordIsReadAsItIsNow) {
  ASSERT_EQ(CommentAndJobs(kPrinter), std::make_pair(std::u16string(u"second floor"), (DWORD)0));
  // The same query again with nothing changed in between, so that a second answer is compared with
  // the first before the comment is altered.
  ASSERT_EQ(CommentAndJobs(kPrinter), std::make_pair(std::u16string(u"second floor"), (DWORD)0));
  ASSERT_TRUE(SetComment(kPrinter, u"here"));
  EXPECT_EQ(CommentAndJobs(kPrinter), std::make_pair(std::u16string(u"here"), (DWORD)0));
  ASSERT_EQ(0, zepttest::RunChild("SetTestComment", {"child"}));
  EXPECT_EQ(CommentAndJobs(kPrinter), std::make_pair(std::u16string(u"child"), (DWORD)0));
  HANDLE h = Open(kPrinter, PRINTER_ACCESS_USE);
  DOC_INFO_1W doc = {(LPWSTR)u"job", nullptr, (LPWSTR)u"RAW"};
  ASSERT_NE(0u, StartDocPrinterW(h, 1, (LPBYTE)&doc));
  // The count is read through a handle of its own while the document is open on `h`, so the job
  // must show at once and not just after EndDocPrinter.
  EXPECT_EQ(CommentAndJobs(kPrinter), std::make_pair(std::u16string(u"child"), (DWORD)1));
  EXPECT_TRUE(EndDocPrinter(h));
  ClosePrinter(h);
}

// The value `name` of printer `printer`'s driver data as text: "(missing)" when the printer has
// no such value, "(error N)" on another failure.
std::u16string ValueOf(const char16_t *printer, const char16_t *name) {
  PRINTER_DEFAULTSW d = {nullptr, nullptr, PRINTER_ACCESS_USE};
  HANDLE h = nullptr;
  if (!OpenPrinterW((LPWSTR)printer, &h, &d)) return u"(closed)";
  DWORD type = 0, needed = 0;
  WCHAR buf[64] = {};
  // The buffer is zeroed and the last character is withheld from the call, so the text always ends
  // in a zero. Values of up to 126 bytes fit; a longer one comes back as "(error N)".
  DWORD rc = GetPrinterDataW(h, (LPWSTR)name, &type, (LPBYTE)buf, sizeof buf - sizeof(WCHAR), &needed);
  ClosePrinter(h);
  if (rc == ERROR_FILE_NOT_FOUND) return u"(missing)";
  if (rc != ERROR_SUCCESS) {
    const std::string n = std::to_string(rc);
    return u"(error " + std::u16string(n.begin(), n.end()) + u")";
  }
  // Takes off the terminator that SetValue stored: "one" has 8 bytes, so 4 - 1 = 3 characters.
  // With no data the subtraction is 0 - 0 and the text is empty.
  return std::u16string((const char16_t *)buf, needed / sizeof(WCHAR) - (needed >= sizeof(WCHAR)));
}

// Sets (or with a null `value` deletes) the value `name` of printer `printer`; true when done.
bool SetValue(const char16_t *printer, const char16_t *name, const char16_t *value) {
  PRINTER_DEFAULTSW d = {nullptr, nullptr, PRINTER_ALL_ACCESS};
  HANDLE h = nullptr;
  if (!OpenPrinterW((LPWSTR)printer, &h, &d)) return false;
  const std::u16string v = value ? value : u"";
  // A null `value` deletes, while an empty text is stored as its terminator alone, 2 bytes. The
  // two must not be mixed up, as ValueOf reads the one as "(missing)" and the other as "".
  DWORD rc = value ? SetPrinterDataW(h, (LPWSTR)name, REG_SZ, (LPBYTE)v.c_str(), Bytes(v))
                   : DeletePrinterDataW(h, (LPWSTR)name);
  ClosePrinter(h);
  return rc == ERROR_SUCCESS;
}

// args: the value name and its new text, or "-" to delete it (ASCII).
ZEPT_CHILD(SetTestValue) {
  // The arguments of a child are text and cannot be null, so "-" stands for deletion and is turned
  // into a null pointer here.
  const std::u16string name(args[0].begin(), args[0].end()), value(args[1].begin(), args[1].end());
  return SetValue(kPrinter, name.c_str(), value == u"-" ? nullptr : value.c_str()) ? 0 : 10;
}

// A value is read as it is now: asked again unchanged, after it was set or deleted here or by
// another process, and after the same name of another printer changed.
TEST_F(PrinterDataTest, ValueIsReadAsItIsNow) {
  // The second printer uses the same driver as the first, so the two differ only in their own
  // data.
  PRINTER_INFO_2W pi = {};
  pi.pPrinterName = (LPWSTR)u"Zept Annex";
  pi.pPortName = (LPWSTR)u"LPT1:";
  pi.pDriverName = (LPWSTR)kDriver;
  HANDLE annex = AddPrinterW(nullptr, 2, (LPBYTE)&pi);
  ASSERT_NE(annex, nullptr) << GetLastError();
  ClosePrinter(annex);
  struct Step {
    const char16_t *here;    // set here to this text ("-": deleted); null: nothing
    const char *child;       // set by a child to this text ("-": deleted); null: nothing
    const char16_t *printer; // whose value is then read
    const char16_t *want;
  };
  // Sets, deletions and plain reads alternate between this process and a child. Step 3 finds
  // nothing on the other printer although the first has a value. Steps 4, 7, 8 and 10 are changes
  // this process did not make itself: after the child's deletion in step 7 the text "three" must
  // not come back, and in step 10 a value found missing one step before must be seen again.
  const Step steps[] = {
      {nullptr, nullptr, kPrinter, u"(missing)"},  // 0
      {u"one", nullptr, kPrinter, u"one"},
      {nullptr, nullptr, kPrinter, u"one"},
      {nullptr, nullptr, u"Zept Annex", u"(missing)"},
      {nullptr, "two", kPrinter, u"two"},
      {nullptr, nullptr, kPrinter, u"two"},  // 5
      {u"three", nullptr, kPrinter, u"three"},
      {nullptr, "-", kPrinter, u"(missing)"},
      {nullptr, "four", kPrinter, u"four"},
      {u"-", nullptr, kPrinter, u"(missing)"},
      {nullptr, "five", kPrinter, u"five"},  // 10
  };
  for (size_t i = 0; i < std::size(steps); i++) {
    const Step &s = steps[i];
    if (s.here) {
      ASSERT_TRUE(SetValue(kPrinter, u"Kept", std::u16string(s.here) == u"-" ? nullptr : s.here)) << "step " << i;
    }
    if (s.child) {
      ASSERT_EQ(0, zepttest::RunChild("SetTestValue", {"Kept", s.child})) << "step " << i;
    }
    EXPECT_EQ(ValueOf(s.printer, u"Kept"), std::u16string(s.want)) << "step " << i;
    // Reads a second time under another spelling, which must lead to the same current value and
    // not to an older one kept under that spelling.
    EXPECT_EQ(ValueOf(s.printer, u"KEPT"), std::u16string(s.want)) << "step " << i;
  }
  // A value read many times in turn with others stays each its own.
  const char16_t *names[] = {u"A0", u"A1", u"A2", u"A3", u"A4", u"A5", u"A6", u"A7", u"A8", u"A9"};
  // Each value holds its own name as text, so any mix-up between the ten shows at once. Reading
  // them in turn for three rounds puts nine other reads between two reads of the same value.
  for (const char16_t *n : names) ASSERT_TRUE(SetValue(kPrinter, n, n));
  for (int round = 0; round < 3; round++)
    for (const char16_t *n : names) EXPECT_EQ(ValueOf(kPrinter, n), std::u16string(n)) << "round " << round;
}

}  // namespace

}  // namespace test_printerdata
