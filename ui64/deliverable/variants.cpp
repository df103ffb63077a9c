// The printer interface library's variants of the shared core routines.
#include "core/context/library_start.h"
#include "core/devmode/paper_geometry.h"
#include "core/devmode/public_fields.h"
#include "core/system/companions.h"
#include "core/items/services.h"
#include "ui64/pages/feature_sets.h"

static constexpr CtxVariant kContextVariant = {
    CtxPagesCopy,
    CtxPagesFree,
    CtxLibrariesFree,
    CtxInstallTransfer,
    BidiRefreshOnOpen,
};

static constexpr DevmodeVariant kDevmodeVariant = {
    ZeptDMWriteCommonBlockHead,
    CompanionIsInstalled,
    0,  // every step
    QualityApplyUserMacroShared,
    PaperApplyOutputSizeShared,
    DevmodeMergePaperFieldsShared,
    FreeSizeGetDimensionsShared,
};

// Actions on item 1018 run the built-in functions; the focus stays until the pages move it.
static constexpr RuleUiServices kRuleUi = {
    RuleRunBuiltInFunc,
    nullptr,
};

extern const LibraryVariants gLibraryVariants = {
    TRUE,  // records its module handle
    &kContextVariant,
    &kDevmodeVariant,
    &kRuleUi,
    gUiFeatureSets,
    UiControlMessageTaken,
};
