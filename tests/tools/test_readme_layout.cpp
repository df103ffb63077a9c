// The README's facts about the repository stay true: its prerequisites are the packages
// scripts/setup installs, and its layout table names every top-level folder (and only folders
// that are there).
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace test_readme_layout {

namespace {

std::string ReadText(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The lines of the README section headed `heading` ("## Layout"), up to the next heading of its
// level or above.
std::vector<std::string> Section(const std::string &readme, const std::string &heading) {
  std::vector<std::string> lines;
  std::istringstream in(readme);
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("#", 0) == 0) {
      const size_t level = line.find_first_not_of('#');
      if (inside && level <= heading.find_first_not_of('#')) break;
      if (line == heading) {
        inside = true;
        continue;
      }
    }
    if (inside) lines.push_back(line);
  }
  return lines;
}

// The texts in backticks in the first column of a section's table rows.
std::set<std::string> FirstColumnNames(const std::vector<std::string> &lines) {
  std::set<std::string> names;
  for (const std::string &line : lines) {
    if (line.rfind("| `", 0) != 0) continue;
    const std::string cell = line.substr(1, line.find('|', 1) - 1);
    for (size_t at = cell.find('`'); at != std::string::npos; at = cell.find('`', at)) {
      const size_t end = cell.find('`', at + 1);
      if (end == std::string::npos) break;
      names.insert(cell.substr(at + 1, end - at - 1));
      at = end + 1;
    }
  }
  return names;
}

std::string Joined(const std::set<std::string> &names) {
  std::string text;
  for (const std::string &n : names) text += n + " ";
  return text;
}

TEST(ReadmeLayout, PrerequisitesAreThePackagesSetupInstalls) {
  const std::string setup = ReadText(ZEPT_SOURCE_DIR "/scripts/setup");
  const size_t open = setup.find("\npackages=(");
  ASSERT_NE(open, std::string::npos) << "scripts/setup has no packages=( list";
  const size_t close = setup.find(')', open);
  ASSERT_NE(close, std::string::npos);
  std::istringstream words(setup.substr(open + 11, close - open - 11));
  std::set<std::string> installed;
  for (std::string w; words >> w;) installed.insert(w);
  ASSERT_FALSE(installed.empty());

  const std::set<std::string> named =
      FirstColumnNames(Section(ReadText(ZEPT_SOURCE_DIR "/README.md"), "## Prerequisites"));
  EXPECT_EQ(Joined(named), Joined(installed)) << "the README's prerequisites (left) and scripts/setup's packages";
}

TEST(ReadmeLayout, LayoutTableNamesEveryTopLevelFolder) {
  // The folders the repository ignores at its top (build trees, the demo's pages) are no part of it.
  std::vector<std::string> ignored;
  std::istringstream gitignore(ReadText(ZEPT_SOURCE_DIR "/.gitignore"));
  for (std::string line; std::getline(gitignore, line);)
    if (line.size() > 2 && line[0] == '/' && line.back() == '/') ignored.push_back(line.substr(1, line.size() - 2));
  std::set<std::string> folders;
  for (const auto &entry : std::filesystem::directory_iterator(ZEPT_SOURCE_DIR)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_directory() || name[0] == '.') continue;
    bool skip = false;
    for (const std::string &pattern : ignored) skip = skip || fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
    if (!skip) folders.insert(name);
  }
  ASSERT_FALSE(folders.empty());

  std::set<std::string> tops;
  for (const std::string &path : FirstColumnNames(Section(ReadText(ZEPT_SOURCE_DIR "/README.md"), "## Layout"))) {
    EXPECT_TRUE(std::filesystem::is_directory(std::string(ZEPT_SOURCE_DIR "/") + path))
        << "the layout table names " << path << ", which is not a folder";
    tops.insert(path.substr(0, path.find('/')));
  }
  EXPECT_EQ(Joined(tops), Joined(folders)) << "the layout table's top-level folders (left) and the repository's";
}

}  // namespace

}  // namespace test_readme_layout
