// Status identifier handlers: group Objects.
#include "exclude/api/status_handlers.h"

StatusHandlerTable StatusHandlersObjects(void) { return {nullptr, 0}; }
