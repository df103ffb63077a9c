// The locked copies of the user watermarks: while the default settings are locked, each user
// watermark is kept as it was when the administrator applied the locks, in the section
// Stamp<n><lang>Lock of the user settings file, and the model's actions load a copy back.
//
// The copies go through the section-taking transfers of the watermark list, so the printer name
// of the context is never replaced by a section name, not even for a moment.
#include "ui64/pages/admin_lock_page.h"

#include "core/context/driver_paths.h"
#include "core/items/devmode_history.h"
#include "core/items/item_values.h"
#include "core/system/ini.h"
#include "storage/admin_lock_marks.h"
#include "storage/settings_file.h"
#include "storage/stamps.h"

namespace {

constexpr WORD kItemWatermarkId = 118;  // zdmWmID
constexpr WCHAR kLockSuffix[] = W("Lock");

// Stamp<n><lang>Lock into `section` (LIST_SECTION_CHARS); FALSE when the name does not fit.
BOOL FormatLockSection(DriverContext *context, LONG n, LPWSTR section) {
  StampFormatSection(section, n, context);
  const int length = lstrlenW(section);
  if (!length || length + lstrlenW(kLockSuffix) >= (int)LIST_SECTION_CHARS) return FALSE;
  lstrcatW(section, kLockSuffix);
  return TRUE;
}

// Whether `section` of the file holds any key.
bool SectionExists(LPCWSTR file, LPCWSTR section) {
  WCHAR keys[4] = {};
  return IniGetString(section, nullptr, W(""), keys, 4, file) > 0;
}

// Deletes the copies n from `first` on that the file still holds (a watermark list that became
// shorter leaves no copy of a watermark it no longer has).
void DeleteCopiesFrom(DriverContext *context, LONG first) {
  LPCWSTR file = PathGetUserSettingsFile(context);
  if (!file || !file[0]) return;
  WCHAR section[LIST_SECTION_CHARS];
  for (LONG n = first < 0 ? 0 : first; n < STAMP_LIST_MAX; n++) {
    if (!FormatLockSection(context, n, section) || !SectionExists(file, section)) continue;
    IniSetString(section, nullptr, nullptr, file);
  }
}

}  // namespace

void AdminLockSaveStampLocks(DriverContext *context) {
  if (!context || !context->devmode || !AdminLockMayWrite(context)) return;
  // Each watermark is loaded into the live settings to be saved; the history level gives the
  // settings back afterwards. Without one nothing is written.
  if (DevmodeHistoryPush(context) != HISTORY_DONE) return;
  const LONG count = StampGetCount(context);
  WCHAR section[LIST_SECTION_CHARS];
  for (LONG n = 0; n < count; n++) {
    // A watermark that cannot be read gets no copy rather than one of other settings.
    if (!StampLoadByIndex(context, n)) continue;
    ItemSetValueById(context, kItemWatermarkId, (ULONGLONG)n);
    if (FormatLockSection(context, n, section)) StampSaveBySection(context, section);
  }
  DevmodeHistoryPop(context, TRUE);
  DeleteCopiesFrom(context, count);
}

void AdminLockDeleteStampLocks(DriverContext *context) {
  if (!context || !AdminLockMayWrite(context)) return;
  DeleteCopiesFrom(context, 0);
}

void AdminLockLoadStampLock(DriverContext *context, LONG n) {
  if (!context || !context->devmode) return;
  WCHAR section[LIST_SECTION_CHARS];
  if (!FormatLockSection(context, n, section)) return;
  StampLoadBySection(context, section);
  ItemSetValueById(context, kItemWatermarkId, (ULONGLONG)n);
}
