// Generated table: regenerate it rather than editing it by hand.
// The command table of the option-exclusion commands: one row per "@PJL SET" command, the named
// values of the list commands, and the conditions and companion settings the values carry; and
// the lookups of the table. Each chain is an array whose elements link to the next; the checks
// after the table hold it to its shape. See exclude/exclusion/option_table.h.
#include <iterator>
#include <string_view>

#include "exclude/exclusion/option_table.h"

namespace {

// Holds the constant data that turns a command name and its value text into an item number and a
// value. An option row names an item and, for a list command, points to its value rows; a value
// row can point to companions, which set further items, and to a condition chain, which tells what
// the value needs. The data is built and checked at compile time, so a broken link, a repeated
// command name or a wrong N-up kind stops the build. The lookups at the end give out the table and
// its counts.
constexpr DWORD ANY = EXC_CONDITION_ALTERNATIVE;
// The flag belongs to an element and not to the chain, so one chain can mix both kinds. In
// kIfOneStepTwo item 10023 must be 1, and item 10110 must be 2 besides.
constexpr DWORD REQUIRED = EXC_CONDITION_REQUIRED;
// On such a row ApplyListCommand sets the companions and returns before the row's value is used.
// COLLATE=OFF therefore sets item 61 to 0, while item 119 keeps the sort type it had.
constexpr ULONGLONG OFF = EXC_VALUE_OFF;
// Marks a row that repeats an earlier row's text for another stored value. In OUTBIN both 2 and 0
// are called UPPER, and a search by text in list order meets the unmarked row, 2, first.
constexpr ULONGLONG ALT = EXC_VALUE_ALTERNATIVE;

// Conditions: the printer options or settings a value needs. Elements joined by ANY are
// alternatives; a REQUIRED element must hold.

// SORT: the hard disk or one of three memory sizes.
static constexpr ExcCondition kIfSort[4] = {
    {&kIfSort[1],        ANY,      10070,   1},  // zdmOutputOptionTypeHDD
    {&kIfSort[2],        ANY,      10012, 128},  // zdmPrinterMemory
    {&kIfSort[3],        ANY,      10012, 192},  // zdmPrinterMemory
    {nullptr,            ANY,      10012, 320},  // zdmPrinterMemory
};

// SHIFT: the upper bin with the hard disk or one of three memory sizes.
static constexpr ExcCondition kIfShift[6] = {
    {&kIfShift[1],       REQUIRED, 10056,   1},  // zdmOutputOptionTypeUpperBin
    {&kIfShift[2],       ANY,      10070,   1},  // zdmOutputOptionTypeHDD
    {&kIfShift[3],       REQUIRED, 10056,   1},  // zdmOutputOptionTypeUpperBin
    {&kIfShift[4],       ANY,      10012, 128},  // zdmPrinterMemory
    {&kIfShift[5],       ANY,      10012, 192},  // zdmPrinterMemory
    {nullptr,            ANY,      10012, 320},  // zdmPrinterMemory
};

// INNER: the upper output bin.
static constexpr ExcCondition kIfUpperBin[1] = {
    {nullptr,            ANY,      10056,   1},  // zdmOutputOptionTypeUpperBin
};

// OPTIONALOUTPUTBIN2-5: the second mailbox.
static constexpr ExcCondition kIfMailbox2[1] = {
    {nullptr,            ANY,      10057,   1},  // zdmOutputOptionTypeMailbox2
};

// TRAY2: the one-step feeder.
static constexpr ExcCondition kIfOneStep[1] = {
    {nullptr,            ANY,      10023,   1},  // zdmSourceOptionType1Step
};

// TRAY3: the one-step feeder with two trays.
static constexpr ExcCondition kIfOneStepTwo[2] = {
    {&kIfOneStepTwo[1],  REQUIRED, 10023,   1},  // zdmSourceOptionType1Step
    {nullptr,            ANY,      10110,   2},  // zdm1StepOptionNum
};

// Duplex ON: the duplex unit.
static constexpr ExcCondition kIfDuplexUnit[1] = {
    {nullptr,            ANY,      10014,   1},  // zdmSourceOptionTypeDuplex
};

// BINDING and booklet values: duplex printing on.
static constexpr ExcCondition kIfDuplexOn[1] = {
    {nullptr,            ANY,         58,   1},  // zdmFuncSelectDuplex
};

// SIMPLEXBINDING: duplex printing off.
static constexpr ExcCondition kIfDuplexOff[1] = {
    {nullptr,            ANY,         58,   0},  // zdmFuncSelectDuplex
};

// NUPENCLOSURE: N-up printing on.
static constexpr ExcCondition kIfNupOn[1] = {
    {nullptr,            ANY,         56,   1},  // zdmFuncSelectNup
};

// PAPERSCALEH and PAPERSCALEW: the scale type PAPERSCALE.
static constexpr ExcCondition kIfScalePaper[1] = {
    {nullptr,            ANY,         87,   1},  // zdmScaleType
};

// Companions: the settings that go with a value, item = value. An N-up type's first companion
// names its N-up kind.

// Sorting on.
static constexpr ExcCondition kSetsSortOn[1] = {
    {nullptr,            ANY,         61,   1},  // zdmFuncSelectSort
};

// Sorting off.
static constexpr ExcCondition kSetsSortOff[1] = {
    {nullptr,            ANY,         61,   0},  // zdmFuncSelectSort
};

// Scaling on.
static constexpr ExcCondition kSetsScaleOn[1] = {
    {nullptr,            ANY,         55,   1},  // zdmFuncSelectScale
};

// Scaling off.
static constexpr ExcCondition kSetsScaleOff[1] = {
    {nullptr,            ANY,         55,   0},  // zdmFuncSelectScale
};

// 2-up kind, N-up on.
static constexpr ExcCondition kSetsNup2[2] = {
    {&kSetsNup2[1],      ANY,         91,   1},  // zdmNUPPOSTKind
    {nullptr,            ANY,         56,   1},  // zdmFuncSelectNup
};

// 4-up kind, N-up on.
static constexpr ExcCondition kSetsNup4[2] = {
    {&kSetsNup4[1],      ANY,         91,   2},  // zdmNUPPOSTKind
    {nullptr,            ANY,         56,   1},  // zdmFuncSelectNup
};

// 9-up kind, N-up on.
static constexpr ExcCondition kSetsNup9[2] = {
    {&kSetsNup9[1],      ANY,         91,   3},  // zdmNUPPOSTKind
    {nullptr,            ANY,         56,   1},  // zdmFuncSelectNup
};

// 16-up kind, N-up on.
static constexpr ExcCondition kSetsNup16[2] = {
    {&kSetsNup16[1],     ANY,         91,   4},  // zdmNUPPOSTKind
    {nullptr,            ANY,         56,   1},  // zdmFuncSelectNup
};

// N-up off.
static constexpr ExcCondition kSetsNupOff[1] = {
    {nullptr,            ANY,         56,   0},  // zdmFuncSelectNup
};

// The 600 dpi balance macro, no user macro.
static constexpr ExcCondition kSets600[2] = {
    {&kSets600[1],       ANY,        178,  17},  // zdmBalanceMacro
    {nullptr,            ANY,        176,   0},  // zdmUseUserMacro
};

// The 1200 dpi balance macro, no user macro.
static constexpr ExcCondition kSets1200[2] = {
    {&kSets1200[1],      ANY,        178,  18},  // zdmBalanceMacro
    {nullptr,            ANY,        176,   0},  // zdmUseUserMacro
};

// Value lists, text = stored value, in the order they are searched.

// List A: COLLATE.
static constexpr ExcValue kRowsA[] = {
    {0,   1, "SORT",  nullptr, kSetsSortOn,  kIfSort,  nullptr},
    {0,   4, "SHIFT", nullptr, kSetsSortOn,  kIfShift, nullptr},
    {OFF, 0, "OFF",   nullptr, kSetsSortOff, nullptr,  nullptr},
};
// COLLATE=SHIFT sets item 61 to 1 through its companion and then item 119 to 4. The 0 of the OFF
// row is a filler that is not stored.
static constexpr ExcValueList kListA = {std::size(kRowsA), kRowsA};
// kListA takes its count from the array, so it follows an added row by itself. This assert does
// not: a row added or lost by accident stops the build until the number is changed too. The same
// holds for the assert after each list below.
static_assert(std::size(kRowsA) == 3);

// List B: OUTBIN.
static constexpr ExcValue kRowsB[] = {
    {0,    2, "UPPER",              nullptr, nullptr, nullptr,     nullptr},  // 0
    {0,   13, "INNER",              nullptr, nullptr, kIfUpperBin, nullptr},
    {0,   15, "OPTIONALOUTPUTBIN2", nullptr, nullptr, kIfMailbox2, nullptr},
    {0,   16, "OPTIONALOUTPUTBIN3", nullptr, nullptr, kIfMailbox2, nullptr},
    {0,   17, "OPTIONALOUTPUTBIN4", nullptr, nullptr, kIfMailbox2, nullptr},
    {0,   18, "OPTIONALOUTPUTBIN5", nullptr, nullptr, kIfMailbox2, nullptr},  // 5
    {ALT,  0, "UPPER",              nullptr, nullptr, nullptr,     nullptr},
};
// UPPER is the one bin without a condition. Its second row, value 0, has to stay below the first:
// ValueListIsSound wants the first use of a text unmarked and each later use marked ALT.
static constexpr ExcValueList kListB = {std::size(kRowsB), kRowsB};
static_assert(std::size(kRowsB) == 7);

// List C: TRAY.
static constexpr ExcValue kRowsC[] = {
    {0,   7, "ALL",   nullptr, nullptr, nullptr,       nullptr},
    {0,   1, "TRAY1", nullptr, nullptr, nullptr,       nullptr},
    {0,   3, "TRAY2", nullptr, nullptr, kIfOneStep,    nullptr},
    {0,   2, "TRAY3", nullptr, nullptr, kIfOneStepTwo, nullptr},
    {0,   4, "MULTI", nullptr, nullptr, nullptr,       nullptr},
};
// The numbers do not follow the tray names: TRAY2 stores 3 and TRAY3 stores 2. They match the
// Windows DMBIN values for dmDefaultSource, where 1 is the upper bin, 3 the middle, 2 the lower, 4
// manual feed and 7 automatic.
static constexpr ExcValueList kListC = {std::size(kRowsC), kRowsC};
static_assert(std::size(kRowsC) == 5);

// List D: DUPLEX.
static constexpr ExcValue kRowsD[] = {
    {0,   1, "ON",  nullptr, nullptr, kIfDuplexUnit, nullptr},
    {0,   0, "OFF", nullptr, nullptr, nullptr,       nullptr},
};
// OFF is a plain row here, without the OFF flag, so DUPLEX=OFF does store 0 in item 58. That item
// is also the one kIfDuplexOn and kIfDuplexOff test, so this command decides which binding and
// booklet values have their condition met.
static constexpr ExcValueList kListD = {std::size(kRowsD), kRowsD};
static_assert(std::size(kRowsD) == 2);

// List E: TRAYPAPER1-3.
static constexpr ExcValue kRowsE[] = {
    {0,     0, "NONE",      nullptr, nullptr, nullptr, nullptr},  // 0
    {0,     9, "A4",        nullptr, nullptr, nullptr, nullptr},
    {0,    11, "A5",        nullptr, nullptr, nullptr, nullptr},
    {0,    13, "JISB5",     nullptr, nullptr, nullptr, nullptr},
    {0,     1, "LETTER",    nullptr, nullptr, nullptr, nullptr},
    {0,     5, "LEGAL",     nullptr, nullptr, nullptr, nullptr},  // 5
    {0,     7, "EXECUTIVE", nullptr, nullptr, nullptr, nullptr},
    {0,   514, "FGL",       nullptr, nullptr, nullptr, nullptr},
    {0,   513, "FOLIO",     nullptr, nullptr, nullptr, nullptr},
    {0,    14, "FOOLSCAP",  nullptr, nullptr, nullptr, nullptr},
    {0,    20, "COM10",     nullptr, nullptr, nullptr, nullptr},  // 10
    {0,    37, "MONARCH",   nullptr, nullptr, nullptr, nullptr},
    {0,    27, "DL",        nullptr, nullptr, nullptr, nullptr},
    {0,    31, "C6",        nullptr, nullptr, nullptr, nullptr},
    {0,    28, "C5",        nullptr, nullptr, nullptr, nullptr},
    {0,    93, "K16",       nullptr, nullptr, nullptr, nullptr},  // 15
    {0,   256, "CUSTOM",    nullptr, nullptr, nullptr, nullptr},
};
// Numbers up to 256 match the Windows DMPAPER values, such as 9 for A4 and 1 for LETTER, but take
// care with the names: Windows calls 14 folio, while here 14 is FOOLSCAP and FOLIO is 513.
static constexpr ExcValueList kListE = {std::size(kRowsE), kRowsE};
static_assert(std::size(kRowsE) == 17);

// List F: MULTIPAPER.
static constexpr ExcValue kRowsF[] = {
    {0,     0, "NONE",       nullptr, nullptr, nullptr, nullptr},  // 0
    {0,     9, "A4",         nullptr, nullptr, nullptr, nullptr},
    {0,    11, "A5",         nullptr, nullptr, nullptr, nullptr},
    {0,    70, "A6",         nullptr, nullptr, nullptr, nullptr},
    {0,    13, "JISB5",      nullptr, nullptr, nullptr, nullptr},
    {0,     1, "LETTER",     nullptr, nullptr, nullptr, nullptr},  // 5
    {0,     5, "LEGAL",      nullptr, nullptr, nullptr, nullptr},
    {0,     6, "HALFLETTER", nullptr, nullptr, nullptr, nullptr},
    {0,     7, "EXECUTIVE",  nullptr, nullptr, nullptr, nullptr},
    {0,   514, "FGL",        nullptr, nullptr, nullptr, nullptr},
    {0,   513, "FOLIO",      nullptr, nullptr, nullptr, nullptr},  // 10
    {0,    14, "FOOLSCAP",   nullptr, nullptr, nullptr, nullptr},
    {0,    20, "COM10",      nullptr, nullptr, nullptr, nullptr},
    {0,    37, "MONARCH",    nullptr, nullptr, nullptr, nullptr},
    {0,    27, "DL",         nullptr, nullptr, nullptr, nullptr},
    {0,    31, "C6",         nullptr, nullptr, nullptr, nullptr},  // 15
    {0,    28, "C5",         nullptr, nullptr, nullptr, nullptr},
    {0,    93, "K16",        nullptr, nullptr, nullptr, nullptr},
    {0,   256, "CUSTOM",     nullptr, nullptr, nullptr, nullptr},
};
static constexpr ExcValueList kListF = {std::size(kRowsF), kRowsF};
static_assert(std::size(kRowsF) == 19);

// List G: TRAYPAPERORIENT1-3, MULTIPAPERORIENT.
static constexpr ExcValue kRowsG[] = {
    {0,   0, "PORTRAIT",  nullptr, nullptr, nullptr, nullptr},
    {0,   1, "LANDSCAPE", nullptr, nullptr, nullptr, nullptr},
};
// Not interchangeable with list J, although the texts are the same: 1 means LANDSCAPE here and
// PORTRAIT there.
static constexpr ExcValueList kListG = {std::size(kRowsG), kRowsG};
static_assert(std::size(kRowsG) == 2);

// List H: TRAYPAPERMEDIA1-3, MULTIPAPERMEDIA, MEDIATYPE.
static constexpr ExcValue kRowsH[] = {
    {0,   300, "PLAINORRECYCLED", nullptr, nullptr, nullptr, nullptr},  // 0
    {0,     1, "PLAIN",           nullptr, nullptr, nullptr, nullptr},
    {0,   260, "RECYCLED",        nullptr, nullptr, nullptr, nullptr},
    {0,   264, "COLOR",           nullptr, nullptr, nullptr, nullptr},
    {0,   258, "SPECIAL",         nullptr, nullptr, nullptr, nullptr},
    {0,   265, "LETTERHEAD",      nullptr, nullptr, nullptr, nullptr},  // 5
    {0,     2, "TRANSPARENCY",    nullptr, nullptr, nullptr, nullptr},
    {0,   257, "THICK",           nullptr, nullptr, nullptr, nullptr},
    {0,   266, "PREPRINTED",      nullptr, nullptr, nullptr, nullptr},
};
// Five commands share this list, so a row added here is offered for the three trays, the multi
// tray and MEDIATYPE at once. The values 1 and 2 match the Windows DMMEDIA numbers for standard
// paper and transparency.
static constexpr ExcValueList kListH = {std::size(kRowsH), kRowsH};
static_assert(std::size(kRowsH) == 9);

// List I: APLPAGESIZE.
static constexpr ExcValue kRowsI[] = {
    {0,     8, "A3",         nullptr, nullptr, nullptr, nullptr},  // 0
    {0,     9, "A4",         nullptr, nullptr, nullptr, nullptr},
    {0,    11, "A5",         nullptr, nullptr, nullptr, nullptr},
    {0,    70, "A6",         nullptr, nullptr, nullptr, nullptr},
    {0,    12, "JISB4",      nullptr, nullptr, nullptr, nullptr},
    {0,    13, "JISB5",      nullptr, nullptr, nullptr, nullptr},  // 5
    {0,    88, "JISB6",      nullptr, nullptr, nullptr, nullptr},
    {0,     1, "LETTER",     nullptr, nullptr, nullptr, nullptr},
    {0,     5, "LEGAL",      nullptr, nullptr, nullptr, nullptr},
    {0,     6, "HALFLETTER", nullptr, nullptr, nullptr, nullptr},
    {0,     3, "LEDGER",     nullptr, nullptr, nullptr, nullptr},  // 10
    {0,     7, "EXECUTIVE",  nullptr, nullptr, nullptr, nullptr},
    {0,   514, "FGL",        nullptr, nullptr, nullptr, nullptr},
    {0,   513, "FOLIO",      nullptr, nullptr, nullptr, nullptr},
    {0,    14, "FOOLSCAP",   nullptr, nullptr, nullptr, nullptr},
    {0,    20, "COM10",      nullptr, nullptr, nullptr, nullptr},  // 15
    {0,    37, "MONARCH",    nullptr, nullptr, nullptr, nullptr},
    {0,    27, "DL",         nullptr, nullptr, nullptr, nullptr},
    {0,    31, "C6",         nullptr, nullptr, nullptr, nullptr},
    {0,    28, "C5",         nullptr, nullptr, nullptr, nullptr},
    {0,   517, "K8",         nullptr, nullptr, nullptr, nullptr},  // 20
    {0,    93, "K16",        nullptr, nullptr, nullptr, nullptr},
    {0,   256, "CUSTOM",     nullptr, nullptr, nullptr, nullptr},
};
// A3, JISB4, JISB6, LEDGER and K8 appear in this list alone. A page size can therefore lack a row
// of the same name in list K, and code that goes from one list to the other must expect to find
// nothing.
static constexpr ExcValueList kListI = {std::size(kRowsI), kRowsI};
static_assert(std::size(kRowsI) == 23);

// List J: APLPAGELAYOUT.
static constexpr ExcValue kRowsJ[] = {
    {0,   1, "PORTRAIT",  nullptr, nullptr, nullptr, nullptr},
    {0,   2, "LANDSCAPE", nullptr, nullptr, nullptr, nullptr},
};
// These are the Windows DMORIENT numbers, as item 7 is dmOrientation: 1 for portrait and 2 for
// landscape. Zero has no row.
static constexpr ExcValueList kListJ = {std::size(kRowsJ), kRowsJ};
static_assert(std::size(kRowsJ) == 2);

// List K: PAPER.
static constexpr ExcValue kRowsK[] = {
    {0,   1024, "SAME",       nullptr, nullptr, nullptr, nullptr},  // 0
    {0,      9, "A4",         nullptr, nullptr, nullptr, nullptr},
    {0,     11, "A5",         nullptr, nullptr, nullptr, nullptr},
    {0,     70, "A6",         nullptr, nullptr, nullptr, nullptr},
    {0,     13, "JISB5",      nullptr, nullptr, nullptr, nullptr},
    {0,      1, "LETTER",     nullptr, nullptr, nullptr, nullptr},  // 5
    {0,      5, "LEGAL",      nullptr, nullptr, nullptr, nullptr},
    {0,      6, "HALFLETTER", nullptr, nullptr, nullptr, nullptr},
    {0,      7, "EXECUTIVE",  nullptr, nullptr, nullptr, nullptr},
    {0,    514, "FGL",        nullptr, nullptr, nullptr, nullptr},
    {0,    513, "FOLIO",      nullptr, nullptr, nullptr, nullptr},  // 10
    {0,     14, "FOOLSCAP",   nullptr, nullptr, nullptr, nullptr},
    {0,     20, "COM10",      nullptr, nullptr, nullptr, nullptr},
    {0,     37, "MONARCH",    nullptr, nullptr, nullptr, nullptr},
    {0,     27, "DL",         nullptr, nullptr, nullptr, nullptr},
    {0,     31, "C6",         nullptr, nullptr, nullptr, nullptr},  // 15
    {0,     28, "C5",         nullptr, nullptr, nullptr, nullptr},
    {0,     93, "K16",        nullptr, nullptr, nullptr, nullptr},
    {0,    256, "CUSTOM",     nullptr, nullptr, nullptr, nullptr},
    {ALT,  384, "CUSTOM",     nullptr, nullptr, nullptr, nullptr},
    {ALT,  385, "CUSTOM",     nullptr, nullptr, nullptr, nullptr},  // 20
    {ALT,  386, "CUSTOM",     nullptr, nullptr, nullptr, nullptr},
    {ALT,  387, "CUSTOM",     nullptr, nullptr, nullptr, nullptr},
    {ALT,  388, "CUSTOM",     nullptr, nullptr, nullptr, nullptr},
    {ALT,  389, "CUSTOM",     nullptr, nullptr, nullptr, nullptr},
    {ALT,  390, "CUSTOM",     nullptr, nullptr, nullptr, nullptr},  // 25
    {ALT,  391, "CUSTOM",     nullptr, nullptr, nullptr, nullptr},
    {ALT,  392, "CUSTOM",     nullptr, nullptr, nullptr, nullptr},
};
// Ten stored values read as CUSTOM: 256 and the nine from 384 to 392. The text alone cannot tell
// them apart, and in list order 256 comes first. SAME, 1024, appears only in this list.
static constexpr ExcValueList kListK = {std::size(kRowsK), kRowsK};
static_assert(std::size(kRowsK) == 28);

// List L: SCALETYPE.
static constexpr ExcValue kRowsL[] = {
    {0,   2, "PAPERDEFSCALE", nullptr, kSetsScaleOn,  nullptr, nullptr},
    {0,   1, "PAPERSCALE",    nullptr, kSetsScaleOn,  nullptr, nullptr},
    {OFF, 0, "OFF",           nullptr, kSetsScaleOff, nullptr, nullptr},
};
// SCALETYPE=OFF sets item 55 to 0 and leaves item 87 alone, so item 87 can still hold 1 or 2 while
// scaling is off. Read item 55 to learn whether scaling is on.
static constexpr ExcValueList kListL = {std::size(kRowsL), kRowsL};
static_assert(std::size(kRowsL) == 3);

// List M: BINDING.
static constexpr ExcValue kRowsM[] = {
    {0,    3, "LEFT",  nullptr, nullptr, kIfDuplexOn, nullptr},  // 0
    {0,    2, "RIGHT", nullptr, nullptr, kIfDuplexOn, nullptr},
    {0,    1, "TOP",   nullptr, nullptr, kIfDuplexOn, nullptr},
    {ALT, 19, "LEFT",  nullptr, nullptr, kIfDuplexOn, nullptr},
    {ALT, 18, "RIGHT", nullptr, nullptr, kIfDuplexOn, nullptr},
    {ALT, 17, "TOP",   nullptr, nullptr, kIfDuplexOn, nullptr},  // 5
    {ALT, 22, "LEFT",  nullptr, nullptr, kIfDuplexOn, nullptr},
    {ALT, 21, "RIGHT", nullptr, nullptr, kIfDuplexOn, nullptr},
    {ALT, 20, "TOP",   nullptr, nullptr, kIfDuplexOn, nullptr},
};
// Three families share the three texts: 1-3, 17-19 and 20-22, each with TOP lowest, RIGHT next and
// LEFT highest. LEFT is thus 3, 19 or 22. The unmarked rows give the first family, and the
// option's BINDING flag makes ApplyListCommand pass the value through ExcBookletBindingValue
// before it is stored.
static constexpr ExcValueList kListM = {std::size(kRowsM), kRowsM};
static_assert(std::size(kRowsM) == 9);

// List N: NUP.
static constexpr ExcValue kRowsN[] = {
    {0,     1, "2IN1P1",  nullptr, kSetsNup2,   nullptr, nullptr},  // 0
    {0,     2, "2IN1P2",  nullptr, kSetsNup2,   nullptr, nullptr},
    {ALT,   3, "2IN1P1",  nullptr, kSetsNup2,   nullptr, nullptr},
    {0,    33, "4IN1P1",  nullptr, kSetsNup4,   nullptr, nullptr},
    {0,    37, "4IN1P2",  nullptr, kSetsNup4,   nullptr, nullptr},
    {0,    34, "4IN1P3",  nullptr, kSetsNup4,   nullptr, nullptr},  // 5
    {0,    38, "4IN1P4",  nullptr, kSetsNup4,   nullptr, nullptr},
    {0,    65, "9IN1P1",  nullptr, kSetsNup9,   nullptr, nullptr},
    {0,    69, "9IN1P2",  nullptr, kSetsNup9,   nullptr, nullptr},
    {0,    66, "9IN1P3",  nullptr, kSetsNup9,   nullptr, nullptr},
    {0,    70, "9IN1P4",  nullptr, kSetsNup9,   nullptr, nullptr},  // 10
    {0,    97, "16IN1P1", nullptr, kSetsNup16,  nullptr, nullptr},
    {0,   101, "16IN1P2", nullptr, kSetsNup16,  nullptr, nullptr},
    {0,    98, "16IN1P3", nullptr, kSetsNup16,  nullptr, nullptr},
    {0,   102, "16IN1P4", nullptr, kSetsNup16,  nullptr, nullptr},
    {OFF,   0, "OFF",     nullptr, kSetsNupOff, nullptr, nullptr},  // 15
};
// For 4, 9 and 16 pages the low five bits follow one pattern: P1 is 1, P2 is 5, P3 is 2 and P4 is
// 6. So 4IN1P2 is 32 + 5 = 37, and 9IN1P2 is 64 + 5 = 69. The 2-up values are 1 and 2, with 3 as a
// second number for 2IN1P1. NupKindsMatch checks the upper bits only, so a wrong low part would
// still build.
static constexpr ExcValueList kListN = {std::size(kRowsN), kRowsN};
static_assert(std::size(kRowsN) == 16);

// List O: NUPENCLOSURE.
static constexpr ExcValue kRowsO[] = {
    {0,   1, "CHAINSTITCH", nullptr, nullptr, kIfNupOn, nullptr},
    {0,   0, "OFF",         nullptr, nullptr, kIfNupOn, nullptr},
};
// OFF is an ordinary value here and is stored as 0 in item 93. It carries the same condition as
// CHAINSTITCH, so both need item 56 to be 1.
static constexpr ExcValueList kListO = {std::size(kRowsO), kRowsO};
static_assert(std::size(kRowsO) == 2);

// List P: DSTRESOLUTIONH/W, SRCRESOLUTIONH/W.
static constexpr ExcValue kRowsP[] = {
    {0,    600, "600",  nullptr, kSets600,  nullptr, nullptr},
    {0,   1200, "1200", nullptr, kSets1200, nullptr, nullptr},
};
// Each choice also sets the balance macro, and the four resolution commands share that one item.
// In base mode DSTRESOLUTIONH=600 followed by DSTRESOLUTIONW=1200 leaves item 178 at 18, since the
// later command's companions overwrite the 17.
static constexpr ExcValueList kListP = {std::size(kRowsP), kRowsP};
static_assert(std::size(kRowsP) == 2);

// List R: COLORSELECT.
static constexpr ExcValue kRowsR[] = {
    {0,   1, "MONO", nullptr, nullptr, nullptr, nullptr},
};
// With a single row, a text other than MONO finds nothing, and ApplyListCommand returns with item
// 15 as it was. The 1 matches the Windows number for monochrome in dmColor.
static constexpr ExcValueList kListR = {std::size(kRowsR), kRowsR};
static_assert(std::size(kRowsR) == 1);

// List S: SIMPLEXBINDING.
static constexpr ExcValue kRowsS[] = {
    {0,   3, "LEFT",   nullptr, nullptr, kIfDuplexOff, nullptr},
    {0,   2, "RIGHT",  nullptr, nullptr, kIfDuplexOff, nullptr},
    {0,   1, "TOP",    nullptr, nullptr, kIfDuplexOff, nullptr},
    {0,   4, "BOTTOM", nullptr, nullptr, kIfDuplexOff, nullptr},
};
// LEFT, RIGHT and TOP have the numbers of the first BINDING family, but they go to item 95 instead
// of 94 and need item 58 to be 0 instead of 1. So the two commands never have their conditions met
// at the same time.
static constexpr ExcValueList kListS = {std::size(kRowsS), kRowsS};
static_assert(std::size(kRowsS) == 4);

// List T: BOOKLET.
static constexpr ExcValue kRowsT[] = {
    {0,   2, "BOOKLETF", nullptr, nullptr, kIfDuplexOn, nullptr},
    {0,   1, "BOOKLETC", nullptr, nullptr, kIfDuplexOn, nullptr},
    {0,   0, "OFF",      nullptr, nullptr, nullptr,     nullptr},
};
// OFF carries no condition, so it can be chosen with duplex off too. It also lacks the OFF flag:
// its 0 goes through ExcApplyBooklet like the other two values, which converts a recorded binding
// as well.
static constexpr ExcValueList kListT = {std::size(kRowsT), kRowsT};
static_assert(std::size(kRowsT) == 3);

// Scale limits: only the condition is read; the numbers are not used.
static constexpr ExcNumberLimits kScaleLimits = {0, 0, kIfScalePaper};

// LIST and NODE choose the path in ExcApplyCommand: a search of the value rows, or a conversion
// through the item's UI node. A row with neither flag would set its companions at most and then do
// nothing, which is why OptionsAreSound asks for exactly one.
constexpr ULONGLONG LIST = EXC_OPTION_VALUE_LIST;
constexpr ULONGLONG NODE = EXC_OPTION_NODE_VALUE;
// BINDING and BOOKLET add to LIST and do not replace it. ApplyListCommand tests them after it has
// found the row, to adjust the value before it is stored.
constexpr ULONGLONG BINDING = EXC_OPTION_BINDING;
constexpr ULONGLONG BOOKLET = EXC_OPTION_BOOKLET;
// CMD and PRN_OPTION can stand together on one row, as for COLLATE and PAPER. PRN_VALUE stands
// alone wherever it is used below.
constexpr ULONGLONG CMD = EXC_KIND_COMMAND;
constexpr ULONGLONG PRN_OPTION = EXC_KIND_PRINTER_OPTION;
constexpr ULONGLONG PRN_VALUE = EXC_KIND_PRINTER_VALUE;
// LIST rows must be CHOICE. NODE rows may have any of the three types, as MEMORYSIZE, COPIES and
// USERCODE show, and ApplyNodeCommand hands the type to ExcNodeTextToValue together with the text.
constexpr ULONGLONG CHOICE = EXC_VALUE_TYPE_CHOICE;
constexpr ULONGLONG NUMBER = EXC_VALUE_TYPE_NUMBER;
constexpr ULONGLONG QUOTED = EXC_VALUE_TYPE_QUOTED_TEXT;

// The command table, searched in this order. Columns: item, link symbol, flags, kind, value type,
// name, companions, values, entry condition.
static constexpr ExcOption kOptions[] = {
    {  119, 0, LIST,           CMD | PRN_OPTION, CHOICE, "COLLATE",          nullptr, {.values = &kListA},       nullptr},  // 0: zdmSortType
    {   53, 0, LIST,           CMD | PRN_OPTION, CHOICE, "OUTBIN",           nullptr, {.values = &kListB},       nullptr},  // 1: zdmOutputTrayID
    {   13, 0, LIST,           CMD | PRN_OPTION, CHOICE, "TRAY",             nullptr, {.values = &kListC},       nullptr},  // 2: dmDefaultSource
    {   58, 0, LIST,           CMD | PRN_OPTION, CHOICE, "DUPLEX",           nullptr, {.values = &kListD},       nullptr},  // 3: zdmFuncSelectDuplex
    {10012, 0, NODE,           PRN_VALUE,        CHOICE, "MEMORYSIZE",       nullptr, {.values = nullptr},       nullptr},  // 4: zdmPrinterMemory
    {  203, 0, NODE,           PRN_VALUE,        QUOTED, "USERCODE",         nullptr, {.values = nullptr},       nullptr},  // 5: zdmUserCode
    {10175, 0, LIST,           PRN_VALUE,        CHOICE, "TRAYPAPER1",       nullptr, {.values = &kListE},       nullptr},  // 6: zdmTray1Paper
    {10176, 0, LIST,           PRN_VALUE,        CHOICE, "TRAYPAPER2",       nullptr, {.values = &kListE},       nullptr},  // 7: zdmTray2Paper
    {10177, 0, LIST,           PRN_VALUE,        CHOICE, "TRAYPAPER3",       nullptr, {.values = &kListE},       nullptr},  // 8: zdmTray3Paper
    {10203, 0, LIST,           PRN_VALUE,        CHOICE, "MULTIPAPER",       nullptr, {.values = &kListF},       nullptr},  // 9: zdmTray29PaperMulti
    {10143, 0, LIST,           PRN_VALUE,        CHOICE, "TRAYPAPERORIENT1", nullptr, {.values = &kListG},       nullptr},  // 10: zdmTrayOrient0
    {10144, 0, LIST,           PRN_VALUE,        CHOICE, "TRAYPAPERORIENT2", nullptr, {.values = &kListG},       nullptr},  // 11: zdmTrayOrient1
    {10145, 0, LIST,           PRN_VALUE,        CHOICE, "TRAYPAPERORIENT3", nullptr, {.values = &kListG},       nullptr},  // 12: zdmTrayOrient2
    {10171, 0, LIST,           PRN_VALUE,        CHOICE, "MULTIPAPERORIENT", nullptr, {.values = &kListG},       nullptr},  // 13: zdmTrayOrient28
    {10207, 0, LIST,           PRN_VALUE,        CHOICE, "TRAYPAPERMEDIA1",  nullptr, {.values = &kListH},       nullptr},  // 14: zdmTray1Media
    {10208, 0, LIST,           PRN_VALUE,        CHOICE, "TRAYPAPERMEDIA2",  nullptr, {.values = &kListH},       nullptr},  // 15: zdmTray2Media
    {10209, 0, LIST,           PRN_VALUE,        CHOICE, "TRAYPAPERMEDIA3",  nullptr, {.values = &kListH},       nullptr},  // 16: zdmTray3Media
    {10235, 0, LIST,           PRN_VALUE,        CHOICE, "MULTIPAPERMEDIA",  nullptr, {.values = &kListH},       nullptr},  // 17: zdmTray29MediaMulti
    {    8, 0, LIST,           CMD,              CHOICE, "APLPAGESIZE",      nullptr, {.values = &kListI},       nullptr},  // 18: dmPaperSize
    {    7, 0, LIST,           CMD,              CHOICE, "APLPAGELAYOUT",    nullptr, {.values = &kListJ},       nullptr},  // 19: dmOrientation
    {   46, 0, LIST,           CMD | PRN_OPTION, CHOICE, "PAPER",            nullptr, {.values = &kListK},       nullptr},  // 20: zdmOutPaperSize
    {   12, 0, NODE,           CMD,              NUMBER, "COPIES",           nullptr, {.values = nullptr},       nullptr},  // 21: dmCopies
    {   87, 0, LIST,           CMD,              CHOICE, "SCALETYPE",        nullptr, {.values = &kListL},       nullptr},  // 22: zdmScaleType
    {   90, 0, NODE,           CMD,              NUMBER, "PAPERSCALEH",      nullptr, {.limits = &kScaleLimits}, nullptr},  // 23: zdmScaleV
    {   89, 0, NODE,           CMD,              NUMBER, "PAPERSCALEW",      nullptr, {.limits = &kScaleLimits}, nullptr},  // 24: zdmScaleH
    {   94, 0, BINDING | LIST, CMD,              CHOICE, "BINDING",          nullptr, {.values = &kListM},       nullptr},  // 25: zdmDuplexType
    {   98, 0, NODE,           CMD,              NUMBER, "MARGINODD",        nullptr, {.values = nullptr},       nullptr},  // 26: zdmMarginOdd
    {   99, 0, NODE,           CMD,              NUMBER, "MARGINEVEN",       nullptr, {.values = nullptr},       nullptr},  // 27: zdmMarginEven
    {   92, 0, LIST,           CMD,              CHOICE, "NUP",              nullptr, {.values = &kListN},       nullptr},  // 28: zdmNUPType
    {   93, 0, LIST,           CMD,              CHOICE, "NUPENCLOSURE",     nullptr, {.values = &kListO},       nullptr},  // 29: zdmNUPLine
    {   54, 0, LIST,           CMD,              CHOICE, "MEDIATYPE",        nullptr, {.values = &kListH},       nullptr},  // 30: zdmMediaType
    {   39, 0, LIST,           CMD,              CHOICE, "DSTRESOLUTIONH",   nullptr, {.values = &kListP},       nullptr},  // 31: zdmDstResolutionH
    {   38, 0, LIST,           CMD,              CHOICE, "DSTRESOLUTIONW",   nullptr, {.values = &kListP},       nullptr},  // 32: zdmDstResolutionW
    {   17, 0, LIST,           CMD,              CHOICE, "SRCRESOLUTIONH",   nullptr, {.values = &kListP},       nullptr},  // 33: dmYResolution
    {   14, 0, LIST,           CMD,              CHOICE, "SRCRESOLUTIONW",   nullptr, {.values = &kListP},       nullptr},  // 34: dmPrintQuality
    {   15, 0, LIST,           CMD,              CHOICE, "COLORSELECT",      nullptr, {.values = &kListR},       nullptr},  // 35: dmColor
    {   95, 0, LIST,           CMD,              CHOICE, "SIMPLEXBINDING",   nullptr, {.values = &kListS},       nullptr},  // 36: zdmShiftDir
    {  724, 0, BOOKLET | LIST, CMD,              CHOICE, "BOOKLET",          nullptr, {.values = &kListT},       nullptr},  // 37: (scratch, no name)
};

// The item number decides how far a value gets in ExcSetItem. Items up to 722 are recorded and
// stored, BOOKLET at 724 is only recorded in the handle, and the items from 10012 up lie outside
// the slots, so ExcSetItem does neither for them.
static constexpr ExcOptionTable kTable = {std::size(kOptions), kOptions};
// The row comments count from 0 to 37, so a row put in the middle shifts the numbers after it as
// well as this total.
static_assert(std::size(kOptions) == 38);

// Checks of the table's shape.

template <size_t N>
constexpr bool IsLinked(const ExcCondition (&chain)[N]) {
  // Writing i + 1 < N leaves the last element out, as it has no successor. A chain of one skips
  // the loop, and only its end is checked.
  for (size_t i = 0; i + 1 < N; i++)
    if (chain[i].next != &chain[i + 1]) return false;
  // Null is the only thing that stops a walk such as the one in SetCompanions. An end that pointed
  // elsewhere would carry it into another chain or round in a circle.
  return chain[N - 1].next == nullptr;
}

// A value list has rows; a row carries a text already used by an earlier row exactly when it is
// an alternative; at most one row is the OFF row, and it is no alternative.
constexpr bool ValueListIsSound(const ExcValueList *list) {
  // Runs before the rows are read, so a LIST option with a null or empty list fails the build
  // instead of a lookup.
  if (!list || list->count == 0 || !list->rows) return false;
  size_t offRows = 0;
  for (size_t r = 0; r < list->count; r++) {
    const ExcValue &row = list->rows[r];
    // The name and extraLines columns have to stay null in these lists. A row that needs one of
    // them requires this check to be changed first.
    if (!row.text || row.name || row.extraLines) return false;
    bool seen = false;
    // string_view compares the characters. Comparing the two pointers would test addresses, and
    // equal literals need not share one.
    for (size_t e = 0; e < r; e++)
      if (std::string_view(list->rows[e].text) == row.text) seen = true;
    // Fails in both directions: a repeated text without the mark, and a mark on a text not seen
    // before. In OUTBIN, row 0 is the first UPPER and unmarked, and row 6 is the second and
    // marked, so both pass.
    if (seen != ((row.flags & EXC_VALUE_ALTERNATIVE) != 0)) return false;
    if (row.flags & EXC_VALUE_OFF) {
      // An OFF row whose text was already used would be hidden behind the earlier row in a search
      // by text. Rows that are merely called OFF, as in DUPLEX, lack the flag and are not counted.
      if (seen) return false;
      offRows++;
    }
    // Refuses every other flag bit, so a new kind of row flag has to be added here before a list
    // can use it. The cast stands inside the ~ so that the complement covers all 64 bits.
    if (row.flags & ~ULONGLONG(EXC_VALUE_OFF | EXC_VALUE_ALTERNATIVE)) return false;
  }
  return offRows <= 1;
}

// Every row has a name and an item, neither shared with another row; list commands are choices
// with a sound value list.
constexpr bool OptionsAreSound() {
  for (size_t r = 0; r < std::size(kOptions); r++) {
    const ExcOption &row = kOptions[r];
    // Items count from 1, since the slots are indexed by item - 1. The link symbol has to be 0,
    // the same symbol ExcRunItemActions uses to find an item's node.
    if (!row.name || row.itemId == 0 || row.linkSymbol != 0) return false;
    // ExcApplyCommand and ExcCommandIsApplicable do follow an option's own companions, but in this
    // table companions hang on the value rows only. An option row that needs them means relaxing
    // this line.
    if (row.companions || row.entryCondition) return false;
    // Each row is compared with those before it, 703 pairs for 38 rows, all at compile time. An
    // item shared by two commands would make them write to the same slot.
    for (size_t e = 0; e < r; e++)
      if (kOptions[e].itemId == row.itemId || std::string_view(kOptions[e].name) == row.name)
        return false;
    const bool list = (row.flags & EXC_OPTION_VALUE_LIST) != 0;
    const bool node = (row.flags & EXC_OPTION_NODE_VALUE) != 0;
    // Equal means both flags or neither, and either case is an error.
    if (list == node) return false;
    // The values pointer is read only once the row is known to be a LIST row, because PAPERSCALEH
    // and PAPERSCALEW carry number limits in that column.
    if (list && (row.valueType != EXC_VALUE_TYPE_CHOICE || !ValueListIsSound(row.values)))
      return false;
  }
  return true;
}

// Each N-up type's first companion sets zdmNUPPOSTKind to the type's kind, which the type's value
// carries in bits 5-6 (2-up 1-3, 4-up 33-38, 9-up 65-70, 16-up 97-102).
constexpr bool NupKindsMatch() {
  for (const ExcValue &row : kRowsN) {
    // The OFF row has no kind: its only companion is item 56, so the test of the first companion
    // would reject it.
    if (row.flags & EXC_VALUE_OFF) continue;
    // Looks at the head of the chain only, so item 91 must stay the first element of the four N-up
    // chains, ahead of item 56.
    if (!row.companions || row.companions->itemId != 91) return false;
    // For 4IN1P4, 38 >> 5 is 1, plus 1 gives 2, the kind in kSetsNup4. For 16IN1P1, 97 >> 5 is 3,
    // which gives 4, and for 2IN1P2 the shift gives 0 and the kind is 1.
    if (row.companions->value != INT(row.value >> 5) + 1) return false;
  }
  return true;
}

// The checks have an effect only through these asserts, as nothing calls them at run time. A new
// chain must be added by hand to the list of IsLinked calls below, or its links go unchecked.
static_assert(OptionsAreSound());
static_assert(NupKindsMatch());

// Every chain links its elements in order and ends with its last one.
static_assert(IsLinked(kIfSort) && IsLinked(kIfShift) && IsLinked(kIfUpperBin) &&
              IsLinked(kIfMailbox2) && IsLinked(kIfOneStep) && IsLinked(kIfOneStepTwo) &&
              IsLinked(kIfDuplexUnit) && IsLinked(kIfDuplexOn) && IsLinked(kIfDuplexOff) &&
              IsLinked(kIfNupOn) && IsLinked(kIfScalePaper) && IsLinked(kSetsSortOn) &&
              IsLinked(kSetsSortOff) && IsLinked(kSetsScaleOn) && IsLinked(kSetsScaleOff) &&
              IsLinked(kSetsNup2) && IsLinked(kSetsNup4) && IsLinked(kSetsNup9) &&
              IsLinked(kSetsNup16) && IsLinked(kSetsNupOff) && IsLinked(kSets600) &&
              IsLinked(kSets1200));

}  // namespace

// The table is static and constant, so the pointer and all the row and chain pointers reached
// through it stay valid while the library is loaded. Callers must neither free nor change them.
const ExcOptionTable *ExcOptionGetTable(void) { return &kTable; }

INT ExcOptionGetCount(void) { return static_cast<INT>(kTable.count); }

// Lists are known by their address: only a list that a row of the table carries has a count.
INT ExcValueListGetCount(const ExcValueList *list) {
  if (!list) return 0;
  // The first row that carries the address settles the count, so a shared list works too: list G
  // is found at TRAYPAPERORIENT1 and gives 2. A copy with equal rows at another address gives 0.
  // The flag is tested first, as only LIST rows hold a value list in that column.
  for (const ExcOption &row : kOptions)
    if ((row.flags & EXC_OPTION_VALUE_LIST) && row.values == list)
      return static_cast<INT>(list->count);
  // A list outside the table gets the same 0 as null, so a loop over the count simply does not
  // run.
  return 0;
}
