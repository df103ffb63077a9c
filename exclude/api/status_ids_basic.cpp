// Status identifier handlers: group Basic.
#include "exclude/api/status_handlers.h"

StatusHandlerTable StatusHandlersBasic(void) { return {nullptr, 0}; }
