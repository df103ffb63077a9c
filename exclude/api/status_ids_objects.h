// The handlers of status identifiers 38-58 and 257-269 (colour adjustments and their object
// variants, header and footer, the extended sub-codes, copy protection, preset, quality macros,
// toner save and colour matching), and the small routines they share.
#pragma once
#include <windows.h>

#include "exclude/api/status_patterns.h"

// Items the group reads and writes.
enum StatusObjectItem : WORD {
  SO_ITEM_PRESET_NO = 37,               // zdmPresetNo
  SO_ITEM_MEDIA_TYPE = 54,              // zdmMediaType
  SO_ITEM_FUNC_PUNCH = 62,              // zdmFuncSelectPunch
  SO_ITEM_FUNC_BACK = 66,               // zdmFuncSelectBack
  SO_ITEM_FUNC_MARGIN = 67,             // zdmFuncSelectMargin
  SO_ITEM_FUNC_TONER_SAVE = 68,         // zdmFuncSelectTonerSave
  SO_ITEM_FUNC_CHAPTER = 69,            // zdmFuncSelectChapter
  SO_ITEM_FUNC_REVERSE_COVER = 70,      // zdmFuncSelectReverseCover
  SO_ITEM_FUNC_FOLD = 78,               // zdmFuncSelectFold
  SO_ITEM_FUNC_COPY_PROTECT = 79,       // zdmFuncSelectCopyProtect
  SO_ITEM_SCALE_CENTERING = 88,         // zdmScaleCentering
  SO_ITEM_HF_DATE_ON = 100,             // zdmHFFuncSelectDate
  SO_ITEM_HF_PAGE_ON = 101,             // zdmHFFuncSelectPage
  SO_ITEM_HF_STRING_ON = 102,           // zdmHFFuncSelectString
  SO_ITEM_HF_ORDER = 103,               // zdmHFFuncSelectOrder
  SO_ITEM_HF_DATE_POSITION = 108,       // zdmHFDatePosi
  SO_ITEM_HF_DATE_FORM = 109,           // zdmHFDateForm
  SO_ITEM_HF_PAGE_POSITION = 110,       // zdmHFPagePosi
  SO_ITEM_HF_PAGE_FORM = 111,           // zdmHFPageForm
  SO_ITEM_HF_STRING_POSITION = 112,     // zdmHFStrPosi
  SO_ITEM_HF_STRING_SOURCE = 113,       // zdmHFStrForm
  SO_ITEM_HF_STRING = 114,              // zdmHFString
  SO_ITEM_HF_FONT_NAME = 115,           // zdmHFFontName
  SO_ITEM_HF_FONT_POINT = 116,          // zdmHFFontPoint
  SO_ITEM_ADJUST_MODE = 128,            // zdmAdjustMode
  SO_ITEM_ADJUST_OBJECT = 129,          // zdmAdjustObject
  SO_ITEM_COLOR_MATCHING = 130,         // zdmColorMatching
  SO_ITEM_ICM_TYPE = 131,               // zdmICMType
  SO_ITEM_ICM_INTENT = 132,             // zdmICMIntent
  SO_ITEM_COLOR_MATCHING_MODE = 133,    // zdmColorMatchingMode
  SO_ITEM_COLOR_MODE = 134,             // zdmColorMode
  SO_ITEM_BRIGHTNESS = 138,             // zdmBrightness
  SO_ITEM_CONTRAST = 139,               // zdmContrast
  SO_ITEM_SATURATION = 140,             // zdmSaturation
  SO_ITEM_BALANCE_R = 141,              // zdmColorBalanceR
  SO_ITEM_BALANCE_G = 142,              // zdmColorBalanceG
  SO_ITEM_BALANCE_B = 143,              // zdmColorBalanceB
  SO_ITEM_ECO_COLOR = 154,              // zdmQualityFuncEcoColor
  SO_ITEM_COLOR_REVISION = 163,         // zdmQualityFuncColorRevision
  SO_ITEM_IMAGE_PRINT = 174,            // zdmImagePrint
  SO_ITEM_USE_USER_MACRO = 176,         // zdmUseUserMacro
  SO_ITEM_PRINT_MACRO = 177,            // zdmPrintMacro
  SO_ITEM_BALANCE_MACRO = 178,          // zdmBalanceMacro
  SO_ITEM_USER_PRINT_MACRO = 179,       // zdmUserPrintMacro
  SO_ITEM_EMF_SPOOL = 193,              // zdmExtOutputEMFSpool
  SO_ITEM_PRINTER_SIDE = 196,           // zdmExtOutputprinterSide
  SO_ITEM_INDEX_ROTATION = 197,         // zdmExtOutputIndexRotation
  SO_ITEM_TONER_SAVE = 200,             // zdmTonerSave
  SO_ITEM_USER_CODE = 203,              // zdmUserCode
  SO_ITEM_A4_FIT = 383,                 // zdmExtOutput2A4Fit
  SO_ITEM_MANUAL_TRAY_ON = 386,         // zdmExtOutput2OrientationManualTray
  SO_ITEM_MANUAL_TRAY_ORIENTATION = 403,  // zdmOrientationManualTray
  SO_ITEM_FOLD_TYPE = 511,              // zdmFoldType
  SO_ITEM_CP_COLOR = 512,               // zdmCopyProtectColor
  SO_ITEM_CP_DENSITY = 513,             // zdmCopyProtectDensity
  SO_ITEM_CP_SWITCH_PATTERN = 514,      // zdmCopyProtectFuncSelectSwitchPattern
  SO_ITEM_CP_COPY_GUARD = 515,          // zdmCopyProtectFuncSelectCopyGuard
  SO_ITEM_CP_MASK_PATTERN = 516,        // zdmCopyProtectFuncSelectMaskPattern
  SO_ITEM_CP_OUTLINE = 517,             // zdmCopyProtectFuncSelectOutline
  SO_ITEM_CP_WHITE_BACKGROUND = 518,    // zdmCopyProtectFuncSelectWhiteBackground
  SO_ITEM_CP_REPEAT = 519,              // zdmCopyProtectFuncSelectRepeat
  SO_ITEM_CP_REVERSE = 520,             // zdmCopyProtectFuncSelectReverse
  SO_ITEM_CP_TILE_MASK = 522,           // zdmCopyProtectTileMask
  SO_ITEM_CP_POSITION = 523,            // zdmCopyProtectPosi
  SO_ITEM_CP_TEXT = 524,                // zdmCopyProtectChar
  SO_ITEM_CP_FONT_NAME = 525,           // zdmCopyProtectFontName
  SO_ITEM_CP_FONT_STYLE = 526,          // zdmCopyProtectFontStyle
  SO_ITEM_CP_FONT_POINT = 527,          // zdmCopyProtectFontPoint
  SO_ITEM_CP_ANGLE = 528,               // zdmCopyProtectAngle
  SO_ITEM_CP_LINE_PITCH = 529,          // zdmCopyProtectLinePitch
  SO_ITEM_JOB_COMPLETE = 530,           // zdmFunc2SelectJobComplete
  SO_ITEM_JOB_ERROR = 531,              // zdmFunc2SelectJobErr
  SO_ITEM_TRACK_ID = 598,               // zdmTrackID
  SO_ITEM_PREVIEW = 601,                // zdmPreviewPrint
  SO_ITEM_JOB_BINDER = 704,             // zdmJobBinder
  SO_ITEM_PUNCH_LIST = 723,
  SO_ITEM_WM_CHAR = 929,                // wdmWmChar
  SO_ITEM_WM_IMAGE = 930,               // wdmWmImage
  SO_ITEM_UI_START = 989,               // wdmUIStart
  SO_ITEM_AUTH_MODE = 10354,            // zdmPrnFuncAuthenticationMode
  SO_ITEM_AUTH_SECURE_MODE = 10355,     // zdmPrnFuncAuthenticationSecureMode
};

// Results of the set and check handlers.
constexpr DWORD STATUS_ACCEPT = 1;
constexpr DWORD STATUS_REFUSE = (DWORD)-1;

// The capability's getter answers neither -1 nor 0 (asked without a buffer).
BOOL StatusCapsOffered(DriverContext *context, DWORD capsId);
// The capability's getter answer without a buffer (0 for a capability without a getter).
LONG StatusCapsAnswer(DriverContext *context, DWORD capsId);
// The capability's list holds `value`; a list that cannot be read holds nothing.
BOOL StatusCapsListHolds(DriverContext *context, DWORD capsId, DWORD value);
// ItemCanSet answers 1 (the model accepts the value).
BOOL StatusItemAccepts(DriverContext *context, WORD item, DWORD value);
// The item's value as a 32-bit number.
DWORD StatusItem(DriverContext *context, WORD item);
// An 8-bit text item's text into `out` of `outSize` bytes, terminated (empty when none).
void StatusItemTextGet(DriverContext *context, WORD item, LPSTR out, size_t outSize);
// An item's text as ANSI into the field at `offset` of `field` bytes (empty when none).
void StatusItemTextPut(DriverContext *context, WORD item, StatusData *data, size_t offset, size_t field);
// Stores an ANSI text into a text item; FALSE for an item without a text field.
BOOL StatusItemTextSet(DriverContext *context, WORD item, LPCSTR text);
// The item's text equals `text`.
BOOL StatusItemTextEquals(DriverContext *context, WORD item, LPCSTR text);
// The numeric range of an item's node; FALSE without a numeric node.
BOOL StatusItemRange(DriverContext *context, WORD item, LONG *minimum, LONG *maximum);

// Colour adjustments, object and colour matching (38-43, 46, 257, 263, 265-269).
DWORD StatusSetPlainObjects(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckPlainObjects(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetPlainObjects(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
DWORD StatusSetColor(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckColor(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetColor(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
DWORD StatusSetColorBalance(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckColorBalance(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetColorBalance(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);

// Single settings (45, 48, 49, 51-54, 57, 58).
DWORD StatusSetFold(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetFold(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
LONG StatusGetAuthMode(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
DWORD StatusSetManualTray(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckManualTray(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetManualTray(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);

// Header and footer (47).
DWORD StatusSetHeaderFooter(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckHeaderFooter(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetHeaderFooter(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);

// The extended sub-codes (50).
DWORD StatusSetExtended(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckExtended(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetExtended(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);

// Copy protection (55).
DWORD StatusSetCopyProtect(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckCopyProtect(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetCopyProtect(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);

// Preset (56).
DWORD StatusSetPreset(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckPreset(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetPreset(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);

// Quality macros and toner save (262, 264).
DWORD StatusSetUserMacro(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckUserMacro(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetUserMacro(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
DWORD StatusSetTonerSave(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckTonerSave(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetTonerSave(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
