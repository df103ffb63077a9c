// The option-exclusion handle's texts and recorded slots. See exclude/exclusion/exc_handle.h.
#include "exclude/exclusion/exc_handle.h"

#include <string.h>

#include "core/system/memory.h"

namespace {

// A copy of `length` bytes of `text` into a new block; null when memory cannot be had.
LPSTR CopyText(LPCSTR text, INT length) {
  LPSTR copy = (LPSTR)MemAllocZeroed((SIZE_T)length);
  if (copy) memcpy(copy, text, (size_t)length);
  return copy;
}

// Replaces an owned text and its length; FALSE, the old one kept, when the copy fails.
BOOL ReplaceText(LPSTR *slot, INT *slotLength, LPCSTR text, INT length) {
  LPSTR copy = nullptr;
  if (text && length > 0) {
    copy = CopyText(text, length);
    if (!copy) return FALSE;
    copy[length - 1] = '\0';
  } else {
    length = 0;
  }
  MemFree(*slot);
  *slot = copy;
  *slotLength = length;
  return TRUE;
}

}  // namespace

void ExcHandleClearChange(ExcHandle *handle) {
  if (!handle) return;
  MemFree(handle->change);
  handle->change = nullptr;
  handle->changeLength = 0;
}

void ExcHandleClearRecords(ExcHandle *handle) {
  if (!handle) return;
  if (handle->recorded) memset(handle->recorded, 0, (size_t)handle->slotCount);
  if (handle->values) memset(handle->values, 0, sizeof(INT) * (size_t)handle->slotCount);
  ExcHandleClearChange(handle);
  MemFree(handle->base);
  handle->base = nullptr;
  handle->baseLength = 0;
}

BOOL ExcHandleSetBase(ExcHandle *handle, LPCSTR text, INT length) {
  return handle && ReplaceText(&handle->base, &handle->baseLength, text, length);
}

BOOL ExcHandleSetChange(ExcHandle *handle, LPCSTR text, INT length) {
  return handle && ReplaceText(&handle->change, &handle->changeLength, text, length);
}
