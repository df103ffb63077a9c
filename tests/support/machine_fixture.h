// A fresh simulated machine per test, in a temporary host folder removed afterwards.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include <windows.h>
#include "zeptsim/machine.h"

namespace zepttest {

// Makes a machine in a new temporary folder and chooses it for the process.
class TempMachine {
 public:
  TempMachine();
  ~TempMachine();
  TempMachine(const TempMachine &) = delete;
  TempMachine &operator=(const TempMachine &) = delete;
  const std::string &root() const { return root_; }
  // Host path of a Windows path of the machine ("" when it does not resolve).
  std::string HostPath(const std::u16string &winPath) const;

 private:
  std::string root_;
};

// Test fixture holding a TempMachine.
class MachineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  TempMachine *machine = nullptr;
};

// Writes and reads whole host files (test setup and checks).
void WriteHostFile(const std::string &path, const std::string &data);
std::string ReadHostFile(const std::string &path);
bool HostFileExists(const std::string &path);

// Printable form of a UTF-16 string for failure messages.
std::string Narrow(const std::u16string &s);

// Hex dump of the first difference between two byte strings, for golden-byte comparisons.
std::string DescribeDifference(const std::string &want, const std::string &got);

}  // namespace zepttest
