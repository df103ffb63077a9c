// Device text: unit counts and the conversion of UTF-16 text to the job stream's device bytes in
// the machine's ANSI code page, unit by unit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gr64/lib/text/device_text.h"
#include "tests/support/machine_fixture.h"

namespace test_device_text {

namespace {

class DeviceText : public zepttest::MachineTest {};

TEST_F(DeviceText, WideLengthCountsUnitsBeforeTheZero) {
  struct Row {
    const char16_t *text;
    DWORD length;
  };
  const Row kRows[] = {
      {nullptr, 0}, {u"", 0}, {u"Arial", 5}, {u"\xD83D\xDE00x", 3}, {u"a\0b", 1},
  };
  for (size_t i = 0; i < std::size(kRows); i++) EXPECT_EQ(WideLength(kRows[i].text), kRows[i].length) << "row " << i;
}

TEST_F(DeviceText, ConvertsUnitByUnitInTheAnsiCodePage) {
  struct Row {
    const char *acp;
    std::u16string text;
    DWORD sourceBytes;  // 0: the whole text
    std::vector<BYTE> bytes;
  };
  const Row kRows[] = {
      {"1252", u"Arial", 0, {0x41, 0x72, 0x69, 0x61, 0x6C}},
      {"1252", u"\x0080", 0, {0x80}},               // the last unit taken as it is
      {"1252", u"\x00E9", 0, {0xE9}},               // through the code page
      {"1252", u"\x20AC", 0, {0x80}},               // the euro sign of 1252
      {"1252", u"\x3042", 0, {'?'}},                // not in the code page
      // 5
      {"932", u"\x3042", 0, {0x82, 0xA0}},          // a kana: its two-byte code
      {"932", u"a\x65E5" u"b", 0, {'a', 0x93, 0xFA, 'b'}},
      {"932", std::u16string(u"\0x", 2), 0, {0x00, 'x'}},          // a zero unit is a byte like any other
      {"1252", u"Arial", 5, {0x41, 0x72}},          // an odd byte count drops the half unit
      {"1252", u"\xD83D\xDE00", 0, {'?', '?'}},     // surrogates alone
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    ASSERT_TRUE(ZeptMachineSetSetting("acp", r.acp)) << "row " << i;
    DWORD bytes = r.sourceBytes ? r.sourceBytes : DWORD(r.text.size() * 2);
    std::vector<BYTE> out(r.text.size() * 2 + 4, 0xA5);
    DWORD n = UnicodeToDeviceBytes(out.data(), reinterpret_cast<LPCWSTR>(r.text.data()), bytes, kDeviceTextMode);
    ASSERT_LE(n, r.text.size() * 2) << "row " << i;
    EXPECT_EQ(std::vector<BYTE>(out.begin(), out.begin() + n), r.bytes) << "row " << i;
    EXPECT_EQ(out[n], 0xA5) << "row " << i << ": the destination is not terminated";
  }
  BYTE out[4] = {0xA5, 0xA5, 0xA5, 0xA5};
  EXPECT_EQ(UnicodeToDeviceBytes(out, u"ab", 4, 0), 0u);
  EXPECT_EQ(out[0], 0xA5);
}

}  // namespace

}  // namespace test_device_text
