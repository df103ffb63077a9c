// The graphics library's variants of the shared core routines.
#include "core/context/library_start.h"
#include "core/devmode/paper_geometry.h"
#include "core/devmode/public_fields.h"
#include "core/system/companions.h"
#include "gr64/lib/settings/render_settings.h"

static constexpr CtxVariant kContextVariant = {
    CtxPagesNone,
    CtxPagesFree,
    CtxLibrariesFree,
    CtxInstallTransfer,
    BidiRefreshOnOpenRendering,
};

static constexpr DevmodeVariant kDevmodeVariant = {
    ZeptDMWriteCommonBlockEmpty,
    CompanionNoneInstalled,
    DEVMODE_OMIT_COMMON_IMPORT | DEVMODE_OMIT_COMPANION_REFRESH | DEVMODE_OMIT_JOB_INFO |
        DEVMODE_OMIT_SCRATCH_ON_LOAD | DEVMODE_FREE_SIZE_PLAIN_NAME,
    // The graphics library's own forms of the shared settings routines.
    QualityApplyUserMacroRendering,
    PaperApplyOutputSizeRendering,
    DevmodeMergePaperFieldsRendering,
    FreeSizeGetDimensionsRendering,
};

extern const LibraryVariants gLibraryVariants = {
    TRUE,  // records its module handle
    &kContextVariant,
    &kDevmodeVariant,
    nullptr,  // actions on item 1018 store their value
    RenderGetFeatureSets(),  // the core's feature handler sets with its own chapter handler
};
