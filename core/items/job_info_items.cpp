// The job-information categories and the clearing of their items.
#include "core/items/job_info_items.h"

#include <string.h>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/item_types.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"

namespace {

bool Stored(const JobInfoCategoryRow &row) { return row.kind != JOB_INFO_SENT_ONLY && row.item != 0; }

}  // namespace

const JobInfoCategoryRow *JobInfoFindCategory(DWORD category) {
  for (const JobInfoCategoryRow &row : kJobInfoCategories)
    if (row.category == category) return &row;
  return nullptr;
}

DWORD JobInfoClearCategoryItem(DriverContext *context, DWORD category) {
  const JobInfoCategoryRow *row = JobInfoFindCategory(category);
  if (!row || !Stored(*row)) return JOB_INFO_NO_CATEGORY;
  if (!context || !context->devmode) return 0;
  ItemRow *item = ItemFindById(context, row->item);
  if (row->kind == JOB_INFO_NUMBER) ItemSetValue(context, item, 0);
  else ItemSetText(context, item, W(""));
  return 0;
}

void JobInfoClearItemsByMask(DriverContext *context, DWORD mask) {
  if (!context || !context->devmode) return;
  for (const JobInfoCategoryRow &row : kJobInfoCategories)
    if ((mask & row.maskBit) && Stored(row)) JobInfoClearCategoryItem(context, row.category);
}

void JobInfoClearDevmodeItemsByMask(const DriverContext *context, BYTE *devmode, DWORD length, DWORD mask) {
  if (!context || !devmode) return;
  for (const JobInfoCategoryRow &row : kJobInfoCategories) {
    if (!(mask & row.maskBit) || !Stored(row)) continue;
    const ItemRow *item = ItemFindById(context, row.item);
    if (!item) continue;
    // An empty text and the number 0 are both all zero bytes; the address is null for a
    // field not wholly inside the length.
    BYTE *field = ItemGetBufferAddress(devmode, length, item);
    if (field) memset(field, 0, ItemTypeGetSize(item->type));
  }
}

BOOL JobInfoIsSecretItemOf(WORD id, DWORD mask) {
  mask &= JOB_INFO_MASK_SECRETS;
  for (const JobInfoCategoryRow &row : kJobInfoCategories)
    if ((mask & row.maskBit) && Stored(row) && row.item == id) return TRUE;
  for (const JobInfoSecretCopyRow &copy : kJobInfoSecretCopies)
    if ((mask & copy.maskBit) && copy.item == id) return TRUE;
  return FALSE;
}

void JobInfoWipeSecretFields(const DriverContext *context, BYTE *devmode, DWORD length) {
  if (!context || !devmode) return;
  JobInfoClearDevmodeItemsByMask(context, devmode, length, JOB_INFO_MASK_SECRETS);
  for (const JobInfoSecretCopyRow &copy : kJobInfoSecretCopies) {
    const ItemRow *item = ItemFindById(context, copy.item);
    BYTE *field = item ? ItemGetBufferAddress(devmode, length, item) : nullptr;
    if (field) memset(field, 0, ItemTypeGetSize(item->type));
  }
}

namespace {

constexpr DWORD kHandOverCategories = 0x1000 | 0x2000;  // the authentication password, the network key

// The item of the category with mask bit `maskBit`; null when the context has none.
ItemRow *ItemOfMaskBit(DriverContext *context, DWORD maskBit) {
  for (const JobInfoCategoryRow &row : kJobInfoCategories)
    if (row.maskBit == maskBit) return ItemFindById(context, row.item);
  return nullptr;
}

bool ItemTextEmpty(DriverContext *context, ItemRow *row) {
  const BYTE *field = row ? ItemGetAddress(context, row) : nullptr;
  return !field || field[0] == 0;
}

}  // namespace

void JobInfoSecretHandedOver(DriverContext *context, DWORD maskBit) {
  if (!context || !context->devmode || !context->workArea || !(maskBit & kHandOverCategories)) return;
  ItemRow *row = ItemOfMaskBit(context, maskBit);
  if (!row) return;
  ItemSetText(context, row, W(""));
  ItemWipeById(context, row->id);
  context->workArea->secretsHandedOver |= maskBit;
}

void JobInfoSecretWithdrawn(DriverContext *context, DWORD maskBit) {
  if (context && context->workArea) context->workArea->secretsHandedOver &= ~(maskBit & kHandOverCategories);
}

DWORD JobInfoMaskWithoutHandedOver(DriverContext *context, DWORD mask) {
  if (!context || !context->devmode || !context->workArea) return mask;
  DWORD &handed = context->workArea->secretsHandedOver;
  static constexpr DWORD kBits[] = {0x1000, 0x2000};
  for (DWORD bit : kBits) {
    if (!(handed & bit) || !(mask & bit)) continue;
    if (ItemTextEmpty(context, ItemOfMaskBit(context, bit)))
      mask &= ~bit;
    else
      handed &= ~bit;  // a new entry: sent as any other
  }
  return mask;
}
