// Faces the text paths treat by their names or transforms, through DrvTextOut: "EUDC" as
// outlines with a suffix on every call or as glyph bitmaps without the cache, mirrored text the
// same, and the resident face "明朝" selected by name with the characters as codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/gr64/text/text_test_support.h"
#include "zeptsim/machine.h"

namespace test_named_faces {

namespace {

using texttest::Opcodes;
using texttest::Record;
using texttest::Split;
using texttest::U16;

// The face name is read up to its first zero byte: from byte 32 of a 0x56 record, and from byte 24
// of the others, where the fixed part of a 0x50 record ends. It holds code-page bytes rather than
// UTF-16, so the callers compare it with narrow strings.
std::string FaceOf(const Record &r) {
  const size_t at = r.opcode == 0x56 ? 32 : 24;
  return std::string(reinterpret_cast<const char *>(r.bytes.data() + at));
}

class NamedFacesTest : public texttest::TextTest {
 protected:
  // A family that cannot be installed gives nullptr before a font is asked for. A font that was
  // created joins the fixture's list, and a null world leaves the font without a transform of its
  // own.
  FONTOBJ *Installed(const char16_t *family, LONG height, const XFORML *world = nullptr) {
    if (!ZeptEngInstallFace(nullptr, reinterpret_cast<LPCWSTR>(family), nullptr)) return nullptr;
    LOGFONTW lf = {};
    lf.lfHeight = height;
    lf.lfWeight = FW_NORMAL;
    std::u16string name = family;
    // copy() writes no terminator. The zeroed LOGFONTW supplies it, which is why at most
    // LF_FACESIZE - 1 = 31 units are copied.
    name.copy(reinterpret_cast<char16_t *>(lf.lfFaceName), LF_FACESIZE - 1);
    FONTOBJ *f = ZeptEngCreateFontEx(&lf, world);
    if (f) fonts.push_back(f);
    return f;
  }
};

TEST_F(NamedFacesTest, EudcAndMirroredFaces) {
  const XFORML kMirror = {-1, 0, 0, 1, 0, 0};
  struct Row {
    const char *what;
    const char16_t *family;
    const XFORML *world;
    DWORD eudc, bitmap;
    const char *opcodes;  // of one call, the font not yet on the page
    const char *again;    // of the same call repeated
    bool suffix;          // the face carries "_" and the font id
  };
  const Row kRows[] = {
      {"EUDC as outlines", u"EUDC", nullptr, 1, 0, "50 51 51", "50 51 51", true},
      {"EUDC with the switch off: the printer's font", u"EUDC", nullptr, 0, 0, "50 52", "52", false},
      {"EUDC as glyph bitmaps, not cached", u"EUDC", nullptr, 1, 1, "56 57 57", "57 57", false},
      {"mirrored as outlines", u"DejaVu Sans", &kMirror, 0, 0, "50 51 51", "51 51", false},
      {"mirrored as glyph bitmaps, not cached", u"DejaVu Sans", &kMirror, 0, 1, "56 57 57", "57 57", false},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    pdev->settings.eudc = r.eudc;
    pdev->settings.textAsBitmap = r.bitmap;
    // Forgetting the selected font and flushing the cache keeps the rows independent: the first
    // call has to write its font record, and a chunk found afterwards can only come from this row.
    pdev->fontMemo.valid = 0;
    GlyphCacheFlush(pdev);
    // The heights run from -22 to -26, so two rows of the same family do not ask for the same
    // font.
    FONTOBJ *f = Installed(r.family, -22 - LONG(i), r.world);
    ASSERT_NE(nullptr, f) << "row " << i;
    STROBJ *s = String(f, u"Hk", 200, 300);
    ASSERT_NE(nullptr, s) << "row " << i;
    Prime(f);
    ASSERT_TRUE(Text(s, f)) << "row " << i;
    const std::vector<Record> records = Split(Written());
    EXPECT_EQ(Opcodes(records), r.opcodes) << "row " << i << " " << r.what;
    ASSERT_FALSE(records.empty()) << "row " << i;
    char id[16];
    // The id follows the underscore in lower-case hex: an iUniq of 26 gives "_1a".
    snprintf(id, sizeof id, "_%lx", static_cast<unsigned long>(f->iUniq));
    const std::string family = r.family[0] == u'E' ? "EUDC" : "DejaVu Sans";
    EXPECT_EQ(FaceOf(records[0]), r.suffix ? family + id : family) << "row " << i;
    if (records[0].opcode == 0x50) {
      // Opcodes are two digits with a space between them, so "51" matches a whole opcode only. "50
      // 52" has none and expects the flags of the printer's font.
      const bool outline = Opcodes(records).find("51") != std::string::npos;
      EXPECT_EQ(U16(records[0].bytes, 4), outline ? 0x2200u : 0x0008u) << "row " << i;
    }
    for (const Record &g : records) {
      if (g.opcode == 0x51) {
        EXPECT_EQ(g.bytes[2], 1) << "row " << i << ": outline form";
      }
    }
    EXPECT_EQ(nullptr, pdev->glyphs.chunks) << "row " << i << ": nothing cached";
    // The second call shows what the page remembers. The EUDC outline face is selected again, "50
    // 51 51", while the other rows repeat their glyphs or string without a font record.
    ASSERT_TRUE(Text(s, f)) << "row " << i;
    EXPECT_EQ(Opcodes(Split(Written())), r.again) << "row " << i << " " << r.what << ", again";
  }
}

// Bitmap text is on for every row, so "50 52" shows that the name alone kept a face off the bitmap
// path. 明朝体 merely begins with a resident name and still goes out as bitmaps. Code page 932 turns
// the two characters of 明朝 into the four bytes expected.
TEST_F(NamedFacesTest, ResidentFaceByName) {
  ASSERT_TRUE(ZeptMachineSetSetting("acp", "932"));
  pdev->settings.textAsBitmap = 1;
  struct Row {
    const char16_t *family;
    const char *face;  // code-page-932 bytes
    const char *opcodes;
  };
  const Row kRows[] = {
      {u"\u660E\u671D", "\x96\xBE\x92\xA9", "50 52"},                       // 明朝: the printer's font
      {u"\uFF7A\uFF9E\uFF7C\uFF6F\uFF78", "\xBA\xDE\xBC\xAF\xB8", "50 52"},  // ｺﾞｼｯｸ
      {u"\u660E\u671D\u4F53", "\x96\xBE\x92\xA9\x91\xCC", "56 54 54 55"},     // 明朝体: not resident
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    FONTOBJ *f = Installed(kRows[i].family, -20 - LONG(i));
    ASSERT_NE(nullptr, f) << "row " << i;
    STROBJ *s = String(f, u"ab", 10, 50);
    ASSERT_NE(nullptr, s) << "row " << i;
    Prime(f);
    ASSERT_TRUE(Text(s, f)) << "row " << i;
    const std::vector<Record> records = Split(Written());
    ASSERT_EQ(Opcodes(records), kRows[i].opcodes) << "row " << i;
    EXPECT_EQ(FaceOf(records[0]), kRows[i].face) << "row " << i;
    if (records[0].opcode == 0x50) {
      EXPECT_EQ(U16(records[0].bytes, 4), 0x0008u) << "row " << i << ": font kind 2";
      EXPECT_EQ(records[1].bytes[2], 0x80) << "row " << i << ": an advance per glyph";
      // Offset 32 follows 4 header bytes, 4 of length, 16 of box and 8 of start point. The word
      // there is the character count, 2 for "ab".
      EXPECT_EQ(U16(records[1].bytes, 32), 2u) << "row " << i;
    }
  }
  ZeptMachineSetSetting("acp", "1252");
}

}  // namespace

}  // namespace test_named_faces
