// The font-family combo boxes of the watermark, header and copy-protect dialogs, and the font
// enumeration shared with the substitution page.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// What the enumeration callback adds: list rows "face > device" (withDevice) or plain names.
typedef struct FontEnumRecord {
  DriverContext *context;
  HWND list;
  LPWSTR buffer;    // scratch for one row
  UINT addMessage;  // LB_ADDSTRING or CB_ADDSTRING
  BOOL withDevice;
} FontEnumRecord;

// Adds one TrueType family that does not start with '@'; always 1, so enumeration goes on.
INT CALLBACK FontSubEnumProc(const LOGFONTW *logfont, const TEXTMETRICW *metrics, DWORD fontType, LPARAM record);
// Fills the combo with the families, then selects the item's face, the default face or entry 0.
void FontComboFill(DriverContext *context, ControlRecord *combo, WORD faceItem);
// Stores the combo's selection into the face item.
void FontComboSelect(DriverContext *context, ControlRecord *combo, WORD faceItem);
// Selects the default face in the page's combo after a default button.
void FontComboSelectDefault(DriverContext *context, PageRecord *page, WORD faceItem, WORD comboId);
// WM_INITDIALOG fills and selects, WM_COMMAND stores the selection; 1 when handled.
INT FontComboOnMessage(DriverContext *context, PageRecord *page, ControlRecord *combo, UINT message, WPARAM wParam,
                       LPARAM lParam, WORD faceItem);
