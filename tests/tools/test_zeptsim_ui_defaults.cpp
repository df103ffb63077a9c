// zeptsim ui open PRINTER document --defaults: the document sheet opened as the printers folder
// opens a user's printing defaults. On the printer's first use that sheet first tells the user
// that the presets follow the installed options (and asks for them); an application's sheet
// does not.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/machine_fixture.h"
#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_ui_defaults {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

class ZeptsimUiDefaultsTest : public zepttest::ZeptsimUiSessionTest {
 protected:
  CommandResult Open(const std::string &options, const std::string &script) const {
    const std::string path = machine->root() + "/script.txt";
    zepttest::WriteHostFile(path, script);
    return RunZeptsim(M() + "ui open Office document " + options + " --script " + path);
  }
  std::string Log() const { return RunZeptsim(M() + "ui log").output; }
};

TEST_F(ZeptsimUiDefaultsTest, PrintingDefaultsBeginWithTheFirstUseMessage) {
  // An application's sheet: the sheet alone, no message.
  CommandResult app = Open("", "expect 1 visible\ncancel\n");
  ASSERT_EQ(app.exit, 0) << app.output;
  EXPECT_EQ(Log().find("style:"), std::string::npos) << Log();

  // The printing defaults: the information message first (answered), then the sheet.
  CommandResult defaults = Open("--defaults", "answer ok\nexpect 2164 visible\nok\nexpect 1 visible\ncancel\n");
  ASSERT_EQ(defaults.exit, 0) << defaults.output;
  const std::string log = Log();
  EXPECT_NE(log.find("style: 0x00000040 ok information"), std::string::npos) << log;
  EXPECT_NE(log.find("1: Office"), std::string::npos) << "captioned with the printer's name\n" << log;

  // Only for a document sheet.
  CommandResult device = RunZeptsim(M() + "ui open Office device --defaults");
  EXPECT_EQ(device.exit, 2) << device.output;
}


// On the first use the printing defaults ask for the installed options: after the message the
// options dialog runs on its own, its Cancel hidden. Left without OK (the script ends there), the
// question comes again; after OK the presets are refreshed and it is not asked again.
TEST_F(ZeptsimUiDefaultsTest, FirstUseAsksForTheInstalledOptions) {
  CommandResult r = Open("--defaults", "expect 2 hidden\nexpect 2164 visible\n");
  ASSERT_EQ(r.exit, 0) << r.output << Log();
  EXPECT_NE(Log().find("installed options"), std::string::npos) << "message 7004 has its text\n" << Log();

  r = Open("--defaults", "expect 2164 visible\nok\nexpect 1 visible\ncancel\n");
  ASSERT_EQ(r.exit, 0) << r.output << Log();
  EXPECT_NE(Log().find("2: "), std::string::npos) << "asked again\n" << Log();

  // The log of message boxes keeps the two: the next opening asks nothing.
  r = Open("--defaults", "expect 1 visible\ncancel\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(Log().find("3: "), std::string::npos) << Log();
}

// A hosted session opens with that dialog, which later commands drive before the sheet shows.
TEST_F(ZeptsimUiDefaultsTest, HostedSessionBeginsWithTheOptionsDialog) {
  CommandResult open = RunZeptsim(M() + "ui open Office document --defaults");
  ASSERT_EQ(open.exit, 0) << open.output;
  for (const char *step : {"expect 2 hidden", "expect 2164 visible", "ok", "expect 1 visible"}) {
    CommandResult r = RunZeptsim(M() + "ui do " + step);
    EXPECT_EQ(r.exit, 0) << step << "\n" << r.output;
  }
  CommandResult end = RunZeptsim(M() + "ui do cancel");
  EXPECT_NE(end.output.find("answered 2 (Cancel)"), std::string::npos) << end.output;
}

}  // namespace

}  // namespace test_zeptsim_ui_defaults
