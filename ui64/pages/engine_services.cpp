// Finding presets by name.
#include "ui64/pages/engine_services.h"

#include <wchar16.h>

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/services.h"
#include "core/system/files.h"
#include "core/system/ini.h"
#include "storage/presets.h"
#include "ui64/pages/control_dispatch.h"

LONG PresetFindByName(DriverContext *context, LPCWSTR name, LONG current) {
  if (!context || !name || !context->workArea) return -1;
  const LONG count = PresetGetCount(context);
  LONG found = -1;
  for (LONG n = 0; n < count; n++) {
    WCHAR key[PRESET_KEY_CHARS];
    WCHAR text[PRESET_TEXT_CHARS];
    PresetFormatKey(key, n, PRESET_KEY_NAME);
    text[0] = 0;
    IniGetString(IniGetPrinterSection(context), key, u"", text, PRESET_TEXT_CHARS, PathGetUserSettingsFile(context));
    if (WcsCmp(text, name) != 0) continue;
    if (n == current) return n;
    if (found < 0) found = n;
  }
  return found;
}

LONG PresetSelectByName(DriverContext *context, HWND window, LONG current) {
  if (!context || !context->workArea) return -1;
  WCHAR name[PRESET_TEXT_CHARS] = {};
  CtlGetText(context, PRESET_NAME_CONTROL, name);
  if (!name[0]) return -1;
  const LONG index = PresetFindByName(context, name, current);
  if (index >= 0 && window) PostMessageW(window, PRESET_MSG_SELECT, (WPARAM)index, 0);
  return index;
}
