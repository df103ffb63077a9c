// The resource bundle writer: text sources (statements, escapes, languages, files, refused
// lines) and bundles read back through the machine's loader.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "tests/support/bundles.h"
#include "zeptsim/resource_bundle.h"
#include "tests/support/machine_fixture.h"

namespace test_zeptres {

namespace {

using zepttest::Narrow;

// Drives the writer's four entry points from text held in memory: ReadSource splits a bundle
// source into strings per language and a list of compiled resources, CompileDialog and CompileMenu
// turn their own sources into template bytes, and BuildBundle packs resources into one image. Good
// sources are checked down to single fields and words. Bad ones must return false with a reason in
// why, and the tables of source texts compare the start of that reason. The load tests at the end
// go through the simulated machine: they write host files, compile menus from them, and read
// strings back with LoadLibraryExW and LoadStringW.
TEST(ZeptresSource, RefusedLinesNameTheirLine) {
  const struct {
    const char *source;
    const char *why;  // the start of the message
  } rows[] = {
      {"strings 1 x\n",                         "line 1: unknown statement"},
      {"# c\n\nstring x y\n",                   "line 3: expected 'string ID TEXT'"},
      {"string 65536 y\n",                      "line 1: expected 'string ID TEXT'"},
      {"string 1 a\nstring 1 b\n",              "line 2: string 1 given twice"},
      {"string 1 a\\q\n",                       "line 1: unknown escape"},  // 5
      {"string 1 a\\\n",                        "line 1: unknown escape"},
      {"string 1 \xC3\x28\n",                   "line 1: the text is not UTF-8"},
      {"string 1 \xED\xA0\x80\n",               "line 1: the text is not UTF-8"},  // a surrogate
      {"language english\n",                    "line 1: expected 'language NUMBER'"},
      {"language 0x10000\n",                    "line 1: expected 'language NUMBER'"},  // 10
      {"file picture 1 a.bin\n",                "line 1: unknown resource type 'picture'"},
      {"file 6 1 a.bin\n",                      "line 1: unknown resource type '6'"},
      {"file bitmap 0 a.bin\n",                 "line 1: expected a resource id"},
      {"file bitmap 1\n",                       "line 1: expected 'file TYPE ID PATH'"},
      {"file bitmap 1 missing.bin\n",           "line 1: cannot read"},  // 15
      {"file dialog 1 a.bin\n",                 "line 1: a dialog is compiled from its source"},
      {"dialog 0 a.dlg\n",                      "line 1: expected 'dialog ID PATH'"},
      {"dialog 1\n",                            "line 1: expected 'dialog ID PATH'"},
      {"dialog 1 missing.dlg\n",                "line 1: cannot read"},  // 20
      {"menu 0 a.menu\n",                       "line 1: expected 'menu ID PATH'"},
      {"menu 1\n",                              "line 1: expected 'menu ID PATH'"},
      {"menu 1 a.menu b\n",                     "line 1: expected 'menu ID PATH'"},
      {"string 1 a\nmenu 1 missing.menu\n",    "line 2: cannot read"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    zeptres::StringSet strings;
    std::vector<zeptres::Resource> files;
    std::string why;
    // The base directory does not exist, so a file that gets as far as being opened gives "cannot
    // read". The rows naming a.bin expect a message about the type or id instead, which shows that
    // those are checked before the file is touched.
    EXPECT_FALSE(zeptres::ReadSource(rows[i].source, "/nonexistent", strings, files, why)) << "row " << i;
    // rfind with position 0 can match at the very start alone, so the result is 0 for a message
    // that begins with the expected text and npos otherwise. The rest of the message may vary.
    EXPECT_EQ(0u, why.rfind(rows[i].why, 0)) << "row " << i << ": " << why;
  }
}

// Dialog sources: the layout of a compiled template and the lines refused.
TEST(ZeptresDialog, CompiledLayout) {
  std::vector<uint8_t> bytes;
  std::string why;
  // The source mixes a comment, a negative position, a face with blanks around it, a control with
  // both options and one with none. The second control's id, 65535, is the largest that fits 16
  // bits.
  ASSERT_TRUE(zeptres::CompileDialog("# status\ndialog -1 2 220 52 0x90C008C0\ncaption 7\nexstyle 0x8\n"
                                     "font 9  Segoe UI \ncontrol 5005 Static 10 -10 200 32 0x50000001 text 12 exstyle 4\n"
                                     "control 65535 Button 0 0 0 0 0\n",
                                     bytes, why))
      << why;
  // The header and the two rows account for all the bytes, so the face and class names sit inside
  // their fixed-size records and nothing trails them. The assertion also keeps the copies below
  // within the buffer.
  ASSERT_EQ(bytes.size(), (size_t)ZRB_DIALOG_HEADER_SIZE + 2 * ZRB_DIALOG_ROW_SIZE);
  ZRB_DIALOG head;
  memcpy(&head, bytes.data(), sizeof head);
  EXPECT_EQ(head.version, ZRB_DIALOG_VERSION);
  EXPECT_EQ(head.rowSize, ZRB_DIALOG_ROW_SIZE);
  EXPECT_EQ(head.count, 2);
  EXPECT_EQ(head.captionId, 7);
  EXPECT_EQ(head.style, 0x90C008C0u);
  EXPECT_EQ(head.exStyle, 8u);
  EXPECT_EQ(head.x, -1);
  EXPECT_EQ(head.cy, 52);
  EXPECT_EQ(head.pointSize, 9);
  // The conversion reads up to the first zero unit, so the face has to be stored terminated, with
  // the blanks around it in the source dropped and the one inside kept.
  EXPECT_EQ(std::u16string((const char16_t *)head.face), u"Segoe UI");
  ZRB_DIALOG_ITEM item;
  // The first control starts directly after the header. The second would follow one
  // ZRB_DIALOG_ROW_SIZE later; it is covered by the count and the total size.
  memcpy(&item, bytes.data() + ZRB_DIALOG_HEADER_SIZE, sizeof item);
  EXPECT_EQ(item.id, 5005);
  EXPECT_EQ(item.textId, 12);
  EXPECT_EQ(item.style, 0x50000001u);
  EXPECT_EQ(item.exStyle, 4u);
  EXPECT_EQ(item.y, -10);
  EXPECT_EQ(std::u16string((const char16_t *)item.className), u"Static");
  // Several rows sit just across a limit from the accepted source above: a position may be
  // negative but a width of -10 may not, and control id 65535 passes while 70000 fails. A face of
  // 32 letters is refused as too long.
  const struct {
    const char *source;
    const char *why;
  } rows[] = {
      {"",                                                  "no 'dialog"},
      {"caption 1\n",                                       "line 1: the first statement is 'dialog"},
      {"dialog 0 0 10 10 0\ndialog 0 0 10 10 0\n",          "line 2: 'dialog' given twice"},
      {"dialog 0 0 -10 10 0\n",                             "line 1: expected 'dialog X Y CX CY STYLE'"},
      {"dialog 0 0 10 10\n",                                "line 1: expected 'dialog X Y CX CY STYLE'"},  // 5
      {"dialog 0 0 10 40000 0\n",                           "line 1: expected 'dialog X Y CX CY STYLE'"},
      {"dialog 0 0 10 10 0\nfont 0 Arial\n",                "line 2: expected 'font POINTS FACE'"},
      {"dialog 0 0 10 10 0\nfont 9\n",                      "line 2: expected 'font POINTS FACE'"},
      {"dialog 0 0 10 10 0\nfont 9 abcdefghijklmnopqrstuvwxyz012345\n", "line 2: expected 'font POINTS FACE'"},
      {"dialog 0 0 10 10 0\ncontrol 1 Static 0 0 1 1\n",    "line 2: expected 'control ID CLASS"},  // 10
      {"dialog 0 0 10 10 0\ncontrol 1 Static 0 0 1 1 0 text\n", "line 2: 'text' needs a value"},
      {"dialog 0 0 10 10 0\ncontrol 1 Static 0 0 1 1 0 colour 3\n", "line 2: unknown control option"},
      {"dialog 0 0 10 10 0\ncontrol 70000 Static 0 0 1 1 0\n", "line 2: expected 'control ID CLASS"},
      {"dialog 0 0 10 10 0\nwidget 1\n",                    "line 2: unknown statement 'widget'"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    // bytes and why are shared by all rows, so each refusal has to write its own message; one left
    // from the previous row would fail the comparison wherever the two texts differ.
    EXPECT_FALSE(zeptres::CompileDialog(rows[i].source, bytes, why)) << "row " << i;
    EXPECT_EQ(0u, why.rfind(rows[i].why, 0)) << "row " << i << ": " << why;
  }
}

TEST(ZeptresSource, StatementsAndEscapes) {
  zeptres::StringSet strings;
  std::vector<zeptres::Resource> files;
  std::string why;
  // Some lines end in CR LF and others in LF, and no CR may reach a text. In string 8 the ending
  // is an escaped backslash, a plain blank and \s, which gives a backslash and two spaces; \s lets
  // a text begin or end with a visible blank. Strings before the language statement belong to
  // language 0, those after it to 0x411.
  const char *source =
      "# comment\r\n"
      "string 7 plain text\r\n"
      "string 8 \\stwo\\tparts\\n\\\\ \\s\n"
      "string 9\n"
      "language 0x411\n"
      "string 7 \xE3\x83\x9A\xF0\x9F\x98\x80\n"
      "string 0x10 hex id\n";
  ASSERT_TRUE(zeptres::ReadSource(source, "/", strings, files, why)) << why;
  EXPECT_TRUE(files.empty());
  const struct {
    uint16_t language, id;
    const char16_t *text;
  } rows[] = {
      {0, 7, u"plain text"},
      {0, 8, u" two\tparts\n\\  "},
      {0, 9, u""},
      {0x411, 7, u"\u30da\U0001F600"},
      {0x411, 16, u"hex id"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    // Indexing by language inserts an empty map when the language is absent, so a lost language
    // shows up as a string not found and the row is named in the failure.
    auto found = strings[rows[i].language].find(rows[i].id);
    ASSERT_NE(found, strings[rows[i].language].end()) << "row " << i;
    EXPECT_EQ(std::u16string(rows[i].text), found->second) << "row " << i << ": " << Narrow(found->second);
  }
  // The counts rule out extra entries, and the three of language 0 include string 9, whose empty
  // text still counts as a string.
  EXPECT_EQ(3u, strings[0].size());
  EXPECT_EQ(2u, strings[0x411].size());
}

TEST(ZeptresBundle, RefusedResources) {
  // Builds a resource directly, without ReadSource, so that values its parser refuses, such as id
  // 0, can reach BuildBundle's own checks.
  auto raw = [](uint16_t type, uint16_t id, uint16_t language, std::vector<uint8_t> bytes) {
    zeptres::Resource r;
    r.type = type, r.id = id, r.language = language, r.bytes = std::move(bytes);
    return r;
  };
  // In order: the same type, id and language twice with different bytes, type 0, id 0, and a
  // malformed string block. Type 6 is a block of 16 length-prefixed strings, so even an empty one
  // takes 32 bytes; two zero bytes make up a single empty entry.
  const struct {
    std::vector<zeptres::Resource> resources;
  } rows[] = {
      {{raw(10, 1, 0, {1}), raw(10, 1, 0, {2})}},
      {{raw(0, 1, 0, {})}},
      {{raw(10, 0, 0, {})}},
      {{raw(6, 1, 0, {0, 0})}},  // a string block of one entry
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    std::vector<uint8_t> out;
    std::string why;
    EXPECT_FALSE(zeptres::BuildBundle(rows[i].resources, out, why)) << "row " << i;
    EXPECT_FALSE(why.empty()) << "row " << i;
  }
}

// Menu sources: the standard template's words, item by item, with nested popups and the texts of
// strings named from the bundle's source.
TEST(ZeptresMenu, CompiledTemplate) {
  const std::map<uint16_t, std::u16string> strings = {{1201, u"Change"}, {1202, u"\u30da"}};
  std::vector<uint8_t> bytes;
  std::string why;
  ASSERT_TRUE(zeptres::CompileMenu("# context menu\r\n"
                                   "popup \"\"\n"
                                   "  item 20003 \"&Maint\\\"x\\\\\" grayed checked\n"
                                   "  separator\n"
                                   "  popup string 1202\n"
                                   "    item 7 string 1201 disabled\n"
                                   "  end\n"
                                   "  item 20002 string 1201\n"
                                   "end\n"
                                   "item 9 \"B\"\n",
                                   &strings, bytes, why))
      << why;
  // An item is flags, id and text; a popup has no id word, and its children follow its text.
  // MF_END (0x80) marks the last entry of each level, so the flag depends on what comes next: the
  // nested popup lacks it because item 20002 follows. States are added together: grayed 1 and
  // checked 8 give 9, MF_END and disabled 2 give 0x82.
  const std::vector<uint16_t> words = {
      0, 0,                                                        // header: version 0, offset 0
      0x0010, 0,                                                   // popup "" (MF_POPUP, no id)
      0x0009, 20003, u'&', u'M', u'a', u'i', u'n', u't', u'"', u'x', u'\\', 0,  // grayed, checked
      0x0000, 0, 0,                                                // separator
      0x0010, 0x30DA, 0,                                           // nested popup
      0x0082, 7, u'C', u'h', u'a', u'n', u'g', u'e', 0,            // its last item: MF_END | disabled
      0x0080, 20002, u'C', u'h', u'a', u'n', u'g', u'e', 0,        // the popup's last item
      0x0080, 9, u'B', 0,                                          // the menu's last item
  };
  // Equal sizes are asserted first because the loop indexes bytes by the expected word count.
  // Words are stored low byte first: 20003 is 0x4E23, so the bytes are 23 4E.
  ASSERT_EQ(words.size() * 2, bytes.size());
  for (size_t i = 0; i < words.size(); i++)
    EXPECT_EQ(words[i], (uint16_t)(bytes[2 * i] | bytes[2 * i + 1] << 8)) << "word " << i;

  // An unclosed popup is noticed at the end of the source, so its message has no leading line
  // number and names the line that opened it. A popup closed while empty names both lines.
  const struct {
    const char *source;
    const char *why;  // the start of the message
  } rows[] = {
      {"",                                  "the menu has no items"},
      {"popup \"a\"\n",                     "the popup of line 1 has no 'end'"},
      {"popup \"a\"\nend\n",                "line 2: the popup of line 1 has no items"},
      {"end\n",                             "line 1: 'end' without its 'popup'"},
      {"item 1 \"a\" bold\n",                "line 1: unknown item state 'bold'"},  // 5
      {"item 65536 \"a\"\n",                 "line 1: expected 'item ID TEXT"},
      {"item 1\n",                          "line 1: expected 'item ID TEXT"},
      {"item 1 string 99\n",                "line 1: expected 'item ID TEXT"},  // no such string
      {"item 1 \"a\n",                       "line 1: unclosed quote"},
      {"item 1 \"a\\q\"\n",                  "line 1: unclosed quote or unknown escape"},  // 10
      {"popup a\n",                         "line 1: expected 'popup TEXT'"},
      {"separator x\n",                     "line 1: expected 'separator'"},
      {"menu\n",                            "line 1: unknown statement 'menu'"},
      {"item 1 \"\xC3\x28\"\n",              "line 1: expected 'item ID TEXT"},  // not UTF-8
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    // The same string map as above is passed, so "string 99" fails because that id is absent and
    // not because there are no strings at all.
    EXPECT_FALSE(zeptres::CompileMenu(rows[i].source, &strings, bytes, why)) << "row " << i;
    EXPECT_EQ(0u, why.rfind(rows[i].why, 0)) << "row " << i << ": " << why;
  }
  // Without strings no text may name one.
  EXPECT_FALSE(zeptres::CompileMenu("item 1 string 1201\n", nullptr, bytes, why));
}

// These tests need the fixture's machine to map Windows paths to host files; the tests above get
// by without one.
class ZeptresLoadTest : public zepttest::MachineTest {};

// A menu statement takes the strings of its own language, given before or after it, and a bad
// source names the bundle's line and the menu's.
TEST_F(ZeptresLoadTest, MenuStatementsCompileWithTheirLanguage) {
  const std::string dir = machine->HostPath(u"C:\\src");
  std::filesystem::create_directories(dir);
  zepttest::WriteHostFile(dir + "/m.menu", "popup \"\"\n item 5 string 40\nend\n");
  zepttest::WriteHostFile(dir + "/bad.menu", "item 5 \"a\"\nend\n");
  zeptres::StringSet strings;
  std::vector<zeptres::Resource> files;
  std::string why;
  // The first menu names string 40, which is given one line later, so it can be compiled only
  // after the source has been read further. The same menu id under two languages is not a
  // duplicate.
  ASSERT_TRUE(zeptres::ReadSource("menu 20001 m.menu\nstring 40 Go\nlanguage 0x411\nstring 40 \xE3\x83\x9A\n"
                                  "menu 20001 m.menu\n",
                                  dir, strings, files, why))
      << why;
  ASSERT_EQ(2u, files.size());
  for (const zeptres::Resource &r : files) {
    EXPECT_EQ(4, r.type);
    EXPECT_EQ(20001, r.id);
    // The expected text is picked by the resource's language, so the order of files does not
    // matter.
    const std::u16string text = r.language == 0x411 ? u"\u30da" : u"Go";
    // For "Go" this gives 4 + 4 + 4 + 4 + 2 = 18 bytes, for the single Japanese letter 16. The
    // text starts at offset 12, after the header, the popup's flags and empty text, and the item's
    // flags and id.
    ASSERT_EQ(4u + 4 + 4 + 2 * text.size() + 2, r.bytes.size());  // header, popup "", item 5
    EXPECT_EQ(0, memcmp(r.bytes.data() + 12, text.data(), 2 * text.size())) << r.language;
  }
  zeptres::StringSet fresh;
  EXPECT_FALSE(zeptres::ReadSource("string 1 a\nmenu 3 bad.menu\n", dir, fresh, files, why));
  EXPECT_EQ(0u, why.rfind("line 2: " + dir + "/bad.menu: line 2: 'end' without", 0)) << why;
  // An empty set is essential here: strings still holds number 40 from the first source, and with
  // it m.menu would compile.
  zeptres::StringSet none;
  EXPECT_FALSE(zeptres::ReadSource("menu 3 m.menu\n", dir, none, files, why));  // no string 40
  EXPECT_EQ(0u, why.rfind("line 1: " + dir + "/m.menu: line 2: expected 'item ID TEXT", 0)) << why;
}

// Strings of two languages and of every block position round-trip through the loader.
TEST_F(ZeptresLoadTest, StringsReadBackThroughTheLoader) {
  zeptres::StringSet strings;
  // String n is stored in block n / 16 + 1 at slot n % 16, so 0 and 15 are the two ends of block
  // 1, 16 and 31 those of block 2, and 65535 is the last slot of block 4096. The text ends in the
  // id's last digit: 134 becomes "en4".
  for (uint16_t id : {0, 15, 16, 31, 119, 134, 15000, 65535}) strings[0x409][id] = u"en" + std::u16string(1, u'0' + id % 10);
  strings[0x411][15000] = u"\u30da";
  const std::u16string path = u"C:\\Windows\\System32\\zrt.dll";
  zepttest::WriteHostFile(machine->HostPath(path), zepttest::BundleBytes(strings));
  // Loading as a data file gives access to the resources without running any code of the module.
  HMODULE m = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(nullptr, m);
  for (const auto &[id, text] : strings[0x409]) {
    WCHAR buffer[8];
    // LoadStringW returns the length without the terminator, so each three-letter text gives 3 and
    // fits the buffer of 8.
    EXPECT_EQ((int)text.size(), LoadStringW(m, id, buffer, 8)) << "string " << id;
    EXPECT_EQ(Narrow(text), Narrow(buffer)) << "string " << id;
  }
  // The block of string 15000 exists in both languages: the user's (English) wins.
  WCHAR buffer[8];
  // The length alone tells the languages apart: the English text has three letters, the Japanese
  // one a single letter.
  EXPECT_EQ(3, LoadStringW(m, 15000, buffer, 8));
  EXPECT_EQ("en0", Narrow(buffer));
  EXPECT_TRUE(FreeLibrary(m));
}

}  // namespace

}  // namespace test_zeptres
