// The menus of this process: each handle names one menu (a bar or a popup) until DestroyMenu,
// and is never given to another. One lock guards them; no window procedure runs under it.
#pragma once
#include <string>
#include <vector>

#include "platform/user32/controls.h"
#include "windows.h"

namespace plat::user {

// One item as the popup window draws it.
struct MenuItemView {
  UINT flags = 0;  // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_POPUP, MF_SEPARATOR, ...
  UINT id = 0;     // of a command item
  std::u16string text;
};

// A copy of the items of `menu`; false when it is no menu.
bool MenuSnapshot(HMENU menu, std::vector<MenuItemView> &items);

// The procedure of the popup menu window class "#32768" (menu_track.cpp).
ControlProc MenuWindowControlProc();

}  // namespace plat::user
