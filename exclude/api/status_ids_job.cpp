// Status identifier handlers of the print method, watermarks, finishing and job information:
// identifiers 10, 16, 17, 26 and 59-79.
#include "exclude/api/status_handlers.h"

#include <iterator>

#include "exclude/api/status_ids_job_handlers.h"

namespace {

// Connects each identifier with its set, check and get handlers, in that order, and hands the rows
// out as one table. Identifiers 63 and 75 can only be read, so their first two entries are null
// and a user of the table must test for that. 17 and 66 share StatusCheckAccept in place of a
// check of their own. Several rows repeat the shared plain handlers, which tell the settings apart
// by the identifier they are passed, so a new row of that kind also needs an entry in the plain
// item table.
static constexpr StatusHandlerRow kJobRows[] = {
    {10, StatusSetPrintMethod, StatusCheckPrintMethod, StatusGetPrintMethod},
    {16, StatusSetWatermark, StatusCheckWatermark, StatusGetWatermark},
    {17, StatusSetWatermarkId, StatusCheckAccept, StatusGetWatermarkId},
    {26, StatusSetUserId, StatusCheckUserId, StatusGetUserId},
    {59, StatusSetAuthUser, StatusCheckAuthUser, StatusGetAuthUser},
    {60, StatusSetAuthKey, StatusCheckAuthKey, StatusGetAuthKey},
    {61, StatusSetLoadShare, StatusCheckLoadShare, StatusGetLoadShare},
    {62, StatusSetIndexRotation, StatusCheckIndexRotation, StatusGetIndexRotation},
    {63, nullptr, nullptr, StatusGetTrayInfo},
    {64, StatusSetBackCover, StatusCheckBackCover, StatusGetBackCover},
    {65, StatusSetReverseCover, StatusCheckReverseCover, StatusGetReverseCover},
    {66, StatusSetCoverMedia, StatusCheckAccept, StatusGetCoverMedia},
    {67, StatusSetChapter, StatusCheckChapter, StatusGetChapter},
    {68, StatusSetEdgeCorner, StatusCheckEdgeCorner, StatusGetEdgeCorner},
    {69, StatusSetMarginOverlap, StatusCheckJobPlain, StatusGetJobPlain},
    {70, StatusSetCrops, StatusCheckCrops, StatusGetCrops},
    {71, StatusSetCreepMargin, StatusCheckCreepMargin, StatusGetCreepMargin},
    {72, StatusSetJobPlain, StatusCheckJobPlain, StatusGetJobPlain},
    {73, StatusSetPageSeparation, StatusCheckJobPlain, StatusGetPageSeparation},
    {74, StatusSetJobPlain, StatusCheckJobPlain, StatusGetJobPlain},
    {75, nullptr, nullptr, StatusGetReduceFont},
    {76, StatusSetJobPlain, StatusCheckJobPlain, StatusGetJobPlain},
    {77, StatusSetJobPlain, StatusCheckJobPlain, StatusGetJobPlain},
    {78, StatusSetJobPlain, StatusCheckJobPlain, StatusGetJobPlain},
    {79, StatusSetFolding, StatusCheckFolding, StatusGetFolding},
};

}  // namespace

// The table points to the static rows and stays valid after the return. The count comes from the
// array, so it follows when rows are added.
StatusHandlerTable StatusHandlersJob(void) { return {kJobRows, std::size(kJobRows)}; }
