#include "tests/support/temp_machine.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "zeptsim/machine.h"

namespace zepttest {

TempMachine::TempMachine() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "zeptmachine.XXXXXX").string();
  char *dir = mkdtemp(tmpl.data());
  if (!dir) throw std::runtime_error("mkdtemp failed");
  root_ = dir;
  if (!ZeptMachineCreate(root_.c_str()) || !ZeptMachineUse(root_.c_str()))
    throw std::runtime_error("cannot make a machine");
  ZeptClockReset();
  ZeptFaultReset();
}

TempMachine::~TempMachine() {
  ZeptFaultReset();
  ZeptClockReset();
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

std::string TempMachine::HostPath(const std::u16string &winPath) const {
  char buf[4096];
  DWORD n = ZeptHostPathOf(winPath.c_str(), buf, sizeof buf);
  return n && n < sizeof buf ? std::string(buf, n) : std::string();
}

}  // namespace zepttest
