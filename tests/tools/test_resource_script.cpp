// The resource-script back end of zeptres: what a small source becomes in the script the
// Windows resource compiler reads, and what it refuses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/machine_fixture.h"
#include "tools/zeptres/script_writer.h"

namespace test_resource_script {

namespace {

// A folder of fixture files, removed afterwards.
struct Fixture {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("zeptres-script." + std::to_string(getpid()));
  Fixture() {
    std::filesystem::create_directories(dir);
    // An icon image: information header 16x32 (16x16 doubled), 1 plane, 4 bits; 0x68 bytes.
    std::string icon(0x68, '\0');
    icon[0] = 40, icon[4] = 16, icon[8] = 32, icon[12] = 1, icon[14] = 4;
    zepttest::WriteHostFile((dir / "i.ico1").string(), icon);
    // A cursor image: hot spot (3, 5), then a 32x64 1-bit header; 0x134 bytes.
    std::string cursor(0x134, '\0');
    cursor[0] = 3, cursor[2] = 5, cursor[4] = 40, cursor[8] = 32, cursor[12] = 64, cursor[16] = 1, cursor[18] = 1;
    zepttest::WriteHostFile((dir / "c.cur1").string(), cursor);
    zepttest::WriteHostFile((dir / "p.dib").string(), std::string(41, 'x'));
    zepttest::WriteHostFile((dir / "short.ico1").string(), std::string(12, '\0'));
    zepttest::WriteHostFile((dir / "s.dlg").string(),
                            "dialog -4 2 220 52 0x40000440\ncaption 7\nexstyle 0x8\nfont 9 Segoe UI\n"
                            "control 5005 Static 10 -10 200 32 0x40000001 text 8\n"
                            "row ZVX_X 1\ncontrol 65535 Button 0 0 0 0 0 text 99 exstyle 4\n");
    zepttest::WriteHostFile((dir / "p.dlg").string(), "dialog 0 0 10 10 0x90C80000\n");
    zepttest::WriteHostFile((dir / "m.menu").string(), "item 5 \"Go\"\n");
    zepttest::WriteHostFile((dir / "q\"uote.dib").string(), "xx");
  }
  ~Fixture() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::string Path(const char *name) const { return std::filesystem::absolute(dir / name).generic_string(); }
};

// The script of `source` and the files it names; empty, with `why`, when reading or writing it
// fails.
std::string Script(const Fixture &f, const std::string &source, std::string &why,
                   std::vector<zeptres::ScriptFile> *files = nullptr) {
  zeptres::StringSet strings;
  std::vector<zeptres::Resource> resources;
  std::vector<zeptres::ScriptFile> beside;
  std::string out;
  if (!zeptres::ReadSource(source, f.dir.string(), strings, resources, why)) return "read: " + why;
  if (!zeptres::WriteResourceScript("fixture.txt", strings, resources, out, beside, why)) return std::string();
  if (files) *files = beside;
  return out;
}

TEST(ResourceScript, StatementsBecomeTheirScript) {
  Fixture f;
  const struct {
    const char *what;
    std::string source;
    std::string expected;  // a passage of the script
  } rows[] = {
      {"string table: escapes, a quote doubled, non-ASCII as \\x, one table per language",
       "language 0x409\nstring 7 a \"q\" \\\\ b\\tc\nstring 16 \xC3\xA9!\nlanguage 0x411\nstring 7 \xE3\x83\x9A\n",
       "\nLANGUAGE 0x09, 0x01\nSTRINGTABLE\nBEGIN\n  7, L\"a \"\"q\"\" \\\\ b\\x0009c\"\n  16, L\"\\x00E9!\"\nEND\n"
       "\nLANGUAGE 0x11, 0x01\nSTRINGTABLE\nBEGIN\n  7, L\"\\x30DA\"\nEND\n"},
      {"dialog: caption and texts of its language, exact styles, negative places in parentheses",
       "language 0x409\nstring 7 Status\nstring 8 Wait\ndialog 4006 s.dlg\n",
       "4006 DIALOGEX (-4), 2, 220, 52\nCAPTION L\"Status\"\nSTYLE 0x40000440 | NOT 0x80C80000\n"
       "EXSTYLE 0x00000008\nFONT 9, L\"Segoe UI\"\nBEGIN\n"
       "  CONTROL L\"Wait\", 5005, L\"Static\", 0x40000001 | NOT 0x10000000, 10, (-10), 200, 32, 0x00000000\n"
       "  CONTROL L\"\", 65535, L\"Button\", 0x00000000 | NOT 0x50000000, 0, 0, 0, 0, 0x00000004\nEND\n"},
      {"dialog without caption or font: neither statement, default bits it has kept",
       "dialog 9 p.dlg\n",
       "\nLANGUAGE 0x00, 0x00\n9 DIALOGEX 0, 0, 10, 10\nSTYLE 0x90C80000\nEXSTYLE 0x00000000\nBEGIN\nEND\n"},
      {"bitmap: the file under type 2, by its absolute path",
       "file bitmap 6229 p.dib\n",
       "\nLANGUAGE 0x00, 0x00\n6229 2 \"" + f.Path("p.dib") + "\"\n"},
      {"icon: an ICON statement naming the icon file of the image",
       "language 0x409\nfile icon 3 i.ico1\n",
       "\nLANGUAGE 0x09, 0x01\n3 ICON \"fixture.1033.3.ico\"\n"},
      {"cursor: a CURSOR statement naming the cursor file of the image",
       "file cursor 8000 c.cur1\n",
       "\nLANGUAGE 0x00, 0x00\n8000 CURSOR \"fixture.0.8000.cur\"\n"},
      {"menu: the compiled template inline",
       "menu 20001 m.menu\n",
       "20001 4\nBEGIN\n  0x0000, 0x0000, 0x0080, 0x0005, 0x0047, 0x006F, 0x0000\nEND\n"},
  };
  for (const auto &row : rows) {
    std::string why;
    const std::string script = Script(f, row.source, why);
    EXPECT_EQ(0u, script.rfind("// Resource script of fixture.txt", 0)) << row.what << ": " << why << script;
    EXPECT_NE(std::string::npos, script.find(row.expected)) << row.what << "\n--- script:\n" << script;
  }
}

// The icon and cursor files: the directory of one image, then the image (a cursor's without its
// hot spot, which moves into the entry).
TEST(ResourceScript, IconAndCursorFiles) {
  Fixture f;
  std::string why;
  std::vector<zeptres::ScriptFile> files;
  ASSERT_FALSE(Script(f, "language 0x409\nfile icon 3 i.ico1\nlanguage 0\nfile cursor 8000 c.cur1\n", why, &files)
                   .empty())
      << why;
  ASSERT_EQ(2u, files.size());  // by language: the neutral cursor first
  const struct {
    const char *name;
    std::string entry;     // directory and entry
    const char *image;     // the fixture file whose bytes follow
    size_t skipped;        // bytes of that file not copied
  } rows[] = {
      // reserved, type 2 (cursor), count 1; 32 x 32, 2 colours; hot spot (3, 5); 0x130 bytes at 22
      {"fixture.0.8000.cur", std::string("\0\0\2\0\1\0\x20\x20\2\0\3\0\5\0\x30\1\0\0\x16\0\0\0", 22), "c.cur1", 4},
      // type 1 (icon); 16 x 16, 16 colours, reserved; 1 plane, 4 bits; 0x68 bytes at 22
      {"fixture.1033.3.ico", std::string("\0\0\1\0\1\0\x10\x10\x10\0\1\0\4\0\x68\0\0\0\x16\0\0\0", 22), "i.ico1", 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    EXPECT_EQ(rows[i].name, files[i].name);
    std::vector<uint8_t> image;
    ASSERT_TRUE(zeptres::ReadHostFile(f.Path(rows[i].image), image));
    EXPECT_EQ(rows[i].entry + std::string(image.begin() + (ptrdiff_t)rows[i].skipped, image.end()), files[i].bytes)
        << rows[i].name;
  }
}

TEST(ResourceScript, RefusesWhatItCannotWrite) {
  Fixture f;
  const struct {
    const char *source;
    const char *why;
  } rows[] = {
      {"file icon 4 short.ico1\n",     "resource 3/4: the image is too short for its header"},
      {"file cursor 4 short.ico1\n",   "resource 1/4: the image is too short for its header"},
      {"file bitmap 5 q\"uote.dib\n",  "resource 2/5: the path "},
      {"file 300 2 p.dib\n",           ""},  // accepted: a file of any size goes by its path
  };
  for (const auto &row : rows) {
    std::string why;
    const std::string script = Script(f, row.source, why);
    if (!*row.why) {
      EXPECT_FALSE(script.empty()) << row.source << why;
      continue;
    }
    EXPECT_TRUE(script.empty()) << row.source;
    EXPECT_EQ(0u, why.rfind(row.why, 0)) << row.source << ": " << why;
  }
  // Resources given only as bytes: an odd-sized one, and a dialog in the bundle's layout.
  zeptres::Resource odd, dialog;
  odd.type = 10, odd.id = 1, odd.bytes = {1, 2, 3};
  dialog.type = 5, dialog.id = 2, dialog.bytes = {0, 0};
  for (const auto &[r, expected] : {std::pair{odd, "resource 10/1: an odd number"},
                                    std::pair{dialog, "resource 5/2: a dialog is written from its source"}}) {
    std::string out, why;
    std::vector<zeptres::ScriptFile> files;
    EXPECT_FALSE(zeptres::WriteResourceScript("x", {}, {r}, out, files, why));
    EXPECT_EQ(0u, why.rfind(expected, 0)) << why;
  }
}

}  // namespace

}  // namespace test_resource_script
