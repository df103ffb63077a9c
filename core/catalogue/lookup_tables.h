// Small read-only tables compiled into every library and the stateless lookups on them: the
// values an item may take without a model description, value groups, resolution codes,
// finisher output trays, N-up choices, the maps from the codes a printer reports to the
// driver's items and values, and the small tables of the property pages.
#pragma once
#include <windows.h>

struct DriverContext;

// Allowed values.

// The stored values an item may take when the model description does not describe it; also the
// form of a value group (item id VALUE_GROUP_ITEM). `count` 32-bit values, ascending.
typedef struct ItemValueList {
  SHORT itemId;  // 0 ends the table
  DWORD count;
  const INT *values;
} ItemValueList;

// The row of `itemId`, or null when the item has none (and for id 0).
const ItemValueList *ItemValueListFind(WORD itemId);
// Whether `value` is in `list`; false for a null list.
BOOL ValueListContains(const ItemValueList *list, INT value);
// Whether the item has a row and `value` is in it.
BOOL ItemIsAllowedValue(WORD itemId, INT value);

// Value groups: sets of values or item ids that several routines test against.
constexpr SHORT VALUE_GROUP_ITEM = -1;
enum ValueGroup : INT {
  VALUE_GROUP_DUPLEX_LANDSCAPE_EDGE = 0,  // duplex types whose binding edge follows landscape
  VALUE_GROUP_DUPLEX_OTHER = 1,           // the other duplex types
  VALUE_GROUP_FONT_ITEMS = 2,             // font-table items never reset by model defaults
  VALUE_GROUP_INSTALL_FILTER = 3,         // items never taken from a settings file at install
  VALUE_GROUP_LOAD_FILTER = 4,            // the same for the whole-settings load
  VALUE_GROUP_PRINTER_SPECIAL = 5,        // printer-level items that are not plain printer items
  VALUE_GROUP_INPUT_OPTIONS = 6,          // installed input options
  VALUE_GROUP_OUTPUT_OPTIONS = 7,         // installed output options
  VALUE_GROUP_TRAY_ITEMS = 8,             // tray fields and tray orientations
  VALUE_GROUP_DUPLEX_TO_17 = 9,
  VALUE_GROUP_DUPLEX_TO_20 = 10,
  VALUE_GROUP_DUPLEX_TO_19 = 11,
  VALUE_GROUP_DUPLEX_TO_22 = 12,
  VALUE_GROUP_COUNT = 13,
};
// Group `n`, or null for n outside 0-12.
const ItemValueList *ValueGroupGet(INT n);
// Whether `value` is in group `n`; false for a group that does not exist.
BOOL ValueGroupContains(INT n, INT value);

// Resolutions.

typedef struct ResolutionEntry {
  WORD code;  // 0 ends the table
  WORD xDpi;
  WORD yDpi;
} ResolutionEntry;

const ResolutionEntry *ResolutionGetTable(void);
// The row of `code`, or null (always for code 0).
const ResolutionEntry *ResolutionFindEntry(DWORD code);
// The code of the first row with both resolutions; 0 when none or when either is 0.
WORD ResolutionFindCode(LONG xDpi, LONG yDpi);
// The code of the first row whose x resolution is `dpi`; 0 when none.
WORD ResolutionFindFirstCode(LONG dpi);
// The code of the first row after the row of `code` whose x resolution is `dpi`; 0 when none
// or when `code` has no row. With ResolutionFindFirstCode it walks the codes of one dpi.
WORD ResolutionFindNextCode(LONG dpi, DWORD code);

// Finisher output trays.

constexpr WORD FINISHER_TRAY_NONE = 0xffff;
// Which tray value FinisherTrayIsValue tests.
constexpr DWORD FINISHER_TRAY_SECOND = 0x20;
constexpr DWORD FINISHER_TRAY_FIRST = 0x40;

// A finisher option item and the two output tray values it brings (FINISHER_TRAY_NONE: none).
typedef struct FinisherTrayRow {
  WORD item;  // FINISHER_TRAY_NONE ends the table, with tray values 0
  WORD firstTray;
  WORD secondTray;
} FinisherTrayRow;

// The first row whose option item is non-zero in the context (the installed finisher), or the
// end row.
const FinisherTrayRow *FinisherTrayFindInstalled(const DriverContext *context);
// Whether `trayValue` is the second (FINISHER_TRAY_SECOND) or first (FINISHER_TRAY_FIRST) tray
// value of any row; false for any other `which`.
BOOL FinisherTrayIsValue(DWORD trayValue, DWORD which);

// N-up choices.

typedef struct NupTableRow {
  INT kind;  // the zdmNUPPOSTKind the row belongs to; 0: any
  INT pagesPerSheet;
} NupTableRow;

// The five rows; their count goes to `count` when it is not null.
const NupTableRow *CapsGetNupTable(DWORD *count);

// Maps from the codes a printer reports to the driver's items and values.

typedef struct BidiCodeMapEntry {
  WORD value;  // driver value or item id; 0 ends the table
  WORD reserved;
  DWORD deviceCode;
} BidiCodeMapEntry;

// Results of the paper and media maps that mean no paper or media.
constexpr WORD BIDI_NO_PAPER = 2048;
constexpr WORD BIDI_NO_PAPER_2 = 2049;

// The value of the first row with `deviceCode`; 0 when none or for a null table.
WORD BidiCodeMapLookup(DWORD deviceCode, const BidiCodeMapEntry *table);

// Installed-option map: device option code to option item. The model code is not used.
const BidiCodeMapEntry *BidiGetOptionMap(DWORD modelCode);
// Common tray maps: device tray code to the tray's item of each family, and to the
// dmDefaultSource value. The context is not used.
const BidiCodeMapEntry *BidiGetTrayFieldMap(const DriverContext *context);
const BidiCodeMapEntry *BidiGetTrayOrientMap(const DriverContext *context);
const BidiCodeMapEntry *BidiGetTrayPaperMap(const DriverContext *context);
const BidiCodeMapEntry *BidiGetTrayMediaMap(const DriverContext *context);
const BidiCodeMapEntry *BidiGetTrayLockMap(const DriverContext *context);
const BidiCodeMapEntry *BidiGetTraySourceMap(const DriverContext *context);
// The model's own tray maps, preferred over the common ones when their first row is not the end.
const BidiCodeMapEntry *BidiGetModelTrayFieldMap(const DriverContext *context);
const BidiCodeMapEntry *BidiGetModelTrayOrientMap(const DriverContext *context);
const BidiCodeMapEntry *BidiGetModelTrayPaperMap(const DriverContext *context);
const BidiCodeMapEntry *BidiGetModelTrayMediaMap(const DriverContext *context);
const BidiCodeMapEntry *BidiGetModelTrayLockMap(const DriverContext *context);
const BidiCodeMapEntry *BidiGetModelTraySourceMap(const DriverContext *context);
// Device paper code to dmPaperSize value, in the first feed direction and, tried when the first
// has none, in the other; device media code to media type.
const BidiCodeMapEntry *BidiGetPaperMap(const DriverContext *context);
const BidiCodeMapEntry *BidiGetPaperMapRotated(const DriverContext *context);
const BidiCodeMapEntry *BidiGetMediaMap(const DriverContext *context);
// Whether the printer's option code is one of the eight listed option codes.
BOOL BidiIsListedOptionCode(DWORD code);
// For item 10023 zdmSourceOptionType1Step only: device code 105 or 30 sets item 10110
// zdm1StepOptionNum to 1 while *state is 0; code 106 sets it to 2 while *state is 0 or 1; the
// value set goes to *state too. Nothing for other items or a null state.
void ItemSetOneStepOptionNum(WORD itemId, DWORD deviceCode, DWORD *state, DriverContext *context);

// Paper classes.

// The paper values of the class list, ended by 0.
const WORD *PaperGetClassList(void);
// Whether `paper` is in the class list, for the context's default output paper
// (PaperGetDefaultOutputSize): only the default outputs 9 (A4) and 1 (Letter) take the list.
BOOL PaperIsInClassList(DriverContext *context, LONG paper);
// The same for a given default output paper.
BOOL PaperIsInClassListFor(DWORD defaultOutput, LONG paper);

// Property pages.

// The control that shows an item: its page and control ids.
typedef struct HomeControlRow {
  WORD itemId;
  WORD pageId;
  WORD controlId;
} HomeControlRow;

const HomeControlRow *ItemGetHomeControlTable(void);
LONG ItemGetHomeControlCount(void);
// The row of `itemId`, or null.
const HomeControlRow *ItemFindHomeControl(WORD itemId);

// Whether the settings-file reader reads the item with a sentinel default, so that an absent key
// leaves its value (the text items 524 and 1112).
BOOL ItemNeedsAbsentKeyTest(WORD itemId);

// Whether a page's sheet is told that settings may have changed after one of its sub-dialogs
// closes: false for the status (1020) and version (1025) dialogs.
BOOL PageChangesSettings(WORD pageId);

// A custom media slot: its media value id and its quota, name and name-charset items.
typedef struct CustomMediaSlot {
  WORD slot;
  WORD valueId;  // 0 ends the table
  WORD quotItem;
  WORD nameItem;
  WORD charSetItem;
} CustomMediaSlot;

constexpr DWORD CUSTOM_MEDIA_SLOT_COUNT = 16;
// The 16 slots in order, ended by a row whose value id is 0.
const CustomMediaSlot *CustomMediaGetSlotTable(void);
