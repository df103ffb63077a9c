// A copy of a context's whole devmode buffer (public, private, printer and scratch areas) that
// goes back when the copy goes: a trial or a listing puts every byte back, whatever the rules
// or the loads changed.
#pragma once
#include <windows.h>

#include <string.h>

#include "core/devmode/devmode_layout.h"
#include "core/system/memory.h"

class ExcDevmodeSave {
 public:
  explicit ExcDevmodeSave(DriverContext *context)
      : devmode_(CtxGetDevmode(context)), size_(DevmodeGetBufferSize()) {
    if (devmode_) copy_ = (BYTE *)MemAllocZeroed(size_);
    if (copy_) memcpy(copy_, devmode_, size_);
  }
  ~ExcDevmodeSave() {
    if (copy_) memcpy(devmode_, copy_, size_);
    MemFree(copy_);
  }
  ExcDevmodeSave(const ExcDevmodeSave &) = delete;
  ExcDevmodeSave &operator=(const ExcDevmodeSave &) = delete;
  // FALSE when there was no devmode or no memory for the copy: nothing will be put back.
  bool ready() const { return copy_ != nullptr; }

 private:
  BYTE *devmode_;
  DWORD size_;
  BYTE *copy_ = nullptr;
};
