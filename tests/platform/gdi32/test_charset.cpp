// Character sets and code pages (TranslateCharsetInfo).
#include <gtest/gtest.h>

#include <windows.h>
#include <wingdi.h>

namespace test_charset {

namespace {

// Feeds charsets, code pages and a font signature through TranslateCharsetInfo and checks the
// answer row by row; the charset, code page and signature it fills in are compared only where a
// translation is expected.
TEST(Charset, TranslateTable) {
  struct Row {
    DWORD flags;
    UINT_PTR src;  // charset, code page, or the font signature's code page bits
    BOOL want;
    UINT charset, cp;
  };
  const Row rows[] = {
      {TCI_SRCCHARSET, ANSI_CHARSET, TRUE, ANSI_CHARSET, 1252},
      {TCI_SRCCHARSET, SHIFTJIS_CHARSET, TRUE, SHIFTJIS_CHARSET, 932},
      {TCI_SRCCHARSET, EASTEUROPE_CHARSET, TRUE, EASTEUROPE_CHARSET, 1250},
      {TCI_SRCCHARSET, 77, FALSE, 0, 0},
      {TCI_SRCCODEPAGE, 1252, TRUE, ANSI_CHARSET, 1252},  // 4
      {TCI_SRCCODEPAGE, 932, TRUE, SHIFTJIS_CHARSET, 932},
      {TCI_SRCCODEPAGE, 936, TRUE, GB2312_CHARSET, 936},
      {TCI_SRCCODEPAGE, 949, TRUE, HANGEUL_CHARSET, 949},
      {TCI_SRCCODEPAGE, 950, TRUE, CHINESEBIG5_CHARSET, 950},
      {TCI_SRCCODEPAGE, 1251, TRUE, RUSSIAN_CHARSET, 1251},  // 9
      {TCI_SRCCODEPAGE, 437, FALSE, 0, 0},
      {TCI_SRCFONTSIG, 1u << 17, TRUE, SHIFTJIS_CHARSET, 932},
      {7, 1252, FALSE, 0, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    CHARSETINFO cs;
    // Non-zero filler makes a charset or code page the call leaves unwritten show up as a
    // mismatch: ciACP would read 0xA5A5A5A5.
    memset(&cs, 0xA5, sizeof cs);
    DWORD sig[2] = {(DWORD)r.src, 0};
    // Only TCI_SRCFONTSIG takes a real address, here of the two code page words {0x20000, 0} for
    // bit 17; otherwise the number itself, such as 1252, travels as the pointer value.
    DWORD *src = r.flags == TCI_SRCFONTSIG ? sig : (DWORD *)r.src;
    EXPECT_EQ(TranslateCharsetInfo(src, &cs, r.flags), r.want) << "row " << i;
    if (!r.want) continue;
    EXPECT_EQ(cs.ciCharset, r.charset) << "row " << i;
    EXPECT_EQ(cs.ciACP, r.cp) << "row " << i;
    EXPECT_NE(cs.fs.fsCsb[0], 0u) << "row " << i;
  }
  // The source is the one that succeeds in row 4, so the null output alone accounts for the
  // failure.
  EXPECT_FALSE(TranslateCharsetInfo((DWORD *)(UINT_PTR)1252, nullptr, TCI_SRCCODEPAGE));
}

}  // namespace

}  // namespace test_charset
