// Status identifiers 10 and 26: how a job is held or stored at the printer, with the identity
// texts the method needs, and the user ID alone. The identity texts live in the
// job-information library per user: the handlers fetch them before judging or reporting, and
// send the accepted ones, with the print method and the overlay path saved to the user
// settings file, only once the set has passed its check.
#include "exclude/api/status_ids_job_handlers.h"

#include <iterator>
#include <cstring>

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_paths.h"
#include "core/model/model_reader.h"
#include "exclude/api/api_jobinfo.h"
#include "exclude/api/api_shared.h"
#include "exclude/api/status_ids_job_shared.h"
#include "rules/computed/model_lists.h"
#include "storage/settings_values.h"

namespace {

constexpr WORD kItemPaperSize = 8;          // dmPaperSize
constexpr WORD kItemOutPaperSize = 46;      // zdmOutPaperSize
constexpr WORD kItemWatermark = 60;         // zdmFuncSelectWaterMark
constexpr WORD kItemUserId = 202;           // zdmUserID
constexpr WORD kItemOwner = 204;            // zdmOwnerName
constexpr WORD kItemMergeFile = 205;        // zdmMergeFileName
constexpr WORD kItemDocument = 206;         // zdmDocumentName
constexpr WORD kItemJobPassword = 207;      // zdmJOBPassword
constexpr WORD kItemStoredPassword = 208;   // zdmStoredPassword
constexpr WORD kItemPrintMethod = 209;      // zdmPrnMethod
constexpr WORD kItemSharedData = 607;       // zdmSharedPrnData
constexpr WORD kItemOverlayPath = 953;      // wdmOvlPath
constexpr WORD kAlertUserSizeStored = 10075;
constexpr SHORT kPaperFollowsInput = 1024;
constexpr DWORD kCapsJobPasswordLength = 83;
constexpr DWORD kOfferedFlags = API_OFFER_ENABLED | API_OFFER_SHOWN;

// Job-information categories.
constexpr DWORD kInfoOwner = 2, kInfoJobPassword = 4, kInfoUserId = 8, kInfoDocument = 16, kInfoStoredPassword = 128;

// Print methods.
enum PrintMethod : DWORD {
  kNormal = 0, kLocked = 1, kSample = 2, kStored = 3, kMerge = 5, kOverlay = 7, kHold = 8, kStore = 9, kStorePrint = 10,
};

// Field mask bits.
enum FieldMask : DWORD {
  kMaskUserId = 0x1, kMaskJobPassword4 = 0x2, kMaskStoredPassword4 = 0x4, kMaskOwner = 0x8, kMaskDocument = 0x10,
  kMaskMergeFile = 0x20, kMaskOverlay = 0x40, kMaskJobPassword = 0x80, kMaskStoredPassword = 0x100,
  kMaskHoldDocument = 0x200, kMaskStoreDocument = 0x400, kMaskStorePassword = 0x800,
  kMaskStorePrintDocument = 0x1000, kMaskStorePrintPassword = 0x2000, kMaskSharedData = 0x4000,
};

// Offsets and field sizes of the structure.
constexpr size_t kOffMethod = 4, kOffMask = 8;
constexpr size_t kOffUserId = 12, kFieldUserId = 9;
constexpr size_t kOffJobPassword4 = 21, kOffStoredPassword4 = 26, kFieldPassword4 = 5;
constexpr size_t kOffOwner = 31, kOffDocument = 48, kFieldName = 17;
constexpr size_t kOffMergeFile = 65, kFieldMergeFile = 65;
constexpr size_t kOffOverlay = 130, kFieldOverlay = 260;
constexpr size_t kOffJobPassword = 390, kOffStoredPassword = 399, kFieldPassword = 9;
constexpr size_t kOffHoldDocument = 408, kOffStoreDocument = 425, kOffStorePassword = 442;
constexpr size_t kOffStorePrintDocument = 451, kOffStorePrintPassword = 468, kOffSharedData = 480;
constexpr DWORD kSizeVersion1 = 392;

// The mask bits a structure version honours, and the mask its get reports.
typedef struct MethodVersionRow {
  DWORD honoured;
  DWORD reported;
  size_t textEnd;  // the text fields of the version end here
} MethodVersionRow;
static constexpr MethodVersionRow kVersionRows[] = {
    {0x7F, 0x7F, 390},      // 0: reads as version 1
    {0x7F, 0x7F, 390},      // 1
    {0x1FF, 0x1F9, 408},    // 2
    {0x7FFF, 0x7FF9, 477},  // 3
};

// A structure newer than the record's is read as the record's version.
const MethodVersionRow &VersionRow(DWORD version) {
  return kVersionRows[version < std::size(kVersionRows) ? version : std::size(kVersionRows) - 1];
}

// The most job-password characters the model takes: 4 when it does not say.
LONG JobPasswordLength(DriverContext *context) {
  LONG length = StatusJobCaps(context, kCapsJobPasswordLength);
  return length == -1 || length == 0 ? 4 : length;
}

// A text of the caller's structure that ends inside its field and fits `item` with its zero.
BOOL TakeForItem(DriverContext *context, const StatusData *data, size_t offset, size_t field, WORD item, LPSTR out,
                 size_t outSize) {
  ItemRow *row = ItemFindById(context, item);
  if (!row) return FALSE;
  size_t itemBytes = ItemTypeGetSize(row->type);
  return StatusTextTake(data, offset, field, out, itemBytes < outSize ? itemBytes : outSize);
}

BOOL AllDigits(LPCSTR text) { return StrIsDigits(text) == 1; }
BOOL AllAlnum(LPCSTR text) { return StrIsAlnum(text) == 1; }

// Owner and document names reach the job's command text: no control character, no double quote.
BOOL NameIsClean(LPCSTR text) {
  for (const BYTE *p = (const BYTE *)text; *p; p++)
    if (*p < 0x20 || *p == 0x7F) return FALSE;
  return !Str8HasChar(text, '"');
}

// The texts of one request, taken and checked before anything is written.
typedef struct MethodTexts {
  char userId[kFieldUserId];
  char jobPassword4[kFieldPassword4];
  char storedPassword4[kFieldPassword4];
  char owner[kFieldName];
  char document[kFieldName];
  char mergeFile[kFieldMergeFile];
  char overlay[kFieldOverlay];
  char overlayFull[MAX_PATH];
  char jobPassword[kFieldPassword];
  char storedPassword[kFieldPassword];
} MethodTexts;

// Wipes the passwords a request carried when it goes out of scope.
class TextsGuard {
 public:
  explicit TextsGuard(MethodTexts *texts) : texts_(texts) { memset(texts_, 0, sizeof *texts_); }
  ~TextsGuard() { StatusJobWipe(texts_, sizeof *texts_); }
  TextsGuard(const TextsGuard &) = delete;
  TextsGuard &operator=(const TextsGuard &) = delete;

 private:
  MethodTexts *texts_;
};

BOOL Refuse(DriverContext *context, DWORD code) {
  StatusJobSetError(context, code);
  return FALSE;
}

// The user-ID rule of methods 1, 2, 8, 9 and 10.
BOOL UserIdRuleHolds(DriverContext *context, DWORD method, DWORD mask, const MethodTexts &t) {
  if (mask & kMaskUserId) {
    if (!t.userId[0]) return FALSE;
    if (!AllAlnum(t.userId)) return method >= kHold ? Refuse(context, STATUS_ERROR_CHARACTERS) : FALSE;
    return TRUE;
  }
  JobInfoFetchForApi(context, kInfoUserId);
  char current[kFieldUserId + 1];
  return StatusJobItemText(context, kItemUserId, current, sizeof current) > 0;
}

// A stored password of 4 to 8 characters, or empty; all digits; at most 4 on a model of 4.
BOOL StoredPasswordHolds(DriverContext *context, LPCSTR text, LONG maximum, BOOL charactersError) {
  size_t length = strlen(text);
  if (!length) return TRUE;
  if (!AllDigits(text)) return charactersError ? Refuse(context, STATUS_ERROR_CHARACTERS) : FALSE;
  return length >= 4 && length <= 8 && (maximum != 4 || length <= 4);
}

// The fields the mask names, taken and judged for the method.
BOOL ValidateMethod(DriverContext *context, const StatusData *data, DWORD method, DWORD mask, LONG maxJob,
                    MethodTexts *t) {
  // Every text the mask names must end inside its field and fit its item.
  struct TextField {
    DWORD bits;
    size_t offset, field;
    WORD item;
    char *out;
    size_t outSize;
  } const fields[] = {
      {kMaskUserId, kOffUserId, kFieldUserId, kItemUserId, t->userId, sizeof t->userId},
      {kMaskJobPassword4, kOffJobPassword4, kFieldPassword4, kItemJobPassword, t->jobPassword4, sizeof t->jobPassword4},
      {kMaskStoredPassword4, kOffStoredPassword4, kFieldPassword4, kItemStoredPassword, t->storedPassword4,
       sizeof t->storedPassword4},
      {kMaskOwner, kOffOwner, kFieldName, kItemOwner, t->owner, sizeof t->owner},
      {kMaskDocument | kMaskHoldDocument | kMaskStoreDocument | kMaskStorePrintDocument, kOffDocument, kFieldName,
       kItemDocument, t->document, sizeof t->document},
      {kMaskMergeFile, kOffMergeFile, kFieldMergeFile, kItemMergeFile, t->mergeFile, sizeof t->mergeFile},
      {kMaskOverlay, kOffOverlay, kFieldOverlay, kItemOverlayPath, t->overlay, sizeof t->overlay},
      {kMaskJobPassword, kOffJobPassword, kFieldPassword, kItemJobPassword, t->jobPassword, sizeof t->jobPassword},
      {kMaskStoredPassword | kMaskStorePassword | kMaskStorePrintPassword, kOffStoredPassword, kFieldPassword,
       kItemStoredPassword, t->storedPassword, sizeof t->storedPassword},
  };
  for (const TextField &f : fields)
    if ((mask & f.bits) && !TakeForItem(context, data, f.offset, f.field, f.item, f.out, f.outSize)) return FALSE;

  BOOL userGiven = (mask & kMaskUserId) && t->userId[0];
  switch (method) {
    case kNormal:
      return !userGiven || AllAlnum(t->userId);
    case kLocked: {
      if (!UserIdRuleHolds(context, method, mask, *t)) return FALSE;
      if (mask & kMaskJobPassword4) return strlen(t->jobPassword4) == 4 && AllDigits(t->jobPassword4);
      if (mask & kMaskJobPassword) {
        size_t length = strlen(t->jobPassword);
        return length >= 4 && length <= 8 && AllDigits(t->jobPassword) && (maxJob != 4 || length <= 4);
      }
      JobInfoFetchForApi(context, kInfoJobPassword);
      char current[kFieldPassword + 1];
      size_t length = StatusJobItemText(context, kItemJobPassword, current, sizeof current);
      StatusJobWipe(current, sizeof current);
      return length >= 4;
    }
    case kSample:
      return UserIdRuleHolds(context, method, mask, *t);
    case kStored:
      if (userGiven && !AllAlnum(t->userId)) return FALSE;
      if (mask & kMaskStoredPassword4) {
        size_t length = strlen(t->storedPassword4);
        if (length && !(length == 4 && AllDigits(t->storedPassword4))) return FALSE;
      } else if ((mask & kMaskStoredPassword) && !StoredPasswordHolds(context, t->storedPassword, maxJob, FALSE)) {
        return FALSE;
      }
      if ((mask & kMaskOwner) && !NameIsClean(t->owner)) return FALSE;
      if ((mask & kMaskDocument) && !NameIsClean(t->document)) return FALSE;
      return TRUE;
    case kMerge:
      return !(mask & kMaskMergeFile) || PathIsPlainName(t->mergeFile);
    case kOverlay:
      if (StatusJobItem(context, kItemWatermark)) return FALSE;
      if (mask & kMaskOverlay)
        return t->overlay[0] && PathIsZpoFile(t->overlay) && PathGetFullName8(t->overlay, t->overlayFull);
      {
        char current[2];
        return StatusJobItemText(context, kItemOverlayPath, current, sizeof current) > 0;
      }
    case kHold:
      if (!UserIdRuleHolds(context, method, mask, *t)) return FALSE;
      return !(mask & kMaskHoldDocument) || NameIsClean(t->document) || Refuse(context, STATUS_ERROR_CHARACTERS);
    case kStore:
    case kStorePrint: {
      DWORD documentBit = method == kStore ? kMaskStoreDocument : kMaskStorePrintDocument;
      DWORD passwordBit = method == kStore ? kMaskStorePassword : kMaskStorePrintPassword;
      if (!UserIdRuleHolds(context, method, mask, *t)) return FALSE;
      if ((mask & documentBit) && !NameIsClean(t->document)) return Refuse(context, STATUS_ERROR_CHARACTERS);
      if ((mask & passwordBit) && !StoredPasswordHolds(context, t->storedPassword, 8, TRUE)) return FALSE;
      if ((mask & kMaskSharedData) && ApiIsItemOffered(context, kItemSharedData, 0, kOfferedFlags) &&
          !StatusJobCanSet(context, kItemSharedData, StatusField(data, kOffSharedData)))
        return FALSE;
      return TRUE;
    }
    default:
      return FALSE;
  }
}

// Whether the method writes the user ID, and which job-information categories its set sends.
BOOL MethodTakesUserId(DWORD method) { return method != kMerge && method != kOverlay; }

DWORD SentCategories(DWORD method, DWORD mask) {
  DWORD sent = 0;
  if ((mask & kMaskUserId) && MethodTakesUserId(method)) sent |= kInfoUserId;
  if (method == kLocked && (mask & (kMaskJobPassword4 | kMaskJobPassword))) sent |= kInfoJobPassword;
  if (method == kStored) {
    if (mask & (kMaskStoredPassword4 | kMaskStoredPassword)) sent |= kInfoStoredPassword;
    if (mask & kMaskOwner) sent |= kInfoOwner;
    if (mask & kMaskDocument) sent |= kInfoDocument;
  }
  return sent;
}

// The mask of a set, reduced to the bits its structure version honours.
DWORD HonouredMask(const StatusData *data) { return StatusField(data, kOffMask) & VersionRow(data->version).honoured; }

// The method's paper is a user size and the model warns against storing such a job.
BOOL StoredUserSizeRefused(DriverContext *context) {
  SHORT out = (SHORT)StatusJobItem(context, kItemOutPaperSize);
  BOOL custom = PaperIsCustomSizeId(out) ||
                (out == kPaperFollowsInput && PaperIsCustomSizeId((SHORT)StatusJobItem(context, kItemPaperSize)));
  return custom && ApiRaisesAlert(context, kItemPrintMethod, kAlertUserSizeStored, kStored, 0);
}

// Copies the item's text into the structure when it has 1 to `maximum` characters.
void PutItemText(DriverContext *context, StatusData *data, WORD item, size_t offset, size_t field, size_t maximum) {
  char text[kFieldOverlay + 1];
  size_t length = StatusJobItemText(context, item, text, sizeof text);
  if (length >= 1 && length <= maximum && length < field) StatusTextPut(data, offset, field, text);
  StatusJobWipe(text, sizeof text);
}

// Clears `bytes` bytes of the structure from `offset`.
void ClearBytes(StatusData *data, size_t offset, size_t bytes) {
  memset(reinterpret_cast<BYTE *>(data) + offset, 0, bytes);
}

}  // namespace

BOOL StatusPrintMethodFieldsValid(DriverContext *context, const StatusData *data) {
  MethodTexts t;
  TextsGuard guard(&t);
  return ValidateMethod(context, data, StatusField(data, kOffMethod), HonouredMask(data), JobPasswordLength(context), &t);
}

DWORD StatusSetPrintMethod(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  LONG maxJob = JobPasswordLength(context);
  if (!StatusVersionAllowsSet(id, data) || (maxJob == 8 && data->version == 1)) return STATUS_REFUSE;
  DWORD method = StatusField(data, kOffMethod);
  if (!StatusJobCanSet(context, kItemPrintMethod, method)) return STATUS_REFUSE;
  if (method == kStored && StoredUserSizeRefused(context)) return STATUS_REFUSE;
  DWORD mask = HonouredMask(data);
  MethodTexts t;
  TextsGuard guard(&t);
  if (!ValidateMethod(context, data, method, mask, maxJob, &t)) return STATUS_REFUSE;

  // Validation passed: the devmode only; the stores follow once the check holds.
  StatusJobSetItem(context, kItemPrintMethod, method);
  if ((mask & kMaskUserId) && MethodTakesUserId(method)) StatusJobSetItemText(context, kItemUserId, t.userId);
  switch (method) {
    case kLocked:
      // The password that was judged: the 4-digit field when given, else the longer one.
      if (mask & kMaskJobPassword4) StatusJobSetItemText(context, kItemJobPassword, t.jobPassword4);
      else if (mask & kMaskJobPassword) StatusJobSetItemText(context, kItemJobPassword, t.jobPassword);
      break;
    case kStored:
      if (mask & kMaskOwner) StatusJobSetItemText(context, kItemOwner, t.owner);
      if (mask & kMaskDocument) StatusJobSetItemText(context, kItemDocument, t.document);
      if (mask & kMaskStoredPassword4) StatusJobSetItemText(context, kItemStoredPassword, t.storedPassword4);
      else if (mask & kMaskStoredPassword) StatusJobSetItemText(context, kItemStoredPassword, t.storedPassword);
      break;
    case kMerge:
      if (mask & kMaskMergeFile) StatusJobSetItemText(context, kItemMergeFile, t.mergeFile);
      break;
    case kOverlay:
      if (mask & kMaskOverlay) StatusJobSetItemText(context, kItemOverlayPath, t.overlayFull);
      break;
    case kHold:
      if (mask & kMaskHoldDocument) StatusJobSetItemText(context, kItemDocument, t.document);
      break;
    case kStore:
    case kStorePrint: {
      BOOL store = method == kStore;
      if (mask & (store ? kMaskStoreDocument : kMaskStorePrintDocument))
        StatusJobSetItemText(context, kItemDocument, t.document);
      if (mask & (store ? kMaskStorePassword : kMaskStorePrintPassword))
        StatusJobSetItemText(context, kItemStoredPassword, t.storedPassword);
      if ((mask & kMaskSharedData) && ApiIsItemOffered(context, kItemSharedData, 0, kOfferedFlags))
        StatusJobSetItem(context, kItemSharedData, StatusField(data, kOffSharedData));
      break;
    }
    default:
      break;
  }
  return STATUS_ACCEPT;
}

DWORD StatusCheckPrintMethod(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  DWORD method = StatusField(data, kOffMethod);
  if (StatusJobItem(context, kItemPrintMethod) != method) return STATUS_REFUSE;
  // The set holds: a new overlay path goes to the user settings file (the print method is saved
  // by the set core once the set holds), the identity texts to the job-information library.
  DWORD mask = HonouredMask(data);
  if (method == kOverlay && (mask & kMaskOverlay)) StatusJobSaveItem(context, kItemOverlayPath);
  DWORD sent = SentCategories(method, mask);
  for (DWORD category : {kInfoUserId, kInfoJobPassword, kInfoStoredPassword, kInfoOwner, kInfoDocument})
    if (sent & category) JobInfoSendForApi(context, category);
  return STATUS_ACCEPT;
}

LONG StatusGetPrintMethod(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion) {
  LONG size = StatusVersionGetSize(id, callerVersion, kSizeVersion1);
  if (size < 0) {
    StatusJobSetError(context, STATUS_ERROR_VERSION);
    return STATUS_GET_FAILED;
  }
  if (!data) return size;
  if (JobPasswordLength(context) == 8 && callerVersion == 1) {
    StatusJobSetError(context, STATUS_ERROR_VERSION);
    return STATUS_GET_FAILED;
  }
  LPCWSTR file = PathGetUserSettingsFile(context);
  for (WORD item : {kItemPrintMethod, kItemSharedData})
    if (ItemRow *row = ItemFindById(context, item)) SetFileReadItem(context, row, file, nullptr, nullptr);
  const MethodVersionRow &version = VersionRow(callerVersion);
  StatusPutField(data, kOffMethod, StatusJobItem(context, kItemPrintMethod));
  StatusPutField(data, kOffMask, version.reported);
  ClearBytes(data, kOffUserId, version.textEnd - kOffUserId);

  JobInfoFetchForApi(context, kInfoUserId);
  PutItemText(context, data, kItemUserId, kOffUserId, kFieldUserId, 8);
  JobInfoFetchForApi(context, kInfoJobPassword);
  if (version.reported & kMaskJobPassword4)
    PutItemText(context, data, kItemJobPassword, kOffJobPassword4, kFieldPassword4, 4);
  else if (version.reported & kMaskJobPassword)
    PutItemText(context, data, kItemJobPassword, kOffJobPassword, kFieldPassword, 8);
  JobInfoFetchForApi(context, kInfoStoredPassword);
  if (version.reported & kMaskStoredPassword4)
    PutItemText(context, data, kItemStoredPassword, kOffStoredPassword4, kFieldPassword4, 4);
  else if (version.reported & kMaskStoredPassword)
    PutItemText(context, data, kItemStoredPassword, kOffStoredPassword, kFieldPassword, 8);
  JobInfoFetchForApi(context, kInfoOwner);
  PutItemText(context, data, kItemOwner, kOffOwner, kFieldName, 16);
  JobInfoFetchForApi(context, kInfoDocument);
  PutItemText(context, data, kItemDocument, kOffDocument, kFieldName, 16);
  PutItemText(context, data, kItemMergeFile, kOffMergeFile, kFieldMergeFile, 64);
  PutItemText(context, data, kItemOverlayPath, kOffOverlay, kFieldOverlay, 259);
  if (callerVersion >= 3) {
    for (size_t offset : {kOffHoldDocument, kOffStoreDocument, kOffStorePrintDocument})
      PutItemText(context, data, kItemDocument, offset, kFieldName, 16);
    for (size_t offset : {kOffStorePassword, kOffStorePrintPassword})
      PutItemText(context, data, kItemStoredPassword, offset, kFieldPassword, 8);
    StatusPutField(data, kOffSharedData, StatusJobItem(context, kItemSharedData));
  }
  return size;
}

DWORD StatusSetUserId(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  char userId[kFieldUserId];
  if (!TakeForItem(context, data, kOffUserId, kFieldUserId, kItemUserId, userId, sizeof userId)) return STATUS_REFUSE;
  if (userId[0] && !AllAlnum(userId)) return STATUS_REFUSE;
  DWORD method = StatusJobItem(context, kItemPrintMethod);
  if ((method == kLocked || method == kSample) && !userId[0]) return STATUS_REFUSE;
  StatusJobSetItemText(context, kItemUserId, userId);
  return STATUS_ACCEPT;
}

DWORD StatusCheckUserId(DriverContext *context, DWORD, StatusData *, ChangedIdBitmap *, DWORD) {
  JobInfoSendForApi(context, kInfoUserId);
  return STATUS_ACCEPT;
}

LONG StatusGetUserId(DriverContext *context, DWORD, StatusData *data, DWORD) {
  if (!data) return kSizeVersion1;
  StatusPutField(data, kOffMask, 0);
  ClearBytes(data, kOffUserId, kFieldUserId);
  JobInfoFetchForApi(context, kInfoUserId);
  char userId[kFieldUserId + 1];
  size_t length = StatusJobItemText(context, kItemUserId, userId, sizeof userId);
  if (length >= 1 && length <= 8) {
    StatusTextPut(data, kOffUserId, kFieldUserId, userId);
    StatusPutField(data, kOffMask, 1);
  }
  return kSizeVersion1;
}
