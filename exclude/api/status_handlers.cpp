// The look-up of a status identifier's handlers over the three groups.
#include "exclude/api/status_handlers.h"

const StatusHandlerRow *StatusHandlersFor(DWORD id) {
  const StatusHandlerTable groups[] = {StatusHandlersBasic(), StatusHandlersJob(), StatusHandlersObjects()};
  for (const StatusHandlerTable &group : groups)
    for (size_t i = 0; i < group.count; i++)
      if (group.rows[i].id == id) return &group.rows[i];
  return nullptr;
}
