// Read-only tables of the property pages' pictures: the clickable tray areas of the printer
// picture and the icon cells of the controls that draw icons.
#pragma once
#include <windows.h>

// A move of a picture area while an item holds the value 1; item 0 ends a list.
typedef struct PictureAreaShift {
  WORD item;
  LONG dx;
  LONG dy;
} PictureAreaShift;

// One clickable area of the printer picture; value id 0 ends a table.
typedef struct PictureArea {
  DWORD modelCode;        // model of the row (informative)
  RECT rect;              // pixels from the picture's origin; a negative x measures from its right edge
  WORD conditionItemA;    // non-zero: the row counts only while this item's UI value is 1
  WORD valueId;           // value selected by a click, and the string id of the area's tooltip
  WORD conditionItemB;    // non-zero: the row counts only while this item's UI value is conditionValueB
  LONG conditionValueB;
  const PictureAreaShift *shifts;  // null: none
} PictureArea;
static_assert(sizeof(PictureArea) == 40, "picture area rows are 40 bytes");

// Icon cell of one control; control id 0 ends the table.
typedef struct IconSizeRow {
  WORD controlId;
  WORD width;
  WORD height;
} IconSizeRow;

// The input-tray areas of the printer picture; the model code is not used.
const PictureArea *UiGetPictureSourceAreas(DWORD modelCode);
// The output-tray areas: only the end row in this build.
const PictureArea *UiGetPictureOutputAreas(DWORD modelCode);
// The icon cells, ended by control id 0.
const IconSizeRow *CtlGetIconSizeTable(void);
