// The handlers of status identifiers 38-58 and 257-269 called as the cores call them, on an
// open handle: colour values landing in the object variants, the header and footer's parts
// mask and sizes, the extended sub-codes per API version (the punch-name buffer never written
// through), the track ID, the preset's name and comment, copy guard, the manual tray, and the
// identifiers a model without the capability answers with -1.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/catalogue/tables.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/item_values.h"
#include "core/system/memory.h"
#include "exclude/api/api_handles.h"
#include "core/devmode/devmode_layout.h"
#include "exclude/api/status_ids_objects.h"
#include "tests/exclude/api/status_objects_support.h"
#include "zeptsim/users.h"

namespace test_status_ids_objects {

namespace {

using statustest::kGuard;
using statustest::Structure;
using StatusObjectsTest = statustest::StatusObjectsTest;

// Items the tests read and set.
constexpr WORD kItemBrightness = 138;        // zdmBrightness
constexpr WORD kItemBrightnessText = 970;    // wdmBrightnessText
constexpr WORD kItemBrightnessLine = 971;    // wdmBrightnessLine
constexpr WORD kItemBrightnessImage = 972;   // wdmBrightnessImage
constexpr WORD kItemAdjustMode = 128;        // zdmAdjustMode
constexpr WORD kItemAdjustObject = 129;      // zdmAdjustObject
constexpr WORD kItemHfDate = 100;            // zdmHFFuncSelectDate
constexpr WORD kItemHfPage = 101;            // zdmHFFuncSelectPage
constexpr WORD kItemHfString = 102;          // zdmHFFuncSelectString
constexpr WORD kItemMargin = 67;             // zdmFuncSelectMargin
constexpr WORD kItemPresetNo = 37;           // zdmPresetNo
constexpr WORD kItemManualTrayOn = 386;      // zdmExtOutput2OrientationManualTray
constexpr WORD kItemFold = 78;               // zdmFuncSelectFold
constexpr WORD kItemCopyProtect = 79;        // zdmFuncSelectCopyProtect
constexpr WORD kItemCopyGuard = 515;         // zdmCopyProtectFuncSelectCopyGuard
constexpr WORD kItemCopyProtectText = 524;   // zdmCopyProtectChar
constexpr WORD kItemTrackId = 598;           // zdmTrackID
constexpr WORD kItemUserCode = 203;          // zdmUserCode

// A brightness and a contrast the model lets range from -50 to 50.
constexpr char kColorModel[] =
    "*OpenUI *ZVX_IDC_USER_QUALITY_EDIT_BRIGHTNESS: Numeric\n*NumericValue: 3 \"1 0 -50 50 0 0 0 0\"\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_USER_QUALITY_EDIT_CONTRAST: Numeric\n*NumericValue: 3 \"1 0 -50 50 0 0 0 0\"\n*CloseUI\n";

// A brightness lands in the item the adjustment mode and object choose; the check compares with
// that item and a get reports the base and the three variants.
TEST_F(StatusObjectsTest, ColorValueLandsInTheObjectVariant) {
  UseModelWith(kColorModel);
  Open(16);
  struct Row {
    DWORD mode;
    DWORD object;
    SHORT value;
    WORD item;
  };
  static const Row kRows[] = {
      {0, 2, 20, kItemBrightness},
      {1, 0, -10, kItemBrightnessText},
      {1, 1, 15, kItemBrightnessLine},
      {1, 2, 30, kItemBrightnessImage},
  };
  static const WORD kAll[] = {kItemBrightness, kItemBrightnessText, kItemBrightnessLine, kItemBrightnessImage};
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    for (WORD item : kAll) ItemSetValueById(context, item, 0);
    ItemSetValueById(context, kItemAdjustMode, r.mode);
    ItemSetValueById(context, kItemAdjustObject, r.object);
    Structure s(32);
    s.Put16(8, r.value);
    EXPECT_EQ(1u, Set(40, s)) << i;
    for (WORD item : kAll) EXPECT_EQ(item == r.item ? r.value : 0, (SHORT)Item(item)) << i << " item " << item;
    EXPECT_EQ(1u, Check(40, s)) << i;
    Structure got(32);
    EXPECT_EQ(32, Get(40, &got)) << i;
    for (size_t k = 0; k < std::size(kAll); k++) EXPECT_EQ((SHORT)Item(kAll[k]), got.At16(8 + 2 * k)) << i << " " << k;
    EXPECT_TRUE(got.GuardIntact()) << i;
    // The rules moved the value elsewhere: the check no longer holds.
    ItemSetValueById(context, r.item, (ULONGLONG)(LONG)(r.value + 1));
    EXPECT_EQ((DWORD)-1, Check(40, s)) << i;
  }
  EXPECT_EQ(32, Get(40, nullptr));
}

// Values the model does not take, and colour mode 255 that only the API offers (this model
// offers no colour modes), are refused and write nothing.
TEST_F(StatusObjectsTest, RefusedColorValuesWriteNothing) {
  UseModelWith(kColorModel);
  Open(16);
  struct Row {
    DWORD id;
    DWORD mode;
    DWORD object;
    SHORT value;
  };
  static const Row kRows[] = {
      {40, 0, 0, 51}, {40, 1, 2, -51}, {41, 1, 0, 300}, {39, 1, 0, 255}, {39, 0, 0, 255}, {39, 1, 2, 255},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    ItemSetValueById(context, kItemAdjustMode, r.mode);
    ItemSetValueById(context, kItemAdjustObject, r.object);
    std::vector<BYTE> before(CtxGetDevmode(context), CtxGetDevmode(context) + DevmodeGetBufferSize());
    Structure s(32);
    s.Put16(8, r.value);
    EXPECT_EQ((DWORD)-1, Set(r.id, s)) << i;
    EXPECT_EQ(0, memcmp(before.data(), CtxGetDevmode(context), before.size())) << i;
  }
}

// The parts mask is cut to its three bits in the caller's structure; no part switches all three
// off without looking at the font.
TEST_F(StatusObjectsTest, HeaderFooterPartsMask) {
  Open(16);
  struct Row {
    DWORD mask;
    DWORD written;
    DWORD result;
  };
  static const Row kRows[] = {
      {0x0F, 0x07, (DWORD)-1},  // the sample model has no position nodes: refused after the cut
      {0x08, 0x00, 1},
      {0x00, 0x00, 1},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    for (WORD item : {kItemHfDate, kItemHfPage, kItemHfString}) ItemSetValueById(context, item, 1);
    LONG margin = Item(kItemMargin);
    Structure s(104);
    s.Put(4, kRows[i].mask);
    s.PutText(8, "");  // no font
    EXPECT_EQ(kRows[i].result, Set(47, s)) << i;
    EXPECT_EQ(kRows[i].written, s.At(4)) << i;
    if (kRows[i].result != 1) continue;
    for (WORD item : {kItemHfDate, kItemHfPage, kItemHfString}) EXPECT_EQ(0, Item(item)) << i << " " << item;
    EXPECT_EQ(margin, Item(kItemMargin)) << i;
    EXPECT_EQ(1u, Check(47, s)) << i;
  }
}

// Header and footer nodes: three positions, some forms, and a font size from 6 to 72.
constexpr char kHeaderFooterModel[] =
    "*OpenUI *ZVX_IDC_HF_CHOICE_DATE_POS: PickOne\n"
    "*ZVX_IDC_HF_CHOICE_DATE_POS: IDList {IDS_HF_POS_TR IDS_HF_POS_TL IDS_HF_POS_BC}\n"
    "*DefaultZVX_IDC_HF_CHOICE_DATE_POS: IDS_HF_POS_TR\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_HF_CHOICE_DATE_FORM: PickOne\n"
    "*ZVX_IDC_HF_CHOICE_DATE_FORM: IDList {IDS_HF_DATE_FORM_MDY_SLASH IDS_HF_DATE_FORM_YMD_DOT}\n"
    "*DefaultZVX_IDC_HF_CHOICE_DATE_FORM: IDS_HF_DATE_FORM_MDY_SLASH\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_HF_CHOICE_PAGE_POS: PickOne\n*ZVX_IDC_HF_CHOICE_PAGE_POS: IDList {IDS_HF_POS_TR IDS_HF_POS_BC}\n"
    "*DefaultZVX_IDC_HF_CHOICE_PAGE_POS: IDS_HF_POS_BC\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_HF_CHOICE_PAGE_FORM: PickOne\n"
    "*ZVX_IDC_HF_CHOICE_PAGE_FORM: IDList {IDS_HF_PAGE_FORM_NUMONLY IDS_HF_PAGE_FORM_HYPHEN}\n"
    "*DefaultZVX_IDC_HF_CHOICE_PAGE_FORM: IDS_HF_PAGE_FORM_NUMONLY\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_HF_CHOICE_STR_POS: PickOne\n*ZVX_IDC_HF_CHOICE_STR_POS: IDList {IDS_HF_POS_TC IDS_HF_POS_BL}\n"
    "*DefaultZVX_IDC_HF_CHOICE_STR_POS: IDS_HF_POS_TC\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_HF_CHOICE_STR_FORM: PickOne\n"
    "*ZVX_IDC_HF_CHOICE_STR_FORM: IDList {IDS_HF_STR_FORM_FILE IDS_HF_STR_FORM_STRING}\n"
    "*DefaultZVX_IDC_HF_CHOICE_STR_FORM: IDS_HF_STR_FORM_FILE\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_HF_EDIT_SIZE: Numeric\n*NumericValue: 3 \"1 10 6 72 0 0 0 0\"\n*CloseUI\n";

// A header and footer the model takes is written with the margin function on and reads back as
// given; a face that is not installed, an empty string to print, a value the model lacks or a
// string without its terminator refuses it.
TEST_F(StatusObjectsTest, HeaderFooterWrittenAndRefused) {
  UseModelWith(kHeaderFooterModel);
  Open(16);
  auto make = [](Structure &s) {
    s.Put(4, 0x0F);
    s.PutText(8, "DejaVu Sans");
    s.Put(40, 12);
    s.Put(44, 2);
    s.Put(48, 4);
    s.Put(52, 6);
    s.Put(56, 2);
    s.Put(60, 5);
    s.Put(64, 2);
    s.PutText(68, "CONFIDENTIAL");
  };
  ItemSetValueById(context, kItemMargin, 0);
  Structure s(108, 2);
  make(s);
  ClearError();
  EXPECT_EQ(1u, Set(47, s));
  EXPECT_EQ(7u, s.At(4));
  for (WORD item : {kItemHfDate, kItemHfPage, kItemHfString, kItemMargin}) EXPECT_EQ(1, Item(item)) << item;
  EXPECT_EQ("CONFIDENTIAL", ItemText(114));
  EXPECT_EQ("DejaVu Sans", ItemText(115));
  EXPECT_EQ(1u, Check(47, s));
  Structure got(108, 2);
  EXPECT_EQ(108, Get(47, &got, 2));
  for (size_t offset = 4; offset < 108; offset += 4)
    if (offset < 8 || offset >= 40) {
      if (offset >= 68 && offset < 104) continue;
      EXPECT_EQ(s.At(offset), got.At(offset)) << offset;
    }
  EXPECT_EQ("DejaVu Sans", got.Text(8));
  EXPECT_EQ("CONFIDENTIAL", got.Text(68));
  EXPECT_EQ(0u, got.At(104));  // the model does not offer the order
  // The string differs from the stored one: the check refuses.
  s.PutText(68, "OTHER");
  EXPECT_EQ((DWORD)-1, Check(47, s));

  struct Row {
    size_t offset;
    const char *text;  // null: the number below
    DWORD number;
    LONG error;
  };
  static const Row kRows[] = {
      {8, "No Such Face", 0, 8},
      {8, "", 0, 0},
      {68, "", 0, 0},
      {44, nullptr, 4, 0},   // a position the model lacks
      {56, nullptr, 3, 0},   // a page form the model lacks
      {40, nullptr, 80, 0},  // a font size beyond 72
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    Structure bad(108, 2);
    make(bad);
    if (kRows[i].text)
      bad.PutText(kRows[i].offset, kRows[i].text);
    else
      bad.Put(kRows[i].offset, kRows[i].number);
    ClearError();
    EXPECT_EQ((DWORD)-1, Set(47, bad)) << i;
    EXPECT_EQ(kRows[i].error, Error()) << i;
  }
  Structure open(108, 2);
  make(open);
  memset(open.bytes.data() + 68, 'S', 36);  // no terminator inside the field
  EXPECT_EQ((DWORD)-1, Set(47, open));
}

// The header and footer's size follows the caller's version and the API version in force.
TEST_F(StatusObjectsTest, HeaderFooterSizes) {
  struct Row {
    DWORD api;
    DWORD version;
    LONG size;
    LONG error;  // -1: not looked at; a version the API lacks leaves the error to the get core
  };
  static const Row kRows[] = {
      {16, 1, 104, -1}, {16, 2, 108, -1}, {10, 2, 108, -1}, {9, 2, -1, 0}, {9, 1, 104, -1},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    Open(r.api);
    ClearError();
    Structure s(108, r.version);
    memset(s.bytes.data() + 104, 0x5A, 4);
    EXPECT_EQ(r.size, Get(47, &s, r.version)) << i;
    if (r.error >= 0) {
      EXPECT_EQ(r.error, Error()) << i;
    }
    if (r.size == 104) {
      EXPECT_EQ(0x5A, s.bytes[104]) << i;  // a version-1 caller's order is not written
    }
    EXPECT_TRUE(s.GuardIntact()) << i;
    ApiDisable(handle);
    handles.pop_back();
  }
}

// Each sub-code of id 50 is taken from its API version on; below it a set is accepted and does
// nothing.
TEST_F(StatusObjectsTest, ExtendedSetBySubCodeAndVersion) {
  struct Row {
    DWORD api;
    DWORD sub;
    DWORD value;  // +24
    DWORD result;
    LONG error;  // 0: none stored
  };
  static const Row kRows[] = {
      {11, 250, 0, 1, 0},   {12, 250, 0, (DWORD)-1, 12}, {12, 248, 0, (DWORD)-1, 12}, {12, 253, 0, (DWORD)-1, 12},
      {11, 247, 3, 1, 0},   {12, 247, 256, (DWORD)-1, 0}, {12, 247, 0, (DWORD)-1, 0}, {12, 246, 0, 1, 0},
      {11, 254, 1, 1, 0},   {16, 999, 0, 1, 0},           {16, 255, 0, 1, 0},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    Open(r.api);
    ClearError();
    std::vector<BYTE> before(CtxGetDevmode(context), CtxGetDevmode(context) + DevmodeGetBufferSize());
    Structure s(300);
    s.Put(4, r.sub);
    s.Put(24, r.value);
    EXPECT_EQ(r.result, Set(50, s)) << i;
    EXPECT_EQ(r.error, Error()) << i;
    EXPECT_EQ(0, memcmp(before.data(), CtxGetDevmode(context), before.size())) << i;
    EXPECT_EQ(1u, Check(50, s)) << i;
    ApiDisable(handle);
    handles.pop_back();
  }
}

// A get of id 50 answers 300 for every sub-code; below a sub-code's version, and for the punch
// names this build never lists, the caller's structure is left as it was. The address at +28 is
// never written through.
TEST_F(StatusObjectsTest, ExtendedGetBySubCodeAndVersion) {
  struct Row {
    DWORD api;
    DWORD sub;
    DWORD mode;     // +24
    DWORD address;  // +28
    LONG result;
    LONG error;
  };
  static const Row kRows[] = {
      {11, 250, 7, 9, 300, 0},       {9, 256, 7, 9, 300, 0},       {12, 247, 7, 9, -1, 13},
      {12, 248, 2, 9, -1, 7},        {12, 248, 1, 0, -1, 7},       {12, 248, 1, 0x1234, 300, 0},
      {12, 248, 0, 0x1234, 300, 0},  {11, 248, 5, 0, 300, 0},      {12, 246, 7, 9, 300, 0},
      {16, 999, 7, 9, 300, 0},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    Open(r.api);
    ClearError();
    EXPECT_EQ(300, Get(50, nullptr)) << i;
    Structure s(300);
    s.Put(4, r.sub);
    s.Put(24, r.mode);
    s.Put(28, r.address);
    std::vector<BYTE> given = s.bytes;
    EXPECT_EQ(r.result, Get(50, &s)) << i;
    EXPECT_EQ(r.error, Error()) << i;
    EXPECT_EQ(given, s.bytes) << i;
    ApiDisable(handle);
    handles.pop_back();
  }
}

// Sub-code 0 reports the driver's version text and the core's version; 249-254 report their
// items (0 for a finishing item the model does not offer).
TEST_F(StatusObjectsTest, ExtendedVersionsAndItems) {
  Open(16);
  Structure s(300);
  s.Put(4, 0);
  EXPECT_EQ(300, Get(50, &s));
  std::u16string wide = context->descriptor->slots[DESC_MODEL_FILE_VERSION].text;
  EXPECT_EQ(std::string(wide.begin(), wide.end()), s.Text(8).substr(0, 32));
  EXPECT_EQ("6.650", s.Text(40));
  EXPECT_TRUE(s.GuardIntact());

  ItemSetValueById(context, 704, 0x15);  // zdmJobBinder
  Structure binder(300);
  binder.Put(4, 254);
  EXPECT_EQ(300, Get(50, &binder));
  EXPECT_EQ(0x15u, binder.At(24));
  EXPECT_EQ(1u, Check(50, binder));
  binder.Put(24, 0x14);
  EXPECT_EQ((DWORD)-1, Check(50, binder));

  Structure rotation(300);
  rotation.Put(4, 249);
  rotation.Put(24, 77);
  EXPECT_EQ(300, Get(50, &rotation));
  EXPECT_EQ(0u, rotation.At(24));
}

// Sub-code 246 sets the user code from API version 13: only where the initial dialog shows its
// user-code button, only for an administrator (14), and only 1 to 8 digits (a character other
// than a digit: 11). A get reports the button and the code.
TEST_F(StatusObjectsTest, UserCodeByAdministrator) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  Open(16);
  struct Row {
    bool button;
    const char *user;
    const char *code;
    DWORD result;
    LONG error;
  };
  static const Row kRows[] = {
      {true, "Administrator", "00001234", 1, 0},
      {true, "Administrator", "87654321", 1, 0},
      {true, "Administrator", "123456789", (DWORD)-1, 0},
      {true, "Administrator", "", (DWORD)-1, 0},
      {true, "Administrator", "12a4", (DWORD)-1, 11},
      {true, "Administrator", "123456789a", (DWORD)-1, 11},
      {true, "alice", "1234", (DWORD)-1, 14},
      {false, "Administrator", "1234", (DWORD)-1, 0},
  };
  PageRecord *page = PageFindById(context, 1010);  // ZVX_IDD_DIALOG_INIT
  ASSERT_NE(nullptr, page);
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    // The button as the dialog's template would bind it.
    MemFree(page->controls);
    page->controls = nullptr;
    page->controlCount = 0;
    if (r.button) {
      page->controls = (ControlRecord *)MemAllocZeroed(sizeof(ControlRecord));
      ASSERT_NE(nullptr, page->controls);
      page->controls[0].symbol = 585;  // ZVX_IDC_INIT_BUTTON_USERCODE
      page->controls[0].controlId = 1201;
      page->controlCount = 1;
    }
    ASSERT_TRUE(ZeptProcessSetUser(r.user, 1)) << i;
    StatusItemTextSet(context, kItemUserCode, "55");
    ClearError();
    Structure s(300);
    s.Put(4, 246);
    s.PutText(40, r.code);
    EXPECT_EQ(r.result, Set(50, s)) << i;
    EXPECT_EQ(r.error, Error()) << i;
    EXPECT_EQ(r.result == 1 ? std::string(r.code) : "55", ItemText(kItemUserCode)) << i;
    Structure got(300);
    got.Put(4, 246);
    EXPECT_EQ(300, Get(50, &got)) << i;
    EXPECT_EQ(r.button ? 1u : 0u, got.At(24)) << i;
    EXPECT_EQ(ItemText(kItemUserCode), got.Text(40)) << i;
  }
  ZeptProcessSetUser("Administrator", 1);
  // Below API version 13 the sub-code is accepted and does nothing.
  ApiSetVersion(12);
  Structure s(300);
  s.Put(4, 246);
  s.PutText(40, "x");
  EXPECT_EQ(1u, Set(50, s));
  EXPECT_EQ("55", ItemText(kItemUserCode));
}

// The track ID takes the first 20 characters; a text with a control character or a double
// quote is refused. A get pads it with zeros to 20 bytes and writes nothing after them.
TEST_F(StatusObjectsTest, TrackId) {
  Open(16);
  struct Row {
    const char *text;
    DWORD result;
    const char *stored;
  };
  static const Row kRows[] = {
      {"JOB-7", 1, "JOB-7"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1, "ABCDEFGHIJKLMNOPQRST"},
      {"", 1, ""},
      {"A\"B", (DWORD)-1, nullptr},
      {"A\tB", (DWORD)-1, nullptr},
      {"A\x7f" "B", (DWORD)-1, nullptr},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    StatusItemTextSet(context, kItemTrackId, "BEFORE");
    Structure s(300);
    s.Put(4, 256);
    s.PutText(40, r.text);
    EXPECT_EQ(r.result, Set(50, s)) << i;
    EXPECT_EQ(r.stored ? r.stored : "BEFORE", ItemText(kItemTrackId)) << i;
    Structure got(300);
    memset(got.bytes.data() + 40, 'x', 260);
    got.Put(4, 256);
    EXPECT_EQ(300, Get(50, &got)) << i;
    std::string expect = r.stored ? r.stored : "BEFORE";
    expect.resize(20, '\0');
    EXPECT_EQ(expect, std::string((const char *)got.bytes.data() + 40, 20)) << i;
    EXPECT_EQ('x', got.bytes[60]) << i;
  }
  // A text without its terminator inside the structure is refused.
  Structure open(300);
  open.Put(4, 256);
  memset(open.bytes.data() + 40, 'A', 260);
  EXPECT_EQ((DWORD)-1, Set(50, open));
}

// The preset's name and comment come from the printer's section of the user settings file;
// +816 = 0 asks for the current preset from API version 14.
TEST_F(StatusObjectsTest, PresetNameAndComment) {
  Open(16);
  std::u16string file = PathGetUserSettingsFile(context);
  CreateDirectoryW(file.substr(0, file.rfind(u'\\')).c_str(), nullptr);
  std::u16string section = IniGetPrinterSection(context);
  ASSERT_TRUE(WritePrivateProfileStringW(section.c_str(), u"Count", u"2", file.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringW(section.c_str(), u"PresetList0Name", u"Office", file.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringW(section.c_str(), u"PresetList1Name", u"Draft", file.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringW(section.c_str(), u"PresetList1Comment", u"two\\nlines", file.c_str()));
  struct Row {
    DWORD api;
    DWORD version;
    DWORD number;
    LONG presetNo;
    LONG result;
    LONG error;
    const char *name;
    const char *comment;
  };
  static const Row kRows[] = {
      {16, 2, 2, 0, 824, 0, "Draft", "two\r\nlines"},
      {16, 2, 1, 1, 824, 0, "Office", ""},
      {16, 2, 0, 1, 824, 0, "Draft", "two\r\nlines"},
      {16, 2, 0, -1, 824, 0, "", ""},
      {13, 2, 0, 0, -1, 7, nullptr, nullptr},
      {16, 2, 3, 0, -1, 7, nullptr, nullptr},
      {16, 2, 17, 0, -1, 7, nullptr, nullptr},
      {10, 2, 1, 0, -1, 0, nullptr, nullptr},  // the get core stores 6
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    ApiSetVersion(r.api);
    ClearError();
    ItemSetValueById(context, kItemPresetNo, (ULONGLONG)r.presetNo);
    Structure s(824, r.version);
    memset(s.bytes.data() + 264, 'x', 550);
    s.Put(816, r.number);
    EXPECT_EQ(824, Get(56, nullptr)) << i;
    EXPECT_EQ(r.result, Get(56, &s, r.version)) << i;
    EXPECT_EQ(r.error, Error()) << i;
    if (r.name) {
      EXPECT_EQ(r.name, s.Text(264)) << i;
      EXPECT_EQ(r.comment, s.Text(301)) << i;
    }
    EXPECT_TRUE(s.GuardIntact()) << i;
  }
  // The check compares the number with the current preset.
  ItemSetValueById(context, kItemPresetNo, 1);
  Structure s(824, 2);
  s.Put(816, 2);
  EXPECT_EQ(1u, Check(56, s));
  s.Put(816, 1);
  EXPECT_EQ((DWORD)-1, Check(56, s));
  // Numbers the list does not have are refused before anything is loaded.
  for (DWORD number : {0u, 3u, 17u, 0xFFFFFFFFu}) {
    Structure bad(824, 2);
    bad.Put(816, number);
    EXPECT_EQ((DWORD)-1, Set(56, bad)) << number;
    EXPECT_EQ(1, Item(kItemPresetNo)) << number;
  }
  Structure first(824, 1);
  first.Put(816, 1);
  EXPECT_EQ((DWORD)-1, Set(56, first));  // version 1 has no preset number
}

// A model without the capability answers -1 to a get, also to a size query.
TEST_F(StatusObjectsTest, GetsWithoutTheCapability) {
  Open(16);
  for (DWORD id : {52u, 53u, 54u, 55u, 57u, 265u, 266u, 267u, 268u, 269u}) {
    EXPECT_EQ(-1, Get(id, nullptr)) << id;
    Structure s(172);
    EXPECT_EQ(-1, Get(id, &s)) << id;
    EXPECT_TRUE(s.GuardIntact()) << id;
  }
  for (DWORD id : {52u, 53u, 57u, 265u, 266u, 268u}) {
    Structure s(32);
    s.Put(4, 1);
    EXPECT_EQ((DWORD)-1, Set(id, s)) << id;
  }
}

// Copy guard: mode 1 switches the guard on and clears the text; mode 0 only switches the
// function off; unknown modes are refused.
TEST_F(StatusObjectsTest, CopyGuardModes) {
  Open(16);
  StatusItemTextSet(context, kItemCopyProtectText, "SECRET");
  Structure guard(172);
  guard.Put(4, 1);
  guard.PutText(24, "IGNORED");
  EXPECT_EQ(1u, Set(55, guard));
  EXPECT_EQ(1, Item(kItemCopyProtect));
  EXPECT_EQ(1, Item(kItemCopyGuard));
  EXPECT_EQ("", ItemText(kItemCopyProtectText));
  EXPECT_EQ(1u, Check(55, guard));

  Structure off(172);
  off.Put(4, 0);
  EXPECT_EQ(1u, Set(55, off));
  EXPECT_EQ(0, Item(kItemCopyProtect));
  EXPECT_EQ(1, Item(kItemCopyGuard));
  EXPECT_EQ(1u, Check(55, off));
  EXPECT_EQ((DWORD)-1, Check(55, guard));  // the function is off now

  for (DWORD mode : {4u, 64u, 0xFFFFFFFFu}) {
    Structure bad(172);
    bad.Put(4, mode);
    EXPECT_EQ((DWORD)-1, Set(55, bad)) << mode;
  }
  // A pattern needs a font the model can size: this model has none.
  Structure pattern(172);
  pattern.Put(4, 3);
  pattern.PutText(24, "COPY");
  pattern.PutText(89, "Arial");
  EXPECT_EQ((DWORD)-1, Set(55, pattern));
}

// The check of a copy-protection pattern compares what the set wrote. Position 64 is the
// repeated pattern on a model without that position, and a plain position where the model has
// it: both forms hold.
TEST_F(StatusObjectsTest, CopyProtectCheck) {
  Open(16);
  struct Row {
    DWORD mode;
    DWORD position;    // asked
    DWORD repeat;      // stored
    DWORD stored;      // stored position
    DWORD background;  // asked
    DWORD outline;
    DWORD white;
    DWORD maskAsked;
    DWORD maskPattern;
    DWORD result;
  };
  static const Row kRows[] = {
      {3, 64, 1, 0, 0, 0, 0, 0, 0, 1},            // repeated
      {3, 64, 0, 64, 0, 0, 0, 0, 0, 1},           // a model with position 64
      {3, 64, 0, 3, 0, 0, 0, 0, 0, (DWORD)-1},
      {3, 3, 1, 3, 0, 0, 0, 0, 0, (DWORD)-1},     // repeat on where a position was asked
      {3, 3, 0, 3, 3, 1, 0, 0, 0, 1},
      {3, 3, 0, 3, 3, 1, 1, 0, 0, (DWORD)-1},
      {3, 3, 0, 3, 0, 1, 0, 0, 0, (DWORD)-1},
      {2, 3, 0, 3, 255, 0, 1, 5, 1, 1},
      {2, 3, 0, 3, 255, 0, 0, 5, 1, (DWORD)-1},   // white background off
      {2, 3, 0, 3, 0, 0, 0, 0, 1, (DWORD)-1},     // mask pattern on without a mask asked
      {2, 3, 0, 3, 0, 0, 0, 5, 0, (DWORD)-1},     // mask asked, pattern off
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    ItemSetValueById(context, kItemCopyProtect, 1);
    ItemSetValueById(context, kItemCopyGuard, r.mode == 3 ? 1 : 0);
    StatusItemTextSet(context, kItemCopyProtectText, "COPY");
    StatusItemTextSet(context, 525, "DejaVu Sans");  // zdmCopyProtectFontName
    ItemSetValueById(context, 527, 36);              // zdmCopyProtectFontPoint
    ItemSetValueById(context, 526, 1);               // zdmCopyProtectFontStyle
    ItemSetValueById(context, 519, r.repeat);        // zdmCopyProtectFuncSelectRepeat
    ItemSetValueById(context, 523, r.stored);        // zdmCopyProtectPosi
    ItemSetValueById(context, 520, 1);               // zdmCopyProtectFuncSelectReverse
    ItemSetValueById(context, 529, 40);              // zdmCopyProtectLinePitch
    ItemSetValueById(context, 528, 45);              // zdmCopyProtectAngle
    ItemSetValueById(context, 517, r.outline);       // zdmCopyProtectFuncSelectOutline
    ItemSetValueById(context, 518, r.white);         // zdmCopyProtectFuncSelectWhiteBackground
    ItemSetValueById(context, 516, r.maskPattern);   // zdmCopyProtectFuncSelectMaskPattern
    ItemSetValueById(context, 522, 5);               // zdmCopyProtectTileMask
    Structure s(172);
    s.Put(4, r.mode);
    s.Put(16, r.maskAsked);
    s.PutText(24, "COPY");
    s.PutText(89, "DejaVu Sans");
    s.Put(124, 36);
    s.Put(128, 1);
    s.Put(132, 45);
    s.Put(136, r.position);
    s.Put(140, 40);
    s.Put(144, 1);
    s.Put(148, r.background);
    s.Put(8, (DWORD)Item(512));
    s.Put(12, (DWORD)Item(513));
    s.Put(20, (DWORD)Item(514));
    EXPECT_EQ(r.result, Check(55, s)) << i;
  }
}

// The manual tray: 0 switches it off without looking at the orientation; the fold function is
// switched off by +28 = 0 whatever its type.
TEST_F(StatusObjectsTest, SwitchedOffSettings) {
  Open(16);
  ItemSetValueById(context, kItemManualTrayOn, 1);
  Structure tray(32);
  tray.Put(4, 0);
  tray.Put(8, 77);
  EXPECT_EQ(1u, Set(58, tray));
  EXPECT_EQ(0, Item(kItemManualTrayOn));
  EXPECT_EQ(1u, Check(58, tray));
  Structure got(32);
  EXPECT_EQ(32, Get(58, &got));
  EXPECT_EQ(0u, got.At(4));

  ItemSetValueById(context, kItemFold, 1);
  Structure fold(32);
  fold.Put(4, 99);
  fold.Put(28, 0);
  EXPECT_EQ(1u, Set(51, fold));
  EXPECT_EQ(0, Item(kItemFold));
  fold.Put(28, 1);
  EXPECT_EQ((DWORD)-1, Set(51, fold));  // the model has no fold types
}

}  // namespace

}  // namespace test_status_ids_objects
