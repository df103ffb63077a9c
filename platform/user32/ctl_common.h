// What the standard controls share: their per-window state, notifications to the parent,
// colours from the parent, fonts and the small drawing pieces of the flat look.
#pragma once
#include <cstdint>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/user32/controls.h"
#include "platform/user32/window_lock.h"
#include "windows.h"

namespace plat::user::ctl {

// The window table's lock (window.cpp), which also guards the control classes' state tables.
TableLock &WindowTableLock();

// The state of each window of one control class, made at WM_NCCREATE and dropped at
// WM_NCDESTROY. A window belongs to one thread, so a state is only used by that thread; the
// table itself is shared. Every message of a control looks its state up, so the state of a handle
// is also remembered in a slot of its own (handles count up, so the controls made together each
// have one), and the map is searched only when the slot holds another handle.
template <class State>
class StateTable {
 public:
  State *Make(HWND h) {
    std::unique_ptr<State> made = std::make_unique<State>(), replaced;
    State *state = made.get();
    std::lock_guard<TableLock> g(WindowTableLock());
    std::unique_ptr<State> &entry = states_[h];
    replaced = std::move(entry);
    entry = std::move(made);
    SlotOf(h) = {h, state};
    return state;
  }
  State *Get(HWND h) {
    TableLock::Short g(WindowTableLock());  // a lookup: no lock while the process has one thread
    Slot &slot = SlotOf(h);
    if (h && slot.handle == h) return slot.state;
    auto it = states_.find(h);
    if (it == states_.end()) return nullptr;
    slot = {h, it->second.get()};
    return slot.state;
  }
  void Drop(HWND h) {
    std::unique_ptr<State> gone;
    std::lock_guard<TableLock> g(WindowTableLock());
    auto it = states_.find(h);
    if (it == states_.end()) return;
    gone = std::move(it->second);
    states_.erase(it);
    if (SlotOf(h).handle == h) SlotOf(h) = {};
  }

 private:
  struct Slot {
    HWND handle = nullptr;
    State *state = nullptr;
  };
  Slot &SlotOf(HWND h) { return slots_[((uintptr_t)h >> 2) % std::size(slots_)]; }

  Slot slots_[128];
  std::unordered_map<HWND, std::unique_ptr<State>> states_;
};

inline DWORD StyleOf(HWND h) { return (DWORD)GetWindowLongPtrW(h, GWL_STYLE); }
inline void SetStyle(HWND h, DWORD style) { SetWindowLongPtrW(h, GWL_STYLE, (LONG_PTR)style); }
inline int IdOf(HWND h) { return (int)GetWindowLongPtrW(h, GWLP_ID); }

// Sends WM_COMMAND with `code` for control `from` (its id) to `to` (null: from's parent).
void Notify(HWND from, int code, HWND to = nullptr);

// The brush `to` (null: the control's parent) answers to the colour message `msg` for the
// control's drawing on `dc`, which also sets the text and background colours; when it answers
// none, the machine's colours for `msg` are set and its brush answered.
HBRUSH ControlBrush(HWND h, HDC dc, UINT msg, HWND to = nullptr);

// The window's text as the window keeps it (without WM_GETTEXT).
std::u16string TextOf(HWND h);

// Case-insensitive comparison of texts as lists compare them (<0, 0, >0), and whether `text`
// begins with `prefix` in that sense.
int CompareNoCase(std::u16string_view a, std::u16string_view b);
bool StartsNoCase(std::u16string_view text, std::u16string_view prefix);

// The font a control draws with: its own (WM_SETFONT), else the machine's default GUI font.
HFONT FontOr(HFONT own);

// Height of a text line in `font` (with its external leading).
int LineHeight(HFONT font);
// The font an owner-drawn list or combo box measures its items in before it has one of its own:
// its owner's (a dialog's font, WM_GETFONT), else null (the default GUI font).
HFONT OwnerFont(HWND owner);
// Width of `text` in `font` on `dc`.
int TextWidth(HDC dc, std::u16string_view text);

// Measures text in a font on a memory context the process keeps for measuring, so that a
// measurement does not make a context (and its drawing surface) and drop it again. The scope
// selects the font and holds the context for its thread until it ends (scopes may nest on one
// thread); with no context at all, a character counts 7 pixels.
class TextMeasure {
 public:
  explicit TextMeasure(HFONT font);
  ~TextMeasure();
  TextMeasure(const TextMeasure &) = delete;
  TextMeasure &operator=(const TextMeasure &) = delete;
  HDC dc() const { return dc_; }
  int Width(std::u16string_view text) const { return dc_ ? TextWidth(dc_, text) : (int)text.size() * 7; }

 private:
  std::unique_lock<std::recursive_mutex> hold_;
  HDC dc_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

// A paint scope: BeginPaint (or the context of wParam when a caller hands one) and EndPaint,
// with the control's font selected.
class Painter {
 public:
  Painter(HWND h, WPARAM dcGiven, HFONT font);
  ~Painter();
  HDC dc() const { return dc_; }
  const RECT &client() const { return client_; }

 private:
  HWND h_;
  PAINTSTRUCT ps_ = {};
  HDC dc_ = nullptr;
  bool own_ = false;
  HGDIOBJ oldFont_ = nullptr;
  RECT client_ = {};
};

// A window context for drawing outside WM_PAINT (owner-draw item updates), font selected.
class WindowDc {
 public:
  WindowDc(HWND h, HFONT font);
  ~WindowDc();
  HDC dc() const { return dc_; }

 private:
  HWND h_;
  HDC dc_ = nullptr;
  HGDIOBJ oldFont_ = nullptr;
};

inline RECT Inset(RECT r, int dx, int dy) { return RECT{r.left + dx, r.top + dy, r.right - dx, r.bottom - dy}; }
inline bool Inside(const RECT &r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// Flat-look pieces: a one-pixel frame in a system colour, a filled rectangle in one.
void FrameSys(HDC dc, const RECT &r, int colour);
void FillSys(HDC dc, const RECT &r, int colour);
// A small filled triangle pointing in `dir` (0 up, 1 down, 2 left, 3 right) centred in `r`.
void Arrow(HDC dc, const RECT &r, int dir, COLORREF colour);

// Rectangles filled in one colour by one drawing call: the pixels FillRect with a solid brush of
// that colour gives each of them in turn (empty ones draw nothing). A control collects the pieces
// of one colour that no piece of another colour drawn between them overlaps, and fills them at
// once with Draw.
class Fills {
 public:
  Fills(HDC dc, COLORREF colour) : dc_(dc), colour_(colour & 0x00FFFFFF) {}
  // In a system colour (COLOR_*); an index the machine has no colour for draws nothing, as
  // FillRect draws nothing without a brush.
  static Fills Sys(HDC dc, int colour);
  void Add(const RECT &r) {
    if (n_ == kMost) Draw();
    rects_[n_++] = r;
  }
  // The four sides of the one-pixel frame FrameRect draws around `r` (none for a rectangle turned
  // inside out).
  void AddFrame(const RECT &r);
  // Fills the rectangles added, and empties the list.
  void Draw();

 private:
  static constexpr size_t kMost = 32;
  HDC dc_;
  COLORREF colour_;
  bool none_ = false;
  size_t n_ = 0;
  RECT rects_[kMost];
};

// Sends the owner-draw WM_DRAWITEM for an item to `to` and answers what it answered.
LRESULT DrawItem(HWND to, UINT type, int id, int item, UINT action, UINT state, HWND control, HDC dc,
                 const RECT &rc, ULONG_PTR data);

}  // namespace plat::user::ctl

namespace plat::user {

// The procedures of the control classes (controls.cpp names them).
ControlProc ButtonControlProc();
ControlProc StaticControlProc();
ControlProc EditControlProc();
ControlProc ListBoxControlProc();
ControlProc ComboBoxControlProc();
ControlProc ComboListControlProc();
ControlProc ScrollBarControlProc();

// Between a combo box and its list: the list tells that the user ended a dropped list (a click
// on an item, Enter: `accepted`; a click elsewhere, Escape: not); the combo box tells the list
// that it drops (the pointer has not been in it yet).
void ComboListEnded(HWND combo, bool accepted);
void ComboListArm(HWND list, bool armed);

// The values of the standard scroll bars of `h` (SB_HORZ, SB_VERT) are out of date: `bring` sets
// them when a scroll call on the window's thread first reads or sets one of them. A window whose
// values change often (a list filled item by item) works them out once, when they are asked for.
void ScrollBarsLater(HWND h, void (*bring)(HWND));

}  // namespace plat::user
