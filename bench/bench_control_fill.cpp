// Filling the machine's controls as a page fills them when it opens: a drop-down list refilled
// with a dozen choices (each with its data, then one selected), and a tab control given its row
// of tabs again. Neither control is painted: what is measured is the work per item.
#include <benchmark/benchmark.h>

#include <iterator>

#include <commctrl.h>
#include <windows.h>

namespace {

HWND Parent() {
  static HWND h = [] {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = u"ZeptBenchFillParent";
    RegisterClassW(&wc);
    return CreateWindowExW(0, u"ZeptBenchFillParent", u"", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, nullptr,
                           nullptr);
  }();
  return h;
}

const char16_t *const kChoices[] = {u"Letter", u"Legal", u"Executive", u"A3", u"A4", u"A5",
                                    u"B4", u"B5", u"Envelope #10", u"Envelope DL", u"Postcard", u"Custom"};

void BM_ComboRefill(benchmark::State &state) {
  HWND combo = CreateWindowExW(0, u"ComboBox", u"", WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST, 10, 10, 200, 200,
                               Parent(), (HMENU)(INT_PTR)5, nullptr, nullptr);
  for (auto _ : state) {
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    for (const char16_t *text : kChoices) {
      LRESULT at = SendMessageW(combo, CB_ADDSTRING, 0, (LPARAM)text);
      SendMessageW(combo, CB_SETITEMDATA, (WPARAM)at, (LPARAM)(at + 1));
    }
    benchmark::DoNotOptimize(SendMessageW(combo, CB_SETCURSEL, 4, 0));
  }
  if (SendMessageW(combo, CB_GETCOUNT, 0, 0) != (LRESULT)std::size(kChoices)) state.SkipWithError("the combo box was not filled");
  DestroyWindow(combo);
}
BENCHMARK(BM_ComboRefill);

void BM_TabRowRefill(benchmark::State &state) {
  HWND tab = CreateWindowExW(0, WC_TABCONTROLW, u"", WS_CHILD, 0, 0, 380, 280, Parent(), nullptr, nullptr, nullptr);
  SendMessageW(tab, WM_SETFONT, (WPARAM)GetStockObject(DEFAULT_GUI_FONT), FALSE);
  const char16_t *const texts[] = {u"General", u"Paper", u"Layout", u"Pages", u"Colour", u"Output", u"More"};
  for (auto _ : state) {
    SendMessageW(tab, TCM_DELETEALLITEMS, 0, 0);
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    int at = 0;
    for (const char16_t *text : texts) {
      item.pszText = (LPWSTR)text;
      SendMessageW(tab, TCM_INSERTITEMW, (WPARAM)at++, (LPARAM)&item);
    }
    RECT r;
    benchmark::DoNotOptimize(SendMessageW(tab, TCM_GETITEMRECT, 6, (LPARAM)&r));
  }
  if (SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0) != (LRESULT)std::size(texts)) state.SkipWithError("the tabs were not made");
  DestroyWindow(tab);
}
BENCHMARK(BM_TabRowRefill);

}  // namespace
