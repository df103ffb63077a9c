// The graphics library's own routines that stand beside shared settings routines: the log-file
// name of the printer and the node lookup of the command templates.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "core/model/model_image.h"

// Printer data "LogFileName" of the context's printer into `buffer` of `size` bytes. 0 for a
// null buffer or size 0 (the spooler is not asked), and when the value cannot be read or is no
// string; 1 otherwise. The text is terminated within the buffer.
BOOL PrnGetLogFileName(LPWSTR buffer, DWORD size, DriverContext *context);

// The first node of the context's model whose UI symbol is `symbol` and whose link symbol is
// `link`, or whose UiType carries the Identity bit (any link); null at the end of the list,
// for an empty list or without a model.
const UiNode *ModelFindNodeBySymbolsAny(WORD symbol, WORD link, const DriverContext *context);
