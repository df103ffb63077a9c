// zeptsim ui answer and ui log: answers queued by the tool for a user answer that user's
// message boxes in another process, in order; the log shows each box per user.
#include <string>

#include <windows.h>
#include "tests/support/zeptsim_fixture.h"
#include "zeptsim/ui.h"

namespace test_zeptsim_ui {

namespace {

using zepttest::RunZeptsim;

class ZeptsimUiTest : public zepttest::ZeptsimOfficeTest {};

TEST_F(ZeptsimUiTest, AnswersQueuedByTheToolAnswerTheUsersBoxes) {
  ASSERT_TRUE(ZeptUserAdd("bob", FALSE));
  zepttest::CommandResult r = RunZeptsim(M() + "--as bob ui answer yes cancel");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(r.output, "queued 2 answers (2 waiting)\n");
  // Another user's boxes are not answered by bob's queue.
  EXPECT_EQ(MessageBoxW(nullptr, u"admin", u"Office", MB_YESNO | MB_DEFBUTTON2), IDNO);
  ASSERT_TRUE(ZeptProcessSetUser("bob", 2));
  EXPECT_EQ(MessageBoxW(nullptr, u"Replace the preset?", u"Office", MB_YESNO | MB_ICONWARNING), IDYES);
  EXPECT_EQ(MessageBoxW(nullptr, u"line one\r\nline two", u"Office", MB_OKCANCEL), IDCANCEL);
  EXPECT_EQ(MessageBoxW(nullptr, u"done", nullptr, MB_OK), IDOK);
  r = RunZeptsim(M() + "--as bob ui log");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(r.output,
            "1: Office\n  text: Replace the preset?\n  style: 0x00000034 yesno warning default 1\n"
            "  answer: yes (queued)\n"
            "2: Office\n  text: line one\\r\\nline two\n  style: 0x00000001 okcancel default 1\n"
            "  answer: cancel (queued)\n"
            "3: Error\n  text: done\n  style: 0x00000000 ok default 1\n  answer: ok (default button)\n");
  ASSERT_TRUE(ZeptProcessSetUser("Administrator", 1));  // the tool inherits the acting user
  r = RunZeptsim(M() + "ui log");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(r.output,
            "1: Office\n  text: admin\n  style: 0x00000104 yesno default 2\n  answer: no (default button)\n");
}

TEST_F(ZeptsimUiTest, CommandLineErrors) {
  const struct {
    const char *args;
    int exit;
    const char *says;
  } rows[] = {
      {"ui answer", 2, "BUTTON"},
      {"ui answer ok maybe", 2, "unknown button 'maybe'"},
      {"ui answer OK", 2, "unknown button 'OK'"},
      {"ui log extra", 2, "unexpected word 'extra'"},
      {"--as nobody ui log", 4, "nobody"},  // 5
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    zepttest::CommandResult r = RunZeptsim(M() + rows[i].args);
    EXPECT_EQ(r.exit, rows[i].exit) << "row " << i << ": " << r.output;
    EXPECT_NE(r.output.find(rows[i].says), std::string::npos) << "row " << i << ": " << r.output;
  }
  EXPECT_EQ(ZeptUiPendingAnswers(), 0u) << "a refused command queues nothing";
}

}  // namespace

}  // namespace test_zeptsim_ui
