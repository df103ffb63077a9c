// The three libraries loaded through the machine's loader from the driver folder: each starts
// (its entry point accepts the process attach, so the load succeeds) and stops on its last
// free; all three live together; a second load of one shares its instance. Under the sanitizers
// a stop that leaves the start's allocations behind shows as a leak.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <windows.h>
#include "tests/support/machine_fixture.h"

namespace test_loader {

namespace {

using zepttest::Narrow;

constexpr char16_t kDriverFolder[] = u"C:\\Windows\\System32\\spool\\drivers\\x64\\3\\";

struct Deliverable {
  const char *built;
  const char16_t *winName;
};

const Deliverable kDeliverables[] = {
    {ZEPT_ZEPTUI_PATH, u"zeptui.dll"},
    {ZEPT_ZEPTGR_PATH, u"zeptgr.dll"},
    {ZEPT_ZEPTEXC_PATH, u"zeptexc.dll"},
};

class LoaderTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    for (const Deliverable &d : kDeliverables) {
      std::error_code ec;
      std::filesystem::copy_file(d.built, machine->HostPath(PathOf(d)), ec);
      ASSERT_FALSE(ec) << d.built << ": " << ec.message();
    }
  }
  static std::u16string PathOf(const Deliverable &d) { return std::u16string(kDriverFolder) + d.winName; }
};

TEST_F(LoaderTest, EachStartsAndStops) {
  for (size_t i = 0; i < std::size(kDeliverables); i++) {
    const Deliverable &d = kDeliverables[i];
    const std::u16string path = PathOf(d);
    for (int round = 0; round < 2; round++) {  // a start after a stop works as the first one
      HMODULE module = LoadLibraryW(path.c_str());
      ASSERT_NE(nullptr, module) << "row " << i << " round " << round << ": " << GetLastError();
      EXPECT_EQ(module, GetModuleHandleW(d.winName)) << "row " << i;
      WCHAR name[MAX_PATH] = {};
      EXPECT_NE(0u, GetModuleFileNameW(module, name, MAX_PATH)) << "row " << i;
      EXPECT_EQ(Narrow(path), Narrow(name)) << "row " << i;
      EXPECT_NE(nullptr, GetProcAddress(module, "DllMain")) << "row " << i;
      EXPECT_TRUE(FreeLibrary(module)) << "row " << i;
      EXPECT_EQ(nullptr, GetModuleHandleW(d.winName)) << "row " << i << " round " << round;
    }
  }
}

TEST_F(LoaderTest, AllThreeLiveTogether) {
  HMODULE modules[std::size(kDeliverables)] = {};
  for (size_t i = 0; i < std::size(kDeliverables); i++) {
    modules[i] = LoadLibraryW(PathOf(kDeliverables[i]).c_str());
    ASSERT_NE(nullptr, modules[i]) << "row " << i << ": " << GetLastError();
    for (size_t j = 0; j < i; j++) EXPECT_NE(modules[j], modules[i]) << "rows " << j << ", " << i;
  }
  // Stopped in another order than started: each stop leaves the others running.
  for (size_t i : {1, 0, 2}) {
    EXPECT_TRUE(FreeLibrary(modules[i])) << "row " << i;
    EXPECT_EQ(nullptr, GetModuleHandleW(kDeliverables[i].winName)) << "row " << i;
    for (size_t j = 0; j < std::size(kDeliverables); j++) {
      if (j == i || !GetModuleHandleW(kDeliverables[j].winName)) continue;
      EXPECT_EQ(modules[j], GetModuleHandleW(kDeliverables[j].winName)) << "rows " << i << ", " << j;
    }
  }
}

TEST_F(LoaderTest, SecondLoadSharesTheInstance) {
  for (size_t i = 0; i < std::size(kDeliverables); i++) {
    const Deliverable &d = kDeliverables[i];
    HMODULE first = LoadLibraryW(PathOf(d).c_str());
    ASSERT_NE(nullptr, first) << "row " << i << ": " << GetLastError();
    HMODULE second = LoadLibraryW(d.winName);  // by name: the loaded one
    EXPECT_EQ(first, second) << "row " << i;
    EXPECT_TRUE(FreeLibrary(second)) << "row " << i;
    EXPECT_EQ(first, GetModuleHandleW(d.winName)) << "row " << i;  // still running
    EXPECT_TRUE(FreeLibrary(first)) << "row " << i;
    EXPECT_EQ(nullptr, GetModuleHandleW(d.winName)) << "row " << i;
  }
}

}  // namespace

}  // namespace test_loader
