// A driver context for the item tests, cloned from the read-only template the way a context
// is: item rows with their side blocks, pages with private control arrays, a descriptor copy,
// a work area and devmode buffers prepared as the library prepares them (area bases in every
// buffer, the private header in the live devmode).
#pragma once
#include <cstring>
#include <memory>
#include <vector>

#include "core/catalogue/context_template.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/devmode_history.h"

namespace itemtest {

// The bases every devmode buffer of the driver carries, as the tests expect them.
constexpr WORD kAreaBases[3] = {0, 1236, 6500};

// Writes chosen area bases into a buffer's private header (tests of item addressing).
inline void WriteAreaBases(BYTE *buffer, const WORD bases[3]) {
  for (int a = 0; a < 3; a++) {
    buffer[DEVMODE_AREA_BASES_OFFSET + 2 * a] = (BYTE)(bases[a] & 0xff);
    buffer[DEVMODE_AREA_BASES_OFFSET + 2 * a + 1] = (BYTE)(bases[a] >> 8);
  }
}

struct TestContext {
  DriverContext context = {};
  std::vector<ItemRow> rows;
  std::vector<ItemSideBlock> sides;
  ItemRowTable itemTable = {};
  std::vector<PageRecord> pages;
  std::vector<std::vector<ControlRecord>> controls;
  PageRowTable pageTable = {};
  DriverDescriptor descriptor = {};
  std::vector<BYTE> devmode, previous, lockDefault;
  std::unique_ptr<WorkArea> work;

  // The history levels a routine under test pushed are the driver's allocations: freed as the
  // driver frees a context's.
  ~TestContext() { DevmodeHistoryFree(&context); }
};

// Builds a context from the template; `withPages` false leaves the page table out, as a library
// without property-sheet pages does.
inline std::unique_ptr<TestContext> MakeTestContext(bool withPages = true) {
  const ContextTemplate *t = CtxGetTemplate();
  auto tc = std::make_unique<TestContext>();
  size_t n = (size_t)t->itemTable->count;
  tc->rows.resize(n);
  tc->sides.resize(n);
  for (size_t i = 0; i < n; i++) {
    const ItemDescriptor &d = t->itemTable->rows[i];
    tc->sides[i] = {d.valueMap, d.name};
    tc->rows[i] = {d.id, d.uiSymbol, d.type, d.offset, d.storeMode, d.section, d.key,
                   d.special, d.initialState & 0x3ff, &tc->sides[i], 0};
  }
  tc->itemTable = {n, tc->rows.data()};
  if (withPages) {
    size_t pc = (size_t)t->pageTable->count;
    tc->pages.assign(t->pageTable->rows, t->pageTable->rows + pc);
    tc->controls.resize(pc);
    for (size_t i = 0; i < pc; i++) {
      const PageRecord &p = t->pageTable->rows[i];
      tc->controls[i].assign(p.controls, p.controls + (p.controlCount > 0 ? p.controlCount : 0));
      tc->pages[i].controls = tc->controls[i].empty() ? nullptr : tc->controls[i].data();
    }
    tc->pageTable = {pc, tc->pages.data()};
  }
  tc->descriptor = *t->descriptor;
  for (std::vector<BYTE> *buffer : {&tc->devmode, &tc->previous, &tc->lockDefault}) {
    buffer->resize(DEVMODE_BUFFER_SIZE);
    DevmodeBufferInit(buffer->data());
  }
  tc->work = std::make_unique<WorkArea>(*t->workArea);
  tc->work->previousValues = tc->previous.data();
  tc->work->lockDefault = tc->lockDefault.data();

  DriverContext &c = tc->context;
  c.itemTable = &tc->itemTable;
  c.pageTable = withPages ? &tc->pageTable : nullptr;
  c.itemSymbols = t->itemSymbols;
  c.valueSymbolsA = t->valueSymbolsA;
  c.valueSymbolsB = t->valueSymbolsB;
  c.messageSymbols = t->messageSymbols;
  c.descriptor = &tc->descriptor;
  c.devmode = tc->devmode.data();
  c.workArea = tc->work.get();
  DevmodeWriteHeader(c.devmode, &c);
  return tc;
}

}  // namespace itemtest
