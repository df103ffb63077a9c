// The font-family combo boxes of the text watermark (2314), header/footer (2647) and copy-protect
// (2948) dialogs, and the font enumeration they share with the substitution page.
//
// A face-name item holds an 8-bit face of at most 32 bytes; a face read from it is cut to the 31
// characters of a LOGFONT face, so that a field filled to its end still names a family.
#include "ui64/pages/font_combos.h"

#include "core/catalogue/item_lookup.h"
#include "core/context/switches.h"
#include "core/items/item_predicates.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/storage_services.h"
#include "storage/font_substitution.h"
#include "ui64/pages/control_dispatch.h"

namespace {

constexpr DWORD kFaceChars = LF_FACESIZE - 1;  // 31 characters of a face name
constexpr DWORD kPaddedFace = 31;              // the face column of a substitution row
constexpr WCHAR kArrow[] = W(" > ");
constexpr DWORD kLevelAdminLocks = 2;
constexpr WORD kPageMargin = 1024, kPageCopyProtect = 4017;
constexpr WORD kItemHeaderFace = 115, kItemCopyProtectFace = 525;  // zdmHFFontName, zdmCopyProtectFontName

// Copies at most `limit` characters of `from` and the terminator; the count copied.
DWORD CopyCut(LPWSTR to, LPCWSTR from, DWORD limit) {
  DWORD n = 0;
  for (; from && n < limit && from[n]; n++) to[n] = from[n];
  to[n] = 0;
  return n;
}

bool SameText(LPCWSTR a, LPCWSTR b) {
  for (;; a++, b++) {
    if (*a != *b) return false;
    if (!*a) return true;
  }
}

// The text of combo entry `index` into `text` (LF_FACESIZE characters); false when the entry is
// missing or longer than a face name.
bool EntryText(HWND combo, LRESULT index, LPWSTR text) {
  text[0] = 0;
  const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, (WPARAM)index, 0);
  if (length == CB_ERR || length < 0 || length > (LRESULT)kFaceChars) return false;
  return SendMessageW(combo, CB_GETLBTEXT, (WPARAM)index, (LPARAM)text) != CB_ERR;
}

// The first entry whose text equals `face` exactly, or -1.
LRESULT FindFace(HWND combo, LPCWSTR face) {
  const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
  WCHAR text[LF_FACESIZE];
  for (LRESULT i = 0; i < count; i++)
    if (EntryText(combo, i, text) && SameText(text, face)) return i;
  return -1;
}

// The face of the 8-bit face item, cut to a face name's length.
void ItemFace(DriverContext *context, ItemRow *faceRow, LPWSTR face) {
  WCHAR field[WORK_TEXT_CHARS] = {};
  face[0] = 0;
  if (faceRow && ItemGetText(context, faceRow, field)) CopyCut(face, field, kFaceChars);
}

// Selects entry `index`: the combo's selection, its index item and the face item.
void TakeEntry(DriverContext *context, ControlRecord *combo, ItemRow *faceRow, LRESULT index, LPCWSTR face) {
  SendMessageW(combo->window, CB_SETCURSEL, (WPARAM)index, 0);
  if (combo->item) ItemSetValue(context, combo->item, (ULONGLONG)index);
  if (faceRow) ItemSetText(context, faceRow, face);
}

// `face` when the combo lists it, else entry 0 with its text in `face`; -1 when the combo is empty.
LRESULT FaceOrFirst(HWND combo, LPWSTR face) {
  const LRESULT found = FindFace(combo, face);
  if (found >= 0) return found;
  return EntryText(combo, 0, face) ? 0 : -1;
}

}  // namespace

INT CALLBACK FontSubEnumProc(const LOGFONTW *logfont, const TEXTMETRICW *, DWORD fontType, LPARAM record) {
  const FontEnumRecord *enumRecord = (const FontEnumRecord *)record;
  if (!enumRecord || !logfont || !enumRecord->buffer) return 1;
  // Only TrueType families; vertical faces ('@') are the same families turned.
  if (!(fontType & TRUETYPE_FONTTYPE) || logfont->lfFaceName[0] == W('@') || !logfont->lfFaceName[0]) return 1;
  LPWSTR row = enumRecord->buffer;
  DWORD n = CopyCut(row, logfont->lfFaceName, kFaceChars);
  if (enumRecord->withDevice) {
    while (n < kPaddedFace) row[n++] = W(' ');
    n += CopyCut(row + n, kArrow, 3);
    CopyCut(row + n, FontLookupSubstitute(enumRecord->context, logfont->lfFaceName), kFaceChars);
  }
  if (enumRecord->list) SendMessageW(enumRecord->list, enumRecord->addMessage, 0, (LPARAM)row);
  return 1;
}

void FontComboFill(DriverContext *context, ControlRecord *combo, WORD faceItem) {
  if (!context || !combo || !combo->window) return;
  WCHAR row[WORK_TEXT_CHARS];
  FontEnumRecord record = {context, combo->window, row, CB_ADDSTRING, FALSE};
  HWND desktop = GetDesktopWindow();
  HDC dc = GetDC(desktop);
  if (dc) {
    EnumFontFamiliesW(dc, nullptr, (FONTENUMPROCW)FontSubEnumProc, (LPARAM)&record);
    ReleaseDC(desktop, dc);
  }
  const LRESULT count = SendMessageW(combo->window, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; i++) SendMessageW(combo->window, CB_SETITEMDATA, (WPARAM)i, (LPARAM)i);

  ItemRow *faceRow = ItemFindById(context, faceItem);
  WCHAR face[LF_FACESIZE];
  ItemFace(context, faceRow, face);
  const LRESULT current = FindFace(combo->window, face);
  if (current >= 0) {
    // The item's face is listed: only the selection follows it.
    SendMessageW(combo->window, CB_SETCURSEL, (WPARAM)current, 0);
    if (combo->item) ItemSetValue(context, combo->item, (ULONGLONG)current);
    return;
  }
  WCHAR fallback[WORK_TEXT_CHARS] = {};
  FontGetDefaultName(context, fallback);
  CopyCut(face, fallback, kFaceChars);
  const LRESULT index = FaceOrFirst(combo->window, face);
  if (index >= 0) TakeEntry(context, combo, faceRow, index, face);
}

void FontComboSelect(DriverContext *context, ControlRecord *combo, WORD faceItem) {
  if (!context || !combo || !combo->window) return;
  const LRESULT index = SendMessageW(combo->window, CB_GETCURSEL, 0, 0);
  WCHAR face[LF_FACESIZE];
  if (index < 0 || !EntryText(combo->window, index, face)) return;
  if (combo->item) ItemSetValue(context, combo->item, (ULONGLONG)index);
  ItemRow *faceRow = ItemFindById(context, faceItem);
  if (faceRow) ItemSetText(context, faceRow, face);
}

void FontComboSelectDefault(DriverContext *context, PageRecord *page, WORD faceItem, WORD comboId) {
  if (!context || !page) return;
  ControlRecord *combo = CtlFindById(context, page, comboId);
  if (!combo || !combo->window) return;
  ItemRow *faceRow = ItemFindById(context, faceItem);
  WCHAR face[LF_FACESIZE];
  // Locked defaults keep the administrator's face on the header and copy-protect dialogs.
  const bool lockedFace = (page->pageId == kPageMargin && faceItem == kItemHeaderFace) ||
                          (page->pageId == kPageCopyProtect && faceItem == kItemCopyProtectFace);
  if (lockedFace && BuildLevelIsSupported(context, kLevelAdminLocks) && AdminLockIsDefaultLocked(context)) {
    ItemFace(context, faceRow, face);
  } else {
    WCHAR fallback[WORK_TEXT_CHARS] = {};
    FontGetDefaultName(context, fallback);
    CopyCut(face, fallback, kFaceChars);
  }
  const LRESULT index = FaceOrFirst(combo->window, face);
  if (index >= 0) TakeEntry(context, combo, faceRow, index, face);
}

INT FontComboOnMessage(DriverContext *context, PageRecord *page, ControlRecord *combo, UINT message, WPARAM,
                       LPARAM, WORD faceItem) {
  if (!context || !combo) return 0;
  if (message == WM_INITDIALOG) {
    if (combo->window) SendMessageW(combo->window, CB_RESETCONTENT, 0, 0);
    FontComboFill(context, combo, faceItem);
    CtlRefresh(context, page, combo);
    return 1;
  }
  if (message == WM_COMMAND) {
    FontComboSelect(context, combo, faceItem);
    return 1;
  }
  return 0;
}
