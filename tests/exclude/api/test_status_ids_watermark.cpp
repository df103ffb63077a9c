// Status identifiers 16 and 17: the settings API's watermark slot 256 defined, read back and
// selected. A definition is judged field by field, saved as the slot and leaves the handle's
// settings as they were; a selection needs a slot or a stored watermark of that number.
#include "tests/exclude/api/status_job_support.h"

#include "core/devmode/devmode_layout.h"
#include "core/context/context.h"
#include "storage/stamps.h"
#include "core/items/devmode_history.h"
#include "core/items/locale_codes.h"
#include "core/context/driver_paths.h"

namespace statusjobtest {
namespace test_status_ids_watermark {
namespace {

constexpr WORD kItemWatermarkOn = 60, kItemWmId = 118, kItemWmKind = 117, kItemColor = 947, kItemColorR = 948;
constexpr size_t kSize1 = 372, kSize2 = 412, kSize3 = 420;

class WatermarkTest : public StatusJobTest {
 protected:
  // A text watermark that every model takes.
  static Data TextMark(DWORD version) {
    Data d(version >= 3 ? kSize3 : version == 2 ? kSize2 : kSize1, version);
    d.Put(4, 1);       // text
    d.Put(8, 0);       // centre
    d.Put(28, 1);      // red
    d.Put(32, 50);     // density
    d.Put(36, 48);     // points
    d.Text(44, "DRAFT");
    d.Text(77, "DejaVu Sans");
    return d;
  }
  std::vector<BYTE> Devmode() const {
    const BYTE *p = CtxGetDevmode(context);
    return std::vector<BYTE>(p, p + DevmodeGetBufferSize());
  }
  // The slot's stored value of an item.
  ULONGLONG SlotValue(WORD item) {
    DevmodeHistoryPush(context);
    StampLoadByIndex(context, 256);
    ULONGLONG v = Value(item);
    DevmodeHistoryPop(context, TRUE);
    return v;
  }
};

// Before any definition there is no slot to read or select.
TEST_F(WatermarkTest, NoSlotYet) {
  // The enable made the slot's section in the user's settings file: it goes.
  const std::u16string slot = u"Stamp256" + std::u16string(LangGetCode(context));
  ASSERT_TRUE(WritePrivateProfileStringW(slot.c_str(), nullptr, nullptr, PathGetUserSettingsFile(context)));
  Data g(kSize3, 3);
  EXPECT_EQ(-1, Get(16, &g, 3));
  EXPECT_EQ(9u, lastError);
  Data select(32, 1);
  select.Put(4, 256);
  select.Put(28, 1);
  EXPECT_EQ(-1, Set(17, select));
  EXPECT_EQ((LONG)kSize2, Get(16, nullptr, 2)) << "a size query needs no slot";
}

// A definition is saved as the slot, the handle's settings stay byte for byte, and a get reads
// back what was defined.
TEST_F(WatermarkTest, DefineAndReadBack) {
  const std::vector<BYTE> before = Devmode();
  Data d = TextMark(2);
  d.Put(8, 64);
  d.Put(40, 45);
  ASSERT_EQ(1, Set(16, d));
  EXPECT_EQ(before, Devmode());
  Data g(kSize2, 2);
  ASSERT_EQ((LONG)kSize2, Get(16, &g, 2));
  EXPECT_EQ(1u, g.At(4));
  EXPECT_EQ(64u, g.At(8));
  EXPECT_EQ(1u, g.At(28));
  EXPECT_EQ(48u, g.At(36));
  EXPECT_EQ(45u, g.At(40));
  EXPECT_EQ("DRAFT", g.TextAt(44, 33));
  EXPECT_EQ("DejaVu Sans", g.TextAt(77, 32));
  EXPECT_EQ("", g.TextAt(109, 260));
  EXPECT_EQ(before, Devmode()) << "a get puts the settings back too";
  // Red's components go with the colour; colour 7 has none: the components stay as the
  // settings held them.
  EXPECT_EQ(255u, SlotValue(kItemColorR));
  SetValue(kItemColorR, 12);
  d.Put(28, 7);
  ASSERT_EQ(1, Set(16, d));
  EXPECT_EQ(7u, SlotValue(kItemColor));
  EXPECT_EQ(12u, SlotValue(kItemColorR));
}

// The fields judged, each change from a definition that is accepted.
TEST_F(WatermarkTest, DefinitionsJudged) {
  ASSERT_TRUE(CreateDirectoryW(u"C:\\marks", nullptr));
  HANDLE f = CreateFileW(u"C:\\marks\\form.ZPO", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, f);
  CloseHandle(f);
  struct Row {
    const char *what;
    size_t offset;
    DWORD value;      // written when `text` is null
    const char *text;
    LONG result;
    DWORD error;
  };
  const Row kRows[] = {
      {"top centre, angle 45", 8, 2, nullptr, -1, 7},  // followed by the angle row below
      {"tiled, angle 45", 8, 64, nullptr, 1, 0},
      {"kind 4", 4, 4, nullptr, -1, 7},
      {"opaque 2", 12, 2, nullptr, -1, 7},
      {"first page 2", 16, 2, nullptr, -1, 7},
      {"density 101", 32, 101, nullptr, -1, 7},
      {"5 points", 36, 5, nullptr, -1, 7},
      {"1000 points", 36, 1000, nullptr, -1, 7},
      {"angle 360", 40, 360, nullptr, -1, 7},
      {"no text", 44, 0, "\0", -1, 7},
      {"font not installed", 77, 0, "No Such Face\0", -1, 8},
      {"font unterminated", 77, 0, "DejaVu Sans DejaVu Sans DejaVu S", -1, 7},
      {"text unterminated", 44, 0, "0123456789012345678901234567890123", -1, 7},
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    Data d = TextMark(1);
    d.Put(40, 45);
    d.Put(8, 64);
    if (row.text)
      memcpy(d.bytes.data() + row.offset, row.text, strlen(row.text) + (row.text[0] ? 0 : 1));
    else
      d.Put(row.offset, row.value);
    EXPECT_EQ(row.result, Set(16, d)) << row.what;
    if (row.result < 0) {
      EXPECT_EQ(row.error, lastError) << row.what;
    }
  }
  // Kind 3 takes an existing overlay file, whatever the case of its extension.
  Data overlay(kSize1, 1);
  overlay.Put(4, 3);
  overlay.Text(109, "C:\\marks\\form.ZPO");
  EXPECT_EQ(1, Set(16, overlay));
  overlay.Text(109, "C:\\marks\\gone.zpo");
  EXPECT_EQ(-1, Set(16, overlay));
  EXPECT_EQ(10u, lastError);
}

// Kind 128 needs API version 3, a version-2 structure and bit 0 of the API switches.
TEST_F(WatermarkTest, PatternedTextNeedsItsSwitch) {
  struct Row {
    DWORD apiVersion, version;
    const char16_t *flags;
    LONG result;
  };
  const Row kRows[] = {
      {16, 2, u"1", 1},
      {2, 2, u"1", -1},
      {16, 1, u"1", -1},
      {16, 2, u"0", -1},
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    SetFuncFlags(row.flags);
    ApiSetVersion(row.apiVersion);
    Data d = TextMark(row.version);
    d.Put(4, 128);
    d.Put(28, 4);  // cyan
    EXPECT_EQ(row.result, Set(16, d)) << "row " << r;
  }
  ApiSetVersion(16);
  // A version-1 get cannot describe kind 128.
  Data g(kSize1, 1);
  EXPECT_EQ(-1, Get(16, &g, 1));
  EXPECT_EQ(6u, lastError);
}

// Identifier 17: the slot, the stored watermarks by number, and off.
TEST_F(WatermarkTest, Selection) {
  Data d = TextMark(1);
  ASSERT_EQ(1, Set(16, d));
  struct Row {
    DWORD number, on;
    LONG result;
    DWORD id, onValue;  // the items afterwards
  };
  const Row kRows[] = {
      {256, 1, 1, 256, 1},
      {0, 1, -1, 256, 1},  // not in the list of capability 32
      {1, 1, -1, 256, 1},  // no stored watermarks
      {0, 0, 1, 256, 0},   // off needs no number
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    Data s(32, 1);
    s.Put(4, row.number);
    s.Put(28, row.on);
    EXPECT_EQ(row.result, Set(17, s)) << "row " << r;
    EXPECT_EQ(row.id, Value(kItemWmId)) << "row " << r;
    EXPECT_EQ(row.onValue, Value(kItemWatermarkOn)) << "row " << r;
  }
  Data g(32, 1);
  EXPECT_EQ(32, Get(17, &g, 1));
  EXPECT_EQ(256u, g.At(4));
  SetValue(kItemWmId, 2);
  EXPECT_EQ(32, Get(17, &g, 1));
  EXPECT_EQ(3u, g.At(4));
  (void)kItemWmKind;
}

}  // namespace
}  // namespace test_status_ids_watermark
}  // namespace statusjobtest
