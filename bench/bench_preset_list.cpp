// Painting the preset icon list of 16 presets (each entry loads its preset into the settings,
// composes the page preview from them and puts the settings back) against painting the page
// preview once, on the bench printer with its own picture library. BM_PresetListAgainstPreview
// reports the ratio of the two as the counter "ratio".
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include <windows.h>
#include "bench/bench_printer.h"
#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/model/model_nodes.h"
#include "core/system/ini.h"
#include "storage/presets.h"
#include "ui64/pages/page_bind.h"
#include "ui64/pages/preset_list.h"
#include "ui64/pages/static_kinds.h"

namespace {

constexpr LONG kPresets = 16;
constexpr WORD kPageId = 1001, kIconList = 2001, kPreview = 2039;
constexpr LONG kCellWidth = 108, kCellHeight = 107;
// The preview shows the duplex binding's picture; each preset holds a binding of its own.
constexpr WORD kItemDuplexType = 94;
static constexpr WORD kBindings[] = {6327, 6329, 6328};

struct Bench {
  DriverContext *context = nullptr;
  PageRowTable *ownPages = nullptr;
  std::vector<ControlRecord> controls;
  PageRecord page = {};
  PageRowTable table = {};
  HWND frame = nullptr;
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ previous = nullptr;

  Bench() {
    HANDLE printer = benchprinter::Printer().printer;
    if (!printer) return;
    context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    if (!context || !context->devmode || !context->model) return;
    WCHAR dir[MAX_PATH] = {};
    if (PathGetMachineDir(dir, MAX_PATH, context)) CreateDirectoryW(dir, nullptr);
    WritePresets();

    frame = CreateWindowExW(0, u"Static", u"bench", WS_POPUP, 0, 0, 300, 300, nullptr, nullptr, nullptr, nullptr);
    HWND list = CreateWindowExW(0, u"ListBox", nullptr, WS_CHILD | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, 0, 0,
                                kCellWidth + 20, kCellHeight * 2, frame, (HMENU)(ULONG_PTR)kIconList, nullptr, nullptr);
    HWND preview = CreateWindowExW(0, u"Static", nullptr, WS_CHILD, 150, 0, 100, 140, frame,
                                   (HMENU)(ULONG_PTR)kPreview, nullptr, nullptr);
    const ItemSymbol *binding = ItemSymbolFindByName("ZVX_IDC_EDIT_CHOICE_DUPLEX_TYPE");
    ControlRecord icons = {};
    icons.controlId = kIconList;
    icons.kind = 50;
    icons.buddy = (SHORT)kPreview;
    icons.window = list;
    ControlRecord picture = {};
    picture.controlId = kPreview;
    picture.kind = 2;
    picture.window = preview;
    if (binding) {
      picture.symbol = (SHORT)binding->symbol;
      picture.node = (UiNode *)ModelGetNodeBySymbol(context, picture.symbol);
      picture.item = ItemFindBySymbol(context, binding->symbol);
    }
    controls = {icons, picture};
    page.pageId = kPageId;
    page.flags = PAGE_DOCUMENT;
    page.name = "bench";
    page.controls = controls.data();
    page.controlCount = (SHORT)controls.size();
    page.window = frame;
    table = {1, &page};
    ownPages = context->pageTable;
    context->pageTable = &table;
    PageBindControls(context, nullptr);
    controls[1].node = picture.node;
    controls[1].item = picture.item;
    for (LONG n = 0; n < kPresets; n++) {
      WCHAR key[PRESET_KEY_CHARS] = {};
      PresetFormatKey(key, n, PRESET_KEY_PATH);
      LRESULT at = SendMessageW(list, LB_ADDSTRING, 0, (LPARAM)key);
      SendMessageW(list, LB_SETITEMDATA, (WPARAM)at, 119 + n);
    }
    HDC screen = GetDC(nullptr);
    dc = CreateCompatibleDC(screen);
    bitmap = CreateCompatibleBitmap(screen, kCellWidth, kCellHeight);
    previous = SelectObject(dc, bitmap);
    ReleaseDC(nullptr, screen);
  }
  ~Bench() {
    if (dc) {
      SelectObject(dc, previous);
      DeleteObject(bitmap);
      DeleteDC(dc);
    }
    if (frame) DestroyWindow(frame);
    if (context) {
      context->pageTable = ownPages;
      CtxFree(context, CTX_RELEASE_FREE);
    }
  }
  bool Ready() const { return context && frame && dc && controls.size() == 2 && controls[1].node; }

  // Sixteen presets, each in a user file of its own with a name and a duplex binding.
  void WritePresets() {
    LPCWSTR file = PathGetUserSettingsFile(context);
    const LPCWSTR section = PrnGetPrinterName(context);
    std::vector<BYTE> saved(context->devmode, context->devmode + DEVMODE_BUFFER_SIZE);
    for (LONG n = 0; n < kPresets; n++) {
      if (!PresetEnsureUserFile(context, n)) return;
      const std::string number = std::to_string(n + 1);
      std::u16string name = u"Preset " + std::u16string(number.begin(), number.end());
      ItemSetText(context, ItemFindById(context, 925), name.c_str());
      ItemSetUiValueById(context, kItemDuplexType, kBindings[n % 3]);
      if (!PresetSaveByIndex(context, n)) return;
      IniSetString(section, PRESET_KEY_COUNT, std::u16string(number.begin(), number.end()).c_str(), file);
    }
    memcpy(context->devmode, saved.data(), saved.size());
  }

  void PaintList() {
    for (LONG n = 0; n < kPresets; n++) {
      DRAWITEMSTRUCT item = {ODT_LISTBOX, kIconList, (UINT)n, ODA_DRAWENTIRE, n == 1 ? (UINT)ODS_SELECTED : 0u,
                             controls[0].window, dc, {0, 0, kCellWidth, kCellHeight}, (ULONG_PTR)(119 + n)};
      CtlPresetListDraw(context, &page, &controls[0], WM_DRAWITEM, kIconList, (LPARAM)&item);
    }
  }
  void PaintPreview() {
    const RECT cell = {0, 0, kCellWidth, kCellHeight};
    CtlPaintPicture(context, &page, &controls[1], dc, &cell);
  }
};

// Made after the bench printer, so ended before it.
Bench &Shared() {
  static Bench b;
  return b;
}

void BM_PresetList16(benchmark::State &state) {
  Bench &b = Shared();
  if (!b.Ready()) return state.SkipWithError("no bench printer, model or preview node");
  for (auto _ : state) b.PaintList();
}
BENCHMARK(BM_PresetList16)->Unit(benchmark::kMillisecond);

void BM_PagePreview(benchmark::State &state) {
  Bench &b = Shared();
  if (!b.Ready()) return state.SkipWithError("no bench printer, model or preview node");
  for (auto _ : state) b.PaintPreview();
}
BENCHMARK(BM_PagePreview)->Unit(benchmark::kMicrosecond);

// Both in turn; "ratio" is the list's time over the preview's.
void BM_PresetListAgainstPreview(benchmark::State &state) {
  Bench &b = Shared();
  if (!b.Ready()) return state.SkipWithError("no bench printer, model or preview node");
  using Clock = std::chrono::steady_clock;
  Clock::duration list{}, preview{};
  for (auto _ : state) {
    const Clock::time_point a = Clock::now();
    b.PaintList();
    const Clock::time_point m = Clock::now();
    b.PaintPreview();
    const Clock::time_point e = Clock::now();
    list += m - a;
    preview += e - m;
  }
  if (preview.count() > 0) state.counters["ratio"] = (double)list.count() / (double)preview.count();
}
BENCHMARK(BM_PresetListAgainstPreview)->Unit(benchmark::kMillisecond);

}  // namespace
