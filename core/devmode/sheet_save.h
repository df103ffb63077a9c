// What a property sheet, or the document properties without one, hands back and saves when
// it ends: the caller's output devmode with its collation settled, the document devmode.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Items of the sheet's environment bytes and settings it reads.
constexpr WORD ITEM_FUNC_SELECT_SORT = 61;  // zdmFuncSelectSort
constexpr WORD ITEM_CALL_SOURCE = 706;      // zdmCallSrc

// When the sheet's mode (its work-area sheet state) asks for a result with DM_UPDATE or
// DM_COPY: writes the context's devmode into the sheet's output devmode (header negotiated with
// the input devmode), never with a password, key or user code, and settles dmCollate and
// DM_COLLATE from the sort setting. 1.
BOOL SheetPrepareSave(DriverContext *context);
// The document devmode's public fields from the items, then the output devmode and the
// document's device areas. 1.
BOOL SheetSaveDocument(DriverContext *context);
BOOL SheetSaveDocumentEx(DriverContext *context, DWORD mode);
