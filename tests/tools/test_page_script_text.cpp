// Page-script text lines: the words become the font, alignment, colours and rectangle of one
// ExtTextOutW; quoted words keep their blanks; malformed lines fail naming the line; a run hands
// the text to the printer's library as an application's call would.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <windows.h>
#include <winddi.h>
#include "tests/support/machine_fixture.h"
#include "tests/support/recorder_printer.h"
#include "tools/zeptsim/pagescript/page_script.h"

namespace test_page_script_text {

namespace {

using pagescript::Call;
using pagescript::Op;
using pagescript::Script;

// Checks text lines at two levels: what the parser stores for a line or says when it refuses one,
// and what a printer library receives when parsed lines are run. The parsing tests walk tables of
// one-line scripts and need no device. The run test needs a simulated machine with a recording
// printer, an open page and a started log. It also sets the context's own alignment and colour
// before the run, to see them again afterwards.
TEST(PageScriptText, WordsBecomeTheCallsValues) {
  struct Row {
    const char *line;
    int32_t x, y, height, escapement;
    uint32_t align;
    const char16_t *face, *text;
    uint32_t colour;
    bool opaque;
    int32_t rect[4];
  };
  // The expected values show the conversions. The size changes sign, so 40 is stored as -40, which
  // a Windows font takes as character height, and -30 as 30. The angle goes from degrees to
  // tenths, 90 to 900. A colour is written red first but stored with red in the low byte, so
  // 12ab3C becomes 0x3CAB12. A # inside quotes is text, while outside it starts a comment.
  const Row rows[] = {
      {"text 10 20 40 0 left,top \"DejaVu Sans\" Hello", 10, 20, -40, 0, TA_LEFT | TA_TOP, u"DejaVu Sans", u"Hello",
       0, false, {}},
      {"text -5 6 12 90 baseline,center Mono \"a # b\"  # comment", -5, 6, -12, 900, TA_CENTER | TA_BASELINE, u"Mono",
       u"a # b", 0, false, {}},
      {"text 1 2 0 -45 RIGHT,Bottom x \"\"", 1, 2, 0, -450, TA_RIGHT | TA_BOTTOM, u"x", u"", 0, false, {}},
      {"text 1 2 -30 0 top \"\xE6\x98\x8E\xE6\x9C\x9D\" \"\xC3\xA9\xF0\x9F\x98\x80\" colour 12ab3C", 1, 2, 30, 0, TA_TOP,
       u"\u660E\u671D", u"\u00E9\U0001F600", 0x3CAB12, false, {}},
      {"text 0 0 10 0 left f s opaque 1 2 3 4 colour 000001", 0, 0, -10, 0, TA_LEFT, u"f", u"s", 0x010000, true,
       {1, 2, 3, 4}},  // 4
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row &r = rows[i];
    Script s;
    std::string why;
    ASSERT_TRUE(pagescript::Parse("t.gdi", "", r.line, s, why)) << "row " << i << ": " << why;
    ASSERT_EQ(s.pages.size(), 1u) << "row " << i;
    ASSERT_EQ(s.pages[0].size(), 1u) << "row " << i;
    const Call &c = s.pages[0][0];
    EXPECT_EQ(c.op, Op::kText) << "row " << i;
    EXPECT_EQ(c.v[0], r.x) << "row " << i;
    EXPECT_EQ(c.v[1], r.y) << "row " << i;
    EXPECT_EQ(c.v[2], r.height) << "row " << i;
    EXPECT_EQ(c.v[3], r.escapement) << "row " << i;
    // The alignment flags of a text call are kept in its rop field.
    EXPECT_EQ(c.rop, r.align) << "row " << i;
    EXPECT_EQ(c.face, r.face) << "row " << i;
    EXPECT_EQ(c.text, r.text) << "row " << i;
    EXPECT_EQ(c.textColour, r.colour) << "row " << i;
    EXPECT_EQ(c.opaque, r.opaque) << "row " << i;
    // The rectangle follows in v[4] to v[7] and is compared just for rows that ask for an opaque
    // one.
    for (int k = 0; k < 4 && r.opaque; ++k) EXPECT_EQ(c.v[4 + k], r.rect[k]) << "row " << i;
  }
}

TEST(PageScriptText, MalformedTextLinesFailNamingTheLine) {
  struct Row {
    const char *text;
    const char *why;
  };
  // The numeric rows sit at the edge of 32 bits: -2147483648 has no positive counterpart when the
  // sign is changed, and 214748365 times ten is 2147483650, past the largest value 2147483647. The
  // long face name has 32 characters, one more than a LOGFONTW holds beside its terminating null.
  // In the first bad UTF-8 row, 0x28 is no continuation byte after 0xC3. An opaque with three
  // numbers instead of four is reported as an unknown option.
  const Row rows[] = {
      {"text 1 2 3 0 left f", "s.gdi:1: 'text' takes X Y SIZE ANGLE ALIGN FACE STRING"},
      {"text 1 2 3 0 middle f s", "s.gdi:1: 'text': unknown alignment 'middle'"},
      {"text 1 2 3 0 left,right f s", "s.gdi:1: 'text': unknown alignment 'left,right'"},
      {"text 1 2 -2147483648 0 left f s", "s.gdi:1: 'text': the size or the angle is beyond"},
      {"text 1 2 3 214748365 left f s", "s.gdi:1: 'text': the size or the angle is beyond"},  // 4
      {"text 1 2 3 0 left \"f s", "s.gdi:1: a quoted word without its closing quote"},
      {"text 1 2 3 0 left f \"\xC3\x28\"", "s.gdi:1: 'text': the text is no UTF-8"},
      {"text 1 2 3 0 left f \"\xED\xA0\x80\"", "s.gdi:1: 'text': the text is no UTF-8"},  // a surrogate
      {"text 1 2 3 0 left \"abcdefghijklmnopqrstuvwxyz012345\" s", "s.gdi:1: 'text': a face name of more than 31"},
      {"text 1 2 3 0 left f s bold", "s.gdi:1: 'text': unknown option 'bold'"},  // 9
      {"text 1 2 3 0 left f s opaque 1 2 3", "s.gdi:1: 'text': unknown option 'opaque'"},
      {"text 1 2 3 0 left f s colour red", "s.gdi:1: 'text': 'red' is no colour"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    Script s;
    std::string why;
    EXPECT_FALSE(pagescript::Parse("s.gdi", "", rows[i].text, s, why)) << "row " << i;
    // The message has to begin with the expected text and may go on after it.
    EXPECT_EQ(why.rfind(rows[i].why, 0), 0u) << "row " << i << ": " << why;
  }
}

class PageScriptTextRun : public zepttest::MachineTest {
 protected:
  void TearDown() override {
    // The variable belongs to the whole process, so it is removed before later tests run.
    unsetenv("ZEPT_TEST_DDI_TEXT");
    MachineTest::TearDown();
  }
};

// A run: each text line reaches DrvTextOut with its characters, turned and placed as asked and
// with its opaque rectangle; the context's own alignment and colours are back afterwards.
TEST_F(PageScriptTextRun, TextReachesTheLibrary) {
  std::string why;
  ASSERT_TRUE(zepttest::InstallRecorderPrinter(*machine, u"Recorder", why)) << why;
  HDC hdc = CreateDCW(u"WINSPOOL", u"Recorder", nullptr, nullptr);
  ASSERT_NE(hdc, nullptr);
  DOCINFOW di = {sizeof di, u"script", nullptr, nullptr, 0};
  ASSERT_GT(StartDocW(hdc, &di), 0);
  ASSERT_EQ(StartPage(hdc), 1);
  zepttest::StartRecorderLog(*machine);
  setenv("ZEPT_TEST_DDI_TEXT", "1", 1);
  Script s;
  ASSERT_TRUE(pagescript::Parse("t.gdi", "",
                                "text 100 200 30 0 left,baseline \"DejaVu Sans\" \"Hi there\"\n"
                                "text 300 400 30 90 left,baseline \"DejaVu Sans Mono\" Up opaque 10 20 30 40\n",
                                s, why))
      << why;
  // These values differ from what the script's lines use, so a run that left its own settings
  // behind would be noticed below.
  SetTextAlign(hdc, TA_RIGHT);
  SetTextColor(hdc, 0x123456);
  {
    pagescript::Runner run(hdc);
    pagescript::Refusals refused;
    ASSERT_TRUE(run.RunPage(s, 0, true, refused, why)) << why;
    EXPECT_EQ(refused.count, 0u) << refused.firstCall << " " << refused.firstError;
  }
  std::vector<std::string> lines = zepttest::RecorderLinesOf({"DrvTextOut "});
  ASSERT_EQ(lines.size(), 2u);
  // With left and baseline alignment the reference point is the origin of the first glyph, so the
  // logged start equals the X and Y of the line.
  EXPECT_NE(lines[0].find("\"Hi there\" start=(100,200) "), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("\"Up\" start=(300,400) "), std::string::npos) << lines[1];
  char accel[32];
  // Text turned by 90 degrees runs up the page, which the driver interface expresses as vertical
  // and reversed. The blank after the number makes the whole value match, not just its first
  // digits.
  snprintf(accel, sizeof accel, "accel=%x ", SO_FLAG_DEFAULT_PLACEMENT | SO_VERTICAL | SO_REVERSED);
  EXPECT_NE(lines[1].find(accel), std::string::npos) << lines[1];
  // The script names no background colour, so the rectangle is expected in white, the default of a
  // device context.
  EXPECT_NE(lines[1].find("opaque=(10,20,30,40) bk=ffffff"), std::string::npos) << lines[1];
  EXPECT_EQ(GetTextAlign(hdc), (UINT)TA_RIGHT);
  // SetTextColor returns the colour it replaces, so this call reads the restored one.
  EXPECT_EQ(SetTextColor(hdc, 0), (COLORREF)0x123456);
  EndDoc(hdc);
  DeleteDC(hdc);
}

}  // namespace

}  // namespace test_page_script_text
