// The graphics library's own routines that stand beside shared settings routines: the log-file
// name of the printer, the node lookup of the command templates, the bidirectional flag of a
// document's settings, its form of the bidirectional refresh when a context opens, and its
// chapter handler, whose reset of the chapter default trays does nothing.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "core/items/feature_dispatch.h"
#include "core/model/model_image.h"

// Printer data "LogFileName" of the context's printer into `buffer` of `size` bytes. 0 for a
// null buffer or size 0 (the spooler is not asked), and when the value cannot be read or is no
// string; 1 otherwise. The text is terminated within the buffer.
BOOL PrnGetLogFileName(LPWSTR buffer, DWORD size, DriverContext *context);

// The first node of the context's model whose UI symbol is `symbol` and whose link symbol is
// `link`, or whose UiType carries the Identity bit (any link); null at the end of the list,
// for an empty list or without a model.
const UiNode *ModelFindNodeBySymbolsAny(WORD symbol, WORD link, const DriverContext *context);

// zdmBiDirect (item 710) from the stored bidirectional state: the ini file's "BidiFlag" when the
// printer is no client connection and its section has the key, else bit 0 of printer data
// "BidiFlag".
void BidiSyncEnvFlag(DriverContext *context);
// The graphics library's form of the refresh when a context opens: every device-settings area
// and the fonts, then, for a printer that is no client connection whose ini state is set, the
// printer-level items and zdmBidiFunc from the ini file. Nothing is written back. 1.
DWORD BidiRefreshOnOpenRendering(DriverContext *context);

// The graphics library's form of the chapter default trays' reset: does nothing, so the
// printer-state notification leaves zdmChapterDefTray1-3 (items 10278-10280) as they are.
void ChapterResetDefTraysRendering(DriverContext *context);
// The chapter set's notification handler of the graphics library: the shared handler, with the
// reset notification (10) answered by the form above.
INT ChapterOnNotifyRendering(DriverContext *context, DWORD code, void *record, void *work);
// The graphics library's ten feature handler sets: the core's, with the chapter handler above.
const FeatureHandlerSet *RenderGetFeatureSets(void);
