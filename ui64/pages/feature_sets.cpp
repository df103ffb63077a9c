// The interface library's feature handler sets. Sets whose pages are not built yet keep the
// core's handlers.
#include "ui64/pages/feature_sets.h"

#include "ui64/pages/admin_lock_page.h"
#include "ui64/pages/preset_controls.h"
#include "ui64/pages/preset_dialog.h"
#include "ui64/pages/summary_text.h"

extern const FeatureHandlerSet gUiFeatureSets[FEATURE_SET_COUNT] = {
    // work size, work,  onCommand,          onMessage,          onNotify
    {0,           nullptr, FeatureNoCommand,   PresetOnMessage,    PresetOnNotify},               // presets
    {0,           nullptr, nullptr,            nullptr,            nullptr},                      // watermarks
    {0,           nullptr, nullptr,            nullptr,            nullptr},                      // colour matching
    {0,           nullptr, nullptr,            nullptr,            nullptr},                      // custom paper
    {8,           nullptr, nullptr,            nullptr,            FeatureChapterAliasOnNotify},  // chapters, covers
    {0,           nullptr, FeatureNoCommand,   nullptr,            FeatureNoNotify},              // options
    {0,           nullptr, FeatureNoCommand,   nullptr,            nullptr},                      // font substitution
    {0,           nullptr, FeatureNoCommand,   StatusOnMessage,    FeatureNoNotify},              // settings summary
    {0,           nullptr, AdminLockOnCommand, AdminLockOnMessage, AdminLockOnNotify},            // admin locks
    {0,           nullptr, nullptr,            nullptr,            nullptr},                      // print method
};

const FeatureHandlerSet *UiGetFeatureSets(LONG *count) {
  if (count) *count = FEATURE_SET_COUNT;
  return gUiFeatureSets;
}
