// The status and capability identifier tables, the limits per API version, the support maps
// and the front end of the capability export. The rows are data: one identifier a line.
#include "exclude/api/api_ids.h"

#include <climits>
#include <cstring>
#include <iterator>

#include "exclude/api/api_handles.h"
#include "exclude/api/api_shared.h"
#include "exclude/api/caps_bundle.h"
#include "exclude/api/caps_getters.h"
#include "exclude/api/caps_lists.h"
#include "exclude/api/status_handlers.h"

namespace {

// One-letter names keep each status row on one line. The bits say which of the three handlers a
// row may offer; StatusRecords leaves the pointer of a missing bit null, so row 54 with G alone
// has no set or check handler.
constexpr BYTE S = STATUS_SLOT_SET;
constexpr BYTE C = STATUS_SLOT_CHECK;
constexpr BYTE G = STATUS_SLOT_GET;

// {id, supported, structure version, governing item, slots, dependent items}
constexpr StatusIdRow kStatusRows1[] = {
    {1, 1, 1, 0, S | C | G, {}},
    {2, 1, 1, 13, S | C | G, {13}},
    {3, 1, 1, 54, S | C | G, {54}},
    {4, 1, 1, 53, S | C | G, {53}},
    {5, 1, 1, 15, S | C | G, {15}},
    {6, 1, 1, 7, S | C | G, {7}},
    {7, 1, 2, 8, S | C | G, {8, 10, 9}},
    {8, 1, 3, 46, S | C | G, {46}},
    {9, 1, 1, 12, S | C | G, {12}},
    {10, 1, 3, 209, S | C | G, {209, 202, 207, 208, 204, 206, 205, 953}},
    {11, 1, 2, 55, S | C | G, {55, 87, 89, 90}},
    {12, 1, 1, 65, S | C | G, {65, 124, 125}},
    {13, 1, 1, 64, S | C | G, {64, 122, 123}},
    {14, 1, 2, 56, S | C | G, {56, 91, 92}},
    {15, 1, 1, 58, S | C | G, {58, 94}},
    {16, 1, 3, 117, S | C | G, {}},
    {17, 1, 1, 60, S | C | G, {60, 118}},
    {18, 1, 1, 67, S | C | G, {67, 95}},
    {19, 1, 2, 61, S | C | G, {61, 119, 388, 411}},
    {20, 1, 1, 63, S | C | G, {63, 121}},
    {21, 1, 1, 62, S | C | G, {62, 120}},
    {22, 1, 1, 183, S | C | G, {183}},
    {23, 1, 1, 184, S | C | G, {184}},
    {24, 1, 1, 187, S | C | G, {187}},
    {25, 1, 1, 201, S | C | G, {201}},
    {26, 1, 1, 202, S | C | G, {202}},
    {27, 1, 1, 173, S | C | G, {173}},
    {28, 1, 3, 194, S | C | G, {194, 602, 679, 680}},
    {29, 1, 1, 215, S | C | G, {215}},
    {30, 1, 1, 212, S | C | G, {212}},
    {31, 1, 1, 211, S | C | G, {211}},
    {32, 1, 1, 213, S | C | G, {213}},
    {33, 1, 1, 217, S | C | G, {217}},
    {34, 1, 1, 38, S | C | G, {38, 152}},
    {35, 1, 1, 144, S | C | G, {144, 145, 146, 147}},
    {36, 1, 1, 0, 0, {}},
    {37, 0, 1, 0, 0, {}},
    {38, 1, 1, 128, S | C | G, {128}},
    {39, 1, 1, 134, S | C | G, {134}},
    {40, 1, 1, 138, S | C | G, {138}},
    {41, 1, 1, 139, S | C | G, {139}},
    {42, 1, 1, 140, S | C | G, {140}},
    {43, 1, 1, 141, S | C | G, {141, 142, 143}},
    {44, 0, 1, 0, 0, {}},
    {45, 1, 1, 383, S | C | G, {383}},
    {46, 1, 1, 163, S | C | G, {163}},
    {47, 1, 2, 100, S | C | G, {100, 101, 102, 108, 110, 112, 103, 114}},
    {48, 1, 1, 193, S | C | G, {193}},
    {49, 1, 1, 174, S | C | G, {174}},
    {50, 1, 1, 0, S | C | G, {}},
    {51, 1, 1, 78, S | C | G, {78, 511}},
    {52, 1, 1, 530, S | C | G, {530}},
    {53, 1, 1, 531, S | C | G, {531}},
    {54, 1, 1, 10354, G, {10354, 10355}},
    {55, 1, 1, 79, S | C | G, {79}},
    {56, 1, 2, 37, S | C | G, {37}},
    {57, 1, 1, 601, S | C | G, {601}},
    {58, 1, 1, 386, S | C | G, {386, 403}},
    {59, 1, 1, 10354, S | C | G, {10354, 10355, 1112, 1113}},
    {60, 1, 1, 10354, S | C | G, {10354, 10355, 1114}},
    {61, 1, 1, 227, S | C | G, {227}},
    {62, 1, 1, 197, S | C | G, {197, 195}},
    {63, 1, 1, 0, G, {}},
    {64, 1, 1, 66, S | C | G, {66, 126, 127}},
    {65, 1, 1, 70, S | C | G, {70, 410, 408}},
    {66, 1, 1, 0, S | C | G, {404, 405, 406, 407, 409}},
    {67, 1, 2, 69, S | C | G, {69, 997, 998, 999, 1005, 1006, 1007, 1008}},
    {68, 1, 1, 537, S | C | G, {537, 690}},
    {69, 1, 1, 80, S | C | G, {80}},
    {70, 1, 1, 81, S | C | G, {81, 82}},
    {71, 1, 1, 691, S | C | G, {691, 692}},
    {72, 1, 1, 393, S | C | G, {393}},
    {73, 1, 1, 539, S | C | G, {539}},
    {74, 1, 1, 394, S | C | G, {394}},
    {75, 1, 1, 10358, G, {10358}},
    {76, 1, 1, 218, S | C | G, {218}},
    {77, 1, 1, 219, S | C | G, {219}},
    {78, 1, 1, 220, S | C | G, {220}},
    {79, 1, 1, 543, S | C | G, {543, 544, 545, 693, 694, 695, 696}},
};
// Identifiers 258 to 261 have no slots and so no handlers of their own; their items 176 to 179 are
// the dependent items of 262.
constexpr StatusIdRow kStatusRows257[] = {
    {257, 1, 1, 129, S | C | G, {129}},
    {258, 1, 1, 176, 0, {}},
    {259, 1, 1, 177, 0, {}},
    {260, 1, 1, 178, 0, {}},
    {261, 1, 1, 179, 0, {}},
    {262, 1, 1, 0, S | C | G, {176, 177, 178, 179}},
    {263, 1, 1, 154, S | C | G, {154}},
    {264, 1, 1, 68, S | C | G, {68, 200}},
    {265, 1, 1, 130, S | C | G, {130}},
    {266, 1, 1, 131, S | C | G, {131}},
    {267, 1, 1, 132, S | C | G, {132}},
    {268, 1, 1, 196, S | C | G, {196}},
    {269, 1, 1, 133, S | C | G, {133}},
};

// {id, supported, availability item}
constexpr CapsIdRow kCapsRows1[] = {
    {1, 1, 0},
    {2, 1, 0},
    {3, 1, 0},
    {4, 1, 0},
    {5, 1, 0},
    {6, 1, 0},
    {7, 1, 0},
    {8, 1, 15},
    {9, 1, 0},
    {10, 1, 0},
    {11, 1, 0},
    {12, 1, 0},
    {13, 1, 0},
    {14, 1, 0},
    {15, 1, 0},
    {16, 1, 0},
    {17, 1, 0},
    {18, 1, 0},
    {19, 1, 0},
    {20, 1, 0},
    {21, 1, 0},
    {22, 1, 0},
    {23, 1, 0},
    {24, 1, 0},
    {25, 1, 0},
    {26, 1, 0},
    {27, 1, 0},
    {28, 1, 0},
    {29, 1, 0},
    {30, 1, 0},
    {31, 1, 0},
    {32, 1, 0},
    {33, 1, 0},
    {34, 1, 0},
    {35, 1, 0},
    {36, 1, 0},
    {37, 1, 0},
    {38, 1, 0},
    {39, 1, 0},
    {40, 1, 0},
    {41, 1, 0},
    {42, 1, 0},
    {43, 1, 0},
    {44, 1, 0},
    {45, 1, 0},
    {46, 1, 0},
    {47, 1, 0},
    {48, 1, 0},
    {49, 1, 0},
    {50, 1, 0},
    {51, 1, 0},
    {52, 1, 0},
    {53, 1, 0},
    {54, 1, 0},
    {55, 1, 144},
    {56, 1, 0},
    {57, 1, 0},
    {58, 0, 0},
    {59, 0, 0},
    {60, 1, 0},
    {61, 1, 134},
    {62, 1, 0},
    {63, 1, 0},
    {64, 1, 140},
    {65, 1, 141},
    {66, 1, 0},
    {67, 1, 0},
    {68, 0, 0},
    {69, 1, 0},
    {70, 1, 163},
    {71, 1, 0},
    {72, 1, 193},
    {73, 1, 0},
    {74, 1, 0},
    {75, 1, 78},
    {76, 1, 388},
    {77, 1, 1081},
    {78, 1, 1098},
    {79, 1, 103},
    {80, 1, 530},
    {81, 1, 531},
    {82, 1, 10354},
    {83, 1, 0},
    {84, 1, 79},
    {85, 1, 37},
    {86, 1, 0},
    {87, 1, 0},
    {88, 1, 0},
    {89, 1, 0},
    {90, 1, 0},
    {91, 1, 0},
    {92, 1, 0},
    {93, 1, 0},
    {94, 1, 0},
    {95, 1, 0},
    {96, 1, 0},
    {97, 1, 0},
    {98, 1, 0},
    {99, 1, 0},
    {100, 1, 0},
    {101, 1, 679},
    {102, 1, 680},
    {103, 1, 0},
    {104, 1, 0},
    {105, 1, 0},
    {106, 1, 0},
    {107, 1, 0},
    {108, 1, 0},
    {109, 1, 0},
    {110, 1, 0},
    {111, 1, 0},
    {112, 1, 0},
    {113, 1, 0},
    {114, 1, 0},
    {115, 1, 0},
    {116, 1, 0},
    {117, 1, 0},
    {118, 1, 0},
    {119, 1, 0},
    {120, 1, 0},
    {121, 1, 0},
    {122, 1, 0},
    {123, 1, 0},
    {124, 1, 0},
    {125, 1, 0},
    {126, 1, 543},
    {127, 1, 0},
};
constexpr CapsIdRow kCapsRows257[] = {
    {257, 1, 0},
    {258, 1, 0},
    {259, 1, 0},
    {260, 1, 0},
    {261, 1, 0},
    {262, 1, 140},
    {263, 1, 140},
    {264, 1, 141},
    {265, 1, 141},
    {266, 1, 177},
    {267, 1, 177},
    {268, 1, 178},
    {269, 1, 178},
    {270, 1, 0},
    {271, 1, 0},
    {272, 1, 0},
    {273, 1, 0},
    {274, 1, 0},
    {275, 1, 0},
    {276, 1, 130},
    {277, 1, 131},
    {278, 1, 132},
    {279, 1, 132},
    {280, 1, 196},
    {281, 1, 133},
    {282, 1, 133},
};
// Kept apart because its identifier is matched by a search and not by position, and no version
// limit applies to it.
constexpr CapsIdRow kCapsRowsExtra[] = {
    {CAPS_ID_EXTRA, 1, 0},
};

// {status id, on/off item, flags}
constexpr StatusGoverningRow kGoverningRows[] = {
    {11, 55, 0},
    {12, 65, 3},
    {13, 64, 2},
    {14, 56, 0},
    {15, 58, 0},
    {17, 60, 0},
    {18, 67, 0},
    {19, 61, 0},
    {20, 63, 0},
    {21, 62, 0},
    {262, 176, 0},
    {264, 68, 0},
    {51, 78, 0},
    {55, 79, 0},
    {58, 386, 0},
    {79, 543, 0},
};

// {status first, status second, caps first, caps second} by API version 0-16.
constexpr IdLimits kLimits[] = {
    {0, 0, 0, 0},  // 0
    {35, 35, 55, 55},  // 1
    {35, 35, 56, 56},  // 2
    {35, 35, 56, 56},  // 3
    {36, 36, 57, 57},  // 4
    {36, 36, 57, 57},  // 5
    {45, 264, 69, 275},  // 6
    {46, 264, 70, 275},  // 7
    {47, 264, 71, 275},  // 8
    {47, 264, 71, 275},  // 9
    {54, 269, 83, 282},  // 10
    {56, 269, 86, 282},  // 11
    {60, 269, 92, 282},  // 12
    {67, 269, 100, 282},  // 13
    {72, 269, 117, 282},  // 14
    {78, 269, 123, 282},  // 15
    {79, 269, 127, 282},  // 16
};

// The sizes match the version-16 row of kLimits: 79 rows end at 79, and 13 rows from 257 end at
// 269. The find functions check an identifier only against those limits, so a shorter table would
// be read past its end.
static_assert(std::size(kStatusRows1) == 79 && std::size(kStatusRows257) == 13, "status rows");
static_assert(std::size(kCapsRows1) == 127 && std::size(kCapsRows257) == 26, "capability rows");
static_assert(std::size(kLimits) == 17, "versions 0-16");
// The rule-state table of a handle holds every status row of the highest version.
static_assert(std::size(kStatusRows1) + std::size(kStatusRows257) == API_RULE_STATE_IDS, "rule states");

// Checks at compile time that the identifiers rise by one from `first`. StatusIdFind and
// CapsIdFind take a row by subtraction (260 is index 3 of the second table), so a gap, a duplicate
// or a swapped row would silently give another identifier's handlers; here it stops the build.
template <typename Row, size_t N>
constexpr bool IdsFollow(const Row (&rows)[N], DWORD first) {
  for (size_t i = 0; i < N; i++)
    if (rows[i].id != first + i) return false;
  return true;
}
static_assert(IdsFollow(kStatusRows1, 1) && IdsFollow(kStatusRows257, 257), "row n holds its id");
static_assert(IdsFollow(kCapsRows1, 1) && IdsFollow(kCapsRows257, 257), "row n holds its id");

// Records binding each row to its handlers: a status row to the handlers its group gives for
// the slots the row has, a capability row to its getter. Built at start-up: the handler and
// getter tables are constant data of other files.
template <size_t N>
struct StatusRecords {
  // Each record points at its row and does not copy it, so the row array must live as long as the
  // records, as the constexpr tables do.
  StatusIdRecord records[N];
  explicit StatusRecords(const StatusIdRow (&rows)[N]) : records{} {
    for (size_t i = 0; i < N; i++) {
      const StatusHandlerRow *h = StatusHandlersFor(rows[i].id);
      // An identifier without a handler row counts as having no slots, which also keeps the next
      // statement from reading through a null `h`.
      BYTE slots = h ? rows[i].slots : 0;
      records[i] = {&rows[i], (slots & STATUS_SLOT_SET) ? h->set : nullptr,
                    (slots & STATUS_SLOT_CHECK) ? h->check : nullptr, (slots & STATUS_SLOT_GET) ? h->get : nullptr};
    }
  }
};
template <size_t N>
struct CapsRecords {
  CapsIdRecord records[N];
  explicit CapsRecords(const CapsIdRow (&rows)[N]) : records{} {
    for (size_t i = 0; i < N; i++) records[i] = {&rows[i], CapsGetterFor(rows[i].id)};
  }
};
// These objects are filled by constructors at run time. Start-up code of another source file that
// looks up an identifier before then would find records with null rows and handlers.
const StatusRecords kStatus1(kStatusRows1);
const StatusRecords kStatus257(kStatusRows257);
const CapsRecords kCaps1(kCapsRows1);
const CapsRecords kCaps257(kCapsRows257);
const CapsRecords kCapsExtra(kCapsRowsExtra);

struct IdRange {
  DWORD first, last;
};
// The gaps at 37 and 44 match rows marked unsupported. 263 is left out as well although its row is
// marked supported, so its bit in the built map stays clear.
constexpr IdRange kBuiltInStatus[] = {{1, 36}, {38, 43}, {45, 79}, {257, 262}, {264, 269}};
// 58, 59 and 68 are unsupported in their rows too; 273 has a supported row but is kept out by this
// list alone.
constexpr IdRange kBuiltInCaps[] = {{1, 57}, {60, 67}, {69, 127}, {257, 272}, {274, 282}};

// One bit per identifier, highest bit first, computed at compile time. Identifier 1 is 0x80 of
// byte 0; identifier 10 gives 9 >> 3 = 1 and 9 & 7 = 1, so 0x40 of byte 1. BitIsSet and SetBit use
// the same order and must change together with this.
struct SupportBitmap {
  BYTE bits[API_ID_MAP_BYTES];
  template <size_t N>
  constexpr explicit SupportBitmap(const IdRange (&ranges)[N]) : bits{} {
    for (const IdRange &r : ranges)
      for (DWORD id = r.first; id <= r.last; id++) bits[(id - 1) >> 3] |= (BYTE)(0x80 >> ((id - 1) & 7));
  }
};
constexpr SupportBitmap kBuiltInStatusMap(kBuiltInStatus);
constexpr SupportBitmap kBuiltInCapsMap(kBuiltInCaps);

constexpr DWORD kLastStatusId = 269;
constexpr DWORD kLastCapsId = 282;
// Identifier 257 falls in byte 32 (256 >> 3), the first byte beyond a 32-byte map. The second
// status range opens at version 6, so the map has to be wider from there on.
constexpr DWORD kVersionWideStatusMap = 6;

// Status and capability identifiers use the same numbers for different things, so each kind has
// its own map. Both start zeroed, and until ApiBuildSupportMaps has run only the extra capability
// identifiers count as supported.
struct ApiSupportMaps {
  DWORD reserved;
  BYTE caps[API_ID_MAP_BYTES];
  BYTE status[API_ID_MAP_BYTES];
};
ApiSupportMaps gMaps;

// Identifier 0 or one beyond the map reads as clear. The range test must come first, as id - 1
// would wrap for 0 and index far outside the map.
bool BitIsSet(const BYTE *map, DWORD id) {
  return id >= 1 && id <= API_ID_MAP_BYTES * 8 && (map[(id - 1) >> 3] & (0x80 >> ((id - 1) & 7)));
}
// Has no range test: callers pass identifiers from 1 up to the last table identifier and make sure
// the map is long enough.
void SetBit(BYTE *map, DWORD id) { map[(id - 1) >> 3] |= (BYTE)(0x80 >> ((id - 1) & 7)); }

}  // namespace

// A version above 16 gets the limits of version 16, so the lookup stays inside the table.
IdLimits ApiGetIdLimits(DWORD version) {
  return kLimits[version < std::size(kLimits) ? version : std::size(kLimits) - 1];
}

// Answers the last identifier of a range, not a number of rows: selector 1 gives 269 at version
// 10, though that range holds 13 rows. Below version 6 it gives the same value as selector 0,
// which lies under 257 and means the second range is empty.
DWORD StatusIdCount(DWORD selector) {
  IdLimits l = ApiGetIdLimits(ApiGetVersion());
  return selector == 0 ? l.statusFirst : selector == 1 ? l.statusSecond : 0;
}

DWORD CapsIdCount(DWORD selector) {
  IdLimits l = ApiGetIdLimits(ApiGetVersion());
  // This one is a real row count and does not change with the version.
  if (selector == 2) return std::size(kCapsRowsExtra);
  return selector == 0 ? l.capsFirst : selector == 1 ? l.capsSecond : 0;
}

// Finds the record by position within the limits of the current version, so the same identifier
// can be null at one version and found at a higher one: 60 is null at version 11 and index 59 at
// version 12. A record found may still be marked unsupported or have null handlers.
const StatusIdRecord *StatusIdFind(DWORD id) {
  IdLimits l = ApiGetIdLimits(ApiGetVersion());
  if (id >= 1 && id <= l.statusFirst) return &kStatus1.records[id - 1];
  if (id >= 257 && id <= l.statusSecond) return &kStatus257.records[id - 257];
  return nullptr;
}

const CapsIdRecord *CapsIdFindExtra(DWORD id) {
  for (const CapsIdRecord &r : kCapsExtra.records)
    if (r.row->id == id) return &r;
  return nullptr;
}

const CapsIdRecord *CapsIdFind(DWORD id) {
  IdLimits l = ApiGetIdLimits(ApiGetVersion());
  if (id >= 1 && id <= l.capsFirst) return &kCaps1.records[id - 1];
  if (id >= 257 && id <= l.capsSecond) return &kCaps257.records[id - 257];
  // The extra identifiers come last and skip the version limits, so they are found even at version
  // 0, where both ranges are empty.
  return CapsIdFindExtra(id);
}

// Looks in the on/off table, which can differ from the governing item of the status row: 262 has 0
// there and 176 here. Without a match it answers 0 and clears `*row`, so a caller never keeps a
// stale pointer. The version plays no part.
DWORD StatusGetGoverningItem(DWORD id, const StatusGoverningRow **row) {
  for (const StatusGoverningRow &r : kGoverningRows)
    if (r.id == id) {
      if (row) *row = &r;
      return r.item;
    }
  if (row) *row = nullptr;
  return 0;
}

// Answers the constant map before any version or row filter; any kind other than 1 means
// capabilities.
const BYTE *ApiGetBuiltInSupport(DWORD kind) { return kind == 1 ? kBuiltInStatusMap.bits : kBuiltInCapsMap.bits; }

// Sets a bit when the identifier is in the built-in ranges, within the current version's limits
// and marked supported in its row. The version is read while building, so after a version rise the
// new identifiers stay unsupported until this runs again.
void ApiBuildSupportMaps(void) {
  // Cleared first, since the loops only set bits; otherwise identifiers from an earlier build at a
  // higher version would stay supported.
  memset(gMaps.caps, 0, sizeof gMaps.caps);
  memset(gMaps.status, 0, sizeof gMaps.status);
  for (DWORD id = 1; id <= kLastCapsId; id++) {
    const CapsIdRecord *r = CapsIdFind(id);
    if (BitIsSet(kBuiltInCapsMap.bits, id) && r && r->row->id == id && r->row->supported) SetBit(gMaps.caps, id);
  }
  for (DWORD id = 1; id <= kLastStatusId; id++) {
    const StatusIdRecord *r = StatusIdFind(id);
    if (BitIsSet(kBuiltInStatusMap.bits, id) && r && r->row->supported) SetBit(gMaps.status, id);
  }
}

// Kind 1 asks the status map, any other kind the capability map. Extra capability identifiers are
// answered before the map, so they hold at any version and before the first build.
BOOL ApiIsIdSupported(DWORD kind, DWORD id) {
  if (kind == 1) return BitIsSet(gMaps.status, id);
  if (CapsIdFindExtra(id)) return TRUE;
  return BitIsSet(gMaps.caps, id);
}

LONG CapsGetStatusSupportMap(BYTE *buffer) {
  LONG size = ApiGetVersion() < kVersionWideStatusMap ? 32 : 64;
  // A null buffer asks only for the size; a caller that passes a buffer must provide that many
  // bytes, as all of them are written.
  if (!buffer) return size;
  memset(buffer, 0, (size_t)size);
  IdLimits l = ApiGetIdLimits(ApiGetVersion());
  for (DWORD id = 1; id <= kLastStatusId; id++) {
    // The limits are applied again because the maps may date from another version: built at 16 and
    // read at 10, they still hold 55 to 79, which this test drops.
    bool inRange = id <= l.statusFirst || (id >= 257 && id <= l.statusSecond);
    // Below version 6 the second range is empty, so every id fits the 32-byte map.
    if (inRange && ((id - 1) >> 3) < (DWORD)size && ApiIsIdSupported(1, id)) SetBit(buffer, id);
  }
  return size;
}

// Identifiers the front end answers with 0 while their row's availability item is not
// available, and those it answers with 0 in a terminal-server session.
static bool CapsIsGated(DWORD id) {
  // The list decides, not the row: 76, 80 and 276 also name an availability item but are not held
  // back here. An identifier added to the list needs an item in its row, since CapsCallGetter
  // passes that item on.
  switch (id) {
    case 8: case 55: case 61: case 64: case 65: case 70: case 72: case 75: case 126: return true;
    default: return id >= 262 && id <= 269;
  }
}
static bool CapsIsLocalOnly(DWORD id) { return (id >= 49 && id <= 53) || (id >= 121 && id <= 123); }

// Runs the getter between opening and closing the printer. 0 means unknown, unsupported or not
// available now; -1 means failure. The identifier is tested before the handle, so an unknown one
// gives 0 even with a bad handle.
LONG CapsCallGetter(DWORD handle, DWORD id, void *buffer) {
  const CapsIdRecord *r = CapsIdFind(id);
  if (!r || !r->row->supported || !r->getter) return 0;
  DriverContext *context = ApiGetContext(handle);
  if (!context) return -1;
  HANDLE printer = nullptr;
  if (!ApiOpenPrinter(context, &printer, nullptr)) {
    ApiSetLastError(handle, API_ERROR_INTERNAL);
    return -1;
  }
  LONG result = 0;
  // A gated identifier answers 0 without touching the last error, as this is an ordinary answer
  // and not a failure.
  if (CapsIsGated(id) && !ApiIsItemAvailable(context, r->row->availabilityItem)) {
    result = 0;
  } else if (CapsIsLocalOnly(id) && ApiIsTerminalServerSession(context)) {
    result = 0;
  } else {
    ApiBlock *block = ApiGetBlock(handle);
    DWORD remembered = block ? block->lastError : 0;
    // The internal error is stored in advance, so a getter that returns -1 without setting a code
    // still leaves one, while a more specific code it sets itself survives. Any other result puts
    // the earlier code back. ApiSetLastError stores only from version 9, so below that neither
    // step has an effect.
    ApiSetLastError(handle, API_ERROR_INTERNAL);
    result = r->getter(context, id, buffer);
    if (result != -1) ApiSetLastError(handle, remembered);
  }
  // Reached by the gated answers as well as the getter's, so each successful open is paired with a
  // close; a new early return above would break that.
  ApiClosePrinter(context, printer);
  return result;
}

// Callers normally call twice: without a buffer for the count, which is remembered per handle and
// identifier, then with a buffer to fill. Identifier 0 gives the status map, two identifiers make
// and free the bundle, and the rest go through the support map to CapsCallGetter.
LONG ApiGetCaps(DWORD handle, DWORD id, void *buffer) {
  if (!handle || !ApiGetContext(handle)) return -1;
  // A filling call writes no more than the caller was last told without a buffer, so a count
  // that grew in between (another program's preset, a version raised by another handle)
  // cannot overrun the caller's buffer; it answers what it wrote.
  LONG sized = 0;
  BOOL known = buffer ? CapsGetRememberedCount(handle, id, &sized) : FALSE;
  if (id == 0) {
    if (!buffer) {
      LONG size = CapsGetStatusSupportMap(nullptr);
      CapsRememberCount(handle, id, size);
      return size;
    }
    // Built in a local buffer first because the full map of the current version may be larger than
    // the caller's: sized at version 5 as 32 bytes and filled at version 6 with 64, only the first
    // 32 are copied.
    BYTE map[API_ID_MAP_BYTES];
    LONG size = CapsGetStatusSupportMap(map);
    // A remembered negative count is taken as 0, since cast to size_t it would become a huge copy
    // length.
    if (known && sized < size) size = sized < 0 ? 0 : sized;
    memcpy(buffer, map, (size_t)size);
    return size;
  }
  // Both bundle identifiers are handled before the support test, so the maps have no say in them.
  if (id == CAPS_ID_BUNDLE_MAKE) return CapsBundleBuild(handle);
  if (id == CAPS_ID_BUNDLE_FREE) return CapsBundleFree(buffer);
  if (!ApiIsIdSupported(0, id)) return 0;
  if (!buffer) {
    LONG count = CapsCallGetter(handle, id, nullptr);
    CapsRememberCount(handle, id, count);
    return count;
  }
  // Must stay a named local: it then lives until the getter called in the return statement has
  // finished. With no remembered count the fill is unbounded, and the caller's buffer has to be
  // large enough by itself.
  CapsFillLimit bound(known ? sized : CAPS_FILL_UNBOUNDED);
  return CapsCallGetter(handle, id, buffer);
}
