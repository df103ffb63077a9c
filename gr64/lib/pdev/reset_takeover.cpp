// The job strings and devmode that a reset Pdev takes over.
#include "gr64/lib/pdev/reset_takeover.h"

#include "core/items/item_values.h"

namespace {

// In the order they are copied.
constexpr WORD kJobStringItems[] = {203, 204, 207, 202, 206, 231, 232, 208, 1112, 1114, 1113};

}  // namespace

void JobStringsCopy(DriverContext *newContext, DriverContext *oldContext) {
  if (!newContext || !oldContext) return;
  for (WORD id : kJobStringItems) ItemSetValueById(newContext, id, ItemGetValueById(oldContext, id, nullptr));
}

BOOL DevmodeTakeOverJob(const BYTE *, BYTE *) { return FALSE; }
