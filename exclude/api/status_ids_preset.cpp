// Status identifier 56: the preset, loaded by its 1-based number, and its name and comment as
// the printer's section of the user settings file keeps them.
#include <vector>

#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/item_values.h"
#include "core/items/strconv.h"
#include "core/system/ini.h"
#include "exclude/api/api_handles.h"
#include "exclude/api/api_shared.h"
#include "exclude/api/status_core.h"
#include "exclude/api/status_ids_objects.h"
#include "storage/presets.h"

namespace {

constexpr DWORD kPresetId = 56;
constexpr DWORD kPresetCaps = 85;
constexpr size_t kName = 264;
constexpr size_t kNameField = 37;
constexpr size_t kComment = 301;
constexpr size_t kCommentField = 513;
constexpr size_t kNumber = 816;
constexpr DWORD kFirstVersionWithNumber = 2;
constexpr DWORD kApiCurrentPreset = 14;  // from this version +816 = 0 asks for the current preset
constexpr DWORD kErrorRefused = 7;
// Characters read for a comment: every "\n" pair may become CR LF, so the field's bytes suffice.
constexpr DWORD kIniChars = 1025;

// 1 to the list's count, and never past the sixteen presets a load takes.
bool PresetNumberValid(DriverContext *context, DWORD number) {
  LONG count = PresetGetCount(context);
  return number >= 1 && (LONGLONG)number <= count && number <= (DWORD)PRESET_MAX;
}

// The key's text of the printer's section, ANSI, cut to the field; "\n" pairs become CR LF.
void PutPresetText(DriverContext *context, StatusData *data, LONG n, DWORD kind, size_t offset, size_t field,
                   bool lineBreaks) {
  WCHAR key[PRESET_KEY_CHARS];
  PresetFormatKey(key, n, kind);
  std::vector<WCHAR> text(kIniChars, 0);
  LPCWSTR file = PathGetUserSettingsFile(context);
  LPCWSTR section = IniGetPrinterSection(context);
  if (file && section) IniGetString(section, key, W(""), text.data(), kIniChars, file);
  text[kIniChars - 1] = 0;
  std::vector<WCHAR> expanded;
  expanded.reserve(kIniChars * 2);
  for (size_t i = 0; text[i]; i++) {
    if (lineBreaks && text[i] == W('\\') && text[i + 1] == W('n')) {
      expanded.push_back(W('\r'));
      expanded.push_back(W('\n'));
      i++;
    } else {
      expanded.push_back(text[i]);
    }
  }
  expanded.push_back(0);
  std::vector<char> ansi(field + 1, 0);
  StrWideToAnsi(ansi.data(), expanded.data(), (INT)field);
  ansi[field] = 0;
  StatusTextPut(data, offset, field, ansi.data());
}

}  // namespace

DWORD StatusSetPreset(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  if (StatusField(data, 0) < kFirstVersionWithNumber || !StatusVersionAllowsSet(id, data)) return STATUS_REFUSE;
  DWORD number = StatusField(data, kNumber);
  if (!PresetNumberValid(context, number)) return STATUS_REFUSE;
  ItemSetValueById(context, SO_ITEM_PRESET_NO, number - 1);
  PresetLoadByIndexForApi(context, (LONG)number - 1);
  ApiSaveScratchSettings(context);
  return STATUS_ACCEPT;
}

DWORD StatusCheckPreset(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  LONG current = (LONG)StatusItem(context, SO_ITEM_PRESET_NO);
  return (LONGLONG)StatusField(data, kNumber) - 1 == current ? STATUS_ACCEPT : STATUS_REFUSE;
}

LONG StatusGetPreset(DriverContext *context, DWORD, StatusData *data, DWORD callerVersion) {
  if (!StatusCapsOffered(context, kPresetCaps)) return -1;
  if (!data) return STATUS_SETTINGS_FILE_FORM_SIZE;
  LONG size = StatusVersionGetSize(kPresetId, callerVersion, STATUS_SETTINGS_FILE_FORM_SIZE);
  if (size < 0) return size;
  StatusPutField(data, 0, callerVersion);
  DWORD number = StatusField(data, kNumber);
  if ((number == 0 && ApiGetVersion() < kApiCurrentPreset) || (number != 0 && !PresetNumberValid(context, number))) {
    StatusSetLastError(context, kErrorRefused);
    return -1;
  }
  LONG preset = number != 0 ? (LONG)number : (LONG)StatusItem(context, SO_ITEM_PRESET_NO) + 1;
  if (preset >= 1 && preset <= PRESET_MAX) {
    PutPresetText(context, data, preset - 1, PRESET_KEY_NAME, kName, kNameField, false);
    PutPresetText(context, data, preset - 1, PRESET_KEY_COMMENT, kComment, kCommentField, true);
  } else {
    StatusTextPut(data, kName, kNameField, "");
    StatusTextPut(data, kComment, kCommentField, "");
  }
  return size;
}
