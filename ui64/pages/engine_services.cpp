// Finding presets by name.
#include "ui64/pages/engine_services.h"

#include <wchar16.h>

#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/system/ini.h"
#include "storage/presets.h"
#include "ui64/pages/preset_list_ops.h"

namespace {

// Characters of a stored name read for the comparison: its first 259 count.
constexpr DWORD kNameChars = 260;

}  // namespace

LONG PresetFindByName(DriverContext *context, LPCWSTR name, LONG preferred) {
  if (!context || !name || !context->workArea) return -1;
  WCHAR section[INI_SECTION_CHARS] = {};
  LPCWSTR printer = IniGetPrinterSection(context);
  WcsCpyN(section, INI_SECTION_CHARS, printer ? printer : W(""));
  LONG found = -1;
  // "Count" is read again at each step: the list is never cached.
  for (LONG n = 0; n < PresetGetCount(context); n++) {
    WCHAR key[PRESET_KEY_CHARS];
    WCHAR text[kNameChars] = {};
    PresetFormatKey(key, n, PRESET_KEY_NAME);
    IniGetString(section, key, W(""), text, kNameChars, PathGetUserSettingsFile(context));
    text[kNameChars - 1] = 0;
    if (WcsCmp(text, name) != 0) continue;
    if (n == preferred) return n;
    if (found < 0) found = n;
  }
  return found;
}

LONG PresetSelectByName(DriverContext *context, HWND dialog, LONG) {
  if (!context || !context->workArea) return -1;
  const LONG index = PresetFindDuplicateName(context);
  if (index >= 0 && dialog) PostMessageW(dialog, PRESET_MSG_SELECT, (WPARAM)index, 0);
  return index;
}
