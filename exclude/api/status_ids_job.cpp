// Status identifier handlers: group Job.
#include "exclude/api/status_handlers.h"

StatusHandlerTable StatusHandlersJob(void) { return {nullptr, 0}; }
