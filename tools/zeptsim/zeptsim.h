// Commands of the zeptsim tool.
#pragma once
#include <string>
#include <vector>

namespace zeptsim {

// Exit codes.
enum Exit { kOk = 0, kFailed = 1, kUsage = 2, kNoMachine = 3, kNoUser = 4 };

struct Args {
  std::vector<std::string> words;  // the words after the command's family and verb
  std::string machine;             // --machine DIR, else $ZEPT_MACHINE
  std::string as;                  // --as USER
};

// Prints an error "zeptsim: ..." to standard error and returns `code`.
int Fail(int code, const std::string &message);
// Chooses the machine named by the arguments; prints an error and returns false when there is
// none.
bool UseMachine(const Args &a);

int CmdMachineInit(const Args &a);
int CmdMachineShow(const Args &a);
int CmdMachineSet(const Args &a);

// Makes the process act as the user of --as (when given): kOk, or kNoMachine / kNoUser with
// an error printed.
int ActAs(const Args &a);
int CmdUserAdd(const Args &a);
int CmdUserList(const Args &a);

}  // namespace zeptsim
