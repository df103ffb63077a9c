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

namespace test_model_regress {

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

// Texts read in place refer to the data and give the same texts as copies.
TEST(ModelRegress, OptionTextsInPlace) {
  const std::string text = zepttest::ReadModelFixture("regress/option_texts.zmd");
  CompileState *copied = zepttest::CompileModelText(text);
  CompileState *inPlace = ModelCompileMemoryInPlace((const BYTE *)text.data(), (DWORD)text.size());
  ASSERT_NE(copied, nullptr);
  ASSERT_NE(inPlace, nullptr);
  int refs = 0;
  int copies = 0;
  for (const CompNode *a = copied->header.firstNode, *b = inPlace->header.firstNode; a && b;
       a = a->next, b = b->next) {
    if (CompNodePayloadKind(a->type) != PAYLOAD_OPTIONS || a->link) continue;
    for (const CompOption *x = (const CompOption *)a->payload, *y = (const CompOption *)b->payload;
         x && y; x = x->next, y = y->next) {
      EXPECT_EQ(x->command.raw, 0u) << x->valueId;
      EXPECT_EQ(zepttest::CompTextString(x->command), zepttest::CompTextString(y->command))
          << x->valueId;
      EXPECT_EQ(x->command.length, y->command.length) << x->valueId;
      if (y->command.length) (y->command.raw ? refs : copies)++;
    }
  }
  EXPECT_GT(refs, 0);
  EXPECT_EQ(copies, 0);
  CompileStateFree(copied);
  CompileStateFree(inPlace);
}

// A text refers to the data where the token stood as read, and where a scanner wrote into it
// only when the data unquotes to what the token gave; otherwise it is a copy of that.
TEST(ModelRegress, TextInPlaceOnlyWhereTheDataAgrees) {
  struct Row {
    const char *token;
    const char *data;
    bool written;  // a scanner wrote into the token there
    bool inPlace;
    const char *text;
  };
  const Row rows[] = {
      {"x \"a%\"b<41>\" y", "x \"a%\"b<41>\" y", false, true, "a\"bA"},
      {"x \"abc\" y", "x \"abd\" y", true, false, "abc"},      // a byte changed
      {"\"ab\0d\"", "\"ab d\"", true, false, "ab"},           // a 0 byte written in the text
      {"\"ab\0\" y", "\"ab\" \" y", true, true, "ab"},         // written, yet the same text
      {"\"line\r\nend\"", "\"line\r\nend\"", false, true, "lineend"},
      {"\"<00>tail\"", "\"<00>tail\"", false, true, ""},     // stored up to its first 0 byte
      {"\"unclosed", "\"unclosed", false, true, "unclosed"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &row = rows[i];
    const size_t length = strlen(row.data);
    std::string token(row.token, length);
    token.push_back('\0');
    CompileState *state = CompileStateCreate();
    ASSERT_NE(state, nullptr);
    state->textRefs = TRUE;
    Token value = {(DWORD)length, (DWORD)length, 0, (BYTE *)token.data(), (const BYTE *)row.data,
                   row.written ? (DWORD)length : 0, FALSE};
    CompText text = {};
    EXPECT_TRUE(CompNextText(state, &value, nullptr, &text)) << "row " << i;
    EXPECT_EQ(text.raw != 0, row.inPlace) << "row " << i;
    EXPECT_EQ(zepttest::CompTextString(text), row.text) << "row " << i;
    CompileStateFree(state);
  }
}

// A text whose image outgrows the block a write starts with (the header and the text's size)
// grows it while writing: the image is the one measured first, byte for byte, in a block of
// exactly its size.
TEST(ModelRegress, ImagesLargerThanTheirTextGrowTheBlock) {
  // Judges doubling the one before: a few bytes of text each, their code twice the last.
  auto chain = [](int last) {
    std::string text = "*FileVersion: 7.61\n*Judge 1=J1: ZVX_IDC_PRESET_CHOICE_COLOR == IDS_MONO\n";
    for (int k = 2; k <= last; k++)
      text += "*Judge " + std::to_string(k) + "=J" + std::to_string(k) + ": J" +
              std::to_string(k - 1) + " || J" + std::to_string(k - 1) + "\n";
    return text;
  };
  const std::string rows[] = {
      "",         // the header alone
      chain(4),   // fits the first block
      chain(11),  // grows once, on the heap
      chain(15),  // grows several times, past the size of blocks mapped on their own
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const std::string &text = rows[i];
    CompileState *state = zepttest::CompileModelText(text);
    ASSERT_NE(state, nullptr) << "row " << i;
    CompiledModel *measured = ModelImageBuild(state);
    CompileStateFree(state);
    CompiledModel *made =
        ModelImageMake(ModelCompileMemoryInPlace((const BYTE *)text.data(), (DWORD)text.size()));
    ASSERT_NE(measured, nullptr) << "row " << i;
    ASSERT_NE(made, nullptr) << "row " << i;
    DWORD size = measured->header.imageSize;
    if (i == 3) {
      EXPECT_GT(size, 4 * (MODEL_HEADER_SIZE + text.size())) << "row " << i;
    }
    ASSERT_EQ(made->header.imageSize, size) << "row " << i;
    EXPECT_EQ(GlobalSize(made), size) << "row " << i;
    EXPECT_EQ(memcmp(made, measured, size), 0) << "row " << i;
    EXPECT_TRUE(ModelRelocate(made, size)) << "row " << i;
    MemFree(made);
    MemFree(measured);
  }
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

}  // namespace test_model_regress
