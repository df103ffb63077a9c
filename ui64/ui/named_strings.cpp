// The named strings of the interface library and the send of escape 122.
#include "ui64/ui/named_strings.h"

#include <winspool.h>

#include <cstddef>
#include <cstring>

#include <wchar16.h>

#include "core/context/driver_paths.h"
#include "storage/printer_data.h"
#include "ui64/ui/resources.h"

namespace {

constexpr WORD kFormAlphabet = 731;     // IDS_HF_PAGE_FORM_ALPHABET
constexpr WORD kFormAlphabetDot = 733;  // IDS_HF_PAGE_FORM_ALPHABETDOT
constexpr WORD kFormChar = 735;         // IDS_HF_PAGE_FORM_CHAR

}  // namespace

extern const NamedStringRecord kNamedStringRows[NAMED_STRING_TABLE_ROWS] = {
    {kFormAlphabet, 15000, {}},
    {kFormAlphabetDot, 15001, {}},
    {kFormChar, 15002, {}},
    {0, 0, {}},
};

HMODULE NamedStringLibraryLoad(HANDLE printer, HMODULE *library) {
  if (!library) return nullptr;
  if (*library) return *library;
  WCHAR name[MAX_PATH];
  if (!PrnGetHelpFileNameOf(name, MAX_PATH, printer)) return nullptr;
  // The part after the last dot becomes "dll"; without a dot the whole name does.
  const WCHAR *dot = WcsRChr(name, W('.'));
  size_t extension = dot ? (size_t)(dot - name) + 1 : 0;
  if (extension + 4 > MAX_PATH) return nullptr;
  memcpy(name + extension, W("dll"), 4 * sizeof(WCHAR));
  // The library is a data file of the driver directory.
  if (!ResIsPlainFileName(name)) return nullptr;
  WCHAR path[MAX_PATH];
  PathGetDriverDirFileOf(printer, path, name);
  if (!path[0]) return nullptr;
  *library = LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  return *library;
}

void NamedStringLoad(HANDLE printer, HMODULE *library, WORD stringId, LPWSTR text, int capacity) {
  if (!text || capacity <= 0) return;
  text[0] = 0;
  HMODULE module = NamedStringLibraryLoad(printer, library);
  if (!module) return;
  LoadStringW(module, stringId, text, capacity < NAMED_STRING_TEXT_CHARS ? capacity : NAMED_STRING_TEXT_CHARS);
}

void NamedStringsFill(HANDLE printer, NamedStringRecord *table) {
  if (!table) return;
  memcpy(table, kNamedStringRows, sizeof kNamedStringRows);
  HMODULE library = nullptr;
  for (int r = 0; r < NAMED_STRING_TABLE_ROWS && table[r].key; r++) {
    // The row may sit at any address in the wire buffer: load into an aligned copy.
    WCHAR text[NAMED_STRING_TEXT_CHARS];
    NamedStringLoad(printer, &library, table[r].stringId, text, NAMED_STRING_TEXT_CHARS);
    memcpy(reinterpret_cast<BYTE *>(&table[r]) + offsetof(NamedStringRecord, text), text, sizeof text);
  }
  if (library) FreeLibrary(library);
}

void NamedStringsSend(HANDLE printer, HDC dc) {
  NamedStringRecord table[NAMED_STRING_TABLE_ROWS];
  NamedStringsFill(printer, table);
  ExtEscape(dc, ESCAPE_NAMED_STRINGS, NAMED_STRING_TABLE_BYTES, reinterpret_cast<LPCSTR>(table), 0, nullptr);
}
