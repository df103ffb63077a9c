// The interface library's feature handler sets. Sets whose pages are not built yet keep the
// core's handlers.
#include "ui64/pages/feature_sets.h"

#include "storage/chapter_list.h"
#include "storage/font_subst_notify.h"
#include "storage/free_size_notify.h"
#include "storage/stamp_commands.h"
#include "ui64/pages/admin_lock_page.h"
#include "ui64/pages/chapter_page.h"
#include "ui64/pages/color_profile_page.h"
#include "ui64/pages/font_subst_page.h"
#include "ui64/pages/free_size_page.h"
#include "ui64/pages/options_page.h"
#include "ui64/pages/preset_controls.h"
#include "ui64/pages/preset_dialog.h"
#include "ui64/pages/print_type_page.h"
#include "ui64/pages/summary_text.h"
#include "ui64/pages/watermark_page.h"

// Every set but the presets' takes a control's command only when the command names the control;
// the preset page's icon list also takes the commands of its menu. Each set takes the messages of
// its own pages only; the preset and print method sets, which take the first page of the document
// sheet, name the messages they take for its controls.
extern const FeatureHandlerSet gUiFeatureSets[FEATURE_SET_COUNT] = {
    // work size, work,  onCommand,          onMessage,          onNotify,           own commands only, pages, controls
    {0, nullptr, FeatureNoCommand,   PresetOnMessage,    PresetOnNotify,    FALSE, PresetTakesPage, PresetTakesControlMessage},  // presets
    {0, nullptr, WatermarkOnCommand, WatermarkOnMessage, WatermarkOnNotify, TRUE,  WatermarkTakesPage},  // watermarks
    {0, nullptr, ColorOnCommand,     ColorOnMessage,     ColorOnNotify,     TRUE,  ColorTakesPage},      // colour matching
    {0, nullptr, FreeSizeOnCommand,  FreeSizeOnMessage,  FreeSizeOnNotify,  TRUE,  FreeSizeTakesPage},   // custom paper
    {8, nullptr, ChapterOnCommand,   ChapterOnMessage,   ChapterOnNotify,   TRUE,  ChapterTakesPage},    // chapters, covers
    {0, nullptr, FeatureNoCommand,   OptionsOnMessage,   FeatureNoNotify,   TRUE,  OptionsTakesPage},    // options
    {0, nullptr, FeatureNoCommand,   FontSubOnMessage,   FontSubOnNotify,   TRUE,  FontSubTakesPage},    // font substitution
    {0, nullptr, FeatureNoCommand,   StatusOnMessage,    FeatureNoNotify,   TRUE,  StatusTakesPage},     // settings summary
    {0, nullptr, AdminLockOnCommand, AdminLockOnMessage, AdminLockOnNotify, TRUE,  AdminLockTakesPage},  // admin locks
    {0, nullptr, PrintTypeOnCommand, PrintTypeOnMessage, PrintTypeOnNotify, TRUE,  PrintTypeTakesPage, PrintTypeTakesControlMessage},  // print method
};

const FeatureHandlerSet *UiGetFeatureSets(LONG *count) {
  if (count) *count = FEATURE_SET_COUNT;
  return gUiFeatureSets;
}

BOOL UiControlMessageTaken(UINT message) {
  if (message >= WM_USER) return TRUE;  // the pages' own messages
  if ((message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST))
    return TRUE;
  switch (message) {
    case WM_INITDIALOG:
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_PAINT:
    case WM_ERASEBKGND:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_PASTE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_SETREDRAW:
    case WM_GETFONT:
    case WM_HELP:
    case WM_CONTEXTMENU:
    case WM_TIMER:
      return TRUE;
    default:
      return FALSE;
  }
}
