// The windows of this process: each belongs to the thread that created it, and its handle is
// never given to another window. One lock guards the windows, the classes and the threads'
// queues; window procedures always run without it.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/user32/window_lock.h"
#include "windows.h"

namespace plat::user {

typedef WNDPROC WindowProc;

// The state a dialog window keeps beside its window bytes.
struct DialogState {
  HFONT font = nullptr;    // the template's font (owned), null: the system font
  int baseX = 8, baseY = 16;  // base units of the font: average width and height in pixels
  UINT defId = IDOK;         // DM_SETDEFID
  HWND lastFocus = nullptr;  // the control that had the focus when the dialog was deactivated
  bool modal = false, ended = false;
  INT_PTR result = 0;
};

// A window's update region in client coordinates. Most are one rectangle and stay one as they
// grow and shrink, so the area is a plain rectangle while it is one and a region of the machine
// only once it takes another shape (it becomes a rectangle again when it is one).
class UpdateArea {
 public:
  bool Empty() const { return !any_; }
  // Adds or takes away `r` (not empty).
  void Add(const RECT &r);
  void Remove(const RECT &r);
  void Clear();
  // The bounding rectangle ({0, 0, 0, 0} when empty).
  RECT Box() const;

 private:
  void Settle(int kind);
  bool any_ = false;
  RECT rect_ = {};        // the area while it is a rectangle
  HRGN rgn_ = nullptr;    // the area while it is not
};

struct Window {
  DWORD thread = 0;
  // The thread that made the window as TableLock::Me() saw it, and the process's count of forks
  // then (a forked child's thread has its parent's thread pointer but is another thread).
  uintptr_t threadKey = 0;
  unsigned threadForks = 0;
  HWND self = nullptr;
  HWND parent = nullptr;  // of a child window
  HWND owner = nullptr;   // of a top-level window
  std::u16string className;
  ATOM atom = 0;
  UINT classStyle = 0;
  HBRUSH background = nullptr;
  HCURSOR cursor = nullptr;
  WNDPROC proc = nullptr;
  HINSTANCE instance = nullptr;
  DWORD style = 0, exStyle = 0;
  LONG_PTR id = 0;  // control id (child windows), menu of a top-level window
  LONG_PTR userData = 0;
  std::u16string text;
  std::vector<uint8_t> extra;   // the class's window bytes
  RECT rect = {};               // window rectangle in the parent's client coordinates (screen: top-level)
  RECT client = {};             // client rectangle relative to the window's top-left corner
  std::vector<HWND> children;   // z-order, top first
  size_t siblingHint = 0;       // where the window last stood among its siblings (checked before use)
  UpdateArea update;            // update region in client coordinates
  bool erase = false;           // the update region wants WM_ERASEBKGND
  bool internalPaint = false;   // RDW_INTERNALPAINT without an update region
  bool ncDirty = false;         // the frame and caption want WM_NCPAINT at the next paint
  bool dying = false;           // DestroyWindow has begun
  bool ownedAny = false;        // some window has had this one as its owner
  bool dialog = false;
  DialogState dlg;
};

struct Timer {
  HWND window = nullptr;
  UINT_PTR id = 0;
  UINT elapse = 0;
  uint64_t due = 0;  // tick of the next WM_TIMER
  TIMERPROC proc = nullptr;
};

// The message state of one thread (its queue, focus, capture, timers).
struct ThreadState {
  std::deque<MSG> posted;  // posted messages
  std::deque<MSG> input;   // hardware input from the scripted input
  std::deque<char16_t> packets;  // characters of VK_PACKET key downs, in order
  bool quit = false;
  int quitCode = 0;
  HWND active = nullptr, focus = nullptr, capture = nullptr;
  std::vector<Timer> timers;
  DWORD lastMessageTime = 0;
  uint8_t keys[256] = {};  // key state: 0x80 down, 0x01 toggled
  std::condition_variable_any wake;
};

struct Table {
  // The lock and the slots below are objects of the process set up before any code runs, so the
  // common paths (take the lock, find a window by its slot) need not find the table first.
  static constinit inline TableLock lock;
  std::map<uintptr_t, Window> windows;
  // Lookups by handle, direct-mapped: handles count up in steps of kHandleStep, so the windows
  // of a dialog made together each have a slot of their own. A window's entry stays put in the
  // map until it is erased; every erase of `windows` forgets the erased handle's slot (Forget).
  static constexpr uintptr_t kHandleStep = 4;
  struct Recent {  // zero: no window (so the null handle finds none in its slot)
    uintptr_t handle;
    Window *window;
  };
  static constinit inline Recent recent[1024];
  static Recent &SlotOf(uintptr_t handle) { return recent[(handle / kHandleStep) % std::size(recent)]; }
  static void Forget(uintptr_t handle) {
    Recent &slot = SlotOf(handle);
    if (slot.handle == handle) slot = Recent{};
  }
  // The map nodes of windows that went (at most kSpares), kept with the buffers of their texts
  // and lists for the next windows made.
  static constexpr size_t kSpares = 64;
  std::vector<std::map<uintptr_t, Window>::node_type> spares;
  // How many forks made this process as their child: a window made before the last of them
  // belongs to a thread of the parent, whatever thread pointer the child's thread has.
  static constinit inline unsigned forks = 0;
  std::vector<HWND> tops;  // top-level windows in z-order, top first
  std::map<DWORD, ThreadState> threads;
  uintptr_t next = 0x10010;
  POINT cursor = {};  // the cursor's screen position
};

// The table, made at the first use.
Table *TableMake();
inline Table &T() {
  static Table *const t = TableMake();
  return *t;
}
// The window of a handle by the table's map, remembered in its slot; call with the lock held.
Window *FindInMap(Table &t, uintptr_t key);
// The window of a handle (null when there is none); call with the lock held.
inline Window *Find(HWND h) {
  const uintptr_t key = (uintptr_t)h;
  const Table::Recent &slot = Table::SlotOf(key);
  if (slot.handle == key) return slot.window;  // an empty slot (no window) for the null handle
  return FindInMap(T(), key);
}
// The window of a handle for a look that needs no lock: while the process has one thread, the
// one its slot holds. Null when the slot holds another handle or other threads may reach the
// table: the caller then finds it under the lock (Look).
inline Window *Peek(HWND h) {
  const uintptr_t key = (uintptr_t)h;
  const Table::Recent &slot = Table::SlotOf(key);
  return TableLock::Alone() && slot.handle == key ? slot.window : nullptr;
}
// `look(w)` on the window of `h` (null when there is none) for a short look or change of its
// fields that makes no thread and sends nothing: without the lock by Peek when it can be, else
// under the lock, out of line so that the common path stays small.
template <typename F>
[[gnu::noinline]] auto LookLocked(HWND h, F look) {
  TableLock::Short g(Table::lock);
  return look(Find(h));
}
template <typename F>
inline auto Look(HWND h, F look) {
  if (Window *w = Peek(h)) return look(w);
  return LookLocked(h, look);
}
// True when the calling thread made `w` (the desktop belongs to no thread).
inline bool MadeHere(const Window &w) {
  return w.threadKey == TableLock::Me() && w.threadForks == Table::forks;
}

// The calling thread's (or another thread's) message state; call with the lock held.
ThreadState &ThreadOf(DWORD thread);
ThreadState &Self();

// What a new window starts with (dialogs and their controls).
struct WindowInit {
  std::u16string className;
  std::u16string text;
  DWORD style = 0, exStyle = 0;
  HWND parent = nullptr;  // the parent of a child window (WS_CHILD), else the owner
  int id = 0;             // control id of a child window
  RECT rect = {};         // position and size in pixels (the parent's client coordinates)
  HINSTANCE instance = nullptr;
  LPVOID param = nullptr;
  bool dialog = false;    // the window is a dialog (class "#32770" or DS_CONTROL)
  DialogState dlg;
  DLGPROC dialogProc = nullptr;
  ATOM atom = 0;          // the class of `className` when the caller found it already (0: by its name)
};

// The atom of the class of a name (found as WindowCreate finds it); 0 when there is none.
ATOM ClassAtomOf(LPCWSTR name);

// Creates a window with WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE and WM_MOVE; a Windows error.
uint32_t WindowCreate(const WindowInit &init, HWND &out);

// Sends a message: the window's procedure runs when the calling thread owns the window; a
// window of another thread gets the default handling (Windows would wait for that thread).
// `sent` is false (and 0 answered) when the window is gone.
LRESULT WindowSend(HWND h, UINT msg, WPARAM wParam, LPARAM lParam, bool *sent = nullptr);

// The default handling of a message.
LRESULT DefaultProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam);

// The dialog procedure of a dialog window (null when it has none or is gone), with the window's
// message result (DWLP_MSGRESULT) cleared for the call to come; `dialog` tells whether `h` is a
// dialog window.
DLGPROC DialogProcFor(HWND h, bool *dialog);
// Whether a dialog window is still there after a call of its procedure, and then its message result.
bool DialogResultOf(HWND h, LONG_PTR *result);

// Makes a visible top-level window the calling thread's active window.
void WindowActivate(HWND h);

// The top-level window of `h` and the offset of `h`'s window (client: `client`) origin in it.
bool WindowOrigin(HWND h, bool client, HWND *top, POINT *origin);
// `h`'s client rectangle in screen coordinates; false when gone.
bool ClientScreenRect(HWND h, RECT *out);

// True when `w` and every ancestor up to its top-level window have WS_VISIBLE (IsWindowVisible).
bool ShownOnScreen(const Window &w);
// Adds `r` (client coordinates; null: the whole client area) to the window's update region. A
// window that is not shown on the screen collects none: showing it repaints it whole.
void Invalidate(Window &w, const RECT *r, bool erase);

// Binds the input at the head of the calling thread's input queue to its window now: a mouse
// action hit-tested against the windows as they are, a key to the focus; input no window takes
// is dropped.
void ResolveInput();
// Runs the idle handler of scripted input (if any) before the calling thread would wait.
bool RunIdle();
// The tick of the machine's clock (GetTickCount).
uint64_t Now();
// Fills `msg` with the next due timer of the thread that matches the filter; false for none.
bool TimerDue(ThreadState &ts, HWND filter, UINT min, UINT max, bool remove, MSG *msg);
// Removes the timers of a window that is destroyed.
void TimersDrop(ThreadState &ts, HWND h);
// Removes the posted messages of a window that is destroyed.
void QueueDrop(ThreadState &ts, HWND h);
// Fills `msg` with WM_PAINT for the first window of the thread that needs painting.
bool PaintDue(DWORD thread, HWND filter, MSG *msg);

// True when `msg` matches a GetMessage filter.
bool Matches(const MSG &m, HWND filter, UINT min, UINT max);

// Focus and activation (window.cpp).
HWND FocusSet(HWND h);
HWND ActiveSet(HWND h, bool click);

// The default handling of painting, erasing and WM_CTLCOLOR* (paint.cpp).
LRESULT PaintDefault(HWND h, UINT msg, WPARAM wParam, LPARAM lParam);

// Adds a line to the process's event log (MessageBeep, WinHelpW, scripted input).
void EventLog(const std::string &line);

// Dialogs (dialog.cpp): builds the dialog of a template (a Windows error), and runs the modal
// loop of a dialog until EndDialog or WM_QUIT (posted again); with `idleAnswer`, the first time
// the loop would wait and the idle handler has nothing to do, button `idleAnswer` is pressed.
uint32_t DialogCreate(HINSTANCE module, LPCWSTR name, HWND owner, DLGPROC proc, LPARAM param, bool show, HWND &out);
INT_PTR DialogRun(HWND h, HWND owner, int idleAnswer = 0);
// The same from a template in memory (`size` bytes, checked before use), its texts from `module`.
uint32_t DialogCreateFrom(HINSTANCE module, const uint8_t *bytes, size_t size, HWND owner, DLGPROC proc, LPARAM param,
                          bool show, HWND &out);
// The size in bytes a template in memory declares by its control count (0 for null).
size_t DialogTemplateSize(const void *bytes);
// The font of a sound template (owned by the caller; null: the system font) and its base units;
// false for a template that is not sound. A null `font` deletes it.
bool DialogTemplateFont(const uint8_t *bytes, size_t size, HFONT *font, int *baseX, int *baseY);
// DialogCreateFrom and DialogTemplateFont for a template the caller found sound
// (DialogTemplateIsSound) and has changed since in its header's styles at most, so that a page
// kept by a property sheet is checked once rather than at every use.
uint32_t SoundTemplateCreate(HINSTANCE module, const uint8_t *bytes, HWND owner, DLGPROC proc, LPARAM param, bool show,
                             HWND &out);
void SoundTemplateFont(const uint8_t *bytes, HFONT *font, int *baseX, int *baseY);
// Sets the control a dialog gives the focus to when it is activated.
void WithDialogFocus(HWND dlg, HWND control);

// The window under a screen point (visible, enabled, topmost first); null for none.
HWND HitWindow(POINT screen);

}  // namespace plat::user
