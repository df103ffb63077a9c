// Item values in command text: the writer by the node's UiType and the built-in writers that an
// item's special kind asks for.
//
// Values taken from settings, names, files and printer data are written without control bytes
// (CmdAppendValue), so none can end a PJL line or start an escape; the model's own strings
// (option command strings, affixes, Boolean strings) are written as they are.
#include <winspool.h>

#include <cstdio>
#include <cstring>

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/item_values.h"
#include "core/items/strconv.h"
#include "core/model/model_nodes.h"
#include "core/system/memory.h"
#include "core/system/printer_info.h"
#include "gr64/lib/commands/command_groups.h"
#include "gr64/lib/settings/render_settings.h"

namespace {

constexpr WORD kItemDstResolutionW = 38;
constexpr WORD kItemShiftDir = 95;
constexpr int kPathBytes = 260;
constexpr DWORD kLogFileNameBytes = 260;

// The multiplier and divisor of a node's NumericRange; FALSE without one. A divisor of 0 (a
// range with fewer numbers) is taken as 1/1: the value is written unscaled.
BOOL Scale(const CompiledModel *model, const UiNode *node, LONGLONG *m, LONGLONG *d) {
  NumericRange range;
  if (!ModelReadNumericRange(model, node, &range)) return FALSE;
  *m = WORD(range.q7);
  *d = WORD(range.q8);
  if (*d == 0) *m = *d = 1;
  return TRUE;
}

void AppendNumber(DriverContext *context, const UiNode *node, LONGLONG value, CmdText *text) {
  char digits[16];
  snprintf(digits, sizeof digits, "%ld", long(LONG(DWORD(ULONGLONG(value)))));
  CmdAppendWithAffixes(context, node, digits, text);
}

// The option of a list node whose value id is the low 16 bits of `ui`, or null.
const UiOption *FindOption(const CompiledModel *model, const UiNode *node, ULONGLONG ui) {
  ModelOptionKind kind = ModelOptionKindOf(node->type);
  if (kind == OPTION_KIND_NONE) return nullptr;
  DWORD steps = 0;
  for (const UiOption *option = ModelOptionAt(model, node->payload, kind); option && steps < (1u << 20);
       option = ModelOptionAt(model, option->next, kind), steps++)
    if (WORD(option->valueId) == WORD(ui)) return option;
  return nullptr;
}

// ---- Writers by UiType

int WriteOption(DriverContext *context, const CmdPdev *, const UiNode *node, ULONGLONG ui, const ItemRow *, CmdText *text) {
  const UiOption *option = FindOption(context->model, node, ui);
  LPCSTR command = option ? ModelStringAt(context->model, option->command) : nullptr;
  if (command) CmdAppendWithAffixes(context, node, command, text);
  return 0;
}

int WriteFontTable(DriverContext *context, const CmdPdev *pdev, const UiNode *node, ULONGLONG ui, const ItemRow *row,
                   CmdText *text) {
  int result = WriteOption(context, pdev, node, ui, row, text);
  PjlWriteSubFontTable(context, ui, node, text);
  return result;
}

int WriteBoolean(DriverContext *context, const CmdPdev *, const UiNode *node, ULONGLONG ui, const ItemRow *, CmdText *text) {
  const auto *payload = static_cast<const UiBoolean *>(ModelImageAt(context->model, node->payload, sizeof(UiBoolean)));
  if (!payload) return 0;
  LPCSTR command = ModelStringAt(context->model, ui ? payload->trueCommand : payload->falseCommand);
  if (command) CmdAppendWithAffixes(context, node, command, text);
  return 0;
}

// The value times m divided by d in 64 bits, truncated toward zero, as the signed decimal of
// its low 32 bits. Stored numbers are 32-bit patterns (narrower signed kinds sign-extended).
int WriteNumber(DriverContext *context, const CmdPdev *, const UiNode *node, ULONGLONG ui, const ItemRow *, CmdText *text) {
  LONGLONG m, d;
  if (!Scale(context->model, node, &m, &d)) return 0;
  AppendNumber(context, node, LONGLONG(LONG(DWORD(ui))) * m / d, text);
  return 0;
}

// The item's text, bounded by its field size: wide kinds converted to the ANSI code page. A
// field that is not text, or no field, is a missing text.
int WriteString(DriverContext *context, const CmdPdev *, const UiNode *node, ULONGLONG ui, const ItemRow *row, CmdText *text) {
  const DWORD kind = ItemTypeGetKind(row->type);
  const DWORD size = ItemTypeGetSize(row->type);
  const bool wide = kind == ITEM_KIND_TEXTW || kind == ITEM_KIND_TEXTW_TABLE || kind == 13;
  const bool narrow = kind == ITEM_KIND_TEXT8 || kind == ITEM_KIND_TEXT8_TABLE;
  if ((!wide && !narrow) || !ui || !size) return -1;
  if (wide) {
    const DWORD chars = size / 2;
    auto *copy = static_cast<LPWSTR>(MemAllocZeroed((chars + 1) * sizeof(WCHAR)));
    auto *ansi = static_cast<LPSTR>(MemAllocZeroed(2 * chars + 2));
    if (copy && ansi) {
      memcpy(copy, reinterpret_cast<const void *>(ui), chars * sizeof(WCHAR));
      if (copy[0]) {
        StrWideToAnsi(ansi, copy, int(2 * chars + 1));
        CmdAppendValueWithAffixes(context, node, ansi, text);
      }
    }
    MemFree(copy);
    MemFree(ansi);
    return 0;
  }
  auto *copy = static_cast<LPSTR>(MemAllocZeroed(size + 1));
  if (copy) {
    memcpy(copy, reinterpret_cast<const void *>(ui), size);
    if (copy[0]) CmdAppendValueWithAffixes(context, node, copy, text);
  }
  MemFree(copy);
  return 0;
}

typedef int (*ValueWriter)(DriverContext *context, const CmdPdev *pdev, const UiNode *node, ULONGLONG ui,
                           const ItemRow *row, CmdText *text);

struct ValueWriterRow {
  WORD type;
  ValueWriter writer;
};

// Searched in order; PickMany has no row and writes nothing.
constexpr ValueWriterRow ValueWriterTable[] = {
    {UI_PICK_ONE,  WriteOption},
    {UI_BOOLEAN,   WriteBoolean},
    {UI_NUMERIC,   WriteNumber},
    {UI_STRING,    WriteString},
    {UI_PICK_PAGE, WriteOption},
    {UI_PICK_SLOT, WriteOption},
    {UI_FONT_TBL,  WriteFontTable},
    {0,            nullptr},
};

// ---- Special writers. Each writes the value itself, also when it writes nothing.

// A length in 1/1200 inch as dots at the output resolution, v × m × R ÷ (d × 1200); kinds 9 and
// 10 turn it round for a shift to the left or to the top.
int SpecialDots(DriverContext *context, const CmdPdev *, const UiNode *node, ULONGLONG ui, DWORD kind, CmdText *text) {
  LONGLONG m, d;
  if (!Scale(context->model, node, &m, &d)) return 0;
  const LONGLONG resolution = LONGLONG(SHORT(ItemGetValueById(context, kItemDstResolutionW, nullptr)));
  LONGLONG dots = LONGLONG(LONG(DWORD(ui))) * m * resolution / (d * 1200);
  const ULONGLONG shift = ItemGetValueById(context, kItemShiftDir, nullptr);
  if ((kind == 9 && (shift == 2 || shift == 4)) || (kind == 10 && (shift == 3 || shift == 4))) dots = -dots;
  AppendNumber(context, node, dots, text);
  return 0;
}

// A path or file name of at most 260 bytes; an empty one writes nothing, affixes included.
void AppendPath(DriverContext *context, const UiNode *node, LPCWSTR path, CmdText *text) {
  char ansi[kPathBytes + 1];
  StrWideToAnsiOrEmpty(ansi, path, sizeof ansi);
  if (ansi[0]) CmdAppendValueWithAffixes(context, node, ansi, text);
}

int SpecialUserSettingsFile(DriverContext *context, const UiNode *node, CmdText *text) {
  AppendPath(context, node, PathGetUserSettingsFile(context), text);
  return 0;
}

int SpecialLogFile(DriverContext *context, const UiNode *node, BOOL library, CmdText *text) {
  WCHAR name[kLogFileNameBytes / 2];
  PrnGetLogFileName(name, kLogFileNameBytes, context);
  DWORD n = 0;
  while (name[n]) n++;
  if (library && n > 3) {
    name[n - 3] = W('D');
    name[n - 2] = W('L');
    name[n - 1] = W('L');
  }
  AppendPath(context, node, name, text);
  return 0;
}

int SpecialDriverDir(DriverContext *context, const UiNode *node, CmdText *text) {
  WCHAR dir[MAX_PATH];
  dir[0] = 0;
  LPCWSTR path = context->workArea ? PathGetDriverDir(context) : PathGetDriverDirOf(context->printer, dir);
  AppendPath(context, node, path, text);
  return 0;
}

// The named-string text of the selected option: listed options take the string of their row's
// string id from the language library, the others their own command string.
int SpecialNamedString(DriverContext *context, const CmdPdev *pdev, const UiNode *node, ULONGLONG ui, CmdText *text) {
  const UiOption *option = FindOption(context->model, node, ui);
  LPCSTR command = option ? ModelStringAt(context->model, option->command) : nullptr;
  if (!command) return 0;
  WORD stringId = 0;
  if (pdev && pdev->namedStringId && pdev->namedStringId(pdev->owner, WORD(option->valueId), &stringId)) {
    WCHAR loaded[kPathBytes + 1];
    loaded[0] = 0;
    if (pdev->loadString && pdev->loadString(pdev->owner, context, stringId, loaded, kPathBytes + 1) <= 0) loaded[0] = 0;
    loaded[kPathBytes] = 0;
    char ansi[kPathBytes + 1];
    StrWideToAnsiOrEmpty(ansi, loaded, sizeof ansi);
    CmdAppendWithAffixes(context, node, ansi, text);
    return 0;
  }
  CmdAppendWithAffixes(context, node, command, text);
  return 0;
}

// TRUE when the special kind wrote the value (every kind of the table does).
BOOL SpecialWrite(DriverContext *context, const CmdPdev *pdev, DWORD kind, const UiNode *node, ULONGLONG ui,
                  CmdText *text) {
  switch (kind) {
    case 1: CmdSpecialDateTime(context, node, text); return TRUE;
    case 2:
    case 9:
    case 10: SpecialDots(context, pdev, node, ui, kind, text); return TRUE;
    case 3: CmdSpecialDriverName(context, node, text); return TRUE;
    case 5: SpecialUserSettingsFile(context, node, text); return TRUE;
    case 6: SpecialLogFile(context, node, FALSE, text); return TRUE;
    case 7: SpecialLogFile(context, node, TRUE, text); return TRUE;
    case 12: SpecialDriverDir(context, node, text); return TRUE;
    case 13: SpecialNamedString(context, pdev, node, ui, text); return TRUE;
    default: return FALSE;  // written by its UiType
  }
}

}  // namespace

int CmdAppendWithAffixes(DriverContext *context, const UiNode *node, LPCSTR piece, CmdText *text) {
  const OptionCommand *affixes = node && node->commands ? ModelOptionCommandAt(context->model, node->commands) : nullptr;
  if (affixes) CmdAppend(text, ModelStringAt(context->model, affixes->first));
  CmdAppend(text, piece);
  if (affixes) CmdAppend(text, ModelStringAt(context->model, affixes->second));
  return 0;
}

int CmdAppendValueWithAffixes(DriverContext *context, const UiNode *node, LPCSTR value, CmdText *text) {
  const OptionCommand *affixes = node && node->commands ? ModelOptionCommandAt(context->model, node->commands) : nullptr;
  if (affixes) CmdAppend(text, ModelStringAt(context->model, affixes->first));
  CmdAppendValue(text, value);
  if (affixes) CmdAppend(text, ModelStringAt(context->model, affixes->second));
  return 0;
}

int CmdItemValueWrite(DriverContext *context, const CmdPdev *pdev, const CommandEntry *entry, CmdText *text) {
  if (!context || !context->model || !entry) return -1;
  const WORD symbol = WORD(entry->item.itemSymbol);
  ItemRow *row = ItemFindBySymbol(context, symbol);
  const UiNode *node = row ? ModelFindNodeBySymbolsAny(symbol, WORD(entry->item.n), context) : nullptr;
  if (!row || !node) return -1;
  const ULONGLONG ui = ItemGetUiValue(context, row);
  if (row->special && SpecialWrite(context, pdev, row->special, node, ui, text)) return 0;
  const WORD type = WORD(node->type & ~UI_IDENTITY);
  if (type & UI_TYPE_UNKNOWN) return 0;
  for (const ValueWriterRow *w = ValueWriterTable; w->writer; w++)
    if (w->type == type) return w->writer(context, pdev, node, ui, row, text);
  return 0;
}
