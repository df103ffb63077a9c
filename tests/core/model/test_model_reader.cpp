// The statement reader and the value scanners of the model description.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string.h>

#include <windows.h>

#include "core/system/memory.h"
#include "core/model/model_reader.h"
#include "core/model/model_state.h"
#include "tests/support/machine_fixture.h"
#include "zeptsim/machine.h"

namespace test_model_reader {

namespace {

// Shows line ends and bytes outside ASCII so that traces compare as plain text.
std::string Escape(const BYTE *text, DWORD length) {
  std::string out;
  for (DWORD i = 0; i < length; i++) {
    BYTE c = text[i];
    if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c < 0x20 || c >= 0x80) {
      // A BYTE prints as two hex digits, so the backslash, the x, the digits and the terminating 0
      // take five of these eight bytes; 0x81 becomes the four characters \x81.
      char hex[8];
      snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else out += (char)c;
  }
  return out;
}

// Every result of reading `text` to its end: "0:keyword|option1|option2|value" for each
// statement read, the bare code for the others, separated by ';'.
std::string ReadTrace(const std::string &text) {
  ModelReader *reader = ModelReaderOpenMemory((const BYTE *)text.data(), (DWORD)text.size());
  StatementTokens *tokens = TokensCreate();
  std::string trace;
  // The bound ends the loop even if the reader never reports an end. The trace then holds 100
  // results and matches no row, so the test fails instead of hanging.
  for (int guard = 0; guard < 100; guard++) {
    LONG result = ModelReadStatement(tokens, reader);
    if (!trace.empty()) trace += ";";
    trace += std::to_string(result);
    // The tokens are shown for a whole statement only; after any other result just the code goes
    // into the trace, so no row depends on what a failed read leaves in them.
    if (result == MODEL_READ_OK) {
      trace += ":" + Escape(tokens->keyword.text, tokens->keyword.length) + "|" +
               Escape(tokens->option1.text, tokens->option1.length) + "|" +
               Escape(tokens->option2.text, tokens->option2.length) + "|" +
               Escape(tokens->value.text, tokens->value.length);
    }
    // A syntax error does not stop the loop. The results behind it show where the reader takes up
    // the text again.
    if (result == MODEL_READ_END || result == MODEL_READ_NO_MEMORY) break;
  }
  TokensFree(tokens);
  ModelReaderClose(reader);
  return trace;
}

// The text goes through a plain C string, so a row cannot hold a 0 byte. The trace is written in
// the form ReadTrace builds.
struct LexCase {
  const char *text;
  const char *trace;
};

// In the traces 1 is the end and 3 a syntax error. A keyword right before the line end is a
// statement (row 4), but with a blank between them it is an error (row 5). After an error, reading
// goes on at the byte behind the offending one, so the *B on the same line in row 25 is still
// found. A statement cut off by the end of the text, with no line end (row 11) or with its brace
// open (row 27), gives no result of its own, only the end.
const LexCase kLexCases[] = {
    {"*A: x\n", "0:A|||x;1"},  // 0
    {" *A: x\n", "1"},
    {"*% comment\n*B\n", "0:B|||;1"},
    {"*\n*B\n", "3;0:B|||;1"},
    {"*CloseUI\n", "0:CloseUI|||;1"},
    {"*CloseUI \n", "3;1"},  // 5
    {"*Judge 5=Name: A == 1\n", "0:Judge|5=Name||A == 1;1"},
    {"*Judge 5 X Y: A\n", "3;1"},
    {"*G: {a\nb\n}\n*H\n", "0:G|||{a\\nb\\n};0:H|||;1"},
    {"*S: \"a(b\"\n*T\n", "3;0:T|||;1"},
    {"*S: \"a%(b\"\n", "0:S|||\"a%(b\";1"},  // 10
    {"*A: x\n*B: y", "0:A|||x;1"},
    {"*A x y: v\n", "0:A|x|y|v;1"},
    {"*A:\n", "0:A|||;1"},
    {"*A :v\n", "0:A|||v;1"},
    {"*A: \"x\ny\"\n", "0:A|||\"x\\ny\";1"},  // 15
    {"*A: \"%\n\"\n", "3;1"},
    {"*A: )\n", "3;1"},
    {"*A: (a{b)\n", "3;1"},
    {"*A: }\n", "3;1"},
    {"\r\n*A: x\r\n*B\r\n", "0:A|||x;0:B|||;1"},  // 20
    {"*A*B: x\n", "0:A|*B||x;1"},
    {"*%\n", "1"},
    {"x*A\n*B\n", "0:B|||;1"},
    {"*A: {\"}\"}\n", "3;1"},
    {"*A: )*B: x\n", "3;0:B|||x;1"},  // 25
    {"*A: (x\n) y\n", "0:A|||(x\\n) y;1"},
    {"*A: {x\n", "1"},
    {"", "1"},
    {"*A\t: \tv w \n", "0:A|||v w ;1"},
};

TEST(ModelReader, LexicalRules) {
  for (size_t i = 0; i < sizeof kLexCases / sizeof kLexCases[0]; i++)
    EXPECT_EQ(ReadTrace(kLexCases[i].text), kLexCases[i].trace) << "row " << i;
}

// Keywords, options and values far longer than a token's first text, their runs crossing its
// growth steps, with the bytes that change the value's scan standing at and around the steps.
TEST(ModelReader, LongRunsCrossTheTextGrowth) {
  // The lengths are chosen around multiples of 512 and 1024. In row 2 the first quote is byte 1024
  // of the value and the second is byte 1536, and the whole value is 1023 + 1 + 511 + 1 + 1536 =
  // 3072 bytes. Changing one length moves these bytes off the steps.
  const std::string k(1500, 'K'), o(2600, 'o'), a(1023, 'a'), b(511, 'b'), c(1536, 'c');
  struct Row {
    std::string text;
    std::string trace;
  };
  // Row 5 fails at the parenthesis, 1538 bytes into the value, and the same tokens must then take
  // the short *B without leftovers. The last three rows stop without a line end, each in a
  // different token, and give only the end however much was gathered.
  const Row rows[] = {
      {"*" + k + ": v\n", "0:" + k + "|||v;1"},  // 0
      {"*A " + o + " " + k + ": v\n", "0:A|" + o + "|" + k + "|v;1"},
      {"*A: " + a + "\"" + b + "\"" + c + "\n", "0:A|||" + a + "\"" + b + "\"" + c + ";1"},
      {"*A: \"" + a + "\n" + c + "%\"" + b + "\"\n*B\n", "0:A|||\"" + a + "\\n" + c + "%\"" + b + "\";0:B|||;1"},
      {"*A: (" + c + "\n" + a + ")" + b + "\n", "0:A|||(" + c + "\\n" + a + ")" + b + ";1"},
      {"*A: \"" + c + "(\"\n*B\n", "3;0:B|||;1"},  // 5
      {"*A: " + c, "1"},
      {"*" + k, "1"},
      {"*A " + o, "1"},
  };
  for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++)
    EXPECT_EQ(ReadTrace(rows[i].text), rows[i].trace) << "row " << i;
}

// The masks are compared whole, so an extra flag fails as much as a missing one. The tilde may
// stand in an option but not in a keyword, and the colon is a delimiter that is neither a blank
// nor a line end.
TEST(ModelReader, CharacterClasses) {
  EXPECT_EQ(ModelCharClass[(BYTE)' '], MCC_DELIMITER | MCC_BLANK);
  EXPECT_EQ(ModelCharClass[(BYTE)'\n'], MCC_DELIMITER | MCC_LINE_END);
  EXPECT_EQ(ModelCharClass[(BYTE)':'], MCC_DELIMITER);
  EXPECT_EQ(ModelCharClass[(BYTE)'_'], MCC_KEYWORD | MCC_OPTION);
  EXPECT_EQ(ModelCharClass[(BYTE)'F'], MCC_KEYWORD | MCC_OPTION | MCC_HEX_LETTER);
  EXPECT_EQ(ModelCharClass[(BYTE)'~'], MCC_OPTION);
  EXPECT_EQ(ModelCharClass[0x7f], 0);
  EXPECT_EQ(ModelCharClass[0xff], 0);
  EXPECT_EQ(StrIsDigits("0123"), 1);
  EXPECT_EQ(StrIsDigits("12a"), 0);
  // An empty string has no byte that breaks the rule, so it counts as all digits; a caller that
  // needs a number must check for empty text itself.
  EXPECT_EQ(StrIsDigits(""), 1);
  EXPECT_EQ(StrIsAlnum("aZ09"), 1);
  EXPECT_EQ(StrIsAlnum("a_b"), 0);
}

TEST(ModelReader, LongValueGrowsTwice) {
  std::string text = "*A: " + std::string(3000, 'x') + "\n";
  ModelReader *reader = ModelReaderOpenMemory((const BYTE *)text.data(), (DWORD)text.size());
  StatementTokens *tokens = TokensCreate();
  ASSERT_EQ(ModelReadStatement(tokens, reader), MODEL_READ_OK);
  EXPECT_EQ(tokens->value.length, 3000u);
  // 3072 is 3 * 1024, the first multiple of 1024 that holds 3000 bytes.
  EXPECT_EQ(tokens->value.capacity, 3072u);
  // The string is built up to the first 0 byte, so this also checks that the terminator stands
  // right behind the last x.
  EXPECT_EQ(std::string((char *)tokens->value.text), std::string(3000, 'x'));
  TokensFree(tokens);
  ModelReaderClose(reader);
}

// A token holding `text`, scanned from its start.
struct ScanToken {
  Token token{};
  explicit ScanToken(const std::string &text) {
    // One byte more than the capacity, zeroed, leaves room for a terminator behind a full token.
    // The cursor starts at 0 through the empty initializer of the member.
    token.text = (BYTE *)MemAllocZeroed(1025);
    token.capacity = 1024;
    for (char c : text) TokenPush(&token, (BYTE)c);
  }
  // The token owns its text, and the pointer freed is the one it holds at the end of the scope.
  // Results of the scanners are therefore compared while the ScanToken still lives.
  ~ScanToken() { MemFree(token.text); }
};

struct UnquoteCase {
  const char *value;
  const char *bytes;
  DWORD length;  // counting the terminator; 0 for an empty result
  // The byte right behind the closing quote, or 0 where the text ends there or the quote is never
  // closed.
  BYTE terminator;
};

// In row 0 the pairs 41 and 42 give A and B, the blank between them is passed over, and C follows
// outside the brackets: three bytes and the terminator make 4. A single hex digit gives nothing
// (row 6), so that result is empty with length 0, while <00> gives a real 0 byte that counts (row
// 7).
const UnquoteCase kUnquoteCases[] = {
    {"\"<41 42>C\"", "ABC", 4, 0},  // 0
    {"\"a%\"b%%c\"", "a\"b%c", 6, 0},
    {"\"a\nb\"", "ab", 3, 0},
    {"x \"hi\" y", "hi", 3, ' '},
    {"\"\"", "", 0, 0},
    {"no quote", "", 0, 0},  // 5
    {"\"<4>\"", "", 0, 0},
    {"\"<00>z\"", "\0z", 3, 0},
    {"\"open", "open", 5, 0},
    {"\"%(x%)\"}", "(x)", 4, '}'},
};

TEST(ModelReader, Unquote) {
  for (size_t i = 0; i < sizeof kUnquoteCases / sizeof kUnquoteCases[0]; i++) {
    const UnquoteCase &row = kUnquoteCases[i];
    ScanToken scan(row.value);
    // No row expects 99, so an output the scanner leaves unset shows up as a mismatch.
    DWORD length = 99;
    BYTE terminator = 99;
    LPSTR text = ValueUnquote(&scan.token, &length, &terminator);
    EXPECT_EQ(length, row.length) << "row " << i;
    EXPECT_EQ(terminator, row.terminator) << "row " << i;
    if (length) {
      // Both strings are built with an explicit length, so a 0 byte inside the result, as in row
      // 7, is compared and does not cut the text short.
      EXPECT_EQ(std::string(text, length - 1), std::string(row.bytes, row.length - 1))
          << "row " << i;
    }
    EXPECT_LE(scan.token.cursor, scan.token.length) << "row " << i;
  }
}

// Unquoting read one byte at a time, as the rules state it: the result of text[from..) and, in
// `stop`, where the scan stopped (at the closing quote or the end).
std::string ByteUnquote(const std::string &t, size_t from, size_t *stop) {
  // A 0 byte ends the text just as its real end does, so whatever follows it is out of reach.
  auto atEnd = [&](size_t k) { return k >= t.size() || t[k] == 0; };
  auto hexValue = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  bool hex = false;
  size_t i = from;
  // The quote is tested before the hex state, so an unescaped quote closes the text even inside
  // angle brackets.
  while (!atEnd(i) && t[i] != '"') {
    char c = t[i];
    if (hex) {
      if (c == '>') {
        hex = false;
        i++;
      } else if (hexValue(c) >= 0 && !atEnd(i + 1) && hexValue(t[i + 1]) >= 0) {
        out += (char)(hexValue(c) * 16 + hexValue(t[i + 1]));
        i += 2;
      } else {
        i++;
      }
    } else if (c == '\r' || c == '\n') {
      i++;
    } else if (c == '%') {
      // A percent sign with nothing behind it adds no byte, and the scan stops at the end of the
      // text.
      if (atEnd(i + 1)) {
        i++;
        break;
      }
      // The next byte is taken as it is, whether a quote, a line end or an opening bracket, so
      // "%<41>" gives the five characters minus the percent sign, <41>, and no hex is read.
      out += t[i + 1];
      i += 2;
    } else if (c == '<') {
      hex = true;
      i++;
    } else {
      out += c;
      i++;
    }
  }
  *stop = i;
  return out;
}

// Fragments placed at every position of runs of plain bytes; each row in turn is followed by
// each ending.
const std::string kUnquoteFragments[] = {
    std::string("\""), std::string("%"), std::string("%%"), std::string("%\""),
    std::string("<"),  // 4
    std::string("<41>"), std::string("<4>"), std::string("<00>"), std::string("< 4 1\r\n42 >"),
    std::string("<4"),  // 9
    std::string("\r\n"), std::string("\n"), std::string("\0z", 2), std::string(">"),
    std::string("<0D0A>%%d"),  // 14
    std::string("%<41>"), std::string("<4%1>"), std::string("<\"41>"),
};
// Besides a closing quote, the endings leave the text open in plain text, behind a percent sign,
// or within hex. A fragment can change what an ending means: a percent sign at the end of the run
// makes the closing quote an ordinary byte, and the text is then unclosed.
const std::string kUnquoteEndings[] = {"\"", "\" }", "", "%", "<4", "<", "\r"};

TEST(ModelReader, UnquoteAgreesWithByteReference) {
  size_t checked = 0;
  for (size_t row = 0; row < sizeof kUnquoteFragments / sizeof kUnquoteFragments[0]; row++) {
    for (const std::string &ending : kUnquoteEndings) {
      // Each run length from 0 to 40 is paired with each place in it, both ends included, so the
      // fragment meets a scanner that takes several bytes at a time at every offset within such a
      // run.
      for (size_t run = 0; run <= 40; run++) {
        for (size_t at = 0; at <= run; at++) {
          for (const char *lead : {"", "x "}) {
            std::string body;
            // The letters a to f are also hex digits, so behind an opened bracket part of the run
            // is read as pairs: "<" followed by "abcd" gives the bytes 0xab and 0xcd.
            for (size_t k = 0; k < run; k++) body += (char)('a' + k % 26);
            body.insert(at, kUnquoteFragments[row]);
            const std::string text = lead + ("\"" + body + ending);
            const size_t quote = strlen(lead);
            size_t stop = 0;
            const std::string expected = ByteUnquote(text, quote + 1, &stop);
            // Built only for a failure's message.
            auto where = [&] {
              return "row " + std::to_string(row) + " ending '" +
                     Escape((const BYTE *)ending.data(), (DWORD)ending.size()) +
                     "' text '" +
                     Escape((const BYTE *)text.data(), (DWORD)text.size()) +
                     "'";
            };
            const DWORD length =
                expected.empty() ? 0 : (DWORD)expected.size() + 1;
            // The stored size ends at the first 0 byte of the result, while the length counts them
            // all: "a<00>b" has length 4 but stored size 2.
            const DWORD stored = expected.empty() ? 0 : (DWORD)strlen(expected.c_str()) + 1;
            auto atEnd = [&](size_t k) { return k >= text.size() || text[k] == 0; };
            // The cursor moves past a closing quote but stays put at the end of the text or at a 0
            // byte.
            const size_t cursor = atEnd(stop) ? stop : stop + 1;
            const BYTE terminator = atEnd(cursor) ? 0 : (BYTE)text[cursor];

            // In place, from the token.
            ScanToken scan(text);
            DWORD got = 99;
            BYTE after = 99;
            LPSTR unquoted = ValueUnquote(&scan.token, &got, &after);
            ASSERT_EQ(got, length) << where();
            if (length) {
              ASSERT_EQ(std::string(unquoted, length - 1), expected) << where();
            }
            ASSERT_EQ(scan.token.cursor, cursor) << where();
            ASSERT_EQ(after, terminator) << where();

            // Measured without writing.
            ScanToken measured(text);
            DWORD measuredStored = 99;
            after = 99;
            ASSERT_EQ(ValueMeasureQuoted(&measured.token, &got, &measuredStored, &after), quote)
                << where();
            ASSERT_EQ(got, length) << where();
            ASSERT_EQ(measuredStored, stored) << where();
            ASSERT_EQ(measured.token.cursor, cursor) << where();
            ASSERT_EQ(after, terminator) << where();
            // Measuring must leave the token as it was; unquoting in place writes into its token,
            // which is why each call gets a fresh one.
            ASSERT_EQ(memcmp(measured.token.text, text.data(), text.size()), 0) << where();

            // From the quote into buffers of exact sizes, so that a read or write past either
            // end is seen (checked builds).
            const DWORD size = (DWORD)(text.size() - quote);
            std::unique_ptr<BYTE[]> quoted(new BYTE[size]);
            memcpy(quoted.get(), text.data() + quote, size);
            // The limits cut the result after one byte and about half way, fit it exactly, and
            // leave room to spare. The exact fit has no place for a terminator, so the function
            // must write the bytes alone and return their number.
            for (DWORD limit : {1u, (DWORD)expected.size() / 2 + 1, (DWORD)expected.size(),
                                (DWORD)expected.size() + 3}) {
              // An empty result makes the exact limit 0, which is left out.
              if (!limit) continue;
              std::unique_ptr<BYTE[]> out(new BYTE[limit]);
              DWORD written = ValueUnquoteTo(quoted.get(), size, out.get(), limit);
              DWORD want = limit < expected.size() ? limit : (DWORD)expected.size();
              ASSERT_EQ(written, want) << where() << " limit " << limit;
              ASSERT_EQ(std::string((char *)out.get(), written), expected.substr(0, want))
                  << where() << " limit " << limit;
            }
            EXPECT_TRUE(ValueUnquoteMatches(quoted.get(), size, (const BYTE *)expected.data(),
                                            (DWORD)expected.size()))
                << where();
            if (!expected.empty()) {
              std::string wrong = expected;
              // Only the last byte differs, so the comparison has to run through the whole result
              // to notice it. The check below drops that byte instead, and a match of just the
              // beginning must not pass.
              wrong.back() ^= 1;
              EXPECT_FALSE(ValueUnquoteMatches(quoted.get(), size, (const BYTE *)wrong.data(),
                                               (DWORD)wrong.size()))
                  << where();
              EXPECT_FALSE(ValueUnquoteMatches(quoted.get(), size,
                                               (const BYTE *)expected.data(),
                                               (DWORD)expected.size() - 1))
                  << where();
            }
            checked++;
          }
        }
      }
    }
  }
  // The loops make 861 places * 18 fragments * 7 endings * 2 leads = 216972 checks. The bound
  // catches tables or ranges cut down so far that little is compared.
  EXPECT_GT(checked, 100000u);
}

TEST(ModelReader, WordsAndNumbers) {
  // Leading blanks and the star are passed over. A word uses up the delimiter behind it, so the
  // brace after Bar does not come back as an empty word, but the number stops on the y, which the
  // next word then returns.
  ScanToken scan("  *Foo Bar{x -12y");
  BYTE terminator = 0;
  EXPECT_STREQ(ValueNextWord(&scan.token, &terminator), "Foo");
  EXPECT_EQ(terminator, ' ');
  EXPECT_STREQ(ValueNextWord(&scan.token, &terminator), "Bar");
  EXPECT_EQ(terminator, '{');
  EXPECT_STREQ(ValueNextWord(&scan.token, &terminator), "x");
  EXPECT_EQ(ValueNextInt(&scan.token, &terminator), -12);
  EXPECT_EQ(terminator, 'y');
  EXPECT_STREQ(ValueNextWord(&scan.token, &terminator), "y");
  EXPECT_EQ(terminator, 0);
  // At the end of the text there is no word at all, unlike the empty word a leading delimiter
  // gives below; a number there reads as 0, the same as a written zero.
  EXPECT_EQ(ValueNextWord(&scan.token, &terminator), nullptr);
  EXPECT_EQ(ValueNextInt(&scan.token, &terminator), 0);

  ScanToken delimiter("{x");
  EXPECT_STREQ(ValueNextWord(&delimiter.token, &terminator), "");
  EXPECT_EQ(terminator, '{');
  EXPECT_EQ(delimiter.token.cursor, 1u);

  EXPECT_EQ(NumParseLoose("Judge07"), 7);
  EXPECT_EQ(NumParseLoose("5=Name9"), 5);
  EXPECT_EQ(NumParseLoose("a-1b2"), -12);
  EXPECT_EQ(HexDigitValue('f'), 15);
  EXPECT_EQ(HexDigitValue('B'), 11);
}

// The loose number rule: digits anywhere, a '-' anywhere negates, the scan ends at the end of the
// text, a blank or '='; line ends and every other byte are passed over.
struct LooseCase {
  const char *text;
  LONG number;
};

// Values wrap at 32 bits: 4294967297 is 2^32 + 1 and gives 1, and 2147483648 becomes the lowest
// LONG. A second minus does not negate again (row 6). In row 8 the literal is split because the 1
// would otherwise belong to the hex escape before it.
const LooseCase kLooseCases[] = {
    {"", 0},  // 0
    {"12 34", 12},
    {"12\t34", 12},
    {"1\r\n2", 12},
    {"1=2", 1},
    {"=12", 0},  // 5
    {"--5", -5},
    {"4294967297", 1},
    {"9\x80\xff" "1", 91},
    {"1/2:3;4", 1234},
    {"-", 0},  // 10
    {"x-y", 0},
    {"2147483648", (LONG)0x80000000u},
};

TEST(ModelReader, LooseNumbers) {
  for (size_t i = 0; i < sizeof kLooseCases / sizeof kLooseCases[0]; i++)
    EXPECT_EQ(NumParseLoose(kLooseCases[i].text), kLooseCases[i].number) << "row " << i;
}

class ModelReaderMachine : public zepttest::MachineTest {
 protected:
  // Writes `text` to a file of the machine.
  void WriteModel(LPCWSTR path, const std::string &text) {
    // CREATE_ALWAYS replaces an earlier file, so a test can write one path row after row. The
    // share mode of 0 keeps others from opening the file until the handle is closed, so that must
    // happen before it is compiled or probed.
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(file, text.data(), (DWORD)text.size(), &written, nullptr));
    CloseHandle(file);
  }
};

TEST_F(ModelReaderMachine, CompilesThroughTheMapping) {
  const WCHAR path[] = u"C:\\model.zmd";
  // Two versions tell the two ways apart: the whole compilation keeps the last one, 9, while the
  // probe stops at the first.
  WriteModel(path, "*% a model\n*FileVersion: 1.02.03\n*FileVersion: 9\n");
  CompileState *state = ModelCompile(path);
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(std::u16string(state->header.fileVersion), u"9");
  CompileStateFree(state);

  WCHAR version[15];
  // With the buffer filled, a missing terminator behind the seven characters would show as
  // trailing # signs.
  for (WCHAR &c : version) c = u'#';
  EXPECT_EQ(ModelReadFileVersion(path, version), 1);
  EXPECT_EQ(std::u16string(version), u"1.02.03");
}

TEST_F(ModelReaderMachine, MissingFileLeavesTheProbeBuffer) {
  WCHAR version[15] = u"keep";
  EXPECT_EQ(ModelCompile(u"C:\\absent.zmd"), nullptr);
  // The result is 1 even without a file, so it does not say whether a version was found; only the
  // buffer does.
  EXPECT_EQ(ModelReadFileVersion(u"C:\\absent.zmd", version), 1);
  EXPECT_EQ(std::u16string(version), u"keep");
}

TEST_F(ModelReaderMachine, FileVersionIsCutAtFourteenCharacters) {
  const WCHAR path[] = u"C:\\long.zmd";
  WriteModel(path, "*FileVersion: 123456789012345678\n");
  WCHAR version[15];
  EXPECT_EQ(ModelReadFileVersion(path, version), 1);
  // The buffer has 15 places, 14 for characters and one for the terminator, so the last four of
  // the 18 digits are dropped.
  EXPECT_EQ(std::u16string(version), u"12345678901234");
}

// The probe reads the file in chunks: a FileVersion far into the file, or one whose statement
// crosses from one chunk into the next, is found as in memory.
TEST_F(ModelReaderMachine, ProbeReadsPastTheFirstChunk) {
  // The comment line takes pad + 4 bytes. With 4096 - 20 the statement starts at offset 4080 and
  // has 16 of its bytes before offset 4096; with 4096 - 3 the comment's line end is itself at
  // offset 4096.
  const size_t pads[] = {5000, 4096 - 20, 4096 - 3, 20000};
  for (size_t i = 0; i < sizeof pads / sizeof pads[0]; i++) {
    std::string text = "*% " + std::string(pads[i], 'x') + "\n*FileVersion: 7.61\n*FileVersion: 9\n";
    WriteModel(u"C:\\far.zmd", text);
    WCHAR version[15] = u"keep";
    EXPECT_EQ(ModelReadFileVersion(u"C:\\far.zmd", version), 1) << "row " << i;
    EXPECT_EQ(std::u16string(version), u"7.61") << "row " << i;
  }
  WriteModel(u"C:\\none.zmd", "*% " + std::string(9000, 'y') + "\n*FileVersion: 7.61");
  WCHAR version[15] = u"keep";
  EXPECT_EQ(ModelReadFileVersion(u"C:\\none.zmd", version), 1);
  EXPECT_EQ(std::u16string(version), u"keep");  // the statement has no line end behind it
}

// The probe reads the file in chunks with its first token buffers on the stack and skips the
// lines without a statement in one scan; each row must give what the reader on the whole text
// in memory gives, and the version expected ("keep": the buffer is left as it was).
TEST_F(ModelReaderMachine, ProbeAgreesWithTheReaderInMemory) {
  const std::string pad4k(4096, 'x');
  struct Row {
    std::string text;
    std::u16string expected;
  };
  // The rows near 4096 move the line end across that offset: with 4096 - 4 the \n is at 4095 and
  // the statement starts at 4096, and with \r\n the same pad puts the \r at 4095 and the \n at
  // 4096. A FileVersion inside the braces of another value does not count, and a quoted value
  // keeps its quote, which takes one of the 14 characters.
  const Row rows[] = {
      {"", u"keep"},
      {"*% only a comment\n", u"keep"},
      {"*FileVersion\n*FileVersion: 2\n", u""},  // the keyword alone is a statement
      {"*FileVersionX: 1\n*FileVersion: 2\n", u"2"},
      {"*A: {\n*FileVersion: 1\n}\n*FileVersion: 2\n", u"2"},
      {"*Bad: )*FileVersion: 5\n", u"5"},  // the search goes on behind the offending byte
      {" *FileVersion: 1\r\n*FileVersion: 3\r\n", u"3"},
      {"*A: \"" + std::string(3000, 'v') + "\"\n*FileVersion: 4\n", u"4"},
      {"*" + std::string(2000, 'K') + ": v\n*FileVersion: 6\n", u"6"},
      {"*FileVersion: \"" + std::string(1500, 'w') + "\"\n", u"\"wwwwwwwwwwwww"},
      {"*% " + std::string(4096 - 4, 'y') + "\n*FileVersion: 7\n", u"7"},
      {"*% " + std::string(4096 - 3, 'y') + "\n*FileVersion: 7\n", u"7"},
      {"*% " + std::string(4096 - 5, 'y') + "\r\n*FileVersion: 8\n", u"8"},
      {"*% " + std::string(4096 - 4, 'y') + "\r\n*FileVersion: 8\n", u"8"},
      {"*% " + pad4k + pad4k + pad4k + "\n*FileVersion: 9\n", u"9"},
      {"x" + pad4k + "\n\n*% c\n*FileVersion: 10\n", u"10"},
      {"*% " + pad4k, u"keep"},
      {"*% " + pad4k + "\n*FileVersion: 11", u"keep"},
  };
  for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
    WriteModel(u"C:\\probe.zmd", rows[i].text);
    WCHAR fromFile[15] = u"keep";
    EXPECT_EQ(ModelReadFileVersion(u"C:\\probe.zmd", fromFile), 1) << "row " << i;
    // Both buffers start with the same text, so an untouched one compares equal to the other and
    // to "keep".
    WCHAR inMemory[15] = u"keep";
    ModelReader *reader = ModelReaderOpenMemory((const BYTE *)rows[i].text.data(),
                                                (DWORD)rows[i].text.size());
    ASSERT_NE(reader, nullptr) << "row " << i;
    EXPECT_EQ(ModelReaderFindFileVersion(reader, inMemory), 1) << "row " << i;
    ModelReaderClose(reader);
    EXPECT_EQ(std::u16string(fromFile), std::u16string(inMemory)) << "row " << i;
    EXPECT_EQ(std::u16string(fromFile), rows[i].expected) << "row " << i;
  }
}

TEST_F(ModelReaderMachine, LeadByteTakesTheBraceWithIt) {
  // In code page 932 the byte 0x81 is a lead byte and the brace, 0x7b, is a valid second byte, so
  // the two form one character.
  const std::string text = "*A: \x81{\n*B\n";
  EXPECT_EQ(ReadTrace(text), "1");  // code page 1252: the brace opens and never closes
  // The setting is made first and the machine taken into use again after it; the check of GetACP
  // makes sure the second read really runs under the new code page.
  ASSERT_TRUE(ZeptMachineSetSetting("acp", "932"));
  ASSERT_TRUE(ZeptMachineUse(machine->root().c_str()));
  ASSERT_EQ(GetACP(), 932u);
  EXPECT_EQ(ReadTrace(text), "0:A|||\\x81{;0:B|||;1");
}

}  // namespace

}  // namespace test_model_reader
