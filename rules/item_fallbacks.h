// The per-item fallbacks: after the defaults of a working devmode are set, and at the end of
// every merge, the private items 35-634 are validated against the model when a control shows
// them, and the others are handed to their row of the fallback table, which keeps an acceptable
// value or stores a fixed default.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Modes of the walk.
enum FallbackMode : DWORD {
  FALLBACK_AFTER_DEFAULTS = 1,  // every handler that can store its default does
  FALLBACK_AFTER_MERGE = 2,     // handlers keep values they accept
};

// A handler: 1 when the value stays, 0 when it stored a new one.
typedef BOOL (*ItemFallbackProc)(WORD id, DWORD value, ItemRow *row, DWORD fallback, DWORD mode,
                                 DriverContext *context);

typedef struct ItemFallback {
  DWORD id;
  ItemFallbackProc handler;  // null: none
  DWORD fallback;            // the table default
} ItemFallback;

// Walked ids.
constexpr WORD FALLBACK_FIRST = 35;
constexpr WORD FALLBACK_LAST = 634;

// The table row of an id, or null when the id has no handler.
const ItemFallback *ItemFindFallback(WORD id);
// The walk over ids 35-634 on the context's working devmode (`devmode` is not read).
void ItemApplyFallbacks(const BYTE *devmode, DriverContext *context, DWORD mode);
// Whether the context's model code is the driver's own (the read-only descriptor's).
BOOL DriverIsModelCode(DWORD code);
