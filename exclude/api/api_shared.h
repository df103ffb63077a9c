// Routines the settings API's identifier handlers share: nodes and availability without a
// property sheet, the API ini flags, opening the printer, adjustment-item variants, item values
// in devmode images, path and font checks, the chapter list and colour-profile requests, and
// the service library's variants of core routines. Node readings of the model are in
// node_queries.h.
#pragma once
#include <windows.h>
#include <winspool.h>

#include "exclude/api/node_queries.h"
#include "storage/chapter_list.h"

struct DriverContext;
struct ItemRow;
struct UiNode;
struct ControlRecord;

// ---- Nodes and availability ----

// The node that governs an item: the node bound to its home control's symbol when that
// control's page exists in the context, is a document-sheet or nested sheet page and is not
// disabled; else the item's effective node. Null when neither exists.
const UiNode *ApiGetItemNode(WORD item, DriverContext *context);
// The item's effective node exists, a control of any page (of `page` for the second form)
// carries its symbol and the node is not disabled.
BOOL ApiIsItemAvailable(DriverContext *context, WORD item);
BOOL ApiIsItemAvailableOnPage(DriverContext *context, WORD item, WORD page);
// Flags of the offer tests: 1 not disabled, 2 not hidden.
constexpr DWORD API_OFFER_ENABLED = 1;
constexpr DWORD API_OFFER_SHOWN = 2;
// The item has a usable node and its governing node (for `value`; 0 the whole node) passes the
// tests of `flags`.
BOOL ApiIsItemOffered(DriverContext *context, WORD item, WORD value, DWORD flags);
// The control exists with a symbol and its symbol passes the tests of `flags`.
BOOL ApiIsControlOffered(DriverContext *context, WORD page, WORD control, DWORD flags);
// The value id of the item's PickOne option whose stored value is `number`; 0 when none, or
// 0xFFFF0000 for a node whose type has bit 0x8000.
DWORD ApiFindOptionByValue(DriverContext *context, WORD item, DWORD number);
// The first conflict alert the item's node raises is one of its own record's Alert entries with
// message string `stringId`. Mode 1 sets the item to `value` first and sets it back only when
// the answer is TRUE.
BOOL ApiRaisesAlert(DriverContext *context, WORD item, WORD stringId, DWORD value, DWORD mode);
// Binds the item's home control to the node of the control's symbol.
void ApiBindHomeControlNode(WORD item, DriverContext *context);

// ---- Load-share modes ----

typedef struct LoadShareModeRow {
  DWORD apiValue;
  DWORD loadShareValue;  // zdmLoadShare
} LoadShareModeRow;
constexpr LONG API_LOAD_SHARE_ROWS = 6;
// The load-share table; `count` receives its 6 rows.
const LoadShareModeRow *ApiGetLoadShareTable(LONG *count);
// Marks, in the handle's block, the rows whose mode the model lists and does not disable. The
// marks belong to the handle: another printer's handle keeps its own.
void ApiMarkOfferedLoadShare(DriverContext *context);
// Whether row `index` was marked for the context's handle; FALSE without a handle.
BOOL ApiIsLoadShareMarked(const DriverContext *context, LONG index);

// ---- Small tables ----

typedef struct ApiColorCodeRow {
  BYTE code;
  BYTE red;
  BYTE green;
  BYTE blue;
} ApiColorCodeRow;
// The row of a colour code, or null.
const ApiColorCodeRow *ApiFindColorCode(BYTE code);
// The tray table (index = tray slot, value = tray id); `count` receives 32.
const DWORD *ApiGetTrayTable(LONG *count);
// The value list of capability 30; `count` receives 4.
const DWORD *ApiGetCaps30Values(LONG *count);

// ---- Session and mode tests ----

BOOL ApiIsTerminalServerSession(DriverContext *context);
// A terminal-server session whose user is not an administrator.
BOOL ApiIsRestrictedUser(DriverContext *context);
// zdmUseUserMacro is on and zdmUserPrintMacro is 160.
BOOL ApiIsUserQualityMacro(DriverContext *context);
// The per-object variant of an adjustment item while zdmAdjustMode is 1; else the item.
WORD ApiMapAdjustItem(DriverContext *context, WORD item);
// The text (object 0), line (1) or image (2) variant of an adjustment item; the item itself when
// it has none or the object is another number.
WORD ItemMapToObjectVariant(DriverContext *context, WORD item, DWORD object);
// Any bit of `mask` set in [ZEPTAPI] ZEPTAPIFunc1 of the context's printer.
BOOL ApiFuncFlagIsSet(DriverContext *context, DWORD mask);
BOOL ApiFuncFlag0IsSet(DriverContext *context);
BOOL ApiFuncFlag1IsSet(DriverContext *context);
BOOL ApiFuncFlag2IsSet(DriverContext *context);
// 1, 2 or 3.
BOOL StatusIsDuplexKindValid(DWORD value);

// ---- Printer and ini access ----

// Opens the printer named in the context's work area; the new handle also goes into both
// handle slots of the context. TRUE when it opened.
BOOL ApiOpenPrinter(DriverContext *context, HANDLE *handle, PRINTER_DEFAULTSW *defaults);
// Closes a handle of ApiOpenPrinter and gives the context back the slots the open replaced, so
// a nested open and close leaves the outer handle in place.
void ApiClosePrinter(DriverContext *context, HANDLE handle);
// Deletes the lock of the printer opens at process detach (no other thread inside).
void ApiReleaseOpenedLock(void);
// An integer of the API ini of the printer named in 8 bits (default -1); -1 when the printer or
// its ini path is unknown or the name does not fit.
LONG ApiReadPrinterIniInt(LPCSTR printerName, LPCWSTR section, LPCWSTR key);
// The directory of the printer driver's file with a trailing backslash into buffer (`size`
// characters); empty when unknown or when it does not fit.
LPWSTR ApiGetDriverDirectory(HANDLE printer, LPWSTR buffer, DWORD size);
// [ZEPTAPI] ZEPTAPIFunc1 of the printer's API ini; 0 when the path or key is missing.
DWORD ApiReadFuncFlags(HANDLE printer);

// ---- Item values in devmode images ----

// The item's address in a whole devmode image, by its storage area; null for no storage.
BYTE *ItemAddressInImage(const ItemRow *row, const BYTE *image);
// Saves the item's value under the key name zdmAction as a 16-bit value.
BOOL DevSettingsSaveActionItem(DriverContext *context, ItemRow *row, LPCWSTR file);

// ---- Paths and files (8-bit paths in the ANSI code page) ----

// FALSE for null or a path holding / : ; , * ? " < > | (or a backslash when not allowed).
// Double-byte characters are stepped over; a lead byte just before the zero ends the scan.
BOOL PathHasNoBadChars(LPCSTR path, BOOL backslashAllowed);
BOOL PathIsPlainName(LPCSTR path);
// A leading drive is stepped over, the rest has no bad characters.
BOOL PathIsValid8(LPCSTR path);
// The part after the last backslash.
LPCSTR PathFindFileName8(LPCSTR path);
// For a path with a directory part the text after the last dot of its file name and its length;
// otherwise the whole text and length 0.
LPCSTR PathFindExtension8(LPCSTR path, DWORD *length);
// A valid path with a directory part, a plain file name and the extension "zpo".
BOOL PathIsZpoFile(LPCSTR path);
// "X:\..." or "\\...".
BOOL PathIsAbsolute(LPCWSTR path);
// Kind 2: an absolute bitmap file with a 40-byte header; kind 3: an existing absolute ".zpo"
// file; other kinds FALSE.
BOOL ApiIsValidFile(DriverContext *context, DWORD kind, LPCSTR path);
// The short name of a path into out (MAX_PATH characters). A missing file (and its missing
// parent folder) is made just for the question and removed again; only what was made here is
// removed. FALSE on failure or for paths past 260 characters.
BOOL PathGetShortName(LPCWSTR path, LPWSTR out);
// The full path of an 8-bit name into out (MAX_PATH bytes, or null), making and removing the
// file (and parent folder) as PathGetShortName does.
BOOL PathGetFullName8(LPCSTR name, LPSTR out);
// A TrueType family of the desktop with this face name (not a vertical "@" face).
BOOL FontIsInstalled(DriverContext *context, LPCSTR face);
// The character occurs; double-byte characters are stepped over.
BOOL Str8HasChar(LPCSTR text, CHAR c);
// Watermark 256's section of the user settings file has a non-empty zdmWmKind key.
BOOL WatermarkHasApiSlot(DriverContext *context);

// ---- Chapter list and colour-profile requests ----


// The chapter list's limits, the pages' own: the API keeps no list of its own.
constexpr DWORD API_CHAPTER_MAX_LIMIT = CHAPTER_LIST_LIMIT;  // wdmChapterMax is clamped to 1-511 at enable
constexpr DWORD API_CHAPTER_LAST_PAGE = CHAPTER_LAST_PAGE;

// The block of ApiChapterProfileRequest: the 32-bit fields and, beside them, the pointers.
typedef struct ApiChapterRequest {
  DWORD field[6];
  LPWSTR text;              // request 1: the name's buffer
  DWORD textChars;          // its size in characters
  const ChapterEntry *listA;  // request 6
  const ChapterEntry *listB;
} ApiChapterRequest;

enum ApiChapterRequestCode : DWORD {
  API_REQUEST_PROFILE_COUNT = 0,
  API_REQUEST_PROFILE_NAME = 1,
  API_REQUEST_CHAPTER_INSERT = 2,
  API_REQUEST_CHAPTER_DELETE = 3,
  API_REQUEST_CHAPTER_CLEAR = 4,
  API_REQUEST_CHAPTER_STORED = 5,
  API_REQUEST_CHAPTER_DIFFERS = 6,
};

// Runs one request; TRUE when the request number is known (0-6).
BOOL ApiChapterProfileRequest(DriverContext *context, DWORD request, ApiChapterRequest *block);
LONG ApiGetColorProfileCount(DriverContext *context);
BOOL ApiGetColorProfileName(DriverContext *context, DWORD n, LPWSTR text, DWORD chars);

// Reads wdmChapterMax and wdmChapterTrayMax from the printer's section of the user settings
// file under the items' names (missing keys keep the items' values) and keeps wdmChapterMax
// within 1-`capacity`.
void ApiChapterReadLimits(DriverContext *context, DWORD capacity);
// The context's chapter list, the one the pages use (ChapterGetList), and its capacity; null
// when the context has none.
ChapterEntry *ApiGetChapterList(DriverContext *context, DWORD *capacity);
// Marks the chapter settings as loaded (the deferred load leaves the list alone) or not (the
// next deferred load reads them again).
void ApiSetChapterLoaded(DriverContext *context, BOOL loaded);
// 0 inserted, 1 refused (the list unchanged). `pages` ends with 0; `texts` holds one range text
// per page or is null.
DWORD ChapterListInsert(DriverContext *context, const LONG *pages, const WCHAR (*texts)[16]);
// Removes the entry at the block's chapter index; 0, or 1 when refused.
DWORD ChapterListDelete(DriverContext *context);
DWORD ChapterListClear(DriverContext *context);
// 1 when a list is missing or the lists differ in page, kind, tray or print.
DWORD ChapterListDiffers(DriverContext *context, const ChapterEntry *a, const ChapterEntry *b);
// The stored chapter keys of the printer's section: field 1 "wdmChapterPage", 2 "Tray", 3
// "Kind", 4 "Print", 5 "PageRange" for the 1-based chapter n.
LONG ChapterReadIniInt(DriverContext *context, DWORD field, DWORD n);
BOOL ChapterReadIniText(DriverContext *context, DWORD field, DWORD n, LPWSTR text, DWORD chars);

// ---- Variants of the service library ----

// Loads the preset named by a "PresetList%d" key, the API's way (no message, no fallback).
LONG PresetLoadByKeyForApi(DriverContext *context, LPCWSTR key);
// n 0-15: the preset of key n; other n nothing.
void PresetLoadByIndexForApi(DriverContext *context, LONG n);
// The language code from the printer data "HelpFileName", copied into the work area.
LPCWSTR LangGetSectionFromHelpFile(DriverContext *context);
// Stands where the interface library opens its bidirectional status window: none.
HWND BidiOpenStatusWindowNone(void);
// Every "[" and "]" becomes ","; returns the text.
LPWSTR StrReplaceBrackets(LPWSTR text);
// ItemValidateCandidate for the item's effective node.
DWORD ItemValidateByNode(const ItemRow *row, WORD item, DWORD value, DriverContext *context);
void DevmodeSetEnvOsKindWin95(DriverContext *context);
void DevmodeSetEnvOsKindWin98(DriverContext *context);
BOOL OsIsWin98OrMe(void);
