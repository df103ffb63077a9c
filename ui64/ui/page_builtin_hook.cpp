// The built-in page hook: the first handler offered every page and control message, before the
// feature handler sets. It never consumes a message.
#include <windows.h>

#include "core/items/services.h"

// Without a context (the document-start message 101 of the document events) there is nothing
// to act on. The captions it sets when two pages are initialised come with the page engine,
// whose page windows do not exist yet.
INT PageBuiltinHook(DriverContext *, PageRecord *, ControlRecord *, UINT) { return 0; }
