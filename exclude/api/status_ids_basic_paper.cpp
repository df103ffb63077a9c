// Status identifier handlers of group Basic: the settings file (1), the paper size (7), the
// output paper size (8) and the paper rotation (28).
#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "core/catalogue/context_template.h"
#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/devmode/paper_geometry.h"
#include "core/items/devmode_history.h"
#include "core/items/item_predicates.h"
#include "core/items/item_values.h"
#include "core/items/storage_services.h"
#include "core/items/units.h"
#include "core/system/ini.h"
#include "core/system/files.h"
#include "exclude/api/api_devmode.h"
#include "exclude/api/api_handles.h"
#include "exclude/api/api_jobinfo.h"
#include "exclude/api/api_shared.h"
#include "exclude/api/status_ids_basic.h"
#include "exclude/api/status_patterns.h"
#include "storage/settings_file.h"

namespace {

// The settings-file form.
constexpr size_t kFilePath = 4;
constexpr size_t kFilePathBytes = 260;
constexpr size_t kFileName = 264;
constexpr size_t kFileNameBytes = 37;
constexpr size_t kFileComment = 301;
constexpr size_t kFileCommentBytes = 513;

// Print methods during which no settings file is applied.
static constexpr DWORD kMethodsWithoutFile[] = {3, 5, 7};
// Job-information categories: the user code fetched, then the texts sent, one mask a call.
constexpr DWORD kJobInfoUserCode = 0x1;
static constexpr DWORD kJobInfoSent[] = {0x2, 0x4, 0x8, 0x10, 0x80, 0x800};
constexpr DWORD kSetFileNoMessage = SETFILE_NO_MESSAGE;
constexpr DWORD kSetFileForeign = SETFILE_STATUS_HEADER;  // another model's or driver's file

constexpr DWORD kPaperUser = 256;         // dmPaperSize: the user's own size
constexpr DWORD kPaperTableFirst = 384;   // the stored free sizes
constexpr DWORD kPaperTableLast = 393;
constexpr DWORD kOutPaperFree = 448;      // zdmOutPaperSize: the free output size
constexpr DWORD kOutPaperDocument = 1024; // zdmOutPaperSize: the document's own size
constexpr LONG kPublicSizeMax = 32760;    // the largest size the public 16-bit fields keep
constexpr WORD kAlertUserSizeLocked = 10205;
constexpr DWORD kPaperFunction = 1;       // ApiRunBuiltInCommand: the paper function

bool IsTablePaper(DWORD paper) { return paper >= kPaperTableFirst && paper <= kPaperTableLast; }

// The caller's settings-file path, taken within its field and converted; FALSE (last error 10)
// for an unterminated, unconvertible, relative or missing path.
BOOL TakeSettingsFilePath(DriverContext *context, const StatusData *data, LPWSTR wide) {
  CHAR path[kFilePathBytes];
  if (!StatusTextTake(data, kFilePath, kFilePathBytes, path, sizeof path) ||
      MultiByteToWideChar(CP_ACP, 0, path, -1, wide, MAX_PATH) <= 0 || !PathIsAbsolute(wide) ||
      !FileExists(wide)) {
    StatusSetLastError(context, BASIC_ERROR_FILE);
    return FALSE;
  }
  return TRUE;
}

// A text of the file's printer section into the caller's field, in the ANSI code page;
// backslash-n pairs of the comment become CR LF.
void PutProfileText(DriverContext *context, StatusData *data, LPCWSTR file, LPCWSTR key, size_t offset,
                    size_t field, bool lineBreaks) {
  WCHAR text[kFileCommentBytes + 1] = {};
  LPCWSTR section = PrnGetPrinterName(context);
  if (section) IniGetString(section, key, W(""), text, (DWORD)field, file);
  if (lineBreaks) {
    for (WCHAR *p = text; p[0] && p[1]; p++)
      if (p[0] == W('\\') && p[1] == W('n')) {
        p[0] = W('\r');
        p[1] = W('\n');
        p++;
      }
  }
  CHAR ansi[kFileCommentBytes * 2 + 1] = {};
  if (WideCharToMultiByte(CP_ACP, 0, text, -1, ansi, (int)sizeof ansi - 1, nullptr, nullptr) <= 0) ansi[0] = 0;
  StatusTextPut(data, offset, field, ansi);
}

// The section a whole load of the file reads: the driver's when the file has one with a header,
// else the printer's own.
void SettingsFileSection(DriverContext *context, LPCWSTR path, LPWSTR section) {
  WCHAR driver[MAX_PATH + 1] = {}, found[16] = {};
  section[0] = 0;
  if (LPCWSTR name = PrnGetDriverName(context)) lstrcpynW(driver, name, MAX_PATH + 1);
  IniSanitizeName(driver);
  if (driver[0] && IniGetString(driver, SETFILE_KEY_VERSION, W("*"), found, 16, path) &&
      lstrcmpW(found, W("*")) != 0) {
    lstrcpynW(section, PrnGetDriverName(context), MAX_PATH + 1);
    return;
  }
  if (LPCWSTR own = PrnGetPrinterName(context)) lstrcpynW(section, own, MAX_PATH + 1);
}

// The dmFields bits of the paper: its size (DM_PAPERSIZE) or its width and length.
void MarkPaperFields(DriverContext *context, bool bySize) {
  DWORD fields = BasicGet(context, BASIC_ITEM_FIELDS);
  if (bySize) fields = (fields & ~(DWORD)(DM_PAPERLENGTH | DM_PAPERWIDTH)) | DM_PAPERSIZE;
  else fields = (fields | DM_PAPERLENGTH | DM_PAPERWIDTH) & ~(DWORD)DM_PAPERSIZE;
  BasicPut(context, BASIC_ITEM_FIELDS, fields);
}

// The user size of identifiers 7 and 8 from stored 1/1200-inch values (an item's UI value when
// `item` is given) in display units.
DWORD DeviceItemToDisplay(DriverContext *context, WORD item, bool uiValue) {
  if (uiValue) return (DWORD)UnitDeviceToDisplay(context, item, 0);
  return (DWORD)StatusDeviceToDisplay(context, (LONG)BasicGet(context, item));
}

// The caller's width and length of identifier 7, checked: display units to 1/1200 inch and to
// tenths of a millimetre, both in range.
struct UserSize {
  LONG deviceWidth, deviceLength;
  LONG tenthsWidth, tenthsLength;
};

BOOL TakeUserSize(DriverContext *context, DWORD width, DWORD length, UserSize *size) {
  return StatusDisplayToDevice(context, width, &size->deviceWidth) &&
         StatusDisplayToDevice(context, length, &size->deviceLength) &&
         BasicDisplayToTenthMm(context, width, &size->tenthsWidth) &&
         BasicDisplayToTenthMm(context, length, &size->tenthsLength);
}

}  // namespace

// ---- 1: settings file ----

DWORD StatusSetSettingsFile(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  const DWORD method = BasicGet(context, BASIC_ITEM_PRINT_METHOD);
  for (DWORD refused : kMethodsWithoutFile)
    if (method == refused) return BASIC_REFUSED;
  WCHAR path[MAX_PATH + 1];
  if (!TakeSettingsFilePath(context, data, path)) return BASIC_REFUSED;
  if (BasicAdminLocksApply(context)) {
    LPCWSTR section = PrnGetPrinterName(context);
    if (!section) {
      StatusSetLastError(context, BASIC_ERROR_MEMORY);
      return BASIC_REFUSED;
    }
    if (!AdminLockCheckSetFile(context, path, section, 0)) return BASIC_REFUSED;
  }
  // The file's chapters stand: the deferred load must not replace them with the stored ones.
  ApiSetChapterLoaded(context, TRUE);
  SetFileLoad(context->printer, context, path, 0);
  // The file's status is judged at once, before any job-information traffic: another driver's
  // file never reaches the job-information library, and a file that could not be read (or
  // whose locked items differ) is not reported as applied.
  const DWORD status = SetFileGetLastError(context);
  if (status != SETFILE_STATUS_OK) {
    StatusSetLastError(context, status == kSetFileForeign ? BASIC_ERROR_FOREIGN_FILE : BASIC_ERROR_FILE);
    return BASIC_REFUSED;
  }
  if (!BasicGet(context, BASIC_ITEM_FUNC_MARGIN)) ApiResetMarginItems(context);
  JobInfoFetchForApi(context, kJobInfoUserCode);
  return BASIC_ACCEPTED;
}

// The applied file's job texts go to the job-information library and the job areas to the
// printer's store only now, after the set was accepted.
DWORD StatusCheckSettingsFile(DriverContext *context, DWORD, StatusData *, ChangedIdBitmap *, DWORD) {
  for (DWORD mask : kJobInfoSent) JobInfoSendForApi(context, mask);
  DevSettingsSaveJobAreas(context);
  return BASIC_ACCEPTED;
}

LONG StatusGetSettingsFile(DriverContext *context, DWORD, StatusData *data, DWORD) {
  if (!data) return STATUS_SETTINGS_FILE_FORM_SIZE;
  WCHAR path[MAX_PATH + 1];
  if (!TakeSettingsFilePath(context, data, path)) return -1;
  // Only the header is judged: a whole load would also store the file's free size, watermark
  // and quality setting into the user's lists, which a description must leave alone. The
  // conversion an older header runs on the devmode is undone.
  if (DevmodeHistoryPush(context) == HISTORY_FAILED) {
    StatusSetLastError(context, BASIC_ERROR_MEMORY);
    return -1;
  }
  WCHAR section[MAX_PATH + 1];
  SettingsFileSection(context, path, section);
  const BOOL ours = SetFileCheckHeader(path, section, SETFILE_READ | kSetFileNoMessage, FALSE, context, nullptr,
                                       nullptr, nullptr, TRUE);
  DevmodeHistoryPop(context, TRUE);
  if (!ours) {
    StatusSetLastError(context, BASIC_ERROR_FOREIGN_FILE);
    return -1;
  }
  PutProfileText(context, data, path, W("wdmPresetName"), kFileName, kFileNameBytes, false);
  PutProfileText(context, data, path, W("wdmPresetComment"), kFileComment, kFileCommentBytes, true);
  return STATUS_SETTINGS_FILE_FORM_SIZE;
}

// ---- 7: paper size ----

DWORD StatusSetPaperSize(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  if (!StatusVersionAllowsSet(id, data)) return BASIC_REFUSED;
  const DWORD version = BasicWorkVersion(id, data->version);
  const DWORD paper = StatusField(data, 4);
  if (!BasicCanSet(context, BASIC_ITEM_PAPER, paper)) return BASIC_REFUSED;
  if (BasicAdminLocksApply(context) && ApiRaisesAlert(context, BASIC_ITEM_PAPER, kAlertUserSizeLocked, paper, 1))
    return BASIC_REFUSED;
  UserSize size = {};
  if (paper == kPaperUser) {
    // The extents are compared in one unit whatever the display unit (tenths of a millimetre),
    // and to the size as it will be kept: the shorter side as the width.
    const DWORD width = StatusField(data, 8), length = StatusField(data, 12);
    if (!TakeUserSize(context, std::min(width, length), std::max(width, length), &size) ||
        !StatusPaperSizeInRange(context, size.tenthsWidth, size.tenthsLength))
      return BASIC_REFUSED;
    if (version >= 2 && !BasicCanSet(context, BASIC_ITEM_PAPER_FREE_ORIENT, StatusField(data, 16)))
      return BASIC_REFUSED;
  }
  BasicPut(context, BASIC_ITEM_PAPER, paper);
  if (paper != kPaperUser) {
    MarkPaperFields(context, true);
  } else {
    // The width is the shorter side; the caller's structure says so too.
    if (StatusField(data, 12) < StatusField(data, 8)) {
      const DWORD width = StatusField(data, 8);
      StatusPutField(data, 8, StatusField(data, 12));
      StatusPutField(data, 12, width);
    }
    const bool over = size.tenthsWidth > kPublicSizeMax || size.tenthsLength > kPublicSizeMax;
    BasicPut(context, BASIC_ITEM_FREE_SHORT_OVER, over ? 1 : 0);
    if (over) {
      BasicPut(context, BASIC_ITEM_PAPER_WIDTH, 0);
      BasicPut(context, BASIC_ITEM_PAPER_LENGTH, 0);
      MarkPaperFields(context, true);
    } else {
      // The public fields hold tenths of a millimetre, as every other program reads them.
      BasicPut(context, BASIC_ITEM_PAPER_WIDTH, (DWORD)size.tenthsWidth);
      BasicPut(context, BASIC_ITEM_PAPER_LENGTH, (DWORD)size.tenthsLength);
      MarkPaperFields(context, false);
    }
    BasicPut(context, BASIC_ITEM_PAPER_FREE_WIDTH, (DWORD)size.deviceWidth);
    BasicPut(context, BASIC_ITEM_PAPER_FREE_LENGTH, (DWORD)size.deviceLength);
    ApiPaperRecompute(context);
    if (version >= 2) BasicPut(context, BASIC_ITEM_PAPER_FREE_ORIENT, StatusField(data, 16));
  }
  ApiRunBuiltInCommand(context, kPaperFunction);
  return BASIC_ACCEPTED;
}

DWORD StatusCheckPaperSize(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  const DWORD paper = StatusField(data, 4);
  if (BasicGet(context, BASIC_ITEM_PAPER) != paper) return BASIC_REFUSED;
  if (paper != kPaperUser) return BASIC_ACCEPTED;
  UserSize size = {};
  if (!TakeUserSize(context, StatusField(data, 8), StatusField(data, 12), &size)) return BASIC_REFUSED;
  if (!BasicGet(context, BASIC_ITEM_FREE_SHORT_OVER) &&
      ((LONG)BasicGet(context, BASIC_ITEM_PAPER_WIDTH) != size.tenthsWidth ||
       (LONG)BasicGet(context, BASIC_ITEM_PAPER_LENGTH) != size.tenthsLength))
    return BASIC_REFUSED;
  if ((LONG)BasicGet(context, BASIC_ITEM_PAPER_FREE_WIDTH) != size.deviceWidth ||
      (LONG)BasicGet(context, BASIC_ITEM_PAPER_FREE_LENGTH) != size.deviceLength)
    return BASIC_REFUSED;
  if (BasicWorkVersion(id, data->version) >= 2 &&
      BasicGet(context, BASIC_ITEM_PAPER_FREE_ORIENT) != StatusField(data, 16))
    return BASIC_REFUSED;
  return BASIC_ACCEPTED;
}

LONG StatusGetPaperSize(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion) {
  const LONG size = StatusVersionGetSize(id, callerVersion, BASIC_VALUE_SIZE);
  if (size < 0 || !data) return size;
  const DWORD paper = BasicGet(context, BASIC_ITEM_PAPER);
  StatusPutField(data, 4, paper);
  StatusPutField(data, 8, BasicTenthMmToDisplay(context, (SHORT)BasicGet(context, BASIC_ITEM_PAPER_WIDTH)));
  StatusPutField(data, 12, BasicTenthMmToDisplay(context, (SHORT)BasicGet(context, BASIC_ITEM_PAPER_LENGTH)));
  StatusPutField(data, 16, 0);
  if (BasicGet(context, BASIC_ITEM_FREE_SHORT_OVER)) {
    if (paper == kPaperUser) {
      StatusPutField(data, 8, DeviceItemToDisplay(context, BASIC_ITEM_PAPER_FREE_WIDTH, false));
      StatusPutField(data, 12, DeviceItemToDisplay(context, BASIC_ITEM_PAPER_FREE_LENGTH, false));
    } else if (IsTablePaper(paper)) {
      StatusPutField(data, 8, DeviceItemToDisplay(context, BASIC_ITEM_FREE_WIDTH, true));
      StatusPutField(data, 12, DeviceItemToDisplay(context, BASIC_ITEM_FREE_LENGTH, true));
    }
  }
  if (BasicWorkVersion(id, callerVersion) >= 2) {
    if (paper == kPaperUser) StatusPutField(data, 16, BasicGet(context, BASIC_ITEM_PAPER_FREE_ORIENT));
    else if (IsTablePaper(paper)) StatusPutField(data, 16, BasicGet(context, BASIC_ITEM_SRC_FREE_ORIENT));
  }
  return size;
}

// ---- 8: output paper size ----

DWORD StatusSetOutPaperSize(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  if (!StatusVersionAllowsSet(id, data)) return BASIC_REFUSED;
  const DWORD version = BasicWorkVersion(id, data->version);
  const DWORD paper = StatusField(data, 4);
  if (!BasicCanSet(context, BASIC_ITEM_OUT_PAPER, paper)) return BASIC_REFUSED;
  if (paper != kOutPaperDocument &&
      BasicNodeAnswer(context, BASIC_ITEM_OUT_PAPER, paper) != 1)
    return BASIC_REFUSED;
  LONG width = 0, length = 0;
  if (paper == kOutPaperFree) {
    if (version < 2) return BASIC_REFUSED;
    if (!StatusDisplayToDevice(context, StatusField(data, 8), &width) ||
        !StatusDisplayToDevice(context, StatusField(data, 12), &length))
      return BASIC_REFUSED;
    if (BasicNodeAnswer(context, BASIC_ITEM_PRINT_FREE_WIDTH, (DWORD)width) != 1 ||
        BasicNodeAnswer(context, BASIC_ITEM_PRINT_FREE_LENGTH, (DWORD)length) != 1)
      return BASIC_REFUSED;
    if (version >= 3 && !BasicCanSet(context, BASIC_ITEM_PRINT_FREE_ORIENT, StatusField(data, 16)))
      return BASIC_REFUSED;
  }
  BasicPut(context, BASIC_ITEM_OUT_PAPER, paper);
  if (paper == kOutPaperFree) {
    BasicPut(context, BASIC_ITEM_PRINT_FREE_WIDTH, (DWORD)width);
    BasicPut(context, BASIC_ITEM_PRINT_FREE_LENGTH, (DWORD)length);
    ApiPaperRecompute(context);
    if (version >= 3) BasicPut(context, BASIC_ITEM_PRINT_FREE_ORIENT, StatusField(data, 16));
  }
  ApiRunBuiltInCommand(context, kPaperFunction);
  return BASIC_ACCEPTED;
}

DWORD StatusCheckOutPaperSize(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  const DWORD paper = StatusField(data, 4);
  if (BasicGet(context, BASIC_ITEM_OUT_PAPER) != paper) return BASIC_REFUSED;
  const DWORD version = BasicWorkVersion(id, data->version);
  if (paper != kOutPaperFree || version < 2) return BASIC_ACCEPTED;
  if (DeviceItemToDisplay(context, BASIC_ITEM_PRINT_FREE_WIDTH, true) != StatusField(data, 8) ||
      DeviceItemToDisplay(context, BASIC_ITEM_PRINT_FREE_LENGTH, true) != StatusField(data, 12))
    return BASIC_REFUSED;
  if (version >= 3 && BasicGet(context, BASIC_ITEM_PRINT_FREE_ORIENT) != StatusField(data, 16)) return BASIC_REFUSED;
  return BASIC_ACCEPTED;
}

LONG StatusGetOutPaperSize(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion) {
  const LONG size = StatusVersionGetSize(id, callerVersion, BASIC_VALUE_SIZE);
  if (size < 0) return size;
  const DWORD paper = BasicGet(context, BASIC_ITEM_OUT_PAPER);
  const DWORD version = BasicWorkVersion(id, callerVersion);
  // A version-1 structure has no room for the free output size.
  if (paper == kOutPaperFree && version < 2 && (data || callerVersion)) {
    StatusSetLastError(context, BASIC_ERROR_VERSION);
    return -1;
  }
  if (!data) return size;
  StatusPutField(data, 4, paper);
  StatusPutField(data, 16, 0);
  if (version < 2) return size;
  DWORD width = 0, length = 0;
  const bool shortOver = BasicGet(context, BASIC_ITEM_FREE_SHORT_OVER) != 0;
  if (paper == kOutPaperDocument) {
    const DWORD source = BasicGet(context, BASIC_ITEM_PAPER);
    width = BasicTenthMmToDisplay(context, (SHORT)BasicGet(context, BASIC_ITEM_PAPER_WIDTH));
    length = BasicTenthMmToDisplay(context, (SHORT)BasicGet(context, BASIC_ITEM_PAPER_LENGTH));
    if (shortOver && source == kPaperUser) {
      width = DeviceItemToDisplay(context, BASIC_ITEM_PAPER_FREE_WIDTH, false);
      length = DeviceItemToDisplay(context, BASIC_ITEM_PAPER_FREE_LENGTH, false);
    } else if (shortOver && IsTablePaper(source)) {
      width = DeviceItemToDisplay(context, BASIC_ITEM_FREE_WIDTH, true);
      length = DeviceItemToDisplay(context, BASIC_ITEM_FREE_LENGTH, true);
    }
  } else if (paper == kOutPaperFree) {
    width = DeviceItemToDisplay(context, BASIC_ITEM_PRINT_FREE_WIDTH, false);
    length = DeviceItemToDisplay(context, BASIC_ITEM_PRINT_FREE_LENGTH, false);
    if (version >= 3) StatusPutField(data, 16, BasicGet(context, BASIC_ITEM_PRINT_FREE_ORIENT));
  } else if (IsTablePaper(paper)) {
    width = DeviceItemToDisplay(context, BASIC_ITEM_FREE_WIDTH, true);
    length = DeviceItemToDisplay(context, BASIC_ITEM_FREE_LENGTH, true);
    if (version >= 3) StatusPutField(data, 16, BasicGet(context, BASIC_ITEM_FREE_ORIENT));
  } else {
    PaperSize page = {};
    if (ModelGetPageSize(context, &page, BASIC_ITEM_OUT_PAPER)) {
      width = BasicTenthMmToDisplay(context, page.width);
      length = BasicTenthMmToDisplay(context, page.length);
    }
  }
  StatusPutField(data, 8, width);
  StatusPutField(data, 12, length);
  return size;
}

// ---- 28: paper rotation ----

namespace {

constexpr DWORD kRotationModeLayouts = 1;  // zdmRotationMode: the N-up and booklet layouts
constexpr DWORD kRotationModeRotate = 2;   // zdmRotationMode: the rotation value itself
static constexpr WORD kLayoutItems[] = {BASIC_ITEM_NUP_LAYOUT, BASIC_ITEM_BOOK_LAYOUT};  // +12, +16

bool LayoutOffered(DriverContext *context, WORD item) {
  return ApiIsItemOffered(context, item, 0, API_OFFER_ENABLED | API_OFFER_SHOWN) != FALSE;
}

}  // namespace

DWORD StatusSetRotation(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  if (!StatusVersionAllowsSet(id, data)) return BASIC_REFUSED;
  const DWORD version = BasicWorkVersion(id, data->version);
  const DWORD rotation = StatusField(data, 4);
  if (version == 1) {
    if (!BasicCanSet(context, BASIC_ITEM_PAPER_ROTATION, rotation)) return BASIC_REFUSED;
    BasicPut(context, BASIC_ITEM_PAPER_ROTATION, rotation);
    return BASIC_ACCEPTED;
  }
  const DWORD mode = StatusField(data, 8);
  if (!BasicCanSet(context, BASIC_ITEM_ROTATION_MODE, mode)) return BASIC_REFUSED;
  if (mode == kRotationModeRotate && !BasicCanSet(context, BASIC_ITEM_PAPER_ROTATION, rotation)) return BASIC_REFUSED;
  bool layouts[std::size(kLayoutItems)] = {};
  if (version >= 3 && mode == kRotationModeLayouts) {
    for (size_t i = 0; i < std::size(kLayoutItems); i++) {
      layouts[i] = LayoutOffered(context, kLayoutItems[i]);
      if (layouts[i] && !BasicCanSet(context, kLayoutItems[i], StatusField(data, 12 + 4 * i))) return BASIC_REFUSED;
    }
  }
  if (mode == kRotationModeRotate) BasicPut(context, BASIC_ITEM_PAPER_ROTATION, rotation);
  if (version == 2 || mode == kRotationModeRotate || mode == kRotationModeLayouts)
    BasicPut(context, BASIC_ITEM_ROTATION_MODE, mode);
  for (size_t i = 0; i < std::size(kLayoutItems); i++)
    if (layouts[i]) BasicPut(context, kLayoutItems[i], StatusField(data, 12 + 4 * i));
  return BASIC_ACCEPTED;
}

DWORD StatusCheckRotation(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  const DWORD version = BasicWorkVersion(id, data->version);
  const bool rotationEqual = BasicGet(context, BASIC_ITEM_PAPER_ROTATION) == StatusField(data, 4);
  if (version == 1) return rotationEqual ? BASIC_ACCEPTED : BASIC_REFUSED;
  const DWORD mode = StatusField(data, 8);
  if (mode == kRotationModeRotate) {
    if (!rotationEqual) return BASIC_REFUSED;
    if (version >= 3) return BASIC_ACCEPTED;
  }
  if (BasicGet(context, BASIC_ITEM_ROTATION_MODE) != mode) return BASIC_REFUSED;
  if (version >= 3 && mode == kRotationModeLayouts)
    for (size_t i = 0; i < std::size(kLayoutItems); i++)
      if (LayoutOffered(context, kLayoutItems[i]) &&
          BasicGet(context, kLayoutItems[i]) != StatusField(data, 12 + 4 * i))
        return BASIC_REFUSED;
  return BASIC_ACCEPTED;
}

LONG StatusGetRotation(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion) {
  const LONG size = StatusVersionGetSize(id, callerVersion, BASIC_VALUE_SIZE);
  if (size < 0 || !data) return size;
  const DWORD version = BasicWorkVersion(id, callerVersion);
  StatusPutField(data, 0, callerVersion);
  StatusPutField(data, 4, BasicGet(context, BASIC_ITEM_PAPER_ROTATION));
  if (version >= 2) StatusPutField(data, 8, BasicGet(context, BASIC_ITEM_ROTATION_MODE));
  if (version >= 3)
    for (size_t i = 0; i < std::size(kLayoutItems); i++)
      if (LayoutOffered(context, kLayoutItems[i]))
        StatusPutField(data, 12 + 4 * i, BasicGet(context, kLayoutItems[i]));
  return size;
}
