// Shared routines of the settings API's identifier handlers: the governing node of an item
// without a property sheet, offer and availability tests, the load-share marks, the small
// read-only tables, session and mode tests, the API ini flags, opening the printer by the name
// kept in the work area, and item values in devmode images.
#include "exclude/api/api_shared.h"

#include <iterator>

#include "core/system/lazy_lock.h"
#include "core/catalogue/item_lookup.h"
#include "core/catalogue/lookup_tables.h"
#include "core/context/context.h"
#include "core/context/driver_paths.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/environment.h"
#include "core/items/control_rules.h"
#include "core/items/item_values.h"
#include "core/model/model_nodes.h"
#include "core/system/memory.h"
#include "exclude/api/api_handles.h"
#include "rules/rule_eval.h"
#include "rules/rule_exec.h"
#include "storage/printer_level_items.h"

namespace {

constexpr WORD kItemAdjustMode = 128;
constexpr WORD kItemAdjustObject = 129;
constexpr WORD kItemUseUserMacro = 176;
constexpr WORD kItemUserPrintMacro = 179;
constexpr WORD kItemLoadShare = 227;
constexpr DWORD kUserQualityMacro = 160;
constexpr WORD kNodeTypeSpecial = 0x8000;
constexpr WORD kNodeTypePickOne = 1;
// The special-node answer of ApiFindOptionByValue. Value ids fit in a WORD, so this number, whose
// low word is zero, cannot be mistaken for an id or for the 0 that means no match.
constexpr DWORD kFindOptionSpecial = 0xFFFF0000u;

// {page, control, item, text variant, line variant, image variant}; the lookup reads the last
// four columns and takes the first row of an item.
struct ObjectVariantRow {
  WORD page, control, item, text, line, image;
};
// Items 138 to 143 stand here twice, under different controls but with the same three variants, so
// taking the first row loses nothing. A variant changed in one row of a pair must change in the
// other too.
constexpr ObjectVariantRow kObjectVariants[] = {
    {1021, 2258, 137, 967, 968, 969},
    {1021, 2256, 133, 961, 962, 963},
    {1021, 2260, 134, 964, 965, 966},
    {1021, 2574, 132, 958, 959, 960},
    {1021, 2820, 163, 1043, 1059, 1075},  //
    {1038, 2264, 138, 970, 971, 972},
    {1038, 2267, 139, 973, 974, 975},
    {1038, 2270, 140, 976, 977, 978},
    {1038, 2273, 141, 979, 980, 981},
    {1038, 2275, 142, 982, 983, 984},  //
    {1038, 2277, 143, 985, 986, 987},
    {1038, 2263, 138, 970, 971, 972},
    {1038, 2266, 139, 973, 974, 975},
    {1038, 2269, 140, 976, 977, 978},
    {1038, 2272, 141, 979, 980, 981},  //
    {1038, 2274, 142, 982, 983, 984},
    {1038, 2276, 143, 985, 986, 987},
};
static_assert(std::size(kObjectVariants) == 17, "seventeen object-variant rows");

// {API value, zdmLoadShare value}; the value symbol of each mode is found by its stored value.
constexpr LoadShareModeRow kLoadShareModes[] = {
    {0, 0}, {0, 16}, {1, 1}, {1, 17}, {2, 2}, {3, 18},
};
// The model value id of each zdmLoadShare value.
struct LoadShareValueId {
  DWORD loadShareValue;
  WORD valueId;
};
// Needs a row for each zdmLoadShare value used in kLoadShareModes; a mode without one would never
// get its mark in ApiMarkOfferedLoadShare.
constexpr LoadShareValueId kLoadShareValueIds[] = {
    {0, 2669}, {1, 2670}, {2, 2671}, {16, 2672}, {17, 2673}, {18, 2674},
};
static_assert(std::size(kLoadShareModes) == API_LOAD_SHARE_ROWS, "six load-share rows");

constexpr DWORD kCaps30Values[] = {1, 2, 3, 128};

constexpr ApiColorCodeRow kColorCodes[] = {
    {0, 0, 0, 0},   {1, 255, 0, 0},   {2, 0, 255, 0},   {3, 0, 0, 255},
    {4, 0, 255, 255}, {5, 255, 0, 255}, {6, 255, 255, 0},
};

// The zeros hold places between the used slots, so an entry keeps its index; the assertion below
// stops a build in which one was dropped or added.
constexpr DWORD kTrayTable[] = {
    1, 3, 2, 256, 261, 262, 263, 0, 0, 0, 0, 0, 0, 298, 295, 296,  //
    287, 288, 289, 290, 0, 0, 0, 0, 0, 11, 0, 4, 4, 286, 0, 0,
};
static_assert(std::size(kTrayTable) == 32, "thirty-two tray slots");

// A printer handle that ApiOpenPrinter put into a context, with the slots it replaced. Kept in
// a locked list so nested opens on one context and opens on several contexts all restore.
struct OpenedPrinter {
  // Must outlive the record: the close restores the slots through this pointer, even when its
  // caller passes a null context.
  DriverContext *context;
  HANDLE handle;
  // Two fields, because the context's two slots may hold different handles before an open puts the
  // same new one into both.
  HANDLE previous;
  HANDLE previous2;
  OpenedPrinter *next;
};
// Newest open first; read and changed under gOpenedLock.
OpenedPrinter *gOpened = nullptr;
LazyLock gOpenedLock = LAZY_LOCK_INIT;

class OpenedLock : LazyLockScope {
 public:
  OpenedLock() : LazyLockScope(gOpenedLock) {}
};

// The kind sits in the low byte of the type, so higher flag bits do not disturb the test. A
// payload and at least one option are also required, which gives the option walk a list to start
// from.
BOOL NodeIsPickOneList(DriverContext *context, WORD item, const UiNode *node) {
  return node && (node->type & 0xff) == kNodeTypePickOne && node->payload && ModelGetOptionCount(item, context) > 0;
}

}  // namespace

// ---- Nodes and availability ----

const UiNode *ApiGetItemNode(WORD item, DriverContext *context) {
  if (!context) return nullptr;
  // The node of the item's home control is preferred. It counts when the control exists, its
  // symbol has a node, and its page is a document or nested page that is not disabled; at any gap
  // the effective node answers instead.
  if (const HomeControlRow *home = ItemFindHomeControl(item)) {
    PageRecord *page = PageFindById(context, home->pageId);
    ControlRecord *control = page ? CtlFindById(context, page, home->controlId) : nullptr;
    if (control) {
      const UiNode *node = ModelLookupNodeBySymbol(control->symbol, context);
      bool sheetPage = (page->flags & (PAGE_DOCUMENT | PAGE_NESTED)) != 0;
      if (node && sheetPage && !RuleIsDisabledBySymbol(context, (SHORT)page->symbol)) return node;
    }
  }
  return ModelGetEffectiveNode(item, context);
}

// Having an effective node is not enough: a control must carry the node's symbol, and the node
// itself must not be disabled.
static BOOL ItemAvailableOn(DriverContext *context, WORD item, const PageRecord *page) {
  const UiNode *node = ModelGetEffectiveNode(item, context);
  if (!node || !CtlFindBySymbol(context, page, node->symbol)) return FALSE;
  return !RuleIsDisabled(node, 0, context);
}

BOOL ApiIsItemAvailable(DriverContext *context, WORD item) {
  return context ? ItemAvailableOn(context, item, nullptr) : FALSE;
}

BOOL ApiIsItemAvailableOnPage(DriverContext *context, WORD item, WORD page) {
  // An unknown page has to end here as FALSE, because a null record is how ApiIsItemAvailable asks
  // without naming a page.
  PageRecord *record = context ? PageFindById(context, page) : nullptr;
  return record ? ItemAvailableOn(context, item, record) : FALSE;
}

// With no flag set, a usable item that has a node counts as offered. Each flag adds its own test
// for this value, so a value can be enabled yet fail because it is hidden.
BOOL ApiIsItemOffered(DriverContext *context, WORD item, WORD value, DWORD flags) {
  if (!ApiIsItemNodeUsable(context, 0, item)) return FALSE;
  const UiNode *node = ApiGetItemNode(item, context);
  if (!node) return FALSE;
  if ((flags & API_OFFER_ENABLED) && RuleIsDisabled(node, value, context)) return FALSE;
  if ((flags & API_OFFER_SHOWN) && RuleIsHidden(node, value, context)) return FALSE;
  return TRUE;
}

BOOL ApiIsControlOffered(DriverContext *context, WORD page, WORD control, DWORD flags) {
  PageRecord *record = context ? PageFindById(context, page) : nullptr;
  ControlRecord *ctl = record ? CtlFindById(context, record, control) : nullptr;
  // A control without a symbol is not offered, whatever the flags, as both rule tests below work
  // on the symbol.
  if (!ctl || !ctl->symbol) return FALSE;
  // -1 (no constraint record) neither disables nor hides.
  if ((flags & API_OFFER_ENABLED) && ApiIsSymbolDisabled(ctl->symbol, 0, context) == 1) return FALSE;
  if ((flags & API_OFFER_SHOWN) && ApiIsSymbolHidden(ctl->symbol, 0, context) == 1) return FALSE;
  return TRUE;
}

// Goes from a stored number back to the option's value id. The result is 0 for no node, no
// pick-one list or no match, and kFindOptionSpecial for a special node, which is tested before the
// list is looked at.
DWORD ApiFindOptionByValue(DriverContext *context, WORD item, DWORD number) {
  const UiNode *node = ApiGetItemNode(item, context);
  if (!node) return 0;
  if (node->type & kNodeTypeSpecial) return kFindOptionSpecial;
  if (!NodeIsPickOneList(context, item, node)) return 0;
  const CompiledModel *model = ModelOfContext(context);
  // The option count limits the walk, so it ends even if the chain of next options does not.
  LONG bound = ModelGetOptionCount(item, context);
  for (const UiOption *option = ModelOptionAt(model, node->payload, OPTION_KIND_LIST); option && bound-- > 0;
       option = ModelGetNextOption(context, node, option)) {
    // An option matches through its value symbol; symbols with zero flags are passed over even
    // when their number is equal.
    const ValueSymbol *symbol = ValueSymbolFindByIndex(item, (WORD)option->valueId);
    if (symbol && symbol->flags && symbol->value == number) return (WORD)option->valueId;
  }
  return 0;
}

// Tells whether the first alert now in force for the item carries stringId; a different alert
// found first gives FALSE. Mode 1 stores value before asking, while other modes judge the current
// state and ignore value.
BOOL ApiRaisesAlert(DriverContext *context, WORD item, WORD stringId, DWORD value, DWORD mode) {
  if (!context) return FALSE;
  ItemRow *row = nullptr;
  // Read before the trial store, since this is what gets put back; the call also supplies the row
  // that the store needs.
  ULONGLONG previous = ItemGetValueById(context, item, &row);
  if (mode == 1 && row) ItemSetValue(context, row, value);
  const UiNode *node = ModelGetEffectiveNode(item, context);
  const AlertRuleEntry *alert = RuleAlertFindFirst(RuleGetAlerts(node, context), context);
  const MessageSymbol *message = alert ? MessageSymbolFindById(context, alert->message) : nullptr;
  BOOL raises = message && message->stringId == stringId;
  // The trial value stays when it raises no alert.
  if (mode == 1 && row && raises) ItemSetValue(context, row, previous);
  return raises;
}

// Points the home control at the node its symbol has in the context's model. If the item has no
// home control, or its page or control is not found, nothing changes.
void ApiBindHomeControlNode(WORD item, DriverContext *context) {
  const HomeControlRow *home = context ? ItemFindHomeControl(item) : nullptr;
  PageRecord *page = home ? PageFindById(context, home->pageId) : nullptr;
  ControlRecord *control = page ? CtlFindById(context, page, home->controlId) : nullptr;
  if (control) control->node = const_cast<UiNode *>(ModelLookupNodeBySymbol(control->symbol, context));
}

// ---- Load-share modes ----

const LoadShareModeRow *ApiGetLoadShareTable(LONG *count) {
  if (count) *count = API_LOAD_SHARE_ROWS;
  return kLoadShareModes;
}

void ApiMarkOfferedLoadShare(DriverContext *context) {
  ApiBlock *block = ApiGetBlockOfContext(context);
  if (!block) return;
  // Bit i stands for row i of kLoadShareModes, not for a mode value. If value id 2672 is not
  // disabled, its zdmLoadShare value 16 matches row 1 and sets 0x2. Bits are only added here, and
  // a result other than 0 from the disabled test sets none.
  for (LONG i = 0; i < API_LOAD_SHARE_ROWS; i++)
    for (const LoadShareValueId &v : kLoadShareValueIds)
      if (v.loadShareValue == kLoadShareModes[i].loadShareValue &&
          ApiIsItemValueDisabled(kItemLoadShare, v.valueId, context) == 0)
        block->loadShareMarks |= 1u << i;
}

BOOL ApiIsLoadShareMarked(const DriverContext *context, LONG index) {
  ApiBlock *block = ApiGetBlockOfContext(context);
  // The index is checked before the shift, since shifting by a negative or too large count is
  // undefined.
  return block && index >= 0 && index < API_LOAD_SHARE_ROWS && (block->loadShareMarks >> index) & 1;
}

// ---- Small tables ----

const ApiColorCodeRow *ApiFindColorCode(BYTE code) {
  for (const ApiColorCodeRow &row : kColorCodes)
    if (row.code == code) return &row;
  return nullptr;
}

const DWORD *ApiGetTrayTable(LONG *count) {
  if (count) *count = (LONG)std::size(kTrayTable);
  return kTrayTable;
}

const DWORD *ApiGetCaps30Values(LONG *count) {
  if (count) *count = (LONG)std::size(kCaps30Values);
  return kCaps30Values;
}

// ---- Session and mode tests ----

BOOL ApiIsTerminalServerSession(DriverContext *context) {
  return context && context->devmode && DevmodeGetEnvTSE(context) ? TRUE : FALSE;
}

// The session test comes first and also proves that context and devmode are present before the
// administrator entry is read. Outside a terminal server session the answer is FALSE for everyone.
BOOL ApiIsRestrictedUser(DriverContext *context) {
  return ApiIsTerminalServerSession(context) && !DevmodeGetEnvAdmin(context);
}

BOOL ApiIsUserQualityMacro(DriverContext *context) {
  if (!context || !context->devmode) return FALSE;
  return ItemGetValueById(context, kItemUseUserMacro, nullptr) != 0 &&
         ItemGetValueById(context, kItemUserPrintMacro, nullptr) == kUserQualityMacro;
}

// Object 0, 1 or 2 picks the text, line or image variant: item 137 with object 1 becomes 968. An
// item without a row, or any other object, comes back unchanged, so callers can use the result
// directly.
WORD ItemMapToObjectVariant(DriverContext *, WORD item, DWORD object) {
  for (const ObjectVariantRow &row : kObjectVariants) {
    if (row.item != item) continue;
    switch (object) {
      case 0: return row.text;
      case 1: return row.line;
      case 2: return row.image;
      default: return item;
    }
  }
  return item;
}

// Maps the item only while item 128 is 1; item 129 then says which object's variant to take.
WORD ApiMapAdjustItem(DriverContext *context, WORD item) {
  if (!context || !context->devmode || ItemGetValueById(context, kItemAdjustMode, nullptr) != 1) return item;
  return ItemMapToObjectVariant(context, item, (DWORD)ItemGetValueById(context, kItemAdjustObject, nullptr));
}

// Opens the printer just for this read and closes it again, which also restores the context's
// slots. A printer that cannot be opened reads as a flag that is not set.
BOOL ApiFuncFlagIsSet(DriverContext *context, DWORD mask) {
  if (!context) return FALSE;
  HANDLE printer = nullptr;
  if (!ApiOpenPrinter(context, &printer, nullptr)) return FALSE;
  DWORD flags = ApiReadFuncFlags(printer);
  ApiClosePrinter(context, printer);
  return (flags & mask) != 0;
}

BOOL ApiFuncFlag0IsSet(DriverContext *context) { return ApiFuncFlagIsSet(context, 1); }
BOOL ApiFuncFlag1IsSet(DriverContext *context) { return ApiFuncFlagIsSet(context, 2); }
BOOL ApiFuncFlag2IsSet(DriverContext *context) { return ApiFuncFlagIsSet(context, 4); }

BOOL StatusIsDuplexKindValid(DWORD value) { return value >= 1 && value <= 3; }

// ---- Printer and ini access ----

BOOL ApiOpenPrinter(DriverContext *context, HANDLE *handle, PRINTER_DEFAULTSW *defaults) {
  if (handle) *handle = nullptr;
  if (!context || !context->workArea || !handle || !context->workArea->printerName[0]) return FALSE;
  // Allocated before the printer is opened, so that running out of memory leaves no handle to
  // close.
  OpenedPrinter *record = (OpenedPrinter *)MemAllocZeroed(sizeof(OpenedPrinter));
  if (!record) return FALSE;
  HANDLE printer = nullptr;
  if (!OpenPrinterW(context->workArea->printerName, &printer, defaults) || !printer) {
    MemFree(record);
    return FALSE;
  }
  // Held from here on because the record takes the current list head and the context's old slots,
  // and both must be replaced in the same step.
  OpenedLock lock;
  *record = {context, printer, context->printer, context->printer2, gOpened};
  gOpened = record;
  // Nested opens stack up: slots holding A hold B after a second open, closing B brings A back,
  // and closing A brings back what was there first. Close the newest first, as each record knows
  // only the handle it replaced.
  context->printer = context->printer2 = printer;
  *handle = printer;
  return TRUE;
}

void ApiClosePrinter(DriverContext *context, HANDLE handle) {
  if (!handle) return;
  OpenedPrinter *found = nullptr;
  {
    OpenedLock lock;
    // A null context matches on the handle alone. The link pointer lets the first record be taken
    // out in the same way as a later one.
    for (OpenedPrinter **link = &gOpened; *link; link = &(*link)->next)
      if ((*link)->handle == handle && (!context || (*link)->context == context)) {
        found = *link;
        *link = found->next;
        break;
      }
    // Slots still holding the closed handle go back to what the open replaced.
    if (found && found->context->printer == handle) found->context->printer = found->previous;
    if (found && found->context->printer2 == handle) found->context->printer2 = found->previous2;
  }
  // Runs after the slots were restored and outside the lock. A handle without a record is closed
  // too, with no slot touched.
  ClosePrinter(handle);
  MemFree(found);
}

// Answers -1 for a missing argument, a name that does not fit or convert, a printer that does not
// open, no ini path and a missing key alike, so a stored -1 looks the same as no value.
LONG ApiReadPrinterIniInt(LPCSTR printerName, LPCWSTR section, LPCWSTR key) {
  WCHAR wide[API_ENABLE_NAME_CHARS + 1];
  if (!printerName || !printerName[0] || !section || !key) return -1;
  if (MultiByteToWideChar(CP_ACP, 0, printerName, -1, wide, (int)std::size(wide)) <= 0) return -1;
  HANDLE printer = nullptr;
  WCHAR path[MAX_PATH + 1];
  path[0] = 0;
  // Opened directly rather than with ApiOpenPrinter, because there is only a name here and no
  // context whose slots could take the handle.
  if (OpenPrinterW(wide, &printer, nullptr) && printer) {
    ApiGetIniPath(printer, path);
    ClosePrinter(printer);
  }
  if (!path[0]) return -1;
  return (LONG)GetPrivateProfileIntW(section, key, -1, path);
}

LPWSTR ApiGetDriverDirectory(HANDLE printer, LPWSTR buffer, DWORD size) {
  if (!buffer || !size) return buffer;
  // Emptied before the handle test, so a null printer yields an empty string and not old buffer
  // contents.
  buffer[0] = 0;
  if (!printer) return buffer;
  return PathMakeDriverDirFile(buffer, size, W(""), printer);
}

DWORD ApiReadFuncFlags(HANDLE printer) {
  WCHAR path[MAX_PATH + 1];
  ApiGetIniPath(printer, path);
  if (!path[0]) return 0;
  return GetPrivateProfileIntW(W("ZEPTAPI"), W("ZEPTAPIFunc1"), 0, path);
}

// ---- Item values in devmode images ----

BYTE *ItemAddressInImage(const ItemRow *row, const BYTE *image) {
  // The result points into the caller's image, not to a copy. The const is cast away only for the
  // helper's signature; whoever passed a read-only image must not write through it.
  return ItemGetBufferAddress(const_cast<BYTE *>(image), DEVMODE_BUFFER_SIZE, row);
}

// Numbers and bits come back by value; any other kind comes back as the address of its data in the
// image, valid only as long as the image is. A null row or an item without an address reads as 0.
ULONGLONG ItemReadFromImage(const DriverContext *, const ItemRow *row, const BYTE *image) {
  const BYTE *p = row ? ItemAddressInImage(row, image) : nullptr;
  if (!p) return 0;
  DWORD kind = ItemTypeGetKind(row->type);
  // Built byte by byte, so the field needs no alignment in the image.
  auto u32 = [p] { return (DWORD)p[0] | (DWORD)p[1] << 8 | (DWORD)p[2] << 16 | (DWORD)p[3] << 24; };
  switch (kind) {
    // The signed 8-bit and 16-bit kinds are sign-extended to 64 bits: a byte of 0xFF comes back as
    // all ones, not as 255.
    case ITEM_KIND_I8: return (ULONGLONG)(LONGLONG)(signed char)p[0];
    case ITEM_KIND_I16: return (ULONGLONG)(LONGLONG)(SHORT)(p[0] | p[1] << 8);
    case ITEM_KIND_I32:
    case ITEM_KIND_U32: return u32();
    case ITEM_KIND_U8: return p[0];
    case ITEM_KIND_U16: return (WORD)(p[0] | p[1] << 8);
    default: break;
  }
  if (kind >= ITEM_KIND_BIT0 && kind <= ITEM_KIND_BIT31) {
    // Bit n of the little-endian word: bit n % 8 of byte n / 8. A byte past the field's size
    // is not the item's and reads as 0.
    DWORD bit = kind - ITEM_KIND_BIT0;
    // For ITEM_KIND_BIT0 + 10 the byte is 1 and the bit 2; in a one-byte field that byte lies
    // outside, so the answer is 0.
    if ((bit >> 3) >= ItemTypeGetSize(row->type)) return 0;
    return (p[bit >> 3] >> (bit & 7)) & 1;
  }
  return (ULONGLONG)(ULONG_PTR)p;
}

// Saves the item under the key zdmAction as an unsigned 16-bit number by changing the row for the
// one call. The row must not be used elsewhere meanwhile.
BOOL DevSettingsSaveActionItem(DriverContext *context, ItemRow *row, LPCWSTR file) {
  if (!context || !row) return FALSE;
  LPCWSTR key = row->key;
  DWORD type = row->type;
  row->key = W("zdmAction");
  // Area and size are kept from the old type, so the row still describes the same place; only the
  // way it is read changes.
  row->type = ItemTypeMake(ItemTypeGetArea(type), ITEM_KIND_U16, ItemTypeGetSize(type));
  BOOL ok = DevSettingsSaveItem(context->printer, context, row, file);
  // Restored whether or not the save worked, since the row belongs to the caller and later lookups
  // need its own key and type.
  row->key = key;
  row->type = type;
  return ok;
}

// Must not run while an ApiOpenPrinter or ApiClosePrinter call may still hold the lock.
void ApiReleaseOpenedLock(void) { LazyLockRelease(&gOpenedLock); }
