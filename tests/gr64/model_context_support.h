// A full context of the test printer whose model a test may replace with a compiled model
// description; the printer's own model is given back before the context is freed.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/model/model_image.h"
#include "core/system/memory.h"
#include "tests/core/ctx_context_support.h"
#include "tests/core/model_test_support.h"

namespace modeltest {

class ModelContextTest : public ctxtest::ContextTest {
 public:
  void SetUp() override {
    ctxtest::ContextTest::SetUp();
    printer = Open(prntest::kPrinter);
    context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(context, nullptr);
    ownModel = context->model;
  }
  void TearDown() override {
    if (context) {
      context->model = ownModel;
      CtxFree(context, CTX_RELEASE_FREE);
      context = nullptr;
    }
    MemFree(model);
    model = nullptr;
    if (printer) ClosePrinter(printer);
    printer = nullptr;
    ctxtest::ContextTest::TearDown();
  }

  // Compiles `text` and gives it to the context in place of its own model.
  void UseModel(const std::string &text) {
    context->model = ownModel;
    MemFree(model);
    model = nullptr;
    CompileState *state = zepttest::CompileModelText(text);
    ASSERT_NE(state, nullptr);
    model = ModelImageBuild(state);
    CompileStateFree(state);
    ASSERT_NE(model, nullptr);
    context->model = model;
  }

  HANDLE printer = nullptr;
  DriverContext *context = nullptr;
  CompiledModel *ownModel = nullptr;
  CompiledModel *model = nullptr;
};

}  // namespace modeltest
