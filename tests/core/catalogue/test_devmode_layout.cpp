// The devmode's area-1 layout as the item table describes it, checked against the published
// layout of the public devmode and the private part, written out here on its own.
#include <gtest/gtest.h>

#include "core/catalogue/context_template.h"

namespace {

enum FieldType { U8, I8, I16, U16, U32, TEXT, WTEXT, BITS };

// One field: its offset and size, its type, and the item (or, for a bit set, the run of items
// whose n-th item is bit n).
struct Field {
  DWORD offset, size;
  FieldType type;
  WORD first, last;
};

// Public devmode fields: devmode offsets.
const Field kPublic[] = {
    {  0, 64, WTEXT,  1,  1},  // 0 dmDeviceName
    { 64,  2, U16 ,   2,  2},
    { 66,  2, U16 ,   3,  3},
    { 68,  2, U16 ,   4,  4},
    { 70,  2, U16 ,   5,  5},
    { 72,  4, U32 ,   6,  6},  // 5 dmFields
    { 76,  2, I16 ,   7,  7},
    { 78,  2, I16 ,   8,  8},
    { 80,  2, I16 ,   9,  9},
    { 82,  2, I16 ,  10, 10},
    { 84,  2, I16 ,  11, 11},  // 10 dmScale
    { 86,  2, I16 ,  12, 12},
    { 88,  2, I16 ,  13, 13},
    { 90,  2, I16 ,  14, 14},
    { 92,  2, I16 ,  15, 15},
    { 94,  2, I16 ,  16, 16},  // 15 dmDuplex
    { 96,  2, I16 ,  17, 17},
    { 98,  2, I16 ,  18, 18},
    {100,  2, I16 ,  19, 19},
    {102, 64, WTEXT, 20, 20},
    {166,  2, U16 ,  21, 21},  // 20 dmLogPixels
    {168,  4, U32 ,  22, 22},
    {172,  4, U32 ,  23, 23},
    {176,  4, U32 ,  24, 24},
    {180,  4, U32 ,  25, 25},
    {184,  4, U32 ,  26, 26},  // 25 dmDisplayFrequency
    {188,  4, U32 ,  27, 27},
    {192,  4, U32 ,  28, 28},
    {196,  4, U32 ,  29, 29},
    {200,  4, U32 ,  30, 30},
    {204,  4, U32 ,  31, 31},  // 30 dmICCManufacturer
    {208,  4, U32 ,  32, 32},
    {212,  4, U32 ,  33, 33},
    {216,  4, U32 ,  34, 34},
};

// Private part: offsets from its start (devmode byte 220).
const Field kPrivateHeader[] = {
    {  4,  4, U32 , 704, 704},  // 0 zdmJobBinder
    {  8, 16, TEXT, 697, 697},
    { 24, 16, TEXT, 698, 698},
    { 40, 16, TEXT, 699, 699},
    { 56,  8, TEXT, 700, 700},
    { 64,  1, U8  , 701, 701},  // 5
    { 65, 32, TEXT, 702, 702},
    { 97, 32, TEXT, 703, 703},
};

const Field kPrivateItems[] = {
    {148,  1, U8  ,  35,  35},  // 0
    {149,  1, U8  ,  36,  36},
    {150,  1, I8  ,  37,  37},
    {152,  2, I16 ,  38,  38},
    {154,  2, I16 ,  39,  39},
    {156,  4, U32 ,  40,  40},  // 5
    {160,  4, U32 ,  41,  41},
    {164,  4, U32 ,  42,  42},
    {168,  4, U32 ,  43,  43},
    {172,  4, U32 ,  44,  44},
    {176,  4, U32 ,  45,  45},  // 10
    {180,  2, I16 ,  46,  46},
    {184,  4, U32 ,  47,  47},
    {188,  4, U32 ,  48,  48},
    {192,  4, U32 ,  49,  49},
    {196,  4, U32 ,  50,  50},  // 15
    {200,  4, U32 ,  51,  51},
    {204,  4, U32 ,  52,  52},
    {208,  2, U16 ,  53,  53},
    {212,  4, U32 ,  54,  54},
    {216,  4, BITS,  55,  86},  // 20
    {220,  1, U8  ,  87,  87},
    {221,  1, BITS,  88,  88},
    {222,  2, U16 ,  89,  89},
    {224,  2, U16 ,  90,  90},
    {226,  1, U8  ,  91,  91},  // 25
    {228,  2, U16 ,  92,  92},
    {230,  1, U8  ,  93,  93},
    {231,  1, U8  ,  94,  94},
    {232,  1, U8  ,  95,  95},
    {234,  2, I16 ,  96,  96},  // 30
    {236,  2, I16 ,  97,  97},
    {238,  2, I16 ,  98,  98},
    {240,  2, I16 ,  99,  99},
    {242,  1, BITS, 100, 107},
    {243,  1, U8  , 108, 108},  // 35
    {244,  1, U8  , 109, 109},
    {245,  1, U8  , 110, 110},
    {246,  1, U8  , 111, 111},
    {247,  1, U8  , 112, 112},
    {248,  1, U8  , 113, 113},  // 40
    {249, 33, TEXT, 114, 114},
    {282, 32, TEXT, 115, 115},
    {314,  2, U16 , 116, 116},
    {316,  1, U8  , 117, 117},
    {318,  2, U16 , 118, 118},  // 45
    {320,  1, U8  , 119, 119},
    {321,  1, U8  , 120, 120},
    {322,  2, U16 , 121, 121},
    {324,  1, U8  , 122, 122},
    {326,  2, I16 , 123, 123},  // 50
    {328,  1, U8  , 124, 124},
    {330,  2, I16 , 125, 125},
    {332,  1, U8  , 126, 126},
    {334,  2, I16 , 127, 127},
    {336,  1, U8  , 128, 128},  // 55
    {337,  1, U8  , 129, 129},
    {338,  1, U8  , 130, 130},
    {339,  1, U8  , 131, 131},
    {340,  1, U8  , 132, 132},
    {341,  1, U8  , 133, 133},  // 60
    {342,  1, U8  , 134, 134},
    {343,  1, BITS, 135, 135},
    {344,  1, U8  , 136, 136},
    {346,  2, U16 , 137, 137},
    {348,  1, I8  , 138, 138},  // 65
    {349,  1, I8  , 139, 139},
    {350,  1, I8  , 140, 140},
    {351,  1, I8  , 141, 141},
    {352,  1, I8  , 142, 142},
    {353,  1, I8  , 143, 143},  // 70
    {354,  1, BITS, 144, 151},
    {355,  1, U8  , 152, 152},
    {356,  2, BITS, 153, 168},
    {358,  1, U8  , 169, 169},
    {359,  1, U8  , 170, 170},  // 75
    {360,  1, U8  , 171, 171},
    {361,  1, U8  , 172, 172},
    {362,  1, U8  , 173, 173},
    {363,  1, U8  , 174, 174},
    {364,  1, U8  , 175, 175},  // 80
    {365,  1, BITS, 176, 176},
    {366,  1, U8  , 177, 177},
    {367,  1, U8  , 178, 178},
    {368,  1, U8  , 179, 179},
    {369,  1, U8  , 180, 180},  // 85
    {370,  1, U8  , 181, 181},
    {371,  1, U8  , 182, 182},
    {372,  2, BITS, 183, 198},
    {374,  1, U8  , 199, 199},
    {375,  1, U8  , 200, 200},  // 90
    {376,  1, U8  , 201, 201},
    {377,  9, TEXT, 202, 202},
    {386,  9, TEXT, 203, 203},
    {395, 17, TEXT, 204, 204},
    {412, 65, TEXT, 205, 205},  // 95
    {477, 17, TEXT, 206, 206},
    {494,  9, TEXT, 207, 207},
    {503,  9, TEXT, 208, 208},
    {512,  1, U8  , 209, 209},
    {513,  1, U8  , 210, 210},  // 100
    {514,  2, BITS, 211, 226},
    {516,  1, U8  , 227, 227},
    {517,  1, U8  , 228, 228},
    {518,  1, U8  , 229, 229},
    {520,  2, U16 , 230, 230},  // 105
    {522, 65, TEXT, 231, 231},
    {587,  1, U8  , 232, 232},
    {588,  2, U16 , 233, 233},
    {590,  1, BITS, 234, 241},
    {591,  1, U8  , 242, 242},  // 110
    {592,  1, U8  , 243, 243},
    {596,  4, BITS, 244, 275},
    {600,  4, BITS, 276, 307},
    {604,  4, BITS, 308, 339},
    {608,  4, U32 , 340, 340},  // 115
    {612,  4, U32 , 341, 341},
    {616,  2, U16 , 342, 342},
    {618,  2, U16 , 343, 343},
    {620,  4, U32 , 344, 344},
    {624,  4, U32 , 345, 345},  // 120
    {628,  2, U16 , 346, 346},
    {630,  2, U16 , 347, 347},
    {632,  4, U32 , 348, 348},
    {636,  4, BITS, 349, 380},
    {640,  2, BITS, 381, 396},  // 125
    {642,  2, U16 , 397, 397},
    {644,  1, U8  , 398, 398},
    {645,  1, I8  , 399, 399},
    {646,  1, I8  , 400, 400},
    {647,  1, I8  , 401, 401},  // 130
    {648,  1, I8  , 402, 402},
    {649,  1, I8  , 403, 403},
    {650,  2, I16 , 404, 404},
    {652,  2, I16 , 405, 405},
    {654,  2, I16 , 406, 406},  // 135
    {656,  2, I16 , 407, 407},
    {658,  2, I16 , 408, 408},
    {660,  2, I16 , 409, 409},
    {662,  2, I16 , 410, 410},
    {664,  2, I16 , 411, 411},  // 140
    {668,  4, BITS, 412, 443},
    {672,  1, U8  , 444, 444},
    {673,  1, U8  , 445, 445},
    {674,  1, U8  , 446, 446},
    {676,  4, BITS, 447, 478},  // 145
    {680,  4, BITS, 479, 510},
    {684,  1, U8  , 511, 511},
    {685,  1, U8  , 512, 512},
    {686,  1, U8  , 513, 513},
    {687,  1, BITS, 514, 521},  // 150
    {688,  1, U8  , 522, 522},
    {689,  1, U8  , 523, 523},
    {690, 65, TEXT, 524, 524},
    {755, 32, TEXT, 525, 525},
    {787,  1, U8  , 526, 526},  // 155
    {788,  2, U16 , 527, 527},
    {790,  2, U16 , 528, 528},
    {792,  2, U16 , 529, 529},
    {796,  4, BITS, 530, 561},
    {800,  4, BITS, 562, 593},  // 160
    {804,  4, U32 , 594, 594},
    {808,  4, U32 , 595, 595},
    {812,  4, U32 , 596, 596},
    {816,  4, U32 , 597, 597},
    {820, 21, TEXT, 598, 598},  // 165
    {842,  2, U16 , 599, 599},
    {844,  1, U8  , 600, 600},
    {845,  1, U8  , 601, 601},
    {846,  2, U16 , 602, 602},
    {848,  2, I16 , 603, 603},  // 170
    {850,  1, U8  , 604, 604},
    {851,  1, U8  , 605, 605},
    {852,  1, U8  , 606, 606},
    {853,  1, U8  , 607, 607},
    {854, 17, TEXT, 608, 608},  // 175
    {871, 17, TEXT, 609, 609},
    {888,  9, TEXT, 610, 610},
    {898,  2, U16 , 611, 611},
    {900,  2, U16 , 612, 612},
    {902,  2, U16 , 613, 613},  // 180
    {904,  2, U16 , 614, 614},
    {908,  4, BITS, 615, 646},
    {912,  4, BITS, 647, 678},
    {916,  2, U16 , 679, 679},
    {918,  2, U16 , 680, 680},  // 185
    {920,  4, U32 , 681, 681},
    {924,  9, TEXT, 682, 682},
    {933, 17, TEXT, 683, 683},
    {950,  1, U8  , 684, 684},
    {952,  2, U16 , 685, 685},  // 190
    {954,  2, U16 , 686, 686},
    {956,  1, U8  , 687, 687},
    {957,  1, U8  , 688, 688},
    {958,  1, U8  , 689, 689},
    {959,  1, U8  , 690, 690},  // 195
    {960,  2, I16 , 691, 691},
    {962,  2, I16 , 692, 692},
    {964,  1, U8  , 693, 693},
    {965,  1, U8  , 694, 694},
    {966,  1, U8  , 695, 695},  // 200
    {967,  1, U8  , 696, 696},
};

const ItemDescriptor *Find(WORD id) {
  for (ULONGLONG i = 0; i < gItemTable.count; i++)
    if (gItemTable.rows[i].id == id) return &gItemTable.rows[i];
  return nullptr;
}

DWORD KindOf(FieldType t) {
  switch (t) {
    case U8: return ITEM_KIND_U8;
    case I8: return ITEM_KIND_I8;
    case I16: return ITEM_KIND_I16;
    case U16: return ITEM_KIND_U16;
    case U32: return ITEM_KIND_U32;
    case TEXT: return ITEM_KIND_TEXT8_TABLE;
    case WTEXT: return ITEM_KIND_TEXTW_TABLE;
    case BITS: break;
  }
  return 0;
}

// Checks every item of the rows against the item table; `base` turns a row offset into a
// devmode offset. Returns the number of items checked.
size_t CheckFields(const char *what, const Field *rows, size_t count, DWORD base) {
  size_t items = 0;
  for (size_t r = 0; r < count; r++) {
    const Field &f = rows[r];
    for (WORD id = f.first; id <= f.last; id++, items++) {
      const ItemDescriptor *d = Find(id);
      if (!d) {
        ADD_FAILURE() << what << " row " << r << ": item " << id << " missing";
        continue;
      }
      EXPECT_EQ(ItemTypeGetArea(d->type), (DWORD)ITEM_AREA_DEVMODE) << what << " row " << r << " item " << id;
      EXPECT_EQ(d->offset, base + f.offset) << what << " row " << r << " item " << id;
      EXPECT_EQ(ItemTypeGetSize(d->type), f.size) << what << " row " << r << " item " << id;
      DWORD kind = f.type == BITS ? ITEM_KIND_BIT0 + (id - f.first) : KindOf(f.type);
      EXPECT_EQ(ItemTypeGetKind(d->type), kind) << what << " row " << r << " item " << id;
    }
  }
  return items;
}

TEST(DevmodeLayout, PublicPart) {
  EXPECT_EQ(CheckFields("public", kPublic, std::size(kPublic), 0), 34u);
}

TEST(DevmodeLayout, PrivateHeaderItems) {
  EXPECT_EQ(CheckFields("header", kPrivateHeader, std::size(kPrivateHeader), DEVMODE_PUBLIC_SIZE), 8u);
}

TEST(DevmodeLayout, PrivateItems35To696) {
  EXPECT_EQ(CheckFields("private", kPrivateItems, std::size(kPrivateItems), DEVMODE_PUBLIC_SIZE), 662u);
}

TEST(DevmodeLayout, EnvironmentBytesInIdOrder) {
  // Items 705-722: one byte each from private offset 998 to the end of the private part.
  const Field env[] = {{998, 1, U8, 705, 705}};
  for (WORD k = 0; k < 18; k++) {
    Field f = env[0];
    f.offset += k, f.first += k, f.last += k;
    CheckFields("environment", &f, 1, DEVMODE_PUBLIC_SIZE);
  }
  EXPECT_EQ(Find(722)->offset + 1, DEVMODE_TOTAL_SIZE);
}

TEST(DevmodeLayout, HeaderBytesHoldNoItem) {
  // Tag, identity, size, version, area bases and the reserved bytes are no item's storage.
  const Field holes[] = {
      {0, 4, TEXT, 0, 0},      // 0 tag
      {129, 19, TEXT, 0, 0},   // identity, size, version, bases, reserved
      {968, 30, TEXT, 0, 0},   // reserved
  };
  for (ULONGLONG i = 0; i < gItemTable.count; i++) {
    const ItemDescriptor &d = gItemTable.rows[i];
    if (ItemTypeGetArea(d.type) != ITEM_AREA_DEVMODE) continue;
    DWORD begin = d.offset, end = d.offset + ItemTypeGetSize(d.type);
    for (size_t h = 0; h < std::size(holes); h++) {
      DWORD hb = DEVMODE_PUBLIC_SIZE + holes[h].offset, he = hb + holes[h].size;
      EXPECT_FALSE(begin < he && hb < end) << "hole " << h << " holds item " << d.id;
    }
  }
  EXPECT_EQ(DEVMODE_AREA_BASES_OFFSET, 361u);
}

}  // namespace
