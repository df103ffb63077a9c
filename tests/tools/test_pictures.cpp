// The pictures of the resource libraries: the committed files of data/resources/pictures are
// what tools/zeptpictures draws (run its target zeptpicturefiles after changing a drawing),
// and each is a sound resource: a bitmap of 4 or 8 bits whose palette holds the transparent
// colour, or a cursor whose image and mask fit its bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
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

}  // namespace

}  // namespace test_pictures
