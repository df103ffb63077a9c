// Generated table: regenerate it rather than editing it by hand.
// Maps from the codes a printer reports to the driver's items and values; see
// core/catalogue/lookup_tables.h.
#include <iterator>

#include "core/catalogue/lookup_tables.h"
#include "core/items/item_values.h"

namespace {

// Rows of this and the other maps hold the driver's value first and the printer's code last; the
// middle field is 0 throughout. BidiCodeMapLookup reads from the top and stops at the row whose
// value is 0, so a row placed after that one would not be found. Codes 105, 106 and 30 all give
// 10023 here: the value alone no longer tells them apart, which is why ItemSetOneStepOptionNum
// takes the reported code as well.
static constexpr BidiCodeMapEntry kOptionMap[] = {
    {10014, 0,   1},  // 0: zdmSourceOptionTypeDuplex
    {10018, 0, 104},  // zdmSourceOptionTypeLCT1
    {10020, 0, 102},  // zdmSourceOptionTypeBank
    {10022, 0,  16},  // zdmSourceOptionTypeMulti
    {10023, 0, 105},  // zdmSourceOptionType1Step
    {10023, 0, 106},  // 5: zdmSourceOptionType1Step
    {10023, 0,  30},  // zdmSourceOptionType1Step
    {10047, 0,   6},  // zdmOutputOptionTypeOutside
    {10056, 0,  31},  // zdmOutputOptionTypeUpperBin
    {10070, 0,   3},  // zdmOutputOptionTypeHDD
    {    0, 0,   0},
};

// Two pairs of codes share an item: 4 and 12 both give 10112, 7 and 11 both give 10136. The item
// therefore does not lead back to a single code.
static constexpr BidiCodeMapEntry kTrayFieldMap[] = {
    {10111, 0,   3},  // 0: zdmTrayField0
    {10112, 0,   4},  // zdmTrayField1
    {10112, 0,  12},  // zdmTrayField1
    {10113, 0,   5},  // zdmTrayField2
    {10114, 0,   6},  // zdmTrayField3
    {10116, 0,   8},  // 5: zdmTrayField5
    {10117, 0,   9},  // zdmTrayField6
    {10124, 0,  70},  // zdmTrayField13
    {10136, 0,   7},  // zdmTrayField25
    {10136, 0,  11},  // zdmTrayField25
    {10138, 0,   1},  // 10: zdmTrayField27
    {10139, 0,   2},  // zdmTrayField28
    {10140, 0, 101},  // zdmTrayField29
    {    0, 0,   0},
};

// Has the codes of kTrayFieldMap in the same row order, with each value 32 higher: code 3 gives
// 10111 there and 10143 here. The paper, media and lock maps continue the pattern at 64, 96 and
// 128 above the field map, so a row added to one of the five needs its counterpart in the other
// four.
static constexpr BidiCodeMapEntry kTrayOrientMap[] = {
    {10143, 0,   3},  // 0: zdmTrayOrient0
    {10144, 0,   4},  // zdmTrayOrient1
    {10144, 0,  12},  // zdmTrayOrient1
    {10145, 0,   5},  // zdmTrayOrient2
    {10146, 0,   6},  // zdmTrayOrient3
    {10148, 0,   8},  // 5: zdmTrayOrient5
    {10149, 0,   9},  // zdmTrayOrient6
    {10156, 0,  70},  // zdmTrayOrient13
    {10168, 0,   7},  // zdmTrayOrient25
    {10168, 0,  11},  // zdmTrayOrient25
    {10170, 0,   1},  // 10: zdmTrayOrient27
    {10171, 0,   2},  // zdmTrayOrient28
    {10172, 0, 101},  // zdmTrayOrient29
    {    0, 0,   0},
};

static constexpr BidiCodeMapEntry kTrayPaperMap[] = {
    {10175, 0,   3},  // 0: zdmTray1Paper
    {10176, 0,   4},  // zdmTray2Paper
    {10176, 0,  12},  // zdmTray2Paper
    {10177, 0,   5},  // zdmTray3Paper
    {10178, 0,   6},  // zdmTray4Paper
    {10180, 0,   8},  // 5: zdmTray6Paper
    {10181, 0,   9},  // zdmTray7Paper
    {10188, 0,  70},  // zdmTray14Paper
    {10200, 0,   7},  // zdmTray26PaperLCT1
    {10200, 0,  11},  // zdmTray26PaperLCT1
    {10202, 0,   1},  // 10: zdmTray28PaperManual
    {10203, 0,   2},  // zdmTray29PaperMulti
    {10204, 0, 101},  // zdmTray30PaperExt1
    {    0, 0,   0},
};

static constexpr BidiCodeMapEntry kTrayMediaMap[] = {
    {10207, 0,   3},  // 0: zdmTray1Media
    {10208, 0,   4},  // zdmTray2Media
    {10208, 0,  12},  // zdmTray2Media
    {10209, 0,   5},  // zdmTray3Media
    {10210, 0,   6},  // zdmTray4Media
    {10212, 0,   8},  // 5: zdmTray6Media
    {10213, 0,   9},  // zdmTray7Media
    {10220, 0,  70},  // zdmTray14Media
    {10232, 0,   7},  // zdmTray26MediaLCT1
    {10232, 0,  11},  // zdmTray26MediaLCT1
    {10234, 0,   1},  // 10: zdmTray28MediaManual
    {10235, 0,   2},  // zdmTray29MediaMulti
    {10236, 0, 101},  // zdmTray30MediaExt1
    {    0, 0,   0},
};

static constexpr BidiCodeMapEntry kTrayLockMap[] = {
    {10239, 0,   3},  // 0: zdmTrayLock0
    {10240, 0,   4},  // zdmTrayLock1
    {10240, 0,  12},  // zdmTrayLock1
    {10241, 0,   5},  // zdmTrayLock2
    {10242, 0,   6},  // zdmTrayLock3
    {10244, 0,   8},  // 5: zdmTrayLock5
    {10245, 0,   9},  // zdmTrayLock6
    {10252, 0,  70},  // zdmTrayLock13
    {10264, 0,   7},  // zdmTrayLock25
    {10264, 0,  11},  // zdmTrayLock25
    {10266, 0,   1},  // 10: zdmTrayLock27
    {10267, 0,   2},  // zdmTrayLock28
    {10268, 0, 101},  // zdmTrayLock29
    {    0, 0,   0},
};

// Covers the same 13 codes as the tray item maps but groups them differently. Codes 4 and 12,
// which share an item there, get separate values 3 and 5 here, while codes 1 and 2, which have
// separate items there, both give 4. Codes 7 and 11 share a value in both.
static constexpr BidiCodeMapEntry kTraySourceMap[] = {
    {    1, 0,   3},  // 0
    {    3, 0,   4},
    {    5, 0,  12},
    {    2, 0,   5},
    {  256, 0,   6},
    {  262, 0,   8},  // 5
    {  263, 0,   9},
    {   11, 0,  11},
    {   11, 0,   7},
    {    4, 0,   1},
    {    4, 0,   2},  // 10
    {  286, 0, 101},
    {  298, 0,  70},
    {    0, 0,   0},
};

// The model maps keep only codes 3, 4, 5 and 2, with the values the full maps give them. Code 12,
// for example, finds 10112 in kTrayFieldMap but gives 0 here.
static constexpr BidiCodeMapEntry kModelTrayFieldMap[] = {
    {10111, 0,   3},  // 0: zdmTrayField0
    {10112, 0,   4},  // zdmTrayField1
    {10113, 0,   5},  // zdmTrayField2
    {10139, 0,   2},  // zdmTrayField28
    {    0, 0,   0},
};

static constexpr BidiCodeMapEntry kModelTrayOrientMap[] = {
    {10143, 0,   3},  // 0: zdmTrayOrient0
    {10144, 0,   4},  // zdmTrayOrient1
    {10145, 0,   5},  // zdmTrayOrient2
    {10171, 0,   2},  // zdmTrayOrient28
    {    0, 0,   0},
};

static constexpr BidiCodeMapEntry kModelTrayPaperMap[] = {
    {10175, 0,   3},  // 0: zdmTray1Paper
    {10176, 0,   4},  // zdmTray2Paper
    {10177, 0,   5},  // zdmTray3Paper
    {10203, 0,   2},  // zdmTray29PaperMulti
    {    0, 0,   0},
};

static constexpr BidiCodeMapEntry kModelTrayMediaMap[] = {
    {10207, 0,   3},  // 0: zdmTray1Media
    {10208, 0,   4},  // zdmTray2Media
    {10209, 0,   5},  // zdmTray3Media
    {10235, 0,   2},  // zdmTray29MediaMulti
    {    0, 0,   0},
};

static constexpr BidiCodeMapEntry kModelTrayLockMap[] = {
    {10239, 0,   3},  // 0: zdmTrayLock0
    {10240, 0,   4},  // zdmTrayLock1
    {10241, 0,   5},  // zdmTrayLock2
    {10267, 0,   2},  // zdmTrayLock28
    {    0, 0,   0},
};

// Agrees with kTraySourceMap for its four codes: 3 gives 1, 4 gives 3, 5 gives 2 and 2 gives 4.
static constexpr BidiCodeMapEntry kModelTraySourceMap[] = {
    {    1, 0,   3},  // 0
    {    3, 0,   4},
    {    2, 0,   5},
    {    4, 0,   2},
    {    0, 0,   0},
};

// The first row is a real one, not an end row: its code is 0 but its value is 2048, so looking up
// code 0 gives 2048 while an unlisted code gives 0.
static constexpr BidiCodeMapEntry kPaperMap[] = {
    { 2048, 0,   0},  // 0
    {    1, 0,  23},
    {    3, 0,  58},
    {    5, 0,  21},
    {    6, 0,  27},
    {    7, 0,  25},  // 5
    {  512, 0,  69},
    {   66, 0,  72},
    {    8, 0,   5},
    {    9, 0,   9},
    {   11, 0,  13},  // 10
    {  269, 0,  73},
    {   12, 0,   7},
    {   13, 0,  11},
    {  518, 0,  75},
    {   14, 0,  62},  // 15
    {   28, 0,  31},
    {   31, 0,  33},
    {   37, 0,  52},
    {   43, 0,  34},
    {   82, 0,  70},  // 20
    {   70, 0,  17},
    {   88, 0,  15},
    {  513, 0,  28},
    {  514, 0,  60},
    {   20, 0,  53},  // 25
    {   27, 0,  32},
    {  517, 0,  64},
    {   93, 0,  66},
    { 2049, 0,   1},
    {  449, 0,   2},  // 30
    {  267, 0,  90},
    {  268, 0,  91},
    {  270, 0,  92},
    {  271, 0,  93},
    {  538, 0, 257},  // 35
    {  533, 0, 258},
    {  529, 0, 259},
    {  527, 0, 260},
    {  525, 0, 261},
    {  536, 0, 270},  // 40
    {  532, 0, 271},
    {  528, 0, 272},
    {  526, 0, 273},
    {  541, 0, 103},
    {  542, 0, 104},  // 45
    {  544, 0, 106},
    {  545, 0, 108},
    {  546, 0, 110},
    {  547, 0, 111},
    {  548, 0, 112},  // 50
    {  552, 0, 274},
    {  553, 0, 275},
    {  554, 0, 276},
    {  555, 0, 277},
    {  556, 0, 278},  // 55
    {  557, 0, 279},
    {  558, 0, 280},
    {  559, 0, 281},
    {  560, 0, 282},
    {  561, 0, 283},  // 60
    {  562, 0, 284},
    {    0, 0,   0},
};

// Gives values that also occur in kPaperMap, but from other codes: value 1 comes from code 23
// there and from code 22 here. Only codes 0, 1 and 2 stand in both tables, with the same values,
// so for these three a match does not tell which table applies. Not every value of kPaperMap has a
// row here; 513 has none.
static constexpr BidiCodeMapEntry kPaperMapRotated[] = {
    { 2048, 0,   0},  // 0
    {    1, 0,  22},
    {    3, 0,  57},
    {    5, 0,  20},
    {    6, 0,  26},
    {    7, 0,  24},  // 5
    {  512, 0,  56},
    {  268, 0,  88},
    {   66, 0,  86},
    {    8, 0,   4},
    {    9, 0,   8},  // 10
    {   11, 0,  12},
    {  271, 0,  89},
    {  269, 0,  87},
    {   12, 0,   6},
    {   13, 0,  10},  // 15
    {   14, 0,  61},
    {   28, 0,  81},
    {   31, 0,  82},
    {   37, 0,  80},
    {   43, 0,  78},  // 20
    {   82, 0,  71},
    {   70, 0,  16},
    {   88, 0,  14},
    {  514, 0,  59},
    {   20, 0,  79},  // 25
    {   27, 0,  83},
    {  517, 0,  63},
    {   93, 0,  65},
    {  542, 0, 105},
    {  544, 0, 107},  // 30
    {  545, 0, 109},
    {  518, 0,  74},
    { 2049, 0,   1},
    {  449, 0,   2},
    {    0, 0,   0},
};

// Row order matters, because code 6 occurs twice: the lookup returns 257 from the earlier row, not
// 292 from the later one. Code 4 also occurs twice, both times with 263. In the other direction,
// codes 9 and 22 share the value 264.
static constexpr BidiCodeMapEntry kMediaMap[] = {
    { 2048, 0,   0},  // 0
    {    1, 0,   1},
    {    2, 0,   3},
    {  257, 0,   6},
    {  258, 0,   5},
    {  260, 0,   2},  // 5
    {  262, 0,  13},
    {  263, 0,   4},
    {  264, 0,   9},
    {  265, 0,  10},
    {  266, 0,  11},  // 10
    {  267, 0,  12},
    {  268, 0,  14},
    {  269, 0,  15},
    {  270, 0,  16},
    {  271, 0,  20},  // 15
    {  513, 0,  18},
    {  515, 0,  19},
    {  272, 0,   8},
    {    3, 0,  21},
    {  264, 0,  22},  // 20
    {  279, 0,  23},
    {  263, 0,   4},
    {  274, 0,  24},
    {  517, 0,  25},
    {  280, 0,  26},  // 25
    {  281, 0,  27},
    {  282, 0,  28},
    {  283, 0,  29},
    {  284, 0,  30},
    {  285, 0,  31},  // 30
    {  286, 0,  32},
    {  287, 0,  33},
    {  288, 0,  34},
    {  294, 0,   7},
    {  292, 0,   6},  // 35
    {  293, 0,  17},
    {  297, 0,  39},
    {  291, 0,  40},
    {  298, 0,  41},
    {  276, 0,  36},  // 40
    {  275, 0,  37},
    {  259, 0,  38},
    {  302, 0,  43},
    {  519, 0,  44},
    {  299, 0,  42},  // 45
    {  520, 0,  45},
    { 1025, 0, 100},
    { 1026, 0, 101},
    { 1027, 0, 102},
    { 1028, 0, 103},  // 50
    { 1029, 0, 104},
    { 1030, 0, 105},
    { 1031, 0, 106},
    { 1032, 0, 107},
    { 1033, 0, 108},  // 55
    { 1034, 0, 109},
    { 1035, 0, 110},
    { 1036, 0, 111},
    { 1037, 0, 112},
    { 1038, 0, 113},  // 60
    { 1039, 0, 114},
    { 1040, 0, 115},
    {    0, 0,   0},
};

// None of these codes occurs in kOptionMap, so BidiCodeMapLookup gives 0 for them there. The list
// is unsorted and has no end mark; its user walks the whole array.
static constexpr DWORD kListedOptionCodes[] = {132, 133, 134, 142, 137, 138, 12, 145};

// Rows before the end row; a table's end row is its only row with value 0.
constexpr size_t MapRows(const BidiCodeMapEntry *rows) {
  // Runs at compile time inside the assertions below. A table without an end row would make the
  // loop read beyond the array, which a constant expression may not do, so the build stops
  // instead.
  size_t n = 0;
  while (rows[n].value != 0) n++;
  return n;
}

// The first half catches a zero value placed too early, which would hide the rows after it; the
// second ties the array's size to the same count, so nothing can follow the end row. Adding one
// option row means changing both 10s to 11.
static_assert(MapRows(kOptionMap) == 10 && std::size(kOptionMap) == 10 + 1);
static_assert(MapRows(kTrayFieldMap) == 13 && std::size(kTrayFieldMap) == 13 + 1);
static_assert(MapRows(kTrayOrientMap) == 13 && std::size(kTrayOrientMap) == 13 + 1);
static_assert(MapRows(kTrayPaperMap) == 13 && std::size(kTrayPaperMap) == 13 + 1);
static_assert(MapRows(kTrayMediaMap) == 13 && std::size(kTrayMediaMap) == 13 + 1);
static_assert(MapRows(kTrayLockMap) == 13 && std::size(kTrayLockMap) == 13 + 1);
static_assert(MapRows(kTraySourceMap) == 13 && std::size(kTraySourceMap) == 13 + 1);
static_assert(MapRows(kModelTrayFieldMap) == 4 && std::size(kModelTrayFieldMap) == 4 + 1);
static_assert(MapRows(kModelTrayOrientMap) == 4 && std::size(kModelTrayOrientMap) == 4 + 1);
static_assert(MapRows(kModelTrayPaperMap) == 4 && std::size(kModelTrayPaperMap) == 4 + 1);
static_assert(MapRows(kModelTrayMediaMap) == 4 && std::size(kModelTrayMediaMap) == 4 + 1);
static_assert(MapRows(kModelTrayLockMap) == 4 && std::size(kModelTrayLockMap) == 4 + 1);
static_assert(MapRows(kModelTraySourceMap) == 4 && std::size(kModelTraySourceMap) == 4 + 1);
static_assert(MapRows(kPaperMap) == 62 && std::size(kPaperMap) == 62 + 1);
static_assert(MapRows(kPaperMapRotated) == 35 && std::size(kPaperMapRotated) == 35 + 1);
static_assert(MapRows(kMediaMap) == 63 && std::size(kMediaMap) == 63 + 1);
// A reported code 0 means no known paper or media.
static_assert(kPaperMap[0].deviceCode == 0 && kPaperMap[0].value == BIDI_NO_PAPER);
// The value must also differ from 0, or the first row would act as the end row and the whole table
// would appear empty.
static_assert(kPaperMapRotated[0].deviceCode == 0 && kPaperMapRotated[0].value == BIDI_NO_PAPER);
static_assert(kMediaMap[0].deviceCode == 0 && kMediaMap[0].value == BIDI_NO_PAPER);

// Must stay equal to the value kOptionMap gives for codes 105, 106 and 30, since
// ItemSetOneStepOptionNum recognises the option by it.
constexpr WORD ITEM_SOURCE_OPTION_1STEP = 10023;  // zdmSourceOptionType1Step
constexpr WORD ITEM_1STEP_OPTION_NUM = 10110;     // zdm1StepOptionNum

}  // namespace

// Returns the value of the first row with the code: 104 in kOptionMap gives 10018. A result of 0
// clearly means not found, because no row before the end row can hold the value 0.
WORD BidiCodeMapLookup(DWORD deviceCode, const BidiCodeMapEntry *table) {
  // A null table gives the same answer as a code that is not listed.
  if (!table) return 0;
  // The end test looks at the value and not at the code, so a row with code 0, such as the first
  // of kPaperMap, is still compared.
  for (const BidiCodeMapEntry *e = table; e->value != 0; e++)
    if (e->deviceCode == deviceCode) return e->value;
  return 0;
}

// The argument is ignored. Like the getters below, this returns a pointer to constant static data,
// which stays valid while the module is loaded and must not be freed.
const BidiCodeMapEntry *BidiGetOptionMap(DWORD) { return kOptionMap; }
// The context is not read by this getter or the ones after it, so the same table comes back for
// every context, null included.
const BidiCodeMapEntry *BidiGetTrayFieldMap(const DriverContext *) { return kTrayFieldMap; }
const BidiCodeMapEntry *BidiGetTrayOrientMap(const DriverContext *) { return kTrayOrientMap; }
const BidiCodeMapEntry *BidiGetTrayPaperMap(const DriverContext *) { return kTrayPaperMap; }
const BidiCodeMapEntry *BidiGetTrayMediaMap(const DriverContext *) { return kTrayMediaMap; }
const BidiCodeMapEntry *BidiGetTrayLockMap(const DriverContext *) { return kTrayLockMap; }
const BidiCodeMapEntry *BidiGetTraySourceMap(const DriverContext *) { return kTraySourceMap; }
// A caller that takes this table instead of the full one gets 0 for codes other than 2, 3, 4 and
// 5.
const BidiCodeMapEntry *BidiGetModelTrayFieldMap(const DriverContext *) {
  return kModelTrayFieldMap;
}
const BidiCodeMapEntry *BidiGetModelTrayOrientMap(const DriverContext *) {
  return kModelTrayOrientMap;
}
const BidiCodeMapEntry *BidiGetModelTrayPaperMap(const DriverContext *) {
  return kModelTrayPaperMap;
}
const BidiCodeMapEntry *BidiGetModelTrayMediaMap(const DriverContext *) {
  return kModelTrayMediaMap;
}
const BidiCodeMapEntry *BidiGetModelTrayLockMap(const DriverContext *) {
  return kModelTrayLockMap;
}
const BidiCodeMapEntry *BidiGetModelTraySourceMap(const DriverContext *) {
  return kModelTraySourceMap;
}
const BidiCodeMapEntry *BidiGetPaperMap(const DriverContext *) { return kPaperMap; }
const BidiCodeMapEntry *BidiGetPaperMapRotated(const DriverContext *) { return kPaperMapRotated; }
const BidiCodeMapEntry *BidiGetMediaMap(const DriverContext *) { return kMediaMap; }

// Tests the printer's raw code, not a value taken from one of the maps.
BOOL BidiIsListedOptionCode(DWORD code) {
  for (DWORD listed : kListedOptionCodes)
    if (listed == code) return TRUE;
  return FALSE;
}

// Call it for each reported option, with one state variable that starts at 0 and is kept between
// the calls. It holds the number last written, which can only rise, so the order of the reports
// does not matter: 105 then 106 writes 1 and then 2, while 106 then 105 writes 2 and leaves it
// there.
void ItemSetOneStepOptionNum(WORD itemId, DWORD deviceCode, DWORD *state, DriverContext *context) {
  if (itemId != ITEM_SOURCE_OPTION_1STEP || !state) return;
  DWORD value = 0;
  // Codes 105 and 30 count only while nothing has been written, so they cannot lower a 2 to 1.
  // Code 106 may also replace a 1.
  if ((deviceCode == 105 || deviceCode == 30) && *state == 0)
    value = 1;
  else if (deviceCode == 106 && (*state == 0 || *state == 1))
    value = 2;
  // Here 0 means that this code changes nothing, so the item and the state keep what an earlier
  // call gave them.
  if (value == 0) return;
  // The state is updated along with the item, so that the next call compares against the number
  // just written.
  ItemSetValueById(context, ITEM_1STEP_OPTION_NUM, value);
  *state = value;
}
