// The mnemonics of every page and dialog template of both language bundles, as a user meets
// them through zeptsim ui: in each template no two controls mark the same letter with '&', and
// Alt with the letter reaches the control: a label's moves the focus to the control after it, a
// check box's or radio button's focuses the box itself.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/machine_fixture.h"
#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_page_mnemonics {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

const char *const kBundles[] = {"zept148rus.dll", "zept148rjp.dll"};
// Their folder on the machine, as the shell passes it on.
const std::string kTemp = "C:\\\\Windows\\\\Temp\\\\";

// One control of a dump line: "  CLASS id=N "TEXT" (rect) visible|hidden enabled|disabled ...".
struct Control {
  std::string cls, text;
  int id = 0;
  bool usable = false;
  bool box = false;  // a check box or radio button (its state shown)
};

// The controls of a dump at one depth (`indent` blanks), in order.
std::vector<Control> ControlsOf(const std::string &dump, size_t indent = 2) {
  std::vector<Control> out;
  const std::regex line("^" + std::string(indent, ' ') +
                        R"re((\S+) id=(-?\d+) (?:"((?:[^"\\]|\\.)*)"|\(password\)) \([^)]*\) (visible|hidden) (enabled|disabled))re");
  size_t at = 0;
  while (at < dump.size()) {
    size_t end = dump.find('\n', at);
    if (end == std::string::npos) end = dump.size();
    std::smatch m;
    const std::string text = dump.substr(at, end - at);
    if (std::regex_search(text, m, line)) {
      const bool box = std::regex_search(text, std::regex(" (checked|unchecked)( |$)"));
      out.push_back({m[1].str(), m[3].str(), std::stoi(m[2].str()), m[4] == "visible" && m[5] == "enabled", box});
    }
    at = end + 1;
  }
  return out;
}

// The letter a text marks with a single '&' (lower case); 0 without one.
char MnemonicOf(const std::string &text) {
  for (size_t i = 0; i + 1 < text.size(); i++) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      i++;
      continue;
    }
    return (char)tolower((unsigned char)text[i + 1]);
  }
  return 0;
}

// The template ids of the English bundle's source: its "dialog ID FILE" lines.
std::vector<int> TemplateIds() {
  std::ifstream in(std::string(ZEPT_SOURCE_DIR) + "/data/resources/zept148rus.txt");
  std::vector<int> ids;
  std::smatch m;
  static const std::regex dialog(R"(^dialog (\d+) )");
  for (std::string l; std::getline(in, l);)
    if (std::regex_search(l, m, dialog)) ids.push_back(std::stoi(m[1].str()));
  return ids;
}

// Checks the controls of one template or page: each letter marks one control; the script that
// presses each usable control's letter and expects the focus where it leads. `reached` counts them.
std::string CheckAndScript(const std::vector<Control> &controls, const std::string &where, int &reached) {
  std::map<char, int> seen;  // letter -> control id
  std::string script;
  for (size_t i = 0; i < controls.size(); i++) {
    const char letter = MnemonicOf(controls[i].text);
    if (!letter) continue;
    const auto [it, fresh] = seen.emplace(letter, controls[i].id);
    EXPECT_TRUE(fresh) << where << ": '" << letter << "' marks both " << it->second << " and " << controls[i].id;
    if (!controls[i].usable) continue;
    // A label reaches the control after it (one out of use passes it on to a later one); a check
    // box or radio button itself; a push button acts without moving the focus.
    int target = 0;
    if (controls[i].cls == "Static" && i + 1 < controls.size() && controls[i + 1].usable) target = controls[i + 1].id;
    else if (controls[i].cls == "Button" && controls[i].box) target = controls[i].id;
    if (!target) continue;
    // A control that opens a dialog when switched on: the dialog shows, and Cancel ends it.
    static const std::map<int, int> kOpensDialog = {{2147, 3031}};
    if (auto d = kOpensDialog.find(target); d != kOpensDialog.end()) {
      script += std::string("key alt+") + letter + "\nexpect " + std::to_string(d->second) + " visible\ncancel\n";
      reached++;
      continue;
    }
    script += std::string("key alt+") + letter + "\nexpect " + std::to_string(target) + " focused\n";
    reached++;
  }
  return script;
}

class PageMnemonics : public zepttest::ZeptsimBundleTest {
 protected:
  CommandResult OpenSheet(const char *sheet, const std::string &script) const {
    return RunZeptsim(M() + "ui open Office " + sheet + " --script " + Script(script));
  }
};

// The dialog templates that open on their own, in both languages.
TEST_F(PageMnemonics, DialogMnemonicsAreUniqueAndReachTheirControls) {
  const std::vector<int> ids = TemplateIds();
  ASSERT_GT(ids.size(), 40u);
  int reached = 0, opened = 0;
  for (const char *bundle : kBundles) {
    for (int id : ids) {
      CommandResult dump = OpenDialog(kTemp + bundle, id, "dump\ncancel\n");
      // A page template (a child window) opens only in its sheet: the next test.
      if (dump.output.find("(error 1406)") != std::string::npos) continue;
      ASSERT_EQ(dump.exit, 0) << bundle << " " << id << " " << dump.output;
      opened++;
      const std::string where = std::string(bundle) + " " + std::to_string(id);
      const std::string script = CheckAndScript(ControlsOf(dump.output), where, reached);
      if (script.empty()) continue;
      CommandResult r = OpenDialog(kTemp + bundle, id, script + "cancel\n");
      EXPECT_EQ(r.exit, 0) << where << ": " << r.output << "\n" << script;
    }
  }
  EXPECT_GT(opened, 20);
  EXPECT_GT(reached, 100);
}

// The pages of the sample printer's sheets, each as the sheet shows it: the document sheet's
// for a user, the device sheet's for the administrator.
TEST_F(PageMnemonics, PageMnemonicsAreUniqueAndReachTheirControls) {
  ASSERT_EQ(RunZeptsim(M() + "printer add Office").exit, 0);
  int reached = 0;
  const struct {
    const char *sheet;
    int pages;
  } sheets[] = {{"document", 7}, {"device", 5}};
  for (const auto &sheet : sheets) {
    for (int page = 1; page <= sheet.pages; page++) {
      const std::string show = "page " + std::to_string(page) + "\n";
      CommandResult dump = OpenSheet(sheet.sheet, show + "dump\ncancel\n");
      ASSERT_EQ(dump.exit, 0) << sheet.sheet << " " << page << " " << dump.output;
      // The page shown: its block of controls under the sheet.
      size_t at = dump.output.find("\n  #32770 id=0 ");
      std::string block;
      while (at != std::string::npos) {
        const size_t end = dump.output.find('\n', at + 1);
        const std::string head = dump.output.substr(at + 1, end - at - 1);
        size_t next = end;
        while (next != std::string::npos && dump.output.compare(next + 1, 4, "    ") == 0) next = dump.output.find('\n', next + 1);
        if (head.find(") visible ") != std::string::npos) block = dump.output.substr(end + 1, next == std::string::npos ? std::string::npos : next - end);
        at = dump.output.find("\n  #32770 id=0 ", end);
      }
      ASSERT_FALSE(block.empty()) << sheet.sheet << " " << page << " " << dump.output;
      const std::string where = std::string(sheet.sheet) + " page " + std::to_string(page);
      const std::string script = CheckAndScript(ControlsOf(block, 4), where, reached);
      if (script.empty()) continue;
      CommandResult r = OpenSheet(sheet.sheet, show + script + "cancel\n");
      EXPECT_EQ(r.exit, 0) << where << ": " << r.output << "\n" << script;
    }
  }
  // The usable controls that carry a mnemonic, on pages of this printer (the layout page's margin
  // labels are hidden: the margins are set in the margin dialog; the user code edit is greyed
  // until a code is to be sent).
  EXPECT_GT(reached, 62);
}

}  // namespace

}  // namespace test_zeptsim_page_mnemonics
