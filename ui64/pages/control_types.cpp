// The ControlTypeTable: one row per control kind, in the order the lookup walks; an empty slot
// means nothing is done at that moment.
#include <iterator>

#include "ui64/pages/control_dispatch.h"
#include "ui64/pages/button_kinds.h"
#include "ui64/pages/choice_lists.h"
#include "ui64/pages/control_window.h"
#include "ui64/pages/edit_kinds.h"
#include "ui64/pages/preset_list.h"
#include "ui64/pages/scroll_kinds.h"
#include "ui64/pages/static_kinds.h"
#include "ui64/pages/tree_tab.h"

namespace {

#define WP CtlWindowProc
#define PB CtlPushButtonWndProc

// Rows {kind; activate; init; refresh; command; message; window procedure}.
static constexpr ControlTypeEntry kControlTypes[] = {
    {  1, nullptr,               nullptr,              CtlStaticRefresh,         nullptr,              nullptr,              WP},  // static text
    {  2, CtlActivateNextOption, nullptr,              CtlBitmapRefresh,         nullptr,              nullptr,              WP},  // picture
    {  3, CtlActivateNextOption, nullptr,              CtlIconRefresh,           nullptr,              nullptr,              WP},  // icon
    {  4, nullptr,               nullptr,              CtlStaticRefresh,         nullptr,              nullptr,              WP},  // group box
    {  5, nullptr,               nullptr,              CtlStaticRefresh,         nullptr,              nullptr,              WP},
    {  6, nullptr,               nullptr,              CtlStaticRefresh,         nullptr,              nullptr,              WP},  // 5
    { 21, nullptr,               CtlPushButtonInit,    CtlStaticRefresh,         CtlPushButtonCommand, CtlPushButtonDraw,    PB},  // push button
    { 24, nullptr,               CtlCaptionButtonInit, CtlStaticRefresh,         CtlPushButtonCommand, CtlPushButtonDraw,    PB},  // two-line push button
    { 22, CtlCheckActivate,      nullptr,              CtlCheckRefresh,          CtlCheckCommand,      nullptr,              WP},  // check box
    { 41, CtlRadioActivate,      nullptr,              CtlRadioRefresh,          CtlRadioCommand,      nullptr,              WP},  // radio button
    { 42, nullptr,               CtlListFill,          CtlRefreshListSelection,  CtlListCommand,       nullptr,              WP},  // list box; 10
    { 43, nullptr,               CtlComboFill,         CtlRefreshComboSelection, CtlComboCommand,      nullptr,              WP},  // combo box
    { 44, nullptr,               nullptr,              CtlStaticRefresh,         nullptr,              nullptr,              WP},
    { 45, nullptr,               nullptr,              CtlStaticRefresh,         nullptr,              nullptr,              WP},
    { 46, nullptr,               nullptr,              CtlStaticRefresh,         nullptr,              nullptr,              WP},
    { 47, nullptr,               CtlPictureListFill,   nullptr,                  CtlListCommand,       CtlPictureListDraw,   WP},  // owner-drawn picture list; 15
    { 48, nullptr,               CtlComboFill,         CtlDrawnComboRefresh,     CtlComboCommand,      CtlDrawnComboDraw,    WP},  // owner-drawn combo box
    { 49, nullptr,               CtlPictureListFill,   nullptr,                  CtlListCommand,       CtlToggleListMessage, WP},  // toggle list
    { 50, nullptr,               CtlPresetListFill,    nullptr,                  CtlPresetListCommand, CtlPresetListDraw,    WP},  // preset icon list
    { 61, nullptr,               CtlEditInit,          CtlEditRefresh,           CtlEditCommand,       nullptr,              WP},  // text edit
    { 62, nullptr,               CtlEditInit,          CtlEditRefresh,           CtlEditCommand,       nullptr,              WP},  // text edit; 20
    { 63, nullptr,               CtlNumEditInit,       CtlNumEditRefresh,        CtlNumEditCommand,    CtlNumEditMessage,    WP},  // numeric edit
    { 23, nullptr,               CtlSpinInit,          CtlSpinRefresh,           nullptr,              CtlSpinMessage,       WP},  // spin
    { 64, nullptr,               nullptr,              CtlStaticRefresh,         nullptr,              nullptr,              WP},
    { 65, nullptr,               nullptr,              CtlStaticRefresh,         nullptr,              nullptr,              WP},
    { 81, nullptr,               CtlSpinInit,          CtlSpinRefresh,           nullptr,              CtlSpinMessage,       WP},  // spin; 25
    { 82, nullptr,               CtlScrollInit,        CtlScrollRefresh,         nullptr,              CtlScrollMessage,     WP},  // scroll bar
    { 83, nullptr,               nullptr,              CtlStaticRefresh,         nullptr,              nullptr,              WP},
    { 84, nullptr,               CtlScrollInit,        CtlSliderRefresh,         nullptr,              CtlScrollMessage,     WP},  // owner-drawn scroll bar
    { 85, nullptr,               CtlTrackInit,         CtlTrackRefresh,          nullptr,              CtlTrackMessage,      WP},  // track bar
    {101, nullptr,               nullptr,              CtlStaticRefresh,         nullptr,              nullptr,              WP},  // 30
    {102, nullptr,               nullptr,              CtlStaticRefresh,         nullptr,              nullptr,              WP},
    {104, nullptr,               CtlTabInit,           nullptr,                  nullptr,              CtlTabMessage,        WP},  // tab control
    {105, nullptr,               CtlTreeFill,          nullptr,                  nullptr,              CtlTreeMessage,       WP},  // tree view
};

#undef WP
#undef PB

static_assert(std::size(kControlTypes) == 34, "34 control kinds");

constexpr bool KindsAreUnique() {
  for (size_t i = 0; i < std::size(kControlTypes); i++)
    for (size_t j = i + 1; j < std::size(kControlTypes); j++)
      if (kControlTypes[i].kind == kControlTypes[j].kind) return false;
  return true;
}
static_assert(KindsAreUnique(), "one row per kind");

// Each kind's row number + 1 (0: no row), so that the built-in table is searched in one step;
// the kinds are unique, so this is the row a search in table order finds.
constexpr size_t kIndexedKinds = 128;
struct KindIndex {
  unsigned char row[kIndexedKinds];
};

constexpr bool KindsAreIndexed() {
  for (const ControlTypeEntry &row : kControlTypes)
    if (row.kind < 0 || (size_t)row.kind >= kIndexedKinds) return false;
  return std::size(kControlTypes) < 255;
}
static_assert(KindsAreIndexed(), "every kind has a slot of the index");

constexpr KindIndex MakeKindIndex() {
  KindIndex index = {};
  for (size_t i = std::size(kControlTypes); i-- > 0;) index.row[kControlTypes[i].kind] = (unsigned char)(i + 1);
  return index;
}
constexpr KindIndex kKindIndex = MakeKindIndex();

}  // namespace

extern const ControlTypeTable gControlTypeTable = {std::size(kControlTypes), kControlTypes};

// The messages the message handlers of the table above read: items drawn and measured, list
// and scroll bar colours, notifications, scrolling, focus loss, keys, the mouse and the pages'
// own messages.
BOOL ControlTypeBuiltInMayTake(UINT message) {
  if (message >= WM_USER) return TRUE;
  if ((message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST))
    return TRUE;
  switch (message) {
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_NOTIFY:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_KILLFOCUS:
      return TRUE;
    default:
      return FALSE;
  }
}

const ControlTypeEntry *ControlTypeFindBuiltIn(SHORT kind) {
  if (kind < 0 || (size_t)kind >= kIndexedKinds || !kKindIndex.row[kind]) return nullptr;
  return &kControlTypes[kKindIndex.row[kind] - 1];
}

BOOL ControlTypeBuiltInKindMayTake(SHORT kind, UINT message) {
  switch (kind) {
    case 21:  // push buttons: their size and face
    case 24:
      return message == WM_MEASUREITEM || message == WM_DRAWITEM;
    case 47:  // picture list: its entries and its list's colour
      return message == WM_DRAWITEM || message == WM_CTLCOLORLISTBOX;
    case 48:  // owner-drawn combo box, preset icon list: their entries
    case 50:
      return message == WM_DRAWITEM;
    case 49:  // toggle list: its entries, its colour, and the space bar and click that toggle
      return message == WM_DRAWITEM || message == WM_CTLCOLORLISTBOX || message == WM_CHAR ||
             message == WM_LBUTTONUP;
    case 63:  // numeric edit: the check on leaving it
      return message == WM_KILLFOCUS;
    case 23:  // spins
    case 81:
      return message == WM_VSCROLL;
    case 82:  // scroll bars: scrolling, the slider's colour and its arrows
    case 84:
      return message == WM_HSCROLL || message == WM_CTLCOLORSCROLLBAR || message == WM_LBUTTONDOWN;
    case 85:  // track bar
      return message == WM_HSCROLL;
    case 104:  // tab control: the change of tab
      return message == WM_NOTIFY;
    default:  // no message handler, or one that takes nothing (the tree view)
      return FALSE;
  }
}
