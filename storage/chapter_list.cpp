// The chapter list and its storage.
#include "storage/chapter_list.h"

#include "core/catalogue/item_lookup.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/items/option_tables.h"

LONG ChapterTrayNumberFromValue(DriverContext *context, LONG tray) {
  ItemRow *row = ItemFindById(context, CHAPTER_ITEM_TRAY);
  if (!row) return 0;
  ULONGLONG valueId = ItemMapStoredToUi(context, row, (ULONGLONG)(LONGLONG)(SHORT)tray);
  if (valueId > 0xFFFF) return 0;
  return TrayNumberFromValue((WORD)valueId);
}

BOOL ChapterIsChapterItem(WORD id) { return id >= 996 && id <= 1009; }

// ---- to be built: placeholders so the libraries link ----
ChapterEntry *ChapterGetEntry(DriverContext *, LONG) { return nullptr; }
DWORD ChapterGetNum(DriverContext *context) { return (DWORD)ItemGetUiValueById(context, CHAPTER_ITEM_NUM, nullptr); }
DWORD ChapterLoadAll(DriverContext *, LPCWSTR, DWORD) { return 0; }
void ChapterSaveAll(DriverContext *, LPCWSTR) {}
void ChapterFormatKey(WCHAR *key, DWORD chars, DWORD, DWORD) { if (key && chars) key[0] = 0; }
void ChapterRecountTrays(DriverContext *) {}
void ChapterValidateTrays(DriverContext *) {}
LONG ChapterLoadDeviceSettingsOnce(DriverContext *) { return 1; }
void CoverSyncMediaTypes(DriverContext *, WORD) {}
BOOL ChapterTrayHasDefFlag(DWORD, DWORD) { return FALSE; }
void ChapterSetDefTrayFromFlags(DriverContext *, DWORD, LONG, BYTE *) {}
void ChapterResetDefTrays(DriverContext *) {}
INT ChapterOnNotify(DriverContext *c, DWORD code, void *r, void *w) { return FeatureChapterAliasOnNotify(c, code, r, w); }
INT ChapterApiOnCommand(DriverContext *, WORD, void *) { return 0; }
INT ChapterApiOnNotify(DriverContext *c, DWORD code, void *r, void *w) { return FeatureChapterAliasOnNotify(c, code, r, w); }
