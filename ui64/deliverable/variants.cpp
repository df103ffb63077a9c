// The printer interface library's variants of the shared core routines.
#include "core/context/library_start.h"

static constexpr CtxVariant kContextVariant = {
    CtxPagesCopy,
    CtxPagesFree,
    CtxLibrariesFree,
    CtxInstallTransfer,
};

extern const LibraryVariants gLibraryVariants = {
    TRUE,  // records its module handle
    &kContextVariant,
};
