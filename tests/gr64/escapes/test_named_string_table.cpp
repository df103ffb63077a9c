// A Pdev's table of named strings: what escape 122 writes into it (by row position, whole rows
// only, texts cut to 260 characters, the table's own ids kept) and what the command templates
// read of it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gr64/lib/escapes/named_string_table.h"

namespace test_named_string_table {

namespace {

constexpr size_t kRow = sizeof(NamedStringRecord);

// Escape input of `rows` rows with the texts given (keys and ids made different from the
// table's), starting one byte into the buffer.
std::vector<BYTE> Input(const std::vector<std::u16string> &texts, size_t bytes) {
  std::vector<BYTE> buffer(1 + bytes, 0);
  for (size_t r = 0; r < texts.size() && (r + 1) * kRow <= bytes; r++) {
    BYTE *row = buffer.data() + 1 + r * kRow;
    WORD key = WORD(900 + r), id = WORD(42);
    memcpy(row, &key, 2);
    memcpy(row + 2, &id, 2);
    size_t chars = texts[r].size() < 261 ? texts[r].size() : 261;  // a full row may lack a terminator
    memcpy(row + 4, texts[r].data(), chars * sizeof(WCHAR));
  }
  return buffer;
}

std::u16string TextOf(const NamedStringTable &table, int r) {
  WCHAR text[NAMED_STRING_TEXT_CHARS];
  memcpy(text, reinterpret_cast<const BYTE *>(&table.rows[r]) + offsetof(NamedStringRecord, text), sizeof text);
  return std::u16string(text);
}

TEST(NamedStringTable, Receive) {
  const std::u16string full(261, u'y'), cut(260, u'y');
  const struct {
    const char *name;
    std::vector<std::u16string> texts;
    size_t bytes;
    std::u16string after[3];
  } cases[] = {
      {"three rows and the zero row", {u"a", u"b", u"c"}, 4 * kRow, {u"a", u"b", u"c"}},
      {"two rows fill two texts", {u"a", u"b"}, 2 * kRow, {u"a", u"b", u"old"}},
      {"a part of a row is not read", {u"a", u"b"}, 2 * kRow - 1, {u"a", u"old", u"old"}},
      {"less than a row", {u"a"}, kRow - 1, {u"old", u"old", u"old"}},
      {"a text without terminator", {full}, kRow, {cut, u"old", u"old"}},  // 4
      {"more rows than the table", {u"a", u"b", u"c", u"d", u"e"}, 5 * kRow, {u"a", u"b", u"c"}},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const auto &k = cases[r];
    NamedStringTable table;
    NamedStringTableInit(&table);
    std::vector<BYTE> old = Input({u"old", u"old", u"old"}, 3 * kRow);
    NamedStringsReceive(&table, old.data() + 1, 3 * kRow);
    std::vector<BYTE> input = Input(k.texts, k.bytes);
    NamedStringsReceive(&table, input.data() + 1, ULONG(k.bytes));
    for (int i = 0; i < 3; i++) EXPECT_EQ(TextOf(table, i), k.after[i]) << "row " << r << " (" << k.name << ") text " << i;
    // The table's ids and its zero row stay.
    const WORD keys[4][2] = {{731, 15000}, {733, 15001}, {735, 15002}, {0, 0}};
    for (int i = 0; i < 4; i++) {
      WORD key = table.rows[i].key, stringId = table.rows[i].stringId;
      EXPECT_EQ(key, keys[i][0]) << "row " << r;
      EXPECT_EQ(stringId, keys[i][1]) << "row " << r;
    }
    EXPECT_EQ(TextOf(table, 3), u"") << "row " << r;
  }
  NamedStringsReceive(nullptr, nullptr, 0);
  NamedStringTable table;
  NamedStringTableInit(&table);
  NamedStringsReceive(&table, nullptr, 4 * kRow);
  EXPECT_EQ(TextOf(table, 0), u"");
}

// The command templates find the rows by option value id, before and after a receipt (which
// changes no id).
TEST(NamedStringTable, RowsByOptionValueId) {
  NamedStringTable table;
  NamedStringTableInit(&table);
  std::vector<BYTE> input = Input({u"received"}, kRow);
  NamedStringsReceive(&table, input.data() + 1, kRow);
  const struct {
    WORD valueId;
    BOOL listed;
    WORD stringId;
  } cases[] = {{731, TRUE, 15000}, {733, TRUE, 15001}, {735, TRUE, 15002}, {732, FALSE, 0}, {734, FALSE, 0}, {0, FALSE, 0}};
  const NamedStringTable *tables[] = {&table, nullptr};
  for (const NamedStringTable *t : tables) {
    for (size_t r = 0; r < std::size(cases); r++) {
      WORD id = 7;
      EXPECT_EQ(NamedStringTableFindId(t, cases[r].valueId, &id), cases[r].listed) << "row " << r << (t ? "" : " (none received)");
      EXPECT_EQ(id, cases[r].listed ? cases[r].stringId : 7) << "row " << r;
    }
  }
}

}  // namespace

}  // namespace test_named_string_table
