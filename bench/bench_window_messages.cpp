// A message sent to a window through a subclassed procedure (SendMessageW: the window table,
// the subclass, CallWindowProcW to the class procedure) against a direct call of the class
// procedure. x_direct is the ratio of the two times per message.
//
// Destroying a window with N children against making it (BM_DestroyAgainstCreate/N): each child
// hears as many messages going as coming, so x_create stays flat as N grows when neither
// walks every window of the process per child.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include <windows.h>

namespace {

LRESULT CALLBACK ClassProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_USER) return (LRESULT)(wParam + (WPARAM)lParam);
  return DefWindowProcW(h, msg, wParam, lParam);
}

LRESULT CALLBACK Subclass(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcW((WNDPROC)GetWindowLongPtrW(h, GWLP_USERDATA), h, msg, wParam, lParam);
}

HWND Window() {
  static HWND h = [] {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = ClassProc;
    wc.lpszClassName = u"ZeptBenchProbe";
    RegisterClassExW(&wc);
    HWND w = CreateWindowExW(0, u"ZeptBenchProbe", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    LONG_PTR prev = SetWindowLongPtrW(w, GWLP_WNDPROC, (LONG_PTR)Subclass);
    SetWindowLongPtrW(w, GWLP_USERDATA, prev);
    return w;
  }();
  return h;
}

void BM_SendThroughSubclass(benchmark::State &state) {
  HWND h = Window();
  WPARAM i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(SendMessageW(h, WM_USER, i++, 1));
}
BENCHMARK(BM_SendThroughSubclass);

void BM_DirectCall(benchmark::State &state) {
  HWND h = Window();
  WPARAM i = 0;
  LRESULT (*volatile proc)(HWND, UINT, WPARAM, LPARAM) = ClassProc;  // not inlined away
  for (auto _ : state) benchmark::DoNotOptimize(proc(h, WM_USER, i++, 1));
}
BENCHMARK(BM_DirectCall);

// Both in one run, for the ratio.
void BM_SendAgainstDirect(benchmark::State &state) {
  HWND h = Window();
  LRESULT (*volatile proc)(HWND, UINT, WPARAM, LPARAM) = ClassProc;
  constexpr int kRounds = 100000;
  double sendNs = 0, directNs = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; i++) benchmark::DoNotOptimize(SendMessageW(h, WM_USER, (WPARAM)i, 1));
    auto t1 = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; i++) benchmark::DoNotOptimize(proc(h, WM_USER, (WPARAM)i, 1));
    auto t2 = std::chrono::steady_clock::now();
    sendNs = std::chrono::duration<double, std::nano>(t1 - t0).count() / kRounds;
    directNs = std::chrono::duration<double, std::nano>(t2 - t1).count() / kRounds;
  }
  state.counters["send_ns"] = sendNs;
  state.counters["direct_ns"] = directNs;
  state.counters["x_direct"] = directNs > 0 ? sendNs / directNs : 0;
}
BENCHMARK(BM_SendAgainstDirect)->Iterations(3);

void BM_DestroyAgainstCreate(benchmark::State &state) {
  Window();  // the class
  const int children = (int)state.range(0);
  double createNs = 0, destroyNs = 0;
  int rounds = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    HWND top = CreateWindowExW(0, u"ZeptBenchProbe", u"", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
    for (int i = 0; i < children; i++)
      CreateWindowExW(0, u"ZeptBenchProbe", u"", WS_CHILD | WS_VISIBLE, (i % 20) * 20, (i / 20) % 15 * 20, 18, 18, top,
                      (HMENU)(LONG_PTR)(i + 1), nullptr, nullptr);
    auto t1 = std::chrono::steady_clock::now();
    DestroyWindow(top);
    auto t2 = std::chrono::steady_clock::now();
    createNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
    destroyNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    rounds++;
  }
  state.counters["create_us_per_child"] = createNs / 1000 / rounds / (children + 1);
  state.counters["destroy_us_per_child"] = destroyNs / 1000 / rounds / (children + 1);
  state.counters["x_create"] = createNs > 0 ? destroyNs / createNs : 0;
}
BENCHMARK(BM_DestroyAgainstCreate)->Arg(16)->Arg(128)->Arg(1024)->Unit(benchmark::kMicrosecond);

// The controls of a page not yet on the screen hidden and shown again (a dialog page hides its
// controls while it sets itself up): each hears WM_SHOWWINDOW and WM_WINDOWPOSCHANGING/CHANGED,
// and nothing is marked for painting. per_show (the time of one ShowWindow) stays flat as N grows.
void BM_ShowUnderHiddenPage(benchmark::State &state) {
  Window();  // the class
  const int children = (int)state.range(0);
  HWND top = CreateWindowExW(0, u"ZeptBenchProbe", u"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                             nullptr, nullptr);
  HWND page = CreateWindowExW(0, u"ZeptBenchProbe", u"", WS_CHILD, 0, 0, 400, 300, top, nullptr, nullptr, nullptr);
  std::vector<HWND> kids;
  for (int i = 0; i < children; i++)
    kids.push_back(CreateWindowExW(0, u"ZeptBenchProbe", u"", WS_CHILD | WS_VISIBLE, (i % 20) * 20, (i / 20) % 15 * 20,
                                   18, 18, page, (HMENU)(LONG_PTR)(i + 1), nullptr, nullptr));
  for (auto _ : state) {
    for (HWND k : kids) ShowWindow(k, SW_HIDE);
    for (HWND k : kids) ShowWindow(k, SW_SHOWNA);
  }
  state.counters["per_show"] = benchmark::Counter((double)state.iterations() * children * 2,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  DestroyWindow(top);
}
BENCHMARK(BM_ShowUnderHiddenPage)->Arg(16)->Arg(128)->Unit(benchmark::kMicrosecond);

}  // namespace
