// Windows: the table of this process's windows and classes, creation, destruction, sending,
// the default window procedure and the window longs.
//
// Handles count up from the table's first handle and are never given out twice, so a
// destroyed window's handle fails with ERROR_INVALID_WINDOW_HANDLE for the life of the
// process. A window belongs to the thread that created it: only that thread may destroy it,
// and the thread's end destroys the windows it leaves (without messages, as on Windows).
//
// Caveats: a message sent to a window of another thread gets the default handling without its
// procedure (Windows would wait for that thread to take it), so InSendMessage is always FALSE.
// Classes are process-wide whatever their instance; menus are not kept.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/user32/controls.h"
#include "platform/user32/ctl_common.h"
#include "platform/user32/window_table.h"
#include "platform/internal/window_surface.h"

namespace plat::user {

namespace {

constexpr uintptr_t kHandleStep = Table::kHandleStep;
constexpr ATOM kFirstAtom = 0xC000;
constexpr char16_t kDialogClass[] = u"#32770";
constexpr int kDialogExtra = 48;  // DWLP_MSGRESULT, DWLP_DLGPROC, DWLP_USER and room after them
constexpr int kHelpIdsLogged = 16;  // pairs of a help-id array that WinHelpW logs

struct WindowClass {
  std::u16string name;
  std::u16string upper;  // the name in capitals, for lookups that ignore case
  ATOM atom = 0;
  UINT style = 0;
  WNDPROC proc = nullptr;
  int wndExtra = 0;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr, iconSmall = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  bool system = false;  // the dialog class and the standard controls
};

struct Classes {
  std::vector<WindowClass> rows;
  ATOM next = kFirstAtom;
};

Classes &C() {
  static Classes *c = new Classes;  // guarded by the window table's lock
  return *c;
}

char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? (char16_t)(c - 32) : c; }

bool SameNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++)
    if (Upper(a[i]) != Upper(b[i])) return false;
  return true;
}

// The standard control classes by name.
constexpr const char16_t *kStandard[] = {u"Button", u"ComboBox", u"Edit", u"ListBox", u"ScrollBar", u"Static"};

const char16_t *StandardName(const char16_t *name) {
  for (const char16_t *c : kStandard)
    if (SameNoCase(name, c)) return c;
  return nullptr;
}

std::u16string UpperOf(std::u16string_view name) {
  std::u16string up(name);
  for (char16_t &ch : up) ch = Upper(ch);
  return up;
}

// The class of a name or atom (MAKEINTATOM); the standard classes are added on first use.
WindowClass *ClassOf(LPCWSTR name) {
  Classes &c = C();
  if (!name) return nullptr;
  if (IS_INTRESOURCE(name)) {
    for (WindowClass &k : c.rows)
      if (k.atom == (ATOM)(ULONG_PTR)name) return &k;
    return nullptr;
  }
  // The name in capitals once, then each row's capitals compared whole (a long name a letter at
  // a time).
  const std::u16string_view key(name);
  char16_t up[32];
  if (key.size() <= std::size(up)) {
    for (size_t i = 0; i < key.size(); i++) up[i] = Upper(key[i]);
    for (WindowClass &k : c.rows)
      if (k.upper.size() == key.size() && memcmp(k.upper.data(), up, key.size() * sizeof(char16_t)) == 0) return &k;
  } else {
    for (WindowClass &k : c.rows)
      if (SameNoCase(k.name, key)) return &k;
  }
  WindowClass k;
  if (SameNoCase(name, kDialogClass)) {
    k.name = kDialogClass;
    k.proc = DefDlgProcW;
    k.wndExtra = kDialogExtra;
    k.style = CS_DBLCLKS | CS_SAVEBITS;
  } else if (ControlProc p = ControlProcOf(name)) {
    k.name = name;
    k.proc = p;
    k.style = CS_DBLCLKS | CS_PARENTDC;
  } else if (const char16_t *known = StandardName(name)) {
    k.name = known;  // a standard class without a procedure of its own: the default handling
    k.proc = DefWindowProcW;
  } else {
    return nullptr;
  }
  k.system = true;
  k.atom = c.next++;
  k.upper = UpperOf(k.name);
  c.rows.push_back(k);
  return &c.rows.back();
}

// Removes the windows of a thread that ends. It also remembers the thread's message state, whose
// entry in the table stays put until then, with the id it was found by (a forked child's thread
// has another id and finds its own).
struct ThreadWindows {
  bool used = false;
  DWORD id = 0;
  ThreadState *state = nullptr;
  ~ThreadWindows() {
    state = nullptr;
    if (!used) return;
    DWORD self = GetCurrentThreadId();
    Table &t = T();
    std::vector<HWND> gone;
    {
      std::lock_guard<TableLock> g(Table::lock);
      Sweep(t, self, gone);
    }
    for (HWND h : gone) ScrollBarsDrop(h);  // outside the table's lock, as DestroyTree does
  }

 private:
  static void Sweep(Table &t, DWORD self, std::vector<HWND> &gone) {
    for (auto it = t.windows.begin(); it != t.windows.end();) {
      Window &w = it->second;
      if (w.thread == self) {
        gone.push_back(w.self);
        w.update.Clear();
        if (w.dlg.font) DeleteObject(w.dlg.font);
        if (!(w.style & WS_CHILD)) plat::gdi::WindowSurfaceFree(w.self);
        t.tops.erase(std::remove(t.tops.begin(), t.tops.end(), w.self), t.tops.end());
        t.Forget(it->first);
        it = t.windows.erase(it);
      } else {
        ++it;
      }
    }
    for (auto &[value, w] : t.windows) {
      std::erase_if(w.children, [&](HWND c) { return !t.windows.count((uintptr_t)c); });
      if (w.owner && !t.windows.count((uintptr_t)w.owner)) w.owner = nullptr;
    }
    t.threads.erase(self);
  }
};
thread_local ThreadWindows tWindows;

// Takes window `key` out of the table; its map node, with its buffers, is kept for a window made
// later (TakeSpare). A large text's or window bytes' buffer is not kept.
void Retire(Table &t, uintptr_t key) {
  constexpr size_t kKeptBuffer = 512;
  t.Forget(key);
  auto node = t.windows.extract(key);
  if (!node || t.spares.size() >= Table::kSpares) return;
  Window &w = node.mapped();
  if (w.text.capacity() > kKeptBuffer) std::u16string().swap(w.text);
  if (w.extra.capacity() > kKeptBuffer) std::vector<uint8_t>().swap(w.extra);
  t.spares.push_back(std::move(node));
}

// A fresh window in a kept map node when there is one (`node` then holds it): the texts and lists
// start empty but keep the buffers of the window that went.
Window TakeSpare(Table &t, std::map<uintptr_t, Window>::node_type &node) {
  if (t.spares.empty()) return Window{};
  node = std::move(t.spares.back());
  t.spares.pop_back();
  Window &old = node.mapped();
  Window w;
  w.className = std::move(old.className);
  w.text = std::move(old.text);
  w.extra = std::move(old.extra);
  w.children = std::move(old.children);
  w.className.clear();
  w.text.clear();
  w.extra.clear();
  w.children.clear();
  return w;
}

// The windows that `h` owns (top-level) or parents, in creation order (handles count up). The
// children are those of the parent's list; owned windows are looked for only below a window
// that has ever owned one.
std::vector<HWND> Dependants(Table &t, HWND h, bool children) {
  std::vector<HWND> out;
  Window *hw = Find(h);
  if (!hw) return out;
  if (children) {
    for (HWND c : hw->children)
      if (Window *cw = Find(c); cw && cw->parent == h && !cw->dying) out.push_back(c);
    std::sort(out.begin(), out.end(), [](HWND a, HWND b) { return (uintptr_t)a < (uintptr_t)b; });
    return out;
  }
  if (!hw->ownedAny) return out;
  for (auto &[value, w] : t.windows)
    if (w.owner == h && !w.dying) out.push_back((HWND)value);
  return out;
}

bool IsChildStyle(const Window &w) { return (w.style & WS_CHILD) != 0; }

// Destroys `h` and everything below it: the owned windows first, then the window is hidden,
// WM_DESTROY goes to it, its children go (each in turn) and WM_NCDESTROY comes last. A child
// that goes with its parent is not hidden on its own (the parent is off the screen already),
// unless the focus is in it: hiding moves the focus out first, as when it goes alone.
void DestroyTree(HWND h, bool created = true) {
  Table &t = T();
  std::vector<HWND> owned, children;
  bool visible = false, child = false;
  HWND parent = nullptr;
  {
    std::lock_guard<TableLock> g(Table::lock);
    Window *w = Find(h);
    if (!w || w->dying) return;
    w->dying = true;
    visible = (w->style & WS_VISIBLE) != 0;
    child = IsChildStyle(*w);
    parent = w->parent;
    if (visible && child) {
      const Window *p = Find(parent);
      const HWND focus = Self().focus;
      if (p && p->dying && !(focus && (focus == h || IsChild(h, focus)))) visible = false;
    }
    DWORD self = GetCurrentThreadId();
    for (HWND o : Dependants(t, h, false)) {
      Window *ow = Find(o);
      if (ow->thread == self) owned.push_back(o);
      else ow->owner = nullptr;  // another thread's window outlives its owner
    }
  }
  for (HWND o : owned) DestroyTree(o);
  if (visible)
    SetWindowPos(h, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  {
    std::lock_guard<TableLock> g(Table::lock);
    ThreadState &ts = Self();
    bool focusInside = ts.focus && (ts.focus == h || IsChild(h, ts.focus));
    if (ts.capture == h || (ts.capture && IsChild(h, ts.capture))) ts.capture = nullptr;
    Window *p = child ? Find(parent) : nullptr;
    if (focusInside) ts.focus = p && !p->dying ? parent : nullptr;
    TimersDrop(ts, h);
    QueueDrop(ts, h);
  }
  if (created && child && parent) {
    Window *p = nullptr;
    DWORD ex = 0;
    {
      std::lock_guard<TableLock> g(Table::lock);
      p = Find(parent);
      if (Window *w = Find(h)) ex = w->exStyle;
    }
    if (p && !(ex & WS_EX_NOPARENTNOTIFY))
      WindowSend(parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_DESTROY, (WORD)GetWindowLongPtrW(h, GWLP_ID)), (LPARAM)h);
  }
  if (created) WindowSend(h, WM_DESTROY, 0, 0);  // a window refused by WM_NCCREATE gets WM_NCDESTROY only
  {
    std::lock_guard<TableLock> g(Table::lock);
    children = Dependants(t, h, true);
  }
  for (HWND c : children) DestroyTree(c);
  WindowSend(h, WM_NCDESTROY, 0, 0);
  {
    std::lock_guard<TableLock> g(Table::lock);
    Window *w = Find(h);
    if (w) {
      HWND owner = w->owner;
      DWORD thread = w->thread;
      w->update.Clear();
      if (w->dlg.font) DeleteObject(w->dlg.font);
      if (Window *p = Find(w->parent)) std::erase(p->children, h);
      std::erase(t.tops, h);
      if (!child) plat::gdi::WindowSurfaceFree(h);
      Retire(t, (uintptr_t)h);
      ThreadState &ts = ThreadOf(thread);
      if (ts.focus == h) ts.focus = nullptr;
      if (ts.active == h) {
        Window *ow = Find(owner);
        ts.active = ow && ow->thread == thread && !ow->dying && (ow->style & WS_VISIBLE) ? owner : nullptr;
      }
    }
  }
  ScrollBarsDrop(h);  // outside the table's lock: the bars' lock is taken before it
}

// The non-client insets of a window of these styles: left, top, right, bottom.
RECT Insets(DWORD style, DWORD exStyle) {
  int frame = 0;
  if (style & WS_THICKFRAME) frame = 4;
  else if ((exStyle & WS_EX_DLGMODALFRAME) || (style & WS_DLGFRAME)) frame = 3;
  else if (style & WS_BORDER) frame = 1;
  if (exStyle & WS_EX_CLIENTEDGE) frame += 2;
  if (exStyle & WS_EX_STATICEDGE) frame += 1;
  RECT r = {frame, frame, frame, frame};
  if ((style & WS_CAPTION) == WS_CAPTION) r.top += (exStyle & WS_EX_TOOLWINDOW) ? 16 : 23;
  if (style & WS_VSCROLL) r.right += 17;
  if (style & WS_HSCROLL) r.bottom += 17;
  return r;
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// The largest top-level window: the screen with its sizing frame.
constexpr int kMaxTrackX = 1024 + 16, kMaxTrackY = 768 + 16;

LONG_PTR ReadExtra(const Window &w, int index) {
  LONG_PTR v = 0;
  memcpy(&v, w.extra.data() + index, sizeof v);
  return v;
}

}  // namespace

Table *TableMake() {
  // Never destroyed: threads may end during process exit. The desktop window is the first
  // window; no thread owns it.
  Table *n = new Table;
  Window d;
  d.self = GetDesktopWindow();
  d.className = u"#32769";
  d.style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  d.rect = d.client = {0, 0, 1024, 768};
  n->windows.emplace((uintptr_t)d.self, std::move(d));
  return n;
}

namespace {
// A forked child's thread is another thread than the parent's that made the windows it inherits.
[[maybe_unused]] const int kForksCounted = pthread_atfork(nullptr, nullptr, [] { Table::forks++; });
}  // namespace

namespace ctl {
TableLock &WindowTableLock() { return Table::lock; }
}  // namespace ctl

Window *FindInMap(Table &t, uintptr_t key) {
  auto it = t.windows.find(key);
  if (it == t.windows.end()) return nullptr;
  t.SlotOf(key) = {key, &it->second};
  return &it->second;
}

ATOM ClassAtomOf(LPCWSTR name) {
  std::lock_guard<TableLock> g(Table::lock);
  const WindowClass *k = ClassOf(name);
  return k ? k->atom : 0;
}

ThreadState &ThreadOf(DWORD thread) { return T().threads[thread]; }
ThreadState &Self() {
  ThreadWindows &tw = tWindows;
  const DWORD id = GetCurrentThreadId();
  if (tw.state && tw.id == id) return *tw.state;
  tw.used = true;
  tw.id = id;
  tw.state = &ThreadOf(id);
  return *tw.state;
}

uint32_t WindowCreate(const WindowInit &init, HWND &out) {
  out = nullptr;
  Table &t = T();
  CREATESTRUCTW cs = {};
  HWND h = nullptr;
  {
    std::lock_guard<TableLock> g(Table::lock);
    WindowClass *k = init.atom ? ClassOf(MAKEINTRESOURCEW(init.atom)) : ClassOf(init.className.c_str());
    if (!k) return ERROR_CANNOT_FIND_WND_CLASS;
    std::map<uintptr_t, Window>::node_type node;
    Window w = TakeSpare(t, node);
    w.thread = GetCurrentThreadId();
    w.threadKey = TableLock::Me();
    w.threadForks = Table::forks;
    if (init.parent) {
      Window *p = Find(init.parent);
      if (!p || p->dying) return ERROR_INVALID_WINDOW_HANDLE;
      if (init.style & WS_CHILD) {
        w.parent = init.parent;
      } else {
        HWND top = init.parent;
        while (p && IsChildStyle(*p)) top = p->parent, p = Find(top);
        w.owner = top;
        if (p) p->ownedAny = true;
      }
    } else if (init.style & WS_CHILD) {
      return ERROR_TLW_WITH_WSCHILD;
    }
    w.className = k->name;
    w.atom = k->atom;
    w.classStyle = k->style;
    w.background = k->background;
    w.cursor = k->cursor;
    w.proc = k->proc;
    w.instance = init.instance;
    w.style = (DWORD)init.style & ~(DWORD)WS_VISIBLE;
    if (!(w.style & WS_CHILD)) w.style |= WS_CLIPSIBLINGS;
    if (!(w.style & (WS_CHILD | WS_POPUP))) w.style |= WS_CAPTION;  // overlapped windows have one
    w.exStyle = init.exStyle;
    w.id = init.id;
    w.text = init.text;
    w.extra.assign((size_t)std::max(k->wndExtra, 0), 0);
    w.dialog = init.dialog;
    w.dlg = init.dlg;
    if (init.dialog && w.extra.size() < (size_t)kDialogExtra) w.extra.resize(kDialogExtra, 0);
    if (init.dialog) memcpy(w.extra.data() + DWLP_DLGPROC, &init.dialogProc, sizeof init.dialogProc);
    RECT r = init.rect;
    int cx = r.right - r.left, cy = r.bottom - r.top;
    if (w.style & WS_CHILD) {
      cx = Clamp(cx, 0, 0x7FFF), cy = Clamp(cy, 0, 0x7FFF);
      r.left = Clamp(r.left, -0x8000, 0x7FFF), r.top = Clamp(r.top, -0x8000, 0x7FFF);
    } else {
      cx = Clamp(cx, 0, kMaxTrackX), cy = Clamp(cy, 0, kMaxTrackY);
      r.left = Clamp(r.left, -0x8000, 0x7FFF), r.top = Clamp(r.top, -0x8000, 0x7FFF);
    }
    w.rect = {r.left, r.top, r.left + cx, r.top + cy};
    RECT in = Insets(w.style, w.exStyle);
    w.client = {in.left, in.top, std::max((int)in.left, cx - (int)in.right), std::max((int)in.top, cy - (int)in.bottom)};
    uintptr_t value = t.next;
    t.next += kHandleStep;
    h = (HWND)value;
    w.self = h;
    tWindows.used = true;
    Self();
    if (Window *p = Find(w.parent)) p->children.push_back(h);  // below its siblings: the tab order
    else t.tops.insert(t.tops.begin(), h);
    Window *made;
    if (node) {
      node.key() = value;
      node.mapped() = std::move(w);
      made = &t.windows.insert(std::move(node)).position->second;
    } else {
      made = &t.windows.emplace(value, std::move(w)).first->second;
    }
    Table::SlotOf(value) = {value, made};  // its creation messages find it at once
    cs.hInstance = init.instance;
    cs.hMenu = (HMENU)(LONG_PTR)init.id;
    cs.hwndParent = init.parent;
    cs.x = r.left, cs.y = r.top, cs.cx = cx, cs.cy = cy;
    cs.style = (LONG)init.style;
    cs.dwExStyle = init.exStyle;
    cs.lpCreateParams = init.param;
  }
  cs.lpszName = init.text.c_str();
  cs.lpszClass = init.className.c_str();
  if (!WindowSend(h, WM_NCCREATE, 0, (LPARAM)&cs)) {
    DestroyTree(h, false);
    return ERROR_INVALID_PARAMETER;
  }
  {
    RECT rc;
    {
      std::lock_guard<TableLock> g(Table::lock);
      Window *w = Find(h);
      if (!w) return ERROR_INVALID_PARAMETER;
      rc = w->rect;
    }
    RECT outer = rc;
    WindowSend(h, WM_NCCALCSIZE, FALSE, (LPARAM)&rc);
    std::lock_guard<TableLock> g(Table::lock);
    if (Window *w = Find(h)) {
      int l = rc.left - outer.left, tp = rc.top - outer.top;
      int cw = std::max(0, (int)(rc.right - rc.left)), ch = std::max(0, (int)(rc.bottom - rc.top));
      w->client = {l, tp, l + cw, tp + ch};
    }
  }
  if (WindowSend(h, WM_CREATE, 0, (LPARAM)&cs) == -1) {
    DestroyTree(h);
    return ERROR_INVALID_PARAMETER;
  }
  SIZE client;
  {
    std::lock_guard<TableLock> g(Table::lock);
    Window *w = Find(h);
    if (!w) return ERROR_INVALID_WINDOW_HANDLE;
    client = {w->client.right - w->client.left, w->client.bottom - w->client.top};
  }
  WindowSend(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.cx, client.cy));
  POINT origin = {0, 0};
  {
    std::lock_guard<TableLock> g(Table::lock);
    if (Window *w = Find(h)) origin = {w->rect.left + w->client.left, w->rect.top + w->client.top};
  }
  WindowSend(h, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
  if ((init.style & WS_CHILD) && init.parent && !(init.exStyle & WS_EX_NOPARENTNOTIFY))
    WindowSend(init.parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, (WORD)init.id), (LPARAM)h);
  if (!IsWindow(h)) return ERROR_INVALID_WINDOW_HANDLE;
  if ((init.style & WS_VISIBLE) && !init.dialog) ShowWindow(h, (init.style & WS_CHILD) ? SW_SHOWNA : SW_SHOW);
  out = h;
  return 0;
}

namespace {

// WindowSend with the window looked up under the lock.
[[gnu::noinline]] LRESULT SendLocked(HWND h, UINT msg, WPARAM wParam, LPARAM lParam, bool *sent) {
  WindowProc proc = nullptr;
  {
    TableLock::Short g(Table::lock);
    const Window *w = Find(h);
    if (sent) *sent = w != nullptr;
    if (!w) return 0;
    if (MadeHere(*w)) proc = w->proc;
  }
  if (proc) return proc(h, msg, wParam, lParam);
  return DefaultProc(h, msg, wParam, lParam);
}

}  // namespace

LRESULT WindowSend(HWND h, UINT msg, WPARAM wParam, LPARAM lParam, bool *sent) {
  // The window's own procedure when the calling thread made it, else the default handling.
  if (const Window *w = Peek(h)) {
    if (sent) *sent = true;
    if (w->proc && MadeHere(*w)) return w->proc(h, msg, wParam, lParam);
    return DefaultProc(h, msg, wParam, lParam);
  }
  return SendLocked(h, msg, wParam, lParam, sent);
}

DLGPROC DialogProcFor(HWND h, bool *dialog) {
  return Look(h, [dialog](Window *w) {
    *dialog = w && w->dialog;
    if (!*dialog) return (DLGPROC) nullptr;
    DLGPROC proc = (DLGPROC)ReadExtra(*w, DWLP_DLGPROC);
    if (proc) memset(w->extra.data() + DWLP_MSGRESULT, 0, sizeof(LONG_PTR));
    return proc;
  });
}

bool DialogResultOf(HWND h, LONG_PTR *result) {
  return Look(h, [result](Window *w) {
    if (!w) return false;
    *result = ReadExtra(*w, DWLP_MSGRESULT);
    return true;
  });
}

void WindowActivate(HWND h) {
  {
    std::lock_guard<TableLock> g(Table::lock);
    Window *w = Find(h);
    if (!w || w->dying || IsChildStyle(*w) || !(w->style & WS_VISIBLE)) return;
  }
  ActiveSet(h, false);
}

namespace {

// The default handling of the messages that have one, each looking the window up (and answering
// 0 when it is gone) without the lock while it needs none (Look).

// The window's style, or nothing when it is gone.
std::optional<DWORD> StyleIfThere(HWND h) {
  return Look(h, [](const Window *w) { return w ? std::optional<DWORD>(w->style) : std::nullopt; });
}

[[gnu::noinline]] LRESULT DefNcCreate(HWND h, LPARAM lParam) {
  return Look(h, [lParam](Window *w) -> LRESULT {
    if (!w) return 0;
    const CREATESTRUCTW *cs = (const CREATESTRUCTW *)lParam;
    if (cs && cs->lpszName) w->text = cs->lpszName;
    return TRUE;
  });
}

[[gnu::noinline]] LRESULT DefNcCalcSize(HWND h, LPARAM lParam) {
  return Look(h, [lParam](const Window *w) -> LRESULT {
    RECT *r = (RECT *)lParam;
    if (!w || !r) return 0;
    RECT in = Insets(w->style, w->exStyle);
    r->left += in.left, r->top += in.top, r->right -= in.right, r->bottom -= in.bottom;
    if (r->right < r->left) r->right = r->left;
    if (r->bottom < r->top) r->bottom = r->top;
    return 0;
  });
}

[[gnu::noinline]] LRESULT DefText(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  return Look(h, [=](Window *w) -> LRESULT {
    if (!w) return 0;
    if (msg == WM_GETTEXTLENGTH) return (LRESULT)w->text.size();
    if (msg == WM_SETTEXT) {
      LPCWSTR s = (LPCWSTR)lParam;
      w->text = s ? std::u16string(s) : std::u16string();
      if ((w->style & WS_CAPTION) == WS_CAPTION) w->ncDirty = w->internalPaint = true;  // the caption shows it
      return TRUE;
    }
    LPWSTR buf = (LPWSTR)lParam;
    if (!buf || wParam == 0) return 0;
    size_t n = std::min(w->text.size(), (size_t)wParam - 1);
    w->text.copy(buf, n);
    buf[n] = 0;
    return (LRESULT)n;
  });
}

[[gnu::noinline]] LRESULT DefWindowPosChanged(HWND h, LPARAM lParam) {
  const WINDOWPOS *wp = (const WINDOWPOS *)lParam;
  if (!wp || (wp->flags & (SWP_NOMOVE | SWP_NOSIZE)) == (SWP_NOMOVE | SWP_NOSIZE)) return 0;  // neither moved nor sized
  struct Place {
    bool found;
    RECT cr;
    POINT origin;
  };
  const Place p = Look(h, [](const Window *w) {
    if (!w) return Place{false, {}, {}};
    return Place{true,
                 {0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top},
                 {w->rect.left + w->client.left, w->rect.top + w->client.top}};
  });
  if (!p.found) return 0;
  if (!(wp->flags & SWP_NOMOVE)) WindowSend(h, WM_MOVE, 0, MAKELPARAM(p.origin.x, p.origin.y));
  if (!(wp->flags & SWP_NOSIZE)) WindowSend(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(p.cr.right, p.cr.bottom));
  return 0;
}

[[gnu::noinline]] LRESULT DefNcHitTest(HWND h, LPARAM lParam) {
  if (!StyleIfThere(h)) return 0;
  POINT p = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  RECT wr, cr;
  if (!GetWindowRect(h, &wr) || !ClientScreenRect(h, &cr)) return HTNOWHERE;
  if (p.x < wr.left || p.x >= wr.right || p.y < wr.top || p.y >= wr.bottom) return HTNOWHERE;
  if (p.x >= cr.left && p.x < cr.right && p.y >= cr.top && p.y < cr.bottom) return HTCLIENT;
  LONG style = GetWindowLongW(h, GWL_STYLE);
  if ((style & WS_CAPTION) == WS_CAPTION && p.y < cr.top && p.y >= wr.top + 3 && p.x >= cr.left && p.x < cr.right)
    return HTCAPTION;
  return HTBORDER;
}

// Whether the window is there, its parent (of a child window) and its class cursor.
struct Kin {
  bool found;
  HWND parent;
  HCURSOR cursor;
};
Kin KinOf(HWND h) {
  return Look(h, [](const Window *w) {
    if (!w) return Kin{false, nullptr, nullptr};
    return Kin{true, (w->style & WS_CHILD) ? w->parent : nullptr, w->cursor};
  });
}

[[gnu::noinline]] LRESULT DefSetCursor(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  const Kin f = KinOf(h);
  if (!f.found) return 0;
  // The parent has the first say; then the class cursor shows over the client area.
  if (f.parent) {
    LRESULT r = WindowSend(f.parent, msg, wParam, lParam);
    if (r) return r;
  }
  if (msg == WM_MOUSEACTIVATE) return MA_ACTIVATE;
  if ((SHORT)LOWORD(lParam) == HTCLIENT && f.cursor) {
    SetCursor(f.cursor);
    return TRUE;
  }
  // A press on a disabled window beeps.
  const UINT mouse = HIWORD(lParam);
  if ((SHORT)LOWORD(lParam) == HTERROR && (mouse == WM_LBUTTONDOWN || mouse == WM_RBUTTONDOWN || mouse == WM_MBUTTONDOWN))
    MessageBeep(0);
  return FALSE;
}

[[gnu::noinline]] LRESULT DefNcActivate(HWND h) {
  return Look(h, [](Window *w) -> LRESULT {
    if (!w) return 0;
    if ((w->style & WS_CAPTION) == WS_CAPTION) w->ncDirty = w->internalPaint = true;
    return TRUE;
  });
}

[[gnu::noinline]] LRESULT DefContextMenu(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  const Kin k = KinOf(h);
  if (!k.found) return 0;
  if (msg == WM_CONTEXTMENU) {
    // A child window that shows none passes the request to its parent.
    if (k.parent) WindowSend(k.parent, WM_CONTEXTMENU, wParam, lParam);
    return 0;
  }
  // A right click asks the window for its context menu, at the pointer's screen position.
  POINT p = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  if (msg == WM_RBUTTONUP) ClientToScreen(h, &p);
  WindowSend(h, WM_CONTEXTMENU, (WPARAM)h, MAKELPARAM(p.x, p.y));
  return 0;
}

[[gnu::noinline]] LRESULT DefClose(HWND h) {
  if (StyleIfThere(h)) DestroyWindow(h);
  return 0;
}

[[gnu::noinline]] LRESULT DefActivate(HWND h, WPARAM wParam) {
  const std::optional<DWORD> style = StyleIfThere(h);
  if (style && LOWORD(wParam) != WA_INACTIVE && !(*style & WS_CHILD)) SetFocus(h);
  return 0;
}

[[gnu::noinline]] LRESULT DefPaint(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  return StyleIfThere(h) ? PaintDefault(h, msg, wParam, lParam) : 0;
}

}  // namespace

// The default window procedure: the messages that read or change the window have a handler
// each; the others answer 0 at once.
LRESULT DefaultProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_NCCREATE:
      return DefNcCreate(h, lParam);
    case WM_NCCALCSIZE:
      return DefNcCalcSize(h, lParam);
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
      return DefText(h, msg, wParam, lParam);
    case WM_CLOSE:
      return DefClose(h);
    case WM_WINDOWPOSCHANGED:
      return DefWindowPosChanged(h, lParam);
    case WM_NCHITTEST:
      return DefNcHitTest(h, lParam);
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE:
      return DefSetCursor(h, msg, wParam, lParam);
    case WM_ACTIVATE:
      return DefActivate(h, wParam);
    case WM_NCPAINT:
    case WM_PAINT:
    case WM_ERASEBKGND:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      return DefPaint(h, msg, wParam, lParam);
    case WM_NCACTIVATE:
      return DefNcActivate(h);
    case WM_RBUTTONUP:
    case WM_NCRBUTTONUP:
    case WM_CONTEXTMENU:
      return DefContextMenu(h, msg, wParam, lParam);
    default:
      return 0;
  }
}

}  // namespace plat::user

using namespace plat::user;

namespace {

// Sets the last error and answers `fail` when `h` is no window.
template <typename R>
bool Gone(HWND h, R *) {
  std::lock_guard<TableLock> g(Table::lock);
  if (Find(h)) return false;
  SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return true;
}
bool Gone(HWND h) { return Gone<int>(h, nullptr); }

std::u16string NameOf(LPCWSTR name) {
  if (!name || IS_INTRESOURCE(name)) return {};
  return name;
}

}  // namespace

WINUSERAPI ATOM WINAPI RegisterClassExW(const WNDCLASSEXW *lpwcx) {
  if (!lpwcx || lpwcx->cbSize != sizeof(WNDCLASSEXW) || !lpwcx->lpszClassName || IS_INTRESOURCE(lpwcx->lpszClassName) ||
      !lpwcx->lpszClassName[0] || lpwcx->cbWndExtra < 0 || lpwcx->cbClsExtra < 0 || lpwcx->cbWndExtra > 40000) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::lock_guard<TableLock> g(Table::lock);
  Classes &c = C();
  for (WindowClass &k : c.rows)
    if (!k.system && SameNoCase(k.name, lpwcx->lpszClassName)) {
      SetLastError(ERROR_CLASS_ALREADY_EXISTS);
      return 0;
    }
  WindowClass k;
  k.name = lpwcx->lpszClassName;
  k.style = lpwcx->style;
  k.proc = lpwcx->lpfnWndProc;
  k.wndExtra = lpwcx->cbWndExtra;
  k.instance = lpwcx->hInstance;
  k.icon = lpwcx->hIcon;
  k.iconSmall = lpwcx->hIconSm;
  k.cursor = lpwcx->hCursor;
  k.background = lpwcx->hbrBackground;
  k.atom = c.next++;
  k.upper = UpperOf(k.name);
  // A class of the process hides a standard class of the same name.
  c.rows.insert(c.rows.begin(), k);
  return k.atom;
}

WINUSERAPI ATOM WINAPI RegisterClassW(const WNDCLASSW *lpWndClass) {
  if (!lpWndClass) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  WNDCLASSEXW x = {sizeof x,
                   lpWndClass->style,
                   lpWndClass->lpfnWndProc,
                   lpWndClass->cbClsExtra,
                   lpWndClass->cbWndExtra,
                   lpWndClass->hInstance,
                   lpWndClass->hIcon,
                   lpWndClass->hCursor,
                   lpWndClass->hbrBackground,
                   lpWndClass->lpszMenuName,
                   lpWndClass->lpszClassName,
                   nullptr};
  return RegisterClassExW(&x);
}

WINUSERAPI BOOL WINAPI UnregisterClassW(LPCWSTR lpClassName, HINSTANCE) {
  Table &t = T();
  std::lock_guard<TableLock> g(Table::lock);
  Classes &c = C();
  for (size_t i = 0; i < c.rows.size(); i++) {
    WindowClass &k = c.rows[i];
    bool match = IS_INTRESOURCE(lpClassName) ? k.atom == (ATOM)(ULONG_PTR)lpClassName
                                             : lpClassName && SameNoCase(k.name, lpClassName);
    if (!match || k.system) continue;
    for (auto &[value, w] : t.windows)
      if (w.atom == k.atom) {
        SetLastError(ERROR_CLASS_HAS_WINDOWS);
        return FALSE;
      }
    c.rows.erase(c.rows.begin() + (ptrdiff_t)i);
    return TRUE;
  }
  SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
  return FALSE;
}

WINUSERAPI BOOL WINAPI GetClassInfoExW(HINSTANCE, LPCWSTR lpszClass, LPWNDCLASSEXW lpwcx) {
  std::lock_guard<TableLock> g(Table::lock);
  WindowClass *k = ClassOf(lpszClass);
  if (!k || !lpwcx) {
    SetLastError(k ? ERROR_INVALID_PARAMETER : ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  lpwcx->style = k->style;
  lpwcx->lpfnWndProc = k->proc;
  lpwcx->cbClsExtra = 0;
  lpwcx->cbWndExtra = k->wndExtra;
  lpwcx->hInstance = k->instance;
  lpwcx->hIcon = k->icon;
  lpwcx->hCursor = k->cursor;
  lpwcx->hbrBackground = k->background;
  lpwcx->lpszMenuName = nullptr;
  lpwcx->lpszClassName = k->name.c_str();  // lives as long as the class
  lpwcx->hIconSm = k->iconSmall;
  return TRUE;
}

WINUSERAPI int WINAPI GetClassNameW(HWND hWnd, LPWSTR lpClassName, int nMaxCount) {
  std::u16string name;
  {
    std::lock_guard<TableLock> g(Table::lock);
    Window *w = Find(hWnd);
    if (!w) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return 0;
    }
    name = w->className;
  }
  if (!lpClassName || nMaxCount <= 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  size_t n = std::min(name.size(), (size_t)nMaxCount - 1);
  name.copy(lpClassName, n);
  lpClassName[n] = 0;
  return (int)n;
}

WINUSERAPI ULONG_PTR WINAPI GetClassLongPtrW(HWND hWnd, int nIndex) {
  std::lock_guard<TableLock> g(Table::lock);
  Window *w = Find(hWnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  switch (nIndex) {
    case GCLP_HBRBACKGROUND: return (ULONG_PTR)w->background;
    case GCLP_HCURSOR: return (ULONG_PTR)w->cursor;
    case GCL_STYLE: return w->classStyle;
    case GCW_ATOM: return w->atom;
    case GCLP_WNDPROC: {
      WindowClass *k = ClassOf(MAKEINTRESOURCEW(w->atom));
      return k ? (ULONG_PTR)k->proc : 0;
    }
    default:
      SetLastError(ERROR_INVALID_INDEX);
      return 0;
  }
}

WINUSERAPI HWND WINAPI CreateWindowExW(DWORD dwExStyle, LPCWSTR lpClassName, LPCWSTR lpWindowName, DWORD dwStyle,
                                       int X, int Y, int nWidth, int nHeight, HWND hWndParent, HMENU hMenu,
                                       HINSTANCE hInstance, LPVOID lpParam) {
  WindowInit init;
  if (!lpClassName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (IS_INTRESOURCE(lpClassName)) {
    std::lock_guard<TableLock> g(Table::lock);
    WindowClass *k = ClassOf(lpClassName);
    if (!k) {
      SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
      return nullptr;
    }
    init.className = k->name;
  } else {
    init.className = lpClassName;
  }
  init.text = lpWindowName ? std::u16string(lpWindowName) : std::u16string();
  init.style = dwStyle;
  init.exStyle = dwExStyle;
  init.parent = hWndParent == HWND_MESSAGE ? nullptr : hWndParent;
  init.id = (dwStyle & WS_CHILD) ? (int)(LONG_PTR)hMenu : 0;
  bool child = (dwStyle & WS_CHILD) != 0;
  if (!child && X == CW_USEDEFAULT) X = 0, Y = 0;
  if (!child && nWidth == CW_USEDEFAULT) nWidth = 640, nHeight = 480;
  if (X == CW_USEDEFAULT) X = 0;
  if (Y == CW_USEDEFAULT) Y = 0;
  if (nWidth == CW_USEDEFAULT) nWidth = 0;
  if (nHeight == CW_USEDEFAULT) nHeight = 0;
  init.rect = {X, Y, X + std::max(0, nWidth), Y + std::max(0, nHeight)};
  if (nWidth > 0x7FFF) init.rect.right = X + 0x7FFF;
  if (nHeight > 0x7FFF) init.rect.bottom = Y + 0x7FFF;
  init.instance = hInstance;
  init.param = lpParam;
  {
    std::lock_guard<TableLock> g(Table::lock);
    WindowClass *k = ClassOf(init.className.c_str());
    init.dialog = k && k->proc == DefDlgProcW;
  }
  HWND h = nullptr;
  if (uint32_t e = WindowCreate(init, h)) {
    SetLastError(e);
    return nullptr;
  }
  return h;
}

WINUSERAPI BOOL WINAPI DestroyWindow(HWND hWnd) {
  uint32_t e = 0;
  bool dying = false;
  {
    std::lock_guard<TableLock> g(Table::lock);
    Window *w = Find(hWnd);
    if (!w) e = ERROR_INVALID_WINDOW_HANDLE;
    else if (w->thread != GetCurrentThreadId()) e = ERROR_ACCESS_DENIED;
    else dying = w->dying;
  }
  if (e) {
    SetLastError(e);
    return FALSE;
  }
  if (!dying) DestroyTree(hWnd);
  return TRUE;
}

WINUSERAPI BOOL WINAPI IsWindow(HWND hWnd) {
  return Look(hWnd, [](const Window *w) { return w ? TRUE : FALSE; });
}

WINUSERAPI DWORD WINAPI GetWindowThreadProcessId(HWND hWnd, LPDWORD lpdwProcessId) {
  DWORD thread = 0;
  {
    std::lock_guard<TableLock> g(Table::lock);
    if (Window *w = Find(hWnd)) thread = w->thread;
  }
  if (!thread) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if (lpdwProcessId) *lpdwProcessId = GetCurrentProcessId();
  return thread;
}

WINUSERAPI BOOL WINAPI SetWindowTextW(HWND hWnd, LPCWSTR lpString) {
  bool sent = false;
  LRESULT r = WindowSend(hWnd, WM_SETTEXT, 0, (LPARAM)lpString, &sent);
  if (!sent) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  return r ? TRUE : FALSE;
}

WINUSERAPI int WINAPI GetWindowTextW(HWND hWnd, LPWSTR lpString, int nMaxCount) {
  if (Gone(hWnd)) {
    if (lpString && nMaxCount > 0) lpString[0] = 0;
    return 0;
  }
  if (!lpString || nMaxCount <= 0) return 0;
  return (int)WindowSend(hWnd, WM_GETTEXT, (WPARAM)nMaxCount, (LPARAM)lpString);
}

WINUSERAPI int WINAPI GetWindowTextLengthW(HWND hWnd) {
  bool sent = false;
  LRESULT r = WindowSend(hWnd, WM_GETTEXTLENGTH, 0, 0, &sent);
  if (!sent) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return (int)r;
}

namespace {

// GetWindowLongPtrW of a window: false for an index it has not.
inline bool LongOf(const Window &w, int index, LONG_PTR *out) {
  if (index >= 0) {
    if ((size_t)index + sizeof(LONG_PTR) > w.extra.size()) return false;
    *out = ReadExtra(w, index);
    return true;
  }
  // A control's style and a subclass's data are asked at nearly every message: tested before
  // the others.
  if (index == GWL_STYLE) {
    *out = (LONG_PTR)(DWORD)w.style;
    return true;
  }
  if (index == GWLP_USERDATA) {
    *out = w.userData;
    return true;
  }
  switch (index) {
    case GWL_STYLE: *out = (LONG_PTR)(DWORD)w.style; return true;
    case GWLP_WNDPROC: *out = (LONG_PTR)w.proc; return true;
    case GWLP_HINSTANCE: *out = (LONG_PTR)w.instance; return true;
    case GWLP_HWNDPARENT: *out = (LONG_PTR)((w.style & WS_CHILD) ? w.parent : w.owner); return true;
    case GWLP_ID: *out = w.id; return true;
    case GWL_EXSTYLE: *out = (LONG_PTR)(DWORD)w.exStyle; return true;
    case GWLP_USERDATA: *out = w.userData; return true;
    default: return false;
  }
}

// GetWindowLongPtrW with the window looked up under the lock, and its errors.
[[gnu::noinline]] LONG_PTR WindowLong(HWND hWnd, int nIndex) {
  TableLock::Short g(Table::lock);
  Window *w = Find(hWnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  LONG_PTR v = 0;
  if (!LongOf(*w, nIndex, &v)) SetLastError(ERROR_INVALID_INDEX);
  return v;
}

}  // namespace

WINUSERAPI LONG_PTR WINAPI GetWindowLongPtrW(HWND hWnd, int nIndex) {
  // Without the lock while it needs none: every control asks its own style, and a subclassed
  // one its data, at every message.
  LONG_PTR v;
  if (const Window *w = Peek(hWnd); w && LongOf(*w, nIndex, &v)) return v;
  return WindowLong(hWnd, nIndex);
}

WINUSERAPI LONG_PTR WINAPI SetWindowLongPtrW(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
  std::unique_lock<TableLock> g(Table::lock);
  Window *w = Find(hWnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  LONG_PTR old = 0;
  switch (nIndex) {
    case GWLP_WNDPROC:
      if (w->thread != GetCurrentThreadId()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return 0;
      }
      old = (LONG_PTR)w->proc;
      w->proc = (WNDPROC)dwNewLong;
      return old;
    case GWLP_HINSTANCE:
      old = (LONG_PTR)w->instance;
      w->instance = (HINSTANCE)dwNewLong;
      return old;
    case GWLP_ID:
      old = w->id;
      w->id = dwNewLong;
      return old;
    case GWLP_USERDATA:
      old = w->userData;
      w->userData = dwNewLong;
      return old;
    case GWLP_HWNDPARENT:
      if (w->style & WS_CHILD) {
        g.unlock();
        return (LONG_PTR)SetParent(hWnd, (HWND)dwNewLong);
      }
      old = (LONG_PTR)w->owner;
      if (Window *o = Find((HWND)dwNewLong)) {
        o->ownedAny = true;
        w->owner = (HWND)dwNewLong;
      } else {
        w->owner = nullptr;
      }
      return old;
    case GWL_STYLE:
    case GWL_EXSTYLE: {
      DWORD &field = nIndex == GWL_STYLE ? w->style : w->exStyle;
      STYLESTRUCT ss = {field, (DWORD)dwNewLong};
      g.unlock();
      WindowSend(hWnd, WM_STYLECHANGING, (WPARAM)nIndex, (LPARAM)&ss);
      g.lock();
      w = Find(hWnd);
      if (!w) return 0;
      DWORD &now = nIndex == GWL_STYLE ? w->style : w->exStyle;
      old = (LONG_PTR)now;
      // WS_VISIBLE and WS_CHILD keep to what the window is; ShowWindow and SetParent change them.
      if (nIndex == GWL_STYLE) ss.styleNew = (ss.styleNew & ~(DWORD)(WS_VISIBLE | WS_CHILD)) | (now & (WS_VISIBLE | WS_CHILD));
      now = ss.styleNew;
      g.unlock();
      WindowSend(hWnd, WM_STYLECHANGED, (WPARAM)nIndex, (LPARAM)&ss);
      return (LONG_PTR)(DWORD)old;
    }
    default:
      if (nIndex < 0 || (size_t)nIndex + sizeof(LONG_PTR) > w->extra.size()) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
      }
      old = ReadExtra(*w, nIndex);
      memcpy(w->extra.data() + nIndex, &dwNewLong, sizeof dwNewLong);
      return old;
  }
}

WINUSERAPI LONG WINAPI GetWindowLongW(HWND hWnd, int nIndex) { return (LONG)GetWindowLongPtrW(hWnd, nIndex); }

WINUSERAPI LONG WINAPI SetWindowLongW(HWND hWnd, int nIndex, LONG dwNewLong) {
  if (nIndex == GWL_STYLE || nIndex == GWL_EXSTYLE) return (LONG)SetWindowLongPtrW(hWnd, nIndex, (LONG_PTR)(DWORD)dwNewLong);
  return (LONG)SetWindowLongPtrW(hWnd, nIndex, dwNewLong);
}

WINUSERAPI LRESULT WINAPI CallWindowProcW(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  if (!lpPrevWndFunc) return 0;
  return lpPrevWndFunc(hWnd, Msg, wParam, lParam);
}

WINUSERAPI LRESULT WINAPI DefWindowProcW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  return DefaultProc(hWnd, Msg, wParam, lParam);
}

WINUSERAPI LRESULT WINAPI SendMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  bool sent = false;
  LRESULT r = WindowSend(hWnd, Msg, wParam, lParam, &sent);
  if (!sent) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return r;
}

WINUSERAPI BOOL WINAPI InSendMessage(void) { return FALSE; }

WINUSERAPI HWND WINAPI FindWindowW(LPCWSTR lpClassName, LPCWSTR lpWindowName) {
  Table &t = T();
  std::lock_guard<TableLock> g(Table::lock);
  ATOM atom = 0;
  if (lpClassName && IS_INTRESOURCE(lpClassName)) atom = (ATOM)(ULONG_PTR)lpClassName;
  std::u16string name = NameOf(lpClassName);
  for (HWND h : t.tops) {
    Window *w = Find(h);
    if (!w || w->dying) continue;
    if (atom && w->atom != atom) continue;
    if (!atom && lpClassName && !SameNoCase(w->className, name)) continue;
    if (lpWindowName && w->text != lpWindowName) continue;
    return h;
  }
  SetLastError(ERROR_FILE_NOT_FOUND);
  return nullptr;
}

WINUSERAPI BOOL WINAPI MessageBeep(UINT uType) {
  char line[32];
  snprintf(line, sizeof line, "MessageBeep 0x%X", uType);
  EventLog(line);
  return TRUE;
}

WINUSERAPI BOOL WINAPI WinHelpW(HWND hWndMain, LPCWSTR lpszHelp, UINT uCommand, ULONG_PTR dwData) {
  if (hWndMain && Gone(hWndMain)) return FALSE;
  char head[64];
  std::string line;
  if ((uCommand == HELP_WM_HELP || uCommand == HELP_CONTEXTMENU) && dwData) {
    // dwData names pairs of DWORDs {control id, help context id} ended by a zero control id.
    snprintf(head, sizeof head, "WinHelp 0x%X ids", uCommand);
    line = head;
    const DWORD *pair = (const DWORD *)dwData;
    for (int n = 0; n < kHelpIdsLogged && pair[0]; n++, pair += 2) {
      snprintf(head, sizeof head, " %u:%u", pair[0], pair[1]);
      line += head;
    }
    line += ' ';
  } else {
    snprintf(head, sizeof head, "WinHelp 0x%X 0x%llX ", uCommand, (unsigned long long)dwData);
    line = head;
  }
  for (const char16_t *c = lpszHelp; c && *c; c++) line += *c < 0x80 ? (char)*c : '?';
  EventLog(line);
  return TRUE;
}
