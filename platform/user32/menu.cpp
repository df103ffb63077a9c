// Menus: handles, the normal RT_MENU template, and the items' state.
//
// A menu is a list of items (commands, separators and popups that own a submenu). Destroying a
// menu destroys its submenus. Items are named by position (MF_BYPOSITION) or by command id
// (MF_BYCOMMAND), in which case submenus are searched depth first, each item before the next.
// Caveats: bitmaps, owner-drawn items, menu bars of windows and the extended template are not
// kept; a template of version other than 0 is refused.
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>

#include "platform/user32/menu_table.h"

namespace plat::user {

namespace {

struct Item {
  UINT flags = 0;        // the state flags, MF_POPUP, MF_SEPARATOR
  UINT id = 0;           // of a command item
  HMENU sub = nullptr;   // of a popup item
  std::u16string text;
};

struct Menu {
  bool popup = false;
  std::vector<Item> items;
};

struct Store {
  std::mutex lock;
  std::map<uintptr_t, Menu> menus;
  uintptr_t next = 0x00A00010;  // apart from window handles
};

Store &S() {
  static Store *s = new Store;
  return *s;
}

// Flags an item keeps.
constexpr UINT kStateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_MENUBARBREAK | MF_MENUBREAK | MF_HELP;
// A template level may not nest deeper than this.
constexpr int kMaxDepth = 32;

Menu *FindMenu(HMENU h) {
  auto it = S().menus.find((uintptr_t)h);
  return it == S().menus.end() ? nullptr : &it->second;
}

HMENU NewMenu(bool popup) {
  Store &s = S();
  HMENU h = (HMENU)s.next;
  s.next += 4;
  s.menus[(uintptr_t)h].popup = popup;
  return h;
}

void Destroy(HMENU h, int depth = 0) {
  Menu *m = FindMenu(h);
  if (!m) return;
  std::vector<HMENU> subs;
  for (const Item &i : m->items)
    if (i.sub) subs.push_back(i.sub);
  S().menus.erase((uintptr_t)h);
  if (depth < kMaxDepth)
    for (HMENU sub : subs) Destroy(sub, depth + 1);
}

// The item `which` names (by position or by command id, searching submenus); null when none.
Item *Locate(HMENU h, UINT which, UINT flags, int depth = 0) {
  Menu *m = FindMenu(h);
  if (!m) return nullptr;
  if (flags & MF_BYPOSITION) return which < m->items.size() ? &m->items[which] : nullptr;
  for (Item &i : m->items) {
    if (i.flags & MF_POPUP) {
      if (depth < kMaxDepth)
        if (Item *found = Locate(i.sub, which, flags, depth + 1)) return found;
    } else if (!(i.flags & MF_SEPARATOR) && i.id == which) {
      return &i;
    }
  }
  return nullptr;
}

// Reads one level of a normal template at `at` into `menu`; false when the bytes end first.
bool ReadLevel(const BYTE *bytes, size_t size, size_t &at, HMENU menu, int depth) {
  if (depth > kMaxDepth) return false;
  auto word = [&](WORD &v) {
    if (at + 2 > size) return false;
    memcpy(&v, bytes + at, 2);
    at += 2;
    return true;
  };
  for (;;) {
    WORD option = 0, id = 0;
    if (!word(option)) return false;
    if (!(option & MF_POPUP) && !word(id)) return false;
    Item item;
    for (WORD c;;) {
      if (!word(c)) return false;
      if (!c) break;
      item.text += (char16_t)c;
    }
    item.flags = option & kStateFlags;
    if (option & MF_POPUP) {
      item.flags |= MF_POPUP;
      item.sub = NewMenu(true);
      // The item is kept before its submenu is read, so a failure destroys the submenu too.
      FindMenu(menu)->items.push_back(item);
      if (!ReadLevel(bytes, size, at, item.sub, depth + 1)) return false;
    } else {
      item.id = id;
      if ((option & MF_SEPARATOR) || (id == 0 && item.text.empty())) item.flags |= MF_SEPARATOR;
      FindMenu(menu)->items.push_back(item);
    }
    if (option & MF_END) return true;
  }
}

BOOL Fail(DWORD e) {
  SetLastError(e);
  return FALSE;
}

}  // namespace

bool MenuSnapshot(HMENU menu, std::vector<MenuItemView> &items) {
  std::lock_guard<std::mutex> g(S().lock);
  Menu *m = FindMenu(menu);
  if (!m) return false;
  items.clear();
  for (const Item &i : m->items) items.push_back({i.flags, i.id, i.text});
  return true;
}

}  // namespace plat::user

using namespace plat::user;

WINUSERAPI HMENU WINAPI LoadMenuW(HINSTANCE hInstance, LPCWSTR lpMenuName) {
  HRSRC r = FindResourceW(hInstance, lpMenuName, RT_MENU);
  if (!r) return nullptr;
  const BYTE *bytes = (const BYTE *)LockResource(LoadResource(hInstance, r));
  size_t size = SizeofResource(hInstance, r);
  if (!bytes) return nullptr;
  MENUITEMTEMPLATEHEADER head;
  if (size < sizeof head) {
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  memcpy(&head, bytes, sizeof head);
  size_t at = sizeof head + head.offset;
  std::lock_guard<std::mutex> g(S().lock);
  HMENU menu = NewMenu(false);
  if (head.versionNumber != 0 || at >= size || !ReadLevel(bytes, size, at, menu, 0)) {
    Destroy(menu);
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  return menu;
}

WINUSERAPI HMENU WINAPI CreateMenu(void) {
  std::lock_guard<std::mutex> g(S().lock);
  return NewMenu(false);
}

WINUSERAPI HMENU WINAPI CreatePopupMenu(void) {
  std::lock_guard<std::mutex> g(S().lock);
  return NewMenu(true);
}

WINUSERAPI BOOL WINAPI DestroyMenu(HMENU hMenu) {
  std::lock_guard<std::mutex> g(S().lock);
  if (!FindMenu(hMenu)) return Fail(ERROR_INVALID_MENU_HANDLE);
  Destroy(hMenu);
  return TRUE;
}

WINUSERAPI BOOL WINAPI IsMenu(HMENU hMenu) {
  std::lock_guard<std::mutex> g(S().lock);
  return FindMenu(hMenu) ? TRUE : FALSE;
}

WINUSERAPI BOOL WINAPI AppendMenuW(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCWSTR lpNewItem) {
  std::lock_guard<std::mutex> g(S().lock);
  Menu *m = FindMenu(hMenu);
  if (!m) return Fail(ERROR_INVALID_MENU_HANDLE);
  if (uFlags & (MF_BITMAP | MF_OWNERDRAW)) return Fail(ERROR_INVALID_PARAMETER);
  Item item;
  item.flags = uFlags & (kStateFlags | MF_POPUP | MF_SEPARATOR);
  if (uFlags & MF_POPUP) {
    item.sub = (HMENU)uIDNewItem;
    // A submenu has one place: not the menu itself, nor one already placed in it.
    if (!FindMenu(item.sub) || item.sub == hMenu) return Fail(ERROR_INVALID_MENU_HANDLE);
    for (const Item &i : m->items)
      if (i.sub == item.sub) return Fail(ERROR_INVALID_PARAMETER);
  } else {
    item.id = (UINT)uIDNewItem;
  }
  if (!(uFlags & MF_SEPARATOR) && lpNewItem) item.text = lpNewItem;
  m->items.push_back(item);
  return TRUE;
}

WINUSERAPI HMENU WINAPI GetSubMenu(HMENU hMenu, int nPos) {
  std::lock_guard<std::mutex> g(S().lock);
  Menu *m = FindMenu(hMenu);
  if (!m || nPos < 0 || (size_t)nPos >= m->items.size()) return nullptr;
  return m->items[(size_t)nPos].sub;
}

WINUSERAPI int WINAPI GetMenuItemCount(HMENU hMenu) {
  std::lock_guard<std::mutex> g(S().lock);
  Menu *m = FindMenu(hMenu);
  if (!m) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return -1;
  }
  return (int)m->items.size();
}

WINUSERAPI UINT WINAPI GetMenuItemID(HMENU hMenu, int nPos) {
  std::lock_guard<std::mutex> g(S().lock);
  Item *i = nPos < 0 ? nullptr : Locate(hMenu, (UINT)nPos, MF_BYPOSITION);
  return i && !(i->flags & MF_POPUP) ? i->id : (UINT)-1;
}

WINUSERAPI UINT WINAPI GetMenuState(HMENU hMenu, UINT uId, UINT uFlags) {
  std::lock_guard<std::mutex> g(S().lock);
  Item *i = Locate(hMenu, uId, uFlags);
  if (!i) return (UINT)-1;
  if (!(i->flags & MF_POPUP)) return i->flags;
  Menu *sub = FindMenu(i->sub);
  return (i->flags & 0xFF) | (UINT)std::min<size_t>(sub ? sub->items.size() : 0, 0xFF) << 8;
}

WINUSERAPI int WINAPI GetMenuStringW(HMENU hMenu, UINT uIDItem, LPWSTR lpString, int cchMax, UINT flags) {
  std::lock_guard<std::mutex> g(S().lock);
  Item *i = Locate(hMenu, uIDItem, flags);
  if (!i) {
    if (lpString && cchMax > 0) lpString[0] = 0;
    return 0;
  }
  if (!lpString) return (int)i->text.size();
  if (cchMax <= 0) return 0;
  int n = (int)std::min(i->text.size(), (size_t)cchMax - 1);
  memcpy(lpString, i->text.data(), (size_t)n * sizeof(WCHAR));
  lpString[n] = 0;
  return n;
}

WINUSERAPI BOOL WINAPI EnableMenuItem(HMENU hMenu, UINT uIDEnableItem, UINT uEnable) {
  std::lock_guard<std::mutex> g(S().lock);
  Item *i = Locate(hMenu, uIDEnableItem, uEnable);
  if (!i) return -1;
  UINT before = i->flags & (MF_GRAYED | MF_DISABLED);
  i->flags = (i->flags & ~(UINT)(MF_GRAYED | MF_DISABLED)) | (uEnable & (MF_GRAYED | MF_DISABLED));
  return (BOOL)before;
}

WINUSERAPI DWORD WINAPI CheckMenuItem(HMENU hMenu, UINT uIDCheckItem, UINT uCheck) {
  std::lock_guard<std::mutex> g(S().lock);
  Item *i = Locate(hMenu, uIDCheckItem, uCheck);
  if (!i) return (DWORD)-1;
  DWORD before = i->flags & MF_CHECKED;
  i->flags = (i->flags & ~(UINT)MF_CHECKED) | (uCheck & MF_CHECKED);
  return before;
}
