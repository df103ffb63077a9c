// DevQueryPrintEx and the form lookup. See ui64/ui/devquery.h.
#include "ui64/ui/devquery.h"

#include <stddef.h>
#include <string.h>

#include "core/context/context.h"
#include "core/devmode/devmode_merge.h"
#include "core/items/storage_services.h"
#include "core/system/memory.h"
#include "ui64/ui/device_capabilities.h"

namespace {

// Forms and devmodes measure paper in thousandths and tenths of a millimetre.
constexpr LONG kFormUnitsPerDevmodeUnit = 100;
// A size matches a form within one millimetre.
constexpr LONG kSizeTolerance = 1000;
// Divides by sizeof(WCHAR) because the array bound is wanted in characters, not bytes. The operand
// of sizeof is never evaluated, so the null pointer is not read.
constexpr DWORD kFormNameChars = sizeof(((DEVMODEW *)nullptr)->dmFormName) / sizeof(WCHAR);  // 32

// Whether the devmode's public part holds the field at `offset` of `size` bytes.
bool Holds(const DEVMODEW *devmode, size_t offset, size_t size) { return devmode->dmSize >= offset + size; }
// True only when the whole field lies inside dmSize, so a short devmode from a caller is neither
// read nor written past its public part.
#define HOLDS(devmode, field) Holds(devmode, offsetof(DEVMODEW, field), sizeof(((DEVMODEW *)nullptr)->field))

LONG Distance(LONG a, LONG b) { return a > b ? a - b : b - a; }

// Stops at `limit` because a dmFormName that fills all 32 characters may have no terminator.
size_t NameLength(LPCWSTR name, size_t limit) {
  size_t n = 0;
  while (n < limit && name[n]) n++;
  return n;
}

}  // namespace

// The first kind of paper field that is both flagged and usable decides alone, and a miss there
// does not fall through to the next kind.
LONG FormLookupMatch(const DEVMODEW *devmode, const FORM_INFO_1W *forms, DWORD count) {
  if (!devmode || !forms || count == 0 || !HOLDS(devmode, dmFields)) return -1;
  DWORD fields = devmode->dmFields;
  // dmPaperSize and dmPaperLength lie before dmPaperWidth in DEVMODEW, so the one check covers
  // them all.
  if ((fields & DM_PAPERLENGTH) && (fields & DM_PAPERWIDTH) && HOLDS(devmode, dmPaperWidth) &&
      devmode->dmPaperLength > 0 && devmode->dmPaperWidth > 0) {
    // A width of 2100 becomes 210000, so forms from 209000 to 211000 wide match, and the first
    // match in list order wins.
    LONG width = devmode->dmPaperWidth * kFormUnitsPerDevmodeUnit;
    LONG length = devmode->dmPaperLength * kFormUnitsPerDevmodeUnit;
    for (DWORD i = 0; i < count; i++)
      if (Distance(forms[i].Size.cx, width) <= kSizeTolerance && Distance(forms[i].Size.cy, length) <= kSizeTolerance)
        return (LONG)i;
    return -1;  // a custom size
  }
  if ((fields & DM_PAPERSIZE) && HOLDS(devmode, dmPaperSize)) {
    SHORT paper = devmode->dmPaperSize;
    // Paper 9 gives index 8 when there are at least 9 forms, otherwise -1.
    return paper >= 1 && (DWORD)paper <= count ? paper - 1 : -1;
  }
  if ((fields & DM_FORMNAME) && HOLDS(devmode, dmFormName)) {
    size_t length = NameLength(devmode->dmFormName, kFormNameChars);
    for (DWORD i = 0; i < count; i++) {
      LPCWSTR name = forms[i].pName;
      // Measuring up to length + 1 rejects longer names without reading them whole: for "A4", "A4
      // Small" measures 3, not 2.
      if (name && NameLength(name, length + 1) == length && memcmp(name, devmode->dmFormName, length * sizeof(WCHAR)) == 0)
        return (LONG)i;
    }
  }
  return -1;
}

void FormLookupWriteBack(DEVMODEW *devmode, const FORM_INFO_1W *forms, DWORD index) {
  const FORM_INFO_1W &form = forms[index];
  // Again one check on the last of the three fields; a form 215900 wide is stored as 2159.
  if (HOLDS(devmode, dmPaperWidth)) {
    devmode->dmPaperWidth = (SHORT)(form.Size.cx / kFormUnitsPerDevmodeUnit);
    devmode->dmPaperLength = (SHORT)(form.Size.cy / kFormUnitsPerDevmodeUnit);
    devmode->dmPaperSize = (SHORT)(index + 1);
  }
  if (HOLDS(devmode, dmFormName)) {
    devmode->dmFields |= DM_FORMNAME;
    memset(devmode->dmFormName, 0, sizeof devmode->dmFormName);
    // At most 31 characters are copied into the cleared array, so its last character stays the
    // terminator.
    size_t length = form.pName ? NameLength(form.pName, kFormNameChars - 1) : 0;
    memcpy(devmode->dmFormName, form.pName, length * sizeof(WCHAR));
  }
}

void FormLookupApply(HANDLE printer, DEVMODEW *devmode) {
  DWORD needed = 0, returned = 0;
  // The first call has no buffer and serves only to learn the size needed.
  EnumFormsW(printer, 1, nullptr, 0, &needed, &returned);
  if (needed == 0) return;
  BYTE *buffer = (BYTE *)MemAllocZeroed(needed);
  if (!buffer) return;
  if (EnumFormsW(printer, 1, buffer, needed, &needed, &returned) && returned > 0) {
    const FORM_INFO_1W *forms = (const FORM_INFO_1W *)buffer;
    // The names in the form records point into `buffer`, so matching and writing back must finish
    // before it is freed.
    LONG index = FormLookupMatch(devmode, forms, returned);
    if (index >= 0) FormLookupWriteBack(devmode, forms, (DWORD)index);
  }
  MemFree(buffer);
}

BOOL DevQueryPrintWorker(PDEVQUERYPRINT_INFO info) {
  // A record too short to hold the devmode pointer is no record.
  if (!info || info->cbSize < offsetof(DEVQUERYPRINT_INFO, pszErrorStr)) return FALSE;
  DEVMODEW *devmode = info->pDevMode;
  if (!devmode) return TRUE;
  HANDLE printer = info->hPrinter;
  // Any result but 1 lets the job through, with its devmode unmerged and its form not looked up.
  if (InstallUpdatePrinter(printer) != 1) return TRUE;
  DWORD length = DevCapsIncomingLength(devmode);
  if (!length) return FALSE;
  DriverContext *context = CtxOpen(printer, printer, 0, CTX_USAGE_SHEETS);
  if (!context) return FALSE;
  // The merge is the actual test. On failure the context is released here, and the caller's
  // devmode has not been given a form.
  if (!DevmodeMerge(context, (const BYTE *)devmode, length, MERGE_FLAGS_QUERY_PRINT)) {
    CtxFree(context, CTX_RELEASE_FREE);
    return FALSE;
  }
  // Runs only for an accepted devmode. Finding no form does not change the verdict.
  FormLookupApply(printer, devmode);
  CtxClose(context);
  return TRUE;
}
