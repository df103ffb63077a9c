// The printer interface library's variants of the shared core routines.
#include "core/context/library_start.h"
#include "core/system/companions.h"

static constexpr CtxVariant kContextVariant = {
    CtxPagesCopy,
    CtxPagesFree,
    CtxLibrariesFree,
    CtxInstallTransfer,
};

static constexpr DevmodeVariant kDevmodeVariant = {
    ZeptDMWriteCommonBlockHead,
    CompanionIsInstalled,
};

extern const LibraryVariants gLibraryVariants = {
    TRUE,  // records its module handle
    &kContextVariant,
    &kDevmodeVariant,
};
