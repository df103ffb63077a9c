// A fresh simulated machine per test, in a temporary host folder removed afterwards.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include <windows.h>
#include "tests/support/temp_machine.h"
#include "zeptsim/machine.h"

namespace zepttest {

// Test fixture holding a TempMachine.
class MachineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  TempMachine *machine = nullptr;
};

// An absolute security descriptor whose DACL's only ACE grants Everyone `mask` (its buffers
// live in the object).
struct EveryoneOnlyDescriptor {
  explicit EveryoneOnlyDescriptor(DWORD mask);
  ~EveryoneOnlyDescriptor();
  EveryoneOnlyDescriptor(const EveryoneOnlyDescriptor &) = delete;
  EveryoneOnlyDescriptor &operator=(const EveryoneOnlyDescriptor &) = delete;
  SECURITY_DESCRIPTOR sd;
  BYTE acl[128];
  PSID everyone = nullptr;
  bool ok = false;
};

// Gives the file `path` a descriptor whose only ACE grants Everyone `mask`.
bool GrantEveryoneOnly(const char16_t *path, DWORD mask);

// Writes and reads whole host files (test setup and checks).
void WriteHostFile(const std::string &path, const std::string &data);
std::string ReadHostFile(const std::string &path);
bool HostFileExists(const std::string &path);

// Printable form of a UTF-16 string for failure messages.
std::string Narrow(const std::u16string &s);

// Hex dump of the first difference between two byte strings, for golden-byte comparisons.
std::string DescribeDifference(const std::string &want, const std::string &got);

}  // namespace zepttest
