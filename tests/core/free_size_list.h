// The user's free-size list for contexts made without a printer: the context's user settings
// file becomes a file on the test machine, and a slot's size is written into its section there,
// as the free-size page stores it, so that loads of the list find what the slot holds.
#pragma once
#include <string>

#include <windows.h>
#include "core/catalogue/context_template.h"
#include "core/catalogue/tables.h"
#include "core/devmode/free_size_slots.h"
#include "storage/free_sizes.h"
#include "storage/settings_file.h"

namespace freesizetest {

inline constexpr char16_t kListFile[] = u"C:\\zeptlist.ini";

// Points the context's descriptor (a test copy) at the list file.
inline void UseListFile(DriverDescriptor &descriptor) { descriptor.slots[DESC_SETTINGS_INI].text = kListFile; }

inline std::u16string Decimal(long value) {
  const std::string text = std::to_string(value);
  return std::u16string(text.begin(), text.end());
}

// Writes slot n (0-9) of the context into the list.
inline void StoreSlot(DriverContext *context, LONG n) {
  const FreeSizeSlot *slot = FreeSizeGetSlot(context, n);
  if (!slot) return;
  WCHAR section[LIST_SECTION_CHARS];
  FreeSizeFormatSection(section, n, context);
  std::u16string name;
  for (const char *p = slot->name; *p; p++) name += (char16_t)(unsigned char)*p;
  const struct {
    const char16_t *key;
    std::u16string value;
  } keys[] = {
      {u"wdmFreeSizeName", name},
      {u"wdmFreeSizeWidth", Decimal(slot->width)},
      {u"wdmFreeSizeLength", Decimal(slot->length)},
      {u"wdmFreeSizeTray", Decimal(slot->tray)},
      {u"wdmFreeSizeOrient", Decimal(slot->orientation)},
  };
  for (const auto &k : keys) WritePrivateProfileStringW(section, k.key, k.value.c_str(), kListFile);
}

}  // namespace freesizetest
