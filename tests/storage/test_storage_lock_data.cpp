// The administrator's locked values in printer data: applied to a devmode in order and stopped
// by the first missing value, saved 4 bytes each, the whole default devmode taken only at its
// exact size and stored without secrets, the custom media list, the user-settings switch.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "core/catalogue/item_lookup.h"
#include "core/catalogue/lookup_tables.h"
#include "core/items/job_info_items.h"
#include "core/context/context.h"
#include "core/items/item_values.h"
#include "core/items/storage_services.h"
#include "storage/admin_lock_store.h"
#include "tests/core/ctx_context_support.h"

namespace test_storage_lock_data {

namespace {

using ctxtest::SheetContextTest;
using prntest::kPrinter;
using zepttest::DescribeDifference;

// Lock bits (one-bit printer-level items) and the items they lock.
constexpr WORD kLockTray = 10419, kLockMedia = 10420, kLockNupKind = 10421, kLockDuplex = 10423,
               kLockPrintType = 10424, kLockResolution = 10425, kLockColor = 10426;
constexpr WORD kSource = 13, kColor = 15, kResW = 38, kResH = 39, kMedia = 54, kSelectNup = 56,
               kSelectDuplex = 58, kNupKind = 91, kNupType = 92, kDuplexType = 94, kResBoth = 152,
               kPrnMethod = 209, kLockPrnMethod = 689, kLockedResolution = 10434;

class LockDataTest : public SheetContextTest {
 protected:
  void SetUp() override {
    SheetContextTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_NE(context->workArea->lockDefault, nullptr);
  }
  void Put(const char16_t *name, const void *data, DWORD size) {
    ASSERT_EQ((DWORD)ERROR_SUCCESS, SetPrinterDataW(printer, (LPWSTR)name, REG_BINARY, (LPBYTE)data, size));
  }
  void PutDword(const char16_t *name, DWORD value) { Put(name, &value, sizeof value); }
  // The stored bytes of a value; "<missing>" when it cannot be read.
  std::string Stored(const char16_t *name) {
    DWORD type = 0, needed = 0;
    if (GetPrinterDataW(printer, (LPWSTR)name, &type, nullptr, 0, &needed) != ERROR_MORE_DATA && needed == 0)
      return "<missing>";
    std::string bytes(needed, '\0');
    if (GetPrinterDataW(printer, (LPWSTR)name, &type, (LPBYTE)bytes.data(), needed, &needed) != ERROR_SUCCESS)
      return "<missing>";
    return bytes;
  }
  ULONGLONG Get(WORD id) const { return ItemGetValueById(context, id, nullptr); }
  void Set(WORD id, ULONGLONG v) { ItemSetValueById(context, id, v); }
  // A field of `buffer`, a whole devmode buffer of the context.
  BYTE *Field(BYTE *buffer, WORD id) const {
    return ItemGetBufferAddress(buffer, DEVMODE_BUFFER_SIZE, ItemFindById(context, id));
  }

};

std::string Le32(DWORD v) { return std::string((const char *)&v, 4); }

// Each lock that is on takes its stored value; the first missing value stops the apply with
// FALSE, leaving what was applied before it and nothing after.
TEST_F(LockDataTest, ApplyTakesEachLockedValueAndStopsAtTheFirstMissingOne) {
  struct Stored {
    const char16_t *name;
    DWORD value;
  };
  struct Expect {
    WORD id;
    ULONGLONG value;
  };
  struct Case {
    const char *what;
    std::vector<WORD> locks;
    std::vector<Stored> values;
    BOOL result;
    std::vector<Expect> after;  // the document asked 0 for every item listed
  };
  const Case cases[] = {
      {"nothing locked", {}, {{u"LockTrayData", 7}}, TRUE, {{kSource, 0}}},
      {"duplex", {kLockDuplex}, {{u"LockDuplexTypeData", 2}}, TRUE, {{kSelectDuplex, 1}, {kDuplexType, 2}}},
      {"print type into both items", {kLockPrintType}, {{u"LockPrnMethodData", 3}}, TRUE, {{kPrnMethod, 3}, {kLockPrnMethod, 3}}},
      {"n-up kind and type", {kLockNupKind}, {{u"LockNUPPOSTKindData", 1}, {u"LockNUPTypeData", 4}}, TRUE,
       {{kSelectNup, 1}, {kNupKind, 1}, {kNupType, 4}}},
      {"colour and media", {kLockColor, kLockMedia}, {{u"LockColorData", 2}, {u"LockMediaData", 5}}, TRUE,
       {{kColor, 2}, {kMedia, 5}}},  // 4
      {"tray missing: nothing applied", {kLockTray, kLockMedia}, {{u"LockMediaData", 5}}, FALSE, {{kSource, 0}, {kMedia, 0}}},
      {"media missing: the tray stays applied, colour not reached", {kLockTray, kLockMedia, kLockColor},
       {{u"LockTrayData", 7}, {u"LockColorData", 2}}, FALSE, {{kSource, 7}, {kMedia, 0}, {kColor, 0}}},
      {"n-up type missing: kind and its switch stay", {kLockNupKind}, {{u"LockNUPPOSTKindData", 1}}, FALSE,
       {{kSelectNup, 1}, {kNupKind, 1}, {kNupType, 0}}},
  };
  const char16_t *kAllNames[] = {u"LockTrayData", u"LockMediaData", u"LockPrnMethodData", u"LockColorData",
                                 u"LockNUPPOSTKindData", u"LockNUPTypeData", u"LockDuplexTypeData"};
  const WORD kAllLocks[] = {kLockTray, kLockMedia, kLockNupKind, kLockDuplex, kLockPrintType, kLockResolution, kLockColor};
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    for (const char16_t *name : kAllNames) DeletePrinterDataW(printer, (LPWSTR)name);
    for (WORD lock : kAllLocks) Set(lock, 0);
    for (WORD lock : c.locks) Set(lock, 1);
    for (const Stored &s : c.values) PutDword(s.name, s.value);
    for (const Expect &e : c.after) Set(e.id, 0);
    EXPECT_EQ(AdminLockApplyData(printer, context), c.result) << "row " << r << " " << c.what;
    for (const Expect &e : c.after) EXPECT_EQ(Get(e.id), e.value) << "row " << r << " " << c.what << " item " << e.id;
  }
}

// The resolution lock on the sample model's list of resolutions: items 38 and 39 take the dpi
// of the locked code, item 152 keeps its value; a code missing from the table fails the apply
// after the earlier locks were applied.
TEST_F(LockDataTest, ResolutionLockOnAListModel) {
  ASSERT_EQ(AdminLockGetResolutionKind(context), 0);
  const ResolutionEntry *entry = ResolutionFindEntry(4);  // 1200 x 1200
  ASSERT_NE(entry, nullptr);
  struct Case {
    WORD code;
    BOOL result;
    ULONGLONG w, h;
  };
  const Case cases[] = {{4, TRUE, entry->xDpi, entry->yDpi}, {99, FALSE, 1, 1}};
  for (size_t r = 0; r < std::size(cases); r++) {
    Set(kLockResolution, 1);
    Set(kLockDuplex, 1);
    PutDword(u"LockDuplexTypeData", 2);
    Set(kLockedResolution, cases[r].code);
    Set(kResW, 1);
    Set(kResH, 1);
    Set(kResBoth, 9);
    Set(kDuplexType, 0);
    EXPECT_EQ(AdminLockApplyData(printer, context), cases[r].result) << "row " << r;
    EXPECT_EQ(Get(kResW), cases[r].w) << "row " << r;
    EXPECT_EQ(Get(kResH), cases[r].h) << "row " << r;
    EXPECT_EQ(Get(kResBoth), 9u) << "row " << r << ": a list model keeps item 152";
    EXPECT_EQ(Get(kDuplexType), 2u) << "row " << r << ": the duplex lock comes first";
  }
  // Without a node for the resolution the locked code cannot be placed: the apply fails.
  CompiledModel *model = context->model;
  context->model = nullptr;
  Set(kLockedResolution, 4);
  Set(kResW, 1);
  EXPECT_EQ(AdminLockGetResolutionKind(context), -1);
  EXPECT_FALSE(AdminLockApplyData(printer, context));
  EXPECT_EQ(Get(kResW), 1u);
  context->model = model;
}

// The save writes 4 little-endian bytes per lock that is on (the print type from item 689),
// nothing for locks that are off, and stops at the first failed write.
TEST_F(LockDataTest, SaveWritesTheValueOfEachLockThatIsOn) {
  Set(kLockTray, 1);
  Set(kLockPrintType, 1);
  Set(kLockNupKind, 1);
  Set(kSource, 0x0104);
  Set(kPrnMethod, 9);
  Set(kLockPrnMethod, 3);
  Set(kNupKind, 2);
  Set(kNupType, 0x0306);
  ASSERT_TRUE(AdminLockSaveData(printer, context));
  const struct {
    const char16_t *name;
    std::string bytes;
  } want[] = {
      {u"LockTrayData", Le32(0x0104)},       {u"LockPrnMethodData", Le32(3)}, {u"LockNUPPOSTKindData", Le32(2)},
      {u"LockNUPTypeData", Le32(0x0306)},    {u"LockMediaData", "<missing>"},  {u"LockColorData", "<missing>"},
      {u"LockDuplexTypeData", "<missing>"},
  };
  for (size_t r = 0; r < std::size(want); r++)
    EXPECT_EQ(Stored(want[r].name), want[r].bytes) << "row " << r << " " << zepttest::Narrow(want[r].name);
  // A printer opened for use only cannot take the values.
  HANDLE user = nullptr;
  PRINTER_DEFAULTSW d = {nullptr, nullptr, PRINTER_ACCESS_USE};
  ASSERT_TRUE(OpenPrinterW((LPWSTR)kPrinter, &user, &d));
  EXPECT_FALSE(AdminLockSaveData(user, context));
  ClosePrinter(user);
}

// "LockDefaultData" is a whole devmode buffer: a value of any other size, or laid out on other
// area bases, leaves the administrator default devmode as it was; an exact one is taken, except
// the font-list items, which keep the context's values.
TEST_F(LockDataTest, DefaultDataIsTakenOnlyAtItsExactSize) {
  BYTE *target = context->workArea->lockDefault;
  memcpy(target, context->devmode, DEVMODE_BUFFER_SIZE);
  Set(10006, 3);  // the context's device-font count
  std::vector<BYTE> stored(context->devmode, context->devmode + DEVMODE_BUFFER_SIZE);
  stored[DEVMODE_PUBLIC_SIZE + 400] ^= 0x5a;                 // a private item the administrator chose
  *(WORD *)Field(stored.data(), 10006) = 700;                // a font count of another list
  std::vector<BYTE> otherBases = stored;
  otherBases[DEVMODE_AREA_BASES_OFFSET + 2] ^= 1;
  struct Case {
    const char *what;
    std::vector<BYTE> value;
    BOOL taken;
  };
  std::vector<BYTE> shorter(stored.begin(), stored.end() - 1), longer = stored;
  longer.push_back(0);
  const Case cases[] = {
      {"10075 bytes", shorter, FALSE},
      {"10077 bytes", longer, FALSE},
      {"other area bases", otherBases, FALSE},
      {"exact", stored, TRUE},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    memcpy(target, context->devmode, DEVMODE_BUFFER_SIZE);
    std::vector<BYTE> before(target, target + DEVMODE_BUFFER_SIZE);
    Put(LOCK_VALUE_DEFAULT, cases[r].value.data(), (DWORD)cases[r].value.size());
    EXPECT_EQ(AdminLockLoadDefaultData(printer, context), cases[r].taken) << "row " << r << " " << cases[r].what;
    std::vector<BYTE> after(target, target + DEVMODE_BUFFER_SIZE);
    if (!cases[r].taken) {
      EXPECT_TRUE(after == before) << "row " << r << " " << cases[r].what << "\n"
                                   << DescribeDifference(std::string(before.begin(), before.end()),
                                                         std::string(after.begin(), after.end()));
      continue;
    }
    EXPECT_EQ(after[DEVMODE_PUBLIC_SIZE + 400], stored[DEVMODE_PUBLIC_SIZE + 400]) << "row " << r;
    EXPECT_EQ(*(WORD *)Field(target, 10006), 3) << "row " << r << ": the context's own font count stays";
  }
  DeletePrinterDataW(printer, (LPWSTR)LOCK_VALUE_DEFAULT);
  EXPECT_FALSE(AdminLockLoadDefaultData(printer, context)) << "missing value";
}

// The stored default devmode carries no password, key or user code, their confirmation and log
// copies included (every user of the printer reads printer data), and copied back over the
// context's devmode it leaves the context's font lists described as they are.
TEST_F(LockDataTest, DefaultDataIsStoredWithoutSecretsAndCopiedBackWithTheContextsFonts) {
  BYTE *admin = context->workArea->lockDefault;
  memcpy(admin, context->devmode, DEVMODE_BUFFER_SIZE);
  const WORD kSecrets[] = {203, 207, 208, 610, 682, 1113, 1114, 1115, 1116, 10003, 10273};
  // Every secret category's own item is among them.
  for (const JobInfoCategoryRow &category : kJobInfoCategories) {
    if (category.maskBit & JOB_INFO_MASK_SECRETS) {
      EXPECT_NE(std::find(std::begin(kSecrets), std::end(kSecrets), category.item), std::end(kSecrets))
          << category.item;
    }
  }
  for (WORD id : kSecrets) {
    const ItemRow *row = ItemFindById(context, id);
    ASSERT_NE(row, nullptr) << id;
    memset(Field(admin, id), 'k', ItemTypeGetSize(row->type) - 1);
  }
  const WORD kKept = 209;  // an ordinary item comes through as it is
  *Field(admin, kKept) = 2;
  ASSERT_TRUE(AdminLockSaveDefaultData(printer, context));
  std::string bytes = Stored(LOCK_VALUE_DEFAULT);
  ASSERT_EQ(bytes.size(), DEVMODE_BUFFER_SIZE);
  std::vector<BYTE> stored(bytes.begin(), bytes.end());
  for (WORD id : kSecrets) {
    const ItemRow *row = ItemFindById(context, id);
    std::vector<BYTE> zero(ItemTypeGetSize(row->type), 0);
    EXPECT_EQ(memcmp(Field(stored.data(), id), zero.data(), zero.size()), 0) << "item " << id;
  }
  EXPECT_EQ(*Field(stored.data(), kKept), 2);
  EXPECT_EQ(*Field(admin, 203), 'k') << "the context's own buffer keeps its values";

  *(WORD *)Field(admin, 10006) = 500;
  Set(10006, 2);
  ASSERT_TRUE(AdminLockCopyDefaultToDevmode(context));
  EXPECT_EQ(Get(10006), 2u);
  EXPECT_EQ(Get(kKept), 2u);
}

// The custom media list round-trips through printer data; a stored count larger than the
// records read, or than the 16 slots, is cut to them.
TEST_F(LockDataTest, CustomMediaRoundTripAndStoredCountsOutOfRange) {
  const CustomMediaSlot *slots = CustomMediaGetSlotTable();
  Set(1494, 16);
  CustomMediaReset(context);
  EXPECT_EQ(Get(1495), 16u);
  EXPECT_EQ(Get(slots[0].quotItem), 1u);
  Set(1495, 3);
  Set(slots[1].quotItem, 7);
  Set(slots[1].charSetItem, 128);
  const char kName[] = "Heavy card";
  std::vector<char> name(300, 0);
  memcpy(name.data(), kName, sizeof kName);
  Set(slots[1].nameItem, (ULONGLONG)(ULONG_PTR)name.data());
  ASSERT_TRUE(CustomMediaSave(printer, context));
  EXPECT_EQ(Stored(CUSTOM_MEDIA_VALUE_COUNT), std::string("\x03\x00", 2));
  ASSERT_EQ(Stored(CUSTOM_MEDIA_VALUE_DATA).size(), 16 * sizeof(CustomMediaRecord));

  CustomMediaReset(context);
  ASSERT_TRUE(CustomMediaLoad(printer, context));
  EXPECT_EQ(Get(1495), 3u);
  EXPECT_EQ(Get(slots[1].quotItem), 7u);
  EXPECT_EQ(Get(slots[1].charSetItem), 128u);
  EXPECT_STREQ((const char *)ItemGetAddress(context, ItemFindById(context, slots[1].nameItem)), kName);

  std::string data = Stored(CUSTOM_MEDIA_VALUE_DATA);
  struct Case {
    WORD count;
    DWORD records;
    ULONGLONG used;
  };
  const Case cases[] = {{40, 16, 16}, {40, 2, 2}, {5, 16, 5}};
  for (size_t r = 0; r < std::size(cases); r++) {
    Put(CUSTOM_MEDIA_VALUE_COUNT, &cases[r].count, 2);
    Put(CUSTOM_MEDIA_VALUE_DATA, data.data(), cases[r].records * sizeof(CustomMediaRecord));
    EXPECT_TRUE(CustomMediaLoad(printer, context)) << "row " << r;
    EXPECT_EQ(Get(1495), cases[r].used) << "row " << r;
  }
  // A stored name without its terminator ends within the item.
  std::string unterminated = data;
  memset(&unterminated[sizeof(CustomMediaRecord) + 8], 'x', CUSTOM_MEDIA_NAME_BYTES);
  Put(CUSTOM_MEDIA_VALUE_DATA, unterminated.data(), (DWORD)unterminated.size());
  ASSERT_TRUE(CustomMediaLoad(printer, context));
  const ItemRow *nameRow = ItemFindById(context, slots[1].nameItem);
  EXPECT_EQ(strlen((const char *)ItemGetAddress(context, nameRow)), ItemTypeGetSize(nameRow->type) - 1);

  DeletePrinterDataW(printer, (LPWSTR)CUSTOM_MEDIA_VALUE_DATA);
  EXPECT_FALSE(CustomMediaLoad(printer, context)) << "records missing";
  EXPECT_EQ(Get(1495), 16u) << "a failed load leaves the reset list";
}

// The user's "Enabled" switch: 1 gives 2, 0 gives 1, anything else 0; a missing value fails.
TEST_F(LockDataTest, UserSettingsSwitchIsMapped) {
  const struct {
    bool present;
    DWORD stored;
    BOOL result;
    DWORD mapped;
  } cases[] = {{true, 1, TRUE, 2}, {true, 0, TRUE, 1}, {true, 7, TRUE, 0}, {false, 0, FALSE, 0}};
  for (size_t r = 0; r < std::size(cases); r++) {
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\ZORVA\\DRIVER\\SETTINGS", 0, nullptr, 0,
                                             KEY_ALL_ACCESS, nullptr, &key, nullptr));
    if (cases[r].present)
      RegSetValueExW(key, u"Enabled", 0, REG_DWORD, (const BYTE *)&cases[r].stored, 4);
    else
      RegDeleteValueW(key, u"Enabled");
    RegCloseKey(key);
    DWORD mapped = 99;
    EXPECT_EQ(RegGetUserSettingsEnabled(&mapped), cases[r].result) << "row " << r;
    EXPECT_EQ(mapped, cases[r].mapped) << "row " << r;
  }
}

}  // namespace

}  // namespace test_storage_lock_data
