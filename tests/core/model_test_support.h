// Fixtures of the model description compiler: small files, one concern each, compiled from
// memory so that a test needs no machine.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/model/model_image.h"
#include "core/model/model_state.h"
#include "core/system/memory.h"

namespace zepttest {

inline std::string ModelFixturePath(const std::string &name) {
  return std::string(ZEPT_SOURCE_DIR) + "/tests/core/fixtures/model/" + name;
}

inline std::string ReadModelFixture(const std::string &name) {
  std::ifstream in(ModelFixturePath(name), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline CompileState *CompileModelText(const std::string &text) {
  return ModelCompileMemory((const BYTE *)text.data(), (DWORD)text.size());
}

// The image a fresh compilation of the text gives, as bytes; empty when it fails.
inline std::string CompiledImageBytes(const std::string &text) {
  CompileState *state = CompileModelText(text);
  CompiledModel *model = state ? ModelImageBuild(state) : nullptr;
  CompileStateFree(state);
  std::string bytes = model ? std::string((const char *)model, model->header.imageSize) : "";
  MemFree(model);
  return bytes;
}

// A text of the compile state as the image stores it (up to its first 0 byte).
inline std::string CompTextString(const CompText &text) {
  std::string out(text.length, '\0');
  DWORD written = CompTextCopy(&text, (BYTE *)out.data());
  out.resize(written ? written - 1 : 0);
  return out;
}

// Owns the compile state of one fixture.
struct CompiledFixture {
  CompileState *state;
  explicit CompiledFixture(const std::string &name)
      : state(CompileModelText(ReadModelFixture(name))) {}
  ~CompiledFixture() { CompileStateFree(state); }
  CompiledFixture(const CompiledFixture &) = delete;
  CompiledFixture &operator=(const CompiledFixture &) = delete;
};

inline int CountNodes(const CompileState *state) {
  int count = 0;
  for (const CompNode *node = state->header.firstNode; node; node = node->next) count++;
  return count;
}

}  // namespace zepttest
