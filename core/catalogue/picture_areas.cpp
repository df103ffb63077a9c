// The tray areas of the printer picture and the icon cells; see core/catalogue/picture_areas.h.
#include "core/catalogue/picture_areas.h"

namespace {

constexpr DWORD MODEL_CODE = 148;               // the model built into this driver
constexpr WORD ITEM_SOURCE_OPTION_1STEP = 10023;  // zdmSourceOptionType1Step
constexpr WORD ITEM_1STEP_OPTION_NUM = 10110;     // zdm1StepOptionNum

// Rows {model; rect; condition item A; value id; condition item B; value B; shifts}.
static constexpr PictureArea kSourceAreas[] = {
    {MODEL_CODE, {80, 52, 127, 70}, 0, 8, 0, 0, nullptr},                         // IDS_SOURCE_MULTI
    {MODEL_CODE, {80, 70, 127, 85}, 0, 2, 0, 0, nullptr},                         // IDS_SOURCE_TRAY1
    {MODEL_CODE, {80, 85, 127, 98}, ITEM_SOURCE_OPTION_1STEP, 3, 0, 0, nullptr},  // IDS_SOURCE_TRAY2
    {MODEL_CODE, {80, 98, 127, 111}, ITEM_SOURCE_OPTION_1STEP, 5, ITEM_1STEP_OPTION_NUM, 2, nullptr},  // IDS_SOURCE_TRAY3
    {0, {0, 0, 0, 0}, 0, 0, 0, 0, nullptr},  // end
};

static constexpr PictureArea kOutputAreas[] = {
    {0, {0, 0, 0, 0}, 0, 0, 0, 0, nullptr},  // end
};

// Rows {control; cell width; cell height}. The owner-drawn lists of the pages that are not
// built yet add their rows with those pages.
static constexpr IconSizeRow kIconSizes[] = {
    {2001, 108, 107},  // ZVX_IDC_PRESET_ICONLIST
    {2164, 0, 15},     // ZVX_IDC_OPTION_CHOICE_OPTION: a line holds its 13 x 13 check picture
    {2085, 0, 42},     // ZVX_IDC_EDIT_CHOICE_NUP_TYPE: a line holds its 40 x 40 page order picture
    {2086, 0, 42},     // ZVX_IDC_EDIT_CHOICE_NUP_TYPE_LAND: likewise
    {0, 0, 0},         // end
};

}  // namespace

const PictureArea *UiGetPictureSourceAreas(DWORD) { return kSourceAreas; }

const PictureArea *UiGetPictureOutputAreas(DWORD) { return kOutputAreas; }

const IconSizeRow *CtlGetIconSizeTable(void) { return kIconSizes; }
