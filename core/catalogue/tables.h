// Read-only tables compiled into every library: symbol tables, page and control records, the
// driver descriptor and the catalogues that the context template points to.
#pragma once
#include <windows.h>

#include "core/catalogue/item_types.h"

struct DriverContext;
struct UiNode;

// Names of items, controls, pages and item groups; the symbol numbers run 1-1700.
typedef struct ItemSymbol {
  WORD itemId;  // 0 when the symbol names no item
  WORD symbol;
  DWORD reserved;
  LPCSTR name;
} ItemSymbol;

// Name of one value of an item, or of a resource of a control (item id 0).
typedef struct ValueSymbol {
  WORD itemId;
  WORD symbol;   // the item's UI symbol, or the control's symbol for resource rows
  WORD valueId;  // model value id, or the resource or option number for resource rows
  WORD reserved1;
  DWORD flags;   // 0 on resource rows and on one text row, 1 on all others
  DWORD reserved2;
  LPCSTR name;
  DWORD value;   // the stored value of the item
  DWORD reserved3;
} ValueSymbol;

// A message that Alert rules name by number, and the string shown for it.
typedef struct MessageSymbol {
  WORD number;
  WORD stringId;
  DWORD reserved1;
  LPCSTR name;
  BYTE reserved2[8];
} MessageSymbol;

typedef CountedTable<const ItemSymbol> ItemSymbolTable;
typedef CountedTable<const ValueSymbol> ValueSymbolTable;
typedef CountedTable<const MessageSymbol> MessageSymbolTable;

// Page flags.
enum PageFlag : WORD {
  PAGE_DOCUMENT = 0x1,          // page of the document sheet
  PAGE_DEVICE = 0x2,            // page of the device sheet
  PAGE_MODAL = 0x4,             // modal sub-dialog
  PAGE_PRESET_APPLY = 0x10,     // document pages 1002-1005
  PAGE_NESTED = 0x20,           // page of a nested property sheet
  PAGE_FILE_OPEN = 0x100,       // file-dialog templates
  PAGE_FILE_SETTINGS = 0x200,
  PAGE_FILE_REFER = 0x400,
  PAGE_FILE_OVERLAY_SAVE = 0x800,
  PAGE_FILE_OVERLAY_REFER = 0x1000,
  PAGE_FILE_SAVE = 0x2000,
  PAGE_FILE_PROFILE = 0x4000,   // colour profiles: set beside 0x400 while the profile dialog opens it
  PAGE_FILE_FOLDER = 0x8000,
};

// One managed dialog control of a page. The run-time fields are written in the context's copy.
typedef struct ControlRecord {
  SHORT symbol;      // the control's UI symbol; binds it to its item and node
  WORD controlId;    // dialog item id in the page template
  SHORT kind;        // key of the control's ControlTypeEntry
  WORD aliasId;      // 0 in the table; binding sets it to the control id
  WORD helpId;
  WORD tooltipStringId;
  WORD infoStringId;
  SHORT buddy;       // partner control id, or a control symbol for pictures
  SHORT eventCode;   // UI command code run when the control changes; 0 none
  UiNode *node;      // run time
  ItemRow *item;     // run time
  LONG_PTR savedWindowProc;  // run time, while the control is subclassed
  const void *extra;         // kind-specific record whose first WORD is its own kind
  DWORD flags;
  WORD state;        // run time: bits 0-1 hidden, bits 2-3 disabled
  HWND window;       // run time
  DWORD runtimeFlags;
  WORD lockStringId;
  WORD lockItem;
} ControlRecord;

// One dialog the library can show, with its control array.
typedef struct PageRecord {
  WORD pageId;  // dialog template id; the page's key in every lookup
  WORD symbol;
  WORD flags;   // PageFlag bits
  LPCSTR name;
  WORD titleStringId;  // also the help context id; 0 none
  ControlRecord *controls;
  SHORT controlCount;
  HWND window;  // run time
  DWORD open;   // run time: 1 while the page runs as a modal sub-dialog
} PageRecord;

typedef CountedTable<const PageRecord> PageTable;
typedef CountedTable<PageRecord> PageRowTable;

// Handlers of one control kind; each returns non-zero when it handled the call.
typedef INT (*ControlActivateProc)(DriverContext *context, PageRecord *page, ControlRecord *control,
                                   UINT message, WPARAM wParam, LPARAM lParam);
typedef INT (*ControlInitProc)(DriverContext *context, PageRecord *page, ControlRecord *control);
typedef INT (*ControlRefreshProc)(DriverContext *context, PageRecord *page, ControlRecord *control);
typedef INT (*ControlCommandProc)(DriverContext *context, PageRecord *page, ControlRecord *control,
                                  WPARAM wParam, LPARAM lParam);
typedef INT (*ControlMessageProc)(DriverContext *context, PageRecord *page, ControlRecord *control,
                                  UINT message, WPARAM wParam, LPARAM lParam);
typedef LRESULT (*ControlWindowProc)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// One row of the ControlTypeTable, found by a linear search on the kind.
typedef struct ControlTypeEntry {
  SHORT kind;
  ControlActivateProc activate;
  ControlInitProc init;
  ControlRefreshProc refresh;
  ControlCommandProc command;
  ControlMessageProc message;
  ControlWindowProc windowProc;
} ControlTypeEntry;

typedef CountedTable<const ControlTypeEntry> ControlTypeTable;

// One supported driver name. The three model values share the space of a 64-bit zero word.
typedef struct DriverModelEntry {
  LPCWSTR name;
  WORD modelValues[3];
  WORD reserved;
  ULONGLONG modelFlags;
} DriverModelEntry;

typedef CountedTable<const DriverModelEntry> DriverModelTable;

// One 64-bit slot of the driver descriptor: a number or a pointer.
typedef union DescriptorSlot {
  ULONGLONG value;
  LPCWSTR text;
  const DriverModelTable *models;
} DescriptorSlot;

constexpr int DRIVER_DESCRIPTOR_SLOTS = 65;

// Slots that code reads by name.
enum DescriptorSlotIndex {
  DESC_SPEC_VERSION = 0,
  DESC_DRIVER_VERSION = 1,
  DESC_SETTINGS_INI = 2,
  DESC_OUTPUT_LIBRARY = 3,
  DESC_DEFAULT_FIELDS = 4,
  DESC_LANDSCAPE_ANGLE = 8,
  DESC_DEFAULT_ORIENTATION = 11,  // 11-23: defaults of the public fields
  DESC_DEFAULT_FORM_NAME = 24,
  DESC_DEFAULT_ICM_METHOD = 25,   // 25-28
  DESC_IDENTITY = 33,
  DESC_PRIVATE_VERSION = 35,
  DESC_MODEL_CODE = 36,
  DESC_DRIVER_TYPE = 37,
  DESC_DEFAULT_RESOLUTION_X = 38,
  DESC_DEFAULT_RESOLUTION_Y = 39,
  DESC_DEFAULT_LANGUAGE = 40,
  DESC_DEFAULT_DSP_LANGUAGE = 41,
  DESC_DEFAULT_UNIT = 42,
  DESC_DEFAULT_EXT_PRINT_AREA = 44,
  DESC_FALLBACK_ZEPT_VERSION = 45,
  DESC_CDC_VERSION = 47,
  DESC_ZPJL_VERSION = 48,
  DESC_FALLBACK_DRIVER_NAME = 49,
  DESC_DEFAULT_INI = 51,
  DESC_AUX_LIBRARY = 52,
  DESC_SERVICE_LIBRARY = 53,
  DESC_RESOURCE_LIBRARY = 55,
  DESC_MODEL_FILE_VERSION = 57,
  DESC_SETTINGS_FILE_VERSION = 58,
  DESC_FREE_WIDTH_MIN = 59,
  DESC_FREE_WIDTH_MAX = 60,
  DESC_FREE_LENGTH_MIN = 61,
  DESC_FREE_LENGTH_MAX = 62,
  DESC_INSTALL_INI = 63,
  DESC_MODEL_TABLE = 64,
};

// The static record of the driver build; every context holds a copy.
typedef struct DriverDescriptor {
  DescriptorSlot slots[DRIVER_DESCRIPTOR_SLOTS];
} DriverDescriptor;

// The compiled-in catalogues.
extern const ItemTable gItemTable;
extern const ItemSymbolTable gItemSymbolTable;
extern const ValueSymbolTable gValueSymbolTableA;  // searched first
extern const ValueSymbolTable gValueSymbolTableB;
extern const MessageSymbolTable gMessageSymbolTable;
extern const PageTable gPageTable;
extern const DriverModelTable gDriverModelTable;
extern const DriverDescriptor gDriverDescriptor;
