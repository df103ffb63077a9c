// The sample printer as a user meets it through zeptsim: a scripted tour of every page of both
// sheets and of the dialogs their buttons open, read from the tool's dumps (every check box has a
// label, no list or label shows a raw number or an unresolved string id, the buttons of functions
// the printer lacks are not offered, every control a user can use has its model node, a rule or
// the page code that serves it); the tray lines of the initial settings page follow the
// installed tray units; the staple and punch switches of the finishing page reach the sheet's
// settings, the user's stored settings and the job.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/catalogue/tables.h"
#include "core/model/model_state.h"
#include "tests/core/model_test_support.h"
#include "tests/support/machine_fixture.h"
#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_sample_printer {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

class ZeptsimSamplePrinter : public zepttest::ZeptsimUiSessionTest {
 protected:
  // The sheet of Office opened with `script`, as alice or, for the device sheet, the administrator.
  CommandResult Open(const std::string &sheet, const std::string &script) const {
    const std::string path = machine->root() + "/script.txt";
    zepttest::WriteHostFile(path, script);
    const std::string as = sheet == "device" ? "" : "--as alice ";
    return RunZeptsim(M() + as + "ui open Office " + sheet + " --script " + path);
  }
  void SetUp() override {
    ZeptsimUiSessionTest::SetUp();
    ASSERT_EQ(RunZeptsim(M() + "user add alice").exit, 0);
  }
};

// The lines of a dump that describe visible controls of visible windows: a window line ends the
// part of a hidden page.
std::vector<std::string> VisibleLines(const std::string &dump) {
  std::vector<std::string> lines;
  std::istringstream in(dump);
  std::string line;
  bool shown = true;
  while (std::getline(in, line)) {
    const size_t indent = line.find_first_not_of(' ');
    if (indent == std::string::npos) continue;
    if (line.compare(indent, 6, "#32770") == 0 && indent <= 2) {
      shown = line.find(" visible") != std::string::npos;
      continue;
    }
    if (shown && line.find(" visible") != std::string::npos && line.find(" hidden") == std::string::npos)
      lines.push_back(line);
  }
  return lines;
}

// The text a dump line quotes, its lines split where the dump shows "\r\n".
std::vector<std::string> QuotedLines(const std::string &line) {
  std::vector<std::string> lines;
  const size_t open = line.find('"'), close = line.find("\" (");
  if (open == std::string::npos || close == std::string::npos || close <= open) return lines;
  const std::string text = line.substr(open + 1, close - open - 1);
  size_t at = 0;
  while (at <= text.size()) {
    size_t end = text.find("\\r\\n", at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 4;
  }
  return lines;
}

// What a user should never read on a page: an empty check box or radio button, a list showing a
// bare number, a setting ("Output tray: 24") whose value is a number where a name belongs (only
// a per-cent value is a number), an unresolved string id.
std::string Unreadable(const std::string &line) {
  static const std::regex emptyBox(R"(^\s*Button id=-?\d+ "" .* (un)?checked)");
  static const std::regex numberCombo(R"(^\s*ComboBox id=-?\d+ "\d+" )");
  static const std::regex numberSetting(R"(^\s*([^:]*): (\d+)$)");
  if (line.find("is not string-ID") != std::string::npos) return "an unresolved string id";
  if (std::regex_search(line, emptyBox)) return "a check box without a label";
  if (std::regex_search(line, numberCombo)) return "a list showing a raw number";
  for (const std::string &text : QuotedLines(line)) {
    std::smatch m;
    if (std::regex_match(text, m, numberSetting) && m[1].str().find('%') == std::string::npos)
      return "a raw number for " + m[1].str();
  }
  return "";
}

// The captions of buttons for functions the sample printer does not have: none is offered.
const char *const kAbsentFunctions[] = {"Utilities...", "Extensions...", "Rotation...", "Commands...",
                                        "Collation...", "Tray Feed...", "Offsets...", "Actions...",
                                        "Folding...", "Printer stamp", "Separator sheets", "Bin Names..."};

// The sample model as the driver compiles it.
CompileState *CompileSample() {
  std::ifstream in(std::string(ZEPT_SOURCE_DIR) + "/data/models/zept148.zmd", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return zepttest::CompileModelText(text.str());
}

// Control kinds the driver fills or draws itself, whatever the model says.
struct CodeKind {
  SHORT kind;
  const char *why;
};
constexpr CodeKind kKindsHandledByCode[] = {
    {1, "static text: a label, or the text of its item drawn by the page"},
    {2, "picture drawn from its item's value"},
    {3, "icon drawn from its item's value"},
    {4, "group box caption"},
    {5, "static frame"},
    {6, "static frame"},
    {23, "spin: steps the edit it is the buddy of"},
    {44, "static frame"},
    {45, "static frame"},
    {46, "static frame"},
    {64, "static frame"},
    {65, "static frame"},
    {81, "spin: steps the edit it is the buddy of"},
    {83, "static frame"},
    {101, "static frame"},
    {102, "static frame"},
    {104, "tab control switching the page's own panes"},
};

// A dialog's OK (1), Cancel (2) and Help (9): the dialog procedure ends the dialog or shows help.
constexpr WORD kDialogEndButtons[] = {1, 2, 9};

// Controls of a value kind that the pages' own code fills and reads, by control symbol.
struct CodeControl {
  SHORT symbol;
  const char *why;
};
constexpr CodeControl kControlsHandledByCode[] = {
    {366, "the preset page's Change settings: opens the edit sheet"},
    {373, "the preset page's New: opens the edit sheet for a new preset"},
    {391, "the preset page's Defaults: selects the printer's preset"},
    {383, "the preset page's orientation pair: the devmode's orientation"},
    {436, "the basic page's orientation pair: the devmode's orientation"},
    {399, "preset name edit: the selected preset's name"},
    {456, "preset name edit: the selected preset's name"},
    {501, "preset name edit: the selected preset's name"},
    {531, "preset name edit: the selected preset's name"},
    {551, "preset name edit: the selected preset's name"},
    {407, "Save...: opens the save-preset dialog"},
    {460, "Save...: opens the save-preset dialog"},
    {505, "Save...: opens the save-preset dialog"},
    {535, "Save...: opens the save-preset dialog"},
    {1152, "Save...: opens the save-preset dialog"},
    {695, "preset maintenance dialog: the user's preset list"},
    {697, "preset maintenance dialog: the user's preset list"},
    {699, "preset maintenance dialog: the user's preset list"},
    {701, "preset maintenance dialog: Close"},
    {705, "preset maintenance dialog: the selected preset's summary"},
    {706, "preset maintenance dialog: the user's preset list"},
    {1538, "save-preset dialog: the new preset's name"},
    {1540, "save-preset dialog: the new preset's comment"},
    {658, "font substitution page: the installed fonts"},
    {660, "font substitution page: the device fonts"},
    {661, "font substitution page: its defaults"},
    {763, "custom size list: the user's custom sizes"},
    {917, "stamp text font list: the installed fonts"},
    {601, "Get Options: asks the printer for its options"},
    {1435, "printer version dialog: the printer's answer"},
    {1555, "version dialog: the driver's and model's versions"},
    {1560, "version dialog: the driver's and model's versions"},
    {1563, "version dialog: the driver's and model's versions"},
    {1564, "version dialog: the driver's and model's versions"},
    {1171, "cover overview dialog: the chapter list"},
    {1158, "cover overview dialog: the reverse cover switch, bound to its item by the page"},
    {1160, "cover overview dialog: the chapters switch, bound to its item by the page"},
};

// The page of the page table whose control rows hold most of `ids` (at least half of them).
const PageRecord *PageOfIds(const std::vector<WORD> &ids) {
  const PageRecord *best = nullptr;
  size_t bestHits = 0;
  for (ULONGLONG p = 0; p < gPageTable.count; p++) {
    const PageRecord &page = gPageTable.rows[p];
    size_t hits = 0;
    for (SHORT c = 0; c < page.controlCount; c++)
      if (std::find(ids.begin(), ids.end(), page.controls[c].controlId) != ids.end()) hits++;
    if (hits > bestHits) best = &page, bestHits = hits;
  }
  return bestHits * 2 >= ids.size() ? best : nullptr;
}

// Whether a rule record of the model names the symbol (a button's action or a rule on it).
bool HasRule(const CompileState *state, SHORT symbol) {
  for (const RuleEntry *record = state->header.exclusives; record; record = record->next)
    if ((SHORT)record->field[EXCL_F_SYMBOL] == symbol) return true;
  return false;
}

// The controls of the dump's visible pages and dialogs that a user can use (shown and enabled)
// but that neither have a model node nor are handled by code: each line names the control.
std::vector<std::string> UnboundControls(const CompileState *state, const std::string &dump) {
  std::vector<std::string> unbound;
  // Blocks of one dialog window: its child lines at the next indent.
  std::istringstream in(dump);
  std::string line;
  struct Block {
    bool shown = false;
    size_t indent = 0;
    std::vector<std::string> lines;
  };
  std::vector<Block> blocks;
  Block *open = nullptr;
  while (std::getline(in, line)) {
    const size_t indent = line.find_first_not_of(' ');
    if (indent == std::string::npos) continue;
    if (line.compare(indent, 6, "#32770") == 0) {
      blocks.push_back({line.find(" visible") != std::string::npos, indent, {}});
      open = &blocks.back();
      continue;
    }
    if (open && indent == open->indent + 2) open->lines.push_back(line);
    else if (open && indent <= open->indent) open = nullptr;
  }
  static const std::regex control(R"(^\s*(\w+) id=(-?\d+) )");
  for (const Block &block : blocks) {
    if (!block.shown) continue;
    std::vector<WORD> ids;
    for (const std::string &l : block.lines) {
      std::smatch m;
      if (std::regex_search(l, m, control)) ids.push_back((WORD)std::stoi(m[2].str()));
    }
    const PageRecord *page = ids.size() >= 2 ? PageOfIds(ids) : nullptr;
    if (!page) continue;
    for (const std::string &l : block.lines) {
      std::smatch m;
      if (!std::regex_search(l, m, control)) continue;
      if (l.find(" visible enabled") == std::string::npos) continue;  // hidden or greyed
      const WORD id = (WORD)std::stoi(m[2].str());
      const ControlRecord *row = nullptr;
      for (SHORT c = 0; c < page->controlCount && !row; c++)
        if (page->controls[c].controlId == id) row = &page->controls[c];
      if (!row || row->symbol <= 0) continue;  // not a managed control
      if (std::any_of(std::begin(kKindsHandledByCode), std::end(kKindsHandledByCode),
                      [&](const CodeKind &k) { return k.kind == row->kind; }))
        continue;
      if (std::any_of(std::begin(kControlsHandledByCode), std::end(kControlsHandledByCode),
                      [&](const CodeControl &k) { return k.symbol == row->symbol; }))
        continue;
      if (std::find(std::begin(kDialogEndButtons), std::end(kDialogEndButtons), id) != std::end(kDialogEndButtons))
        continue;
      if (CompFindNode(state, row->symbol)) continue;
      const bool button = row->kind == 21 || row->kind == 24;
      if (button && HasRule(state, row->symbol)) continue;
      unbound.push_back("page " + std::to_string(page->pageId) + " symbol " + std::to_string(row->symbol) +
                        " kind " + std::to_string(row->kind) + ": " + l);
    }
  }
  return unbound;
}

TEST_F(ZeptsimSamplePrinter, TourOfEveryPageAndDialogReadsAsText) {
  struct Stop {
    const char *sheet;
    std::string script;  // shows the page, opens its dialog when it has one, dumps
  };
  std::vector<Stop> stops;
  for (int page = 1; page <= 7; page++) stops.push_back({"document", "page " + std::to_string(page) + "\ndump\n"});
  for (int page = 1; page <= 4; page++) stops.push_back({"device", "page " + std::to_string(page) + "\ndump\n"});
  // The dialogs the pages open: the preset maintenance and save dialogs, the print method,
  // covers, watermark, version, user code, sign-in and custom size dialogs.
  const struct {
    const char *sheet;
    int page;
    int button;
  } dialogs[] = {{"document", 1, 2002}, {"document", 2, 2038}, {"document", 2, 2042}, {"document", 2, 2061},
                 {"document", 3, 2091}, {"document", 2, 2064}, {"document", 7, 2570}, {"document", 7, 2555},
                 {"document", 7, 2554}, {"device", 1, 2182}};
  for (const auto &d : dialogs)
    stops.push_back({d.sheet, "page " + std::to_string(d.page) + "\nclick " + std::to_string(d.button) + "\ndump\n"});

  const std::unique_ptr<CompileState, void (*)(CompileState *)> model(CompileSample(), CompileStateFree);
  ASSERT_NE(model, nullptr);
  for (const Stop &stop : stops) {
    SCOPED_TRACE(std::string(stop.sheet) + ": " + stop.script);
    CommandResult r = Open(stop.sheet, stop.script);
    ASSERT_EQ(r.exit, 0) << r.output;
    const std::vector<std::string> lines = VisibleLines(r.output);
    ASSERT_GT(lines.size(), 5u) << r.output;
    for (const std::string &line : lines) {
      EXPECT_EQ(Unreadable(line), "") << line;
      for (const char *caption : kAbsentFunctions)
        EXPECT_EQ(line.find(std::string("\"") + caption + "\""), std::string::npos) << line;
    }
    for (const std::string &control : UnboundControls(model.get(), r.output)) ADD_FAILURE() << "no node: " << control;
  }
}

// The initial settings page lists the trays of a three-tray printer with its bypass: tray 1 and
// the bypass always, tray 2 and 3 as their units are installed on the device sheet's options
// page, never a fourth, fifth, external or large-capacity tray or a manual feed slot. The options
// page's own tray list offers the same trays.
TEST_F(ZeptsimSamplePrinter, InstalledTrayUnitsDecideTheTrayLines) {
  struct Row {
    const char *option;  // the options line clicked first, or none
    std::vector<std::string> listed;
  };
  const Row rows[] = {
      {nullptr, {"Tray 1", "Bypass tray"}},
      {"Tray 2 unit", {"Tray 1", "Tray 2", "Bypass tray"}},
      {"Tray 3 unit", {"Tray 1", "Tray 2", "Tray 3", "Bypass tray"}},
  };
  const std::vector<std::string> trays = {"Tray 1", "Tray 2", "Tray 3", "Tray 4", "Tray 5", "External tray",
                                          "Large capacity tray", "Manual feed", "Bypass tray"};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.option ? row.option : "no unit");
    if (row.option) {
      CommandResult set = Open("device", std::string("page 1\nclick 2164 \"") + row.option + "\"\nok\n");
      ASSERT_EQ(set.exit, 0) << set.output;
    }
    CommandResult r = Open("document", "page 7\ndump\ncancel\n");
    ASSERT_EQ(r.exit, 0) << r.output;
    std::vector<std::string> listed;
    for (const std::string &line : VisibleLines(r.output))
      for (const std::string &tray : trays)
        if (line.find("Static id=") != std::string::npos && line.find("\"" + tray + "\"") != std::string::npos)
          listed.push_back(tray);
    std::vector<std::string> want = row.listed;
    std::sort(listed.begin(), listed.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(listed, want) << r.output;
    // The device sheet's tray list offers the same trays.
    for (const char *tray : {"Tray 1", "Tray 2", "Tray 3", "Bypass tray"}) {
      CommandResult pick = Open("device", std::string("page 1\nselect 2166 \"") + tray + "\"\ncancel\n");
      const bool offered = std::count(want.begin(), want.end(), tray) != 0;
      EXPECT_EQ(pick.exit, offered ? 0 : 1) << tray << ": " << pick.output;
    }
  }
}

// Staple and punch switched on on the finishing page come back in the sheet's settings; stored as
// the user's settings they show in 'settings show' and the job asks the printer for them. A job
// without them asks for neither.
TEST_F(ZeptsimSamplePrinter, FinishingSwitchesReachTheSettingsAndTheJob) {
  struct Row {
    int control;
    const char *item;
    const char *command;
  };
  const Row rows[] = {
      {2099, "zdmFuncSelectStaple", "@PJL SET STAPLE=LEFTTOP\\r\\n"},
      {2098, "zdmFuncSelectPunch", "@PJL SET PUNCH=ON\\r\\n"},
  };
  const std::string text = machine->root() + "/letter.txt";
  zepttest::WriteHostFile(text, "Dear reader\n");
  ASSERT_EQ(RunZeptsim(M() + "--as alice print Office " + text).exit, 0);
  CommandResult plain = RunZeptsim(M() + "--as alice job decode Office 1");
  ASSERT_EQ(plain.exit, 0) << plain.output;

  int job = 1;
  for (const Row &row : rows) {
    SCOPED_TRACE(row.item);
    EXPECT_EQ(plain.output.find(row.command), std::string::npos) << plain.output;
    CommandResult sheet = Open("document", "page Finishing\nclick " + std::to_string(row.control) +
                                               "\nexpect " + std::to_string(row.control) + " checked\nok\n");
    ASSERT_EQ(sheet.exit, 0) << sheet.output;
    EXPECT_TRUE(std::regex_search(sheet.output, std::regex(std::string(row.item) + R"( +\* 1\n)"))) << sheet.output;

    CommandResult set = RunZeptsim(M() + "--as alice settings set Office " + row.item + "=1");
    ASSERT_EQ(set.exit, 0) << set.output;
    CommandResult shown = RunZeptsim(M() + "--as alice settings show Office");
    EXPECT_TRUE(std::regex_search(shown.output, std::regex(std::string(row.item) + R"( +\* 1\n)"))) << shown.output;
    ASSERT_EQ(RunZeptsim(M() + "--as alice print Office " + text).exit, 0);
    CommandResult decoded = RunZeptsim(M() + "--as alice job decode Office " + std::to_string(++job));
    ASSERT_EQ(decoded.exit, 0) << decoded.output;
    EXPECT_NE(decoded.output.find(row.command), std::string::npos) << decoded.output;
  }
}

// The layout and finishing controls this printer has no setting for are not shown (the vertical
// shift, repeat, the staple and punch positions) or are greyed (the copy guard switch, whose
// pattern dialog holds the setting); the sheet hands back an unchanged layout.
TEST_F(ZeptsimSamplePrinter, ControlsWithoutSettingAreHiddenOrGreyed) {
  const struct {
    const char *page;
    int control;
    const char *state;
  } rows[] = {
      {"Layout", 2409, "hidden"},   {"Layout", 2084, "hidden"},    {"Layout", 2405, "hidden"},
      {"Layout", 2929, "disabled"}, {"Layout", 2974, "enabled"},   {"Finishing", 2100, "hidden"},
      {"Finishing", 2101, "hidden"}, {"Finishing", 2102, "hidden"}, {"Finishing", 2103, "hidden"},
  };
  std::string script;
  for (const auto &row : rows)
    script += std::string("page ") + row.page + "\nexpect " + std::to_string(row.control) + " " + row.state + "\n";
  CommandResult sheet = Open("document", script + "ok\n");
  ASSERT_EQ(sheet.exit, 0) << sheet.output;
  EXPECT_NE(sheet.output.find("answered 1 (OK)"), std::string::npos) << sheet.output;
}

// The cover overview dialog's front cover and slip sheet switches set the basic page's cover
// and slip sheet settings; its back cover switch, which has no setting, is greyed.
TEST_F(ZeptsimSamplePrinter, CoverDialogSwitchesSetTheBasicPageSettings) {
  const struct {
    int control;
    const char *item;
  } rows[] = {{2721, "zdmFuncSelectCover"}, {2725, "zdmFuncSelectMark"}};
  for (const auto &row : rows) {
    SCOPED_TRACE(row.item);
    const std::string id = std::to_string(row.control);
    CommandResult sheet =
        Open("document", "page Basic\nclick 2061\nexpect 2723 disabled\ncheck " + id + " on\nok\nok\n");
    ASSERT_EQ(sheet.exit, 0) << sheet.output;
    EXPECT_TRUE(std::regex_search(sheet.output, std::regex(std::string(row.item) + R"( +\* 1\n)"))) << sheet.output;
  }
}

// A fresh sample printer has its duplex unit: the layout page offers duplex and the printer's data
// says so. Switched off on the device sheet's options page, the unit takes duplex away (greyed and
// off); switched on again, duplex is offered again.
TEST_F(ZeptsimSamplePrinter, DuplexFollowsTheDuplexUnit) {
  struct Row {
    bool toggleUnit;  // click the options page's duplex line first
    const char *unit;  // the printer data value "Duplex" afterwards
    const char *script;  // the layout page's script, which must run through
    bool duplexBack;  // the sheet's OK gives duplex back on
  };
  const Row rows[] = {
      {false, "01000000", "page Layout\nexpect 2431 enabled\nclick 2431\nexpect 2431 checked\nok\n", true},
      {true, "00000000", "page Layout\nexpect 2431 disabled\nexpect 2431 unchecked\nok\n", false},
      {true, "01000000", "page Layout\nexpect 2431 enabled\nok\n", false},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &row = rows[i];
    SCOPED_TRACE("row " + std::to_string(i));
    if (row.toggleUnit) {
      CommandResult set = Open("device", "page 1\nclick 2164 \"Duplex unit\"\nok\n");
      ASSERT_EQ(set.exit, 0) << set.output;
    }
    CommandResult data = RunZeptsim(M() + "printer data list Office");
    EXPECT_TRUE(std::regex_search(data.output, std::regex(std::string(R"(\nDuplex +binary +4 +)") + row.unit)))
        << data.output;
    CommandResult r = Open("document", row.script);
    ASSERT_EQ(r.exit, 0) << r.output;
    EXPECT_EQ(std::regex_search(r.output, std::regex(R"(zdmFuncSelectDuplex +\* 1\n)")), row.duplexBack) << r.output;
  }
}

// Duplex asked by its switch, its binding or the public field is stored either way, the others
// agreeing, and the layout page opens with the duplex box as stored.
TEST_F(ZeptsimSamplePrinter, DuplexSetByNameAgreesWithTheLayoutPage) {
  const struct {
    const char *set;
    const char *duplex;  // dmDuplex and zdmFuncSelectDuplex of 'settings show' afterwards
    const char *select;
    const char *box;     // the layout page's duplex box
  } rows[] = {
      {"zdmFuncSelectDuplex=1", "2", "1", "checked"},
      {"zdmDuplexType=1", "3", "1", "checked"},  // bound at the top: the short edge of a portrait page
      {"zdmFuncSelectDuplex=0", "1", "0", "unchecked"},
      {"dmDuplex=2", "2", "1", "checked"},
      {"dmDuplex=1", "1", "0", "unchecked"},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.set);
    CommandResult set = RunZeptsim(M() + "--as alice settings set Office " + row.set);
    EXPECT_EQ(set.exit, 0) << set.output;
    CommandResult show = RunZeptsim(M() + "--as alice settings show Office --all");
    EXPECT_TRUE(std::regex_search(show.output, std::regex(std::string(R"(\n  dmDuplex +\*? ?)") + row.duplex + "\n")))
        << show.output;
    EXPECT_TRUE(std::regex_search(show.output,
                                  std::regex(std::string(R"(\n  zdmFuncSelectDuplex +\*? ?)") + row.select + "\n")))
        << show.output;
    CommandResult sheet = Open("document", std::string("page Layout\nexpect 2431 ") + row.box + "\ncancel\n");
    EXPECT_EQ(sheet.exit, 0) << sheet.output;
  }
}

// The printing preferences store what their OK hands back as the user's default, which the
// user's applications then get; Cancel stores nothing, and an application's own sheet leaves the
// stored default alone.
TEST_F(ZeptsimSamplePrinter, PrintingPreferencesStoreTheUsersDefault) {
  const struct {
    const char *open;  // the options of 'ui open Office document'
    const char *end;   // the step that ends the sheet
    bool stored;       // duplex on in 'settings show' afterwards
  } rows[] = {
      {"", "ok", false},
      {"--defaults ", "cancel", false},
      {"--defaults ", "ok", true},
  };
  const std::string path = machine->root() + "/script.txt";
  // The user's first printing preferences open with the installed-options step.
  zepttest::WriteHostFile(path, "expect 2164 visible\nok\ncancel\n");
  CommandResult first = RunZeptsim(M() + "--as alice ui open Office document --defaults --script " + path);
  ASSERT_EQ(first.exit, 0) << first.output;
  for (const auto &row : rows) {
    SCOPED_TRACE(std::string(row.open) + row.end);
    zepttest::WriteHostFile(path, std::string("page Layout\nclick 2431\nexpect 2431 checked\n") + row.end + "\n");
    CommandResult sheet = RunZeptsim(M() + "--as alice ui open Office document " + row.open + "--script " + path);
    ASSERT_EQ(sheet.exit, 0) << sheet.output;
    EXPECT_EQ(sheet.output.find("stored as your default settings\n") != std::string::npos, row.stored) << sheet.output;
    CommandResult show = RunZeptsim(M() + "--as alice settings show Office");
    EXPECT_EQ(std::regex_search(show.output, std::regex(R"(\n  dmDuplex +\* 2\n)")), row.stored) << show.output;
  }
}

// A page's Defaults button puts what the user changed back to the printer's defaults (collate
// on; staple, punch, duplex, N-up, direction, zoom, covers, toner saving and A4 fitting off;
// portrait, the standard print mode, the sheet opening on its tabs, no bin names). The basic
// page's paper goes back to A4 with the page size of A4; toner saving switched on opens its
// density dialog, switched off by Defaults it opens none. OK then hands the setting back
// unchanged, or with the printer's default where the user's default differs.
TEST_F(ZeptsimSamplePrinter, DefaultsButtonRestoresThePageDefaults) {
  const struct {
    const char *sheet;
    const char *open;  // the steps to the page or dialog
    int defaults;      // its Defaults button
    const char *change;  // the user's step
    int control;
    const char *before;  // the control after the user's step
    const char *after;   // the control after Defaults
    const char *close;   // the steps that end the dialog and the sheet with OK
    const char *item;
    const char *returned;  // what OK hands back for the item; nullptr: the item is unchanged
  } rows[] = {
      {"document", "page Finishing", 2107, "click 2099", 2099, "checked", "unchecked", "ok", "zdmFuncSelectStaple",
       nullptr},
      {"document", "page Finishing", 2107, "click 2098", 2098, "checked", "unchecked", "ok", "zdmFuncSelectPunch",
       nullptr},
      {"document", "page Finishing", 2107, "click 2090", 2090, "unchecked", "checked", "ok", "zdmFuncSelectSort",
       nullptr},
      {"document", "page Layout", 2093, "click 2431", 2431, "checked", "unchecked", "ok", "zdmFuncSelectDuplex",
       nullptr},
      {"document", "page Layout", 2093, "click 2404", 2404, "checked", "unchecked", "ok", "zdmFuncSelectNup", nullptr},
      {"document", "page 5", 2116, "click 2113", 2113, "checked", "unchecked", "ok", "zdmExtOutputDirection",
       nullptr},
      {"document", "page Basic", 2034, "select 2017 B5", 2017, "text B5", "text A4", "ok", "dmPaperSize",
       R"(dmPaperSize +\* 9 A4\n  dmPaperLength +\* 2970\n  dmPaperWidth +\* 2100\n)"},
      {"document", "page Basic", 2034, "click 2027", 2027, "checked", "unchecked", "ok", "dmOrientation",
       R"(dmOrientation +1 Portrait\n)"},
      {"document", "page Basic", 2034, "type 2049 50\nkey tab", 2049, "text 50", "text 100", "ok", "zdmScaleH",
       nullptr},
      {"document", "page Basic", 2034, "click 2055", 2055, "checked", "unchecked", "ok", "zdmFuncSelectScale",
       nullptr},
      {"document", "page Basic", 2034, "click 2060", 2060, "checked", "unchecked", "ok", "zdmFuncSelectCover",
       nullptr},
      {"document", "page Basic\nclick 2061", 2736, "click 2725", 2725, "checked", "unchecked",
       "ok\nexpect 2062 unchecked\nok", "zdmFuncSelectMark", nullptr},
      {"document", "page 6", 2153, "click 2126", 2126, "checked", "unchecked", "expect 2122 checked\nok",
       "zdmPrintMacro", nullptr},
      {"document", "page 6", 2153, "click 2147\nok", 2147, "checked", "unchecked", "ok", "zdmFuncSelectTonerSave",
       nullptr},
      {"document", "page 7", 2577, "click 2877", 2877, "checked", "unchecked", "ok", "zdmExtOutput2A4Fit", nullptr},
      {"document", "page 7", 2577, "click 2514", 2515, "unchecked", "checked", "ok", "zdmUIModeChange", nullptr},
      {"device", "page \"Bin Names\"", 2210, "type 2193 Left", 2193, "text Left", "text \"\"", "ok",
       "wdmPrintPostTray1Name", nullptr},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.item);
    const std::string id = std::to_string(row.control);
    CommandResult sheet = Open(row.sheet, std::string(row.open) + "\n" + row.change + "\nexpect " + id + " " +
                                              row.before + "\nclick " + std::to_string(row.defaults) + "\nexpect " +
                                              id + " " + row.after + "\n" + row.close + "\n");
    ASSERT_EQ(sheet.exit, 0) << sheet.output;
    EXPECT_TRUE(sheet.output.find("answered 1 (OK)") != std::string::npos ||
                sheet.output.find("answered TRUE") != std::string::npos)
        << sheet.output;
    if (row.returned)
      EXPECT_TRUE(std::regex_search(sheet.output, std::regex(row.returned))) << sheet.output;
    else
      EXPECT_FALSE(std::regex_search(sheet.output, std::regex(std::string(row.item) + " +\\* "))) << sheet.output;
  }
}

// The lists and edits of the sheets reach the settings the sheet hands back: each row sets
// one control through the page as a user does and reads the changed item in what OK hands back.
// (A closed drop-down list is stepped with the keys where the page shows a message on a change.)
TEST_F(ZeptsimSamplePrinter, ListsAndEditsReachTheSettings) {
  const struct {
    const char *sheet;
    const char *page;
    const char *steps;
    const char *changed;  // the line of the changed item in what the sheet hands back
  } rows[] = {
      {"document", "7", "click 2152\nkey escape\nanswer ok\nkey down\nexpect 2152 selected \"Standard\"\n",
       R"(zdmExtPrintArea +\* 1 Standard\n)"},
      {"document", "Layout",
       "click 2091\nclick 2312\ntype 2312 A\nclick 2310\ntype 2310 First\nok\n"
       "click 2091\nclick 2312\ntype 2312 B\nclick 2310\ntype 2310 Second\nok\n"
       "click 2091\nclick 2312\ntype 2312 C\nclick 2310\ntype 2310 Third\nok\n"
       "expect 2089 selected Third\nselect 2089 Second\nexpect 2089 selected Second\n",
       R"(zdmWmID +\* 1\n)"},
      {"document", "Layout", "click 2404\nselect 2083 \"4 in 1\"\nclick 2085\nkey down\n",
       R"(zdmNUPPOSTKind +\* 2 4 in 1\n +zdmNUPType +\* 34\n)"},
      {"document", "1",
       "click 2027\npage Layout\nclick 2404\nexpect 2085 hidden\nexpect 2086 visible\nselect 2083 \"9 in 1\"\n"
       "click 2086\nkey down\nkey down\n",
       R"(zdmNUPPOSTKind +\* 3 9 in 1\n +zdmNUPType +\* 69\n)"},
      {"document", "Layout",
       "click 2437\nexpect 2082 hidden\nexpect 2470 hidden\nexpect 2602 hidden\nclick 2401\nexpect 2605 hidden\n"
       "click 2396\ntype 2396 0.5\nclick 2352\ntype 2352 1\nclick 2355\ntype 2355 0.3\nclick 2396\n"
       "expect 2352 text 1.00\nok\n",
       R"(zdmShiftMarginX +\* 600\n +zdmMarginOdd +\* 1200\n +zdmMarginEven +\* 360\n)"},
      // Landscape pages: the binding list shows the binding in use, then takes another.
      {"document", "1", "click 2027\npage Layout\nclick 2431\ndump\nclick 2433\nkey down\n",
       R"(ListBox id=2433 "" \([0-9,]+\) visible enabled selection=0\n[\s\S]*zdmDuplexType +\* 2 Right\n)"},
      {"document", "6", "check 2133 on\nselect 2134 QualityList2\n",
       R"(zdmUseUserMacro +\* 1\n +zdmUserPrintMacro +\* 34 QualityList2\n)"},
      {"device", "1", "select 2177 \"192 MB\"\n", R"(zdmPrinterMemory +\* 192 192 MB\n)"},
      {"device", "3",
       "expect 2378 disabled\nclick 2376\nexpect 2378 enabled\ntype 2378 12ab345\nexpect 2378 text 12345\n",
       R"(zdmLogCodeUse +\* 1\n)"},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.changed);
    CommandResult sheet = Open(row.sheet, std::string("page ") + row.page + "\n" + row.steps + "ok\n");
    ASSERT_EQ(sheet.exit, 0) << sheet.output;
    EXPECT_TRUE(std::regex_search(sheet.output, std::regex(row.changed))) << sheet.output;
  }
}

// An N-up order is kept in both orientations: the order a landscape document takes on the
// layout page, and one set by name, come back from the printing preferences and the settings
// command; on a portrait document the portrait list offers no landscape order.
TEST_F(ZeptsimSamplePrinter, NupOrdersOfBothOrientationsAreKept) {
  const std::string path = machine->root() + "/script.txt";
  zepttest::WriteHostFile(path, "expect 2164 visible\nok\ncancel\n");
  ASSERT_EQ(RunZeptsim(M() + "--as alice ui open Office document --defaults --script " + path).exit, 0);
  const struct {
    const char *how;   // a sheet script, or the settings to set
    bool sheet;
    const char *type;  // zdmNUPType afterwards
  } rows[] = {
      {"page 1\nclick 2027\npage Layout\nclick 2404\nselect 2083 \"9 in 1\"\nclick 2086\nkey down\nkey down\nok\n", true,
       "69"},
      {"dmOrientation=2 zdmFuncSelectNup=1 zdmNUPPOSTKind=1 zdmNUPType=3", false, "3"},
      {"dmOrientation=1 zdmFuncSelectNup=1 zdmNUPPOSTKind=2 zdmNUPType=34", false, "34"},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.how);
    CommandResult done;
    if (row.sheet) {
      zepttest::WriteHostFile(path, row.how);
      done = RunZeptsim(M() + "--as alice ui open Office document --defaults --script " + path);
    } else {
      done = RunZeptsim(M() + "--as alice settings set Office " + row.how);
    }
    ASSERT_EQ(done.exit, 0) << done.output;
    CommandResult show = RunZeptsim(M() + "--as alice settings show Office --all");
    EXPECT_TRUE(std::regex_search(show.output, std::regex(std::string(R"(\n  zdmNUPType +\* )") + row.type + "\n")))
        << show.output;
  }
  // Portrait, 4 in 1: the portrait list holds the four portrait orders only (End selects the fourth).
  CommandResult portrait = Open("document", "page 1\nclick 2026\npage Layout\nselect 2083 \"4 in 1\"\nclick 2085\n"
                                            "key end\ndump\ncancel\n");
  ASSERT_EQ(portrait.exit, 0) << portrait.output;
  EXPECT_TRUE(std::regex_search(portrait.output, std::regex(R"(ListBox id=2085 "" \([0-9,]+\) visible enabled selection=3[ \n])")))
      << portrait.output;
}

// Spooling as EMF stays on: the settings command does not take it off, the other settings page
// never shows its switch, and that page's Defaults hands it back on.
TEST_F(ZeptsimSamplePrinter, EmfSpoolingStaysOn) {
  CommandResult set = RunZeptsim(M() + "--as alice settings set Office zdmExtOutputEMFSpool=0");
  EXPECT_EQ(set.exit, 1) << set.output;
  EXPECT_TRUE(std::regex_search(set.output, std::regex(R"(zdmExtOutputEMFSpool +1 \(asked 0\), not taken)")))
      << set.output;
  CommandResult sheet = Open("document", "page 5\nexpect 2478 hidden\nclick 2116\nexpect 2478 hidden\nok\n");
  ASSERT_EQ(sheet.exit, 0) << sheet.output;
  EXPECT_NE(sheet.output.find("answered 1 (OK)"), std::string::npos) << sheet.output;
  EXPECT_FALSE(std::regex_search(sheet.output, std::regex(R"(zdmExtOutputEMFSpool +\* )"))) << sheet.output;
  CommandResult show = RunZeptsim(M() + "--as alice settings show Office --all");
  EXPECT_TRUE(std::regex_search(show.output, std::regex(R"(\n  zdmExtOutputEMFSpool +1\n)"))) << show.output;
}

}  // namespace

}  // namespace test_zeptsim_sample_printer
