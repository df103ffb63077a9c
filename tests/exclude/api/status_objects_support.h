// Status identifier handlers of the objects group in the tests: a caller's structure with a
// guard behind it, and a handle whose context the handlers are called on as the cores call them.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
#include "core/items/item_values.h"
#include "exclude/api/api_handles.h"
#include "exclude/api/status_handlers.h"
#include "exclude/api/status_patterns.h"
#include "tests/exclude/api/api_handle_support.h"

namespace statustest {

constexpr BYTE kGuard = 0xA5;
constexpr size_t kGuardBytes = 16;

// A caller's structure of `size` bytes followed by a guard.
struct Structure {
  explicit Structure(size_t size, DWORD version = 1) : bytes(size + kGuardBytes, 0), size(size) {
    memset(bytes.data() + size, kGuard, kGuardBytes);
    Put(0, version);
  }
  StatusData *data() { return (StatusData *)bytes.data(); }
  void Put(size_t offset, DWORD value) { memcpy(bytes.data() + offset, &value, 4); }
  void Put16(size_t offset, SHORT value) { memcpy(bytes.data() + offset, &value, 2); }
  void PutText(size_t offset, const char *text) { memcpy(bytes.data() + offset, text, strlen(text) + 1); }
  DWORD At(size_t offset) const {
    DWORD v;
    memcpy(&v, bytes.data() + offset, 4);
    return v;
  }
  SHORT At16(size_t offset) const {
    SHORT v;
    memcpy(&v, bytes.data() + offset, 2);
    return v;
  }
  std::string Text(size_t offset) const { return std::string((const char *)bytes.data() + offset); }
  bool GuardIntact() const {
    for (size_t k = size; k < bytes.size(); k++)
      if (bytes[k] != kGuard) return false;
    return true;
  }
  std::vector<BYTE> bytes;
  size_t size;
};

inline const StatusHandlerRow *Handlers(DWORD id) {
  StatusHandlerTable table = StatusHandlersObjects();
  for (size_t i = 0; i < table.count; i++)
    if (table.rows[i].id == id) return &table.rows[i];
  return nullptr;
}

class StatusObjectsTest : public apitest::ApiHandleTest {
 protected:
  DWORD Set(DWORD id, Structure &s) {
    const StatusHandlerRow *h = Handlers(id);
    return h && h->set ? h->set(context, id, s.data(), nullptr, 0) : 0;
  }
  DWORD Check(DWORD id, Structure &s) {
    const StatusHandlerRow *h = Handlers(id);
    return h && h->check ? h->check(context, id, s.data(), nullptr, 0) : 0;
  }
  LONG Get(DWORD id, Structure *s, DWORD version = 1) {
    const StatusHandlerRow *h = Handlers(id);
    return h && h->get ? h->get(context, id, s ? s->data() : nullptr, version) : 0;
  }
  // A handle at `version` whose context the handlers run on.
  void Open(DWORD version) {
    handle = Enable(version);
    ASSERT_NE(0u, handle);
    context = ApiGetContext(handle);
    ASSERT_NE(nullptr, context);
  }
  void ClearError() { ApiGetBlock(handle)->lastError = 0; }
  LONG Error() { return (LONG)ApiGetBlock(handle)->lastError; }
  LONG Item(WORD item) { return (LONG)ItemGetValueById(context, item, nullptr); }
  std::string ItemText(WORD item) {
    ItemRow *row = nullptr;
    ULONGLONG address = ItemGetValueById(context, item, &row);
    if (!address || !row) return std::string();
    const char *text = (const char *)(ULONG_PTR)address;
    return std::string(text, strnlen(text, row->type & 0xFFFF));
  }
  DWORD handle = 0;
  DriverContext *context = nullptr;
};

}  // namespace statustest
