// Each deliverable's variant table, compiled once for the tests under a namespace of its own
// (ui, gr, exc), so a test can start the shared core as any of the three libraries starts it.
#pragma once
#include "core/context/library_start.h"

namespace ui {
extern const LibraryVariants gLibraryVariants;
}
namespace gr {
extern const LibraryVariants gLibraryVariants;
}
namespace exc {
extern const LibraryVariants gLibraryVariants;
}
