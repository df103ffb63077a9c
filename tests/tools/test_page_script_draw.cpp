// Page scripts on a printer: the pens, brushes, shapes and paths of a script reach the printer
// library's path hooks, and what the script selected is put back when it finishes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "tests/support/machine_fixture.h"
#include "tests/support/recorder_printer.h"
#include "tools/zeptsim/pagescript/page_script.h"

namespace test_page_script_draw {

namespace {

// Runs two drawing scripts on a recording printer and compares the calls its library logged with
// the exact lines expected. The fixture opens a document and a page first, so a script can draw at
// once. For each script the log is started afresh, page 0 is run and the log is read back by
// function name. Both runs share one device context, so state left by the first would show in the
// second or in the closing checks.
constexpr char16_t kPrinter[] = u"Recorder";

class PageScriptDrawTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    std::string why;
    ASSERT_TRUE(zepttest::InstallRecorderPrinter(*machine, kPrinter, why)) << why;
    zepttest::StartRecorderLog(*machine);
    setenv("ZEPT_TEST_DDI_HOOKS", "4e1", 1);  // the path hooks, DrvCopyBits and DrvBitBlt
    hdc = CreateDCW(u"WINSPOOL", kPrinter, nullptr, nullptr);
    ASSERT_NE(hdc, nullptr);
    DOCINFOW di = {sizeof di, u"Script", nullptr, nullptr, 0};
    ASSERT_GT(StartDocW(hdc, &di), 0);
    ASSERT_EQ(StartPage(hdc), 1);
  }
  void TearDown() override {
    // The test framework calls TearDown even after a failed assertion in SetUp, so the context may
    // not exist.
    if (hdc) {
      EndDoc(hdc);
      DeleteDC(hdc);
    }
    zepttest::StartRecorderLog(*machine);
    unsetenv("ZEPT_TEST_DDI_LOG");
    MachineTest::TearDown();
  }
  HDC hdc = nullptr;
};

TEST_F(PageScriptDrawTest, FillsAndStrokesReachThePathHooks) {
  const std::string text =
      "pen solid 1 ff0000\n"
      "brush hatch cross 0000ff\n"
      "rectangle 10 10 50 50\n"
      "brush solid 00ff00\n"
      "pen null 1 000000\n"
      "polygon 0 0 40 0 0 40\n"
      "pen solid 4 000000 flat miter\n"
      "moveto 0 100\n"
      "lineto 100 100\n"
      "fillmode winding\n"
      "path begin\n"
      "rectangle 0 0 20 20\n"
      "ellipse 30 0 50 20\n"
      "path end\n"
      "path fill\n"
      "xform 2 0 0 2 0 0\n"
      "bezier 0 0 10 10 20 10 30 0\n";
  pagescript::Script s;
  std::string why;
  ASSERT_TRUE(pagescript::Parse("t.gdi", "", text, s, why)) << why;
  zepttest::StartRecorderLog(*machine);
  pagescript::Refusals refused;
  {
    pagescript::Runner run(hdc);
    ASSERT_TRUE(run.RunPage(s, 0, true, refused, why)) << why;
  }
  EXPECT_EQ(refused.count, 0u) << refused.firstCall << " line " << refused.firstLine << " error "
                               << refused.firstError;
  std::vector<std::string> lines =
      zepttest::RecorderLinesOf({"DrvStrokePath", "DrvFillPath", "DrvStrokeAndFillPath", "DrvRealizeBrush"});
  // The lines stand in calling order. A rectangle leaves out its right and bottom edges, so 10 to
  // 50 is bounded by 49. The null pen leaves the polygon a fill without a stroke. The path has the
  // rectangle's 4 points and the ellipse's 13 (a start and four curves of 3), hence 17. The
  // transform doubles the curve's 30 and 10 to 60 and 20, while the logged pen width stays 4.
  const std::vector<std::string> kWant = {
      "DrvRealizeBrush hatch=4 size=8x8 format=1 xlate=yes",
      "DrvStrokeAndFillPath figures=1 points=4 bounds(10,10,49,49) stroke=ff0000 fill=pattern cosmetic fl=0 "
      "styles=0 mode=1 clip=trivial",
      "DrvFillPath figures=1 points=3 bounds(0,0,40,40) brush=00ff00 mode=1 clip=trivial",
      "DrvStrokePath figures=1 points=2 bounds(0,100,100,100) brush=000000 geometric width=4 join=2 cap=2 "
      "styles=0 clip=trivial",
      "DrvFillPath figures=2 points=17 bounds(0,0,49,19) brush=00ff00 mode=2 clip=trivial",
      "DrvStrokePath figures=1 points=4 bounds(0,0,60,20) brush=000000 geometric width=4 join=2 cap=2 styles=0 "
      "clip=trivial",
  };
  EXPECT_EQ(lines, kWant);

  // A picture as a pattern brush: the library realises it at its size and depth (a truecolour
  // image is handed over at 24 bits, BMF_24BPP).
  const std::string pattern = "pen null 0 000000\nbrush pattern " ZEPT_SOURCE_DIR "/data/demo/picture.png\n"
                              "ellipse 0 0 300 200\n";
  ASSERT_TRUE(pagescript::Load("p.gdi", pattern, s, why)) << why;
  zepttest::StartRecorderLog(*machine);
  {
    pagescript::Runner run(hdc);
    ASSERT_TRUE(run.RunPage(s, 0, true, refused, why)) << why;
  }
  EXPECT_EQ(refused.count, 0u);
  // hatch=6 lies past the hatch styles 0 to 5. Bounds ending at 299,199 and mode=1 show that
  // neither the doubling nor the winding mode of the first script carried over.
  EXPECT_EQ(zepttest::RecorderLinesOf({"DrvFillPath", "DrvRealizeBrush"}),
            (std::vector<std::string>{"DrvRealizeBrush hatch=6 size=96x64 format=5 xlate=yes",
                                      "DrvFillPath figures=1 points=13 bounds(0,0,299,199) brush=pattern mode=1 "
                                      "clip=trivial"}));

  // The script's objects and modes are gone: the stock pen and brush, ALTERNATE, no transform.
  EXPECT_EQ(GetPolyFillMode(hdc), ALTERNATE);
  EXPECT_EQ(GetGraphicsMode(hdc), GM_COMPATIBLE);
  HPEN pen = CreatePen(PS_SOLID, 1, 0);
  // SelectObject returns the object it replaces, which reveals the current pen. The new pen is
  // selected out again before it is deleted.
  EXPECT_EQ(SelectObject(hdc, pen), GetStockObject(BLACK_PEN));
  EXPECT_EQ(SelectObject(hdc, GetStockObject(BLACK_PEN)), pen);
  EXPECT_TRUE(DeleteObject(pen));
}

}  // namespace

}  // namespace test_page_script_draw
