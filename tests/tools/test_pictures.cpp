// The pictures of the resource libraries: the committed files of data/resources/pictures are
// what tools/zeptpictures draws (run its target zeptpicturefiles after changing a drawing),
// and each is a sound resource: a bitmap of 4 or 8 bits whose palette holds the transparent
// colour, or a cursor whose image and mask fit its bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unistd.h>
#include <string>

#include "tests/support/run_command.h"

namespace test_pictures {

namespace {

std::string ReadBytes(const std::filesystem::path &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

uint32_t Word32(const std::string &s, size_t at) {
  return (uint8_t)s[at] | (uint8_t)s[at + 1] << 8 | (uint8_t)s[at + 2] << 16 | (uint32_t)(uint8_t)s[at + 3] << 24;
}

TEST(Pictures, CommittedFilesAreWhatTheToolDraws) {
  const std::filesystem::path out = std::filesystem::temp_directory_path() / ("zeptpictures." + std::to_string(getpid()));
  std::filesystem::create_directories(out);
  const zepttest::CommandResult r = zepttest::RunCommand(std::string(ZEPT_ZEPTPICTURES_PATH) + " " + out.string() + " 2>&1");
  ASSERT_EQ(0, r.exit) << r.output;
  const std::filesystem::path committed = std::filesystem::path(ZEPT_SOURCE_DIR) / "data/resources/pictures";
  int files = 0;
  for (const auto &entry : std::filesystem::directory_iterator(out)) {
    files++;
    const std::string name = entry.path().filename().string();
    const std::string drawn = ReadBytes(entry.path()), kept = ReadBytes(committed / name);
    EXPECT_EQ(drawn, kept) << name << " differs from what zeptpictures draws";
    ASSERT_GE(drawn.size(), 44u) << name;
    const size_t header = name.rfind("cursor_", 0) == 0 ? 4 : 0;  // a cursor's hot spot first
    EXPECT_EQ(40u, Word32(drawn, header)) << name;
    const uint16_t bits = (uint8_t)drawn[header + 14] | (uint8_t)drawn[header + 15] << 8;
    EXPECT_TRUE(bits == 4 || bits == 8) << name;
    // Palette entry 0 is the transparent colour: blue 0x33, green 0, red 0xCC.
    EXPECT_EQ(0x00CC0033u, Word32(drawn, header + 40)) << name;
  }
  EXPECT_GE(files, 16);
  std::filesystem::remove_all(out);
}

// The bitmaps each resource text binds: id -> file named.
std::map<int, std::string> BoundBitmaps(const std::string &library) {
  std::map<int, std::string> bound;
  std::istringstream in(ReadBytes(std::filesystem::path(ZEPT_SOURCE_DIR) / "data/resources" / library));
  std::string line, file, kind, path;
  int id = 0;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    if (words >> file >> kind >> id >> path && file == "file" && kind == "bitmap") bound[id] = path;
  }
  return bound;
}

// The pictures the pages draw by id are bound in the library whose id range holds them (the
// language libraries: 6001-6228, 6239-6400, 7955-7972, 7983-7999, 8101-8169, 8184-8212; the
// neutral one the rest up to 10000), each to a file the tool draws.
TEST(Pictures, PagePicturesAreBoundInTheLibraryOfTheirRange) {
  const auto language = [](int id) {
    const int ranges[][2] = {{6001, 6228}, {6239, 6400}, {7955, 7972}, {7983, 7999}, {8101, 8169}, {8184, 8212}};
    for (const auto &r : ranges)
      if (id >= r[0] && id <= r[1]) return true;
    return false;
  };
  const struct {
    const char *what;
    int first, last;
  } pictures[] = {
      {"user quality settings", 6137, 6144},
      {"user quality settings, disabled", 6152, 6159},
      {"density sample, text", 6982, 6982},
      {"density sample, line art", 7668, 7668},
      {"density sample, photograph", 6990, 6990},
      {"printer and trays", 6229, 6231},
  };
  const std::map<int, std::string> english = BoundBitmaps("zept148rus.txt"), japanese = BoundBitmaps("zept148rjp.txt"),
                                   neutral = BoundBitmaps("zept14CrXX.txt");
  for (const auto &row : pictures)
    for (int id = row.first; id <= row.last; id++) {
      SCOPED_TRACE(std::string(row.what) + " " + std::to_string(id));
      const bool inLanguage = language(id);
      EXPECT_EQ(inLanguage, english.count(id) == 1);
      EXPECT_EQ(inLanguage, japanese.count(id) == 1);
      EXPECT_EQ(!inLanguage, neutral.count(id) == 1);
    }
  // Every bound id lies in its library's range and names a file that exists.
  for (const auto *bound : {&english, &japanese, &neutral})
    for (const auto &[id, path] : *bound) {
      EXPECT_EQ(bound != &neutral, language(id)) << id;
      EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(ZEPT_SOURCE_DIR) / "data/resources" / path)) << path;
    }
}

}  // namespace

}  // namespace test_pictures
