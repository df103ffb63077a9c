// Rebuilding chosen controls of open pages after the values they offer changed.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// One control of a page; a list of them ends with page id 0.
typedef struct PageControlPair {
  WORD pageId;
  WORD controlId;
} PageControlPair;

// Re-attaches each listed control whose page is open and has it.
void CtlReinitList(DriverContext *context, const PageControlPair *list);
void CtlReinitSourceTrays(DriverContext *context);
void CtlReinitPaperSizes(DriverContext *context);
void CtlReinitOutputTrays(DriverContext *context);
void CtlReinitLayoutTypes(DriverContext *context);
// The watermark list of the layout page, open or not, while a watermark is on.
void CtlReinitStampList(DriverContext *context);
// The 16 preset-name controls; the preset icon lists first correct a selection past the end.
void CtlReinitPresetNames(DriverContext *context);
