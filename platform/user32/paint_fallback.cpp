// Stand-ins for the system colours and FillRect until the window drawing library provides
// them: its definitions replace these (they are weak).
#include "platform/user32/window_table.h"

__attribute__((weak)) WINUSERAPI int WINAPI FillRect(HDC hDC, const RECT *lprc, HBRUSH hbr) {
  if (!hDC || !lprc || !hbr) return 0;
  HGDIOBJ old = SelectObject(hDC, hbr);
  BOOL ok = PatBlt(hDC, lprc->left, lprc->top, lprc->right - lprc->left, lprc->bottom - lprc->top, PATCOPY);
  SelectObject(hDC, old);
  return ok ? 1 : 0;
}

__attribute__((weak)) WINUSERAPI DWORD WINAPI GetSysColor(int nIndex) {
  return nIndex == COLOR_WINDOW ? 0xFFFFFF : nIndex == COLOR_WINDOWTEXT ? 0 : 0xF0F0F0;
}

__attribute__((weak)) WINUSERAPI HBRUSH WINAPI GetSysColorBrush(int nIndex) {
  static HBRUSH brushes[32] = {};
  if (nIndex < 0 || nIndex >= 32) return nullptr;
  if (!brushes[nIndex]) brushes[nIndex] = CreateSolidBrush(GetSysColor(nIndex));
  return brushes[nIndex];
}
