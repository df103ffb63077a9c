// The service library's variants of the shared core routines.
#include "core/context/library_start.h"
#include "core/devmode/paper_geometry.h"
#include "core/devmode/public_fields.h"
#include "core/items/services.h"
#include "core/system/companions.h"

static constexpr CtxVariant kContextVariant = {
    CtxPagesCopy,
    CtxPagesFree,
    CtxLibrariesFree,
    CtxInstallTransferNone,
    BidiRefreshOnOpen,
};

static constexpr DevmodeVariant kDevmodeVariant = {
    ZeptDMWriteCommonBlockEmpty,
    CompanionNoneInstalled,
    DEVMODE_OMIT_COMMON_IMPORT | DEVMODE_OMIT_JOB_INFO | DEVMODE_KEEP_LOCKED_DEFAULTS |
        DEVMODE_MACRO_QUALITY_LOW_ONLY | DEVMODE_LOCKS_ON_WIN9X_ONLY | DEVMODE_QUALITY_SAVE_ITEMS_ONLY |
        DEVMODE_HOLD_ADJUST_MODE_ON_LOAD,
    QualityApplyUserMacroShared,
    PaperApplyOutputSizeShared,
    DevmodeMergePaperFieldsShared,
    FreeSizeGetDimensionsShared,
};

extern const LibraryVariants gLibraryVariants = {
    FALSE,  // records its module handle
    &kContextVariant,
    &kDevmodeVariant,
    nullptr,  // actions on item 1018 store their value
    nullptr,  // each handle installs the service sets (ApiInstallFeatureSets)
};
