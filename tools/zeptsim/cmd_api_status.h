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
// the changed identifiers (set) and the structure's fields; `failed` is set when the call
// answers its failure (-1). FALSE with `why` when the library lacks the status exports.
bool ApiStatusCall(HMODULE module, DWORD handle, const std::vector<std::string> &words, size_t i, DWORD mode,
                   bool &failed, std::string &why);
// A last error of the settings API with what it means ("7 (refused)"); the number alone for 0
// and for one the API does not define.
std::string ApiErrorText(LONG error);

}  // namespace zeptsim
