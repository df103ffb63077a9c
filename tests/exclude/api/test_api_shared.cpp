// Shared routines of the settings API's identifier handlers on an open handle: adjustment
// variants, the small tables, session and macro tests, item values in devmode images, printer
// opens that give the context its slots back, the API ini's flags and integers, options found
// by stored value, the enable's watermark slot and load-share marks, and the library's variants.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/environment.h"
#include "core/items/item_values.h"
#include "core/model/model_nodes.h"
#include "exclude/api/api_shared.h"
#include "exclude/api/api_variants.h"
#include "storage/data_dirs.h"
#include "storage/settings_file.h"
#include "storage/presets.h"
#include "storage/stamps.h"
#include "ui64/devicecomm/bidi_state.h"
#include "tests/exclude/api/api_handle_support.h"

namespace test_api_shared {

namespace {

class ApiShared : public apitest::ApiHandleTest {
 protected:
  void SetUp() override {
    ApiHandleTest::SetUp();
    handle = Enable(16);
    ASSERT_NE(0u, handle);
    context = ApiGetContext(handle);
    ASSERT_NE(context, nullptr);
  }
  static void SetFuncFlags(const char16_t *value) {
    HANDLE printer = Open(prntest::kPrinter);
    WCHAR path[MAX_PATH + 1];
    ApiGetIniPath(printer, path);
    ClosePrinter(printer);
    ASSERT_TRUE(WritePrivateProfileStringW(u"ZEPTAPI", u"ZEPTAPIFunc1", value, path));
  }
  DWORD handle = 0;
  DriverContext *context = nullptr;
};

TEST_F(ApiShared, AdjustmentItemsMapToTheirObjectVariants) {
  struct Row {
    WORD item;
    DWORD object;
    WORD variant;
  };
  static const Row kRows[] = {
      {138, 2, 972},  {138, 0, 970}, {138, 1, 971}, {137, 0, 967}, {163, 2, 1075},
      {143, 1, 986},  {132, 0, 958}, {138, 3, 138}, {12, 0, 12},   {12, 2, 12},
  };
  for (size_t i = 0; i < std::size(kRows); i++)
    EXPECT_EQ(kRows[i].variant, ItemMapToObjectVariant(context, kRows[i].item, kRows[i].object)) << "row " << i;
  // The per-object variant applies only while zdmAdjustMode is 1.
  struct Mode {
    ULONGLONG adjustMode, object;
    WORD item, mapped;
  };
  static const Mode kModes[] = {{0, 2, 138, 138}, {1, 2, 138, 972}, {1, 0, 141, 979}, {2, 1, 138, 138}};
  for (size_t i = 0; i < std::size(kModes); i++) {
    ItemSetValueById(context, 128, kModes[i].adjustMode);
    ItemSetValueById(context, 129, kModes[i].object);
    EXPECT_EQ(kModes[i].mapped, ApiMapAdjustItem(context, kModes[i].item)) << "mode " << i;
  }
}

TEST_F(ApiShared, SmallTables) {
  struct Color {
    BYTE code;
    bool found;
    BYTE red, green, blue;
  };
  static const Color kColors[] = {{0, true, 0, 0, 0},       {1, true, 255, 0, 0},     {4, true, 0, 255, 255},
                                  {6, true, 255, 255, 0},   {7, false, 0, 0, 0},      {255, false, 0, 0, 0}};
  for (size_t i = 0; i < std::size(kColors); i++) {
    const ApiColorCodeRow *row = ApiFindColorCode(kColors[i].code);
    ASSERT_EQ(kColors[i].found, row != nullptr) << "row " << i;
    if (row) { EXPECT_EQ(kColors[i].red << 16 | kColors[i].green << 8 | kColors[i].blue, row->red << 16 | row->green << 8 | row->blue) << "row " << i; }
  }
  LONG count = 0;
  const DWORD *trays = ApiGetTrayTable(&count);
  ASSERT_EQ(32, count);
  EXPECT_EQ(1u, trays[0]);
  EXPECT_EQ(256u, trays[3]);
  EXPECT_EQ(11u, trays[25]);
  EXPECT_EQ(286u, trays[29]);
  const DWORD *values = ApiGetCaps30Values(&count);
  ASSERT_EQ(4, count);
  EXPECT_EQ(128u, values[3]);
  const LoadShareModeRow *modes = ApiGetLoadShareTable(&count);
  ASSERT_EQ(6, count);
  EXPECT_EQ(3u, modes[5].apiValue);
  EXPECT_EQ(18u, modes[5].loadShareValue);
  static const struct {
    DWORD value;
    BOOL valid;
  } kDuplex[] = {{0, FALSE}, {1, TRUE}, {2, TRUE}, {3, TRUE}, {4, FALSE}, {0xFFFFFFFF, FALSE}};
  for (size_t i = 0; i < std::size(kDuplex); i++) EXPECT_EQ(kDuplex[i].valid, StatusIsDuplexKindValid(kDuplex[i].value)) << "row " << i;
}

TEST_F(ApiShared, SessionAndMacroTests) {
  struct Row {
    BYTE tse, admin;
    BOOL session, restricted;
  };
  static const Row kRows[] = {{0, 0, FALSE, FALSE}, {0, 1, FALSE, FALSE}, {1, 1, TRUE, FALSE}, {1, 0, TRUE, TRUE}};
  for (size_t i = 0; i < std::size(kRows); i++) {
    DevmodeSetEnvTSE(context, kRows[i].tse);
    DevmodeSetEnvAdmin(context, kRows[i].admin);
    EXPECT_EQ(kRows[i].session, ApiIsTerminalServerSession(context)) << "row " << i;
    EXPECT_EQ(kRows[i].restricted, ApiIsRestrictedUser(context)) << "row " << i;
  }
  struct Macro {
    ULONGLONG use, macro;
    BOOL user;
  };
  static const Macro kMacros[] = {{1, 160, TRUE}, {0, 160, FALSE}, {1, 159, FALSE}, {1, 0, FALSE}};
  for (size_t i = 0; i < std::size(kMacros); i++) {
    ItemSetValueById(context, 176, kMacros[i].use);
    ItemSetValueById(context, 179, kMacros[i].macro);
    EXPECT_EQ(kMacros[i].user, ApiIsUserQualityMacro(context)) << "macro " << i;
  }
  EXPECT_FALSE(ApiIsTerminalServerSession(nullptr));
  EXPECT_FALSE(ApiIsUserQualityMacro(nullptr));
}

TEST_F(ApiShared, ItemValuesInDevmodeImages) {
  std::vector<BYTE> image(context->devmode, context->devmode + DEVMODE_BUFFER_SIZE);
  // Rows of the devmode area at a free place of the private part, read from the image copy.
  ItemRow probe = *ItemFindById(context, 12);
  struct Row {
    DWORD kind, size;
    BYTE bytes[4];
    ULONGLONG value;
  };
  static const Row kRows[] = {
      {ITEM_KIND_I8, 1, {0xFE}, (ULONGLONG)-2LL},
      {ITEM_KIND_I16, 2, {0x00, 0x80}, (ULONGLONG)-32768LL},
      {ITEM_KIND_U16, 2, {0x00, 0x80}, 0x8000},
      {ITEM_KIND_U8, 1, {0xFE}, 0xFE},
      {ITEM_KIND_I32, 4, {1, 2, 3, 4}, 0x04030201},  // 4
      {ITEM_KIND_U32, 4, {0xFF, 0xFF, 0xFF, 0xFF}, 0xFFFFFFFF},
      {40, 4, {0, 0, 0, 1}, 1},  // bit 24 of the word: bit 0 of its fourth byte
      {40, 4, {0xFF, 0xFF, 0xFF, 0xFE}, 0},
      {16, 1, {0x01}, 1},
      {47, 4, {0, 0, 0, 0x80}, 1},  // 9
      {40, 2, {0, 0, 1, 1}, 0},     // a bit past the field's size is not the item's
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    probe.type = ItemTypeMake(ITEM_AREA_DEVMODE, kRows[i].kind, kRows[i].size);
    BYTE *at = ItemAddressInImage(&probe, image.data());
    ASSERT_NE(at, nullptr) << "row " << i;
    memcpy(at, kRows[i].bytes, 4);
    EXPECT_EQ(kRows[i].value, ItemReadFromImage(context, &probe, image.data())) << "row " << i;
  }
  // Texts answer their address; storage 0 has none.
  probe.type = ItemTypeMake(ITEM_AREA_DEVMODE, ITEM_KIND_TEXTW, 8);
  EXPECT_EQ((ULONGLONG)(ULONG_PTR)ItemAddressInImage(&probe, image.data()), ItemReadFromImage(context, &probe, image.data()));
  probe.type = ItemTypeMake(ITEM_AREA_NONE, ITEM_KIND_U8, 1);
  EXPECT_EQ(nullptr, ItemAddressInImage(&probe, image.data()));
  EXPECT_EQ(0u, ItemReadFromImage(context, &probe, image.data()));
  // The live devmode is not touched by reads of a copy.
  EXPECT_EQ(ItemGetValueById(context, 12, nullptr), ItemReadFromImage(context, ItemFindById(context, 12), context->devmode));
}

TEST_F(ApiShared, NestedPrinterOpensKeepTheOuterHandle) {
  EXPECT_EQ(nullptr, context->printer);
  HANDLE outer = nullptr, inner = nullptr;
  ASSERT_TRUE(ApiOpenPrinter(context, &outer, nullptr));
  EXPECT_EQ(outer, context->printer);
  EXPECT_EQ(outer, context->printer2);
  ASSERT_TRUE(ApiOpenPrinter(context, &inner, nullptr));
  EXPECT_NE(outer, inner);
  EXPECT_EQ(inner, context->printer);
  ApiClosePrinter(context, inner);
  EXPECT_EQ(outer, context->printer);
  EXPECT_EQ(outer, context->printer2);
  // The outer handle still works after the inner close.
  DWORD needed = 0;
  GetPrinterW(outer, 2, nullptr, 0, &needed);
  EXPECT_GT(needed, 0u);
  ApiClosePrinter(context, outer);
  EXPECT_EQ(nullptr, context->printer);
  EXPECT_EQ(nullptr, context->printer2);
  // A context naming no printer opens nothing.
  WCHAR saved[WORK_PATH_CHARS];
  lstrcpynW(saved, context->workArea->printerName, WORK_PATH_CHARS);
  context->workArea->printerName[0] = 0;
  HANDLE none = (HANDLE)1;
  EXPECT_FALSE(ApiOpenPrinter(context, &none, nullptr));
  EXPECT_EQ(nullptr, none);
  lstrcpynW(context->workArea->printerName, saved, WORK_PATH_CHARS);
  ApiClosePrinter(context, nullptr);
}

TEST_F(ApiShared, ApiIniFlagsAndIntegers) {
  struct Row {
    const char16_t *value;  // null: no key
    BOOL bit0, bit1, bit2;
  };
  static const Row kRows[] = {
      {nullptr, FALSE, FALSE, FALSE},
      {u"5", TRUE, FALSE, TRUE},
      {u"2", FALSE, TRUE, FALSE},
      {u"0", FALSE, FALSE, FALSE},
      {u"-1", TRUE, TRUE, TRUE},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    SetFuncFlags(kRows[i].value);
    EXPECT_EQ(kRows[i].bit0, ApiFuncFlag0IsSet(context)) << "row " << i;
    EXPECT_EQ(kRows[i].bit1, ApiFuncFlag1IsSet(context)) << "row " << i;
    EXPECT_EQ(kRows[i].bit2, ApiFuncFlag2IsSet(context)) << "row " << i;
    EXPECT_EQ(kRows[i].bit0 || kRows[i].bit2, ApiFuncFlagIsSet(context, 5)) << "row " << i;
  }
  EXPECT_EQ(nullptr, context->printer);  // each test opened and closed the printer again
  SetFuncFlags(u"6");
  std::string longName(300, 'Z');
  struct Name {
    const char *name;
    LONG value;
  };
  const Name kNames[] = {
      {apitest::kPrinterA, 6}, {"No Such Printer", -1}, {"", -1}, {nullptr, -1}, {longName.c_str(), -1},
  };
  for (size_t i = 0; i < std::size(kNames); i++)
    EXPECT_EQ(kNames[i].value, ApiReadPrinterIniInt(kNames[i].name, u"ZEPTAPI", u"ZEPTAPIFunc1")) << "name " << i;
  EXPECT_EQ(-1, ApiReadPrinterIniInt(apitest::kPrinterA, u"ZEPTAPI", u"Missing"));
  HANDLE printer = Open(prntest::kPrinter);
  WCHAR dir[MAX_PATH];
  ApiGetDriverDirectory(printer, dir, MAX_PATH);
  EXPECT_EQ(6u, ApiReadFuncFlags(printer));
  WCHAR small[4];
  ApiGetDriverDirectory(printer, small, 4);
  ClosePrinter(printer);
  std::u16string d = dir;
  ASSERT_FALSE(d.empty());
  EXPECT_EQ(u'\\', d.back());
  EXPECT_EQ(0, small[0]);  // a directory that does not fit gives nothing
  EXPECT_EQ(0u, ApiReadFuncFlags(nullptr));
}

TEST_F(ApiShared, OptionsFoundByStoredValue) {
  struct Row {
    WORD item;
    DWORD number;
    DWORD valueId;
  };
  static const Row kRows[] = {
      {15, 2, 38},  // dmColor: colour
      {15, 1, 39},  // mono
      {15, 3, 0},
      {12, 1, 0},   // numeric: no options
      {130, 0, 0},  // no node
  };
  for (size_t i = 0; i < std::size(kRows); i++)
    EXPECT_EQ(kRows[i].valueId, ApiFindOptionByValue(context, kRows[i].item, kRows[i].number)) << "row " << i;
  // Without a home control on a page the governing node is the effective node.
  EXPECT_EQ(ModelGetEffectiveNode(15, context), ApiGetItemNode(15, context));
  EXPECT_TRUE(ApiIsItemOffered(context, 15, 0, API_OFFER_ENABLED | API_OFFER_SHOWN));
  EXPECT_FALSE(ApiIsItemOffered(context, 130, 0, 0));
  EXPECT_FALSE(ApiIsControlOffered(context, 1044, 9999, 0));  // no such control on the page
}

TEST_F(ApiShared, EnableMakesTheWatermarkSlotOnce) {
  HANDLE printer = nullptr;
  ASSERT_TRUE(ApiOpenPrinter(context, &printer, nullptr));
  std::u16string file = PathGetUserSettingsFile(context);
  WCHAR section[64];
  StampFormatSection(section, 256, context);
  ApiClosePrinter(context, printer);
  // The user's settings folder exists once the user printed; the first enable after it makes
  // the slot.
  CreateDirectoryW(file.substr(0, file.rfind(u'\\')).c_str(), nullptr);
  DWORD second = Enable(16);
  ASSERT_NE(0u, second);
  DriverContext *other = ApiGetContext(second);
  ASSERT_TRUE(ApiOpenPrinter(other, &printer, nullptr));
  EXPECT_TRUE(WatermarkHasApiSlot(other));
  ApiClosePrinter(other, printer);
  WCHAR kind[16];
  GetPrivateProfileStringW(section, u"zdmWmKind", u"", kind, 16, file.c_str());
  EXPECT_NE(0, kind[0]);
  // A slot the user changed is kept by the next enable.
  WritePrivateProfileStringW(section, u"zdmWmKind", u"3", file.c_str());
  DWORD third = Enable(16);
  ASSERT_NE(0u, third);
  GetPrivateProfileStringW(section, u"zdmWmKind", u"", kind, 16, file.c_str());
  EXPECT_EQ(std::u16string(u"3"), kind);
  // Load-share marks belong to each handle; this model offers no load-share mode at all.
  for (LONG i = -1; i <= API_LOAD_SHARE_ROWS; i++) {
    EXPECT_FALSE(ApiIsLoadShareMarked(context, i)) << i;
    EXPECT_FALSE(ApiIsLoadShareMarked(other, i)) << i;
  }
}

TEST_F(ApiShared, VariantsOfTheLibrary) {
  struct Row {
    const char16_t *in, *out;
  };
  static const Row kRows[] = {{u"[a]b", u",a,b"}, {u"plain", u"plain"}, {u"]]", u",,"}, {u"", u""}};
  for (size_t i = 0; i < std::size(kRows); i++) {
    WCHAR text[16];
    lstrcpyW(text, kRows[i].in);
    EXPECT_EQ(std::u16string(kRows[i].out), StrReplaceBrackets(text)) << "row " << i;
  }
  EXPECT_EQ(nullptr, StrReplaceBrackets(nullptr));
  EXPECT_EQ(nullptr, BidiOpenStatusWindowNone());
  EXPECT_FALSE(OsIsWin98OrMe());
  DevmodeSetEnvOsKindWin98(context);
  EXPECT_EQ(3, DevmodeGetEnvOSKind(context));
  DevmodeSetEnvOsKindWin95(context);
  EXPECT_EQ(0, DevmodeGetEnvOSKind(context));
  // Preset numbers outside 0-15 change nothing.
  std::vector<BYTE> before(context->devmode, context->devmode + DEVMODE_BUFFER_SIZE);
  PresetLoadByIndexForApi(context, 16);
  PresetLoadByIndexForApi(context, -1);
  EXPECT_EQ(0, memcmp(before.data(), context->devmode, DEVMODE_BUFFER_SIZE));
  // The library's sets answer nothing but the chapter set's notifications.
  LONG count = 0;
  const FeatureHandlerSet *sets = ApiGetFeatureSets(&count);
  ASSERT_EQ(10, count);
  for (LONG i = 0; i < count; i++) {
    EXPECT_EQ(0, sets[i].onCommand(context, 300, nullptr)) << "set " << i;
    EXPECT_EQ(0, sets[i].onMessage(context, nullptr, nullptr, 0, 0, 0, nullptr)) << "set " << i;
    EXPECT_EQ(i == FEATURE_SET_CHAPTERS ? 8 : 0, sets[i].workSize) << "set " << i;
  }
  LPCWSTR code = LangGetSectionFromHelpFile(context);
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(2, lstrlenW(code));
}

TEST_F(ApiShared, BidiStateLoadForTheApi) {
  PRINTER_DEFAULTSW all = {nullptr, nullptr, PRINTER_ALL_ACCESS};
  HANDLE printer = nullptr;
  ASSERT_TRUE(ApiOpenPrinter(context, &printer, &all));
  PathCreateMachineDataDir(context);
  // The ini says off; printer data says on. A client connection follows printer data only.
  struct Row {
    BYTE clientMode;
    const char16_t *iniFlag;  // null: no key in the ini
    DWORD printerFlag;
    LONG result;
    BYTE biDirect;
  };
  static const Row kRows[] = {
      {1, u"0", 1, 1, 1},
      {0, u"0", 1, 0, 0},
      {0, u"1", 0, 1, 1},
      {0, nullptr, 1, 1, 1},
      {1, u"1", 0, 0, 0},  // 4
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    if (r.iniFlag)
      ASSERT_TRUE(BidiIniSetFlag(context, r.iniFlag[0] == u'1')) << "row " << i;
    else
      BidiIniDeleteSection(context);
    ASSERT_TRUE(BidiSetPrinterFlag(printer, r.printerFlag, context)) << "row " << i;
    DevmodeSetEnvServerClientMode(context, r.clientMode);
    DevmodeSetEnvBiDirect(context, 1);
    EXPECT_EQ(r.result, BidiLoadStateForApi(context, FALSE)) << "row " << i;
    EXPECT_EQ(r.biDirect, DevmodeGetEnvBiDirect(context) ? 1 : 0) << "row " << i;
  }
  EXPECT_EQ(0, BidiLoadStateForApi(nullptr, TRUE));
  ApiClosePrinter(context, printer);
}

TEST_F(ApiShared, AlertTrialsKeepTheValueWhenNoAlertIsRaised) {
  // dmColor's node raises no alert in the sample model: a trial of mono is no alert, and the
  // trial value stays; mode 0 only asks.
  ItemSetValueById(context, 15, 2);
  EXPECT_FALSE(ApiRaisesAlert(context, 15, 1, 1, 0));
  EXPECT_EQ(2u, ItemGetValueById(context, 15, nullptr));
  EXPECT_FALSE(ApiRaisesAlert(context, 15, 1, 1, 1));
  EXPECT_EQ(1u, ItemGetValueById(context, 15, nullptr));
  EXPECT_FALSE(ApiRaisesAlert(nullptr, 15, 1, 1, 1));
}

TEST_F(ApiShared, PresetLoadOfTheApi) {
  HANDLE printer = nullptr;
  ASSERT_TRUE(ApiOpenPrinter(context, &printer, nullptr));
  WCHAR dir[MAX_PATH];
  ASSERT_NE(0u, PathGetUserDataDir(dir, MAX_PATH, context));
  CreateDirectoryW(dir, nullptr);
  std::u16string preset = std::u16string(dir) + u"\\first.zst";
  std::u16string file = PathGetUserSettingsFile(context);
  std::u16string section = IniGetPrinterSection(context);
  CreateDirectoryW(file.substr(0, file.rfind(u'\\')).c_str(), nullptr);
  // One user watermark, and a first preset with zdmNUPPOSTKind at its first choice.
  ASSERT_TRUE(StampSaveByIndex(context, 0));
  ASSERT_TRUE(StampSetCount(context, 1));
  LONG choices[8];
  ASSERT_GE(ApiListEnabledChoices(context, choices, 91), 2);
  ItemSetValueById(context, 91, (ULONGLONG)choices[0]);
  ItemSetValueById(context, 60, 1);
  ASSERT_TRUE(SetFileSave(printer, context, preset.c_str(), SETFILE_PRESET));
  ASSERT_TRUE(WritePrivateProfileStringW(section.c_str(), u"PresetList0", preset.c_str(), file.c_str()));
  const std::u16string outside = u"C:\\elsewhere\\first.zst";
  struct Row {
    const char16_t *key;
    const char16_t *value;  // the key's path (null: none)
    bool loads;             // zdmNUPPOSTKind comes back to the first choice
    ULONGLONG wmKind;       // zdmWmKind when the load ends
    ULONGLONG wmOn;         // zdmFuncSelectWaterMark afterwards
  };
  const Row kRows[] = {
      {u"PresetList3", nullptr, true, 1, 1},          // an empty key loads preset 0's file
      {u"PresetList4", outside.c_str(), true, 1, 1},  // a path outside the driver's folders reads as
                                                      // empty: preset 0 again
      {u"PresetList5", preset.c_str(), true, 4, 0},   // kind 4 is no user watermark
      {u"PresetList6", preset.c_str(), true, 2, 1},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    WritePrivateProfileStringW(section.c_str(), kRows[i].key, kRows[i].value, file.c_str());
    ItemSetValueById(context, 91, (ULONGLONG)choices[1]);
    ItemSetValueById(context, 117, kRows[i].wmKind);
    ItemSetValueById(context, 118, 0);
    PresetLoadByKeyForApi(context, kRows[i].key);
    EXPECT_EQ(kRows[i].loads ? (ULONGLONG)choices[0] : (ULONGLONG)choices[1], ItemGetValueById(context, 91, nullptr))
        << "row " << i;
    EXPECT_EQ(kRows[i].wmOn, ItemGetValueById(context, 60, nullptr)) << "row " << i;
    EXPECT_EQ(0u, ItemGetValueById(context, 118, nullptr)) << "row " << i;
  }
  ApiClosePrinter(context, printer);
}

}  // namespace

}  // namespace test_api_shared
