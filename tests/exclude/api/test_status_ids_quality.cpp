// The quality macros and toner save (status identifiers 262 and 264) on models that offer the
// print-macro and balance-macro choices, both or only the balance macros.
#include <gtest/gtest.h>

#include <string>

#include <windows.h>
#include "core/items/item_values.h"
#include "tests/exclude/api/status_objects_support.h"

namespace test_status_ids_quality {

namespace {

using statustest::Structure;
using StatusQualityTest = statustest::StatusObjectsTest;

constexpr WORD kItemUseUserMacro = 176;   // zdmUseUserMacro
constexpr WORD kItemPrintMacro = 177;     // zdmPrintMacro
constexpr WORD kItemBalanceMacro = 178;   // zdmBalanceMacro
constexpr WORD kItemUserPrintMacro = 179;  // zdmUserPrintMacro
constexpr WORD kItemTonerSaveOn = 68;     // zdmFuncSelectTonerSave

constexpr char kPrintMacros[] =
    "*OpenUI *ZVX_RADIOLIST_3: PickOne\n"
    "*ZVX_RADIOLIST_3: IDList {"
    "IDC_PRINTQUALITY_RADIO_STANDARD IDC_PRINTQUALITY_RADIO_PHOTO IDC_PRINTQUALITY_RADIO_DTP}\n"
    "*DefaultZVX_RADIOLIST_3: IDC_PRINTQUALITY_RADIO_STANDARD\n*CloseUI\n";
constexpr char kBalanceMacros[] =
    "*OpenUI *ZVX_RADIOLIST_4: PickOne\n"
    "*ZVX_RADIOLIST_4: IDList {IDC_PRINTQUALITY_RADIO_FINE IDC_PRINTQUALITY_RADIO_FAST}\n"
    "*DefaultZVX_RADIOLIST_4: IDC_PRINTQUALITY_RADIO_FINE\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_PRINTQUALITY_CHOICE_USER_TYPE: PickOne\n"
    "*ZVX_IDC_PRINTQUALITY_CHOICE_USER_TYPE: IDList {IDS_QUALITY_KEY1 IDS_QUALITY_KEY2}\n"
    "*DefaultZVX_IDC_PRINTQUALITY_CHOICE_USER_TYPE: IDS_QUALITY_KEY1\n*CloseUI\n";

// The sample model without its print modes and speeds and its list of user quality settings,
// which the tests give as they need them.
std::string WithoutPrintModes(const std::string &sample) {
  return apitest::WithoutNodes(sample,
                               {"ZVX_RADIOLIST_3", "ZVX_RADIOLIST_4", "ZVX_IDC_PRINTQUALITY_CHOICE_USER_TYPE"});
}

// Quality by macros (+28 = 0): the macros the model offers are validated and written, the user
// quality switched off; with balance macros the first stored setting stands as the user quality
// and a get reports the user quality off unless it is the current settings.
TEST_F(StatusQualityTest, QualityByMacros) {
  struct Row {
    bool printMacros;
    DWORD print;
    DWORD balance;
    DWORD result;
    LONG printAfter;    // -1: unchanged
    LONG balanceAfter;  // -1: unchanged
  };
  static const Row kRows[] = {
      {true, 1, 17, 1, 1, 17},
      {true, 2, 18, 1, 2, 18},
      {true, 3, 17, (DWORD)-1, -1, -1},  // CAD is not offered
      {true, 1, 0, (DWORD)-1, -1, -1},   // high speed is not offered
      {false, 3, 17, 1, -1, 17},         // without print macros +4 is not looked at
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    // The previous row's model is dropped, so the changed model file is compiled anew.
    CtxFlushCache(TRUE);
    ModelCacheFreeAll();
    UseModel(WithoutPrintModes(SampleModel()) + "\n" + (r.printMacros ? kPrintMacros : "") + kBalanceMacros);
    Open(16);
    ItemSetValueById(context, kItemUseUserMacro, 1);
    ItemSetValueById(context, kItemPrintMacro, 0);
    ItemSetValueById(context, kItemBalanceMacro, 0);
    ItemSetValueById(context, kItemUserPrintMacro, 33);
    Structure s(32);
    s.Put(4, r.print);
    s.Put(8, r.balance);
    s.Put(12, 160);
    s.Put(28, 0);
    EXPECT_EQ(r.result, Set(262, s)) << i;
    EXPECT_EQ(r.printAfter < 0 ? 0 : r.printAfter, Item(kItemPrintMacro)) << i;
    EXPECT_EQ(r.balanceAfter < 0 ? 0 : r.balanceAfter, Item(kItemBalanceMacro)) << i;
    if (r.result == 1) {
      EXPECT_EQ(0, Item(kItemUseUserMacro)) << i;
      EXPECT_EQ(32, Item(kItemUserPrintMacro)) << i;
      EXPECT_EQ(1u, Check(262, s)) << i;
      Structure got(32);
      EXPECT_EQ(32, Get(262, &got)) << i;
      EXPECT_EQ((DWORD)Item(kItemPrintMacro), got.At(4)) << i;
      EXPECT_EQ(r.balance, got.At(8)) << i;
      EXPECT_EQ(32u, got.At(12)) << i;
      EXPECT_EQ(0u, got.At(28)) << i;
    }
    ApiDisable(handle);
    handles.pop_back();
  }
}

// The user quality (+28 non-zero) needs a stored setting the model offers and that is
// available on a page (the print-quality page's list of user settings), or the current
// settings (160), which no list offers; a value the model lacks is refused. Balance macros
// alone report the user quality off unless it is the current settings.
TEST_F(StatusQualityTest, UserQualityNeedsAnAvailableSetting) {
  UseModel(WithoutPrintModes(SampleModel()) + "\n" + kBalanceMacros);
  Open(16);
  for (DWORD user : {39u, 5u, 33u, 160u}) {
    Structure s(32);
    s.Put(12, user);
    s.Put(28, 1);
    EXPECT_EQ(user == 33 || user == 160 ? 1u : (DWORD)-1, Set(262, s)) << user;
  }
  EXPECT_EQ(1, Item(kItemUseUserMacro));
  EXPECT_EQ(160, Item(kItemUserPrintMacro));
  ItemSetValueById(context, kItemUseUserMacro, 1);
  for (DWORD user : {33u, 160u}) {
    ItemSetValueById(context, kItemUserPrintMacro, user);
    Structure got(32);
    EXPECT_EQ(32, Get(262, &got)) << user;
    EXPECT_EQ(user == 160 ? 1u : 0u, got.At(28)) << user;
  }
}

// Toner save is refused where the model offers it on neither page and taken where it does (the
// sample model's print quality page); its check accepts a request to switch it off and otherwise
// compares both fields.
TEST_F(StatusQualityTest, TonerSave) {
  for (bool offered : {false, true}) {
    CtxFlushCache(TRUE);
    ModelCacheFreeAll();
    UseModel(offered ? SampleModel()
                     : apitest::WithoutNodes(SampleModel(), {"ZVX_IDC_PRINTQUALITY_CHOICE_TONERSAVE_MODE",
                                                             "ZVX_IDC_PRINTQUALITY_CHOICE_DENSITY",
                                                             "ZVX_IDC_PRINTQUALITY_CHOICE_TONERSAVE"}));
    Open(16);
    Structure s(32);
    s.Put(4, 1);
    s.Put(28, 0);
    EXPECT_EQ(offered ? 1u : (DWORD)-1, Set(264, s)) << offered;
    EXPECT_EQ(1u, Check(264, s)) << offered;
    ItemSetValueById(context, kItemTonerSaveOn, 1);
    ItemSetValueById(context, 200, 2);  // zdmTonerSave
    s.Put(28, 1);
    EXPECT_EQ((DWORD)-1, Check(264, s)) << offered;
    s.Put(4, 2);
    EXPECT_EQ(1u, Check(264, s)) << offered;
    Structure got(32);
    EXPECT_EQ(32, Get(264, &got)) << offered;
    EXPECT_EQ(2u, got.At(4)) << offered;
    EXPECT_EQ(1u, got.At(28)) << offered;
    ApiDisable(handle);
    handles.pop_back();
  }
}

}  // namespace

}  // namespace test_status_ids_quality
