// Status identifier 47: the header and footer printed on every page (date, page number and a
// string, each at its own position, in one font), switched on through the margin function.
#include "core/items/item_values.h"
#include "exclude/api/api_shared.h"
#include "exclude/api/status_ids_objects.h"
#include "rules/rule_eval.h"

namespace {

// Transfers the header and footer settings between the caller's structure and the items, driven by
// a table with one row for each printed part. The setter makes two passes over that table: the
// first validates and collects the texts, the second stores, so a refusal changes no item. The
// checker compares the same fields, and the getter fills them from the items. Structure version 2
// adds an order field at the end, which must not be touched in a version 1 structure.
constexpr DWORD kHeaderFooterId = 47;
constexpr size_t kParts = 4;
constexpr size_t kFontName = 8;
// 8 + 32 = 40, so the font name ends where the font size begins.
constexpr size_t kFontNameField = 32;
constexpr size_t kFontPoint = 40;
constexpr size_t kString = 68;
// 68 + 36 = 104, which is both the offset of the order field and the size of a version 1
// structure.
constexpr size_t kStringField = 36;
constexpr size_t kStringChars = 32;
constexpr size_t kOrder = 104;
constexpr DWORD kPartsMask = 0x7;
constexpr DWORD kSourceString = 2;  // the string part prints the text at +68
constexpr DWORD kOrderCaps = 79;
constexpr DWORD kVersionWithOrder = 2;
constexpr LONG kVersion1Size = 104;
constexpr DWORD kErrorFont = 8;

// One part: its bit of the mask, its on item and its position and form items with their offsets.
typedef struct HeaderFooterPart {
  DWORD bit;
  WORD onItem;
  WORD positionItem;
  size_t positionOffset;
  WORD formItem;
  size_t formOffset;
} HeaderFooterPart;

static constexpr HeaderFooterPart kPartRows[] = {
    {0x1, SO_ITEM_HF_DATE_ON, SO_ITEM_HF_DATE_POSITION, 44, SO_ITEM_HF_DATE_FORM, 48},
    {0x2, SO_ITEM_HF_PAGE_ON, SO_ITEM_HF_PAGE_POSITION, 52, SO_ITEM_HF_PAGE_FORM, 56},
    {0x4, SO_ITEM_HF_STRING_ON, SO_ITEM_HF_STRING_POSITION, 60, SO_ITEM_HF_STRING_SOURCE, 64},
};

bool IsStringPart(const HeaderFooterPart &part) { return part.onItem == SO_ITEM_HF_STRING_ON; }

// The order field is read and written from structure version 2 while the model offers it.
bool UsesOrder(DriverContext *context, DWORD version) {
  return version >= kVersionWithOrder && StatusCapsOffered(context, kOrderCaps);
}

// A missing node counts as not hidden here, so only a node that exists and is hidden blocks the
// setting.
bool MarginNodeHidden(DriverContext *context) {
  const UiNode *node = ApiGetItemNode(SO_ITEM_FUNC_MARGIN, context);
  return node && RuleIsHidden(node, 0, context);
}

}  // namespace

DWORD StatusSetHeaderFooter(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  if (!StatusVersionAllowsSet(id, data) || MarginNodeHidden(context)) return STATUS_REFUSE;
  DWORD version = StatusField(data, 0);
  DWORD parts = StatusField(data, kParts) & kPartsMask;
  // Writes the masked value back into the caller's structure, so the caller may see it changed:
  // 0x0D becomes 0x05, date and string.
  StatusPutField(data, kParts, parts);

  char text[kStringChars + 1] = {};
  // Parts that are not asked for are skipped, so their fields may hold anything. The string is
  // required, and must not be empty, only when the source is 2.
  for (const HeaderFooterPart &part : kPartRows) {
    if (!(parts & part.bit)) continue;
    if (!StatusItemAccepts(context, part.positionItem, StatusField(data, part.positionOffset)) ||
        !StatusItemAccepts(context, part.formItem, StatusField(data, part.formOffset)))
      return STATUS_REFUSE;
    if (IsStringPart(part) && StatusField(data, part.formOffset) == kSourceString &&
        (!StatusTextTake(data, kString, kStringField, text, sizeof text) || !text[0]))
      return STATUS_REFUSE;
  }
  char face[kFontNameField] = {};
  // With no part asked for, the font fields are not looked at, so a caller can switch everything
  // off without naming a font.
  if (parts) {
    if (!StatusTextTake(data, kFontName, kFontNameField, face, sizeof face) || !face[0]) return STATUS_REFUSE;
    if (!FontIsInstalled(context, face)) {
      StatusSetLastError(context, kErrorFont);
      return STATUS_REFUSE;
    }
    if (!StatusItemAccepts(context, SO_ITEM_HF_FONT_POINT, StatusField(data, kFontPoint))) return STATUS_REFUSE;
    if (UsesOrder(context, version) && !StatusItemAccepts(context, SO_ITEM_HF_ORDER, StatusField(data, kOrder)))
      return STATUS_REFUSE;
  }

  for (const HeaderFooterPart &part : kPartRows) {
    if (!(parts & part.bit)) {
      // Position and form of a part that is switched off keep their stored values.
      ItemSetValueById(context, part.onItem, 0);
      continue;
    }
    ItemSetValueById(context, part.onItem, 1);
    ItemSetValueById(context, part.positionItem, StatusField(data, part.positionOffset));
    ItemSetValueById(context, part.formItem, StatusField(data, part.formOffset));
    // The same condition as in the first pass, so the text stored here has been read and is not
    // empty.
    if (IsStringPart(part) && StatusField(data, part.formOffset) == kSourceString)
      StatusItemTextSet(context, SO_ITEM_HF_STRING, text);
  }
  // The margin function is switched on with the first part but not switched off again when no part
  // remains.
  if (parts) {
    ItemSetValueById(context, SO_ITEM_FUNC_MARGIN, 1);
    StatusItemTextSet(context, SO_ITEM_HF_FONT_NAME, face);
    ItemSetValueById(context, SO_ITEM_HF_FONT_POINT, StatusField(data, kFontPoint));
    if (UsesOrder(context, version)) ItemSetValueById(context, SO_ITEM_HF_ORDER, StatusField(data, kOrder));
  }
  return STATUS_ACCEPT;
}

DWORD StatusCheckHeaderFooter(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  DWORD parts = StatusField(data, kParts) & kPartsMask;
  for (const HeaderFooterPart &part : kPartRows) {
    bool asked = (parts & part.bit) != 0;
    // Has to agree both ways: a part that is on but was not asked for is a mismatch too.
    if (asked != (StatusItem(context, part.onItem) != 0)) return STATUS_REFUSE;
    if (!asked) continue;
    if (StatusField(data, part.positionOffset) != StatusItem(context, part.positionItem) ||
        StatusField(data, part.formOffset) != StatusItem(context, part.formItem))
      return STATUS_REFUSE;
    if (IsStringPart(part) && StatusField(data, part.formOffset) == kSourceString) {
      char text[kStringChars + 1] = {};
      if (!StatusTextTake(data, kString, kStringField, text, sizeof text) ||
          !StatusItemTextEquals(context, SO_ITEM_HF_STRING, text))
        return STATUS_REFUSE;
    }
  }
  // With every part off there is no font or order to compare.
  if (!parts) return STATUS_ACCEPT;
  char face[kFontNameField] = {};
  if (!StatusTextTake(data, kFontName, kFontNameField, face, sizeof face) ||
      !StatusItemTextEquals(context, SO_ITEM_HF_FONT_NAME, face) ||
      StatusField(data, kFontPoint) != StatusItem(context, SO_ITEM_HF_FONT_POINT))
    return STATUS_REFUSE;
  if (UsesOrder(context, StatusField(data, 0)) && StatusField(data, kOrder) != StatusItem(context, SO_ITEM_HF_ORDER))
    return STATUS_REFUSE;
  return STATUS_ACCEPT;
}

LONG StatusGetHeaderFooter(DriverContext *context, DWORD, StatusData *data, DWORD callerVersion) {
  LONG size = StatusVersionGetSize(kHeaderFooterId, callerVersion, kVersion1Size);
  // Passes on a negative size as the failure, and answers a size query before any field is
  // written.
  if (size < 0 || !data) return size;
  DWORD parts = 0;
  for (const HeaderFooterPart &part : kPartRows) {
    if (StatusItem(context, part.onItem) != 0) parts |= part.bit;
    // Position and form are reported for parts that are off as well; only the mask tells which
    // parts are on.
    StatusPutField(data, part.positionOffset, StatusItem(context, part.positionItem));
    StatusPutField(data, part.formOffset, StatusItem(context, part.formItem));
  }
  StatusPutField(data, kParts, parts);
  StatusItemTextPut(context, SO_ITEM_HF_STRING, data, kString, kStringField);
  StatusItemTextPut(context, SO_ITEM_HF_FONT_NAME, data, kFontName, kFontNameField);
  StatusPutField(data, kFontPoint, StatusItem(context, SO_ITEM_HF_FONT_POINT));
  // Version 2 callers get a 0 if the model does not offer the order, so the field is never left
  // unset.
  if (callerVersion >= kVersionWithOrder)
    StatusPutField(data, kOrder, StatusCapsOffered(context, kOrderCaps) ? StatusItem(context, SO_ITEM_HF_ORDER) : 0);
  return size;
}
