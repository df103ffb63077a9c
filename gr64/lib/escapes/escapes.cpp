// The printer escapes of the graphics library, chosen by number from one table: the standard
// queries and the copy count, raw pass-through bytes of job-binder jobs, the job strings set
// before the document starts, the private queries of a few settings, the user settings file,
// the named strings and the two version texts.
#include "gr64/lib/escapes/escapes.h"

#include <cstring>

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_paths.h"
#include "core/items/item_values.h"
#include "core/system/data_dirs.h"
#include "wchar16.h"
#include "gr64/lib/escapes/named_string_table.h"
#include "core/system/secret_wipe.h"
#include "gr64/lib/pdev/hooks.h"
#include "gr64/lib/pdev/pdev.h"
#include "gr64/lib/pdev/pool.h"
#include "gr64/lib/stream/output_stream.h"
#include "gr64/lib/text/device_text.h"
#include "ui64/ui/named_strings.h"

namespace {

constexpr ULONG kFailed = 0xFFFFFFFF;
constexpr ULONG kLargestCopyCount = 999;
constexpr WORD kItemCopies = 12;          // dmCopies
constexpr WORD kItemDefaultSource = 13;   // dmDefaultSource
constexpr WORD kItemPrintMethod = 209;    // zdmPrnMethod
constexpr WORD kItemApiUse = 243;         // zdmAPIUseFlag
constexpr WORD kItemTelLine = 232;        // zdmTelLine
constexpr char kTechnology[] = "ZEPT";
constexpr char kGraphicsCoreVersion[] = "KOVMAR.LIB MASTER 1.66.06";

struct EscapeRow;
// An escape's work: the input (null with size 0 when there is none) and the output buffer (null
// with size 0 when absent). Its result is DrvEscape's.
typedef ULONG (*EscapeHandler)(Pdev *pdev, const EscapeRow &row, ULONG inputSize, const void *input, ULONG outputSize,
                               void *output);

struct EscapeRow {
  ULONG escape;
  EscapeHandler handler;
  WORD item;  // the item an escape sets or reports; 0 none
};

// Escape 8: the support of the escape named by the u16 input; 999 for the copy count. An input
// too short for its number is no question: 0.
ULONG EscapeQuerySupport(Pdev *pdev, const EscapeRow &, ULONG inputSize, const void *input, ULONG, void *) {
  if (inputSize < sizeof(WORD)) return 0;
  WORD asked;
  memcpy(&asked, input, sizeof asked);
  if (asked == SETCOPYCOUNT) return kLargestCopyCount;
  return EscapeIsSupported(pdev, asked);
}

// Escape 17: the u32 copy count, 1-999, into the Pdev and dmCopies; the count goes to the output.
ULONG EscapeSetCopyCount(Pdev *pdev, const EscapeRow &, ULONG inputSize, const void *input, ULONG outputSize,
                         void *output) {
  if (inputSize < sizeof(DWORD)) return kFailed;
  DWORD copies;
  memcpy(&copies, input, sizeof copies);
  if (copies > kLargestCopyCount) copies = kLargestCopyCount;
  if (copies == 0) copies = 1;
  pdev->settings.copies = SHORT(copies);
  ItemSetValueById(pdev->context, kItemCopies, copies);
  if (outputSize >= sizeof(INT)) {
    const INT answer = INT(copies);
    memcpy(output, &answer, sizeof answer);
  }
  return 1;
}

// Escape 19: a u16 count n and n bytes, sent to the channel unframed after the buffered
// records. An input without its count, or shorter than the count says, is refused.
ULONG EscapePassThrough(Pdev *pdev, const EscapeRow &, ULONG inputSize, const void *input, ULONG, void *) {
  if (inputSize < sizeof(WORD)) return kFailed;
  WORD count;
  memcpy(&count, input, sizeof count);
  if (count > inputSize - sizeof(WORD)) return kFailed;
  const BYTE *bytes = static_cast<const BYTE *>(input) + sizeof(WORD);
  if (!StreamPassThrough(&pdev->stream, bytes, count)) {
    pdev->flags |= PDEV_WRITE_FAILED;
    return kFailed;
  }
  return count;
}

// Escapes 20 and 140: a fixed text with its zero byte.
ULONG WriteText(const char *text, size_t size, ULONG outputSize, void *output) {
  if (outputSize < size) return 0;
  memcpy(output, text, size);
  return 1;
}
ULONG EscapeTechnology(Pdev *, const EscapeRow &, ULONG, const void *, ULONG outputSize, void *output) {
  return WriteText(kTechnology, sizeof kTechnology, outputSize, output);
}
ULONG EscapeCoreVersion(Pdev *, const EscapeRow &, ULONG, const void *, ULONG outputSize, void *output) {
  return WriteText(kGraphicsCoreVersion, sizeof kGraphicsCoreVersion, outputSize, output);
}

// Escape 141: the output library's file name as device text with its zero byte.
ULONG EscapeOutputLibrary(Pdev *pdev, const EscapeRow &, ULONG, const void *, ULONG outputSize, void *output) {
  LPCWSTR name = pdev->outputLibrary ? pdev->outputLibrary : W("");
  const DWORD units = WideLength(name);
  BYTE text[2 * MAX_PATH + 1];
  if (units > MAX_PATH) return 0;
  const DWORD bytes = UnicodeToDeviceBytes(text, name, units * sizeof(WCHAR), kDeviceTextMode);
  text[bytes] = 0;
  return WriteText(reinterpret_cast<const char *>(text), bytes + 1, outputSize, output);
}

// Escape 42: printable width and length in dots and, while a page is open, the printable
// area's offsets, as four floats.
ULONG EscapeDeviceUnits(Pdev *pdev, const EscapeRow &, ULONG, const void *, ULONG outputSize, void *output) {
  float units[4] = {float(pdev->printableWidth), float(pdev->printableLength), 0.0f, 0.0f};
  if (outputSize < sizeof units) return 0;
  if (pdev->flags & PDEV_PAGE_OPEN) {
    units[2] = float(pdev->offsetX);
    units[3] = float(pdev->offsetY);
  }
  memcpy(output, units, sizeof units);
  return 1;
}

// Escapes 111-118 and 123-125: an 8-bit text into the row's text item, cut to the item's field
// with its terminator and never read past the input; no input clears the item. The local copy
// is wiped: most of these texts are secrets.
ULONG EscapeSetText(Pdev *pdev, const EscapeRow &row, ULONG inputSize, const void *input, ULONG, void *) {
  DriverContext *context = pdev->context;
  ItemRow *item = ItemFindById(context, row.item);
  if (!item) return 1;
  if (!input) {
    ItemSetValue(context, item, 0);
    return 1;
  }
  const DWORD field = ItemTypeGetSize(item->type);
  BYTE text[512] = {};
  if (field == 0 || field > sizeof text) return 1;
  const BYTE *from = static_cast<const BYTE *>(input);
  for (DWORD i = 0; i + 1 < field && i < inputSize && from[i]; i++) text[i] = from[i];
  ItemSetValue(context, item, ULONGLONG(ULONG_PTR(text)));
  SecretWipe(text, sizeof text);
  return 1;
}

// Escape 117: the telephone line from the decimal digits at the start of the input (after
// blanks and one sign), read within the input only.
ULONG EscapeSetTelLine(Pdev *pdev, const EscapeRow &, ULONG inputSize, const void *input, ULONG, void *) {
  const char *text = static_cast<const char *>(input);
  ULONG i = 0;
  while (i < inputSize && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) i++;
  bool negative = false;
  if (i < inputSize && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  LONGLONG value = 0;
  for (; i < inputSize && text[i] >= '0' && text[i] <= '9'; i++) {
    value = value * 10 + (text[i] - '0');
    if (value > 0x80000000LL) value = 0x80000000LL;  // held at the ends of a 32-bit number
  }
  const LONG line = negative ? LONG(-value) : LONG(value > 0x7FFFFFFF ? 0x7FFFFFFF : value);
  ItemSetValueById(pdev->context, kItemTelLine, ULONGLONG(DWORD(line)));
  return 1;
}

// Escapes 119, 120 and 126: the row's item as a u16.
ULONG EscapeQueryItem(Pdev *pdev, const EscapeRow &row, ULONG, const void *, ULONG outputSize, void *output) {
  if (outputSize >= sizeof(WORD)) {
    const WORD value = WORD(ItemGetValueById(pdev->context, row.item, nullptr));
    memcpy(output, &value, sizeof value);
  }
  return 1;
}

// The directory part of `path` (up to its last backslash, that excluded) matches `dir` with or
// without its own trailing backslash, case folded.
bool DirectlyIn(LPCWSTR path, size_t dirLength, LPCWSTR dir) {
  size_t n = WideLength(dir);
  while (n && dir[n - 1] == W('\\')) n--;
  return n && n == dirLength && WcsNICmp(path, dir, n) == 0;
}

// Escape 121: a wide path for the user settings file. Taken only when it fits 260 characters
// with its terminator inside the input and, made canonical, names a file directly in a data
// directory of this printer (the machine's or the caller's own); else the path stays and the
// answer is 0.
ULONG EscapeSettingsFile(Pdev *pdev, const EscapeRow &, ULONG inputSize, const void *input, ULONG, void *) {
  DriverContext *context = pdev->context;
  if (!context || !context->workArea || !input) return 0;
  const ULONG units = inputSize / sizeof(WCHAR);
  WCHAR given[WORK_PATH_CHARS];
  ULONG length = 0;
  const BYTE *bytes = static_cast<const BYTE *>(input);
  for (;; length++) {
    if (length >= units || length >= WORK_PATH_CHARS) return 0;
    memcpy(&given[length], bytes + length * sizeof(WCHAR), sizeof(WCHAR));
    if (!given[length]) break;
  }
  // Device and UNC namespaces are no data directory of this printer.
  if (!length || (given[0] == W('\\') && given[1] == W('\\'))) return 0;
  WCHAR full[WORK_PATH_CHARS];
  LPWSTR name = nullptr;
  const DWORD n = GetFullPathNameW(given, WORK_PATH_CHARS, full, &name);
  if (n == 0 || n >= WORK_PATH_CHARS || !name || !name[0]) return 0;
  for (LPCWSTR c = name; *c; c++)
    if (*c == W(':') || *c == W('*') || *c == W('?') || *c == W('"') || *c == W('<') || *c == W('>') || *c == W('|') || *c < 0x20)
      return 0;
  if (full[0] == W('\\')) return 0;
  const size_t dirLength = size_t(name - full) - 1;
  WCHAR dir[WORK_PATH_CHARS];
  bool inData = PathGetMachineDataDir(dir, WORK_PATH_CHARS, context) && DirectlyIn(full, dirLength, dir);
  if (!inData) inData = PathGetUserDataDirOf(dir, WORK_PATH_CHARS, pdev->printer) && DirectlyIn(full, dirLength, dir);
  if (!inData) return 0;
  memcpy(context->workArea->userSettingsPath, full, (WideLength(full) + 1) * sizeof(WCHAR));
  context->workArea->settingsPathSet = 1;
  return 1;
}

// Escape 122: the interface library's named strings, kept in the Pdev's own table, made from
// its pool at the first receipt.
ULONG EscapeNamedStrings(Pdev *pdev, const EscapeRow &, ULONG inputSize, const void *input, ULONG, void *) {
  if (!pdev->namedStrings) {
    auto *table = static_cast<NamedStringTable *>(PoolAlloc(pdev->pool, sizeof(NamedStringTable)));
    if (!table) return 0;
    NamedStringTableInit(table);
    pdev->namedStrings = table;
  }
  NamedStringsReceive(pdev->namedStrings, input, inputSize);
  return 1;
}

static constexpr EscapeRow kEscapes[] = {
    {QUERYESCSUPPORT, EscapeQuerySupport, 0},
    {SETCOPYCOUNT, EscapeSetCopyCount, 0},
    {PASSTHROUGH, EscapePassThrough, 0},
    {GETTECHNOLOGY, EscapeTechnology, 0},
    {GETDEVICEUNITS, EscapeDeviceUnits, 0},  // 5
    {111, EscapeSetText, 203},               // zdmUserCode
    {112, EscapeSetText, 204},               // zdmOwnerName
    {113, EscapeSetText, 207},               // zdmJOBPassword
    {114, EscapeSetText, 202},               // zdmUserID
    {115, EscapeSetText, 206},               // zdmDocumentName, 10
    {116, EscapeSetText, 231},               // zdmTelNo
    {117, EscapeSetTelLine, kItemTelLine},
    {118, EscapeSetText, 208},               // zdmStoredPassword
    {119, EscapeQueryItem, kItemDefaultSource},
    {120, EscapeQueryItem, kItemPrintMethod},  // 15
    {121, EscapeSettingsFile, 0},
    {ESCAPE_NAMED_STRINGS, EscapeNamedStrings, 0},
    {123, EscapeSetText, 1112},              // wdmAuthenticationUserName
    {124, EscapeSetText, 1114},              // wdmAuthenticationNetworkKey
    {125, EscapeSetText, 1113},              // wdmAuthenticationPassword, 20
    {126, EscapeQueryItem, kItemApiUse},
    {140, EscapeCoreVersion, 0},
    {141, EscapeOutputLibrary, 0},
};

constexpr bool Ascending() {
  for (size_t i = 1; i < sizeof kEscapes / sizeof kEscapes[0]; i++)
    if (kEscapes[i].escape <= kEscapes[i - 1].escape) return false;
  return true;
}
static_assert(Ascending(), "one row per escape, by number");

const EscapeRow *FindEscape(ULONG escape) {
  for (const EscapeRow &row : kEscapes)
    if (row.escape == escape) return &row;
  return nullptr;
}

}  // namespace

ULONG EscapeIsSupported(const Pdev *pdev, ULONG escape) {
  if (!FindEscape(escape)) return 0;
  if (escape == PASSTHROUGH) return pdev && pdev->settings.jobBinderBit ? 1 : 0;
  return 1;
}

ULONG APIENTRY DrvEscape(SURFOBJ *surface, ULONG escape, ULONG inputSize, PVOID input, ULONG outputSize,
                         PVOID output) {
  Pdev *pdev = PdevOfSurface(surface);
  if (!PdevCheck(pdev)) return 0;
  if (EscapeIsSupported(pdev, escape) != 1) return 0;
  if (!input) inputSize = 0;
  if (!output) outputSize = 0;
  const EscapeRow *row = FindEscape(escape);
  return row->handler(pdev, *row, inputSize, input, outputSize, output);
}
