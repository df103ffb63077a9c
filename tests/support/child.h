// Child processes for multi-process tests. A test program registers child bodies with
// ZEPT_CHILD; RunChild starts the same program again in child mode, which runs that body (with
// the parent's machine, through the inherited ZEPT_MACHINE) and exits with its result.
#pragma once
#include <string>
#include <vector>

namespace zepttest {

typedef int (*ChildBody)(const std::vector<std::string> &args);

struct ChildRegistrar {
  ChildRegistrar(const char *name, ChildBody body);
};

#define ZEPT_CHILD(name)                                                      \
  static int ZeptChild_##name(const std::vector<std::string> &args);          \
  static ::zepttest::ChildRegistrar zeptChildReg_##name(#name, ZeptChild_##name); \
  static int ZeptChild_##name(const std::vector<std::string> &args)

// A started child: its process id.
struct Child {
  int pid = -1;
};

// Starts a child running body `name` with `args`; pid -1 on failure.
Child StartChild(const std::string &name, const std::vector<std::string> &args = {});
// Waits for a child; its exit code, or 128 + signal number when it was killed.
int WaitChild(Child &c);
// Kills a child with SIGKILL.
void KillChild(Child &c);
// Starts and waits.
int RunChild(const std::string &name, const std::vector<std::string> &args = {});

// Called by main(): runs a child body when the command line asks for one; -1 otherwise.
int MaybeRunChild(int argc, char **argv);

}  // namespace zepttest
