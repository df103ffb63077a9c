// A test program started with CreateProcessW:
//   exit N          exits with N
//   report FILE ... writes its current folder, its machine root and its arguments (one a line)
//                   to the host file FILE, then exits with 0
//   sleep           sleeps (at most 30 s) until it is ended
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include <windows.h>
#include "zeptsim/machine.h"

int main(int argc, char **argv) {
  if (argc >= 3 && strcmp(argv[1], "exit") == 0) return atoi(argv[2]);
  if (argc >= 3 && strcmp(argv[1], "report") == 0) {
    WCHAR dir[MAX_PATH];
    DWORD n = GetCurrentDirectoryW(MAX_PATH, dir);
    std::string cwd;
    for (DWORD i = 0; i < n; i++) cwd += (char)dir[i];
    std::ofstream f(argv[2], std::ios::binary | std::ios::trunc);
    f << cwd << "\n" << ZeptMachineRoot() << "\n";
    for (int i = 0; i < argc; i++) f << argv[i] << "\n";
    return 0;
  }
  if (argc >= 2 && strcmp(argv[1], "sleep") == 0) {
    std::this_thread::sleep_for(std::chrono::seconds(30));
    return 0;
  }
  return 100;
}
