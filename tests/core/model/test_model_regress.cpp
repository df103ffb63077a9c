// Inputs the fuzzer once found, and every fixture, through the statement reader and the whole
// compilation (no fuzzer needed): each must end cleanly, and its tokens stay terminated.
#include <gtest/gtest.h>
#include <string.h>

#include <dirent.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/model/model_image.h"
#include "core/model/model_state.h"
#include "core/system/memory.h"
#include "tests/core/model_test_support.h"

namespace {

std::vector<std::string> FilesIn(const std::string &dir) {
  std::vector<std::string> files;
  if (DIR *d = opendir(dir.c_str())) {
    while (dirent *entry = readdir(d))
      if (entry->d_name[0] != '.') files.push_back(dir + "/" + entry->d_name);
    closedir(d);
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void RunInput(const std::string &path) {
  const std::string text = ReadFile(path);
  ModelReader *reader = ModelReaderOpenMemory((const BYTE *)text.data(), (DWORD)text.size());
  StatementTokens *tokens = TokensCreate();
  LONG result = MODEL_READ_OK;
  int statements = 0;
  while (result == MODEL_READ_OK || result == MODEL_READ_SYNTAX) {
    result = ModelReadStatement(tokens, reader);
    ASSERT_LE(tokens->value.length, tokens->value.capacity) << path;
    ASSERT_EQ(tokens->value.text[tokens->value.length], 0) << path;
    ASSERT_LE(++statements, (int)text.size() + 1) << path;
  }
  EXPECT_EQ(result, MODEL_READ_END) << path;
  TokensFree(tokens);
  ModelReaderClose(reader);
  CompileState *state = zepttest::CompileModelText(text);
  EXPECT_NE(state, nullptr) << path;
  // The image is written and passes the check a cache read applies.
  CompiledModel *image = ModelImageBuild(state);
  EXPECT_TRUE(!state || (image && ModelRelocate(image, image->header.imageSize))) << path;
  // Compiled with its texts read from the data in place, and written while each area's records
  // are given back, the image is the same, byte for byte.
  CompiledModel *made =
      ModelImageMake(ModelCompileMemoryInPlace((const BYTE *)text.data(), (DWORD)text.size()));
  EXPECT_EQ(made != nullptr, image != nullptr) << path;
  if (made && image) {
    ASSERT_EQ(made->header.imageSize, image->header.imageSize) << path;
    EXPECT_EQ(memcmp(made, image, image->header.imageSize), 0) << path;
  }
  MemFree(made);
  MemFree(image);
  CompileStateFree(state);
}

TEST(ModelRegress, SavedInputs) {
  const std::string dir = zepttest::ModelFixturePath("regress");
  std::vector<std::string> files = FilesIn(dir);
  for (const std::string &path : FilesIn(zepttest::ModelFixturePath("")))
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".zmd") == 0) files.push_back(path);
  ASSERT_FALSE(files.empty());
  for (const std::string &path : files) RunInput(path);
}

}  // namespace
