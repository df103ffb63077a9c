// Status identifiers of the margin-governed finishing settings (68-71), the single settings
// (72-78) and the folding unit (79).
#include "exclude/api/status_ids_job_handlers.h"

#include "exclude/api/api_shared.h"
#include "exclude/api/status_ids_job_shared.h"
#include "rules/rule_eval.h"

namespace {

// Reads, writes and compares job settings held as numbered items. Simple settings go through a
// table from identifier to item and three shared handlers, while those with several fields have
// handlers of their own. The setters with several fields test the values they are going to use
// before the first write, so a refusal leaves the items unchanged. Settings under the margin
// function are refused unless its node exists and is shown, and storing their values also sets
// item 67 to 1. With a null data pointer the getters write nothing and normally return the size of
// the value form.
constexpr WORD kItemMargin = 67;                // zdmFuncSelectMargin
constexpr WORD kItemEdgeCorner = 537;           // zdmFunc2SelectEdgeCorner
constexpr WORD kItemCornerPosition = 690;       // zdmCornerPosi
constexpr WORD kItemMarginOverlap = 80;         // zdmFuncSelectMarginOverlap
constexpr WORD kItemCrops = 81;                 // zdmFuncSelectCrops
constexpr WORD kItemCropsFirst = 82;            // zdmFuncSelectCropsFirst
constexpr WORD kItemCreepInside = 691;          // zdmCreepMarginInside
constexpr WORD kItemCreepOutside = 692;         // zdmCreepMarginOutside
constexpr WORD kItemPageSeparation = 539;       // zdmFunc2SelectPageSeparation
constexpr WORD kItemReduceFont = 10358;         // zdmPrnFuncReduceFont
constexpr WORD kItemFolding = 543;              // zdmFunc2SelectFolding
constexpr WORD kItemFoldingPunch = 544;         // zdmFunc2SelectFoldingPunch
constexpr WORD kItemFoldingCorner = 545;        // zdmFunc2SelectFoldingCorner
constexpr WORD kItemFoldingType = 693;          // zdmFoldingType
constexpr DWORD kFuncFlagPageSeparation = 0x200;
// Stands for folding switched off in the type field of the caller. It is never stored as a type:
// the setter clears the on item instead, and the getter turns a cleared on item back into 255.
constexpr DWORD kFoldingOff = 255;
constexpr DWORD kValueFormSize = STATUS_VALUE_FORM_SIZE;

// Ties an identifier to the one item that holds its value.
typedef struct PlainIdRow {
  DWORD id;
  WORD item;
} PlainIdRow;

// 69 and 73 are listed although they have setters of their own, because their other handlers still
// look up the item here. An identifier handled by the shared functions needs a row, or it is
// refused.
static constexpr PlainIdRow kPlainRows[] = {
    {69, kItemMarginOverlap},
    {72, 393},  // zdmExtOutput2PaperFace
    {73, kItemPageSeparation},
    {74, 394},  // zdmExtOutput2NearStandard
    {76, 218},  // zdmActionPause
    {77, 219},  // zdmActionSave
    {78, 220},  // zdmActionPrintAndSave
};

// The sub-type item of folding types 5, 6 and 7; 0 for the others.
WORD FoldingSubTypeItem(DWORD type) {
  switch (type) {
    case 5: return 694;  // zdmFoldingLongFanType
    case 6: return 695;  // zdmFoldingCustomType
    case 7: return 696;  // zdmFoldingProgramType
    default: return 0;
  }
}

// Identifiers 68-71 need the margin function's governing node, shown.
BOOL MarginGateOpen(DriverContext *context) {
  const UiNode *node = ApiGetItemNode(kItemMargin, context);
  return node && !RuleIsHidden(node, 0, context);
}

}  // namespace

// Returns 0 for an identifier without a row, which the three shared handlers treat as a failure.
WORD StatusJobPlainItem(DWORD id) {
  for (const PlainIdRow &row : kPlainRows)
    if (row.id == id) return row.item;
  return 0;
}

// Only a result of exactly 1 counts as success; anything else becomes a refusal.
DWORD StatusSetJobPlain(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  WORD item = StatusJobPlainItem(id);
  if (!item || !data) return STATUS_REFUSE;
  return StatusPlainSet(context, item, data, 0) == 1 ? STATUS_ACCEPT : STATUS_REFUSE;
}

DWORD StatusCheckJobPlain(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  WORD item = StatusJobPlainItem(id);
  if (!item || !data) return STATUS_REFUSE;
  return StatusPlainCheck(context, item, data) == 1 ? STATUS_ACCEPT : STATUS_REFUSE;
}

LONG StatusGetJobPlain(DriverContext *context, DWORD id, StatusData *data, DWORD) {
  WORD item = StatusJobPlainItem(id);
  // Tested before the size query, so an unknown identifier fails even when the caller asks only
  // for the size.
  if (!item) return STATUS_GET_FAILED;
  if (!data) return kValueFormSize;
  return StatusPlainGet(context, item, data);
}

DWORD StatusSetEdgeCorner(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  if (!MarginGateOpen(context)) return STATUS_REFUSE;
  DWORD on = StatusField(data, STATUS_FUNCTION_ON);
  if (!on) {
    // Switching off clears only item 537. The margin function and the stored position stay as they
    // are, and the position field of the caller is not examined.
    StatusJobSetItem(context, kItemEdgeCorner, 0);
    return STATUS_ACCEPT;
  }
  DWORD position = StatusField(data, 4);
  // The last test before three writes. An unacceptable position must not leave the margin function
  // switched on.
  if (!StatusJobCanSet(context, kItemCornerPosition, position)) return STATUS_REFUSE;
  StatusJobSetItem(context, kItemMargin, 1);
  StatusJobSetItem(context, kItemEdgeCorner, on);
  StatusJobSetItem(context, kItemCornerPosition, position);
  return STATUS_ACCEPT;
}

// A request for off is accepted whatever the current state is. For on, the function must be active
// and the position must match.
DWORD StatusCheckEdgeCorner(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  if (!StatusField(data, STATUS_FUNCTION_ON)) return STATUS_ACCEPT;
  return StatusJobItem(context, kItemEdgeCorner) && StatusJobItem(context, kItemCornerPosition) == StatusField(data, 4)
             ? STATUS_ACCEPT
             : STATUS_REFUSE;
}

LONG StatusGetEdgeCorner(DriverContext *context, DWORD, StatusData *data, DWORD) {
  if (!data) return kValueFormSize;
  StatusPutField(data, 4, StatusJobItem(context, kItemCornerPosition));
  StatusPutField(data, STATUS_FUNCTION_ON, StatusJobItem(context, kItemEdgeCorner));
  return kValueFormSize;
}

DWORD StatusSetMarginOverlap(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode) {
  if (!MarginGateOpen(context)) return STATUS_REFUSE;
  // The value is stored first, and the margin function follows only if that worked, so a refused
  // value does not switch it on.
  if (StatusSetJobPlain(context, id, data, bitmap, mode) != STATUS_ACCEPT) return STATUS_REFUSE;
  StatusJobSetItem(context, kItemMargin, 1);
  return STATUS_ACCEPT;
}

DWORD StatusSetCrops(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  if (!MarginGateOpen(context)) return STATUS_REFUSE;
  DWORD crops = StatusField(data, 4), first = StatusField(data, 8);
  if (!StatusJobCanSet(context, kItemCrops, crops)) return STATUS_REFUSE;
  // The second field counts only when the first is 1. With any other value it is neither tested
  // nor stored, and item 82 keeps its old content.
  if (crops == 1 && !StatusJobCanSet(context, kItemCropsFirst, first)) return STATUS_REFUSE;
  StatusJobSetItem(context, kItemCrops, crops);
  if (crops == 1) StatusJobSetItem(context, kItemCropsFirst, first);
  StatusJobSetItem(context, kItemMargin, 1);
  return STATUS_ACCEPT;
}

// Follows the rule of the setter: the second field is compared only when the first is 1, so
// whatever a caller leaves there otherwise does no harm.
DWORD StatusCheckCrops(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  DWORD crops = StatusField(data, 4);
  if (StatusJobItem(context, kItemCrops) != crops) return STATUS_REFUSE;
  if (crops == 1 && StatusJobItem(context, kItemCropsFirst) != StatusField(data, 8)) return STATUS_REFUSE;
  return STATUS_ACCEPT;
}

LONG StatusGetCrops(DriverContext *context, DWORD, StatusData *data, DWORD) {
  if (!data) return kValueFormSize;
  StatusPutField(data, 4, StatusJobItem(context, kItemCrops));
  StatusPutField(data, 8, StatusJobItem(context, kItemCropsFirst));
  return kValueFormSize;
}

DWORD StatusSetCreepMargin(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  if (!MarginGateOpen(context)) return STATUS_REFUSE;
  LONG inside = 0, outside = 0;
  // A caller number whose conversion leaves the item's range is refused, not wrapped.
  if (!StatusMarginToDevice(StatusField(data, 4), &inside) || !StatusMarginToDevice(StatusField(data, 8), &outside))
    return STATUS_REFUSE;
  // Both converted margins are tested before either is stored, so a bad outside value cannot leave
  // a new inside value behind.
  if (!StatusJobCanSet(context, kItemCreepInside, (DWORD)inside) ||
      !StatusJobCanSet(context, kItemCreepOutside, (DWORD)outside))
    return STATUS_REFUSE;
  StatusJobSetItem(context, kItemCreepInside, (DWORD)inside);
  StatusJobSetItem(context, kItemCreepOutside, (DWORD)outside);
  StatusJobSetItem(context, kItemMargin, 1);
  return STATUS_ACCEPT;
}

// Compares in the units of the caller, by converting the stored margins for display, whereas the
// setter converts the other way.
DWORD StatusCheckCreepMargin(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  return StatusMarginToDisplay((LONG)StatusJobItem(context, kItemCreepInside)) == StatusField(data, 4) &&
                 StatusMarginToDisplay((LONG)StatusJobItem(context, kItemCreepOutside)) == StatusField(data, 8)
             ? STATUS_ACCEPT
             : STATUS_REFUSE;
}

LONG StatusGetCreepMargin(DriverContext *context, DWORD, StatusData *data, DWORD) {
  if (!data) return kValueFormSize;
  // With the margin function off both margins are reported as 0, though the items keep their
  // values.
  BOOL on = StatusJobItem(context, kItemMargin) != 0;
  StatusPutField(data, 4, on ? StatusMarginToDisplay((LONG)StatusJobItem(context, kItemCreepInside)) : 0);
  StatusPutField(data, 8, on ? StatusMarginToDisplay((LONG)StatusJobItem(context, kItemCreepOutside)) : 0);
  return kValueFormSize;
}

// Needs the function flag, and takes only 0 and 1.
DWORD StatusSetPageSeparation(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  if (!ApiFuncFlagIsSet(context, kFuncFlagPageSeparation)) return STATUS_REFUSE;
  DWORD value = StatusField(data, 4);
  if (value > 1) return STATUS_REFUSE;
  StatusJobSetItem(context, kItemPageSeparation, value);
  return STATUS_ACCEPT;
}

LONG StatusGetPageSeparation(DriverContext *context, DWORD id, StatusData *data, DWORD version) {
  // The flag is tested before the size query too, so without the flag even a null data pointer
  // gives a failure.
  if (!ApiFuncFlagIsSet(context, kFuncFlagPageSeparation)) return STATUS_GET_FAILED;
  return StatusGetJobPlain(context, id, data, version);
}

// The size is returned with or without data; the pointer only decides whether the value is
// written.
LONG StatusGetReduceFont(DriverContext *context, DWORD, StatusData *data, DWORD) {
  if (data) StatusPutField(data, 4, StatusJobItem(context, kItemReduceFont));
  return kValueFormSize;
}

DWORD StatusSetFolding(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  // Bit 0 of the flags is punching and bit 1 is the corner. Flags of 2 give punch 0 and corner 1,
  // flags of 3 give 1 for both, and higher bits are ignored.
  DWORD type = StatusField(data, 4), subType = StatusField(data, 8), flags = StatusField(data, 12);
  if (type == kFoldingOff) {
    // Only the on item is cleared. Type, sub-type and flags stay stored.
    StatusJobSetItem(context, kItemFolding, 0);
    return STATUS_ACCEPT;
  }
  WORD subItem = FoldingSubTypeItem(type);
  // Tests the full set of values ahead of the writes below, which use the same expressions. A type
  // without a sub-type, such as 4, skips the sub-type test, and the caller's field is ignored.
  if (!StatusJobCanSet(context, kItemFolding, 1) || !StatusJobCanSet(context, kItemFoldingPunch, flags & 1) ||
      !StatusJobCanSet(context, kItemFoldingCorner, (flags >> 1) & 1) ||
      !StatusJobCanSet(context, kItemFoldingType, type) || (subItem && !StatusJobCanSet(context, subItem, subType)))
    return STATUS_REFUSE;
  StatusJobSetItem(context, kItemFolding, 1);
  StatusJobSetItem(context, kItemFoldingPunch, flags & 1);
  StatusJobSetItem(context, kItemFoldingCorner, (flags >> 1) & 1);
  StatusJobSetItem(context, kItemFoldingType, type);
  if (subItem) StatusJobSetItem(context, subItem, subType);
  return STATUS_ACCEPT;
}

// Compares only whether folding is on. A request with type 5 is accepted while another type is
// stored, and a request for off is accepted in either state.
DWORD StatusCheckFolding(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  if (!StatusGetGoverningItem(id, nullptr)) return STATUS_REFUSE;
  return StatusField(data, 4) == kFoldingOff || StatusJobItem(context, kItemFolding) ? STATUS_ACCEPT : STATUS_REFUSE;
}

LONG StatusGetFolding(DriverContext *context, DWORD, StatusData *data, DWORD) {
  if (!data) return kValueFormSize;
  BOOL on = StatusJobItem(context, kItemFolding) != 0;
  DWORD type = StatusJobItem(context, kItemFoldingType);
  // Chosen from the stored type, even when folding is off. The caller can then receive type 255
  // together with the sub-type and flags of the last folding.
  WORD subItem = FoldingSubTypeItem(type);
  StatusPutField(data, 4, on ? type : kFoldingOff);
  StatusPutField(data, 8, subItem ? StatusJobItem(context, subItem) : 0);
  DWORD flags = (StatusJobItem(context, kItemFoldingPunch) == 1 ? 1 : 0) |
                (StatusJobItem(context, kItemFoldingCorner) == 1 ? 2 : 0);
  StatusPutField(data, 12, flags);
  return kValueFormSize;
}
