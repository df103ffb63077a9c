// The watermark commands every library answers: saving the current watermark into its entry.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

constexpr LONG WATERMARK_LIST_MAX = 32;     // entries shown and allowed
constexpr LONG WATERMARK_FIXED_COUNT = 5;   // entries 0-4 cannot be deleted

// Command 327: saves the current watermark as entry zdmWmID while watermarks are on and the
// entry exists. 1 when the code is the set's, else 0.
INT WatermarkOnCommand(DriverContext *context, WORD code, void *work);
