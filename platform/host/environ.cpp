// The host process environment behind the Win32 environment functions.
#include <errno.h>
#include <stdlib.h>
#include <unistd.h>

#include <mutex>
#include <vector>

#include "platform/internal/host_environ.h"

extern char **environ;

namespace host {

namespace {

// Guards the environment against concurrent changes made through this interface.
std::mutex &EnvLock() {
  static std::mutex *m = new std::mutex;  // never destroyed: used during process exit
  return *m;
}

bool EnvNamesEqualNoCase(const std::string &a, const std::string &b) {
  std::u16string wa = Utf8ToUtf16(a), wb = Utf8ToUtf16(b);
  if (wa.size() != wb.size()) return false;
  for (size_t i = 0; i < wa.size(); i++)
    if (FoldCase(wa[i]) != FoldCase(wb[i])) return false;
  return true;
}

// Names of the variables whose name equals `name` without regard to case.
std::vector<std::string> EnvSpellings(const std::string &name) {
  std::vector<std::string> out;
  for (char **e = environ; e && *e; e++) {
    const char *eq = *e;
    while (*eq && *eq != '=') eq++;
    std::string n(*e, (size_t)(eq - *e));
    if (EnvNamesEqualNoCase(n, name)) out.push_back(n);
  }
  return out;
}

}  // namespace

std::string GetEnv(const char *name) {
  std::lock_guard<std::mutex> g(EnvLock());
  const char *v = getenv(name);
  return v ? v : "";
}

void SetEnv(const char *name, const char *value) {
  std::lock_guard<std::mutex> g(EnvLock());
  if (value)
    setenv(name, value, 1);
  else
    unsetenv(name);
}

std::vector<std::string> EnvSnapshot() {
  std::lock_guard<std::mutex> g(EnvLock());
  std::vector<std::string> out;
  for (char **e = environ; e && *e; e++) out.emplace_back(*e);
  return out;
}

bool EnvLookup(const std::string &name, std::string &value) {
  std::lock_guard<std::mutex> g(EnvLock());
  if (name.empty() || name.find('=') != std::string::npos) return false;
  const char *v = getenv(name.c_str());
  if (!v) {
    std::vector<std::string> names = EnvSpellings(name);
    if (!names.empty()) v = getenv(names[0].c_str());
  }
  if (!v) return false;
  value = v;
  return true;
}

Err EnvAssign(const std::string &name, const char *value) {
  std::lock_guard<std::mutex> g(EnvLock());
  if (name.empty() || name.find('=') != std::string::npos) return 87;  // ERROR_INVALID_PARAMETER
  for (const std::string &n : EnvSpellings(name))
    if (n != name) unsetenv(n.c_str());
  int rc = value ? setenv(name.c_str(), value, 1) : unsetenv(name.c_str());
  return rc == 0 ? 0 : FromErrno(errno);
}

}  // namespace host
