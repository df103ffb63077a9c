// The service library's variants of the shared core routines.
#include "core/context/library_start.h"

static constexpr CtxVariant kContextVariant = {
    CtxPagesCopy,
    CtxPagesFree,
    CtxLibrariesFree,
    CtxInstallTransferNone,
};

extern const LibraryVariants gLibraryVariants = {
    FALSE,  // records its module handle
    &kContextVariant,
};
