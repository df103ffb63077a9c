// The feature dialogs of the sample model as a user meets them, driven by zeptsim scripts: a new
// text watermark saved after the five existing ones and drawn in the layout page's preview
// (golden shot); the device sheet's font substitution changed and reset, with the printer's
// stored table; the read-only device fonts of the document sheet's user quality pages; and the
// ten custom paper sizes with their factory values and a switch of the display unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/support/golden_shot.h"
#include "tests/support/zeptsim_fixture.h"
#include "zeptsim/users.h"

namespace test_zeptsim_ui_features58 {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

class ZeptsimFeatures : public zepttest::ZeptsimOfficeTest {
 protected:
  void SetUp() override {
    ZeptsimOfficeTest::SetUp();
    setenv("ZEPTSIM_UI_WATCHDOG", "120", 1);
    ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  }
  void TearDown() override {
    RunZeptsim(M() + "ui close");
    unsetenv("ZEPTSIM_UI_WATCHDOG");
    ZeptsimOfficeTest::TearDown();
  }
  // The `sheet` (document or device) of the printer under test opened by alice (or the
  // administrator) with `script`.
  CommandResult Open(const char *sheet, const std::string &script, bool admin = false) const {
    const std::string path = machine->root() + "/script.txt";
    zepttest::WriteHostFile(path, script);
    return RunZeptsim(M() + (admin ? "" : "--as alice ") + "ui open " + printer + " " + sheet + " --script " + path);
  }
  // Adds printer "Layout", whose model is the sample with a print size (the sample's pages offer
  // none, so the printed paper's size in dots that the previews draw to stays 0), and makes it
  // the printer under test.
  void UseLayoutPrinter() {
    std::string text = zepttest::ReadHostFile(ZEPT_SOURCE_DIR "/data/models/zept148.zmd");
    text += "\r\n*OpenUI *ZVX_IDC_PRESET_CHOICE_PRINTSIZE: PickOne\r\n"
            "*ZVX_IDC_PRESET_CHOICE_PRINTSIZE: IDList {IDS_PRINTSIZE_SAME IDS_PAPERSIZE_A4 IDS_PAPERSIZE_LETTER}\r\n"
            "*DefaultZVX_IDC_PRESET_CHOICE_PRINTSIZE: IDS_PRINTSIZE_SAME\r\n*CloseUI\r\n";
    const std::string model = machine->root() + "/layout.zmd";
    zepttest::WriteHostFile(model, text);
    CommandResult add = RunZeptsim(M() + "printer add Layout --data " + model);
    ASSERT_EQ(add.exit, 0) << add.output;
    printer = "Layout";
  }
  std::string printer = "Office";
  // The settings file of the driver's users on the machine, its lines ended by "\n".
  std::string SettingsFile() const {
    std::string text = zepttest::ReadHostFile(machine->root() + "/drive_c/Users/alice/_zept/zeptset.ini");
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
  }
  // The lines of section [name] of the settings file, each ended by "\n"; empty when there is none.
  std::string Section(const std::string &name) const {
    const std::string text = SettingsFile();
    const size_t at = text.find("[" + name + "]");
    if (at == std::string::npos) return "";
    const size_t end = text.find("\n[", at + 1);
    return text.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
  }
};

// The line of `name` in a settings listing.
std::string Line(const std::string &output, const std::string &name) {
  const size_t at = output.find("\n  " + name + " ");
  if (at == std::string::npos) return "";
  return output.substr(at + 1, output.find('\n', at + 1) - at - 1);
}

// The script lines that make a text watermark named `name` with the text `text` through the
// layout page's "Text..." button; each edit is clicked before it is typed into.
std::string NewTextWatermark(const std::string &name, const std::string &text, const std::string &choices = "") {
  return "click 2091\nclick 2312\ntype 2312 " + text + "\nclick 2310\ntype 2310 " + name + "\n" + choices + "ok\n";
}

// With the five standard watermarks in the list, a new text watermark becomes entry 5: the list
// shows and selects it, the delete button (off for the standard ones) is offered, the settings
// file holds its section beside the five and the preview of the layout page draws it (golden
// shot: a red circle at 45 degrees round the text); the application gets it back as the current
// watermark.
TEST_F(ZeptsimFeatures, NewTextWatermarkBecomesEntryFiveAndShowsInThePreview) {
  UseLayoutPrinter();
  std::string standard = "page 3\n";
  for (int n = 1; n <= 5; n++) standard += NewTextWatermark("Standard" + std::to_string(n), "S" + std::to_string(n));
  CommandResult r = Open("document", standard + "ok\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  ASSERT_NE(Section("us").find("StampCount=5"), std::string::npos) << SettingsFile();

  const std::string shot = machine->root() + "/wm_entry5_preview.png";
  r = Open("document", "page 3\nselect 2089 Standard5\nexpect 2406 disabled\n" +
                           NewTextWatermark("Draft", "DRAFT",
                                            "select 2318 Circle\nselect 2320 Red\nclick 2322\ntype 2322 100\n"
                                            "click 2328\ntype 2328 45\n") +
                           "expect 2089 text Draft\nexpect 2406 enabled\ncheck 2088 on\nshot " + shot +
                           " 2039\nok\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  zepttest::ExpectGoldenShot(shot, "wm_entry5_preview.png");
  EXPECT_NE(Line(r.output, "zdmFuncSelectWaterMark").find("* 1"), std::string::npos) << r.output;
  EXPECT_NE(Line(r.output, "zdmWmKind").find("* 1"), std::string::npos) << r.output;
  EXPECT_NE(Line(r.output, "zdmWmID").find("* 5"), std::string::npos) << r.output;

  EXPECT_NE(Section("us").find("StampCount=6"), std::string::npos) << SettingsFile();
  const std::string entry = Section("Stamp5us");
  for (const char *key : {"wdmWmCharName=Draft", "wdmWmChar=DRAFT", "zdmWmID=5", "wdmWmEffect=2", "wdmWmColor=1",
                          "wdmWmDensity=100", "wdmWmAngle=45"})
    EXPECT_NE(entry.find(std::string(key) + "\n"), std::string::npos) << key << "\n" << entry;
  EXPECT_NE(Section("Stamp4us").find("wdmWmCharName=Standard5\n"), std::string::npos) << SettingsFile();
}

// A 24-bit bitmap file of 600 x 600 pixels: red where both halves agree (bottom left and top
// right, the rows stored bottom up), blue elsewhere.
std::string QuarteredBitmap() {
  constexpr uint32_t kSide = 600, kPixels = kSide * kSide * 3;
  std::string file = "BM";
  auto put = [&](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; i++) file += (char)(value >> (8 * i) & 0xff);
  };
  put(14 + 40 + kPixels, 4), put(0, 4), put(54, 4);
  put(40, 4), put(kSide, 4), put(kSide, 4), put(1, 2), put(24, 2), put(0, 4), put(kPixels, 4), put(2835, 4),
      put(2835, 4), put(0, 4), put(0, 4);
  for (uint32_t y = 0; y < kSide; y++)
    for (uint32_t x = 0; x < kSide; x++)
      file += ((x < kSide / 2) == (y < kSide / 2)) ? std::string("\x00\x00\xff", 3) : std::string("\xff\x00\x00", 3);
  return file;
}

// An image watermark: the file chosen through the image dialog's browse button (the file dialog
// of stamp images), its size at 400 %, saved as the list's first entry and drawn in the preview
// (golden shot).
TEST_F(ZeptsimFeatures, ImageWatermarkChosenThroughTheFileDialog) {
  UseLayoutPrinter();
  zepttest::WriteHostFile(machine->HostPath(u"C:\\Users\\alice\\mark.bmp"), QuarteredBitmap());
  const std::string shot = machine->root() + "/wm_image_preview.png";
  CommandResult r = Open("document",
                         "page 3\nclick 2092\nclick 2339\ntype 2339 Logo\nclick 2342\nclick 1152\n"
                         "type 1152 C:\\Users\\alice\\mark.bmp\nok\nexpect 2341 text C:\\Users\\alice\\mark.bmp\n"
                         "click 2344\ntype 2344 400\nok\nexpect 2089 text Logo\ncheck 2088 on\nshot " +
                             shot + " 2039\nok\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  zepttest::ExpectGoldenShot(shot, "wm_image_preview.png");
  EXPECT_NE(Line(r.output, "zdmWmKind").find("* 2"), std::string::npos) << r.output;
  const std::string entry = Section("Stamp0us");
  for (const char *key : {"zdmWmKind=2", "wdmWmImageName=Logo", "wdmWmImage=C:\\Users\\alice\\mark.bmp",
                          "wdmWmFontScale=400"})
    EXPECT_NE(entry.find(std::string(key) + "\n"), std::string::npos) << key << "\n" << entry;
}

// The value of printer data `name` in 'printer data list' (its hex bytes), empty when absent.
std::string DataValue(const std::string &list, const std::string &name) {
  const size_t at = list.find("\n" + name + " ");
  if (at == std::string::npos) return "";
  const std::string line = list.substr(at + 1, list.find('\n', at + 1) - at - 1);
  return line.substr(line.rfind(' ') + 1);
}

// The UTF-16 little-endian bytes of `text` in hex, as 'printer data list' shows them.
std::string WideHex(const std::string &text) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) out += std::string{kDigits[c >> 4], kDigits[c & 15], '0', '0'};
  return out;
}

// The device sheet's font page: the machine's first TrueType family (DejaVu Sans) given the
// printer font Helvetica is the one entry of the table the printer keeps, which no longer holds
// the model's entries for families the machine lacks; the default button brings the model's five
// entries back.
TEST_F(ZeptsimFeatures, FontSubstitutionChangedAndResetOnTheDeviceSheet) {
  const std::string before = RunZeptsim(M() + "printer data list Office").output;
  ASSERT_EQ(DataValue(before, "FontTableNum"), "0500") << before;
  ASSERT_EQ(DataValue(before, "TTFontTable1").rfind(WideHex("Arial") + "0000", 0), 0u) << before;

  CommandResult r = Open("device",
                         "page 2\nclick 2385\nkey home\nexpect 2383 text \"DejaVu Sans\"\nselect 2384 Helvetica\n"
                         "select 2385 \"DejaVu Sans                     > Helvetica\"\nok\n",
                         true);
  ASSERT_EQ(r.exit, 0) << r.output;
  const std::string changed = RunZeptsim(M() + "printer data list Office").output;
  EXPECT_EQ(DataValue(changed, "FontTableNum"), "0100") << changed;
  EXPECT_EQ(DataValue(changed, "TTFontTable1").rfind(WideHex("DejaVu Sans") + "0000", 0), 0u) << changed;
  EXPECT_EQ(DataValue(changed, "DevFontTable1").rfind(WideHex("Helvetica") + "0000", 0), 0u) << changed;
  EXPECT_EQ(DataValue(changed, "TTFontTable2"), "") << changed;
  // The printer's default table stays as the model gives it.
  EXPECT_EQ(DataValue(changed, "DefFontTableNum"), "0500") << changed;

  r = Open("device", "page 2\nclick 2386\nok\n", true);
  ASSERT_EQ(r.exit, 0) << r.output;
  const std::string reset = RunZeptsim(M() + "printer data list Office").output;
  EXPECT_EQ(DataValue(reset, "FontTableNum"), "0500") << reset;
  for (const char *name : {"TTFontTable1", "DevFontTable1", "TTFontTable5", "DevFontTable5"})
    EXPECT_EQ(DataValue(reset, name), DataValue(before, name)) << name << "\n" << reset;
}

// On the document sheet the user quality pages (the print quality page's edit button, with a
// quality setting chosen in its list) show the same font table read-only: the printer fonts cannot be chosen.
TEST_F(ZeptsimFeatures, FontPageOfTheDocumentSheetIsReadOnly) {
  UseLayoutPrinter();
  CommandResult r = Open("document",
                         "page 6\nselect 2134 QualityList0\nclick 2136\nkey ctrl+tab\nkey ctrl+tab\n"
                         "expect 2291 text \"DejaVu Sans\"\nexpect 2385 enabled\nexpect 2384 disabled\ncancel\ncancel\n");
  EXPECT_EQ(r.exit, 0) << r.output;
}

// The initial settings page's button opens the list of the ten custom paper sizes: a name typed
// for size 0 (shipped as "Postcard") is kept with its size when the next size is chosen, and the
// sizes stored before (one given in millimetres, one in inches) stay as they were; the list's
// default button then gives all ten sizes the factory settings file's sizes, named after their
// number.
TEST_F(ZeptsimFeatures, TenCustomSizesNamedAndBackToTheirFactoryValues) {
  for (const char *set : {"0 100 150", "1 4 6 --unit in"}) {
    CommandResult r = RunZeptsim(M() + "--as alice freesize set Office " + set);
    ASSERT_EQ(r.exit, 0) << set << ": " << r.output;
  }
  CommandResult r = Open("document",
                         "page 7\nclick 2554\nclick 2364\nkey home\nexpect 2365 text Postcard\nclick 2365\n"
                         "type 2365 Poster\nclick 2364\nkey down\nok\nok\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  std::string list = RunZeptsim(M() + "--as alice freesize list Office").output;
  EXPECT_NE(list.find("0  paper 384  100.0 x 150.0 mm  multi-purpose tray  portrait  \"Poster("), std::string::npos)
      << list;
  EXPECT_NE(list.find("1  paper 385  101.6 x 152.4 mm  multi-purpose tray  portrait  \"A6(4.00 x 6.00inch)\""),
            std::string::npos)
      << list;

  r = Open("document", "page 7\nclick 2554\nclick 2227\nok\nok\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  list = RunZeptsim(M() + "--as alice freesize list Office").output;
  const char *const factory[][2] = {
      {"100.0 x 148.0", "3.94 x 5.83"}, {"105.0 x 148.0", "4.14 x 5.83"}, {"128.0 x 182.0", "5.04 x 7.17"},
      {"110.0 x 220.0", "4.33 x 8.67"}, {"162.0 x 229.0", "6.38 x 9.02"}, {"114.0 x 162.0", "4.49 x 6.38"},
      {"104.8 x 241.3", "4.13 x 9.50"}, {"139.7 x 215.9", "5.50 x 8.50"}, {"127.0 x 203.2", "5.00 x 8.00"},
      {"101.6 x 152.4", "4.00 x 6.00"},
  };
  for (int n = 0; n < 10; n++) {
    const std::string line = std::to_string(n) + "  paper " + std::to_string(384 + n) + "  " + factory[n][0] +
                             " mm  multi-purpose tray  portrait  \"Custom size " + std::to_string(n + 1) + "(" +
                             factory[n][1] + "inch)\"\n";
    EXPECT_NE(list.find(line), std::string::npos) << line << list;
  }
}

}  // namespace

}  // namespace test_zeptsim_ui_features58
