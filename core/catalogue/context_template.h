// The driver context, its work area and the read-only context template that every context is
// cloned from.
#pragma once
#include <windows.h>

#include <stddef.h>

#include "core/catalogue/tables.h"

struct CompiledModel;

// Sizes of the driver's devmode buffer: public part, private part, printer-level area and
// scratch area, one after the other.
constexpr DWORD DEVMODE_PUBLIC_SIZE = 220;
constexpr DWORD DEVMODE_PRIVATE_SIZE = 1016;
constexpr DWORD DEVMODE_TOTAL_SIZE = DEVMODE_PUBLIC_SIZE + DEVMODE_PRIVATE_SIZE;  // 1236
constexpr DWORD DEVMODE_PRINTER_AREA_SIZE = 5264;
constexpr DWORD DEVMODE_SCRATCH_AREA_SIZE = 3576;
constexpr DWORD DEVMODE_BUFFER_SIZE =
    DEVMODE_TOTAL_SIZE + DEVMODE_PRINTER_AREA_SIZE + DEVMODE_SCRATCH_AREA_SIZE;  // 10076
// Devmode offset of the three u16 area bases in the private header (areas 1, 2, 3).
constexpr DWORD DEVMODE_AREA_BASES_OFFSET = DEVMODE_PUBLIC_SIZE + 141;
constexpr DWORD WORK_AREA_SIZE = 18520;
constexpr DWORD WORK_PATH_CHARS = 260;
constexpr DWORD WORK_TEXT_CHARS = 1025;
// Remembered item rows of the computed items' cached getters, one per getter.
constexpr DWORD WORK_GETTER_SLOTS = 93;
// Preset snapshots, one per preset list key (storage/presets.h).
constexpr DWORD WORK_PRESET_SNAPSHOTS = 16;
// Levels of the devmode history: a sheet, its nested sheets, sub-dialogs, file dialogs and the
// test loads inside them each hold one while they are open.
constexpr DWORD WORK_HISTORY_LEVELS = 16;

// One free paper size as the context keeps it: slots 0-9 the ten free sizes, 10 the
// user-defined size (paper 256), 11 paper 448. Texts are 8-bit, at most 63 bytes; sizes in
// 1/1200 inch.
constexpr DWORD WORK_FREE_SIZE_SLOTS = 12;
constexpr DWORD FREE_SIZE_TEXT_BYTES = 64;
typedef struct FreeSizeSlot {
  CHAR displayName[FREE_SIZE_TEXT_BYTES];
  CHAR name[FREE_SIZE_TEXT_BYTES];
  LONG width;
  LONG length;
  SHORT tray;
  SHORT orientation;
} FreeSizeSlot;
static_assert(sizeof(FreeSizeSlot) == 140, "free-size slot");

// The property sheet (or the document properties without one) a context serves, written when
// the sheet opens and read until it ends.
typedef struct SheetState {
  BYTE *inDevmode;    // the caller's input devmode; null none
  BYTE *outDevmode;   // the caller's output devmode; null none
  DWORD mode;         // the caller's DM_ mode bits
  DWORD kind;         // 1 document sheet, 2 device sheet
  void *function;     // the common property-sheet UI's callback; null without a sheet
  HANDLE handle;      // the common property-sheet UI's handle of the sheet
  DWORD appliedOnce;  // 1 after an Apply during the sheet's life
  DWORD accepted;     // 1 while the user's changes are accepted
  BYTE *devmodeCopy;  // a whole DevmodeBuffer kept to restore a cancelled sheet; null none
} SheetState;
static_assert(sizeof(SheetState) == 56, "sheet state");

// The working font substitution table as it was before the first change in a context, kept for
// the devmode history: a restoring pop of a level pushed before the change puts it back, a
// dropping pop of the outermost such level frees it; the context frees one still kept.
typedef struct SavedSubstTable {
  void *table;  // owned FontSubstEntry rows; null when there was no table
  LONG count;
  DWORD depth;  // history levels filled at the change
  BOOL held;    // a table of before is kept (it may have been none)
} SavedSubstTable;
static_assert(sizeof(SavedSubstTable) == 24, "saved substitution table");

// The context's hold on the job-information library (ui64/devicecomm/jobinfo_client.h): the
// module, the open connection, the two exports, the interface table and the version agreed.
typedef struct JobInfoBlock {
  HMODULE library;
  void *connection;
  DWORD(WINAPI *getInterface)(WORD version, void **table);
  DWORD(WINAPI *disposeInterface)(void *table);
  const void *table;
  WORD version;
} JobInfoBlock;
static_assert(sizeof(JobInfoBlock) == 48, "job-information block");

// The authentication page's plug-in (ui64/devicecomm/plugin_ui.h): whether the printer lists it
// and its install path was found (both written by the devmode merge and by the page's run), and
// while the device sheet holds it the module, its two exports, its interface table and the
// handle the table created.
typedef struct PluginAuthBlock {
  DWORD listed;      // the printer data lists the plug-in's identifier
  DWORD installed;   // the plug-in list gives its install path
  HMODULE library;
  FARPROC getInterface;
  FARPROC disposeInterface;
  void *ops;         // the table getInterface handed out; null none
  void *handle;      // what the table's create gave; null none
} PluginAuthBlock;
static_assert(sizeof(PluginAuthBlock) == 48, "authentication plug-in block");

// The page engine's state of one context: the sheet's pages and dialogs share it. The brushes
// live in the work area's gdiObjects (button face, white).
typedef struct PageEngineState {
  WORD firstPageId;        // first page initialised in the sheet; only it does the Apply work
  WORD pad0;
  DWORD initialising;      // 1 from a page's WM_INITDIALOG until it is fitted and shown
  DWORD applyInProgress;   // 1 while PSN_APPLY is handled
  DWORD lastCommandId;     // low word of the last WM_COMMAND's wParam
  DWORD lockEdited;        // the administrator-lock page changed something
  DWORD pad2;              // the items-changed word is the work area's dirty flag
  BYTE *chapterList;       // ChapterEntry rows of 38 bytes; null until the first binding
  DWORD chapterCount;      // rows allocated
  COLORREF buttonFace;     // GetSysColor(COLOR_BTNFACE) at binding
  HCURSOR cursors[2];      // resources 8000 (hand) and 8001 (pressed hand)
  HCURSOR currentCursor;
  HDC paintDC;             // set only while a control paints itself
  UINT_PTR tooltipTimer;   // the page's tooltip timer; 0 none
  HWND tooltipWindow;
  void *tooltipControl;    // ControlRecord the tooltip tracks
  void *extraCopies;       // the context's copies of extra records (ui64/pages/table_fixups.h)
  DWORD refreshGuard;      // 1 while a page refresh runs: a refresh started inside it does nothing
  DWORD followUpGuard;     // 1 while the follow-up dialog of followUpNode is open
  HWND tooltipControlWindow;  // the window of the control the tooltip belongs to
  HCURSOR savedCursor;     // the cursor the hand replaced; null when the hand is not shown
  const void *followUpNode;   // UiNode whose follow-up dialog is open
  LONG tooltipKey;         // tells tooltips of one control apart (list index, anchor x or y)
  WORD tooltipControlId;   // control whose tooltip the popup shows; 0 none
  WORD pad1;
  BYTE *attachDevmode;     // a DevmodeBuffer: the settings a page's controls were attached
                           // with; the block stays with the context; null until first used
  const PageRecord *attachPage;  // the page attached with them, until it is fitted; null none
} PageEngineState;
static_assert(sizeof(PageEngineState) == 160, "page engine state");

// The picture being drawn: its background, the colour adjustment of the preview and the
// double buffer of a composition.
typedef struct PictureState {
  COLORREF background;     // the background colour of the picture being drawn
  BYTE tones[6];           // brightness, contrast, saturation, red, green, blue: 0-100, 50 no change
  BYTE adjustNext;         // 1: the next picture is drawn colour-adjusted
  BYTE toneAdjusted;       // a feature handler set a tone for the picture
  DWORD bufferOn;          // 1 while a composition is double-buffered
  HDC bufferDC;            // off-screen DC of the composition; null until the first drawing
  HBITMAP bufferBitmap;    // its bitmap
  HBITMAP bufferPrevious;  // the bitmap it replaced in bufferDC
  DWORD storedSize;        // 1: storedWidth/storedHeight replace the rectangle's size
  LONG storedWidth;
  LONG storedHeight;
  DWORD pad0;
  HBITMAP prepared;        // bitmap handed over by the watermark preview; drawn as image 0
  POINT bufferOrigin;      // where the composition's rectangle lies on its target
  SHORT lastImage[4];      // left, top, right, bottom of the last image drawn, on its target
} PictureState;
static_assert(sizeof(PictureState) == 80, "picture state");

// What the change cascade and the page refresh keep between messages: the deferred alert the
// cascade posted to a page (only that one is shown when the page receives it), and the first-use
// flag of the installed-options dialog.
typedef struct CascadeState {
  HWND alertPage;          // page the deferred alert was posted to; null none
  const void *alertEntry;  // the AlertRuleEntry posted
  WORD alertControl;       // the control id posted with it
  BYTE optionFirstUse;     // 1 while the installed-options dialog runs as a mandatory first-use step
  BYTE pad[5];
} CascadeState;
static_assert(sizeof(CascadeState) == 24, "cascade state");

// The numeric edit being typed in: the last text it accepted, which a refused input restores.
typedef struct EditTypingState {
  HWND window;      // the edit whose text this is; null none (or the text was too long to keep)
  WCHAR text[64];
  DWORD restoring;  // 1 while a refused input is being replaced
  DWORD pad;
} EditTypingState;
static_assert(sizeof(EditTypingState) == 144, "edit typing state");

// What the file dialogs leave for the page engine and the preset pages: the result the hook's
// buttons asked for, and the last file chosen in any file dialog with where its name starts.
typedef struct FileDialogState {
  INT resultCode;                      // 0, or 5001 save, 5002 load, 5003 delete
  DWORD fileNameOffset;                // offset of the file name in chosenPath
  WCHAR chosenPath[WORK_TEXT_CHARS];   // the last file chosen; empty none
  WORD pad0;
  BYTE reserved[20];
} FileDialogState;
static_assert(sizeof(FileDialogState) == 2080, "file dialog state");

// One printer-level value kept by the preset maintenance dialog's refresh: the item's position
// in the context's item table and its UI value. A list of them ends with the pair {0, 0}.
typedef struct PresetSavedValue {
  DWORD position;
  DWORD uiValue;
} PresetSavedValue;

// The positions of the context's item rows by storage area, as ascending runs of positions, so
// that a walk over one area visits only its rows. Valid for the rows and count it was built
// from; a step that changes a row's area drops it (built 0), and the next use builds it again.
constexpr DWORD ITEM_AREA_INDEX_RUNS = 64;
typedef struct ItemAreaRun {
  WORD first;  // positions, both inclusive
  WORD last;
} ItemAreaRun;
typedef struct ItemAreaIndex {
  const ItemRow *rows;  // the table the runs describe
  ULONGLONG count;
  DWORD built;           // 1: the runs are valid; 2: too many runs, walk every row
  WORD firstRun[4];      // per area: its first run and the number of its runs
  WORD runCount[4];
  ItemAreaRun runs[ITEM_AREA_INDEX_RUNS];
} ItemAreaIndex;

// The colour-matching values a chosen profile replaces, kept to be put back.
typedef struct ColorMatchMemory {
  BYTE values[4];  // items 133, 961, 962, 963
  BYTE flags;      // bits 1, 2, 4, 8: which of the four values is kept
  BYTE pad[3];
} ColorMatchMemory;

// The context's work block. The fields the context itself sets come first; the later parts of
// the driver keep theirs in the reserved tail, which keeps the block at its fixed size.
typedef struct WorkArea {
  WCHAR userSettingsPath[WORK_PATH_CHARS];
  WCHAR printerName[WORK_PATH_CHARS];  // the cache key
  WCHAR driverName[WORK_PATH_CHARS];
  WCHAR langSection[WORK_PATH_CHARS];
  WCHAR driverDir[WORK_PATH_CHARS];
  WCHAR factoryIniPath[WORK_PATH_CHARS];
  WCHAR installIniPath[WORK_PATH_CHARS];
  WCHAR text[WORK_TEXT_CHARS];  // shared scratch text
  WORD kind;                    // low byte of the creation flags
  DWORD mutexFlag;              // 1: the context takes the named mutex
  DWORD adminTestFlag;          // 1: the administrator test is really made
  DWORD usage;                  // part of the cache key
  DWORD documentMode;           // compared by the cache for usage 0x2000000
  DWORD modelFlags;             // from the supported-driver-name row
  DWORD serverKind;             // 1 client connection, 2 local printer
  DWORD printerAttributes;
  DWORD printerFactsFetched;
  BYTE *history[WORK_HISTORY_LEVELS];  // devmode history, whole DevmodeBuffers; null until used
  BYTE *previousValues;         // DevmodeBuffer of the last snapshot
  BYTE *lockDefault;            // DevmodeBuffer of the administrator's defaults
  BYTE *ruleStack;              // 1024 bytes, full contexts only
  void *featureSets;            // the context's feature handler sets
  HANDLE gdiObjects[2];         // created by the pages, deleted with the context
  DWORD dirty;                  // 1 after a write of a live value; a restoring pop clears it
  DWORD changeFlags;            // low 16 bits one code, high 16 bits accumulated flags
  DWORD savedChangeFlags[WORK_HISTORY_LEVELS];  // the change-flag word kept with each level
  DWORD historyDepth;           // filled history levels
  DWORD setFileStatus;          // status of the last settings-file transfer
  WORD buttonCaptionId;         // caption string id selected for a button; 0 none
  WORD ruleStackDepth;          // entries in use on the rule stack
  DWORD ruleNesting;            // condition evaluations running inside one another
  DWORD mergeFlags;             // flag word of the devmode merge in progress
  ItemRow *getterSlots[WORK_GETTER_SLOTS];  // null until the getter first runs
  FreeSizeSlot freeSizeSlots[WORK_FREE_SIZE_SLOTS];
  SheetState sheet;
  BYTE *presetSnapshots[WORK_PRESET_SNAPSHOTS];  // owned blocks; null: none captured
  SavedSubstTable savedSubst;
  DWORD installUserCodeSet;     // 1 when the install ini's "SetUserCode" set or cleared the code
  BYTE installAuthFlags;        // the install ini's authentication keys given (storage/install_user_code.h)
  BYTE installPad[3];
  JobInfoBlock jobInfo;         // the job-information library while a request holds it
  WORD languageLibraryId;       // the language the context's language library was loaded for
  BYTE languagePad[6];
  PluginAuthBlock pluginAuth;   // the authentication page's plug-in
  PageEngineState pages;        // the property-sheet pages of the context
  PictureState pictures;        // the picture being drawn
  CascadeState cascade;         // the change cascade's deferred alert and the first-use flag
  EditTypingState edits;        // the numeric edit being typed in
  FileDialogState fileDialogs;  // the file dialogs' result and chosen file
  PresetSavedValue *savedPrinterValues;  // the maintenance dialog's refresh left them; null: none
  ColorMatchMemory colorMatch;  // the colour-matching values kept while a profile is chosen
  WORD sampleExtras[4][9];      // the rebinding commands' copies of the sample picture record
  LONG freeSizeCurrentSlot;     // the slot the custom-paper list dialog edits
  DWORD freeSizePad;
  DWORD chapterLoaded;          // 1 once the chapter settings were loaded for this context
  DWORD chapterCountAtOpen;     // wdmChapterNum when the last dialog opened; Cancel on the chapter dialog restores it
  CHAR savedDriverVersion[12];  // wdmDriverVersion while a version dialog shows a substitute
  CHAR passwordConfirm[12];     // the password dialog's second entry, wiped after the check
  DWORD secretsHandedOver;      // job-information categories whose secret the library holds
  DWORD settingsPathSet;        // 1 once a printer escape named userSettingsPath; it is kept then
  DWORD settingsPathHeld;       // holds of userSettingsPath by the running call; high bit: worked out
  ItemAreaIndex itemAreas;      // the item rows by storage area (core/catalogue/item_lookup.h)
  BYTE reserved[WORK_AREA_SIZE - 11376 - sizeof(ItemAreaIndex)];
} WorkArea;

static_assert(sizeof(WorkArea) == WORK_AREA_SIZE, "the work area has a fixed size");
static_assert(offsetof(WorkArea, freeSizeSlots) == 6744, "the free-size slots follow the getter slots");
static_assert(offsetof(WorkArea, sheet) == 8424, "the sheet state follows the free-size slots");
static_assert(offsetof(WorkArea, presetSnapshots) == 8480, "the preset snapshots follow the sheet state");
static_assert(offsetof(WorkArea, savedSubst) == 8608, "the saved substitution table follows the preset snapshots");
static_assert(offsetof(WorkArea, installUserCodeSet) == 8632, "the install-ini state follows the saved substitution table");
static_assert(offsetof(WorkArea, jobInfo) == 8640, "the job-information block follows the install-ini state");
static_assert(offsetof(WorkArea, languageLibraryId) == 8688, "the language library's id follows the job-information block");
static_assert(offsetof(WorkArea, pluginAuth) == 8696, "the plug-in block follows the language library's id");
static_assert(offsetof(WorkArea, pages) == 8744, "the page engine's state follows the plug-in block");
static_assert(offsetof(WorkArea, pictures) == 8904, "the picture state follows the page engine's state");
static_assert(offsetof(WorkArea, cascade) == 8984, "the cascade state follows the picture state");
static_assert(offsetof(WorkArea, edits) == 9008, "the edit typing state follows the cascade state");
static_assert(offsetof(WorkArea, fileDialogs) == 9152, "the file dialog state follows the edit typing state");
static_assert(offsetof(WorkArea, savedPrinterValues) == 11232, "the saved printer values follow the file dialog state");
static_assert(offsetof(WorkArea, colorMatch) == 11240, "the colour-matching memory follows the saved printer values");
static_assert(offsetof(WorkArea, sampleExtras) == 11248, "the sample copies follow the colour-matching memory");
static_assert(offsetof(WorkArea, freeSizeCurrentSlot) == 11320, "the custom-paper slot follows the sample copies");
static_assert(offsetof(WorkArea, chapterLoaded) == 11328, "the chapter flags follow the custom-paper slot");
static_assert(offsetof(WorkArea, savedDriverVersion) == 11336, "the saved version follows the chapter flags");
static_assert(offsetof(WorkArea, itemAreas) == 11376, "the area index follows the settings path's hold");
static_assert(offsetof(WorkArea, reserved) == 11376 + sizeof(ItemAreaIndex), "the reserved tail follows the area index");

// Creation flags (low 16 bits; the low byte is the kind).
enum ContextFlag : DWORD {
  CTX_KIND_MASK = 0xff,
  CTX_NO_MUTEX = 0x100,
  CTX_ADMIN = 0x200,
  CTX_LOAD_PRINTER_LEVEL = 0x400,
  CTX_CACHE_ANY_FLAGS = 0x800,
  CTX_CACHE_ANY_HANDLE = 0x1000,
};

// Usage words, matched exactly by the context caches.
enum ContextUsage : DWORD {
  CTX_USAGE_SHEETS = 0x80000000,
  CTX_USAGE_DOCUMENT = 0x2000000,
  CTX_USAGE_CAPABILITIES = 0x1000000,
  CTX_USAGE_RENDERER = 0x20000000,
  CTX_USAGE_EXCLUSION = 0x100000,
  CTX_USAGE_SETTINGS_API = 0x200000,
  CTX_USAGE_PRINTER_EVENT = 0x40000,
};

// The per-printer context. Tables marked shared point into the read-only template.
typedef struct DriverContext {
  HANDLE printer;
  HANDLE printer2;
  WORD currentPageId;  // page the page engine has open; 0 at creation
  ItemRowTable *itemTable;
  PageRowTable *pageTable;  // null when the library has no property-sheet pages
  const ItemSymbolTable *itemSymbols;    // shared
  const ValueSymbolTable *valueSymbolsA;  // shared, searched first
  const ValueSymbolTable *valueSymbolsB;  // shared
  const MessageSymbolTable *messageSymbols;  // shared
  DriverDescriptor *descriptor;
  BYTE *devmode;  // DevmodeBuffer, full contexts only
  CompiledModel *model;
  WorkArea *workArea;
  HMODULE languageLibrary;
  HMODULE pictureLibrary;
} DriverContext;

// The read-only image every context is cloned from: the fields of DriverContext in their order.
typedef struct ContextTemplate {
  HANDLE printer;
  HANDLE printer2;
  WORD currentPageId;
  const ItemTable *itemTable;
  const PageTable *pageTable;
  const ItemSymbolTable *itemSymbols;
  const ValueSymbolTable *valueSymbolsA;
  const ValueSymbolTable *valueSymbolsB;
  const MessageSymbolTable *messageSymbols;
  const DriverDescriptor *descriptor;
  const BYTE *devmode;  // a zero image of a whole DevmodeBuffer
  const CompiledModel *model;
  const WorkArea *workArea;  // a zero image
  HMODULE languageLibrary;
  HMODULE pictureLibrary;
} ContextTemplate;

#define CTX_SAME_FIELD(f) \
  static_assert(offsetof(ContextTemplate, f) == offsetof(DriverContext, f), "template shape: " #f)
CTX_SAME_FIELD(printer);
CTX_SAME_FIELD(printer2);
CTX_SAME_FIELD(currentPageId);
CTX_SAME_FIELD(itemTable);
CTX_SAME_FIELD(pageTable);
CTX_SAME_FIELD(itemSymbols);
CTX_SAME_FIELD(valueSymbolsA);
CTX_SAME_FIELD(valueSymbolsB);
CTX_SAME_FIELD(messageSymbols);
CTX_SAME_FIELD(descriptor);
CTX_SAME_FIELD(devmode);
CTX_SAME_FIELD(model);
CTX_SAME_FIELD(workArea);
CTX_SAME_FIELD(languageLibrary);
CTX_SAME_FIELD(pictureLibrary);
#undef CTX_SAME_FIELD
static_assert(sizeof(ContextTemplate) == sizeof(DriverContext), "template shape");

// The context template; every other read-only table is reached through it.
const ContextTemplate *CtxGetTemplate(void);

// The row of the supported-driver-name table whose name equals `name` exactly (case-sensitive),
// read through the context's descriptor copy; null when none.
const DriverModelEntry *DriverFindModelEntry(const DriverContext *context, LPCWSTR name);
