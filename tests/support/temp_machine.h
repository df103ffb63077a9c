// A fresh simulated machine in a temporary host folder, removed afterwards. Used by the tests'
// fixtures and by the benchmarks (no test framework needed).
#pragma once
#include <string>

#include <windows.h>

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

}  // namespace zepttest
