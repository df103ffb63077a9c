// PJL lines that the graphics library composes from the settings: DATE, ZEPTDRIVERNAME,
// DEVFONTID and SUBFONTTABLE. Every line ends with a blank, CR and LF; values are not escaped,
// but names from printer data and settings lose their control bytes.
#include <winddi.h>

#include <cstdio>
#include <cstring>

#include "core/context/context.h"
#include "core/context/driver_names.h"
#include "core/items/item_values.h"
#include "core/items/strconv.h"
#include "core/model/model_nodes.h"
#include "gr64/lib/commands/command_groups.h"

namespace {

constexpr WORD kItemFontTableNum = 10004;
constexpr WORD kItemFontTable = 10005;
constexpr WORD kItemDeviceFontNum = 10006;
constexpr WORD kItemDeviceFont = 10007;
constexpr int kFontNameBytes = 32;
constexpr int kNameBytes = 260;

const char kLineEnd[] = " \r\n";

// A font name of at most 32 characters, as at most 32 bytes.
void FontNameToAnsi(char (&ansi)[kFontNameBytes + 1], const WCHAR *name) {
  WCHAR copy[kFontNameBytes + 1];
  memcpy(copy, name, kFontNameBytes * sizeof(WCHAR));
  copy[kFontNameBytes] = 0;
  StrWideToAnsiOrEmpty(ansi, copy, sizeof ansi);
}

}  // namespace

void PjlWriteSetLine(LPCSTR name, LPCSTR value, CmdText *text) {
  if (!name || !value) return;
  CmdAppend(text, "@PJL SET ");
  CmdAppend(text, name);
  CmdAppend(text, " = ");
  CmdAppend(text, value);
  CmdAppend(text, kLineEnd);
}

// Each field is kept to its width, so the text always has 10 or 8 characters between the quotes.
void CmdFormatLocalDateTime(LPSTR buffer, BOOL date) {
  ENG_TIME_FIELDS now = {};
  EngQueryLocalTime(&now);
  if (date)
    snprintf(buffer, 13, "\"%04u/%02u/%02u\"", now.usYear % 10000u, now.usMonth % 100u, now.usDay % 100u);
  else
    snprintf(buffer, 13, "\"%02u:%02u:%02u\"", now.usHour % 100u, now.usMinute % 100u, now.usSecond % 100u);
}

int CmdSpecialDateTime(DriverContext *context, const UiNode *node, CmdText *text) {
  char stamp[13];
  CmdFormatLocalDateTime(stamp, TRUE);
  PjlWriteSetLine("DATE", stamp, text);
  CmdFormatLocalDateTime(stamp, FALSE);
  CmdAppendWithAffixes(context, node, stamp, text);
  return 0;
}

int CmdSpecialDriverName(DriverContext *context, const UiNode *node, CmdText *text) {
  char quoted[kNameBytes + 3];
  StrWideToQuotedAnsi(quoted, PrnGetDriverName(context), sizeof quoted);
  if (quoted[0]) {
    CmdAppend(text, "@PJL SET ZEPTDRIVERNAME = ");
    CmdAppendValue(text, quoted);
    CmdAppend(text, kLineEnd);
  }
  StrWideToQuotedAnsi(quoted, PrnGetPrinterName(context), sizeof quoted);
  if (quoted[0]) CmdAppendValueWithAffixes(context, node, quoted, text);
  return 0;
}

// Entries whose id has the low 16 bits 0xFFFF are left out; when none is left there is no
// line (closing the list by overwriting its last byte presumes an entry).
int PjlWriteDevFontId(DriverContext *context, CmdText *text) {
  const SHORT count = SHORT(ItemGetValueById(context, kItemDeviceFontNum, nullptr));
  void **slot = CtxGetFontListSlot(context, kItemDeviceFont, FALSE);
  const auto *list = slot ? static_cast<const DeviceFontEntry *>(*slot) : nullptr;
  if (count <= 0 || !list) return 0;
  bool first = true;
  for (SHORT i = 0; i < count; i++) {
    const WORD id = WORD(list[i].id);
    if (id == 0xFFFF) continue;
    CmdAppend(text, first ? "@PJL SET DEVFONTID = \"" : "/");
    first = false;
    char number[8], name[kFontNameBytes + 1];
    snprintf(number, sizeof number, "%u+", unsigned(id));
    CmdAppend(text, number);
    FontNameToAnsi(name, list[i].name);
    CmdAppendValue(text, name);
  }
  if (!first) {
    CmdAppend(text, "\"");
    CmdAppend(text, kLineEnd);
  }
  return 0;
}

// The pairs come from the printer's current substitution table; the option's own pairs only
// say whether it substitutes fonts.
int PjlWriteSubFontTable(DriverContext *context, ULONGLONG uiValue, const UiNode *node, CmdText *text) {
  if (!context || !context->model || !node) return 0;
  const UiFontOption *option = nullptr;
  DWORD steps = 0;
  for (const UiOption *o = ModelOptionAt(context->model, node->payload, OPTION_KIND_FONT); o && steps < (1u << 20);
       o = ModelOptionAt(context->model, o->next, OPTION_KIND_FONT), steps++) {
    if (WORD(o->valueId) == WORD(uiValue)) {
      option = reinterpret_cast<const UiFontOption *>(o);
      break;
    }
  }
  if (!option || option->count == 0) return 0;
  const SHORT count = SHORT(ItemGetValueById(context, kItemFontTableNum, nullptr));
  void **slot = CtxGetFontListSlot(context, kItemFontTable, FALSE);
  const auto *table = slot ? static_cast<const FontSubstEntry *>(*slot) : nullptr;
  if (count <= 0 || !table) return 0;
  CmdAppend(text, "@PJL SET SUBFONTTABLE = \"");
  for (SHORT i = 0; i < count; i++) {
    char face[kFontNameBytes + 1], device[kFontNameBytes + 1];
    FontNameToAnsi(face, table[i].face);
    FontNameToAnsi(device, table[i].deviceFont);
    if (i) CmdAppend(text, "/");
    CmdAppendValue(text, face);
    CmdAppend(text, "+");
    CmdAppendValue(text, device);
  }
  CmdAppend(text, "\"");
  CmdAppend(text, kLineEnd);
  return 0;
}
