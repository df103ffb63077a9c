// settings show: the default devmode a driver context builds for a printer, as item names and
// values (the public fields first, then the private part), or as its raw bytes.
#include <cstdio>
#include <string>

#include <windows.h>
#include <winspool.h>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/item_types.h"
#include "core/context/context.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "tools/zeptsim/zeptsim.h"

namespace zeptsim {

namespace {

constexpr WORD kLastPublicItem = 34;
constexpr WORD kLastExchangedItem = 722;  // the items of the 1236 bytes a devmode carries
constexpr DWORD kRawBytesPerLine = 16;

std::string Hex(const BYTE *bytes, DWORD count) {
  std::string out;
  char two[4];
  for (DWORD i = 0; i < count; i++) {
    snprintf(two, sizeof two, "%02x", bytes[i]);
    out += two;
  }
  return out;
}

// The value of an item as text: numbers in decimal, texts quoted, other fields in hex.
std::string ValueText(DriverContext *context, ItemRow *row) {
  DWORD kind = ItemTypeGetKind(row->type);
  DWORD size = ItemTypeGetSize(row->type);
  if (kind == ITEM_KIND_TEXT8 || kind == ITEM_KIND_TEXTW || kind == ITEM_KIND_TEXT8_TABLE ||
      kind == ITEM_KIND_TEXTW_TABLE) {
    std::u16string text(size + 1, u'\0');
    if (!ItemGetText(context, row, text.data())) return "\"\"";
    text.resize(std::char_traits<char16_t>::length(text.c_str()));
    return "\"" + Narrow(text) + "\"";
  }
  ULONGLONG value = ItemGetValue(context, row);
  if (ItemTypeIsBit(row->type) || (kind >= ITEM_KIND_I8 && kind <= ITEM_KIND_U32)) {
    bool isSigned = kind == ITEM_KIND_I8 || kind == ITEM_KIND_I16 || kind == ITEM_KIND_I32;
    return isSigned ? std::to_string((LONG)(DWORD)value) : std::to_string((DWORD)value);
  }
  return value ? Hex((const BYTE *)(ULONG_PTR)value, size) : std::string();
}

void PrintItems(DriverContext *context, WORD first, WORD last) {
  for (WORD id = first; id <= last; id++) {
    ItemRow *row = ItemFindById(context, id);
    if (!row || ItemTypeGetArea(row->type) != ITEM_AREA_DEVMODE) continue;
    LPCWSTR name = ItemGetName(context, id);
    printf("  %-34s %s\n", name ? Narrow(name).c_str() : std::to_string(id).c_str(), ValueText(context, row).c_str());
  }
}

}  // namespace

int CmdSettingsShow(const Args &a) {
  if (a.words.size() != 1) return Fail(kUsage, "usage: settings show PRINTER [--raw]");
  if (!UseMachine(a)) return kNoMachine;
  std::u16string name = Widen(a.words[0]);
  PRINTER_DEFAULTSW defaults = {nullptr, nullptr, PRINTER_ACCESS_USE};
  HANDLE printer = nullptr;
  if (!OpenPrinterW((LPWSTR)name.c_str(), &printer, &defaults)) {
    DWORD e = GetLastError();
    return Fail(kFailed, e == ERROR_INVALID_PRINTER_NAME ? "no printer '" + a.words[0] + "'"
                                                         : "cannot open printer '" + a.words[0] + "'");
  }
  DriverContext *context = CtxCreate(printer, printer, 0, 0, 0, 0, nullptr);
  if (!context || !context->devmode) {
    if (context) CtxFree(context, CTX_RELEASE_FREE);
    ClosePrinter(printer);
    return Fail(kFailed, "cannot make a driver context for printer '" + a.words[0] + "'");
  }
  if (a.raw) {
    for (DWORD at = 0; at < DEVMODE_TOTAL_SIZE; at += kRawBytesPerLine) {
      DWORD n = DEVMODE_TOTAL_SIZE - at < kRawBytesPerLine ? DEVMODE_TOTAL_SIZE - at : kRawBytesPerLine;
      printf("%04x  %s\n", (unsigned)at, Hex(context->devmode + at, n).c_str());
    }
  } else {
    printf("Default settings of printer %s\n", a.words[0].c_str());
    printf("Public fields:\n");
    PrintItems(context, 1, kLastPublicItem);
    printf("Private fields:\n");
    PrintItems(context, kLastPublicItem + 1, kLastExchangedItem);
  }
  CtxFree(context, CTX_RELEASE_FREE);
  ClosePrinter(printer);
  return kOk;
}

}  // namespace zeptsim
