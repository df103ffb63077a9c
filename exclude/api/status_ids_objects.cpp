// The handlers of status identifiers 38-58 and 257-269, one row per identifier.
#include "exclude/api/status_handlers.h"
#include "exclude/api/status_ids_objects.h"

namespace {

// Joins each status identifier of the group to the functions that set, check and read it, in that
// order within a row. Many rows name the same trio, so those functions depend on the id they are
// passed to know which setting is meant. A null place means the operation has no handler:
// identifier 54 can only be read. Identifier 51 pairs its own set and get with the check
// StatusCheckGoverningOn. The numbers have gaps, with no row for 44 or for 258 to 261, so an
// identifier cannot serve as an index into the table.
static constexpr StatusHandlerRow kObjectRows[] = {
    {38, StatusSetPlainObjects, StatusCheckPlainObjects, StatusGetPlainObjects},
    {39, StatusSetColor, StatusCheckColor, StatusGetColor},
    {40, StatusSetColor, StatusCheckColor, StatusGetColor},
    {41, StatusSetColor, StatusCheckColor, StatusGetColor},
    {42, StatusSetColor, StatusCheckColor, StatusGetColor},
    {43, StatusSetColorBalance, StatusCheckColorBalance, StatusGetColorBalance},
    {45, StatusSetPlainObjects, StatusCheckPlainObjects, StatusGetPlainObjects},
    {46, StatusSetColor, StatusCheckColor, StatusGetColor},
    {47, StatusSetHeaderFooter, StatusCheckHeaderFooter, StatusGetHeaderFooter},
    {48, StatusSetPlainObjects, StatusCheckPlainObjects, StatusGetPlainObjects},
    {49, StatusSetPlainObjects, StatusCheckPlainObjects, StatusGetPlainObjects},
    {50, StatusSetExtended, StatusCheckExtended, StatusGetExtended},
    {51, StatusSetFold, StatusCheckGoverningOn, StatusGetFold},
    {52, StatusSetPlainObjects, StatusCheckPlainObjects, StatusGetPlainObjects},
    {53, StatusSetPlainObjects, StatusCheckPlainObjects, StatusGetPlainObjects},
    {54, nullptr, nullptr, StatusGetAuthMode},
    {55, StatusSetCopyProtect, StatusCheckCopyProtect, StatusGetCopyProtect},
    {56, StatusSetPreset, StatusCheckPreset, StatusGetPreset},
    {57, StatusSetPlainObjects, StatusCheckPlainObjects, StatusGetPlainObjects},
    {58, StatusSetManualTray, StatusCheckManualTray, StatusGetManualTray},
    {257, StatusSetPlainObjects, StatusCheckPlainObjects, StatusGetPlainObjects},
    {262, StatusSetUserMacro, StatusCheckUserMacro, StatusGetUserMacro},
    {263, StatusSetPlainObjects, StatusCheckPlainObjects, StatusGetPlainObjects},
    {264, StatusSetTonerSave, StatusCheckTonerSave, StatusGetTonerSave},
    {265, StatusSetPlainObjects, StatusCheckPlainObjects, StatusGetPlainObjects},
    {266, StatusSetPlainObjects, StatusCheckPlainObjects, StatusGetPlainObjects},
    {267, StatusSetColor, StatusCheckColor, StatusGetColor},
    {268, StatusSetPlainObjects, StatusCheckPlainObjects, StatusGetPlainObjects},
    {269, StatusSetColor, StatusCheckColor, StatusGetColor},
};

}  // namespace

// The rows have static storage, so the returned pointer stays valid after the call. The count is
// worked out from the array, and a new row needs no other change here.
StatusHandlerTable StatusHandlersObjects(void) { return {kObjectRows, sizeof kObjectRows / sizeof kObjectRows[0]}; }
