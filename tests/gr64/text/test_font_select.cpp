// The font selects of the two text paths: the font kind from the face's embedding rights,
// transform and names, the glyph mode, the EUDC suffix, the resident faces of the bitmap path,
// the font-select records and the page's memo of the font last selected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gr64/lib/records/records.h"
#include "tests/gr64/text/text_test_support.h"
#include "zeptsim/machine.h"

namespace test_font_select {

namespace {

using texttest::Bytes;
using texttest::FaceDesc;
using texttest::HexAround;
using texttest::MakeIfi;
using texttest::Split;
using texttest::U16;

// The EUDC suffix is made from this id: 0x1A2B becomes "_1a2b", in lower case.
constexpr ULONG kUniq = 0x1A2B;
// The two transforms differ only in the sign of eM22, so a different font kind between them comes
// from the mirroring.
const XFORML kUpright = {0.01f, 0, 0, 0.01f, 0, 0};
const XFORML kMirrored = {0.01f, 0, 0, -0.01f, 0, 0};
// Two different values, so that a record with its two em fields swapped fails the byte comparison.
const EmSize kEm = {20, 24};

// Takes a string rather than one unit, and appends it n times.
std::u16string Repeat(const char16_t *unit, size_t n) {
  std::u16string s;
  for (size_t i = 0; i < n; i++) s += unit;
  return s;
}
// The byte counterpart of Repeat, for expected names in a code page where one character may take
// two bytes, such as 93 FA.
std::string RepeatBytes(const char *bytes, size_t n) {
  std::string s;
  for (size_t i = 0; i < n; i++) s += bytes;
  return s;
}

// Selects run on font and string objects built by hand, so one input can be varied at a time
// without looking for an installed font that has it.
class FontSelectTest : public texttest::TextTest {
 protected:
  // Runs a select with a plain font and string object; returns the records written.
  std::vector<texttest::Record> Select(bool bitmap, const FaceDesc &desc, FontSelectInfo *info, BOOL *result,
                                       FLONG accel = 0, const std::u16string &text = u"ab",
                                       const XFORML &xform = kUpright, FLONG fontType = 0, ULONG uniq = kUniq) {
    // Held as 64-bit elements, which gives the metrics inside it their alignment, and kept in a
    // local because the select reads it through a plain pointer.
    std::vector<ULONGLONG> ifi = MakeIfi(desc);
    FONTOBJ fo = {};
    fo.iUniq = uniq;
    fo.flFontType = fontType;
    // Only the count, the flags and the text are filled in; the remaining fields, glyph positions
    // included, stay zero.
    STROBJ so = {};
    so.cGlyphs = ULONG(text.size());
    so.flAccel = accel;
    so.pwszOrg = const_cast<LPWSTR>(reinterpret_cast<LPCWSTR>(text.c_str()));
    *info = {};
    auto *metrics = reinterpret_cast<IFIMETRICS *>(ifi.data());
    *result = bitmap ? TextSelectBitmapFont(pdev, &so, &fo, nullptr, metrics, &xform, &kEm, info)
                     : TextSelectOutlineFont(pdev, &so, &fo, nullptr, metrics, &xform, &kEm, info);
    // A select answered by the memo writes nothing and gives an empty vector here, which the memo
    // test counts on.
    return Split(Written());
  }
};

// Most rows change one or two inputs against the first, plain "Arial" row, which gives kind 2.
// Kind 4 is what the rights, the mirroring, the names, the flags or the text can turn it into.
TEST_F(FontSelectTest, OutlineKindFromRightsTransformAndNames) {
  struct Row {
    const char *acp;
    // Under code page 932 the family "My" with two kanji gives kind 4 only with the eudc switch
    // on, and adds no suffix; the name "EUDC", as family or face, does add it.
    std::u16string family, face;
    // Read-only embedding gives kind 4 at version 10. Editable embedding depends on the version:
    // kind 2 at 10, kind 4 at 5.
    USHORT fsType;
    DWORD windows;  // major version
    // With the last three at zero the face "a.tmp" gives kind 2; printMethod 5, apiUse 1 or judge
    // 1 is each enough for kind 4. A family ending in ".tmp" needs none of them.
    DWORD eudc, printMethod, apiUse, judge;
    FLONG accel;
    // The text matters only with the eudc switch on: U+E001 and U+F8FF, both in the private use
    // area, give kind 4 and the suffix, while U+F900, just past it, leaves kind 2.
    std::u16string text;
    bool mirrored;
    int kind;
    std::string faceBytes;  // as the record carries it
  };
  const std::string suffix = "_1a2b";
  // The version works in opposite directions: names such as "abc___" or the all-digit "1234" give
  // kind 4 at version 10 and kind 2 at 5, the reverse of editable embedding. One letter among the
  // digits, "12a4", is enough to stay at kind 2.
  const Row kRows[] = {
      {"1252", u"Arial", u"Arial", 0, 10, 0, 0, 0, 0, 0, u"ab", false, 2, "Arial"},
      {"1252", u"Arial", u"Arial", FM_READONLY_EMBED, 10, 0, 0, 0, 0, 0, u"ab", false, 4, "Arial"},
      {"1252", u"Arial", u"Arial", FM_EDITABLE_EMBED, 10, 0, 0, 0, 0, 0, u"ab", false, 2, "Arial"},
      {"1252", u"Arial", u"Arial", FM_EDITABLE_EMBED, 5, 0, 0, 0, 0, 0, u"ab", false, 4, "Arial"},
      {"1252", u"Arial", u"Arial", 0, 10, 0, 0, 0, 0, 0, u"ab", true, 4, "Arial"},
      // 5: "EUDC" by name: outlines with the switch on (and the suffix), else the printer's font
      {"1252", u"EUDC", u"Arial", FM_READONLY_EMBED, 10, 0, 0, 0, 0, 0, u"ab", false, 2, "Arial"},
      {"1252", u"EUDC", u"Arial", 0, 10, 1, 0, 0, 0, 0, u"ab", false, 4, "Arial" + suffix},
      {"1252", u"Arial", u"EUDC", 0, 10, 1, 0, 0, 0, 0, u"ab", false, 4, "EUDC" + suffix},
      {"932", u"\uFF24\uFF26\uFF27Font", u"Arial", 0, 10, 0, 0, 0, 0, 0, u"ab", false, 4, "Arial"},
      {"932", u"My\u5916\u5B57", u"Arial", 0, 10, 1, 0, 0, 0, 0, u"ab", false, 4, "Arial"},
      // 10
      {"932", u"My\u5916\u5B57", u"Arial", 0, 10, 0, 0, 0, 0, 0, u"ab", false, 2, "Arial"},
      {"1252", u"abc.tmp", u"Arial", 0, 10, 0, 0, 0, 0, 0, u"ab", false, 4, "Arial"},
      {"1252", u"ABC.TMP", u"Arial", 0, 5, 0, 0, 0, 0, 0, u"ab", false, 4, "Arial"},
      {"1252", u"abc___", u"Arial", 0, 10, 0, 0, 0, 0, 0, u"ab", false, 4, "Arial"},
      {"1252", u"abc___", u"Arial", 0, 5, 0, 0, 0, 0, 0, u"ab", false, 2, "Arial"},
      // 15
      {"1252", u"1234", u"1234", 0, 10, 0, 0, 0, 0, 0, u"ab", false, 4, "1234"},
      {"1252", u"1234", u"1234", 0, 5, 0, 0, 0, 0, 0, u"ab", false, 2, "1234"},
      {"1252", u"12a4", u"Arial", 0, 10, 0, 0, 0, 0, 0, u"ab", false, 2, "Arial"},
      {"1252", u"", u"", 0, 10, 0, 0, 0, 0, 0, u"ab", false, 2, ""},
      {"1252", u"Arial", u"a.tmp", 0, 10, 0, 0, 0, 0, 0, u"ab", false, 2, "a.tmp"},
      // 20: a temporary face name counts only in these print modes
      {"1252", u"Arial", u"a.tmp", 0, 10, 0, 5, 0, 0, 0, u"ab", false, 4, "a.tmp"},
      {"1252", u"Arial", u"a.TMP", 0, 10, 0, 0, 1, 0, 0, u"ab", false, 4, "a.TMP"},
      {"1252", u"Arial", u"a.tmp", 0, 10, 0, 0, 0, 1, 0, u"ab", false, 4, "a.tmp"},
      {"1252", u"Arial", u"Arial", 0, 10, 0, 0, 0, 0, SO_GLYPHINDEX_TEXTOUT, u"ab", false, 4, "Arial"},
      {"1252", u"Arial", u"Arial", 0, 10, 1, 0, 0, 0, 0, u"a\uE001", false, 4, "Arial" + suffix},
      // 25
      {"1252", u"Arial", u"Arial", 0, 10, 0, 0, 0, 0, 0, u"a\uE001", false, 2, "Arial"},
      {"1252", u"Arial", u"Arial", 0, 10, 1, 0, 0, 0, 0, u"a\uF8FF", false, 4, "Arial" + suffix},
      {"1252", u"Arial", u"Arial", 0, 10, 1, 0, 0, 0, 0, u"a\uF900", false, 2, "Arial"},
      // the suffix stays inside the field: 128 two-byte characters lose one
      {"932", u"EUDC", Repeat(u"\u65E5", 130), 0, 10, 1, 0, 0, 0, 0, u"ab", false, 4,
       RepeatBytes("\x93\xFA", 127) + suffix},
      {"1252", u"EUDC", Repeat(u"x", 130), 0, 10, 1, 0, 0, 0, 0, u"ab", false, 4, std::string(128, 'x') + suffix},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    // Set before the select, because the names are compared and written as bytes of this code
    // page.
    ASSERT_TRUE(ZeptMachineSetSetting("acp", r.acp)) << "row " << i;
    pdev->osVersion.dwMajorVersion = r.windows;
    pdev->settings.eudc = r.eudc;
    pdev->settings.printMethod = r.printMethod;
    pdev->settings.apiUseFlag = r.apiUse;
    pdev->settings.judgeHook = r.judge;
    // The rows share one font id, so a memo left by the row before could suppress the record that
    // is expected here.
    pdev->fontMemo.valid = 0;
    FaceDesc desc;
    desc.family = r.family;
    desc.face = r.face;
    desc.fsType = r.fsType;
    FontSelectInfo info;
    BOOL ok = FALSE;
    const auto records = Select(false, desc, &info, &ok, r.accel, r.text, r.mirrored ? kMirrored : kUpright);
    ASSERT_TRUE(ok) << "row " << i;
    EXPECT_EQ(info.fontKind, r.kind) << "row " << i;
    const bool indices = (r.accel & SO_GLYPHINDEX_TEXTOUT) != 0;
    EXPECT_EQ(info.glyphMode, indices ? 3 : 2) << "row " << i;
    ASSERT_EQ(records.size(), 1u) << "row " << i;
    const std::vector<BYTE> &rec = records[0].bytes;
    EXPECT_EQ(rec[0], 0x50) << "row " << i;
    // Kind 2 carries 0x0008 and kind 4 carries 0x2200; text given as glyph indices adds 0x10, so
    // the SO_GLYPHINDEX_TEXTOUT row expects 0x2210.
    EXPECT_EQ(U16(rec, 4), DWORD(r.kind == 2 ? 0x0008 : 0x2200) | (indices ? 0x10 : 0)) << "row " << i;
    const std::string face(reinterpret_cast<const char *>(info.face));
    EXPECT_EQ(face, r.faceBytes) << "row " << i;
    // The longest row reaches this limit exactly: 127 characters of two bytes plus the five of
    // "_1a2b" make 259, where 128 would make 261. With one-byte characters the cut to 128 applies
    // first, giving 133.
    EXPECT_LE(face.size(), 259u) << "row " << i;
    // The name starts at byte 24 and runs to the end of the record with zeros behind it; these are
    // stripped before comparing.
    std::vector<BYTE> inRecord(rec.begin() + 24, rec.end());
    while (!inRecord.empty() && inRecord.back() == 0) inRecord.pop_back();
    EXPECT_EQ(std::string(inRecord.begin(), inRecord.end()), r.faceBytes) << "row " << i;
    // An EUDC font goes out with every call and leaves the memo invalid.
    EXPECT_EQ(pdev->fontMemo.valid, r.faceBytes.find(suffix) == std::string::npos ? 1 : 0) << "row " << i;
  }
  ZeptMachineSetSetting("acp", "1252");
}

// Sets many inputs at once and compares the whole record, so a field that moves or changes width
// shows up even if its value is right.
TEST_F(FontSelectTest, OutlineRecordCarriesTheSelection) {
  FaceDesc desc;
  desc.family = u"Arial";
  desc.face = u"Arial Bold";
  desc.weight = 700;
  desc.charset = 0x80;
  desc.defaultChar = 0x2E;
  FontSelectInfo info;
  BOOL ok = FALSE;
  // A quarter turn: the baseline runs up the page.
  const XFORML turned = {0, -0.01f, 0.01f, 0, 0, 0};
  const auto records = Select(false, desc, &info, &ok, SO_VERTICAL, u"ab", turned, FO_SIM_BOLD | FO_SIM_ITALIC);
  ASSERT_TRUE(ok);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(info.angle, 90);
  // A negative element rounds as a positive one does.
  EXPECT_EQ(info.averageWidth, 10);
  EXPECT_EQ(info.bold2, 1);
  // The name "Arial Bold" (10 bytes) then zeros to 25 + 10 rounded up.
  const Bytes want = Bytes().b({0x50, 0, 0x80, 0x22}).w(0x1 | 0x2 | 0x20 | 0x8 | 0x80).w(700).w(90).w(20).w(24)
                         .w(36).d(0).w(0).w(0x2E).b({'A', 'r', 'i', 'a', 'l', ' ', 'B', 'o', 'l', 'd'}).zeros(2);
  // The header takes 24 bytes and the padded name 12, which gives the 36 in the length field.
  // Rounding up from 25 rather than 24 keeps at least one zero behind a name of any length.
  EXPECT_EQ(records[0].bytes, want.v) << HexAround(records[0].bytes, want.v);
}

// The memo remembers one font, not a set: going back to an earlier one writes its record again.
// The second half checks that a failed write is not remembered as done.
TEST_F(FontSelectTest, MemoWritesAFontOncePerPage) {
  FaceDesc desc;
  desc.family = desc.face = u"Arial";
  struct Step {
    ULONG uniq;
    FLONG accel;
    size_t records;
  };
  // The last step returns to font 1 with its first glyph mode and still needs a record, because
  // font 2 has replaced it in the memo.
  const Step kSteps[] = {
      {1, 0, 1}, {1, 0, 0},                      // the same font: no record
      {1, SO_GLYPHINDEX_TEXTOUT, 1},             // another glyph mode
      {2, SO_GLYPHINDEX_TEXTOUT, 1}, {2, SO_GLYPHINDEX_TEXTOUT, 0}, {1, 0, 1},
  };
  pdev->fontMemo.valid = 0;
  for (size_t s = 0; s < std::size(kSteps); s++) {
    FontSelectInfo info;
    BOOL ok = FALSE;
    EXPECT_EQ(Select(false, desc, &info, &ok, kSteps[s].accel, u"ab", kUpright, 0, kSteps[s].uniq).size(),
              kSteps[s].records) << "step " << s;
    EXPECT_TRUE(ok) << "step " << s;
  }
  // A record that cannot be placed fails the select and leaves no memo behind.
  Starve(0);
  FontSelectInfo info;
  // Starts as TRUE so that the failure has to be reported by the select itself.
  BOOL ok = TRUE;
  // Font 7 is new to the memo, so a record has to be written, and with no room left that fails.
  // The same select after Feed must write one record; none would mean the failed try had been
  // remembered.
  Select(false, desc, &info, &ok, 0, u"ab", kUpright, 0, 7);
  EXPECT_FALSE(ok);
  EXPECT_EQ(pdev->fontMemo.valid, 0);
  Feed();
  EXPECT_EQ(Select(false, desc, &info, &ok, 0, u"ab", kUpright, 0, 7).size(), 1u);
  EXPECT_TRUE(ok);
}

// On this path the printer's own faces are recognised by name and go out as kind 2 in record 0x50;
// other faces are kind 5 in record 0x56, with their glyphs sent as bitmaps.
TEST_F(FontSelectTest, BitmapPathResidentFacesAndRecord) {
  struct Row {
    const char *acp;
    std::u16string family, face;
    int kind;
    BYTE opcode;
  };
  const Row kRows[] = {
      {"932", u"\u660E\u671D", u"Arial", 2, 0x50},             // 明朝 by family
      {"932", u"Arial", u"@\u660E\u671D", 2, 0x50},            // its vertical form by face
      {"932", u"\uFF7A\uFF9E\uFF7C\uFF6F\uFF78", u"x", 2, 0x50},  // ｺﾞｼｯｸ
      {"932", u"@\uFF7A\uFF9E\uFF7C\uFF6F\uFF78", u"x", 2, 0x50},
      {"932", u"\u660E\u671D Pro", u"x", 5, 0x56},              // names are compared whole
      // 5
      {"1252", u"\u660E\u671D", u"x", 5, 0x56},                 // not the same bytes in 1252
      {"1252", u"EUDC", u"EUDC", 5, 0x56},                      // no name tests on this path
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    ASSERT_TRUE(ZeptMachineSetSetting("acp", kRows[i].acp)) << "row " << i;
    pdev->fontMemo.valid = 0;
    // The switch, the read-only embedding, the private use character and the mirrored transform
    // would each affect the outline select; here they are all present and must not change the
    // kind.
    pdev->settings.eudc = 1;
    // An arbitrary value other than zero, so that finding it in info shows it was taken from the
    // glyph cache.
    pdev->glyphs.generation = 9;
    FaceDesc desc;
    desc.family = kRows[i].family;
    desc.face = kRows[i].face;
    desc.fsType = FM_READONLY_EMBED;
    FontSelectInfo info;
    BOOL ok = FALSE;
    const auto records = Select(true, desc, &info, &ok, 0, u"a\uE001", kMirrored);
    ASSERT_TRUE(ok) << "row " << i;
    EXPECT_EQ(info.fontKind, kRows[i].kind) << "row " << i;
    // The font id is filled in for resident faces too, not only for those whose glyphs are
    // downloaded.
    EXPECT_EQ(info.fontId, kUniq) << "row " << i;
    EXPECT_EQ(info.generation, 9) << "row " << i;
    ASSERT_EQ(records.size(), 1u) << "row " << i;
    EXPECT_EQ(records[0].opcode, kRows[i].opcode) << "row " << i;
  }
  ZeptMachineSetSetting("acp", "1252");
  // The glyph-bitmap record: charset and pitch at +1 and +2, the face from +32.
  FaceDesc desc;
  desc.family = desc.face = u"Arial";
  desc.charset = 0x80;
  // The rows above used the same font id, so without this the select could match the memo and
  // write no record.
  pdev->fontMemo.valid = 0;
  FontSelectInfo info;
  BOOL ok = FALSE;
  const auto records = Select(true, desc, &info, &ok);
  ASSERT_EQ(records.size(), 1u);
  const Bytes want = Bytes().b({0x56, 0x80, 0x22, 0}).w(0x2000).w(400).w(0).w(20).w(24).w(40).d(0).w(0).w(0x1F)
                         .zeros(8).b({'A', 'r', 'i', 'a', 'l'}).zeros(3);
  // The header is 32 bytes here, eight more than in the outline record. With the five bytes of
  // "Arial" and three zeros that makes the 40 in the length field.
  EXPECT_EQ(records[0].bytes, want.v) << HexAround(records[0].bytes, want.v);
}

}  // namespace

}  // namespace test_font_select
