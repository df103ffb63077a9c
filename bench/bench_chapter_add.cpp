// The chapter dialog's Add (command 300: the page text read from its field, checked, parsed,
// sorted and merged into an empty chapter list with the tray and print checks) against parsing
// the same text alone, for texts of 64, 256 and 511 pages given as page ranges in falling
// order. BM_ChapterAddAgainstParse reports the ratio of the two as the counter "ratio".
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
#include "bench/bench_printer.h"
#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/system/memory.h"
#include "storage/chapter_list.h"
#include "ui64/pages/chapter_edit.h"

namespace {

constexpr WORD kPageChapter = 1044, kCtlPageText = 2776, kCtlChapterList = 2800;
constexpr WORD kItemPageText = 1001;
constexpr DWORD kEntries = 512;

// The pages 1..n as ranges of 16 pages from the last block to the first, every other range
// written high to low.
std::u16string PageText(LONG n) {
  std::vector<std::string> tokens;
  for (LONG lo = 1, k = 0; lo <= n; lo += 16, k++) {
    const LONG hi = lo + 15 < n ? lo + 15 : n;
    if (lo == hi)
      tokens.push_back(std::to_string(lo));
    else
      tokens.push_back(k % 2 ? std::to_string(hi) + "-" + std::to_string(lo) : std::to_string(lo) + "-" + std::to_string(hi));
  }
  std::string text;
  for (auto it = tokens.rbegin(); it != tokens.rend(); ++it) text += (text.empty() ? "" : ",") + *it;
  return std::u16string(text.begin(), text.end());
}

struct Bench {
  DriverContext *context = nullptr;
  PageRowTable *ownPages = nullptr;
  ControlRecord controls[2] = {};
  PageRecord page = {};
  PageRowTable table = {};
  HWND frame = nullptr;
  ChapterEntry *list = nullptr;

  Bench() {
    HANDLE printer = benchprinter::Printer().printer;
    if (!printer) return;
    context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    if (!context || !context->workArea) return;
    PageEngineState &state = context->workArea->pages;
    if (!state.chapterList) {
      state.chapterList = (BYTE *)MemAllocZeroed(kEntries * sizeof(ChapterEntry));
      if (!state.chapterList) return;
      state.chapterCount = kEntries;
    }
    if (state.chapterCount < kEntries) return;
    list = (ChapterEntry *)state.chapterList;
    frame = CreateWindowExW(0, u"Static", u"bench", WS_POPUP, 0, 0, 300, 300, nullptr, nullptr, nullptr, nullptr);
    controls[0].controlId = controls[0].aliasId = kCtlPageText;
    controls[0].item = ItemFindById(context, kItemPageText);
    controls[0].window = CreateWindowExW(0, u"Edit", nullptr, WS_CHILD, 0, 0, 100, 12, frame,
                                         (HMENU)(ULONG_PTR)kCtlPageText, nullptr, nullptr);
    controls[1].controlId = controls[1].aliasId = kCtlChapterList;
    controls[1].window = CreateWindowExW(0, u"ListBox", nullptr, WS_CHILD, 0, 20, 200, 200, frame,
                                         (HMENU)(ULONG_PTR)kCtlChapterList, nullptr, nullptr);
    for (DWORD i = 0; i + 1 < kEntries; i++) SendMessageW(controls[1].window, LB_ADDSTRING, 0, (LPARAM)u"ABCDEFG");
    page.pageId = kPageChapter;
    page.name = "bench";
    page.controls = controls;
    page.controlCount = 2;
    page.window = frame;
    table = {1, &page};
    ownPages = context->pageTable;
    context->pageTable = &table;
    ItemSetValueById(context, CHAPTER_ITEM_MAX, kEntries - 1);
    ItemSetValueById(context, CHAPTER_ITEM_TRAY_MAX, 8);
    ItemSetValueById(context, CHAPTER_ITEM_KIND, 0);
    ItemSetValueById(context, CHAPTER_ITEM_TRAY, 2);
    ItemSetValueById(context, CHAPTER_ITEM_PRINT, 0);
  }
  ~Bench() {
    if (frame) DestroyWindow(frame);
    if (context) {
      context->pageTable = ownPages;
      CtxFree(context, CTX_RELEASE_FREE);
    }
  }
  bool Ready() const { return context && list && frame && controls[0].item && controls[1].window; }

  void Clear() {
    memset(list, 0, kEntries * sizeof(ChapterEntry));
    ItemSetValueById(context, CHAPTER_ITEM_NUM, 0);
  }
  void Type(const std::u16string &text) { ItemSetText(context, controls[0].item, text.c_str()); }
  // Add from the field; false when the list did not get `pages` chapters.
  bool Add(LONG pages) {
    ChapterEditOnCommand(context, 300);
    return ItemGetValueById(context, CHAPTER_ITEM_NUM, nullptr) == (ULONGLONG)pages;
  }
  // The reading alone, on a copy of the text in work storage of the same sizes.
  LONG Parse(const std::u16string &text) {
    std::vector<WCHAR> buffer(513, 0);
    std::vector<LONG> values(512, 0);
    std::vector<WCHAR> texts(512 * 16, 0);
    memcpy(buffer.data(), text.data(), text.size() * sizeof(WCHAR));
    return ChapterParsePageText(context, &page, values.data(), buffer.data(), reinterpret_cast<WCHAR(*)[16]>(texts.data()));
  }
};

// Made after the bench printer, so ended before it.
Bench &Shared() {
  static Bench b;
  return b;
}

void BM_ChapterAdd(benchmark::State &state) {
  Bench &b = Shared();
  if (!b.Ready()) return state.SkipWithError("no bench printer or chapter list");
  const LONG pages = (LONG)state.range(0);
  b.Type(PageText(pages));
  for (auto _ : state) {
    state.PauseTiming();
    b.Clear();
    state.ResumeTiming();
    if (!b.Add(pages)) return state.SkipWithError("the add did not store every page");
  }
}
BENCHMARK(BM_ChapterAdd)->Arg(64)->Arg(256)->Arg(511)->Unit(benchmark::kMicrosecond);

void BM_ChapterParse(benchmark::State &state) {
  Bench &b = Shared();
  if (!b.Ready()) return state.SkipWithError("no bench printer or chapter list");
  const LONG pages = (LONG)state.range(0);
  const std::u16string text = PageText(pages);
  for (auto _ : state)
    if (b.Parse(text) != pages) return state.SkipWithError("the text did not read as its pages");
}
BENCHMARK(BM_ChapterParse)->Arg(64)->Arg(256)->Arg(511)->Unit(benchmark::kMicrosecond);

// Both in turn; "ratio" is the Add's time over the parse's.
void BM_ChapterAddAgainstParse(benchmark::State &state) {
  Bench &b = Shared();
  if (!b.Ready()) return state.SkipWithError("no bench printer or chapter list");
  const LONG pages = (LONG)state.range(0);
  const std::u16string text = PageText(pages);
  b.Type(text);
  using Clock = std::chrono::steady_clock;
  Clock::duration add{}, parse{};
  for (auto _ : state) {
    b.Clear();
    const Clock::time_point a = Clock::now();
    const bool added = b.Add(pages);
    const Clock::time_point m = Clock::now();
    const LONG read = b.Parse(text);
    const Clock::time_point e = Clock::now();
    if (!added || read != pages) return state.SkipWithError("the text did not read or add as its pages");
    add += m - a;
    parse += e - m;
  }
  if (parse.count() > 0) state.counters["ratio"] = (double)add.count() / (double)parse.count();
}
BENCHMARK(BM_ChapterAddAgainstParse)->Arg(64)->Arg(256)->Arg(511)->Unit(benchmark::kMicrosecond);

}  // namespace
