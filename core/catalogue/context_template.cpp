// The read-only context template and the lookup of a supported driver name.
#include "core/catalogue/context_template.h"

namespace {

// Images that new contexts start their devmode and work area from: zeros, but for the picture
// tones, which start at 50 (no adjustment).
constexpr BYTE kZeroDevmode[DEVMODE_BUFFER_SIZE] = {};
constexpr WorkArea MakeWorkAreaTemplate() {
  WorkArea work = {};
  for (BYTE &tone : work.pictures.tones) tone = 50;
  return work;
}
constexpr WorkArea kWorkAreaTemplate = MakeWorkAreaTemplate();

constexpr ContextTemplate kContextTemplate = {
    nullptr,               // printer handle
    nullptr,               // second handle
    0,                     // current page id
    &gItemTable,
    &gPageTable,
    &gItemSymbolTable,
    &gValueSymbolTableA,
    &gValueSymbolTableB,
    &gMessageSymbolTable,
    &gDriverDescriptor,
    kZeroDevmode,
    nullptr,               // compiled model
    &kWorkAreaTemplate,
    nullptr,               // language resource library
    nullptr,               // picture resource library
};

// Exact, case-sensitive comparison of two wide strings.
BOOL WideEquals(LPCWSTR a, LPCWSTR b) {
  while (*a && *a == *b) a++, b++;
  return *a == *b;
}

}  // namespace

const ContextTemplate *CtxGetTemplate(void) { return &kContextTemplate; }

const DriverModelEntry *DriverFindModelEntry(const DriverContext *context, LPCWSTR name) {
  if (!context || !context->descriptor || !name) return nullptr;
  const DriverModelTable *table = context->descriptor->slots[DESC_MODEL_TABLE].models;
  if (!table) return nullptr;
  SHORT count = (SHORT)table->count;
  for (SHORT i = 0; i < count; i++) {
    const DriverModelEntry *row = &table->rows[i];
    if (row->name && WideEquals(row->name, name)) return row;
  }
  return nullptr;
}
