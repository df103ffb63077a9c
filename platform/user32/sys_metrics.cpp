// System colours and metrics of the machine's screen: 1024 x 768 pixels at 96 dots an inch,
// the standard colours of a Windows desktop without themes. The colour brushes are the
// machine's own: made once, shared, and never deleted (DeleteObject refuses them).
#include <atomic>
#include <mutex>

#include "platform/gdi32/gdi_objects.h"
#include "windows.h"

namespace {

constexpr int kColours = COLOR_MENUBAR + 1;
constexpr COLORREF kNone = CLR_INVALID;

// By index; kNone where the machine has no such element.
constexpr COLORREF kSysColours[kColours] = {
    RGB(200, 200, 200),  // COLOR_SCROLLBAR
    RGB(0, 0, 0),        // COLOR_BACKGROUND
    RGB(153, 180, 209),  // COLOR_ACTIVECAPTION
    RGB(191, 205, 219),  // COLOR_INACTIVECAPTION
    RGB(240, 240, 240),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(100, 100, 100),  // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(0, 0, 0),        // COLOR_CAPTIONTEXT
    RGB(180, 180, 180),  // COLOR_ACTIVEBORDER
    RGB(244, 247, 252),  // COLOR_INACTIVEBORDER
    RGB(171, 171, 171),  // COLOR_APPWORKSPACE
    RGB(0, 120, 215),    // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(240, 240, 240),  // COLOR_BTNFACE
    RGB(160, 160, 160),  // COLOR_BTNSHADOW
    RGB(109, 109, 109),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(0, 0, 0),        // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(105, 105, 105),  // COLOR_3DDKSHADOW
    RGB(227, 227, 227),  // COLOR_3DLIGHT
    RGB(0, 0, 0),        // COLOR_INFOTEXT
    RGB(255, 255, 225),  // COLOR_INFOBK
    kNone,               // 25: no element
    RGB(0, 102, 204),    // COLOR_HOTLIGHT
    RGB(185, 209, 234),  // COLOR_GRADIENTACTIVECAPTION
    RGB(215, 228, 242),  // COLOR_GRADIENTINACTIVECAPTION
    RGB(51, 153, 255),   // COLOR_MENUHILIGHT
    RGB(240, 240, 240),  // COLOR_MENUBAR
};

struct Metric {
  int index;
  int value;
};
constexpr Metric kMetrics[] = {
    {SM_CXSCREEN, 1024},      {SM_CYSCREEN, 768},      {SM_CXVSCROLL, 17},      {SM_CYHSCROLL, 17},
    {SM_CYCAPTION, 23},       {SM_CXBORDER, 1},        {SM_CYBORDER, 1},        {SM_CXDLGFRAME, 3},
    {SM_CYDLGFRAME, 3},       {SM_CYVTHUMB, 17},       {SM_CXHTHUMB, 17},       {SM_CXICON, 32},
    {SM_CYICON, 32},          {SM_CXCURSOR, 32},       {SM_CYCURSOR, 32},       {SM_CYMENU, 20},
    {SM_CXFULLSCREEN, 1024},  {SM_CYFULLSCREEN, 745},  {SM_MOUSEPRESENT, 1},    {SM_CYVSCROLL, 17},
    {SM_CXHSCROLL, 17},       {SM_SWAPBUTTON, 0},      {SM_CXMIN, 136},         {SM_CYMIN, 39},
    {SM_CXSIZE, 36},          {SM_CYSIZE, 22},         {SM_CXFRAME, 4},         {SM_CYFRAME, 4},
    {SM_CXMINTRACK, 136},     {SM_CYMINTRACK, 39},     {SM_CXDOUBLECLK, 4},     {SM_CYDOUBLECLK, 4},
    {SM_CXICONSPACING, 75},   {SM_CYICONSPACING, 75},  {SM_MENUDROPALIGNMENT, 0}, {SM_CMOUSEBUTTONS, 3},
    {SM_CXEDGE, 2},           {SM_CYEDGE, 2},          {SM_CXSMICON, 16},       {SM_CYSMICON, 16},
    {SM_CYSMCAPTION, 23},     {SM_CXDRAG, 4},          {SM_CYDRAG, 4},          {SM_CXMENUCHECK, 15},
    {SM_CYMENUCHECK, 15},     {SM_XVIRTUALSCREEN, 0},  {SM_YVIRTUALSCREEN, 0},  {SM_CXVIRTUALSCREEN, 1024},
    {SM_CYVIRTUALSCREEN, 768}, {SM_CMONITORS, 1},      {SM_CXFOCUSBORDER, 1},   {SM_CYFOCUSBORDER, 1},
};

}  // namespace

WINUSERAPI DWORD WINAPI GetSysColor(int nIndex) {
  if (nIndex < 0 || nIndex >= kColours || kSysColours[nIndex] == kNone) return 0;
  return kSysColours[nIndex];
}

WINUSERAPI HBRUSH WINAPI GetSysColorBrush(int nIndex) {
  if (nIndex < 0 || nIndex >= kColours || kSysColours[nIndex] == kNone) return nullptr;
  // Made at the first call for a colour; the made ones are read without the lock.
  static std::mutex lock;
  static std::atomic<HBRUSH> brushes[kColours] = {};
  if (HBRUSH made = brushes[nIndex].load(std::memory_order_acquire)) return made;
  std::lock_guard<std::mutex> g(lock);
  if (!brushes[nIndex].load(std::memory_order_relaxed)) {
    plat::gdi::BrushInfo b;
    b.color = kSysColours[nIndex];
    HGDIOBJ h = plat::gdi::AddBrush(b);
    // Held as selected for good, so that DeleteObject leaves the shared brush alone.
    plat::gdi::MarkSelected(h, 1);
    brushes[nIndex].store((HBRUSH)h, std::memory_order_release);
  }
  return brushes[nIndex].load(std::memory_order_relaxed);
}

WINUSERAPI int WINAPI GetSystemMetrics(int nIndex) {
  for (const Metric &m : kMetrics)
    if (m.index == nIndex) return m.value;
  return 0;
}
