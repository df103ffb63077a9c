// Painting a full dialog (a window with every standard control, enabled and disabled, all
// invalidated and painted through their WM_PAINT) against one BitBlt of the window's surface
// into a memory context of the same size: what a redraw costs against showing what was drawn.
#include <benchmark/benchmark.h>

#include <vector>

#include <windows.h>
#include "tests/support/temp_machine.h"
#include "zeptsim/ui_input.h"

namespace {

// Both benchmarks work on one window, built on first use before their timed loops start, so making
// the controls is never measured. One loop invalidates the frame and its children and has them
// painted each round; the other copies pixels from the frame's context into a memory bitmap and
// sends no paint.
LRESULT CALLBACK FrameProc(HWND h, UINT msg, WPARAM w, LPARAM l) { return DefWindowProcW(h, msg, w, l); }

// The machine is declared before the constructor body makes the window, and it is destroyed only
// after the destructor body has destroyed it.
struct Dialog {
  zepttest::TempMachine machine;
  HWND frame = nullptr;
  Dialog() {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = FrameProc;
    wc.lpszClassName = u"BenchFrame";
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    RegisterClassW(&wc);
    frame = CreateWindowExW(0, u"BenchFrame", u"Controls", WS_POPUP | WS_CAPTION | WS_VISIBLE, 20, 20, 460, 280,
                            nullptr, nullptr, nullptr, nullptr);
    const struct {
      const char16_t *cls, *text;
      DWORD style;
      int x, y, w, h;
    } kControls[] = {
        {u"Static", u"Copies:", 0, 10, 10, 80, 16},       {u"Edit", u"1", WS_BORDER, 100, 8, 100, 22},
        {u"Button", u"Print on both sides", 3, 10, 40, 180, 20}, {u"Button", u"Portrait", 9, 10, 64, 160, 20},
        {u"Button", u"Landscape", 9, 10, 88, 160, 20},    {u"Button", u"Layout", 7, 4, 112, 200, 60},
        {u"ListBox", u"", WS_BORDER | WS_VSCROLL, 220, 10, 100, 80}, {u"ComboBox", u"", 3, 220, 100, 100, 120},
        {u"ScrollBar", u"", 0, 220, 140, 200, 17},         {u"Button", u"OK", 1, 240, 200, 90, 26},
        {u"Button", u"Cancel", 0, 340, 200, 90, 26},
    };
    // The second pass makes disabled copies shifted by 2 pixels: OK at 240,200 gets a twin at
    // 242,202, giving 22 controls.
    for (int disabled = 0; disabled < 2; ++disabled)
      for (const auto &c : kControls) {
        HWND h = CreateWindowExW(0, c.cls, c.text, WS_CHILD | WS_VISIBLE | c.style | (disabled ? WS_DISABLED : 0),
                                 c.x + disabled * 2, c.y + disabled * 2, c.w, c.h, frame, nullptr, nullptr, nullptr);
        // Of the classes in the table only ListBox starts with L, so the combo boxes stay empty.
        if (h && c.cls[0] == u'L')
          for (const char16_t *e : {u"A4", u"Letter", u"Legal", u"A5"}) SendMessageW(h, LB_ADDSTRING, 0, (LPARAM)e);
      }
    ZeptUiPump();
  }
  ~Dialog() { DestroyWindow(frame); }
};

// The object is never deleted, so its destructor does not run at exit.
Dialog &Shared() {
  static Dialog *d = new Dialog;
  return *d;
}

void BM_PaintFullDialog(benchmark::State &state) {
  Dialog &d = Shared();
  if (!d.frame) return state.SkipWithError("no window");
  for (auto _ : state) {
    // Invalidating each round is what gives the next paint work to do; RDW_UPDATENOW sends
    // WM_PAINT before the call returns, inside the timing.
    RedrawWindow(d.frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ZeptUiPump();
  }
}
BENCHMARK(BM_PaintFullDialog)->Unit(benchmark::kMicrosecond);

void BM_BitBltSurface(benchmark::State &state) {
  Dialog &d = Shared();
  if (!d.frame) return state.SkipWithError("no window");
  HDC window = GetDC(d.frame);
  HDC mem = CreateCompatibleDC(window);
  // Made from the window's context, because a new memory context holds a monochrome bitmap and
  // would yield a one-bit copy.
  HBITMAP bm = CreateCompatibleBitmap(window, 460, 280);
  HGDIOBJ was = SelectObject(mem, bm);
  for (auto _ : state) benchmark::DoNotOptimize(BitBlt(mem, 0, 0, 460, 280, window, 0, 0, SRCCOPY));
  // A bitmap cannot be deleted while selected, so the old one goes back first.
  SelectObject(mem, was);
  DeleteObject(bm);
  DeleteDC(mem);
  ReleaseDC(d.frame, window);
}
BENCHMARK(BM_BitBltSurface)->Unit(benchmark::kMicrosecond);

}  // namespace
