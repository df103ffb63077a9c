// Generated table: regenerate it rather than editing it by hand.
// The property-sheet pages in table order {page id, symbol, flags, name, title string id,
// controls, control count, window, open}. The control arrays are the generated rows of the page
// templates (core/catalogue/control_rows.cpp); `zeptres rows` rewrites their two fields here. A
// page without a template has none.
#include "core/catalogue/control_rows.h"
#include "core/catalogue/tables.h"

namespace {

// Row i holds symbol 285 + i, from 285 in row 0 to 363 in row 78, and the same numbers and names
// stand in the item symbol table of symbol_catalogue.cpp, so adding or moving a page means
// renumbering both. Page ids are not in ascending order (1006, 1010, 1011, 1009, 1008), so finding
// a page by id takes a scan, not a binary search. The PAGE_FILE_ rows have a null control array
// with count 0, so the count must bound any walk over controls. The const_cast only fits the
// record's non-const field: treat the control rows as read-only.
constexpr PageRecord kPageRows[] = {
    {1001,  285, PAGE_DOCUMENT,                     "ZVX_IDD_PRESET",                        20101, const_cast<ControlRecord *>(gControlRows1001), 42, nullptr, 0},  // 0
    {1002,  286, PAGE_DOCUMENT | PAGE_PRESET_APPLY, "ZVX_IDD_BASIC",                         22001, const_cast<ControlRecord *>(gControlRows1002), 54, nullptr, 0},
    {1003,  287, PAGE_DOCUMENT | PAGE_PRESET_APPLY, "ZVX_IDD_EDIT",                          22301, const_cast<ControlRecord *>(gControlRows1003), 45, nullptr, 0},
    {1004,  288, PAGE_DOCUMENT | PAGE_PRESET_APPLY, "ZVX_IDD_FINISH",                        22701, const_cast<ControlRecord *>(gControlRows1004), 30, nullptr, 0},
    {1005,  289, PAGE_DOCUMENT | PAGE_PRESET_APPLY, "ZVX_IDD_OTHERS",                        22801, const_cast<ControlRecord *>(gControlRows1005), 20, nullptr, 0},
    {1006,  290, PAGE_DOCUMENT,                     "ZVX_IDD_PRINTQUALITY",                  21401, const_cast<ControlRecord *>(gControlRows1006), 39, nullptr, 0},  // 5
    {1010,  291, PAGE_DOCUMENT | PAGE_MODAL,        "ZVX_IDD_DIALOG_INIT",                   20301, const_cast<ControlRecord *>(gControlRows1010), 49, nullptr, 0},
    {1011,  292, PAGE_DEVICE | PAGE_MODAL,          "ZVX_IDD_DIALOG_OPTION",                 21001, const_cast<ControlRecord *>(gControlRows1011), 27, nullptr, 0},
    {1009,  293, PAGE_DEVICE,                       "ZVX_IDD_TTF",                           23201, const_cast<ControlRecord *>(gControlRows1009), 10, nullptr, 0},
    {1008,  294, PAGE_DEVICE,                       "ZVX_IDD_USER_CODE",                     23301, const_cast<ControlRecord *>(gControlRows1008), 5, nullptr, 0},
    {1015,  295, PAGE_DEVICE | PAGE_MODAL,          "ZVX_IDD_DIALOG_PRINTPOST",              20801, const_cast<ControlRecord *>(gControlRows1015), 23, nullptr, 0},  // 10
    {1007,  296, PAGE_MODAL,                        "ZVX_IDD_MAINTENANCE",                       0, const_cast<ControlRecord *>(gControlRows1007), 14, nullptr, 0},
    {1012,  297, PAGE_MODAL,                        "ZVX_IDD_DIALOG_ROTATION",                   0, const_cast<ControlRecord *>(gControlRows1012), 8, nullptr, 0},
    {1013,  298, PAGE_MODAL,                        "ZVX_IDD_DIALOG_UNIT",                       0, const_cast<ControlRecord *>(gControlRows1013), 6, nullptr, 0},
    {1014,  299, PAGE_MODAL,                        "ZVX_IDD_DIALOG_SORT",                       0, const_cast<ControlRecord *>(gControlRows1014), 11, nullptr, 0},
    {1016,  300, PAGE_MODAL,                        "ZVX_IDD_DIALOG_ACTION",                     0, const_cast<ControlRecord *>(gControlRows1016), 14, nullptr, 0},  // 15
    {1017,  301, PAGE_MODAL,                        "ZVX_IDD_DIALOG_FREESIZE",                   0, const_cast<ControlRecord *>(gControlRows1017), 26, nullptr, 0},
    {1018,  302, PAGE_MODAL,                        "ZVX_IDD_DIALOG_SCALE",                      0, const_cast<ControlRecord *>(gControlRows1018), 13, nullptr, 0},
    {1019,  303, PAGE_MODAL,                        "ZVX_IDD_DIALOG_PRINTTYPE",                  0, const_cast<ControlRecord *>(gControlRows1019), 14, nullptr, 0},
    {1020,  304, PAGE_MODAL,                        "ZVX_IDD_DIALOG_STATUS",                     0, const_cast<ControlRecord *>(gControlRows1020), 3, nullptr, 0},
    {1021,  305, PAGE_NESTED,                       "ZVX_IDD_DIALOG_USER_PQC",               21601, const_cast<ControlRecord *>(gControlRows1021), 11, nullptr, 0},  // 20
    {1038,  306, PAGE_NESTED,                       "ZVX_IDD_DIALOG_USER_BALANCE",           23601, const_cast<ControlRecord *>(gControlRows1038), 13, nullptr, 0},
    {4004,  307, PAGE_NESTED,                       "ZVX_IDD_DIALOG_USER_TTF",               21701, const_cast<ControlRecord *>(gControlRows4004), 6, nullptr, 0},
    {1029,  308, PAGE_NESTED,                       "ZVX_IDD_DIALOG_USER_OTHERS",            21801, const_cast<ControlRecord *>(gControlRows1029), 1, nullptr, 0},
    {1022,  309, PAGE_MODAL,                        "ZVX_IDD_DIALOG_STAMP_CHAR",                 0, const_cast<ControlRecord *>(gControlRows1022), 29, nullptr, 0},
    {1023,  310, PAGE_MODAL,                        "ZVX_IDD_DIALOG_STAMP_IMAGE",                0, const_cast<ControlRecord *>(gControlRows1023), 16, nullptr, 0},  // 25
    {1024,  311, PAGE_MODAL,                        "ZVX_IDD_DIALOG_MARGIN",                     0, const_cast<ControlRecord *>(gControlRows1024), 34, nullptr, 0},
    {1030,  312, PAGE_MODAL,                        "ZVX_IDD_DIALOG_COVER",                      0, const_cast<ControlRecord *>(gControlRows1030), 17, nullptr, 0},
    {1031,  313, PAGE_MODAL,                        "ZVX_IDD_DIALOG_MARK",                       0, const_cast<ControlRecord *>(gControlRows1031), 13, nullptr, 0},
    {1034,  314, PAGE_MODAL,                        "ZVX_IDD_DIALOG_REMOTE",                     0, const_cast<ControlRecord *>(gControlRows1034), 8, nullptr, 0},
    {1041,  315, PAGE_MODAL,                        "ZVX_IDD_DIALOG_FREESIZE_INPUT",             0, const_cast<ControlRecord *>(gControlRows1041), 27, nullptr, 0},  // 30
    {1035,  316, PAGE_MODAL,                        "ZVX_IDD_DIALOG_ADDRESS",                    0, const_cast<ControlRecord *>(gControlRows1035), 13, nullptr, 0},
    {1036,  317, PAGE_MODAL,                        "ZVX_IDD_DIALOG_ICM",                        0, const_cast<ControlRecord *>(gControlRows1036), 12, nullptr, 0},
    {1037,  318, PAGE_MODAL,                        "ZVX_IDD_DIALOG_OVERLAY",                    0, const_cast<ControlRecord *>(gControlRows1037), 9, nullptr, 0},
    {1039,  319, PAGE_MODAL,                        "ZVX_IDD_DIALOG_INPUT_HFSTRING",             0, const_cast<ControlRecord *>(gControlRows1039), 5, nullptr, 0},
    {1040,  320, PAGE_MODAL,                        "ZVX_IDD_DIALOG_COMMAND",                    0, const_cast<ControlRecord *>(gControlRows1040), 10, nullptr, 0},  // 35
    {1042,  321, PAGE_MODAL,                        "ZVX_IDD_CVRMARK",                           0, const_cast<ControlRecord *>(gControlRows1042), 21, nullptr, 0},
    {1043,  322, PAGE_MODAL,                        "ZVX_IDD_DIALOG_BACKCOVER",                  0, const_cast<ControlRecord *>(gControlRows1043), 14, nullptr, 0},
    {1044,  323, PAGE_MODAL,                        "ZVX_IDD_DIALOG_CHAPTER",                    0, const_cast<ControlRecord *>(gControlRows1044), 24, nullptr, 0},
    {4014,  324, PAGE_MODAL,                        "ZVX_IDD_DIALOG_REVERSECOVER",               0, const_cast<ControlRecord *>(gControlRows4014), 13, nullptr, 0},
    {4015,  325, PAGE_FILE_FOLDER,                  "ZVX_IDD_DIALOG_CREATE_MIDFILES",            0, nullptr, 0, nullptr, 0},  // 40
    {4016,  326, PAGE_MODAL,                        "ZVX_IDD_MASTERPRINT",                       0, const_cast<ControlRecord *>(gControlRows4016), 26, nullptr, 0},
    {4017,  327, PAGE_MODAL,                        "ZVX_IDD_DIALOG_ILLEGALCOPY_PROTECT",        0, const_cast<ControlRecord *>(gControlRows4017), 40, nullptr, 0},
    {4018,  328, PAGE_MODAL,                        "ZVX_IDD_DIALOG_PAPER_POS",                  0, const_cast<ControlRecord *>(gControlRows4018), 10, nullptr, 0},
    {4019,  329, PAGE_DEVICE | PAGE_MODAL,          "ZVX_IDD_ADVANCED",                      25112, const_cast<ControlRecord *>(gControlRows4019), 2, nullptr, 0},
    {4020,  330, PAGE_MODAL,                        "ZVX_IDD_DIALOG_ATPASSWORD_INPUT",           0, const_cast<ControlRecord *>(gControlRows4020), 3, nullptr, 0},  // 45
    {4021,  331, PAGE_MODAL,                        "ZVX_IDD_DIALOG_NETWORK_KEY_INPUT",          0, const_cast<ControlRecord *>(gControlRows4021), 3, nullptr, 0},
    {4022,  332, PAGE_MODAL,                        "ZVX_IDD_DIALOG_AUTHENTICATION",             0, const_cast<ControlRecord *>(gControlRows4022), 5, nullptr, 0},
    {4023,  333, PAGE_MODAL,                        "ZVX_IDD_UTILITY",                           0, const_cast<ControlRecord *>(gControlRows4023), 11, nullptr, 0},
    {4024,  334, PAGE_MODAL,                        "ZVX_IDD_DIALOG_DENSITY",                    0, const_cast<ControlRecord *>(gControlRows4024), 11, nullptr, 0},
    {4025,  335, PAGE_MODAL,                        "ZVX_IDD_DIALOG_IMAGEOVERLAY",               0, const_cast<ControlRecord *>(gControlRows4025), 18, nullptr, 0},  // 50
    {4026,  336, PAGE_MODAL,                        "ZVX_IDD_DIALOG_ROTATION2",                  0, const_cast<ControlRecord *>(gControlRows4026), 11, nullptr, 0},
    {4027,  337, PAGE_MODAL,                        "ZVX_IDD_DIALOG_VERSION2",                   0, const_cast<ControlRecord *>(gControlRows4027), 3, nullptr, 0},
    {4028,  338, PAGE_MODAL,                        "ZVX_IDD_DIALOG_ROTATION3",                  0, const_cast<ControlRecord *>(gControlRows4028), 21, nullptr, 0},
    {4029,  339, PAGE_MODAL,                        "ZVX_IDD_DIALOG_DISKLIMIT",                  0, const_cast<ControlRecord *>(gControlRows4029), 3, nullptr, 0},
    {4030,  340, PAGE_MODAL,                        "ZVX_IDD_MASTERPRINT2",                      0, const_cast<ControlRecord *>(gControlRows4030), 35, nullptr, 0},  // 55
    {4031,  341, PAGE_MODAL,                        "ZVX_IDD_DIALOG_LIMITATION",                 0, const_cast<ControlRecord *>(gControlRows4031), 21, nullptr, 0},
    {4032,  342, PAGE_MODAL,                        "ZVX_IDD_DIALOG_LIMITATION_STATUS",          0, const_cast<ControlRecord *>(gControlRows4032), 3, nullptr, 0},
    {4033,  343, PAGE_MODAL,                        "ZVX_IDD_DIALOG_EXTENSIONS",                 0, const_cast<ControlRecord *>(gControlRows4033), 2, nullptr, 0},
    {4034,  344, PAGE_MODAL,                        "ZVX_IDD_DIALOG_FOLDING",                    0, const_cast<ControlRecord *>(gControlRows4034), 15, nullptr, 0},
    {1065,  345, PAGE_MODAL,                        "ZVX_IDD_DIALOG_HIDDEN_FUNC",                0, const_cast<ControlRecord *>(gControlRows1065), 5, nullptr, 0},  // 60
    {1032,  346, PAGE_MODAL,                        "ZVX_IDD_DIALOG_SAVE_PRESET",            21301, const_cast<ControlRecord *>(gControlRows1032), 7, nullptr, 0},
    {1033,  347, PAGE_MODAL,                        "ZVX_IDD_DIALOG_SAVE_USER",                  0, const_cast<ControlRecord *>(gControlRows1033), 5, nullptr, 0},
    {1025,  348, PAGE_MODAL,                        "ZVX_IDD_DIALOG_VERSION",                    0, const_cast<ControlRecord *>(gControlRows1025), 11, nullptr, 0},
    {1026,  349, PAGE_MODAL,                        "ZVX_IDD_DIALOG_USERCODE_CHANGE",            0, const_cast<ControlRecord *>(gControlRows1026), 3, nullptr, 0},
    {1027,  350, PAGE_MODAL,                        "ZVX_IDD_DIALOG_USERCODE_INPUT",             0, const_cast<ControlRecord *>(gControlRows1027), 6, nullptr, 0},  // 65
    {1028,  351, PAGE_MODAL,                        "ZVX_IDD_DIALOG_USERCODE_CONFIRMATION",      0, const_cast<ControlRecord *>(gControlRows1028), 5, nullptr, 0},
    {4005,  352, PAGE_MODAL,                        "ZVX_IDD_DIALOG_PASSWORD_INPUT",             0, const_cast<ControlRecord *>(gControlRows4005), 2, nullptr, 0},
    {4006,  353, PAGE_MODAL,                        "ZVX_IDD_DLG_STATUS",                        0, const_cast<ControlRecord *>(gControlRows4006), 1, nullptr, 0},
    {4001,  354, PAGE_FILE_OPEN,                    "ZVX_FILEOPEN",                              0, nullptr, 0, nullptr, 0},
    {4002,  355, PAGE_FILE_SETTINGS,                "ZVX_ZSTOPENSAVE",                           0, nullptr, 0, nullptr, 0},  // 70
    {4003,  356, PAGE_FILE_REFER,                   "ZVX_FILEREFER",                             0, nullptr, 0, nullptr, 0},
    {4007,  357, PAGE_FILE_OVERLAY_SAVE,            "ZVX_ZPOSAVE",                               0, nullptr, 0, nullptr, 0},
    {4008,  358, PAGE_FILE_OVERLAY_REFER,           "ZVX_ZPOREFER",                              0, nullptr, 0, nullptr, 0},
    {4009,  359, PAGE_FILE_SAVE,                    "ZVX_FILESAVE",                              0, nullptr, 0, nullptr, 0},
    {4010,  360, PAGE_MODAL,                        "ZVX_IDD_DIALOG_USER_ICMMODE",               0, const_cast<ControlRecord *>(gControlRows4010), 2, nullptr, 0},  // 75
    {4011,  361, PAGE_MODAL,                        "ZVX_IDD_CMMADDPROFILE",                     0, const_cast<ControlRecord *>(gControlRows4011), 5, nullptr, 0},
    {4012,  362, PAGE_MODAL,                        "ZVX_IDD_CMMMODPROFILE",                     0, const_cast<ControlRecord *>(gControlRows4012), 5, nullptr, 0},
    {4013,  363, PAGE_MODAL,                        "ZVX_IDD_DIALOG_ORIENTATION",                0, const_cast<ControlRecord *>(gControlRows4013), 11, nullptr, 0},
};

}  // namespace

// A const object at namespace scope has internal linkage by default, so extern is what lets other
// files link to this table while the rows themselves stay private to this one. The count comes
// from the array size, 363 - 285 + 1 = 79 rows, and follows the rows when the table is
// regenerated. There is no closing zero row, so a loop must stop at the count. The rows are
// constexpr: window and open are null and 0 in each of them and cannot be written here, so
// changing state has to live in a copy.
extern const PageTable gPageTable = {sizeof kPageRows / sizeof kPageRows[0], kPageRows};
