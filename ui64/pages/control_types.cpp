// The ControlTypeTable: one row per control kind, in the order the lookup walks. The handlers of
// the kinds join their rows as the kinds are built; an empty slot means nothing is done then.
#include <iterator>

#include "ui64/pages/control_dispatch.h"
#include "ui64/pages/control_window.h"

namespace {

#define WP CtlWindowProc
#define PB CtlPushButtonWndProc

// Rows {kind; activate; init; refresh; command; message; window procedure}.
static constexpr ControlTypeEntry kControlTypes[] = {
    {  1, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},  // 0: static text
    {  2, CtlActivateNextOption, nullptr, nullptr, nullptr, nullptr, WP},  // picture stepping its item
    {  3, CtlActivateNextOption, nullptr, nullptr, nullptr, nullptr, WP},  // picture stepping its item
    {  4, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},  // group box
    {  5, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},
    {  6, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},  // 5
    { 21, nullptr,               nullptr, nullptr, nullptr, nullptr, PB},  // push button
    { 24, nullptr,               nullptr, nullptr, nullptr, nullptr, PB},  // push button
    { 22, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},
    { 41, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},
    { 42, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},  // 10
    { 43, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},
    { 44, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},
    { 45, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},
    { 46, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},
    { 47, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},  // 15
    { 48, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},
    { 49, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},
    { 50, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},  // icon list
    { 61, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},  // text edit
    { 62, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},  // 20
    { 63, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},  // numeric edit
    { 23, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},  // takes its buddy's node
    { 64, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},
    { 65, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},
    { 81, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},  // 25
    { 82, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},
    { 83, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},
    { 84, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},  // owner-drawn scroll bar
    { 85, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},
    {101, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},  // 30
    {102, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},
    {104, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},
    {105, nullptr,               nullptr, nullptr, nullptr, nullptr, WP},
};

#undef WP
#undef PB

static_assert(std::size(kControlTypes) == 34, "34 control kinds");

constexpr bool KindsAreUnique() {
  for (size_t i = 0; i < std::size(kControlTypes); i++)
    for (size_t j = i + 1; j < std::size(kControlTypes); j++)
      if (kControlTypes[i].kind == kControlTypes[j].kind) return false;
  return true;
}
static_assert(KindsAreUnique(), "one row per kind");

}  // namespace

extern const ControlTypeTable gControlTypeTable = {std::size(kControlTypes), kControlTypes};
