// Status identifier 67: chapters switched on or off, a chapter added, one deleted or all
// cleared, and one chapter of the stored list read back.
#include "exclude/api/status_ids_job_handlers.h"

#include <cstdio>
#include <cstdlib>

#include "exclude/api/api_handles.h"
#include "exclude/api/api_shared.h"
#include "exclude/api/status_core.h"
#include "exclude/api/status_ids_job_shared.h"
#include "storage/user_lists_upgrade.h"
#include "core/devmode/public_fields.h"
#include "core/catalogue/item_lookup.h"

namespace {

// Sets, checks and reads one status form whose fields are addressed by byte offset: switch at 4,
// operation at 8, count at 12, chapter number at 16 and the chapter's own values from 20 on.
// Setting and reading first reload the chapter settings, so they test against a fresh count, while
// the check compares the form with the items as they stand. A set validates the form, writes the
// chapter items and then issues an insert, delete or clear request, whose outcome comes back in
// the request's own fields.
constexpr WORD kItemDuplex = 58;        // zdmFuncSelectDuplex
constexpr WORD kItemChapters = 69;      // zdmFuncSelectChapter
constexpr WORD kItemChapterNum = 996;   // wdmChapterNum
constexpr WORD kItemChapterPage = 1001; // wdmChapterPage
constexpr WORD kItemChapterKind = 1002; // wdmChapterKind
constexpr WORD kItemChapterTray = 1003; // wdmChapterTray
constexpr WORD kItemChapterPrint = 1004;// wdmChapterPrint
constexpr DWORD kFirstPageMax = 30000;
constexpr DWORD kApiVersionRangeKind = 15;
constexpr DWORD kVersionLastPage = 2;

enum ChapterOperation : DWORD { kOpSwitch = 0, kOpAdd = 1, kOpDelete = 2, kOpClear = 3 };
// The kind decides which fields count: 0 uses the tray and print setting, 1 neither, 3 the tray
// and, from form version 2, a last page. AddIsValid refuses 2 and anything above 3.
enum ChapterKind : DWORD { kKindWithTray = 0, kKindPlain = 1, kKindRange = 3 };

// Loads the chapter settings once more from the stores and answers wdmChapterNum.
DWORD ReloadChapters(DriverContext *context) {
  // The order matters: the loaded mark is dropped before the load is requested, and the count is
  // read last so that it describes the reloaded chapters.
  ApiSetChapterLoaded(context, FALSE);
  FeatureRequestDeferredLoad(context);
  return StatusJobItem(context, kItemChapterNum);
}

DWORD Refuse(DriverContext *context, DWORD code) {
  StatusJobSetError(context, code);
  return STATUS_REFUSE;
}

// The first page of a chapter to add, its kind, tray, print setting and last page are valid.
BOOL AddIsValid(DriverContext *context, const StatusData *data, DWORD structVersion) {
  DWORD first = StatusField(data, 20), kind = StatusField(data, 24), tray = StatusField(data, 28);
  DWORD print = StatusField(data, 32);
  // Pages count from 1, so 0 is refused. The fields are unsigned, so a negative number from the
  // caller arrives as a huge one and fails the upper bound.
  if (first < 1 || first > kFirstPageMax) return FALSE;
  if (kind != kKindWithTray && kind != kKindPlain && !(kind == kKindRange && ApiGetVersion() >= kApiVersionRangeKind))
    return FALSE;
  if (kind == kKindWithTray) {
    if (!StatusJobCanSet(context, kItemChapterTray, tray) || print > 2) return FALSE;
    if (print == 2 && !StatusJobItem(context, kItemDuplex)) {
      StatusJobSetError(context, STATUS_ERROR_COMBINATION);
      return FALSE;
    }
    // The tray is stored before the print setting is validated, so that the validation runs on a
    // context holding the requested tray. This function therefore writes to the context as well as
    // testing.
    StatusJobSetItem(context, kItemChapterTray, tray);
    if (ItemValidateByNode(ItemFindById(context, kItemChapterPrint), kItemChapterPrint, print, context) == 4) {
      StatusJobSetError(context, STATUS_ERROR_COMBINATION);
      return FALSE;
    }
  } else if (kind == kKindRange) {
    if (!StatusJobCanSet(context, kItemChapterTray, tray)) return FALSE;
    // Older forms have no last page to test. With first page 10, a last page of 9 is refused and
    // 10 passes.
    if (structVersion >= kVersionLastPage) {
      DWORD last = StatusField(data, 36);
      if (last < 1 || last > kFirstPageMax || last < first) return FALSE;
    }
  }
  return TRUE;
}

}  // namespace

DWORD StatusSetChapter(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  DWORD on = StatusField(data, 4), operation = StatusField(data, 8), version = data->version;
  if (!StatusVersionAllowsSet(id, data) || on > 1) return STATUS_REFUSE;
  DWORD n = ReloadChapters(context);
  if (operation == kOpSwitch) {
    // Switching on with no chapters stores 0 yet still succeeds; StatusCheckChapter expects the
    // same result.
    StatusJobSetItem(context, kItemChapters, on == 1 && n == 0 ? 0 : on);
    return STATUS_ACCEPT;
  }
  StatusJobSetItem(context, kItemChapters, 1);
  if (operation != kOpAdd && operation != kOpDelete && operation != kOpClear) return STATUS_REFUSE;
  DWORD number = StatusField(data, 16);
  // Numbers are 1-based, so with an empty list this refuses every delete.
  if (operation == kOpDelete && (number < 1 || number > n)) return STATUS_REFUSE;
  if (operation == kOpAdd && !AddIsValid(context, data, version)) return STATUS_REFUSE;
  StatusJobSetItem(context, kItemChapters, on);
  // The request's fields change meaning with the operation: insert takes the first page in 0 and
  // the last page in 2 and reports in 3, delete takes a 0-based index in 0 and reports in 1, clear
  // reports in 0. A nonzero report is a failure even when the call itself succeeds.
  ApiChapterRequest request = {};
  if (operation == kOpAdd) {
    DWORD first = StatusField(data, 20), kind = StatusField(data, 24);
    char page[16];
    snprintf(page, sizeof page, "%lu", (unsigned long)first);
    StatusJobSetItem(context, kItemChapterKind, kind);
    StatusJobSetItemText(context, kItemChapterPage, page);
    if (kind == kKindWithTray || kind == kKindRange) StatusJobSetItem(context, kItemChapterTray, StatusField(data, 28));
    if (kind == kKindWithTray) StatusJobSetItem(context, kItemChapterPrint, StatusField(data, 32));
    request.field[0] = first;
    request.field[2] = version >= kVersionLastPage && kind == kKindRange ? StatusField(data, 36) : 0;
    if (!ApiChapterProfileRequest(context, API_REQUEST_CHAPTER_INSERT, &request) || request.field[3] != 0)
      return Refuse(context, STATUS_ERROR_COMBINATION);
  } else if (operation == kOpDelete) {
    request.field[0] = number - 1;
    if (!ApiChapterProfileRequest(context, API_REQUEST_CHAPTER_DELETE, &request) || request.field[1] != 0)
      return Refuse(context, STATUS_ERROR_MEMORY);
    // The count was read before the deletion, so 1 means the list is now empty and the switch must
    // go off, whatever the caller asked for.
    if (n == 1) StatusJobSetItem(context, kItemChapters, 0);
  } else {
    if (!ApiChapterProfileRequest(context, API_REQUEST_CHAPTER_CLEAR, &request) || request.field[0] != 0)
      return Refuse(context, STATUS_ERROR_MEMORY);
    StatusJobSetItem(context, kItemChapters, 0);
  }
  return STATUS_ACCEPT;
}

DWORD StatusCheckChapter(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  DWORD n = StatusJobItem(context, kItemChapterNum), chapters = StatusJobItem(context, kItemChapters);
  DWORD on = StatusField(data, 4);
  switch (StatusField(data, 8)) {
    case kOpAdd: {
      DWORD kind = StatusField(data, 24);
      char page[16];
      StatusJobItemText(context, kItemChapterPage, page, sizeof page);
      if (!n || chapters != on || StatusJobItem(context, kItemChapterKind) != kind ||
          strtoul(page, nullptr, 10) != StatusField(data, 20))
        return STATUS_REFUSE;
      if ((kind == kKindWithTray || kind == kKindRange) && StatusJobItem(context, kItemChapterTray) != StatusField(data, 28))
        return STATUS_REFUSE;
      if (kind == kKindWithTray && StatusJobItem(context, kItemChapterPrint) != StatusField(data, 32))
        return STATUS_REFUSE;
      return STATUS_ACCEPT;
    }
    case kOpDelete: return n || !chapters ? STATUS_ACCEPT : STATUS_REFUSE;
    case kOpClear: return !n && !chapters ? STATUS_ACCEPT : STATUS_REFUSE;
    case kOpSwitch: return chapters == (n ? on : 0) ? STATUS_ACCEPT : STATUS_REFUSE;
    default: return STATUS_ACCEPT;
  }
}

LONG StatusGetChapter(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion) {
  LONG size = StatusVersionGetSize(id, callerVersion, 0);
  if (size < 0) {
    StatusJobSetError(context, STATUS_ERROR_VERSION);
    return STATUS_GET_FAILED;
  }
  // A call without a buffer only asks for the size and returns before anything is reloaded.
  if (!data) return size;
  DWORD n = ReloadChapters(context), number = StatusField(data, 16);
  if (number > n) {
    StatusJobSetError(context, STATUS_ERROR_REFUSED);
    return STATUS_GET_FAILED;
  }
  FeatureNotifyReload(context);
  ApiSaveScratchSettings(context);
  StatusPutField(data, 4, StatusJobItem(context, kItemChapters));
  StatusPutField(data, 12, n);
  // Number 0 asks for the switch and count alone. Otherwise request field i lands at offset 16 + 4
  // * i, so field 1 goes to 20 and field 5 to 36.
  if (number) {
    ApiChapterRequest request = {};
    request.field[0] = number - 1;
    ApiChapterProfileRequest(context, API_REQUEST_CHAPTER_STORED, &request);
    StatusPutField(data, 20, request.field[1]);
    StatusPutField(data, 24, request.field[2]);
    StatusPutField(data, 28, request.field[3]);
    StatusPutField(data, 32, request.field[4]);
    if (callerVersion >= kVersionLastPage) StatusPutField(data, 36, request.field[5]);
  }
  return size;
}
