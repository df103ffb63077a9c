// The device-capability lists. See rules/device_caps.h.
#include "rules/device_caps.h"

#include <string.h>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/lookup_tables.h"
#include "core/context/switches.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/free_size_slots.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/items/services.h"
#include "core/items/strconv.h"
#include "core/items/units.h"
#include "core/model/model_nodes.h"
#include "rules/rule_eval.h"

namespace {

// Items the lists read.
constexpr WORD kItemDstResolutionW = 38;     // zdmDstResolutionW
constexpr WORD kItemDstResolutionBoth = 152; // zdmDstResolutionBoth
constexpr WORD kItemFreeSizeWidth = 916;     // wdmFreeSizeWidth
constexpr WORD kItemFreeSizeLength = 917;    // wdmFreeSizeLength
constexpr WORD kItemDuplexUnit = 10014;      // zdmSourceOptionTypeDuplex
// The byte of zdmMachineTypeColor (item 234, bit 0) in a devmode of the driver's layout.
constexpr DWORD kMachineTypeOffset = 810;
static_assert(kMachineTypeOffset >= DEVMODE_PUBLIC_SIZE && kMachineTypeOffset < DEVMODE_TOTAL_SIZE);
// Descriptor slot of the model's 600 dpi resolution.
constexpr DWORD kDescResolution = 9;
// Free papers named and sized after their slot, and the user size sized from its slot.
constexpr DWORD kFreePaperFirst = 384;
constexpr DWORD kFreePaperLast = 393;
constexpr DWORD kUserPaper = 256;
// dmColor of a monochrome devmode.
constexpr SHORT kColorMonochrome = 1;
// Level of the administrator locks.
constexpr DWORD kLockLevel = 2;
// Characters of a string loaded from the resource library before it is cut to its slot.
constexpr DWORD kLoadChars = 256;

bool IsFreePaper(DWORD paper) { return paper >= kFreePaperFirst && paper <= kFreePaperLast; }

// The option node of a list: it exists, names an item, has the expected type and options.
struct OptionWalk {
  const CompiledModel *model = nullptr;
  const UiNode *node = nullptr;
  ModelOptionKind kind = OPTION_KIND_NONE;
  const UiOption *first = nullptr;
  LONG count = 0;
};

bool OpenWalk(DriverContext *context, WORD item, WORD type, OptionWalk *walk) {
  walk->model = ModelOfContext(context);
  walk->node = walk->model ? ModelGetNode(item, context) : nullptr;
  if (!walk->node || walk->node->itemId == 0 || (walk->node->type & ~UI_LINK_BITS) != type)
    return false;
  walk->kind = ModelOptionKindOf(walk->node->type);
  walk->first = ModelOptionAt(walk->model, walk->node->payload, walk->kind);
  walk->count = ListCount(walk->model, walk->first);
  return walk->first && walk->count > 0;
}

const UiOption *NextOption(const OptionWalk &walk, const UiOption *option) {
  return ModelOptionAt(walk.model, option->next, walk.kind);
}

// The value-symbol row of an option; null when missing or when its flags word is 0.
const ValueSymbol *UsableSymbol(const OptionWalk &walk, const UiOption *option) {
  const ValueSymbol *symbol = ValueSymbolFindByIndex(walk.node->itemId, (WORD)option->valueId);
  return symbol && symbol->flags ? symbol : nullptr;
}

// Whether an option counts: not disabled by the model's constraints, or every option counts.
bool Counts(DriverContext *context, const OptionWalk &walk, const UiOption *option, bool all) {
  return all || !RuleIsDisabled(walk.node, (WORD)option->valueId, context);
}

// A feature handler's answer to a capability notification: non-zero counts every option.
bool AskAllOptions(DriverContext *context, DWORD code) {
  NotifyAnswer record = {0};
  FeatureDispatchNotify(context, code, &record);
  return record.answer != 0;
}

// Copies at most slotChars - 1 characters of `text` into a zero-filled slot.
void FillNameSlot(WCHAR *slot, DWORD slotChars, LPCWSTR text) {
  memset(slot, 0, sizeof(WCHAR) * slotChars);
  for (DWORD i = 0; i + 1 < slotChars && text[i]; i++) slot[i] = text[i];
}

// The string of an option's value id, from the language resource library.
void LoadOptionName(DriverContext *context, const UiOption *option, WCHAR *slot, DWORD slotChars) {
  WCHAR text[kLoadChars] = {0};
  ResLoadString(context, (WORD)option->valueId, text, kLoadChars, TRUE);
  text[kLoadChars - 1] = 0;
  FillNameSlot(slot, slotChars, text);
}

// The free-size slots: a free paper's own slot, and the user size's slot filled from its items.
void ReloadFreeSizes(DriverContext *context) { FreeSizeReloadAll(context); }

bool FreePaperSlotName(DriverContext *context, DWORD paper, WCHAR *name, DWORD chars) {
  const FreeSizeSlot *slot = FreeSizeGetSlot(context, PaperIdToFreeSizeIndex((SHORT)paper, context));
  if (!slot) return false;
  StrAnsiToWideField(name, (INT)chars, slot->displayName, FREE_SIZE_TEXT_BYTES);
  return true;
}

bool FreePaperSlotSize(DriverContext *context, DWORD paper, LONG *width, LONG *length) {
  LONG index = PaperIdToFreeSizeIndex((SHORT)paper, context);
  if (paper == kUserPaper) FreeSizeFillSlotFromPaper(context, (SHORT)paper, index);
  const FreeSizeSlot *slot = FreeSizeGetSlot(context, index);
  if (!slot) return false;
  *width = slot->width;
  *length = slot->length;
  return true;
}

// The descriptor's number in slot `index`, 0 without a descriptor.
DWORD DescriptorValue(const DriverContext *context, DWORD index) {
  return context && context->descriptor ? (DWORD)context->descriptor->slots[index].value : 0;
}

// The node type of a paper list: the PickPage node of dmPaperSize, whose disabled options are
// left out; another paper item (the output size) lists every option of its PickOne node.
WORD PaperListType(WORD item) { return item == CAPS_ITEM_PAPER ? UI_PICK_PAGE : UI_PICK_ONE; }

// The source and paper number lists: one WORD per counted option, the value of its symbol row.
// An option without a usable row fails the whole list; the rows are checked before anything is
// written, so a failed list leaves the buffer as it was.
LONG ListNumbers(DriverContext *context, WORD *buffer, WORD item, WORD type, bool all) {
  OptionWalk walk;
  if (!OpenWalk(context, item, type, &walk)) return -1;
  if (buffer && ListNumbers(context, nullptr, item, type, all) < 0) return -1;
  LONG n = 0;
  const UiOption *option = walk.first;
  for (LONG i = 0; option && i < walk.count; i++, option = NextOption(walk, option)) {
    const ValueSymbol *symbol = UsableSymbol(walk, option);
    if (!symbol) return -1;
    if (!Counts(context, walk, option, all)) continue;
    if (buffer) buffer[n] = (WORD)symbol->value;
    n++;
  }
  return n ? n : -1;
}

// The name and size lists: walks the options that count, calls write (option, n) for each when
// the caller gave a buffer, and answers how many counted (-1 for none).
template <typename Write>
LONG ListCounted(DriverContext *context, const OptionWalk &walk, bool all, bool writing, Write write) {
  LONG n = 0;
  const UiOption *option = walk.first;
  for (LONG i = 0; option && i < walk.count; i++, option = NextOption(walk, option)) {
    if (!Counts(context, walk, option, all)) continue;
    if (writing) write(option, n);
    n++;
  }
  return n ? n : -1;
}

// Whether a written resolution entry ends the list in the fallback.
struct ResolutionWriter {
  void *buffer;
  DWORD mode;
  LONG n = 0;

  void Pair(LONG x, LONG y) {
    if (buffer) static_cast<CapsResolution *>(buffer)[n] = {x, y};
    n++;
  }
  void Code(INT code) {
    if (buffer) static_cast<INT *>(buffer)[n] = code;
    n++;
  }
};

// The single entry of a model without usable resolution nodes: 600 x 600, or its code in code
// mode, so that a caller who sized an INT per entry gets no more than one INT.
LONG ResolutionFallback(DriverContext *context, void *buffer, DWORD mode) {
  LONG dpi = (LONG)DescriptorValue(context, kDescResolution);
  ResolutionWriter out{buffer, mode};
  if (mode == CAPS_RESOLUTION_CODES)
    out.Code(ResolutionFindCode(dpi, dpi));
  else
    out.Pair(dpi, dpi);
  return 1;
}

bool IsPickOneWithOptions(DriverContext *context, const UiNode *node) {
  if (!node || (node->type & ~UI_LINK_BITS) != UI_PICK_ONE) return false;
  OptionWalk walk;
  return OpenWalk(context, node->itemId, UI_PICK_ONE, &walk);
}

bool IsNumeric(const UiNode *node) { return node && (node->type & ~UI_LINK_BITS) == UI_NUMERIC; }

// The options of a PickOne resolution node; false sends the list to the fallback.
bool WalkResolutionOptions(DriverContext *context, const UiNode *node, bool codes, bool all,
                           ResolutionWriter *out) {
  OptionWalk walk;
  walk.model = ModelOfContext(context);
  walk.node = node;
  walk.kind = ModelOptionKindOf(node->type);
  walk.first = ModelOptionAt(walk.model, node->payload, walk.kind);
  walk.count = ListCount(walk.model, walk.first);
  const bool pairs = out->mode == CAPS_RESOLUTION_PAIRS;
  LONG lastX = -1;
  const UiOption *option = walk.first;
  for (LONG i = 0; option && i < walk.count; i++, option = NextOption(walk, option)) {
    const ValueSymbol *symbol = UsableSymbol(walk, option);
    if (!symbol) return false;
    const ResolutionEntry *entry = nullptr;
    if (codes) {
      entry = ResolutionFindEntry(symbol->value);
      if (!entry) return false;
    }
    if (!Counts(context, walk, option, all)) continue;
    if (!codes) {
      LONG dpi = (LONG)symbol->value;
      if (pairs)
        out->Pair(dpi, dpi);
      else
        out->Code(ResolutionFindCode(dpi, dpi));
    } else if (!pairs) {
      out->Code(entry->code);
    } else if (entry->xDpi == entry->yDpi) {
      // Codes of one resolution in a row give one pair.
      if (entry->xDpi != lastX) out->Pair(entry->xDpi, entry->yDpi);
      lastX = entry->xDpi;
    }
  }
  return true;
}

// The free-size limit of `slot` converted to tenths of a millimetre and clamped into the range
// of the free-size item, read in tenths of a millimetre.
LONG ExtentSide(DriverContext *context, DWORD slot, WORD item) {
  DWORD stored = DescriptorValue(context, slot);
  LONG value = (LONG)UnitDpiToDisplay(UNIT_MODE_METRIC, stored, UNIT_STORED_DPI);
  LONG minimum = 0, maximum = 0;
  if (UnitIsMetric(context)) {
    if (!FreeSizeGetRange(context, item, &minimum, &maximum)) return value;
  } else {
    // The item's range is in hundredths of an inch here; the same limits in tenths of a
    // millimetre, rounded inward, are what the range would be in the metric unit.
    DWORD low = DescriptorValue(context, item == kItemFreeSizeWidth ? DESC_FREE_WIDTH_MIN
                                                                    : DESC_FREE_LENGTH_MIN);
    DWORD high = DescriptorValue(context, item == kItemFreeSizeWidth ? DESC_FREE_WIDTH_MAX
                                                                     : DESC_FREE_LENGTH_MAX);
    minimum = (LONG)UnitDotsToTenthMm(low, UNIT_STORED_DPI);
    if (UnitTenthMmToDots((DWORD)minimum, UNIT_STORED_DPI) < low) minimum++;
    maximum = (LONG)UnitDotsToTenthMm(high, UNIT_STORED_DPI);
    if (UnitTenthMmToDots((DWORD)maximum, UNIT_STORED_DPI) > high) maximum--;
  }
  if (value < minimum) value = minimum;
  if (value > maximum) value = maximum;
  return value;
}

// The resolutions of the destination nodes; false sends the list to the fallback.
bool WalkResolutions(DriverContext *context, bool all, ResolutionWriter *out) {
  const UiNode *width = ModelOfContext(context) ? ModelGetEffectiveNode(kItemDstResolutionW, context)
                                                : nullptr;
  LONG current = (LONG)ItemGetValueById(context, kItemDstResolutionW, nullptr);
  if (IsPickOneWithOptions(context, width)) return WalkResolutionOptions(context, width, false, all, out);
  if (!IsNumeric(width) || current == 0) return true;
  const UiNode *both = ModelGetEffectiveNode(kItemDstResolutionBoth, context);
  if (IsPickOneWithOptions(context, both)) return WalkResolutionOptions(context, both, true, all, out);
  if (IsNumeric(both)) {
    if (out->mode == CAPS_RESOLUTION_CODES)
      out->Code(ResolutionFindCode(current, current));
    else
      out->Pair(current, current);
  }
  return true;
}

}  // namespace

LONG CapsListBins(DriverContext *context, WORD *buffer, WORD item) {
  bool all = AskAllOptions(context, FEATURE_NOTIFY_CAPS_SOURCES);
  return ListNumbers(context, buffer, item, UI_PICK_SLOT, all);
}

LONG CapsListBinNames(DriverContext *context, WCHAR *buffer, DWORD slotChars, WORD item) {
  bool all = AskAllOptions(context, FEATURE_NOTIFY_CAPS_SOURCES);
  OptionWalk walk;
  if (slotChars == 0 || !OpenWalk(context, item, UI_PICK_SLOT, &walk)) return -1;
  return ListCounted(context, walk, all, buffer != nullptr, [&](const UiOption *option, LONG n) {
    LoadOptionName(context, option, buffer + (SIZE_T)n * slotChars, slotChars);
  });
}

LONG CapsListPapers(DriverContext *context, WORD *buffer, WORD item) {
  return ListNumbers(context, buffer, item, PaperListType(item), item != CAPS_ITEM_PAPER);
}

LONG CapsListPaperNames(DriverContext *context, WCHAR *buffer, DWORD slotChars, WORD item) {
  OptionWalk walk;
  if (slotChars == 0 || !OpenWalk(context, item, PaperListType(item), &walk)) return -1;
  ReloadFreeSizes(context);
  bool all = item != CAPS_ITEM_PAPER;
  return ListCounted(context, walk, all, buffer != nullptr, [&](const UiOption *option, LONG n) {
    WCHAR *slot = buffer + (SIZE_T)n * slotChars;
    const ValueSymbol *symbol = UsableSymbol(walk, option);
    WCHAR text[kLoadChars] = {0};
    if (symbol && IsFreePaper(symbol->value) && FreePaperSlotName(context, symbol->value, text, kLoadChars))
      FillNameSlot(slot, slotChars, text);
    else
      LoadOptionName(context, option, slot, slotChars);
  });
}

LONG CapsListPaperSizes(DriverContext *context, CapsPaperSize *buffer, WORD item) {
  OptionWalk walk;
  if (!OpenWalk(context, item, UI_PICK_PAGE, &walk)) return -1;
  ReloadFreeSizes(context);
  return ListCounted(context, walk, false, buffer != nullptr, [&](const UiOption *option, LONG n) {
    const UiPageOption *page = reinterpret_cast<const UiPageOption *>(option);
    CapsPaperSize size = {page->width, page->length};
    const ValueSymbol *symbol = UsableSymbol(walk, option);
    LONG width = 0, length = 0;
    if (symbol && (IsFreePaper(symbol->value) || symbol->value == kUserPaper) &&
        FreePaperSlotSize(context, symbol->value, &width, &length)) {
      size.width = (LONG)UnitDpiToDisplay(UNIT_MODE_METRIC, (DWORD)width, UNIT_STORED_DPI);
      size.length = (LONG)UnitDpiToDisplay(UNIT_MODE_METRIC, (DWORD)length, UNIT_STORED_DPI);
    }
    buffer[n] = size;
  });
}

LONG CapsListResolutions(DriverContext *context, LONG *buffer) {
  return CapsListResolutionsEx(context, buffer, CAPS_RESOLUTION_PAIRS);
}

LONG CapsListResolutionsEx(DriverContext *context, void *buffer, DWORD mode) {
  bool all = AskAllOptions(context, FEATURE_NOTIFY_CAPS_RESOLUTIONS);
  // A walk that ends in the fallback writes only the fallback's entry: the walk is counted
  // first and written only when it stands.
  if (buffer) {
    ResolutionWriter count{nullptr, mode};
    if (!WalkResolutions(context, all, &count) || count.n == 0)
      return ResolutionFallback(context, buffer, mode);
  }
  ResolutionWriter out{buffer, mode};
  if (!WalkResolutions(context, all, &out) || out.n == 0)
    return ResolutionFallback(context, buffer, mode);
  return out.n;
}



LONG CapsGetExtent(DriverContext *context, CapsExtent *buffer, DWORD capability) {
  return CapsComputeExtent(context, buffer, capability);
}

LONG CapsComputeExtent(DriverContext *context, CapsExtent *buffer, DWORD capability) {
  bool minimum = capability == DC_MINEXTENT;
  LONG width = ExtentSide(context, minimum ? DESC_FREE_WIDTH_MIN : DESC_FREE_WIDTH_MAX,
                          kItemFreeSizeWidth);
  LONG length = ExtentSide(context, minimum ? DESC_FREE_LENGTH_MIN : DESC_FREE_LENGTH_MAX,
                           kItemFreeSizeLength);
  if (buffer) {
    buffer->width = (SHORT)width;
    buffer->length = (SHORT)length;
  }
  return (LONG)(((DWORD)(WORD)length << 16) | (WORD)width);
}

LONG CapsGetLandscapeAngle(DriverContext *context) {
  return (LONG)DescriptorValue(context, DESC_LANDSCAPE_ANGLE);
}

LONG CapsIsColorDevice(BYTE lockByte, const BYTE *devmode) {
  if (!devmode || !(devmode[kMachineTypeOffset] & 1)) return 0;
  SHORT color = 0;
  memcpy(&color, devmode + offsetof(DEVMODEW, dmColor), sizeof color);
  if (BuildLevelIsSupported(nullptr, kLockLevel) && (lockByte & 1) && color == kColorMonochrome)
    return 0;
  return 1;
}

void CapsGetPaperLimits(DriverContext *context, POINT *minimum, POINT *maximum) {
  if (minimum) {
    minimum->x = CapsGetMinPaperWidth(context);
    minimum->y = CapsGetMinPaperLength(context);
  }
  if (maximum) {
    maximum->x = CapsGetMaxPaperWidth(context);
    maximum->y = CapsGetMaxPaperLength(context);
  }
}

LONG CapsGetMinPaperWidth(DriverContext *context) {
  return (LONG)DescriptorValue(context, DESC_FREE_WIDTH_MIN);
}
LONG CapsGetMinPaperLength(DriverContext *context) {
  return (LONG)DescriptorValue(context, DESC_FREE_LENGTH_MIN);
}
LONG CapsGetMaxPaperWidth(DriverContext *context) {
  return (LONG)DescriptorValue(context, DESC_FREE_WIDTH_MAX);
}
LONG CapsGetMaxPaperLength(DriverContext *context) {
  return (LONG)DescriptorValue(context, DESC_FREE_LENGTH_MAX);
}

LONG CapsHasDuplex(DriverContext *context) {
  return ItemGetValueById(context, kItemDuplexUnit, nullptr) != 0 ? 1 : 0;
}

LONG ByteTestBit(DWORD value, DWORD n) { return n <= 7 ? (LONG)((value >> n) & 1) : 0; }
