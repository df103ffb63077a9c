// LoadStringW: the buffer ladder, the read-only pointer of capacity 0, missing strings and
// blocks, and modules without string tables.
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/support/bundles.h"
#include "tests/support/machine_fixture.h"

namespace test_resource {

namespace {

using zepttest::BundleBytes;
using zepttest::MachineTest;
using zepttest::Narrow;

const DWORD kPoison = 0xdeadbeef;
const WCHAR kFill = 0xAAAA;
const std::u16string kPath = u"C:\\Windows\\System32\\zstr.dll";

class LoadStringTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    // Block 2 (ids 16-31) holds 17 and an empty 20; block 1 holds 0; 65535 ends the last block.
    zepttest::WriteHostFile(machine->HostPath(kPath),
                            BundleBytes({{0x409, {{0, u"zero"}, {17, u"Hello"}, {20, u""}, {65535, u"last"}}}}));
    module = LoadLibraryExW(kPath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(nullptr, module);
  }
  void TearDown() override {
    if (module) FreeLibrary(module);
    MachineTest::TearDown();
  }
  HMODULE module = nullptr;
};

TEST_F(LoadStringTest, BufferLadder) {
  const struct {
    UINT id;
    int capacity;
    int result;
    const char16_t *text;  // the buffer afterwards; null: untouched
    DWORD error;           // the last error afterwards
  } rows[] = {
      {17, 6, 5, u"Hello", kPoison},  // exact size
      {17, 7, 5, u"Hello", kPoison},  // one more
      {17, 5, 4, u"Hell", kPoison},   // one less: cut and terminated
      {17, 2, 1, u"H", kPoison},
      {17, 1, 0, u"", kPoison},  // 5
      {0x10011, 6, 5, u"Hello", kPoison},  // only the low 16 bits count
      {0, 10, 4, u"zero", kPoison},
      {65535, 10, 4, u"last", kPoison},
      {20, 10, 0, u"", kPoison},  // an empty string
      {18, 10, 0, u"", kPoison},  // 10: absent from a block that exists
      {1000, 10, 0, u"", ERROR_RESOURCE_NAME_NOT_FOUND},  // no such block
      {17, -1, 0, nullptr, ERROR_INVALID_PARAMETER},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    WCHAR buffer[16];
    std::fill(std::begin(buffer), std::end(buffer), kFill);
    SetLastError(kPoison);
    EXPECT_EQ(rows[i].result, LoadStringW(module, rows[i].id, buffer, rows[i].capacity)) << "row " << i;
    EXPECT_EQ(rows[i].error, GetLastError()) << "row " << i;
    if (!rows[i].text) {
      EXPECT_EQ(kFill, buffer[0]) << "row " << i;
      continue;
    }
    std::u16string want(rows[i].text);
    EXPECT_EQ(Narrow(want), Narrow(buffer)) << "row " << i;
    EXPECT_EQ(kFill, buffer[want.size() + 1]) << "row " << i << ": nothing written past the terminator";
  }
}

// Capacity 0: the buffer receives a read-only pointer to the string in the resource, which has
// no terminator.
TEST_F(LoadStringTest, CapacityZeroGivesThePointer) {
  const struct {
    UINT id;
    const char16_t *text;
  } rows[] = {{17, u"Hello"}, {0, u"zero"}, {20, u""}};
  for (size_t i = 0; i < std::size(rows); i++) {
    LPCWSTR p = nullptr;
    SetLastError(kPoison);
    int n = LoadStringW(module, rows[i].id, (LPWSTR)&p, 0);
    std::u16string want(rows[i].text);
    ASSERT_EQ((int)want.size(), n) << "row " << i;
    ASSERT_NE(nullptr, p) << "row " << i;
    EXPECT_EQ(Narrow(want), Narrow(std::u16string(p, (size_t)n))) << "row " << i;
    EXPECT_EQ(kPoison, GetLastError()) << "row " << i;
  }
  // The string of id 17 lies in the resource, directly after its count, unterminated: the next
  // count (string 18, empty) follows it.
  LPCWSTR p = nullptr;
  ASSERT_EQ(5, LoadStringW(module, 17, (LPWSTR)&p, 0));
  EXPECT_EQ(0, p[5]);
  EXPECT_EQ(5, p[-1]);
}

// Asked again and again, a string still comes from the module asked and follows the user's
// language: two modules with the same ids, a module loaded anew with other strings, and a block
// in two languages while the machine's language changes.
TEST_F(LoadStringTest, RepeatedLookupsFollowTheModuleAndTheLanguage) {
  auto text = [](HMODULE m, UINT id) {
    WCHAR buffer[16] = {};
    LoadStringW(m, id, buffer, 16);
    return Narrow(buffer);
  };
  const std::u16string other = u"C:\\Windows\\System32\\zstr2.dll";
  zepttest::WriteHostFile(machine->HostPath(other), BundleBytes({{0x409, {{17, u"Other"}, {40, u"more"}}}}));
  HMODULE second = LoadLibraryExW(other.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(nullptr, second);
  for (int round = 0; round < 3; round++) {
    EXPECT_EQ("Hello", text(module, 17)) << round;
    EXPECT_EQ("Other", text(second, 17)) << round;
  }
  // The first module goes and comes back with other strings.
  ASSERT_TRUE(FreeLibrary(module));
  module = nullptr;
  zepttest::WriteHostFile(machine->HostPath(kPath), BundleBytes({{0x409, {{1, u"one"}, {17, u"Again"}}}}));
  module = LoadLibraryExW(kPath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(nullptr, module);
  EXPECT_EQ("Again", text(module, 17));
  EXPECT_EQ("Other", text(second, 17));
  EXPECT_TRUE(FreeLibrary(second));
  // A block in two languages: the user's language decides at every lookup.
  const std::u16string both = u"C:\\Windows\\System32\\zstr3.dll";
  zepttest::WriteHostFile(machine->HostPath(both), BundleBytes({{0x407, {{17, u"Hallo"}}}, {0x409, {{17, u"Hello"}}}}));
  HMODULE two = LoadLibraryExW(both.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(nullptr, two);
  const struct {
    const char *lcid;
    const char *want;
  } rows[] = {{"", "Hello"}, {"1031", "Hallo"}, {"1031", "Hallo"}, {"", "Hello"}, {"1031", "Hallo"}};
  for (size_t i = 0; i < std::size(rows); i++) {
    ASSERT_TRUE(ZeptMachineSetSetting("lcid", rows[i].lcid)) << "row " << i;
    EXPECT_EQ(rows[i].want, text(two, 17)) << "row " << i;
  }
  ASSERT_TRUE(ZeptMachineSetSetting("lcid", ""));
  EXPECT_TRUE(FreeLibrary(two));
}

TEST_F(LoadStringTest, BadArgumentsAndModules) {
  SetLastError(kPoison);
  EXPECT_EQ(0, LoadStringW(module, 17, nullptr, 10));
  EXPECT_EQ((DWORD)ERROR_INVALID_PARAMETER, GetLastError());
  // The executable and a shared object have no string tables.
  const std::u16string so = u"C:\\Windows\\System32\\zplain.dll";
  std::filesystem::copy_file(ZEPT_BINARY_DIR "/tests/platform/kernel32/modules/mod_plain.so", machine->HostPath(so));
  HMODULE plain = LoadLibraryExW(so.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(nullptr, plain);
  for (HMODULE m : {plain, (HMODULE) nullptr}) {
    WCHAR buffer[8] = {kFill};
    SetLastError(kPoison);
    EXPECT_EQ(0, LoadStringW(m, 17, buffer, 8));
    EXPECT_EQ((DWORD)ERROR_RESOURCE_DATA_NOT_FOUND, GetLastError());
    EXPECT_EQ(0, buffer[0]);
  }
  EXPECT_TRUE(FreeLibrary(plain));
}

}  // namespace

}  // namespace test_resource
