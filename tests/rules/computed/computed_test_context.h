// Contexts for the computed-item tests: a fresh clone of the template whose descriptor copy
// carries the model code and driver variant of the case. The getters remember item rows per
// context, so every case makes its own.
#pragma once
#include <initializer_list>
#include <memory>
#include <utility>

#include "core/items/item_values.h"
#include "tests/core/item_test_context.h"

namespace computedtest {

using Context = std::unique_ptr<itemtest::TestContext>;

// Item values to set, {id, value}.
using Settings = std::initializer_list<std::pair<WORD, ULONGLONG>>;

inline Context MakeModelContext(WORD model = 148, ULONGLONG variant = 1, Settings settings = {}) {
  Context tc = itemtest::MakeTestContext(false);
  tc->descriptor.slots[DESC_MODEL_CODE].value = model;
  tc->descriptor.slots[DESC_DRIVER_TYPE].value = variant;
  for (const auto &setting : settings) ItemSetValueById(&tc->context, setting.first, setting.second);
  return tc;
}

inline void Set(const Context &tc, WORD id, ULONGLONG value) {
  ItemSetValueById(&tc->context, id, value);
}

}  // namespace computedtest
