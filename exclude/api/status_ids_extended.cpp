// Status identifier 50: settings addressed by a sub-code in one 300-byte structure (versions,
// the user code, the watermark of the API slot, finishing switches, the job binder word and the
// track ID), each from the API version that brought it.
#include <cstring>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/tables.h"
#include "core/items/devmode_history.h"
#include "core/items/item_values.h"
#include "core/items/strconv.h"
#include "core/system/admin_test.h"
#include "exclude/api/api_handles.h"
#include "exclude/api/api_jobinfo.h"
#include "exclude/api/api_shared.h"
#include "exclude/api/status_ids_objects.h"
#include "storage/stamps.h"

namespace {

// Serves settings that share one structure, where the sub-code at offset 4 decides which setting
// is meant and which other fields count. The three handlers at the end read the sub-code and the
// caller's API version, then pass the longer jobs to the helpers above. A sub-code newer than the
// caller's API version is accepted, or answered with the plain size, without touching a setting.
// Setters validate before they store, and some refusals also leave a last error number.
constexpr LONG kExtendedSize = 300;
constexpr size_t kSubCode = 4;
constexpr size_t kVersionText = 8;
// The layouts overlap. The model file version fills bytes 8 to 39, right up to the text at 40, and
// so covers the value at 24 and the address at 28. Only sub-code 0 uses it, and that sub-code
// reads neither of them.
constexpr size_t kVersionTextBytes = 32;
constexpr size_t kValue = 24;
constexpr size_t kAddress = 28;
constexpr size_t kText = 40;
// 300 - 40 = 260 bytes. The text buffers of the setters are sized from this, so they match the
// whole field.
constexpr size_t kTextField = kExtendedSize - kText;

enum ExtendedSubCode : DWORD {
  SUB_VERSIONS = 0,
  SUB_USER_CODE = 246,
  SUB_WATERMARK = 247,
  SUB_PUNCH_NAMES = 248,
  // The range 249 to 253 has to stay consecutive, since the getter subtracts 249 to index
  // kFinishingItems. 250 to 252 have no names here and are reached through the range tests.
  SUB_INDEX_ROTATION = 249,
  SUB_BACK = 253,
  SUB_JOB_BINDER = 254,
  SUB_TRACK_ID = 256,
};

constexpr DWORD kApiUserCode = 13;
constexpr DWORD kApiFinishing = 12;  // sub-codes 247-254
constexpr DWORD kApiTrackId = 10;

// The user-code button of the initial settings dialog.
constexpr WORD kPageInit = 1010;          // ZVX_IDD_DIALOG_INIT
constexpr SHORT kSymbolUserCodeButton = 585;  // ZVX_IDC_INIT_BUTTON_USERCODE
constexpr DWORD kUserCodeDigits = 8;
constexpr DWORD kJobInfoUserCode = 1;     // category and mask of the user code
constexpr DWORD kJobInfoText = 1;
constexpr LONG kWatermarkApiSlot = 256;
constexpr DWORD kWatermarkIdsCaps = 32;
constexpr DWORD kTrackIdChars = 20;
constexpr DWORD kPunchModeSize = 0;
constexpr DWORD kPunchModeFill = 1;

constexpr DWORD kErrorRefused = 7;
constexpr DWORD kErrorUserCodeChar = 11;
constexpr DWORD kErrorNotAvailable = 12;
constexpr DWORD kErrorNoGet = 13;
constexpr DWORD kErrorNotAdministrator = 14;
constexpr DWORD kErrorMemory = 100;

// The fixed marker of the core's version; the version is the text between "=" and the next "*".
constexpr char kCoreVersionMarker[] = "********CoreVersion=6.650********";

// The items sub-codes 249 to 253 report.
static constexpr WORD kFinishingItems[] = {
    SO_ITEM_INDEX_ROTATION, SO_ITEM_FUNC_REVERSE_COVER, SO_ITEM_SCALE_CENTERING, SO_ITEM_FUNC_CHAPTER,
    SO_ITEM_FUNC_BACK,
};

// A missing page or control counts as not offered. The setter uses the answer as a precondition,
// and the getter reports it to the caller as 1 or 0.
bool UserCodeButtonOffered(DriverContext *context) {
  PageRecord *page = PageFindById(context, kPageInit);
  ControlRecord *control = page ? CtlFindBySymbol(context, page, kSymbolUserCodeButton) : nullptr;
  return control && ApiIsControlOffered(context, kPageInit, control->controlId, API_OFFER_SHOWN);
}

// Tests the button, the administrator right and the text in that order, so a caller without the
// right gets error 14 whatever the code looks like.
DWORD SetUserCode(DriverContext *context, StatusData *data) {
  if (!UserCodeButtonOffered(context)) return STATUS_REFUSE;
  if (!SecurityCheckAdministrators()) {
    StatusSetLastError(context, kErrorNotAdministrator);
    return STATUS_REFUSE;
  }
  char code[kTextField] = {};
  if (!StatusTextTake(data, kText, kTextField, code, sizeof code)) return STATUS_REFUSE;
  size_t length = strlen(code);
  // Runs before the length test, so a code such as 12a sets error 11, while an empty or nine-digit
  // code is refused without setting an error here.
  for (size_t i = 0; i < length; i++)
    if (code[i] < '0' || code[i] > '9') {
      StatusSetLastError(context, kErrorUserCodeChar);
      return STATUS_REFUSE;
    }
  if (length == 0 || length > kUserCodeDigits) return STATUS_REFUSE;
  WCHAR answer[kUserCodeDigits + 1] = {};
  // Only the success of the query matters, as the returned text is not used. It decides whether
  // the code goes to the printer data below or is sent as job information.
  BOOL queried = JobInfoQueryValue(context->printer, kJobInfoUserCode, kJobInfoText, answer);
  StatusItemTextSet(context, SO_ITEM_USER_CODE, code);
  if (queried) {
    WCHAR wide[kUserCodeDigits + 1];
    StrAnsiToWide(wide, code, (INT)(kUserCodeDigits + 1));
    // The size is in bytes and includes the terminating zero: a four-digit code gives (4 + 1) * 2
    // = 10.
    SetPrinterDataW(context->printer, (LPWSTR)W("JCUserCode"), REG_SZ, (LPBYTE)wide,
                    (DWORD)((length + 1) * sizeof(WCHAR)));
  } else {
    JobInfoSendForApi(context, kJobInfoUserCode);
  }
  return STATUS_ACCEPT;
}

// Copies an existing watermark into the API slot, using the current items as the carrier: load the
// stamp into them, save them under slot 256, then restore the history entry.
DWORD SetWatermark(DriverContext *context, StatusData *data) {
  DWORD number = StatusField(data, kValue);
  if (number == (DWORD)kWatermarkApiSlot || number == 0) return STATUS_REFUSE;
  if (!StatusCapsListHolds(context, kWatermarkIdsCaps, number)) return STATUS_REFUSE;
  // Must come before the first item is changed, because the load below works on the live settings.
  // If nothing could be pushed there would be nothing to pop, so the set stops here.
  if (DevmodeHistoryPush(context) == HISTORY_FAILED) {
    StatusSetLastError(context, kErrorMemory);
    return STATUS_REFUSE;
  }
  ItemSetValueById(context, SO_ITEM_WM_CHAR, 0);
  ItemSetValueById(context, SO_ITEM_WM_IMAGE, 0);
  // The caller counts from 1 and the stamps from 0, so number 3 loads index 2. Zero was refused
  // above and cannot turn into -1.
  StampLoadByIndex(context, (LONG)number - 1);
  BOOL saved = StampSaveByIndex(context, kWatermarkApiSlot);
  // Runs whether or not the save worked, so that the push is always matched by a pop. The save
  // result is kept in a variable until then.
  DevmodeHistoryPop(context, TRUE);
  return saved ? STATUS_ACCEPT : STATUS_REFUSE;
}

// A track ID without control characters and double quotes.
bool TrackIdIsClean(LPCSTR text) {
  // Reads the bytes as unsigned. With a signed char, bytes from 0x80 up would be negative and fail
  // the test against 0x20, which would refuse national characters.
  for (const unsigned char *p = (const unsigned char *)text; *p; p++)
    if (*p < 0x20 || *p == 0x7F || *p == '"') return false;
  return true;
}

// The character test covers the whole text, so a double quote after the twentieth character still
// causes a refusal although that part would be cut off.
DWORD SetTrackId(DriverContext *context, StatusData *data) {
  char text[kTextField] = {};
  if (!StatusTextTake(data, kText, kTextField, text, sizeof text)) return STATUS_REFUSE;
  if (!TrackIdIsClean(text)) return STATUS_REFUSE;
  // The first 20 characters, cut at a character boundary.
  size_t n = 0;
  while (text[n]) {
    // A lead byte counts as two only if another byte follows, so the loop cannot step over the
    // terminating zero. With 19 single bytes and then a double-byte character, 19 + 2 exceeds 20
    // and the text ends at 19 bytes.
    size_t step = IsDBCSLeadByte((BYTE)text[n]) && text[n + 1] ? 2 : 1;
    if (n + step > kTrackIdChars) break;
    n += step;
  }
  text[n] = 0;
  return StatusItemTextSet(context, SO_ITEM_TRACK_ID, text) ? STATUS_ACCEPT : STATUS_REFUSE;
}

void GetVersions(DriverContext *context, StatusData *data) {
  LPCWSTR version = context->descriptor ? context->descriptor->slots[DESC_MODEL_FILE_VERSION].text : nullptr;
  BYTE *field = (BYTE *)data + kVersionText;
  if (version)
    StrWideToAnsi((LPSTR)field, version, (INT)kVersionTextBytes);
  else
    memset(field, 0, kVersionTextBytes);
  // As large as the marker itself, so any part of it fits, and zeroed, so the copied text is
  // terminated. For the present marker the five characters 6.650 are copied.
  char core[sizeof kCoreVersionMarker] = {};
  if (const char *start = strchr(kCoreVersionMarker, '=')) {
    start++;
    size_t length = strcspn(start, "*");
    memcpy(core, start, length);
  }
  StatusTextPut(data, kText, kTextField, core);
}

void GetUserCode(DriverContext *context, StatusData *data) {
  StatusPutField(data, kValue, UserCodeButtonOffered(context) ? 1 : 0);
  // Fetches the job information before the item is read below; the code returned is the one the
  // item holds after this call.
  JobInfoFetchForApi(context, kJobInfoUserCode);
  // Two bytes more than the longest code leave room for a ninth character, so an overlong text can
  // be told from an eight-digit one. If the length does not fit, the text field of the caller
  // stays as it was.
  char code[kUserCodeDigits + 2] = {};
  StatusItemTextGet(context, SO_ITEM_USER_CODE, code, sizeof code);
  size_t length = strlen(code);
  if (length >= 1 && length <= kUserCodeDigits) StatusTextPut(data, kText, kTextField, code);
}

// Sub-code 248: the mode checked; no command carries the punch items, so no names to size or write.
LONG GetPunchNames(DriverContext *context, StatusData *data) {
  DWORD mode = StatusField(data, kValue);
  bool known = mode == kPunchModeSize || mode == kPunchModeFill;
  // The fill mode needs a nonzero address from the caller, while the size mode does not look at
  // it.
  if (!known || (mode == kPunchModeFill && StatusField(data, kAddress) == 0)) {
    StatusSetLastError(context, kErrorRefused);
    return -1;
  }
  return kExtendedSize;
}

}  // namespace

// Sub-codes 248 to 253 can only be read, so from API version 12 they are refused with error 12.
// Unknown sub-codes, 255 among them, are accepted without effect.
DWORD StatusSetExtended(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  DWORD sub = StatusField(data, kSubCode);
  DWORD api = ApiGetVersion();
  switch (sub) {
    case SUB_USER_CODE:
      return api >= kApiUserCode ? SetUserCode(context, data) : STATUS_ACCEPT;
    case SUB_WATERMARK:
      return api >= kApiFinishing ? SetWatermark(context, data) : STATUS_ACCEPT;
    case SUB_JOB_BINDER:
      if (api < kApiFinishing) return STATUS_ACCEPT;
      if (!StatusItemAccepts(context, SO_ITEM_JOB_BINDER, StatusField(data, kValue))) return STATUS_REFUSE;
      ItemSetValueById(context, SO_ITEM_JOB_BINDER, StatusField(data, kValue));
      return STATUS_ACCEPT;
    case SUB_TRACK_ID:
      return api >= kApiTrackId ? SetTrackId(context, data) : STATUS_ACCEPT;
    default:
      if (sub >= SUB_PUNCH_NAMES && sub <= SUB_BACK && api >= kApiFinishing) {
        StatusSetLastError(context, kErrorNotAvailable);
        return STATUS_REFUSE;
      }
      return STATUS_ACCEPT;
  }
}

// Only the job binder is really compared. The other sub-codes are accepted, so acceptance does not
// prove that their values match.
DWORD StatusCheckExtended(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  if (StatusField(data, kSubCode) == SUB_JOB_BINDER && ApiGetVersion() >= kApiFinishing)
    return StatusField(data, kValue) == StatusItem(context, SO_ITEM_JOB_BINDER) ? STATUS_ACCEPT : STATUS_REFUSE;
  return STATUS_ACCEPT;
}

LONG StatusGetExtended(DriverContext *context, DWORD, StatusData *data, DWORD) {
  // A null pointer is a size query and has to be answered before the sub-code is read from the
  // structure.
  if (!data) return kExtendedSize;
  DWORD sub = StatusField(data, kSubCode);
  DWORD api = ApiGetVersion();
  if (sub == SUB_VERSIONS) {
    GetVersions(context, data);
  } else if (sub == SUB_USER_CODE) {
    if (api >= kApiUserCode) GetUserCode(context, data);
  } else if (sub == SUB_WATERMARK) {
    if (api >= kApiFinishing) {
      StatusSetLastError(context, kErrorNoGet);
      return -1;
    }
  } else if (sub == SUB_PUNCH_NAMES) {
    if (api >= kApiFinishing) return GetPunchNames(context, data);
  } else if (sub >= SUB_INDEX_ROTATION && sub <= SUB_BACK) {
    if (api >= kApiFinishing) {
      // 251 - 249 = 2 selects SO_ITEM_SCALE_CENTERING. An item that is not offered is reported as
      // 0 instead of its stored value.
      WORD item = kFinishingItems[sub - SUB_INDEX_ROTATION];
      BOOL offered = ApiIsItemOffered(context, item, 0, API_OFFER_ENABLED | API_OFFER_SHOWN);
      StatusPutField(data, kValue, offered ? StatusItem(context, item) : 0);
    }
  } else if (sub == SUB_JOB_BINDER) {
    if (api >= kApiFinishing) StatusPutField(data, kValue, StatusItem(context, SO_ITEM_JOB_BINDER));
  } else if (sub == SUB_TRACK_ID) {
    if (api >= kApiTrackId) {
      char track[kTrackIdChars + 1] = {};
      StatusItemTextGet(context, SO_ITEM_TRACK_ID, track, sizeof track);
      // Copies exactly 20 bytes and no terminating zero after them, so a caller has to treat the
      // track ID as a field of fixed length.
      memcpy((BYTE *)data + kText, track, kTrackIdChars);
    }
  }
  return kExtendedSize;
}
