// The job-information requests of the service library: a stand-alone query of one category
// that the exclusion handle and the settings API use, and the fetch and send of the client for
// the settings API's handlers.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Reads the UTF-16 value of `category` (`kind` 1 text) for the printer into `buffer`, taken to
// hold 18 bytes for categories 1, 3, 4, 7 and 8, 34 for 2 and 5, 130 for 6 and 2 for any other;
// a longer value is cut on its last character position. 1 when the library read the value;
// otherwise 0 with the buffer emptied. Loads, opens, closes and frees everything it uses.
DWORD JobInfoQueryValue(HANDLE printer, DWORD category, DWORD kind, LPWSTR buffer);
// The bytes JobInfoQueryValue takes `category`'s buffer to hold.
DWORD JobInfoQueryValueBytes(DWORD category);
// JobInfoFetchByMask and JobInfoSendByMask for the settings API.
void JobInfoFetchForApi(DriverContext *context, DWORD mask);
void JobInfoSendForApi(DriverContext *context, DWORD mask);
