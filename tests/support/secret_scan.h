// Looking for a secret where it must not be: in the files of a machine, in 8-bit or UTF-16 form.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zepttest {

// Every file under `root` whose bytes hold `needle`.
inline std::vector<std::string> FilesHolding(const std::string &root, const std::string &needle) {
  std::vector<std::string> found;
  for (const auto &entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    // One read of the whole file: a character-by-character copy, unoptimised as the tests are,
    // took most of a scan of a machine's drive.
    std::ifstream in(entry.path(), std::ios::binary);
    std::string bytes(entry.file_size(), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    if (bytes.find(needle) != std::string::npos) found.push_back(entry.path().string());
  }
  return found;
}

// `text` as UTF-16 little-endian bytes.
inline std::string Wide(const std::string &text) {
  std::string out;
  for (char c : text) out += std::string{c, '\0'};
  return out;
}

}  // namespace zepttest
