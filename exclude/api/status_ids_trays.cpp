// Status identifiers of the paper path: load sharing (61), index paper (62), the information of
// one input tray (63), back and reverse covers (64, 65) and the cover media (66).
#include "exclude/api/status_ids_job_handlers.h"

#include <iterator>
#include <vector>

#include "core/catalogue/item_lookup.h"
#include "core/items/units.h"
#include "exclude/api/api_devmode.h"
#include "exclude/api/api_shared.h"
#include "exclude/api/devmode_snapshot.h"
#include "exclude/api/node_queries.h"
#include "exclude/api/status_ids_job_shared.h"
#include "storage/free_size_ranges.h"

namespace {

// Handlers that translate between the caller's StatusData fields and the job's items. A set
// handler judges the fields and writes the items, a check handler compares the items with the same
// fields, and a get handler copies the items back into the structure; called without data, a
// getter just returns the size the structure needs. Back and reverse covers share CoverSet,
// CoverCheck and CoverGet, steered by a CoverItems row. CoverSet tries its values on the live
// settings first, so it works between a snapshot and its restore.
constexpr WORD kItemSource = 13;               // dmDefaultSource
constexpr WORD kItemMediaType = 54;            // zdmMediaType
constexpr WORD kItemDuplex = 58;               // zdmFuncSelectDuplex
constexpr WORD kItemBack = 66;                 // zdmFuncSelectBack
constexpr WORD kItemReverse = 70;              // zdmFuncSelectReverseCover
constexpr WORD kItemBackType = 126;            // zdmBackCoverType
constexpr WORD kItemBackTray = 127;            // zdmBackCoverInputTray
constexpr WORD kItemIndexShift = 195;          // zdmExtOutputShiftPrint
constexpr WORD kItemIndexRotation = 197;       // zdmExtOutputIndexRotation
constexpr WORD kItemLoadShare = 227;           // zdmLoadShare
constexpr WORD kItemOutside = 387;             // zdmExtOutput2ReverseCoverOutside
constexpr WORD kItemReverseTray = 408;         // zdmReverseCoverInputTray
constexpr WORD kItemReverseType = 410;         // zdmReverseCoverType
constexpr WORD kItemCoverMedia = 404;          // zdmCoverMediaType
constexpr WORD kItemMpMedia = 406;             // zdmMPInputMediaType
constexpr DWORD kIndexMediaType = 272;
constexpr WORD kValueIdBypassSecond = 8;       // dmDefaultSource's value id of the second bypass slot
constexpr LONG kBypassSecondSlot = 28;
// Item number of input slot 0 in four parallel blocks; slot i adds i. The blocks lie 32 apart
// (10143, 10175, 10207, 10239), so a slot index of 32 or more would run into the next block.
constexpr WORD kTrayPaperFirst = 10175, kTrayOrientFirst = 10143, kTrayMediaFirst = 10207, kTrayLockFirst = 10239;
constexpr DWORD kTrayInfoSize = 56;
constexpr DWORD kValueFormSize = STATUS_VALUE_FORM_SIZE;
constexpr DWORD kOfferedFlags = API_OFFER_ENABLED | API_OFFER_SHOWN;

// The items the cover media set writes, in order.
static constexpr WORD kCoverMediaItems[] = {404, 405, kItemMpMedia, 407, 409};

// Index modes (+4 of identifier 62) as the rotation and shift items hold them.
typedef struct IndexModeRow {
  DWORD rotation;
  DWORD shift;
} IndexModeRow;
// The index is the mode: mode 2 is rotation 1 with shift 1. No row has a shift without rotation,
// and StatusGetIndexRotation relies on that when it looks at the shift after finding a rotation.
static constexpr IndexModeRow kIndexModes[] = {
    {0, 0},
    {1, 0},
    {1, 1},
};

// The back-cover type of a mode (1, 2, 3); -1 for any other mode.
LONG BackCoverType(DWORD mode) {
  // Type 1 belongs to no mode, so the numbers cannot be passed through: mode 1 stands for type 0,
  // while 2 and 3 map to themselves.
  switch (mode) {
    case 1: return 0;
    case 2: return 2;
    case 3: return 3;
    default: return -1;
  }
}

BOOL OutsideOffered(DriverContext *context) { return ApiIsItemOffered(context, kItemOutside, 0, kOfferedFlags); }

// What identifiers 64 and 65 differ in.
typedef struct CoverItems {
  // The function item switches the cover on; `back` picks the mode table and turns on the extra
  // conditions of mode 3.
  WORD function, tray, type;
  BOOL back;
} CoverItems;
constexpr CoverItems kBackCover = {kItemBack, kItemBackTray, kItemBackType, TRUE};
constexpr CoverItems kReverseCover = {kItemReverse, kItemReverseTray, kItemReverseType, FALSE};

// For a reverse cover the mode is itself the type, limited to 1 and 2. Mode 1 therefore gives type
// 0 on a back cover but type 1 on a reverse cover, and mode 3 is refused for the latter with -1.
LONG CoverType(const CoverItems &items, DWORD mode) {
  if (items.back) return BackCoverType(mode);
  return mode == 1 || mode == 2 ? (LONG)mode : -1;
}

// Mode 0 switches the cover off and leaves its tray, type and outside items as they are. Another
// mode is tried on the settings, rolled back, and written for good once the trial has passed.
DWORD CoverSet(DriverContext *context, const CoverItems &items, StatusData *data) {
  DWORD mode = StatusField(data, 4), tray = StatusField(data, 8), outside = StatusField(data, 12);
  if (mode == 0) {
    StatusJobSetItem(context, items.function, 0);
    return STATUS_ACCEPT;
  }
  LONG type = CoverType(items, mode);
  if (type < 0) return STATUS_REFUSE;
  // Mode 3 of the back cover depends on the duplex item, so duplex has to be in the job before
  // this call.
  if (items.back && mode == 3 && !StatusJobItem(context, kItemDuplex)) {
    StatusJobSetError(context, STATUS_ERROR_COMBINATION);
    return STATUS_REFUSE;
  }
  // The tray is judged against the settings as they stand, before the trial changes them.
  if (!StatusJobCanSet(context, items.tray, tray)) return STATUS_REFUSE;
  // The type and the outside printing are judged with the cover already on and its tray set.
  BYTE *snapshot = DevmodeSnapshotTake(context);
  if (!snapshot) {
    StatusJobSetError(context, STATUS_ERROR_MEMORY);
    return STATUS_REFUSE;
  }
  StatusJobSetItem(context, items.function, 1);
  StatusJobSetItem(context, items.tray, tray);
  BOOL ok = TRUE;
  // Result 5 of the node validation is the one that refuses; other results let the trial go on. It
  // is asked after the function and tray are written, because the answer is taken from the
  // context's current settings.
  if (items.back && mode == 3 &&
      ItemValidateByNode(ItemFindById(context, items.type), items.type, (DWORD)type, context) == 5) {
    StatusJobSetError(context, STATUS_ERROR_COMBINATION);
    ok = FALSE;
  }
  // Kept beyond the restore, since the offer was found with the cover on and could read
  // differently once the old settings are back.
  BOOL outsideOffered = FALSE;
  if (ok) {
    StatusJobSetItem(context, items.type, (DWORD)type);
    outsideOffered = OutsideOffered(context);
    if (outsideOffered && !StatusJobCanSet(context, kItemOutside, outside)) ok = FALSE;
  }
  // Success and refusal both pass through here. A refusal therefore leaves the job as it was, and
  // the writes below start from the settings before the trial.
  DevmodeSnapshotRestore(context, snapshot, TRUE);
  if (!ok) return STATUS_REFUSE;
  StatusJobSetItem(context, items.function, 1);
  StatusJobSetItem(context, items.type, (DWORD)type);
  StatusJobSetItem(context, items.tray, tray);
  if (outsideOffered) StatusJobSetItem(context, kItemOutside, outside);
  return STATUS_ACCEPT;
}

// Mode 0 holds when the function item is off. For other modes the item's type is compared, not the
// mode: back cover mode 1 needs type 0. The outside field counts just where outside printing is
// offered, matching what CoverSet writes.
DWORD CoverCheck(DriverContext *context, const CoverItems &items, StatusData *data) {
  DWORD mode = StatusField(data, 4);
  if (mode == 0) return StatusJobItem(context, items.function) ? STATUS_REFUSE : STATUS_ACCEPT;
  LONG type = CoverType(items, mode);
  if (type < 0 || StatusJobItem(context, items.type) != (DWORD)type) return STATUS_REFUSE;
  if (StatusJobItem(context, items.tray) != StatusField(data, 8)) return STATUS_REFUSE;
  if (OutsideOffered(context) && StatusJobItem(context, kItemOutside) != StatusField(data, 12)) return STATUS_REFUSE;
  return STATUS_ACCEPT;
}

// Finds the mode by running CoverType backwards over 1 to 3: back cover type 3 yields mode 3. A
// type without a mode leaves field 4 untouched. Tray and outside are reported even when the cover
// is off.
LONG CoverGet(DriverContext *context, const CoverItems &items, StatusData *data) {
  if (!data) return kValueFormSize;
  if (StatusJobItem(context, items.function)) {
    DWORD type = StatusJobItem(context, items.type);
    for (DWORD mode = 1; mode <= 3; mode++)
      if (CoverType(items, mode) == (LONG)type) StatusPutField(data, 4, mode);
  } else {
    StatusPutField(data, 4, 0);
  }
  StatusPutField(data, 8, StatusJobItem(context, items.tray));
  StatusPutField(data, 12, StatusJobItem(context, kItemOutside));
  return kValueFormSize;
}

}  // namespace

// The first marked row with the requested mode supplies the item value; an unmarked row is passed
// over rather than refused, because another row may carry the same mode. The paper is recomputed
// after the item is written, so that it sees the new value.
DWORD StatusSetLoadShare(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  LONG count = 0;
  const LoadShareModeRow *rows = ApiGetLoadShareTable(&count);
  DWORD mode = StatusField(data, 4);
  for (LONG i = 0; i < count; i++) {
    if (rows[i].apiValue != mode || !ApiIsLoadShareMarked(context, i)) continue;
    StatusJobSetItem(context, kItemLoadShare, rows[i].loadShareValue);
    ApiPaperRecompute(context);
    return STATUS_ACCEPT;
  }
  return STATUS_REFUSE;
}

DWORD StatusCheckLoadShare(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  // A mode with two offered rows (the 32- and 16-bit forms) holds when either carries the
  // current value; asking every row would refuse every such set.
  LONG count = 0;
  const LoadShareModeRow *rows = ApiGetLoadShareTable(&count);
  DWORD mode = StatusField(data, 4), current = StatusJobItem(context, kItemLoadShare);
  for (LONG i = 0; i < count; i++)
    if (rows[i].apiValue == mode && ApiIsLoadShareMarked(context, i) && rows[i].loadShareValue == current)
      return STATUS_ACCEPT;
  return STATUS_REFUSE;
}

// The reverse lookup, from item value to mode, again limited to marked rows. Field 4 stays as it
// was when no marked row carries the current value.
LONG StatusGetLoadShare(DriverContext *context, DWORD, StatusData *data, DWORD) {
  if (!data) return kValueFormSize;
  LONG count = 0;
  const LoadShareModeRow *rows = ApiGetLoadShareTable(&count);
  DWORD current = StatusJobItem(context, kItemLoadShare);
  for (LONG i = 0; i < count; i++)
    if (ApiIsLoadShareMarked(context, i) && rows[i].loadShareValue == current) StatusPutField(data, 4, rows[i].apiValue);
  return kValueFormSize;
}

DWORD StatusSetIndexRotation(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  DWORD mode = StatusField(data, 4);
  if (mode >= std::size(kIndexModes)) return STATUS_REFUSE;
  // Index modes need media type 272 in the job, even mode 0, so the media type has to be set
  // before this identifier.
  if (StatusJobItem(context, kItemMediaType) != kIndexMediaType) {
    StatusJobSetError(context, STATUS_ERROR_COMBINATION);
    return STATUS_REFUSE;
  }
  StatusJobSetItem(context, kItemIndexRotation, kIndexModes[mode].rotation);
  StatusJobSetItem(context, kItemIndexShift, kIndexModes[mode].shift);
  return STATUS_ACCEPT;
}

// A mode past the table has no row to compare with and passes here; StatusSetIndexRotation is
// where it gets refused. Items are compared as zero or not zero, so differing non-zero values
// count as equal.
DWORD StatusCheckIndexRotation(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  DWORD mode = StatusField(data, 4);
  if (mode >= std::size(kIndexModes)) return STATUS_ACCEPT;
  return (StatusJobItem(context, kItemIndexRotation) != 0) == (kIndexModes[mode].rotation != 0) &&
                 (StatusJobItem(context, kItemIndexShift) != 0) == (kIndexModes[mode].shift != 0)
             ? STATUS_ACCEPT
             : STATUS_REFUSE;
}

// Without rotation the mode is 0 whatever the shift item holds; with it, the shift decides between
// 1 and 2.
LONG StatusGetIndexRotation(DriverContext *context, DWORD, StatusData *data, DWORD) {
  if (!data) return kValueFormSize;
  DWORD mode = 0;
  if (StatusJobItem(context, kItemIndexRotation)) mode = StatusJobItem(context, kItemIndexShift) ? 2 : 1;
  StatusPutField(data, 4, mode);
  return kValueFormSize;
}

// The caller names the tray in field 4 and gets the remaining fields filled: 8 to 20 from the
// tray's slot items, 24 to 52 from the free size limits. A tray missing from the list of
// capability 2 fails before the structure is changed.
LONG StatusGetTrayInfo(DriverContext *context, DWORD, StatusData *data, DWORD) {
  if (!data) return kTrayInfoSize;
  DWORD tray = StatusField(data, 4);
  std::vector<DWORD> trays;
  if (!StatusJobCapsList(context, 2, &trays)) {
    StatusJobSetError(context, STATUS_ERROR_MEMORY);
    return STATUS_GET_FAILED;
  }
  if (!StatusJobListHas(trays, tray)) {
    StatusJobSetError(context, STATUS_ERROR_REFUSED);
    return STATUS_GET_FAILED;
  }
  // Clears the twelve fields from 8 to 52, so that a tray without a usable slot or size row
  // reports zeros instead of the caller's old content.
  for (size_t offset = 8; offset < kTrayInfoSize; offset += 4) StatusPutField(data, offset, 0);
  LONG slots = 0;
  const DWORD *table = ApiGetTrayTable(&slots);
  // The table maps slot to tray and is searched to the end, so if two slots name the same tray the
  // later one overwrites the earlier. Slot 28 reads items 10203, 10171, 10235 and 10267.
  for (LONG i = 0; i < slots; i++) {
    if (table[i] != tray) continue;
    // A disabled second bypass slot must not supply its items, nor overwrite those of an earlier
    // slot with the same tray.
    if (i == kBypassSecondSlot && ApiIsItemValueDisabled(kItemSource, kValueIdBypassSecond, context) != 0) continue;
    StatusPutField(data, 8, StatusJobItem(context, (WORD)(kTrayPaperFirst + i)));
    StatusPutField(data, 12, StatusJobItem(context, (WORD)(kTrayOrientFirst + i)));
    StatusPutField(data, 16, StatusJobItem(context, (WORD)(kTrayMediaFirst + i)));
    StatusPutField(data, 20, StatusJobItem(context, (WORD)(kTrayLockFirst + i)));
  }
  // The tray's rows for the Windows NT family: the first half from orientation 1, the second
  // from any other, until both were written.
  BOOL first = FALSE, second = FALSE;
  for (const FreeSizeRangeRow *row = FreeSizeNextTrayRow(FreeSizeGetRangeTable(context), (SHORT)tray, FREE_SIZE_OS_NT);
       row && !(first && second); row = FreeSizeNextTrayRow(row + 1, (SHORT)tray, FREE_SIZE_OS_NT)) {
    // Orientation 1 fills fields 24 to 36, the others 40 to 52, which ends exactly at the 56 bytes
    // of kTrayInfoSize. The order within a half is that of `bounds`: longest, shortest, widest,
    // narrowest.
    size_t at = row->orientation == 1 ? 24 : 40;
    const LONG bounds[4] = {row->lengthMaxMm, row->lengthMinMm, row->widthMaxMm, row->widthMinMm};
    for (int k = 0; k < 4; k++) StatusPutField(data, at + 4 * k, (DWORD)UnitDeviceToDisplay(context, 0, bounds[k]));
    (row->orientation == 1 ? first : second) = TRUE;
  }
  return kTrayInfoSize;
}

DWORD StatusSetBackCover(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  return CoverSet(context, kBackCover, data);
}
DWORD StatusCheckBackCover(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  return CoverCheck(context, kBackCover, data);
}
LONG StatusGetBackCover(DriverContext *context, DWORD, StatusData *data, DWORD) {
  return CoverGet(context, kBackCover, data);
}
DWORD StatusSetReverseCover(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  return CoverSet(context, kReverseCover, data);
}
DWORD StatusCheckReverseCover(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  return CoverCheck(context, kReverseCover, data);
}
LONG StatusGetReverseCover(DriverContext *context, DWORD, StatusData *data, DWORD) {
  return CoverGet(context, kReverseCover, data);
}

// The media is judged against item 404 alone and then goes into the five items alike. They have to
// stay equal, because StatusGetCoverMedia reads back just one of them, 406.
DWORD StatusSetCoverMedia(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  DWORD media = StatusField(data, 4);
  if (!StatusJobCanSet(context, kItemCoverMedia, media)) return STATUS_REFUSE;
  for (WORD item : kCoverMediaItems) StatusJobSetItem(context, item, media);
  return STATUS_ACCEPT;
}

LONG StatusGetCoverMedia(DriverContext *context, DWORD, StatusData *data, DWORD) {
  if (data) StatusPutField(data, 4, StatusJobItem(context, kItemMpMedia));
  return kValueFormSize;
}
