// The option-exclusion API: the life of an exclusion handle (its printer, its context bound
// with the stored bidirectional state and the user code) and the workers of the twelve Exc*
// exports. Strings are 8-bit in the ANSI code page; sizes are byte counts with the terminating
// zeros. Results: 0 done; 1 the destination is too small (the needed size is stored) or change
// text is waiting; -1 error; -2 missing data. A null destination counts as room 0, and the
// size out may be null everywhere.
#pragma once
#include <windows.h>

#include "exclude/exclusion/exc_handle.h"

// Binds a new context to the handle's printer (the old one released first, and the context
// caches emptied so it is built afresh), loads the bidirectional state (asking the printer
// when `askPrinter`) and the user code. 0, or -1 when no context can be had.
LONG ExcHandleBindContext(ExcHandle *handle, BOOL askPrinter);
// Clears the recorded slots, the change text and the base; with `rebind` binds a fresh context
// without asking the printer and answers as ExcHandleBindContext, else 0.
LONG ExcHandleReset(ExcHandle *handle, BOOL rebind);

// The path of the printer's settings ini.
LONG ExcApiGetIniFileName(LPCSTR printerName, LONG size, LPSTR destination, LONG *sizeOut);
// The printer's current settings as an 8-bit devmode (1172 bytes); only mode 1 is known.
LONG ExcApiGetDriverDevmode(LPCSTR printerName, LONG mode, LONG size, BYTE *destination, LONG *sizeOut);
// A new handle for the printer, or null.
ExcHandle *ExcApiGetExclusive(LPCSTR printerName);
// Frees a handle and all it owns; null is ignored.
void ExcApiFreeExclusive(ExcHandle *handle);
// The allowed values of a printer option, as a multi-string.
LONG ExcApiGetPrinterOption(ExcHandle *handle, LPCSTR name, LONG size, LPSTR destination, LONG *sizeOut);
// The text of a printer value.
LONG ExcApiGetPrinterValue(ExcHandle *handle, LPCSTR name, LONG size, LPSTR destination, LONG *sizeOut);
// The command lines of the user's text (`image` 0) or image watermarks, one block each.
LONG ExcApiGetWaterMarkList(ExcHandle *handle, LONG image, LONG size, LPSTR destination, LONG *sizeOut);
// Applies a command base; 1 when the constraints changed commands of it (the change's size out).
LONG ExcApiSetCommandBase(ExcHandle *handle, LPCSTR text, LONG *sizeOut);
LONG ExcApiGetCommandBase(ExcHandle *handle, LONG size, LPSTR destination, LONG *sizeOut);
// Applies the command of the text's first line; 1 when change text is waiting.
LONG ExcApiUpdateCommand(ExcHandle *handle, LPCSTR text, LONG *sizeOut);
// Hands out the pending change text once.
LONG ExcApiGetCommandChange(ExcHandle *handle, LONG size, LPSTR destination, LONG *sizeOut);
// The values a command may take, as a multi-string, by condition or (withTrial) by trial.
LONG ExcApiGetCommandValue(ExcHandle *handle, LPCSTR name, LONG withTrial, LONG size, LPSTR destination,
                           LONG *sizeOut);
