// The font substitution page of the device sheet as a user runs it through zeptsim ui: a
// family's printer font changed and kept in printer data, the rows showing the stored table when
// the sheet opens again, the default button bringing back the printer's default table, and the
// first printer font chosen for the only family left emptying the table.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/machine_fixture.h"
#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_ui_fonts {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

class ZeptsimFontsPage : public zepttest::ZeptsimUiSessionTest {
 protected:
  CommandResult Open(const std::string &script) const {
    const std::string path = machine->root() + "/script.txt";
    zepttest::WriteHostFile(path, script);
    return RunZeptsim(M() + "ui open Office device --script " + path);
  }
  // The hex bytes of printer data value `name`, or "<none>".
  std::string Data(const std::string &name) const {
    const std::string out = RunZeptsim(M() + "printer data list Office").output;
    const size_t at = out.find("\n" + name + " ");
    if (at == std::string::npos) return "<none>";
    const size_t end = out.find('\n', at + 1);
    const std::string line = out.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    return line.substr(line.find_last_of(' ') + 1);
  }
  // A name as the 64 zero-filled bytes of a table half.
  static std::string Half(const std::string &name) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (size_t i = 0; i < 32; i++) {
      const unsigned char c = i < name.size() ? (unsigned char)name[i] : 0;
      hex += {digits[c >> 4], digits[c & 15], '0', '0'};
    }
    return hex;
  }
  // The script line that picks the row of `face` showing `device`.
  static std::string PickRow(const std::string &face, const std::string &device) {
    std::string row = face;
    while (row.size() < 31) row += ' ';
    return "select 2385 \"" + row + " > " + device + "\"\n";
  }
};

TEST_F(ZeptsimFontsPage, AFamilysPrinterFontIsChangedKeptAndReset) {
  CommandResult r = Open("page Fonts\n" + PickRow("DejaVu Sans Mono", "Courier") + "select 2384 Times\ndump\nok\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_NE(r.output.find("Static id=2383 \"DejaVu Sans Mono\""), std::string::npos) << r.output;
  EXPECT_EQ(Data("FontTableNum"), "0100");
  EXPECT_EQ(Data("TTFontTable1"), Half("DejaVu Sans Mono"));
  EXPECT_EQ(Data("DevFontTable1"), Half("Times"));

  // Opened again, the row shows the stored printer font; the default button brings back the
  // printer's default table.
  const std::string defaults = Data("DefFontTableNum");
  ASSERT_NE(defaults, "<none>");
  r = Open("page Fonts\n" + PickRow("DejaVu Sans Mono", "Times") + "click 2386\n" +
           PickRow("DejaVu Sans Mono", "Courier") + "ok\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(Data("FontTableNum"), defaults);
  EXPECT_EQ(Data("TTFontTable1"), Data("TTFontDefTable1"));
  EXPECT_EQ(Data("DevFontTable1"), Data("DevFontDefTable1"));

  // A choice commits the families on the page: the first printer font leaves no entry at all.
  r = Open("page Fonts\n" + PickRow("DejaVu Sans", "Courier") + "select 2384 Courier\nok\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(Data("FontTableNum"), "0000");
}

}  // namespace

}  // namespace test_zeptsim_ui_fonts
