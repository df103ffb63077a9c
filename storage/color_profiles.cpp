// The user's colour profiles.
#include "storage/color_profiles.h"

LONG ColorProfileGetDefaultCount(DriverContext *) { return 4; }
LONG ColorProfileGetMax(DriverContext *) { return 16; }
BOOL ColorProfileSetCount(DriverContext *, LONG) { return FALSE; }
LPWSTR ColorProfileGetSectionName(DriverContext *, LPWSTR buffer, LONG) {
  if (buffer) buffer[0] = 0;
  return buffer;
}
BOOL ColorProfileReadEntry(DriverContext *, LONG, LPWSTR, LPWSTR, DWORD) { return FALSE; }
void ColorProfileLoadBoundEntry(DriverContext *, LONG) {}
void ColorProfileSaveEntry(DriverContext *, LONG) {}
void ColorProfileDeleteEntry(DriverContext *, LONG) {}
LONG ColorProfileIndexFromValue(DriverContext *, LONG) { return -1; }
LONG ColorProfileIndexFromItem(DriverContext *, WORD) { return -1; }
LONG ColorProfileGetSelectedIndex(DriverContext *) { return -1; }
void ColorProfileSelect(DriverContext *, LONG) {}
ControlRecord *ColorProfileFindListControl(DriverContext *) { return nullptr; }
ControlRecord *ColorProfileFindPathControl(DriverContext *) { return nullptr; }
BOOL ColorProfileCheckHeader(LPCWSTR) { return FALSE; }
LONG ColorProfileEvalComputed(DriverContext *, WORD) { return 0; }
void ColorMatchingRememberValue(DriverContext *) {}
void ColorMatchingFixMissingProfiles(DriverContext *) {}
INT ColorProfileOnNotify(DriverContext *, DWORD, void *, void *) { return 0; }
INT ColorApiOnCommand(DriverContext *, WORD, void *) { return 0; }
