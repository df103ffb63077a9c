// The command table of the option-exclusion commands, checked against a transcription of its own:
// each row's fields, and each value list rendered as text (value names, stored values, flags,
// companions and conditions in order), so a wrong, missing or reordered element shows up as a
// text difference. The lookups answer for the table's own lists only.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "exclude/exclusion/option_table.h"

namespace test_command_table {

namespace {

// One chain as "(c) item = value, ..." with the connectors, or "item = value, ..." without.
std::string RenderChain(const ExcCondition *chain, bool connectors) {
  std::string out;
  // Links are rendered in stored order, so two swapped links give a different text even when the
  // set of conditions is the same.
  for (int n = 0; chain; chain = chain->next, n++) {
    // The cut comes only at a 65th link; a chain of exactly 64 ends normally. The longest chain
    // expected here has six links (SHIFT in list A), so a looping chain ends in a text mismatch
    // instead of hanging the test.
    if (n == 64) return out + "...";  // a chain that loops
    if (n) out += ", ";
    // The flags are printed as the raw number, so a condition reads "(1) 10056 = 1". Companions
    // are rendered without them, and their expected texts hold item and value alone.
    if (connectors) out += "(" + std::to_string(chain->flags) + ") ";
    out += std::to_string(chain->itemId) + " = " + std::to_string(chain->value);
  }
  return out;
}

// A value list as "TEXT = value [notes]; ...", the notes being "OFF row", "alternative",
// "sets ..." and "if ...", in that order.
std::string RenderList(const ExcValueList *list) {
  // A null list gets a text of its own, because a list with no rows renders as the empty string
  // and the two must stay distinguishable.
  if (!list) return "(none)";
  std::string out;
  // The list has no end marker: count alone bounds the read, so it must match the array behind
  // rows.
  for (ULONGLONG r = 0; r < list->count; r++) {
    const ExcValue &row = list->rows[r];
    if (r) out += "; ";
    // A null text is spelt out because building a std::string from a null pointer is undefined
    // behaviour.
    out += std::string(row.text ? row.text : "(null)") + " = " + std::to_string(row.value);
    std::string notes;
    // Appends to notes by reference and puts the separator before every note but the first.
    // COLLATE's last row collects "OFF row" and "sets 61 = 0", which gives "OFF = 0 [OFF row; sets
    // 61 = 0]".
    auto note = [&notes](const std::string &s) { notes += (notes.empty() ? "" : "; ") + s; };
    if (row.flags & EXC_VALUE_OFF) note("OFF row");
    if (row.flags & EXC_VALUE_ALTERNATIVE) note("alternative");
    // An unknown flag bit prints the whole flags value, so it cannot pass unnoticed. The cast
    // widens the mask before it is complemented, so that the upper bits of the 64-bit field are
    // tested too.
    if (row.flags & ~ULONGLONG(EXC_VALUE_OFF | EXC_VALUE_ALTERNATIVE))
      note("flags " + std::to_string(row.flags));
    // No expected text contains a "name" or "extra lines" note, so a row that gains either one
    // fails the comparison.
    if (row.name) note(std::string("name ") + row.name);
    if (row.companions) note("sets " + RenderChain(row.companions, false));
    if (row.condition) note("if " + RenderChain(row.condition, true));
    if (row.extraLines) note("extra lines");
    if (!notes.empty()) out += " [" + notes + "]";
  }
  return out;
}

// The value lists as the Part of the table gives them, shorthand spelt out.
struct ListCase {
  char letter;
  // Kept apart from the text so that ListCounts can compare the number itself with the table's
  // field and with the lookup.
  ULONGLONG count;
  // Must equal the output of RenderList character for character, including the "; " between rows
  // and the order of the notes.
  const char *text;
};

// The letters are only keys that tie a list to kRows; they need not be consecutive, but each must
// be unique because FindList stops at the first match. Adjacent literals join without a separator,
// so each piece that ends between two rows must carry its own "; ". A text may recur with other
// stored values: in list M, LEFT is 3, then 19 and 22 as alternative rows.
const ListCase kLists[] = {
    {'A', 3,
     "SORT = 1 [sets 61 = 1; if (0) 10070 = 1, (0) 10012 = 128, (0) 10012 = 192, (0) 10012 = 320]; "
     "SHIFT = 4 [sets 61 = 1; if (1) 10056 = 1, (0) 10070 = 1, (1) 10056 = 1, (0) 10012 = 128, "
     "(0) 10012 = 192, (0) 10012 = 320]; "
     "OFF = 0 [OFF row; sets 61 = 0]"},
    {'B', 7,
     "UPPER = 2; INNER = 13 [if (0) 10056 = 1]; OPTIONALOUTPUTBIN2 = 15 [if (0) 10057 = 1]; "
     "OPTIONALOUTPUTBIN3 = 16 [if (0) 10057 = 1]; OPTIONALOUTPUTBIN4 = 17 [if (0) 10057 = 1]; "
     "OPTIONALOUTPUTBIN5 = 18 [if (0) 10057 = 1]; UPPER = 0 [alternative]"},
    {'C', 5,
     "ALL = 7; TRAY1 = 1; TRAY2 = 3 [if (0) 10023 = 1]; "
     "TRAY3 = 2 [if (1) 10023 = 1, (0) 10110 = 2]; MULTI = 4"},
    {'D', 2, "ON = 1 [if (0) 10014 = 1]; OFF = 0"},
    {'E', 17,  // 4
     "NONE = 0; A4 = 9; A5 = 11; JISB5 = 13; LETTER = 1; LEGAL = 5; EXECUTIVE = 7; FGL = 514; "
     "FOLIO = 513; FOOLSCAP = 14; COM10 = 20; MONARCH = 37; DL = 27; C6 = 31; C5 = 28; K16 = 93; "
     "CUSTOM = 256"},
    {'F', 19,
     "NONE = 0; A4 = 9; A5 = 11; A6 = 70; JISB5 = 13; LETTER = 1; LEGAL = 5; HALFLETTER = 6; "
     "EXECUTIVE = 7; FGL = 514; FOLIO = 513; FOOLSCAP = 14; COM10 = 20; MONARCH = 37; DL = 27; "
     "C6 = 31; C5 = 28; K16 = 93; CUSTOM = 256"},
    {'G', 2, "PORTRAIT = 0; LANDSCAPE = 1"},
    {'H', 9,
     "PLAINORRECYCLED = 300; PLAIN = 1; RECYCLED = 260; COLOR = 264; SPECIAL = 258; "
     "LETTERHEAD = 265; TRANSPARENCY = 2; THICK = 257; PREPRINTED = 266"},
    {'I', 23,
     "A3 = 8; A4 = 9; A5 = 11; A6 = 70; JISB4 = 12; JISB5 = 13; JISB6 = 88; LETTER = 1; "
     "LEGAL = 5; HALFLETTER = 6; LEDGER = 3; EXECUTIVE = 7; FGL = 514; FOLIO = 513; "
     "FOOLSCAP = 14; COM10 = 20; MONARCH = 37; DL = 27; C6 = 31; C5 = 28; K8 = 517; K16 = 93; "
     "CUSTOM = 256"},
    {'J', 2, "PORTRAIT = 1; LANDSCAPE = 2"},  // 9
    {'K', 28,
     "SAME = 1024; A4 = 9; A5 = 11; A6 = 70; JISB5 = 13; LETTER = 1; LEGAL = 5; HALFLETTER = 6; "
     "EXECUTIVE = 7; FGL = 514; FOLIO = 513; FOOLSCAP = 14; COM10 = 20; MONARCH = 37; DL = 27; "
     "C6 = 31; C5 = 28; K16 = 93; CUSTOM = 256; CUSTOM = 384 [alternative]; "
     "CUSTOM = 385 [alternative]; CUSTOM = 386 [alternative]; CUSTOM = 387 [alternative]; "
     "CUSTOM = 388 [alternative]; CUSTOM = 389 [alternative]; CUSTOM = 390 [alternative]; "
     "CUSTOM = 391 [alternative]; CUSTOM = 392 [alternative]"},
    {'L', 3,
     "PAPERDEFSCALE = 2 [sets 55 = 1]; PAPERSCALE = 1 [sets 55 = 1]; "
     "OFF = 0 [OFF row; sets 55 = 0]"},
    {'M', 9,
     "LEFT = 3 [if (0) 58 = 1]; RIGHT = 2 [if (0) 58 = 1]; TOP = 1 [if (0) 58 = 1]; "
     "LEFT = 19 [alternative; if (0) 58 = 1]; RIGHT = 18 [alternative; if (0) 58 = 1]; "
     "TOP = 17 [alternative; if (0) 58 = 1]; LEFT = 22 [alternative; if (0) 58 = 1]; "
     "RIGHT = 21 [alternative; if (0) 58 = 1]; TOP = 20 [alternative; if (0) 58 = 1]"},
    {'N', 16,
     "2IN1P1 = 1 [sets 91 = 1, 56 = 1]; 2IN1P2 = 2 [sets 91 = 1, 56 = 1]; "
     "2IN1P1 = 3 [alternative; sets 91 = 1, 56 = 1]; "
     "4IN1P1 = 33 [sets 91 = 2, 56 = 1]; 4IN1P2 = 37 [sets 91 = 2, 56 = 1]; "
     "4IN1P3 = 34 [sets 91 = 2, 56 = 1]; 4IN1P4 = 38 [sets 91 = 2, 56 = 1]; "
     "9IN1P1 = 65 [sets 91 = 3, 56 = 1]; 9IN1P2 = 69 [sets 91 = 3, 56 = 1]; "
     "9IN1P3 = 66 [sets 91 = 3, 56 = 1]; 9IN1P4 = 70 [sets 91 = 3, 56 = 1]; "
     "16IN1P1 = 97 [sets 91 = 4, 56 = 1]; 16IN1P2 = 101 [sets 91 = 4, 56 = 1]; "
     "16IN1P3 = 98 [sets 91 = 4, 56 = 1]; 16IN1P4 = 102 [sets 91 = 4, 56 = 1]; "
     "OFF = 0 [OFF row; sets 56 = 0]"},
    {'O', 2, "CHAINSTITCH = 1 [if (0) 56 = 1]; OFF = 0 [if (0) 56 = 1]"},  // 14
    {'P', 2, "600 = 600 [sets 178 = 17, 176 = 0]; 1200 = 1200 [sets 178 = 18, 176 = 0]"},
    {'R', 1, "MONO = 1"},
    {'S', 4,
     "LEFT = 3 [if (0) 58 = 0]; RIGHT = 2 [if (0) 58 = 0]; TOP = 1 [if (0) 58 = 0]; "
     "BOTTOM = 4 [if (0) 58 = 0]"},
    {'T', 3, "BOOKLETF = 2 [if (0) 58 = 1]; BOOKLETC = 1 [if (0) 58 = 1]; OFF = 0"},
};

const ListCase *FindList(char letter) {
  for (const ListCase &c : kLists)
    if (c.letter == letter) return &c;
  // An unknown letter gives null, which the row test turns into a fatal failure before it uses the
  // result.
  return nullptr;
}

// The rows in search order. Values: a list letter, kLimits for the scale limits, '-' for none.
constexpr char kLimits = '#';
// One expected table row. The numbers are written out instead of using the header's constants, so
// changing a constant there cannot change both sides of the comparison.
struct RowCase {
  const char *name;
  ULONGLONG item;
  ULONGLONG flags;
  ULONGLONG kind;
  ULONGLONG valueType;
  char values;
};

// The position here is the table index, and the trailing numbers mark every fifth row. Inserting
// or moving a row also shifts the fixed indexes 0 and 23 used in ListCountOfOtherLists.
const RowCase kRows[] = {
    {"COLLATE", 119, 0x1, 3, 1, 'A'},
    {"OUTBIN", 53, 0x1, 3, 1, 'B'},
    {"TRAY", 13, 0x1, 3, 1, 'C'},
    {"DUPLEX", 58, 0x1, 3, 1, 'D'},
    {"MEMORYSIZE", 10012, 0x2, 4, 1, '-'},
    {"USERCODE", 203, 0x2, 4, 16, '-'},  // 5
    {"TRAYPAPER1", 10175, 0x1, 4, 1, 'E'},
    {"TRAYPAPER2", 10176, 0x1, 4, 1, 'E'},
    {"TRAYPAPER3", 10177, 0x1, 4, 1, 'E'},
    {"MULTIPAPER", 10203, 0x1, 4, 1, 'F'},
    {"TRAYPAPERORIENT1", 10143, 0x1, 4, 1, 'G'},  // 10
    {"TRAYPAPERORIENT2", 10144, 0x1, 4, 1, 'G'},
    {"TRAYPAPERORIENT3", 10145, 0x1, 4, 1, 'G'},
    {"MULTIPAPERORIENT", 10171, 0x1, 4, 1, 'G'},
    {"TRAYPAPERMEDIA1", 10207, 0x1, 4, 1, 'H'},
    {"TRAYPAPERMEDIA2", 10208, 0x1, 4, 1, 'H'},  // 15
    {"TRAYPAPERMEDIA3", 10209, 0x1, 4, 1, 'H'},
    {"MULTIPAPERMEDIA", 10235, 0x1, 4, 1, 'H'},
    {"APLPAGESIZE", 8, 0x1, 1, 1, 'I'},
    {"APLPAGELAYOUT", 7, 0x1, 1, 1, 'J'},
    {"PAPER", 46, 0x1, 3, 1, 'K'},  // 20
    {"COPIES", 12, 0x2, 1, 8, '-'},
    {"SCALETYPE", 87, 0x1, 1, 1, 'L'},
    {"PAPERSCALEH", 90, 0x2, 1, 8, kLimits},
    {"PAPERSCALEW", 89, 0x2, 1, 8, kLimits},
    {"BINDING", 94, 0x10801, 1, 1, 'M'},  // 25
    {"MARGINODD", 98, 0x2, 1, 8, '-'},
    {"MARGINEVEN", 99, 0x2, 1, 8, '-'},
    {"NUP", 92, 0x1, 1, 1, 'N'},
    {"NUPENCLOSURE", 93, 0x1, 1, 1, 'O'},
    {"MEDIATYPE", 54, 0x1, 1, 1, 'H'},  // 30
    {"DSTRESOLUTIONH", 39, 0x1, 1, 1, 'P'},
    {"DSTRESOLUTIONW", 38, 0x1, 1, 1, 'P'},
    {"SRCRESOLUTIONH", 17, 0x1, 1, 1, 'P'},
    {"SRCRESOLUTIONW", 14, 0x1, 1, 1, 'P'},
    {"COLORSELECT", 15, 0x1, 1, 1, 'R'},  // 35
    {"SIMPLEXBINDING", 95, 0x1, 1, 1, 'S'},
    {"BOOKLET", 724, 0x11001, 1, 1, 'T'},
};
TEST(ExcCommandTable, CountAndRowsInOrder) {
  const ExcOptionTable *table = ExcOptionGetTable();
  ASSERT_NE(table, nullptr);
  // Fatal on a mismatch, because the loop below indexes the table by the size of kRows and would
  // read past a shorter table.
  ASSERT_EQ(table->count, std::size(kRows));
  // A literal that has to change along with kRows when a row is added or removed.
  EXPECT_EQ(ExcOptionGetCount(), 38);
  for (size_t i = 0; i < std::size(kRows); i++) {
    const RowCase &c = kRows[i];
    const ExcOption &row = table->rows[i];
    EXPECT_STREQ(row.name, c.name) << "row " << i;
    EXPECT_EQ(row.itemId, c.item) << "row " << i;
    EXPECT_EQ(row.linkSymbol, 0u) << "row " << i;
    EXPECT_EQ(row.flags, c.flags) << "row " << i;
    EXPECT_EQ(row.kind, c.kind) << "row " << i;
    EXPECT_EQ(row.valueType, c.valueType) << "row " << i;
    // Companions are expected on single value rows, as with COLLATE's item 61, and never on the
    // option row itself.
    EXPECT_EQ(row.companions, nullptr) << "row " << i;
    EXPECT_EQ(row.entryCondition, nullptr) << "row " << i;
    if (c.values == '-') {
      EXPECT_EQ(row.values, nullptr) << "row " << i;
    } else if (c.values == kLimits) {
      ASSERT_NE(row.limits, nullptr) << "row " << i;
      // Item 87 is SCALETYPE and 1 is its PAPERSCALE value in list L, so both scale rows depend on
      // that choice.
      EXPECT_EQ(RenderChain(row.limits->condition, true), "(0) 87 = 1") << "row " << i;
    } else {
      const ListCase *list = FindList(c.values);
      ASSERT_NE(list, nullptr) << "row " << i;
      // Rows that share a letter are each rendered and compared, so one row pointing to a wrong
      // list is reported by its own index.
      EXPECT_EQ(RenderList(row.values), list->text) << "row " << i << ", list " << list->letter;
    }
  }
}

// Every lettered list is carried by some row, and the counts agree with the texts.
TEST(ExcCommandTable, ListCounts) {
  const ExcOptionTable *table = ExcOptionGetTable();
  for (size_t l = 0; l < std::size(kLists); l++) {
    const ListCase &c = kLists[l];
    // Stays false when no row uses the letter, which exposes an expected list that the row test
    // would never compare.
    bool carried = false;
    for (size_t i = 0; i < std::size(kRows); i++) {
      // There is no break after a match: list H, for example, is checked through rows 14 to 17 and
      // again through row 30.
      if (kRows[i].values != c.letter) continue;
      carried = true;
      const ExcValueList *list = table->rows[i].values;
      ASSERT_NE(list, nullptr) << "list " << c.letter << ", row " << i;
      EXPECT_EQ(list->count, c.count) << "list " << c.letter << ", row " << i;
      // The lookup must give the same number as the field; the cast keeps the comparison between
      // signed values.
      EXPECT_EQ(ExcValueListGetCount(list), static_cast<INT>(c.count))
          << "list " << c.letter << ", row " << i;
    }
    EXPECT_TRUE(carried) << "list " << c.letter;
  }
}

// Lists are known by address: a copy of a table list's header, or a list of its own, has no
// count, and neither has a number option's limits record.
TEST(ExcCommandTable, ListCountOfOtherLists) {
  const ExcValueList *collate = ExcOptionGetTable()->rows[0].values;
  ASSERT_NE(collate, nullptr);
  // Copies the count of 3 and the rows pointer, so only the address differs from COLLATE's list. A
  // lookup that compared contents would answer 3 here.
  const ExcValueList copy = *collate;
  static const ExcValue kOwn[] = {{0, 1, "ON", nullptr, nullptr, nullptr, nullptr}};
  // Its own count is 1, so a lookup that merely returned the count field would fail this case.
  const ExcValueList own = {std::size(kOwn), kOwn};
  // Row 23 is PAPERSCALEH, one of the two rows marked kLimits. The cast below only passes its
  // address on; the record must not be read as a value list.
  const ExcNumberLimits *limits = ExcOptionGetTable()->rows[23].limits;

  struct Case {
    const char *what;
    const ExcValueList *list;
  };
  const Case cases[] = {
      {"null", nullptr},
      {"copy of a table list", &copy},
      {"list of its own", &own},
      {"limits record", reinterpret_cast<const ExcValueList *>(limits)},
  };
  for (const Case &c : cases) EXPECT_EQ(ExcValueListGetCount(c.list), 0) << c.what;
}

}  // namespace

}  // namespace test_command_table
