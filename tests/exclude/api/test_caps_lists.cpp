// The list and name routines of the capability getters: names matched to available values
// (the unknown-value text for a value the full lists lack or for every value of an item without
// lists, lists that do not match refused with and without a buffer, a name too long for its slot),
// conversions that stop at the first failure, enabled names by table and by value id with
// unnamed slots written empty, the value-name table, and fills cut to the bound in force.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "core/items/item_values.h"
#include "core/items/services.h"
#include "exclude/api/api_handles.h"
#include "exclude/api/caps_lists.h"
#include "zeptsim/machine.h"
#include "tests/core/ctx_context_support.h"

namespace test_caps_lists {

namespace {

constexpr char kPrinterA[] = "Zept Office";
constexpr WORD kItemSource = 13;       // dmDefaultSource: available [7 1 4] on the sample model
constexpr WORD kItemPrintMethod = 209;  // zdmPrnMethod: enabled {0, 1}
constexpr BYTE kGuard = 0xCD;

// Full lists the names routines are given in place of the model's: values and names by row.
struct FakeList {
  std::vector<WORD> values;
  std::vector<std::u16string> names;
};
FakeList gFake;

LONG FakeValues(DriverContext *, WORD *output, WORD) {
  if (gFake.values.empty()) return -1;
  if (output)
    for (size_t i = 0; i < gFake.values.size(); i++) output[i] = gFake.values[i];
  return (LONG)gFake.values.size();
}

LONG FakeNames(DriverContext *, WCHAR *output, DWORD slotChars, WORD) {
  if (gFake.names.empty()) return -1;
  if (output)
    for (size_t i = 0; i < gFake.names.size(); i++) {
      WCHAR *slot = output + i * slotChars;
      memset(slot, 0, slotChars * sizeof(WCHAR));
      for (size_t k = 0; k < gFake.names[i].size() && k + 1 < slotChars; k++) slot[k] = gFake.names[i][k];
    }
  return (LONG)gFake.names.size();
}

constexpr WORD kItemLanguage = 169;  // zdmLanguageID

class CapsListsTest : public ctxtest::ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    ASSERT_TRUE(prntest::InstallHostFile(*machine, ZEPT_ZEPTUI_PATH, prntest::InDriverFolder(u"zeptui.dll")));
    // The language libraries the names come from.
    ASSERT_TRUE(prntest::InstallHostFile(*machine, ZEPT_BUNDLE_DIR "/zept148rus.dll",
                                         prntest::InDriverFolder(u"zept148rus.dll")));
    ASSERT_TRUE(prntest::InstallHostFile(*machine, ZEPT_BUNDLE_DIR "/zept148rjp.dll",
                                         prntest::InDriverFolder(u"zept148rjp.dll")));
    ApiResetVersions();
    // A double-byte code page, where a name of wide characters can be too long for its slot.
    ASSERT_TRUE(ZeptMachineSetSetting("acp", "932"));
    handle = ApiEnable(kPrinterA);
    ASSERT_NE(0u, handle);
    context = ApiGetContext(handle);
    // Names in Japanese, whose characters take two bytes each.
    ItemSetValueById(context, kItemLanguage, 0);
  }
  void TearDown() override {
    ApiDisable(handle);
    ApiResetVersions();
    ContextTest::TearDown();
  }
  // A string of the language library converted as the routines convert it.
  std::string Loaded(INT id, DWORD slot) {
    WCHAR text[CAPS_LOAD_CHARS];
    ResLoadString(context, id, text, CAPS_LOAD_CHARS, TRUE);
    std::vector<BYTE> out(slot);
    CapsConvertName(text, out.data(), slot);
    return std::string((const char *)out.data());
  }
  DWORD handle = 0;
  DriverContext *context = nullptr;
};

TEST_F(CapsListsTest, NamesOfAvailableValues) {
  struct Row {
    std::vector<WORD> values;
    std::vector<std::u16string> names;
    DWORD slot;
    LONG count;   // without a buffer
    LONG answer;  // with one
    std::vector<std::string> slots;  // "?" stands for the unknown-value text
  };
  const std::u16string tooLong(20, u'\u3042');  // 20 double-byte characters: 40 bytes
  const Row rows[] = {
      // 7 and 4 are not in the full list: the unknown text; 1 takes its name.
      {{1, 2}, {u"One", u"Two"}, 24, 3, 3, {"?", "One", "?"}},
      {{4, 1, 7}, {u"Four", u"One", u"Auto"}, 24, 3, 3, {"Auto", "One", "Four"}},
      // The first position of a value that occurs twice.
      {{7, 7, 1, 4}, {u"First", u"Second", u"One", u"Four"}, 24, 3, 3, {"First", "One", "Four"}},
      // No list for the item at all: every value is unknown, the count is still filled.
      {{}, {}, 24, 3, 3, {"?", "?", "?"}},
      // Lists that do not match or of which one cannot be read: refused with and without buffer.
      {{1, 2}, {u"One"}, 24, -1, -1, {}},
      {{}, {u"One"}, 24, -1, -1, {}},
      {{1}, {}, 24, -1, -1, {}},
      // A name that does not convert shows only when the names are made.
      {{7, 1, 4}, {u"Auto", tooLong, u"Four"}, 24, 3, -1, {}},
      // The unknown text does not fit a 4-byte slot: -1, the known name is still written.
      {{1}, {u"One"}, 4, 3, -1, {"", "One", ""}},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    gFake = {r.values, r.names};
    EXPECT_EQ(r.count, CapsListAvailableNames(context, 3, nullptr, kItemSource, r.slot, FakeValues, FakeNames)) << i;
    std::vector<BYTE> out(3 * r.slot + 16, kGuard);
    EXPECT_EQ(r.answer, CapsListAvailableNames(context, 3, out.data(), kItemSource, r.slot, FakeValues, FakeNames))
        << i;
    for (size_t k = 0; k < r.slots.size(); k++) {
      std::string want = r.slots[k] == "?" ? Loaded(204, r.slot) : r.slots[k];
      EXPECT_EQ(want, std::string((const char *)out.data() + k * r.slot)) << i << " slot " << k;
    }
    for (size_t k = 3 * r.slot; k < out.size(); k++) ASSERT_EQ(kGuard, out[k]) << i;
  }
  // The unknown-value text is a text of its own, in both language libraries.
  EXPECT_FALSE(Loaded(204, 24).empty());
}

TEST_F(CapsListsTest, ConvertedNamesStopAtTheFirstFailure) {
  const std::u16string wide(20, u'\u3042');  // 40 bytes in the double-byte code page
  struct Row {
    std::vector<std::u16string> names;
    LONG answer;
    size_t untouchedFrom;  // the first slot the conversion never reached
  };
  const Row rows[] = {
      {{u"A4", u"Letter"}, 2, 2},
      {{u"A4", wide, u"Letter"}, -1, 2},
      {{wide, u"A4"}, -1, 1},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    gFake = {{}, rows[i].names};
    const DWORD slot = 24;
    std::vector<BYTE> out(rows[i].names.size() * slot, kGuard);
    EXPECT_EQ((LONG)rows[i].names.size(), CapsConvertNameList(context, 11, nullptr, slot, 8, FakeNames)) << i;
    EXPECT_EQ(rows[i].answer, CapsConvertNameList(context, 11, out.data(), slot, 8, FakeNames)) << i;
    for (size_t k = rows[i].untouchedFrom * slot; k < out.size(); k++) ASSERT_EQ(kGuard, out[k]) << i;
  }
}

TEST_F(CapsListsTest, EnabledNamesByMode) {
  struct Row {
    DWORD mode;
    LONG answer;
    std::vector<std::string> slots;  // "=N" stands for string N
  };
  const Row rows[] = {
      // The print methods' value ids have no row in the value-name table: empty slots.
      {CAPS_NAMES_BY_TABLE, 2, {"", ""}},
      {CAPS_NAMES_BY_VALUE_ID, 2, {"=53", "=57"}},
      {7, -1, {}},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    EXPECT_EQ(2, CapsListEnabledNames(context, 0, nullptr, kItemPrintMethod, 64, rows[i].mode)) << i;
    std::vector<BYTE> out(2 * 64 + 16, kGuard);
    EXPECT_EQ(rows[i].answer, CapsListEnabledNames(context, 0, out.data(), kItemPrintMethod, 64, rows[i].mode)) << i;
    for (size_t k = 0; k < rows[i].slots.size(); k++) {
      const std::string &s = rows[i].slots[k];
      std::string want = s.rfind("=", 0) == 0 ? Loaded(std::stoi(s.substr(1)), 64) : s;
      EXPECT_EQ(want, std::string((const char *)out.data() + k * 64)) << i << " slot " << k;
    }
    for (size_t k = 2 * 64; k < out.size(); k++) ASSERT_EQ(kGuard, out[k]) << i;
  }
  // An item without a PickOne node has no enabled names (the punch type: a hidden switch).
  EXPECT_EQ(-1, CapsListEnabledNames(context, 0, nullptr, 120, 64, CAPS_NAMES_BY_TABLE));
}

TEST_F(CapsListsTest, ValueNameTableAndItsStrings) {
  struct Row {
    WORD valueId, stringId;
  };
  static const Row kRows[] = {
      {2122, 60401}, {2126, 60402}, {2127, 60403}, {2128, 60404}, {2132, 60405},  //
      {2131, 60407}, {2565, 60405}, {2669, 92},    {12, 0},       {0, 0},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    EXPECT_EQ(kRows[i].stringId, ValueNameStringTable(kRows[i].valueId)) << i;
    if (kRows[i].stringId >= 60401) {
      EXPECT_FALSE(Loaded(kRows[i].stringId, 64).empty()) << i;
    }
  }
}

TEST_F(CapsListsTest, FillsKeepToTheBound) {
  struct Row {
    LONG bound;
    LONG answer;
  };
  static const Row kRows[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {10, 3}};
  EXPECT_EQ(CAPS_FILL_UNBOUNDED, CapsFillCapacity());
  for (size_t i = 0; i < std::size(kRows); i++) {
    DWORD out[8];
    memset(out, kGuard, sizeof out);
    {
      CapsFillLimit bound(kRows[i].bound);
      EXPECT_EQ(3, CapsListAvailableValues(context, 2, nullptr, kItemSource)) << i;
      EXPECT_EQ(kRows[i].answer, CapsListAvailableValues(context, 2, out, kItemSource)) << i;
    }
    const DWORD want[] = {7, 1, 4};
    for (LONG k = 0; k < kRows[i].answer; k++) EXPECT_EQ(want[k], out[k]) << i;
    const BYTE *bytes = (const BYTE *)out;
    for (size_t k = (size_t)kRows[i].answer * 4; k < sizeof out; k++) ASSERT_EQ(kGuard, bytes[k]) << i;
    EXPECT_EQ(CAPS_FILL_UNBOUNDED, CapsFillCapacity()) << i;
  }
}

}  // namespace

}  // namespace test_caps_lists
