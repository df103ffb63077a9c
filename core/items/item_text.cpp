// Texts of items, the display text of an item's value and the character-set items.
#include "core/items/item_text.h"

#include "core/model/model_nodes.h"

#include <string.h>
#include <wchar16.h>
#include <wingdi.h>

#include "core/catalogue/item_lookup.h"
#include "core/items/item_values.h"
#include "core/items/locale_codes.h"
#include "core/system/memory.h"
#include "core/items/services.h"
#include "core/items/strconv.h"
#include "core/items/units.h"
#include "core/system/secret_wipe.h"

namespace {

// Value ids whose display string has another id.
typedef struct ValueStringRow {
  WORD valueId;  // 0 ends the table
  WORD stringId;
} ValueStringRow;

constexpr ValueStringRow kValueStrings[] = {
    {2284,   261},  // 0
    {2285,   262},
    {2286,   263},
    {2431,  1012},
    {2435,  1013},
    {2436,  1014},  // 5
    {2447,  1018},
    {2448,  1019},
    {2747,  1130},
    {2746,  1131},
    {2745,  1132},  // 10
    {2856,  1143},
    {2857,  1144},
    {2122, 60401},
    {2126, 60402},
    {2127, 60403},  // 15
    {2128, 60404},
    {2481,   491},
    {2565, 60405},
    {2883, 13014},
    {2131, 60407},  // 20
    {2132, 60405},
    {2026, 13479},
    {2027, 13480},
    {2701, 13463},
    {2702, 13464},  // 25
    {2514, 13467},
    {2515, 13468},
    {3087, 13469},
    {3088, 13470},
    {2669,    92},  // 30
    {2670, 13471},
    {2671, 13472},
    {2672,    92},
    {2673, 13471},
    {2674, 13473},  // 35
    {2184, 13474},
    {2186, 13475},
    {2185, 13476},
    {2840, 13463},
    {2841, 13464},  // 40
    {3053, 13477},
    {3055, 13478},
    {3197, 13537},
    {3169, 13493},
    {3170, 13494},  // 45
    {3171, 13495},
    {2001, 13376},
    {3217, 13644},
    {3218, 13645},
    {3219, 13646},  // 50
    {3220, 13647},
    {3221, 13648},
    {3222, 13649},
    {3224, 13650},
    {3226, 13651},  // 55
    {3228, 13652},
    {   0,     0},
};
static_assert(sizeof(kValueStrings) / sizeof(kValueStrings[0]) == 58, "57 pairs and the end");

// Character sets of the ANSI code pages and the values the authentication items store.
typedef struct CharsetRow {
  DWORD charset;
  DWORD value;
} CharsetRow;

constexpr CharsetRow kCharsets[] = {
    {128,  1},  // 0 Shift-JIS
    {  0,  2},  //   ANSI
    {238,  3},  //   Central European
    {161,  4},  //   Greek
    {204,  5},  //   Cyrillic
    {162,  6},  // 5 Turkish
    {186,  7},  //   Baltic
    {134,  8},  //   GB 2312
    {136,  9},  //   Big5
    {177, 10},  //   Hebrew
    {178, 11},  // 10 Arabic
    {222, 12},  //   Thai
    {130, 13},  //   Johab
    {129, 13},  //   Hangul
};

constexpr WORD kStringTrue = 370;
constexpr WORD kStringFalse = 371;
constexpr WORD kStringUnknownKind = 96;
constexpr WORD kItemWmKind = 117;               // zdmWmKind
constexpr WORD kItemWmId = 118;                 // zdmWmID
constexpr WORD kItemAuthUserNameCharset = 613;  // zdmAuthUserNameCharSet
constexpr WORD kItemAuthPasswordCharset = 614;  // zdmAuthPasswordCharSet
constexpr WORD kItemAuthUserName = 1112;        // wdmAuthenticationUserName
constexpr WORD kItemAuthPassword = 1113;        // wdmAuthenticationPassword
constexpr WORD kItemAuthNetworkKey = 1114;      // wdmAuthenticationNetworkKey
constexpr WORD kItemAuthMode = 10354;           // zdmPrnFuncAuthenticationMode
constexpr WORD kItemAuthSecureMode = 10355;     // zdmPrnFuncAuthenticationSecureMode

// Watermark kinds 1-3 of zdmWmKind: their names and the controls that show their watermark.
typedef struct WatermarkKindRow {
  LPCWSTR name;
  WORD controlId;
} WatermarkKindRow;

constexpr WatermarkKindRow kWatermarkKinds[] = {
    {W("文字ｽﾀﾝﾌﾟ"),       2310},  // 1 text stamp
    {W("ｲﾒｰｼﾞｽﾀﾝﾌﾟ"), 2339},  // 2 image stamp
    {W("合成"),             2584},  // 3 overlay
};

// Characters, with the terminator, of the text ItemGetText writes for a row that is not a text.
constexpr DWORD kWrongKindChars = 6;

BOOL ItemIsTextKind(DWORD kind) {
  return kind == ITEM_KIND_TEXT8 || kind == ITEM_KIND_TEXTW || kind == ITEM_KIND_TEXT8_TABLE ||
         kind == ITEM_KIND_TEXTW_TABLE;
}

BOOL ItemIsWideKind(DWORD kind) {
  return kind == ITEM_KIND_TEXTW || kind == ITEM_KIND_TEXTW_TABLE;
}

// Kinds whose value ItemSetUiValueOrTextById takes as a string id.
BOOL ItemTakesStringId(DWORD kind) {
  return ItemIsTextKind(kind) || kind == 13 || kind == 14 || kind == 15;
}

DWORD Format(LPWSTR buffer, DWORD size, LPCWSTR text) {
  if (!buffer || size == 0) return 0;
  WcsCpyN(buffer, size, text);
  return (DWORD)WcsLen(buffer);
}

// The string `id` (with the current-value text) into `buffer`.
DWORD FormatString(DriverContext *context, WORD id, LPWSTR buffer, DWORD size) {
  ResLoadString(context, id, buffer, size, TRUE);
  return (DWORD)WcsLen(buffer);
}

DWORD FormatNumber(LONG value, LPWSTR buffer, DWORD size) {
  WCHAR text[32];
  wsprintfW(text, W("%d"), value);
  return Format(buffer, size, text);
}

DWORD FormatPick(DriverContext *context, ULONGLONG ui, LPWSTR buffer, DWORD size) {
  WORD stringId = ItemValueStringId((WORD)ui);
  if (FormatString(context, stringId, buffer, size)) return (DWORD)WcsLen(buffer);
  WCHAR text[48];
  wsprintfW(text, W("%d is not string-ID"), (LONG)stringId);
  return Format(buffer, size, text);
}

DWORD FormatNumeric(DriverContext *context, const ItemRow *row, ULONGLONG ui, WORD unitStringId,
                    LPWSTR buffer, DWORD size) {
  WCHAR text[64];
  if (row->runtimeFlags & ITEM_RUNTIME_DISPLAY_UNITS) {
    LONG display = UnitDeviceToDisplay(context, 0, (LONG)ui);
    if (UnitIsMetric(context))
      wsprintfW(text, W("%ld.%01d"), display / 10, display % 10);
    else
      wsprintfW(text, W("%ld.%02d"), display / 100, display % 100);
  } else {
    wsprintfW(text, W("%d"), (LONG)ui);
  }
  if (LangUsesDecimalComma(context)) StrUseDecimalComma(text);
  Format(buffer, size, text);
  WCHAR unit[WORK_TEXT_CHARS];
  if (FormatString(context, unitStringId, unit, WORK_TEXT_CHARS)) WcsCatN(buffer, size, unit);
  return (DWORD)WcsLen(buffer);
}

DWORD FormatText(const DriverContext *context, const ItemRow *row, LPWSTR buffer, DWORD size) {
  // A node may call a row of another kind a String; ItemGetText then writes its six-character
  // "wrong", which a small field's size + 1 characters cannot hold.
  DWORD chars = ItemTypeGetSize(row->type) + 1;
  if (chars < kWrongKindChars) chars = kWrongKindChars;
  LPWSTR text = (LPWSTR)MemAllocZeroed(sizeof(WCHAR) * chars);
  if (!text) return Format(buffer, size, W(""));
  ItemGetText(context, row, text);
  DWORD length = Format(buffer, size, text);
  MemFree(text);
  return length;
}

// Items without a node: the watermark kind and watermark id have their own texts; a text item
// shows its text, since its stored value is the field's address; others print their number.
DWORD FormatWithoutNode(DriverContext *context, const ItemRow *row, ULONGLONG ui, LPWSTR buffer,
                        DWORD size) {
  if (ItemIsTextKind(ItemTypeGetKind(row->type))) return FormatText(context, row, buffer, size);
  if (row->id != kItemWmKind && row->id != kItemWmId) return FormatNumber((LONG)ui, buffer, size);
  DWORD kind = (DWORD)ItemGetValueById(context, kItemWmKind, nullptr);
  if (kind < 1 || kind > 3) return FormatString(context, kStringUnknownKind, buffer, size);
  const WatermarkKindRow *watermark = &kWatermarkKinds[kind - 1];
  if (row->id == kItemWmKind) return Format(buffer, size, watermark->name);
  // The watermark id shows the window text of its kind's control; without an open page
  // window that text is empty.
  ControlRecord *control = CtlFindById(context, nullptr, watermark->controlId);
  (void)control;
  return Format(buffer, size, W(""));
}

}  // namespace

BYTE *ItemGetText(const DriverContext *context, const ItemRow *row, LPWSTR buffer) {
  if (!context || !row || !buffer) return nullptr;
  BYTE *field = ItemGetAddress(context, row);
  if (!field) return nullptr;
  DWORD kind = ItemTypeGetKind(row->type);
  DWORD size = ItemTypeGetSize(row->type);
  if (!ItemIsTextKind(kind)) {
    WcsCpyN(buffer, kWrongKindChars, W("wrong"));
    return field;
  }
  if (!ItemIsWideKind(kind)) {
    StrAnsiToWideField(buffer, (INT)size + 1, (LPCSTR)field, size);
    return field;
  }
  // Wide fields may sit at any alignment; they are read byte by byte.
  DWORD i = 0;
  for (; i < size / 2; i++) {
    WCHAR c = (WCHAR)(field[2 * i] | (field[2 * i + 1] << 8));
    if (!c) break;
    buffer[i] = c;
  }
  buffer[i] = 0;
  return field;
}

BYTE *ItemSetText(DriverContext *context, ItemRow *row, LPCWSTR text) {
  if (!context || !row) return nullptr;
  BYTE *field = ItemGetAddress(context, row);
  if (!field) return nullptr;
  ItemSetValue(context, row, 0);
  DWORD kind = ItemTypeGetKind(row->type);
  DWORD size = ItemTypeGetSize(row->type);
  if (!text || !ItemIsTextKind(kind) || size == 0) return field;
  if (!ItemIsWideKind(kind)) {
    StrWideToAnsi((LPSTR)field, text, (INT)size);
    return field;
  }
  DWORD limit = size / 2 ? size / 2 - 1 : 0;
  DWORD i = 0;
  for (; i < limit && text[i]; i++) {
    field[2 * i] = (BYTE)text[i];
    field[2 * i + 1] = (BYTE)(text[i] >> 8);
  }
  return field;  // the terminator stays from the clearing write
}

BYTE *CtlGetText(const DriverContext *context, WORD controlId, LPWSTR buffer) {
  ControlRecord *control = CtlFindById(context, nullptr, controlId);
  return control ? ItemGetText(context, control->item, buffer) : nullptr;
}

BYTE *CtlSetText(DriverContext *context, WORD controlId, LPCWSTR text) {
  ControlRecord *control = CtlFindById(context, nullptr, controlId);
  return control ? ItemSetText(context, control->item, text) : nullptr;
}

DWORD ItemSetUiValueOrTextById(DriverContext *context, WORD id, ULONGLONG value) {
  ItemRow *row = ItemFindById(context, id);
  if (!row) return 0;
  if (!ItemTakesStringId(ItemTypeGetKind(row->type)) || !context->workArea)
    return ItemSetUiValue(context, row, value);
  LPWSTR text = context->workArea->text;
  ResLoadString(context, (WORD)value, text, WORK_TEXT_CHARS, TRUE);
  ItemSetText(context, row, text);
  return ChangeFlagsGet(context);
}

WORD ItemValueStringId(WORD valueId) {
  for (const ValueStringRow *row = kValueStrings; row->valueId != 0; row++)
    if (row->valueId == valueId) return row->stringId;
  return valueId;
}

DWORD ItemFormatValueText(DriverContext *context, WORD symbol, LPWSTR buffer, DWORD size) {
  // The node's UI type decides; a Numeric node also names the unit label (the first field of
  // its range). An item without a node formats as such.
  ItemRow *row = ItemFindBySymbol(context, symbol);
  const UiNode *node = context && symbol ? ModelGetNodeBySymbol(context, (SHORT)symbol) : nullptr;
  DWORD uiType = node ? (DWORD)(node->type & 0xff) : FORMAT_UI_NONE;
  WORD unitStringId = 0;
  NumericRange range;
  if (uiType == FORMAT_UI_NUMERIC && ModelReadNumericRange(context->model, node, &range))
    unitStringId = (WORD)range.n;
  return ItemFormatValueTextByType(context, row, uiType, unitStringId, buffer, size);
}

DWORD ItemFormatValueTextByType(DriverContext *context, const ItemRow *row, DWORD uiType,
                                WORD unitStringId, LPWSTR buffer, DWORD size) {
  if (!buffer || size == 0) return 0;
  buffer[0] = 0;
  if (!context || !row) return 0;
  ULONGLONG ui = ItemGetUiValue(context, row);
  switch (uiType & 0xff) {
    case FORMAT_UI_PICK_ONE:
    case FORMAT_UI_PICK_MANY:
      return FormatPick(context, ui, buffer, size);
    case FORMAT_UI_BOOLEAN:
      return FormatString(context, ui ? kStringTrue : kStringFalse, buffer, size);
    case FORMAT_UI_NUMERIC:
      return FormatNumeric(context, row, ui, unitStringId, buffer, size);
    case FORMAT_UI_STRING:
      return FormatText(context, row, buffer, size);
    default:
      return FormatWithoutNode(context, row, ui, buffer, size);
  }
}

DWORD CharsetFromCodePage(void) {
  CHARSETINFO info = {};
  if (!TranslateCharsetInfo((DWORD *)(UINT_PTR)GetACP(), &info, TCI_SRCCODEPAGE)) return 0;
  for (const CharsetRow &row : kCharsets)
    if (row.charset == info.ciCharset) return row.value;
  return 0;
}

void ItemSetAnsiCharset(DriverContext *context, WORD item) {
  ItemSetValueById(context, item, CharsetFromCodePage());
}

void AuthSetCharsetItems(DriverContext *context, DWORD mask) {
  if (mask & 0x1) ItemSetAnsiCharset(context, kItemAuthUserNameCharset);
  if (mask & 0x2) ItemSetAnsiCharset(context, kItemAuthPasswordCharset);
}

DWORD AuthGetEnteredFields(DriverContext *context, DWORD mask) {
  if (!ItemGetValueById(context, kItemAuthMode, nullptr)) return 0;
  // The first character tells whether a text field is empty, for 8-bit and wide fields alike.
  auto filled = [context](WORD id) {
    ItemRow *row = ItemFindById(context, id);
    const BYTE *field = ItemGetAddress(context, row);
    if (!field) return FALSE;
    return ItemIsWideKind(ItemTypeGetKind(row->type)) ? (BOOL)(field[0] || field[1])
                                                      : (BOOL)(field[0] != 0);
  };
  DWORD entered = 0;
  if ((mask & 0x1) && filled(kItemAuthUserName)) entered |= 0x1;
  if ((mask & 0x2) && filled(kItemAuthPassword)) entered |= 0x2;
  if ((mask & 0x4) && ItemGetValueById(context, kItemAuthSecureMode, nullptr) &&
      filled(kItemAuthNetworkKey))
    entered |= 0x4;
  return entered;
}

void ItemWipeById(DriverContext *context, WORD id) {
  const ItemRow *row = context ? ItemFindById(context, id) : nullptr;
  BYTE *field = row ? ItemGetAddress(context, row) : nullptr;
  if (field) SecretWipe(field, ItemTypeGetSize(row->type));
}
