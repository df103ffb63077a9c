// Item values as settings-file text.
#include "storage/settings_values.h"

#include <wchar16.h>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/lookup_tables.h"
#include "core/context/driver_names.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/strconv.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "storage/settings_snapshot.h"
#include "storage/settings_text.h"

namespace {

constexpr DWORD kNumberChars = SET_FILE_NUMBER_CHARS + 1;
// Text items read with a sentinel default: this many '*' beyond the width.
constexpr DWORD kSentinelExtra = 9;

// Kinds 13-15 hold wide text; 14 keeps it as 8-bit text in the field.
constexpr DWORD kWideTextFirst = 13;
constexpr DWORD kWideTextLast = 15;
constexpr DWORD kWideTextNarrow = 14;

BOOL IsTextKind(DWORD kind) { return kind >= ITEM_KIND_TEXT8 && kind <= 12; }
BOOL IsWideTextKind(DWORD kind) { return kind >= kWideTextFirst && kind <= kWideTextLast; }
BOOL IsNarrowText(DWORD kind) { return kind != ITEM_KIND_TEXTW && kind != ITEM_KIND_TEXTW_TABLE; }

// Decimal text of a number into `text` (kNumberChars at least).
void FormatNumber(LPWSTR text, LONGLONG value) {
  WCHAR digits[24];
  int n = 0;
  ULONGLONG magnitude = value < 0 ? (ULONGLONG)0 - (ULONGLONG)value : (ULONGLONG)value;
  do {
    digits[n++] = (WCHAR)(W('0') + magnitude % 10);
    magnitude /= 10;
  } while (magnitude);
  int at = 0;
  if (value < 0) text[at++] = W('-');
  while (n) text[at++] = digits[--n];
  text[at] = 0;
}

// The number of a number or bit kind, narrowed as the kind reads it.
ULONGLONG NarrowNumber(DWORD type, DWORD parsed) {
  switch (ItemTypeGetKind(type)) {
    case ITEM_KIND_I8:
      return (ULONGLONG)(LONGLONG)(signed char)parsed;
    case ITEM_KIND_I16:
      return (ULONGLONG)(LONGLONG)(SHORT)parsed;
    case ITEM_KIND_U8:
      return parsed & 0xff;
    case ITEM_KIND_U16:
      return parsed & 0xffff;
    case ITEM_KIND_I32:
    case ITEM_KIND_U32:
      return parsed;
    default:
      break;
  }
  switch (ItemTypeGetSize(type)) {  // one-bit kinds: by the width of the field
    case 1:
      return parsed & 0xff;
    case 2:
      return parsed & 0xffff;
    case 4:
      return parsed;
    default:
      return 0;
  }
}

// Leaves CR and LF out of `text` in place.
void StripLineBreaks(LPWSTR text) {
  LPWSTR out = text;
  for (LPCWSTR in = text; *in; in++)
    if (*in != W('\r') && *in != W('\n')) *out++ = *in;
  *out = 0;
}

// Where a read takes its text: the section text with a cursor, the file's snapshot, else the
// ini functions.
struct TextSource {
  LPCSTR section;
  DWORD *cursor;
  IniSnapshot *snapshot;
};

// Reads the key as text from the source.
DWORD ReadText(const ItemRow *row, LPCWSTR path, const TextSource &source, LPCWSTR def, LPWSTR buffer, DWORD chars) {
  if (source.cursor) return IniBufGetString(row->key, def, buffer, chars, source.section, source.cursor);
  if (!row->section) return 0;  // no printer name to stand for the section
  DWORD copied = 0;
  if (IniSnapshotGetString(source.snapshot, row->section, row->key, def, buffer, chars, &copied)) return copied;
  return IniGetString(row->section, row->key, def, buffer, chars, path);
}

// Applies text to a text item: an 8-bit field takes at most width - 1 bytes, cut at a
// character boundary, so it always keeps its terminator.
void ApplyText(DriverContext *context, ItemRow *row, LPCWSTR text) {
  DWORD width = ItemTypeGetSize(row->type);
  if (!IsNarrowText(ItemTypeGetKind(row->type)) || width == 0) {
    ItemSetText(context, row, text);
    return;
  }
  LPSTR narrow = (LPSTR)MemAllocZeroed(width);
  LPWSTR wide = (LPWSTR)MemAllocZeroed(((SIZE_T)width + 1) * sizeof(WCHAR));
  if (narrow && wide) {
    StrWideToAnsi(narrow, text, (INT)width - 1);
    StrAnsiToWide(wide, narrow, (INT)width + 1);
    ItemSetText(context, row, wide);
  }
  MemFree(narrow);
  MemFree(wide);
}

// Kinds 13-15: the field's text, widened for kind 14.
void GetWideText(const DriverContext *context, const ItemRow *row, LPWSTR text, DWORD chars) {
  text[0] = 0;
  BYTE *field = ItemGetAddress(context, row);
  DWORD width = ItemTypeGetSize(row->type);
  if (!field) return;
  if (ItemTypeGetKind(row->type) == kWideTextNarrow) {
    StrAnsiToWideField(text, (INT)chars, (LPCSTR)field, width);
    return;
  }
  DWORD i = 0;
  for (; i + 1 < chars && i < width / 2; i++) {
    WCHAR c = (WCHAR)(field[2 * i] | (field[2 * i + 1] << 8));
    if (!c) break;
    text[i] = c;
  }
  text[i] = 0;
}

void SetWideText(DriverContext *context, ItemRow *row, LPCWSTR text) {
  BYTE *field = ItemGetAddress(context, row);
  DWORD width = ItemTypeGetSize(row->type);
  if (!field || width == 0) return;
  ItemSetValue(context, row, 0);  // cleared and marked changed
  if (ItemTypeGetKind(row->type) == kWideTextNarrow) {
    StrWideToAnsi((LPSTR)field, text, (INT)width - 1);
    return;
  }
  for (DWORD i = 0; i + 1 < width / 2 && text[i]; i++) {
    field[2 * i] = (BYTE)text[i];
    field[2 * i + 1] = (BYTE)(text[i] >> 8);
  }
}

// The read with the row's section in place.
BOOL ReadItem(DriverContext *context, ItemRow *row, LPCWSTR path, const TextSource &source) {
  DWORD kind = ItemTypeGetKind(row->type);
  DWORD width = ItemTypeGetSize(row->type);
  if (IsTextKind(kind) || IsWideTextKind(kind)) {
    BOOL sentinel = IsTextKind(kind) && ItemNeedsAbsentKeyTest(row->id);
    DWORD chars = sentinel ? width + kSentinelExtra + 1 : width;
    if (chars < 2) chars = 2;
    LPWSTR text = (LPWSTR)MemAllocZeroed(((SIZE_T)chars + 1) * sizeof(WCHAR));
    LPWSTR def = sentinel ? (LPWSTR)MemAllocZeroed(((SIZE_T)chars + 1) * sizeof(WCHAR)) : nullptr;
    BOOL applied = FALSE;
    if (text && (!sentinel || def)) {
      if (sentinel)
        for (DWORD i = 0; i < width + kSentinelExtra; i++) def[i] = W('*');
      DWORD n = ReadText(row, path, source, sentinel ? def : W(""), text, chars);
      if (sentinel) {
        // An absent key delivers the sentinel; anything else, the empty text included, applies.
        if (n == 0 || WcsNCmp(text, def, width + kSentinelExtra) != 0) {
          if (width < chars) text[width] = 0;
          ApplyText(context, row, text);
          applied = TRUE;
        }
      } else if (n) {
        if (IsWideTextKind(kind)) {
          SetWideText(context, row, text);
        } else {
          ApplyText(context, row, text);
        }
        applied = TRUE;
      }
    }
    MemFree(text);
    MemFree(def);
    return applied;
  }
  if (kind < ITEM_KIND_I8 || (kind > ITEM_KIND_U32 && !ItemTypeIsBit(row->type))) return FALSE;
  WCHAR text[kNumberChars] = {};
  if (ReadText(row, path, source, W(""), text, kNumberChars) == 0) return FALSE;
  ItemSetValue(context, row, NarrowNumber(row->type, SetFileParseNumber(text)));
  return TRUE;
}

// Puts the printer's name in place of a missing section for the duration of a call.
struct SectionScope {
  ItemRow *row;
  BOOL borrowed;
  SectionScope(DriverContext *context, ItemRow *row) : row(row), borrowed(!row->section) {
    if (borrowed) row->section = PrnGetPrinterName(context);
  }
  ~SectionScope() {
    if (borrowed) row->section = nullptr;
  }
};

// The shared guard: a drive-qualified path and a row with a key.
BOOL Transfers(const DriverContext *context, const ItemRow *row, LPCWSTR path) {
  return context && row && row->key && row->key[0] && path && path[0] && path[1] == W(':');
}

// TRUE when the file answers the row's key with exactly the text a write would store: a
// number, or a text without blanks or quotes at its ends, which a read gives back unchanged.
// FALSE when it does not or cannot tell (unreadable file, unusable section, no memory).
BOOL SetFileHoldsItem(DriverContext *context, ItemRow *row, LPCWSTR path) {
  SectionScope scope(context, row);
  if (!row->section) return FALSE;
  DWORD width = ItemTypeGetSize(row->type);
  DWORD chars = (width + 1 > kNumberChars ? width + 1 : kNumberChars);
  LPWSTR text = (LPWSTR)MemAllocZeroed((SIZE_T)chars * sizeof(WCHAR));
  // One character more than the text, so a longer value in the file never reads as equal.
  LPWSTR held = (LPWSTR)MemAllocZeroed(((SIZE_T)chars + 1) * sizeof(WCHAR));
  WCHAR section[INI_SECTION_CHARS] = {};
  BOOL holds = FALSE;
  if (text && held && SetFileFormatItem(context, row, text, chars) && WcsCpyN(section, INI_SECTION_CHARS, row->section)) {
    StripLineBreaks(text);
    IniSanitizeName(section);
    DWORD length = (DWORD)WcsLen(text);
    auto plain = [](WCHAR c) { return c != W(' ') && c != W('\t') && c != W('"') && c != W('\''); };
    // One key: the profile function's read, which need not read the whole file again.
    if (length && plain(text[0]) && plain(text[length - 1]))
      holds = IniGetString(section, row->key, W(""), held, length + 2, path) == length && WcsCmp(held, text) == 0;
  }
  MemFree(text);
  MemFree(held);
  return holds;
}

}  // namespace

DWORD SetFileParseNumber(LPCWSTR text) {
  if (!text) return 0;
  DWORD i = 0;
  while (i < SET_FILE_NUMBER_CHARS && (text[i] == W(' ') || (text[i] >= W('\t') && text[i] <= W('\r')))) i++;
  BOOL negative = FALSE;
  if (i < SET_FILE_NUMBER_CHARS && (text[i] == W('-') || text[i] == W('+'))) negative = text[i++] == W('-');
  ULONGLONG value = 0;
  for (; i < SET_FILE_NUMBER_CHARS && text[i] >= W('0') && text[i] <= W('9'); i++) value = value * 10 + (text[i] - W('0'));
  return (DWORD)(negative ? (ULONGLONG)0 - value : value);
}

BOOL SetFileFormatItem(const DriverContext *context, const ItemRow *row, LPWSTR text, DWORD chars) {
  if (!context || !row || !text || chars < kNumberChars) return FALSE;
  text[0] = 0;
  DWORD kind = ItemTypeGetKind(row->type);
  DWORD width = ItemTypeGetSize(row->type);
  if (IsTextKind(kind)) {
    if (chars < width + 1) return FALSE;
    ItemGetText(context, row, text);
    return TRUE;
  }
  if (IsWideTextKind(kind)) {
    GetWideText(context, row, text, chars);
    return TRUE;
  }
  ULONGLONG value = ItemGetValue(context, row);
  switch (kind) {
    case ITEM_KIND_I8:
    case ITEM_KIND_I16:
    case ITEM_KIND_I32:
      FormatNumber(text, (LONG)(DWORD)value);
      return TRUE;
    case ITEM_KIND_U8:
    case ITEM_KIND_U16:
    case ITEM_KIND_U32:
      FormatNumber(text, (LONGLONG)(DWORD)value);
      return TRUE;
    default:
      break;
  }
  if (!ItemTypeIsBit(row->type)) return FALSE;
  FormatNumber(text, value ? 1 : 0);
  return TRUE;
}

BOOL SetFileReadItem(DriverContext *context, ItemRow *row, LPCWSTR path, LPCSTR section, DWORD *cursor) {
  if (!Transfers(context, row, path)) return TRUE;
  SectionScope scope(context, row);
  return ReadItem(context, row, path, TextSource{section, cursor, nullptr});
}

BOOL SetFileReadItemFrom(DriverContext *context, ItemRow *row, LPCWSTR path, IniSnapshot *snapshot) {
  if (!Transfers(context, row, path)) return TRUE;
  SectionScope scope(context, row);
  return ReadItem(context, row, path, TextSource{nullptr, nullptr, snapshot});
}

BOOL SetFileSaveItemIfChanged(HANDLE printer, DriverContext *context, ItemRow *row, LPCWSTR path) {
  if (!Transfers(context, row, path)) return TRUE;
  if (SetFileHoldsItem(context, row, path)) return TRUE;
  return SetFileWriteItem(printer, context, row, path, nullptr, nullptr);
}

BOOL SetFileWriteItem(HANDLE, DriverContext *context, ItemRow *row, LPCWSTR path, LPSTR buffer, DWORD *cursor) {
  if (!Transfers(context, row, path)) return TRUE;
  SectionScope scope(context, row);
  DWORD width = ItemTypeGetSize(row->type);
  DWORD chars = (width + 1 > kNumberChars ? width + 1 : kNumberChars);
  LPWSTR text = (LPWSTR)MemAllocZeroed((SIZE_T)chars * sizeof(WCHAR));
  if (!text) return FALSE;
  BOOL ok = SetFileFormatItem(context, row, text, chars);
  if (ok) {
    StripLineBreaks(text);
    if (buffer)
      ok = IniBufPutKey(cursor, row->key, text, buffer);
    else
      ok = row->section && IniSetString(row->section, row->key, text, path);
  }
  MemFree(text);
  return ok;
}
