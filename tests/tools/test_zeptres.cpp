// The resource bundle writer: text sources (statements, escapes, languages, files, refused
// lines) and bundles read back through the machine's loader.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/bundles.h"
#include "tests/support/machine_fixture.h"

namespace {

using zepttest::Narrow;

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
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    zeptres::StringSet strings;
    std::vector<zeptres::Resource> files;
    std::string why;
    EXPECT_FALSE(zeptres::ReadSource(rows[i].source, "/nonexistent", strings, files, why)) << "row " << i;
    EXPECT_EQ(0u, why.rfind(rows[i].why, 0)) << "row " << i << ": " << why;
  }
}

TEST(ZeptresSource, StatementsAndEscapes) {
  zeptres::StringSet strings;
  std::vector<zeptres::Resource> files;
  std::string why;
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
    auto found = strings[rows[i].language].find(rows[i].id);
    ASSERT_NE(found, strings[rows[i].language].end()) << "row " << i;
    EXPECT_EQ(std::u16string(rows[i].text), found->second) << "row " << i << ": " << Narrow(found->second);
  }
  EXPECT_EQ(3u, strings[0].size());
  EXPECT_EQ(2u, strings[0x411].size());
}

TEST(ZeptresBundle, RefusedResources) {
  auto raw = [](uint16_t type, uint16_t id, uint16_t language, std::vector<uint8_t> bytes) {
    zeptres::Resource r;
    r.type = type, r.id = id, r.language = language, r.bytes = std::move(bytes);
    return r;
  };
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

class ZeptresLoadTest : public zepttest::MachineTest {};

// Strings of two languages and of every block position round-trip through the loader.
TEST_F(ZeptresLoadTest, StringsReadBackThroughTheLoader) {
  zeptres::StringSet strings;
  for (uint16_t id : {0, 15, 16, 31, 119, 134, 15000, 65535}) strings[0x409][id] = u"en" + std::u16string(1, u'0' + id % 10);
  strings[0x411][15000] = u"\u30da";
  const std::u16string path = u"C:\\Windows\\System32\\zrt.dll";
  zepttest::WriteHostFile(machine->HostPath(path), zepttest::BundleBytes(strings));
  HMODULE m = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(nullptr, m);
  for (const auto &[id, text] : strings[0x409]) {
    WCHAR buffer[8];
    EXPECT_EQ((int)text.size(), LoadStringW(m, id, buffer, 8)) << "string " << id;
    EXPECT_EQ(Narrow(text), Narrow(buffer)) << "string " << id;
  }
  // The block of string 15000 exists in both languages: the user's (English) wins.
  WCHAR buffer[8];
  EXPECT_EQ(3, LoadStringW(m, 15000, buffer, 8));
  EXPECT_EQ("en0", Narrow(buffer));
  EXPECT_TRUE(FreeLibrary(m));
}

}  // namespace
