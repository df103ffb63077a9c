// The printer escapes of the graphics library, chosen by number from one table.
#include "gr64/lib/escapes/escapes.h"

#include "gr64/lib/escapes/named_string_table.h"
#include "gr64/lib/pdev/hooks.h"
#include "gr64/lib/pdev/pdev.h"
#include "gr64/lib/pdev/pool.h"
#include "ui64/ui/named_strings.h"

namespace {

// An escape's work: the input (null with size 0 when there is none) and the output buffer (null
// with size 0 when absent). Its result is DrvEscape's.
typedef ULONG (*EscapeHandler)(Pdev *pdev, ULONG inputSize, const void *input, ULONG outputSize, void *output);

// Escape 122: the interface library's named strings, kept in the Pdev's own table, made from
// its pool at the first receipt.
ULONG EscapeNamedStrings(Pdev *pdev, ULONG inputSize, const void *input, ULONG, void *) {
  if (!pdev->namedStrings) {
    auto *table = static_cast<NamedStringTable *>(PoolAlloc(pdev->pool, sizeof(NamedStringTable)));
    if (!table) return 0;
    NamedStringTableInit(table);
    pdev->namedStrings = table;
  }
  NamedStringsReceive(pdev->namedStrings, input, inputSize);
  return 1;
}

struct EscapeRow {
  ULONG escape;
  EscapeHandler handler;
};
static constexpr EscapeRow kEscapes[] = {
    {ESCAPE_NAMED_STRINGS, EscapeNamedStrings},
};

const EscapeRow *FindEscape(ULONG escape) {
  for (const EscapeRow &row : kEscapes)
    if (row.escape == escape) return &row;
  return nullptr;
}

}  // namespace

ULONG EscapeIsSupported(const Pdev *, ULONG escape) { return FindEscape(escape) ? 1 : 0; }

ULONG APIENTRY DrvEscape(SURFOBJ *surface, ULONG escape, ULONG inputSize, PVOID input, ULONG outputSize,
                         PVOID output) {
  Pdev *pdev = PdevOfSurface(surface);
  if (!PdevCheck(pdev)) return 0;
  if (EscapeIsSupported(pdev, escape) != 1) return 0;
  if (!input) inputSize = 0;
  if (!output) outputSize = 0;
  return FindEscape(escape)->handler(pdev, inputSize, input, outputSize, output);
}
