// The status calls of `zeptsim api`: `get ID [VERSION]` and `set ID FIELD=VALUE...`, run
// through the service library's status exports.
#pragma once
#include <string>
#include <vector>

#include <windows.h>

namespace zeptsim {

// The words a status call at words[i] ("get" or "set") takes after its own name; -1 with `why`
// when the call is malformed (checked before anything is called).
int ApiStatusCallWords(const std::vector<std::string> &words, size_t i, std::string &why);
// Runs the status call at words[i] on `handle` and prints its answer, the handle's last error,
// the changed identifiers (set) and the structure's fields. FALSE with `why` when the library
// lacks the status exports.
bool ApiStatusCall(HMODULE module, DWORD handle, const std::vector<std::string> &words, size_t i, DWORD mode,
                   std::string &why);

}  // namespace zeptsim
