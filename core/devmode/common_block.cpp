// The common settings block: request import and capability area.
#include "core/devmode/common_block.h"

#include <string.h>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/lookup_tables.h"
#include "core/context/context.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/devmode_merge.h"
#include "core/devmode/devmode_seams.h"
#include "core/devmode/public_fields.h"
#include "core/items/item_values.h"
#include "core/items/services.h"
#include "core/items/storage_services.h"
#include "core/model/model_nodes.h"
#include "core/system/memory.h"
#include "rules/available_values.h"
#include "rules/rule_eval.h"
#include "rules/rule_exec.h"

namespace {

constexpr WORD ITEM_JOB_BINDER = 704;
constexpr WORD ITEM_COLLATE = 19;
constexpr WORD ITEM_MEMBER = 702;
constexpr WORD ITEM_CAPS = 703;
constexpr WORD ITEM_OUTPUT_TRAY = 53;
constexpr WORD ITEM_OUT_PAPER = 46;
constexpr WORD ITEM_SELECT_SCALE = 55;
constexpr WORD ITEM_SELECT_NUP = 56;
constexpr WORD ITEM_SELECT_SORT = 61;
constexpr WORD ITEM_SCALE_TYPE = 87;
constexpr WORD ITEM_SCALE_H = 89;
constexpr WORD ITEM_NUP_KIND = 91;
constexpr WORD ITEM_NUP_TYPE = 92;
constexpr WORD ITEM_SORT_TYPE = 119;
constexpr WORD ITEM_PUNCH_TYPE = 120;
constexpr WORD ITEM_STAPLE_TYPE = 121;
constexpr WORD ITEM_DUPLEX_OPTION = 10014;  // zdmSourceOptionTypeDuplex
constexpr DWORD DEVMODE_PRIVATE_REQUEST = ZEPTDM_OFFSET_COMMON + offsetof(CommonBlock, member);
constexpr ULONGLONG ALL_BITS = ~0ULL;
constexpr LONG NONE = -1;  // a code outside the table: the item becomes all bits set

// Request bytes.
enum RequestByte {
  REQ_COMMAND = 0,
  REQ_PRESENT = 1,
  REQ_DUPLEX = 2,
  REQ_SORT = 3,
  REQ_PUNCH = 4,
  REQ_STAPLE = 5,
  REQ_OUTPUT_TRAY = 6,
  REQ_RESOLUTION = 7,
  REQ_PRINT_AREA = 8,
  REQ_SCALE = 10,
  REQ_NUP = 12,
  REQ_OUT_PAPER = 13,
};

// Bytes 2-4: code 1 turns the function off, codes 2-4 on with a type, other codes on with
// all bits set in the type item.
struct SwitchedRequest {
  BYTE byte;
  WORD switchItem;
  WORD typeItem;
  LONG types[3];
};
constexpr SwitchedRequest kSwitched[] = {
    {REQ_DUPLEX, 58, 94,  {1, 2, 3}},
    {REQ_SORT,   61, 119, {1, 4, 6}},
    {REQ_PUNCH,  62, 120, {1, 2, 3}},
};

// A code table: the value of code c is values[c - 1] (NONE: outside the table).
template <size_t N>
LONG CodeValue(const LONG (&values)[N], BYTE code) {
  return code >= 1 && code <= N ? values[code - 1] : NONE;
}
constexpr LONG kStapleTypes[] = {NONE, 34, 33, 50, 49, 50, 49, 65, 67, 66, 50, 49};  // codes 1-12
constexpr LONG kResolutions[] = {400, 600, 1200};
constexpr LONG kPrintAreas[] = {0, 1};
constexpr LONG kOutPapers[] = {8, 9, 11, 70, 12, 13, 88, 1, 5, 43, 6, 3, 267, 268, 66, NONE, NONE, 269};
constexpr LONG kNupUpTypes[] = {33, 34, 37, 38};  // codes 4-7, kind 2
// Scale codes 0x4001-0x4007 stand for fixed percentages; any other value is the percentage.
constexpr WORD SCALE_CODE_FIRST = 0x4001;
constexpr LONG kScaleCodes[] = {67, 70, 75, 80, 88, 100, 115};

LONG OutputTrayOf(DriverContext *context, BYTE code) {
  switch (code) {
    case 1: return 0;
    case 2: return 2;
    case 3: return 13;
    case 4: return 4;
    case 14: return FinisherTrayFindInstalled(context)->secondTray;
    case 15: return FinisherTrayFindInstalled(context)->firstTray;
    case 16: return 14;
    case 17: return 1;
    default: return code >= 5 && code <= 13 ? code + 10 : NONE;
  }
}

ULONGLONG Stored(LONG value) { return value == NONE ? ALL_BITS : (ULONGLONG)(DWORD)value; }

// Applies bytes 2-13 of a request to the context's devmode; the change mask.
DWORD ApplyRequest(DriverContext *context, const BYTE *request) {
  DWORD mask = CommonBlockSetItem(context, ITEM_JOB_BINDER, 0);
  for (const SwitchedRequest &s : kSwitched) {
    BYTE code = request[s.byte];
    if (code == 1) {
      mask |= CommonBlockSetItem(context, s.switchItem, 0);
    } else if (code != 0) {
      mask |= CommonBlockSetItem(context, s.switchItem, 1);
      mask |= CommonBlockSetItem(context, s.typeItem, Stored(code <= 4 ? s.types[code - 2] : NONE));
    }
    if (s.byte == REQ_SORT)
      ItemSetValueById(context, ITEM_COLLATE, ItemGetValueById(context, ITEM_SELECT_SORT, nullptr) ? 1 : 0);
  }
  if (BYTE code = request[REQ_STAPLE]) {
    mask |= CommonBlockSetItem(context, 63, code == 1 ? 0 : 1);
    if (code != 1) mask |= CommonBlockSetItem(context, ITEM_STAPLE_TYPE, Stored(CodeValue(kStapleTypes, code)));
  }
  if (BYTE code = request[REQ_OUTPUT_TRAY])
    mask |= CommonBlockSetItem(context, ITEM_OUTPUT_TRAY, Stored(OutputTrayOf(context, code)));
  if (BYTE code = request[REQ_RESOLUTION]) mask |= CommonBlockSetItem(context, 38, Stored(CodeValue(kResolutions, code)));
  if (BYTE code = request[REQ_PRINT_AREA]) mask |= CommonBlockSetItem(context, 173, Stored(CodeValue(kPrintAreas, code)));
  if (WORD scale = DevmodeRead16(request + REQ_SCALE)) {
    mask |= CommonBlockSetItem(context, ITEM_SELECT_SCALE, 1);
    mask |= CommonBlockSetItem(context, ITEM_SCALE_TYPE, 1);
    DWORD index = (DWORD)scale - SCALE_CODE_FIRST;
    LONG percent = index < sizeof kScaleCodes / sizeof kScaleCodes[0] ? kScaleCodes[index] : scale;
    mask |= CommonBlockSetItem(context, ITEM_SCALE_H, (ULONGLONG)percent);
  }
  if (BYTE code = request[REQ_NUP]) {
    mask |= CommonBlockSetItem(context, ITEM_SELECT_NUP, code == 1 ? 0 : 1);
    LONG kind = NONE, type = NONE;
    if (code == 2) {
      kind = 1;
      type = ((const DEVMODEW *)context->devmode)->dmOrientation == 1 ? 1 : 3;
    } else if (code == 3) {
      kind = 1, type = 2;
    } else if (code >= 4 && code <= 7) {
      kind = 2, type = kNupUpTypes[code - 4];
    }
    if (code != 1) {
      mask |= CommonBlockSetItem(context, ITEM_NUP_KIND, Stored(kind));
      mask |= CommonBlockSetItem(context, ITEM_NUP_TYPE, Stored(type));
    }
  }
  if (BYTE code = request[REQ_OUT_PAPER])
    mask |= CommonBlockSetItem(context, ITEM_OUT_PAPER, Stored(CodeValue(kOutPapers, code)));
  return mask;
}

// Capability bits: a value and the byte and bit it sets.
struct CapsBit {
  LONG value;
  BYTE byte;
  BYTE bits;
};
constexpr CapsBit kSortCaps[] = {{1, 2, 0x01}, {4, 2, 0x02}, {6, 2, 0x04}};
constexpr CapsBit kPunchCaps[] = {{1, 4, 0x01}, {2, 4, 0x02}, {3, 4, 0x04}};
constexpr CapsBit kStapleCaps[] = {
    {34, 5, 0x01}, {33, 5, 0x02}, {18, 5, 0x04}, {17, 5, 0x08}, {2, 5, 0x10}, {1, 5, 0x20},
    {65, 5, 0x40}, {67, 5, 0x80}, {66, 6, 0x01}, {50, 6, 0x02}, {49, 6, 0x04},
};
constexpr CapsBit kTrayCaps[] = {
    {0, 7, 0x01},   {2, 7, 0x02},   {13, 7, 0x04},  {4, 7, 0x08},  {15, 7, 0x10},  {16, 7, 0x20},
    {17, 7, 0x40},  {18, 7, 0x80},  {19, 8, 0x01},  {20, 8, 0x02}, {21, 8, 0x04},  {22, 8, 0x08},
    {23, 8, 0x10},  {14, 8, 0x80},
};
constexpr CapsBit kOutPaperCaps[] = {
    {8, 13, 0x01},   {9, 13, 0x02},   {11, 13, 0x04},  {70, 13, 0x08}, {12, 13, 0x10}, {13, 13, 0x20},
    {88, 13, 0x40},  {1, 13, 0x80},   {5, 14, 0x01},   {43, 14, 0x02}, {6, 14, 0x04},  {3, 14, 0x08},
    {267, 14, 0x10}, {268, 14, 0x20}, {66, 14, 0x40},  {269, 15, 0x02},
};
constexpr CapsBit kResolutionCaps[] = {{400, 10, 0x01}, {600, 10, 0x02}, {1200, 10, 0x04}};
// Bytes with fixed contents.
constexpr CapsBit kFixedCaps[] = {{0, 3, 3}, {0, 11, 1}, {0, 12, 63}, {0, 17, 1}};
constexpr BYTE CAPS_DUPLEX = 1;
constexpr BYTE CAPS_DUPLEX_INSTALLED = 7;
constexpr BYTE CAPS_TRAY_ALWAYS = 0x02;  // byte 7
constexpr BYTE CAPS_TRAY_SECOND = 0x20;  // byte 8: a finisher's second tray
constexpr BYTE CAPS_TRAY_FIRST = 0x40;   // byte 8: a finisher's first tray

template <size_t N>
BOOL MarkValue(BYTE *caps, const CapsBit (&table)[N], LONG value) {
  for (const CapsBit &b : table)
    if (b.value == value) {
      caps[b.byte] |= b.bits;
      return TRUE;
    }
  return FALSE;
}

// The available values of an item into a new array; FALSE when memory ran out. `count` 0 and a
// null array when none.
BOOL AvailableValues(DriverContext *context, WORD item, LONG **values, LONG *count) {
  *values = nullptr;
  *count = 0;
  LONG n = 0;
  if (ItemListAvailableValues(context, item, 0, nullptr, &n) < 0) return FALSE;
  if (n <= 0) return TRUE;
  *values = (LONG *)MemAllocZeroed((SIZE_T)n * sizeof(LONG));
  if (!*values) return FALSE;
  if (ItemListAvailableValues(context, item, n, *values, count) != 0) *count = 0;
  return TRUE;
}

}  // namespace

DWORD CommonBlockSetItem(DriverContext *context, WORD id, ULONGLONG value) {
  for (DWORD k = 0; k < COMMON_ITEM_COUNT; k++) {
    if (COMMON_ITEMS[k] != id) continue;
    ItemSetValueById(context, id, value);
    return 1u << k;
  }
  return 0;
}

void CommonBlockRunItemRules(DriverContext *context, DWORD mask) {
  for (DWORD k = 0; k < COMMON_ITEM_COUNT; k++)
    if (mask & (1u << k)) RuleRunActionsForItem(context, COMMON_ITEMS[k]);
}

DWORD CommonBlockImport(DriverContext *context, BYTE *devmode) {
  if (!context || !context->devmode || !devmode) return 1;
  BYTE request[COMMON_AREA_BYTES];
  memcpy(request, devmode + DEVMODE_PUBLIC_SIZE + DEVMODE_PRIVATE_REQUEST, sizeof request);
  if (request[REQ_PRESENT] != COMMON_REQUEST_PRESENT) return 1;
  context->workArea->mergeFlags |= MERGE_REQUEST_PRESENT;

  switch (request[REQ_COMMAND]) {
    case COMMON_COMMAND_RESET:
      DevmodeInitDefaults(context);
      memcpy(devmode, context->devmode, DEVMODE_TOTAL_SIZE);
      return 1;
    case COMMON_COMMAND_REFRESH:
      if (!BidiRefreshNoWindow(context)) return 0;
      memcpy(devmode, context->devmode, DEVMODE_TOTAL_SIZE);
      return 1;
    case COMMON_COMMAND_FULL_RESET:
      DevmodeInitDefaults(context);
      DevSettingsLoadByType(context, 2);
      memcpy(devmode, context->devmode, DEVMODE_TOTAL_SIZE);
      if (!BidiRefreshNoWindow(context)) return 0;
      memcpy(devmode, context->devmode, DEVMODE_TOTAL_SIZE);
      return 1;
    default:
      break;
  }

  BYTE *saved = (BYTE *)MemAllocZeroed(DEVMODE_TOTAL_SIZE);
  if (!saved) return 0;
  memcpy(saved, context->devmode, DEVMODE_TOTAL_SIZE);
  memcpy(context->devmode, devmode, DEVMODE_TOTAL_SIZE);
  DWORD mask = ApplyRequest(context, request);
  CommonBlockRunItemRules(context, mask);
  devmode_seam::SyncResolutionFromDst(context->devmode, context);
  DevmodeSyncDuplexField(context->devmode, context);
  memcpy(devmode, context->devmode, DEVMODE_TOTAL_SIZE);
  memcpy(context->devmode, saved, DEVMODE_TOTAL_SIZE);
  CtxFreeWiped(saved, DEVMODE_TOTAL_SIZE);
  return 1;
}

LONG OutputTrayListOffered(DriverContext *context, WORD *trays) {
  const CompiledModel *model = ModelOfContext(context);
  const UiNode *node = ModelGetNode(ITEM_OUTPUT_TRAY, context);
  if (!model || !node || (node->type & 0xcfff) != UI_PICK_ONE) return -1;
  ModelOptionKind kind = ModelOptionKindOf(node->type);
  const UiOption *option = ModelOptionAt(model, node->payload, kind);
  if (!option) return -1;
  LONG count = 0;
  DWORD bound = model->header.imageSize / MODEL_OPTION_SIZE_LIST + 1;
  for (; option && bound--; option = ModelOptionAt(model, option->next, kind)) {
    WORD valueId = (WORD)option->valueId;
    const ValueSymbol *symbol = ValueSymbolFindByIndex(ITEM_OUTPUT_TRAY, valueId);
    if (!symbol || symbol->flags == 0) return -1;
    if (RuleIsDisabled(node, valueId, context)) continue;
    if (trays) trays[count] = (WORD)symbol->value;
    count++;
  }
  return count > 0 ? count : -1;
}

DWORD CommonBlockFillCaps(DriverContext *context) {
  if (!context || !context->devmode) return 0;
  BYTE caps[COMMON_AREA_BYTES] = {};
  BYTE request[COMMON_AREA_BYTES] = {};
  for (const CapsBit &b : kFixedCaps) caps[b.byte] = b.bits;
  if (ItemGetValueById(context, ITEM_DUPLEX_OPTION, nullptr)) caps[CAPS_DUPLEX] = CAPS_DUPLEX_INSTALLED;

  struct ListedCaps {
    WORD item;
    const CapsBit *table;
    size_t rows;
  } lists[] = {
      {ITEM_SORT_TYPE, kSortCaps, sizeof kSortCaps / sizeof kSortCaps[0]},
      {ITEM_PUNCH_TYPE, kPunchCaps, sizeof kPunchCaps / sizeof kPunchCaps[0]},
      {ITEM_STAPLE_TYPE, kStapleCaps, sizeof kStapleCaps / sizeof kStapleCaps[0]},
      {ITEM_OUT_PAPER, kOutPaperCaps, sizeof kOutPaperCaps / sizeof kOutPaperCaps[0]},
  };
  for (const ListedCaps &list : lists) {
    LONG *values, count;
    if (!AvailableValues(context, list.item, &values, &count)) return 0;
    for (LONG i = 0; i < count; i++)
      for (size_t r = 0; r < list.rows; r++)
        if (list.table[r].value == values[i]) caps[list.table[r].byte] |= list.table[r].bits;
    MemFree(values);
  }

  caps[7] |= CAPS_TRAY_ALWAYS;
  LONG trayCount = OutputTrayListOffered(context, nullptr);
  if (trayCount > 0) {
    WORD *trays = (WORD *)MemAllocZeroed((SIZE_T)trayCount * sizeof(WORD));
    if (!trays) return 0;
    trayCount = OutputTrayListOffered(context, trays);
    for (LONG i = 0; i < trayCount; i++) {
      if (MarkValue(caps, kTrayCaps, trays[i])) continue;
      if (FinisherTrayIsValue(trays[i], FINISHER_TRAY_SECOND)) caps[8] |= CAPS_TRAY_SECOND;
      else if (FinisherTrayIsValue(trays[i], FINISHER_TRAY_FIRST)) caps[8] |= CAPS_TRAY_FIRST;
    }
    MemFree(trays);
  }

  LONG pairs = CapsListResolutions(context, nullptr);
  if (pairs > 0) {
    LONG *dpi = (LONG *)MemAllocZeroed((SIZE_T)pairs * 2 * sizeof(LONG));
    if (!dpi) return 0;
    pairs = CapsListResolutions(context, dpi);
    for (LONG i = 0; i < pairs; i++)
      if (dpi[2 * i] == dpi[2 * i + 1]) MarkValue(caps, kResolutionCaps, dpi[2 * i]);
    MemFree(dpi);
  }

  ItemSetValueById(context, ITEM_CAPS, (ULONGLONG)(ULONG_PTR)caps);
  ItemSetValueById(context, ITEM_MEMBER, (ULONGLONG)(ULONG_PTR)request);
  return 1;
}
