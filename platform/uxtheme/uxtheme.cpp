// Theme drawing of the simulated machine (uxtheme.dll): built as a system module beside the
// platform library and installed into every machine's system folder.
//
// The machine has no theme engine. Visual styles are off unless the machine setting
// "theme.active" is "1"; then OpenThemeData knows the class "Tab", whose pane (part 9) is drawn
// as one flat colour, so that a test can tell the themed background from the button face.
// Caveats: other classes and parts are unknown; SetWindowTheme only records the windows whose
// visual styles are switched off.
#include <cstring>
#include <mutex>
#include <set>

#include "uxtheme.h"
#include "windows.h"
#include "zeptsim/machine.h"

namespace {

// The tab control's pane, and the flat colour it is drawn in.
constexpr int kTabPane = 9;
constexpr COLORREF kPaneColour = RGB(0xFC, 0xFC, 0xFC);
// HRESULT of a handle that is no theme (HRESULT_FROM_WIN32(ERROR_INVALID_HANDLE)).
constexpr HRESULT kBadHandle = (HRESULT)0x80070006L;
// The only theme class the machine knows.
constexpr char16_t kTabClass[] = u"Tab";

struct ThemeData {
  int classId;  // 1: Tab
};

std::mutex gLock;
std::set<ThemeData *> gOpen;
std::set<HWND> gUnthemed;  // windows whose visual styles SetWindowTheme switched off

bool SameNoCase(const char16_t *a, size_t n, const char16_t *b) {
  size_t i = 0;
  for (; i < n && b[i]; ++i) {
    char16_t x = a[i], y = b[i];
    if (x >= u'a' && x <= u'z') x = (char16_t)(x - 32);
    if (y >= u'a' && y <= u'z') y = (char16_t)(y - 32);
    if (x != y) return false;
  }
  return i == n && !b[i];
}

bool Blank(LPCWSTR s) {
  if (!s) return false;
  for (; *s; ++s)
    if (*s != u' ') return false;
  return true;
}

}  // namespace

UXTHEMEAPI BOOL WINAPI IsThemeActive(void) {
  char value[8] = {};
  ZeptMachineGetSetting("theme.active", "0", value, sizeof value);
  return strcmp(value, "1") == 0;
}

UXTHEMEAPI HTHEME WINAPI OpenThemeData(HWND hwnd, LPCWSTR pszClassList) {
  if (!pszClassList) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (!IsThemeActive()) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return nullptr;
  }
  {
    std::lock_guard<std::mutex> g(gLock);
    if (hwnd && gUnthemed.count(hwnd)) {
      SetLastError(ERROR_NOT_SUPPORTED);
      return nullptr;
    }
  }
  // The first class of the list that the machine knows.
  for (LPCWSTR at = pszClassList; *at;) {
    LPCWSTR end = at;
    while (*end && *end != u';') ++end;
    if (SameNoCase((const char16_t *)at, (size_t)(end - at), kTabClass)) {
      ThemeData *data = new ThemeData{1};
      std::lock_guard<std::mutex> g(gLock);
      gOpen.insert(data);
      return (HTHEME)data;
    }
    at = *end ? end + 1 : end;
  }
  SetLastError(ERROR_NOT_FOUND);
  return nullptr;
}

UXTHEMEAPI HRESULT WINAPI CloseThemeData(HTHEME hTheme) {
  std::lock_guard<std::mutex> g(gLock);
  auto it = gOpen.find((ThemeData *)hTheme);
  if (it == gOpen.end()) return kBadHandle;
  delete *it;
  gOpen.erase(it);
  return S_OK;
}

UXTHEMEAPI HRESULT WINAPI DrawThemeBackground(HTHEME hTheme, HDC hdc, int iPartId, int iStateId, const RECT *pRect,
                                              const RECT *pClipRect) {
  (void)iStateId;
  {
    std::lock_guard<std::mutex> g(gLock);
    if (!gOpen.count((ThemeData *)hTheme)) return kBadHandle;
  }
  if (!pRect) return E_POINTER;
  if (!hdc || iPartId != kTabPane) return E_INVALIDARG;
  RECT area = *pRect;
  if (pClipRect) {
    if (pClipRect->left > area.left) area.left = pClipRect->left;
    if (pClipRect->top > area.top) area.top = pClipRect->top;
    if (pClipRect->right < area.right) area.right = pClipRect->right;
    if (pClipRect->bottom < area.bottom) area.bottom = pClipRect->bottom;
    if (area.left >= area.right || area.top >= area.bottom) return S_OK;
  }
  HBRUSH brush = CreateSolidBrush(kPaneColour);
  if (!brush) return E_OUTOFMEMORY;
  FillRect(hdc, &area, brush);
  DeleteObject(brush);
  return S_OK;
}

UXTHEMEAPI HRESULT WINAPI SetWindowTheme(HWND hwnd, LPCWSTR pszSubAppName, LPCWSTR pszSubIdList) {
  if (!IsWindow(hwnd)) return kBadHandle;
  std::lock_guard<std::mutex> g(gLock);
  if (Blank(pszSubAppName) && Blank(pszSubIdList))
    gUnthemed.insert(hwnd);
  else
    gUnthemed.erase(hwnd);
  return S_OK;
}
