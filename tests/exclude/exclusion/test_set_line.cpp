// The "@PJL SET" command text: the line grammar and its errors, the search, the writer, the text
// buffer's growth and limits, the change comparison and the base rebuild, and hostile texts
// (over-long tokens, LF-only lines, lower case, a 1 MB and a 100 000-line base).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "exclude/exclusion/set_line.h"

namespace test_set_line {

namespace {

const std::string kToken271(271, 'N');
const std::string kToken272(272, 'N');
const std::string kToken300(300, 'V');

// A token buffer of exactly EXC_TOKEN_SIZE bytes on the heap, so that a write past it is caught.
struct TokenBuffer {
  std::vector<char> bytes = std::vector<char>(EXC_TOKEN_SIZE, '#');
  char *data() { return bytes.data(); }
  std::string text() const { return std::string(bytes.data()); }
};

// Owns an ExcText for a test.
struct Text {
  ExcText text{};
  Text() { EXPECT_EQ(ExcTextInit(&text), 0); }
  ~Text() { ExcTextFree(&text); }
  std::string str() const { return std::string(text.buffer, (size_t)text.length); }
};

std::string Line(const std::string &name, const std::string &value) {
  return "@PJL SET " + name + " = " + value + " \r\n";
}

TEST(SetLine, ParseTable) {
  struct Row {
    std::string text;
    INT result;  // > 0: the whole first line is expected to be this long
    const char *name;
    const char *value;
  };
  const std::string two = "  @PJL SET COPIES = 2 \r\n";
  const std::vector<Row> rows = {
      {two, (INT)two.size(), "COPIES", "2"},  // 0
      {two + Line("B", "1"), (INT)two.size(), "COPIES", "2"},
      {"@PJL SETCOPIES =2\r\n", 19, "COPIES", "2"},  // no blank after SET nor after =
      {"@PJLSET A = \r\n", 14, "A", ""},             // empty value
      {"\t@PJL\tSET\tA\t=\t1\t\r\n", 18, "A", "1"},
      {"@PJL SET A = \"xy\" \r\n", 20, "A", "\"xy\""},  // 5: quotes belong to the value
      {"@PJL SET A==1 \r\n", -1, nullptr, nullptr},      // name and "=" form one token
      {"@PJL SET COPIES= 2 \r\n", -1, nullptr, nullptr},
      {"@PJL SET A = 1 \n", -1, nullptr, nullptr},       // LF alone
      {"@PJL SET A = 1 \r", -1, nullptr, nullptr},
      {"@PJL SET A = 1", -1, nullptr, nullptr},          // 10: text ends inside the line
      {"\r\n", -1, nullptr, nullptr},                    // empty line
      {"@PJL JOB\r\n", -1, nullptr, nullptr},            // another PJL command
      {"@pjl set A = 1 \r\n", -1, nullptr, nullptr},     // lower case keywords
      {"@PJL set A = 1 \r\n", -1, nullptr, nullptr},
      {"@PJL SET A = \"x y\" \r\n", -1, nullptr, nullptr},  // 15: a blank inside a value
      {"@PJL SET A = 1 2 \r\n", -1, nullptr, nullptr},
      {"@PJL SET = 1 \r\n", -1, nullptr, nullptr},
      {"@PJL SET \r\n", -1, nullptr, nullptr},
      {"", 0, nullptr, nullptr},
      {" \t  ", 0, nullptr, nullptr},  // 20: blanks only
      {Line(kToken271, kToken271), (INT)Line(kToken271, kToken271).size(), kToken271.c_str(), kToken271.c_str()},
      {Line(kToken272, "1"), -1, nullptr, nullptr},  // one byte more than a buffer holds
      {Line("A", kToken272), -1, nullptr, nullptr},
      {Line(kToken300, "1"), -1, nullptr, nullptr},
      {Line("A", kToken300), -1, nullptr, nullptr},  // 25
  };
  for (size_t r = 0; r < rows.size(); r++) {
    TokenBuffer name, value;
    EXPECT_EQ(ExcParseSetLine(rows[r].text.c_str(), name.data(), value.data()), rows[r].result) << "row " << r;
    if (rows[r].name) {
      EXPECT_EQ(name.text(), rows[r].name) << "row " << r;
      EXPECT_EQ(value.text(), rows[r].value) << "row " << r;
    }
  }
}

TEST(SetLine, ParseNullArguments) {
  TokenBuffer name, value;
  const std::string line = Line("A", "1");
  EXPECT_EQ(ExcParseSetLine(nullptr, name.data(), value.data()), 0);
  EXPECT_EQ(ExcParseSetLine(line.c_str(), nullptr, value.data()), 0);
  EXPECT_EQ(ExcParseSetLine(line.c_str(), name.data(), nullptr), 0);
}

TEST(SetLine, FindCommandValueTable) {
  const std::string a = Line("A", "1"), b = Line("B", "2"), a2 = Line("A", "9");
  struct Row {
    std::string text;
    const char *name;
    INT offset;
    const char *value;
  };
  const std::vector<Row> rows = {
      {a + b, "A", 0, "1"},
      {a + b, "B", (INT)a.size(), "2"},
      {a + b + a2, "A", 0, "1"},                     // the first line of a name
      {a + b, "C", (INT)(a.size() + b.size()), ""},  // end of the text
      {a + "@PJL SET B = 2 \n" + b, "B", (INT)a.size(), ""},  // 5: stops at a line that fails
      {a + b, "a", (INT)(a.size() + b.size()), ""},           // names are case-sensitive
      {"", "A", 0, ""},
      {a + Line(kToken300, "3") + b, "B", (INT)a.size(), ""},
  };
  for (size_t r = 0; r < rows.size(); r++) {
    TokenBuffer value;
    EXPECT_EQ(ExcFindCommandValue(rows[r].text.c_str(), rows[r].name, value.data()), rows[r].offset) << "row " << r;
    EXPECT_EQ(value.text(), rows[r].value) << "row " << r;
  }
  TokenBuffer value;
  EXPECT_EQ(ExcFindCommandValue(nullptr, "A", value.data()), 0);
  EXPECT_EQ(value.text(), "");
}

TEST(SetLine, WriterFormAndRoundTrip) {
  Text out;
  ASSERT_EQ(ExcWriteSetLine(&out.text, "DUPLEX", "ON"), 0);
  ASSERT_EQ(ExcWriteSetLine(&out.text, "USERCODE", "\"abc\""), 0);
  ASSERT_EQ(ExcWriteSetLine(&out.text, "EMPTY", ""), 0);
  EXPECT_EQ(out.str(), "@PJL SET DUPLEX = ON \r\n@PJL SET USERCODE = \"abc\" \r\n@PJL SET EMPTY =  \r\n");
  EXPECT_EQ(out.text.buffer[out.text.length], 0);
  TokenBuffer name, value;
  INT offset = 0;
  std::vector<std::string> seen;
  for (INT n; (n = ExcParseSetLine(out.text.buffer + offset, name.data(), value.data())) > 0; offset += n)
    seen.push_back(name.text() + "=" + value.text());
  EXPECT_EQ(seen, (std::vector<std::string>{"DUPLEX=ON", "USERCODE=\"abc\"", "EMPTY="}));
  EXPECT_EQ(offset, out.text.length);
}

TEST(SetLine, TextGrowthKeepsContent) {
  Text t;
  EXPECT_EQ(t.text.capacity, 4096);
  EXPECT_EQ(t.text.length, 0);
  ASSERT_EQ(ExcTextAppend(&t.text, "head"), 0);
  const std::string big(5000, 'x');
  ASSERT_EQ(ExcTextAppend(&t.text, big.c_str()), 0);
  EXPECT_EQ(t.text.capacity, 8192);
  EXPECT_EQ(t.str(), "head" + big);
  // The next growth doubles, though one step would do.
  ASSERT_EQ(ExcTextReserve(&t.text, 8192 - 5004 + 1), 0);
  EXPECT_EQ(t.text.capacity, 16384);
  // A large request grows to whole steps that hold it.
  ASSERT_EQ(ExcTextReserve(&t.text, 40000), 0);
  EXPECT_EQ(t.text.capacity, 45056);
  EXPECT_EQ(t.str(), "head" + big);
  ASSERT_EQ(ExcTextAppendByte(&t.text, 'z'), 0);
  EXPECT_EQ(t.text.length, 5005);
  EXPECT_EQ(t.text.buffer[5004], 'z');
  EXPECT_EQ(t.text.buffer[5005], 0);
}

TEST(SetLine, TextMultiStringAndTruncate) {
  Text t;
  for (const char *entry : {"ALL", "TRAY1"}) {
    ASSERT_EQ(ExcTextAppend(&t.text, entry), 0);
    t.text.length += 1;  // its zero stays in the text
  }
  ASSERT_EQ(ExcTextAppendByte(&t.text, 0), 0);
  EXPECT_EQ(t.str(), std::string("ALL\0TRAY1\0\0", 11));
  ExcTextTruncate(&t.text, 4);
  EXPECT_EQ(t.text.length, 4);
  for (int i = 4; i < 16; i++) EXPECT_EQ(t.text.buffer[i], 0) << i;
  ASSERT_EQ(ExcTextAppendByte(&t.text, 'X'), 0);
  EXPECT_STREQ(t.text.buffer + 4, "X");
  ExcTextTruncate(&t.text, 10);  // longer than held: nothing
  EXPECT_EQ(t.text.length, 5);
}

// Texts over 16 MiB fail, whatever the count, and leave the text as it was.
TEST(SetLine, TextLimit) {
  Text t;
  ASSERT_EQ(ExcTextAppend(&t.text, "keep"), 0);
  const INT capacity = t.text.capacity;
  const SIZE_T counts[] = {EXC_TEXT_MAX - 3, EXC_TEXT_MAX, (SIZE_T)0x100000000ull, (SIZE_T)-1, (SIZE_T)-4};
  for (size_t r = 0; r < std::size(counts); r++) {
    EXPECT_EQ(ExcTextReserve(&t.text, counts[r]), -1) << "row " << r;
    EXPECT_EQ(t.text.capacity, capacity) << "row " << r;
    EXPECT_EQ(t.str(), "keep") << "row " << r;
  }
  // Up to the limit itself it grows.
  EXPECT_EQ(ExcTextReserve(&t.text, EXC_TEXT_MAX - 4), 0);
  EXPECT_EQ(t.text.capacity, (INT)EXC_TEXT_MAX);
  EXPECT_EQ(t.str(), "keep");
  t.text.length = (INT)EXC_TEXT_MAX;
  EXPECT_EQ(ExcTextAppendByte(&t.text, 'x'), -1);
  t.text.length = 4;
  // A zeroed text with no buffer is grown on first use; a free one can be freed again.
  ExcText fresh{};
  EXPECT_EQ(ExcTextAppend(&fresh, "a"), 0);
  EXPECT_EQ(fresh.capacity, 4096);
  EXPECT_EQ(ExcTextFree(&fresh), 0);
  EXPECT_EQ(ExcTextFree(&fresh), 0);
  EXPECT_EQ(fresh.buffer, nullptr);
}

TEST(SetLine, DiffTable) {
  struct Row {
    std::string base;
    std::string newText;
    const char *update;  // null: none
    std::string expected;
  };
  const std::string a1 = Line("A", "1"), b2 = Line("B", "2"), b3 = Line("B", "3"), c4 = Line("C", "4");
  const std::string a5 = Line("A", "5");
  const std::vector<Row> rows = {
      {a1 + b2, a1 + b3 + c4, nullptr, b3},         // 0: C is not in the base
      {a1 + b2, a1 + b2, a5.c_str(), a1},           // the update did not take
      {a1 + b2, a5 + b2, a5.c_str(), ""},           // the update's own change
      {a1 + b2, a5 + b3, a5.c_str(), b3},           // another change follows it
      {a1 + b2, Line("A", "6") + b2, a5.c_str(), Line("A", "6")},  // changed, but not as asked
      {a1 + b2, b3 + a1, nullptr, b3},              // 5: in the order of the new text
      {a1 + b2, a1 + "@PJL SET B = 3 \n" + b3, nullptr, ""},  // the new text stops at an error
      {a1 + "@PJL SET B = 2 \n", a1 + b3, nullptr, ""},       // B lies past the base's error
      {a1 + b2 + Line("B", "3"), a1 + b3, nullptr, b3},       // the base's first B counts
      {"", a1 + b3, nullptr, ""},
      {a1 + b2, "  \t", nullptr, ""},  // 10
  };
  for (size_t r = 0; r < rows.size(); r++) {
    Text out;
    EXPECT_EQ(ExcDiffCommands(&out.text, rows[r].base.c_str(), rows[r].newText.c_str(), rows[r].update), 0)
        << "row " << r;
    EXPECT_EQ(out.str(), rows[r].expected) << "row " << r;
  }
  Text out;
  EXPECT_EQ(ExcDiffCommands(&out.text, nullptr, (a1 + b3).c_str(), nullptr), 0);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(ExcDiffCommands(nullptr, a1.c_str(), a1.c_str(), nullptr), -1);
}

// A merge whose output would pass the text limit fails and appends nothing.
TEST(SetLine, MergesAtTheTextLimit) {
  const std::string base = Line("A", "1") + Line("B", "2");
  const std::string newText = Line("A", "7") + Line("B", "8");
  Text out;
  const INT held = (INT)EXC_TEXT_MAX - 30;  // room for one line, not two
  ASSERT_EQ(ExcTextReserve(&out.text, (SIZE_T)held), 0);
  memset(out.text.buffer, 'h', (size_t)held);
  out.text.length = held;
  EXPECT_EQ(ExcDiffCommands(&out.text, base.c_str(), newText.c_str(), nullptr), -1);
  EXPECT_EQ(out.text.length, held);
  EXPECT_EQ(out.text.buffer[held], 0);
  EXPECT_EQ(ExcRebuildBase(&out.text, nullptr, base.c_str(), newText.c_str(), nullptr), -1);
  EXPECT_EQ(out.text.length, held);
  EXPECT_EQ(out.text.buffer[held], 0);
  EXPECT_EQ(out.text.buffer[held - 1], 'h');
}

TEST(SetLine, RebuildTable) {
  struct Row {
    std::string base;
    std::string newText;
    const char *update;
    std::string expected;
  };
  const std::string paper = Line("PAPER", "A4"), tray = Line("TRAY", "ALL"), dup = Line("DUPLEX", "OFF");
  const std::string memory = Line("MEMORYSIZE", "128"), custom = Line("MYCMD", "1");
  const std::string dupOn = Line("DUPLEX", "ON"), memoryAndCustom = memory + custom;
  const std::vector<Row> rows = {
      // 0: values from the new text, in the order of the old base.
      {paper + tray, tray + Line("PAPER", "A5"), nullptr, Line("PAPER", "A5") + tray},
      // Without an update a line the new text lacks is dropped, commands or not.
      {paper + dup + custom, paper, nullptr, paper},
      // With an update a command keeps its line, with the update's value when it has one.
      {paper + dup + tray, paper, dupOn.c_str(), paper + dupOn + tray},
      {paper + dup, paper, tray.c_str(), paper + dup},
      // A printer value and an unknown name are no commands: dropped.
      {paper + memory + custom, paper, memoryAndCustom.c_str(), paper},
      // 5: never gains a line; stops at the old base's first error.
      {paper, paper + tray + dup, nullptr, paper},
      {paper + "@pjl set TRAY = ALL \r\n" + dup, paper + tray + dup, nullptr, paper},
      {"", paper, nullptr, ""},
  };
  for (size_t r = 0; r < rows.size(); r++) {
    Text out;
    EXPECT_EQ(ExcRebuildBase(&out.text, nullptr, rows[r].base.c_str(), rows[r].newText.c_str(), rows[r].update), 0)
        << "row " << r;
    EXPECT_EQ(out.str(), rows[r].expected) << "row " << r;
  }
  Text out;
  EXPECT_EQ(ExcRebuildBase(&out.text, nullptr, nullptr, paper.c_str(), nullptr), 0);
  EXPECT_EQ(out.str(), "");
}

// A base of 100 000 lines and one of 1 MB: every merge completes and gives the right lines. The
// time is measured by the benchmarks; here it only has to end.
TEST(SetLine, LargeBases) {
  std::string base, newText, expectedDiff;
  for (int i = 0; i < 100000; i++) {
    const std::string name = "N" + std::to_string(i);
    base += Line(name, "0");
    const std::string line = Line(name, i % 2 ? "1" : "0");
    newText += line;
    if (i % 2) expectedDiff += line;
  }
  {
    Text out;
    ASSERT_EQ(ExcDiffCommands(&out.text, base.c_str(), newText.c_str(), nullptr), 0);
    EXPECT_EQ(out.str(), expectedDiff);
  }
  {
    Text out;
    ASSERT_EQ(ExcRebuildBase(&out.text, nullptr, base.c_str(), newText.c_str(), nullptr), 0);
    EXPECT_EQ(out.str(), newText);
  }
  {
    TokenBuffer value;
    EXPECT_EQ(ExcFindCommandValue(base.c_str(), "N99999", value.data()),
              (INT)(base.size() - Line("N99999", "0").size()));
    EXPECT_EQ(value.text(), "0");
  }
  // 1 MB: one command repeated, and long values.
  std::string mb;
  const std::string repeated = Line("A", std::string(200, 'v'));
  while (mb.size() < (1u << 20)) mb += repeated;
  Text out;
  ASSERT_EQ(ExcDiffCommands(&out.text, mb.c_str(), (Line("A", "1") + mb).c_str(), nullptr), 0);
  EXPECT_EQ(out.str(), Line("A", "1"));
  Text rebuilt;
  ASSERT_EQ(ExcRebuildBase(&rebuilt.text, nullptr, mb.c_str(), mb.c_str(), nullptr), 0);
  EXPECT_EQ(rebuilt.str(), mb);
}

}  // namespace

}  // namespace test_set_line
