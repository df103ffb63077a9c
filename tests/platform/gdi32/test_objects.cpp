// GDI objects: fonts and stock objects, with their handles checked.
#include <gtest/gtest.h>

#include <cstring>

#include <windows.h>
#include <wingdi.h>

namespace test_objects {

namespace {

TEST(GdiObjects, FontsRoundTripAndDelete) {
  LOGFONTW lf{};
  lf.lfHeight = -42;
  lf.lfWeight = FW_BOLD;
  lf.lfCharSet = SHIFTJIS_CHARSET;
  lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  for (int i = 0; i < LF_FACESIZE; ++i) lf.lfFaceName[i] = u'A' + i % 26;  // no terminator
  HFONT f = CreateFontIndirectW(&lf);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(GetObjectType(f), (DWORD)OBJ_FONT);
  EXPECT_EQ(GetObjectW(f, 0, nullptr), (int)sizeof(LOGFONTW));
  LOGFONTW got;
  memset(&got, 0xA5, sizeof got);
  ASSERT_EQ(GetObjectW(f, sizeof got, &got), (int)sizeof(LOGFONTW));
  EXPECT_EQ(got.lfHeight, -42);
  EXPECT_EQ(got.lfCharSet, SHIFTJIS_CHARSET);
  EXPECT_EQ(got.lfFaceName[LF_FACESIZE - 2], lf.lfFaceName[LF_FACESIZE - 2]);
  EXPECT_EQ(got.lfFaceName[LF_FACESIZE - 1], 0);  // the name is cut to leave its terminator
  EXPECT_EQ(GetObjectW(f, 8, &got), 8);
  EXPECT_TRUE(DeleteObject(f));
  SetLastError(0xdeadbeef);
  EXPECT_FALSE(DeleteObject(f));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
  EXPECT_EQ(GetObjectType(f), 0u);
  EXPECT_EQ(CreateFontIndirectW(nullptr), nullptr);
  EXPECT_FALSE(DeleteObject(nullptr));
  EXPECT_FALSE(DeleteObject((HGDIOBJ)0x12345));
}

TEST(GdiObjects, StockObjects) {
  struct Row {
    int index;
    DWORD type;
  };
  const Row rows[] = {
      {WHITE_BRUSH, OBJ_BRUSH},   {BLACK_BRUSH, OBJ_BRUSH},   {NULL_BRUSH, OBJ_BRUSH},   {BLACK_PEN, OBJ_PEN},
      {NULL_PEN, OBJ_PEN},        {ANSI_FIXED_FONT, OBJ_FONT}, {SYSTEM_FONT, OBJ_FONT},  {DEFAULT_PALETTE, OBJ_PAL},
      {DEFAULT_GUI_FONT, OBJ_FONT}, {DC_PEN, OBJ_PEN},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    HGDIOBJ h = GetStockObject(rows[i].index);
    ASSERT_NE(h, nullptr) << "row " << i;
    EXPECT_EQ(GetStockObject(rows[i].index), h) << "row " << i;  // the same handle every time
    EXPECT_EQ(GetObjectType(h), rows[i].type) << "row " << i;
    EXPECT_TRUE(DeleteObject(h)) << "row " << i;  // stock objects are never deleted
    EXPECT_EQ(GetObjectType(h), rows[i].type) << "row " << i;
  }
  LOGFONTW lf;
  ASSERT_EQ(GetObjectW(GetStockObject(ANSI_FIXED_FONT), sizeof lf, &lf), (int)sizeof lf);
  EXPECT_EQ(lf.lfPitchAndFamily & 3, FIXED_PITCH);
  EXPECT_EQ(GetStockObject(9), nullptr);  // no stock object 9
  EXPECT_EQ(GetStockObject(-1), nullptr);
  EXPECT_EQ(GetStockObject(DC_PEN + 1), nullptr);
}

// Logical palettes as Windows documents them: CreatePalette copies the entries (null without a
// palette); GetObjectW gives the WORD entry count and GetPaletteEntries the entries (the count
// without a buffer, 0 from a start past the end); SelectPalette returns the context's palette
// before, first the stock DEFAULT_PALETTE, and null for a bad context or a handle that is no
// palette; RealizePalette fails with GDI_ERROR on a bad context.
TEST(GdiObjects, PalettesCreateSelectAndRealize) {
  struct {
    LOGPALETTE head;
    PALETTEENTRY more[2];
  } logical = {{0x300, 3, {{1, 2, 3, 0}}}, {{4, 5, 6, PC_NOCOLLAPSE}, {7, 8, 9, 0}}};
  HPALETTE palette = CreatePalette(&logical.head);
  ASSERT_NE(palette, nullptr);
  logical.head.palPalEntry[0].peRed = 99;  // the palette keeps its own copy
  EXPECT_EQ(GetObjectType(palette), (DWORD)OBJ_PAL);
  WORD count = 0;
  EXPECT_EQ(GetObjectW(palette, sizeof count, &count), (int)sizeof(WORD));
  EXPECT_EQ(count, 3);
  EXPECT_EQ(GetPaletteEntries(palette, 0, 0, nullptr), 3u);
  PALETTEENTRY entries[4] = {};
  ASSERT_EQ(GetPaletteEntries(palette, 1, 4, entries), 2u);
  EXPECT_EQ(entries[0].peRed, 4);
  EXPECT_EQ(entries[0].peFlags, PC_NOCOLLAPSE);
  EXPECT_EQ(entries[1].peBlue, 9);
  ASSERT_EQ(GetPaletteEntries(palette, 0, 1, entries), 1u);
  EXPECT_EQ(entries[0].peRed, 1);
  EXPECT_EQ(GetPaletteEntries(palette, 3, 1, entries), 0u);
  EXPECT_EQ(CreatePalette(nullptr), nullptr);
  HGDIOBJ stock = GetStockObject(DEFAULT_PALETTE);
  EXPECT_EQ(GetObjectType(stock), (DWORD)OBJ_PAL);
  EXPECT_EQ(GetPaletteEntries((HPALETTE)stock, 0, 0, nullptr), 20u);

  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(SelectPalette(dc, palette, FALSE), (HPALETTE)stock);
  EXPECT_NE(RealizePalette(dc), (UINT)GDI_ERROR);
  EXPECT_EQ(SelectPalette(dc, (HPALETTE)stock, TRUE), palette);
  EXPECT_EQ(SelectPalette(dc, (HPALETTE)stock, FALSE), (HPALETTE)stock);
  HBRUSH brush = CreateSolidBrush(0);
  EXPECT_EQ(SelectPalette(dc, (HPALETTE)brush, FALSE), nullptr);
  EXPECT_EQ(SelectPalette((HDC)0x12345, palette, FALSE), nullptr);
  EXPECT_EQ(SelectPalette(nullptr, palette, FALSE), nullptr);
  EXPECT_EQ(RealizePalette((HDC)0x12345), (UINT)GDI_ERROR);
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_TRUE(DeleteObject(palette));
  EXPECT_EQ(GetObjectType(palette), 0u);
  EXPECT_EQ(GetPaletteEntries(palette, 0, 0, nullptr), 0u);
}

}  // namespace

}  // namespace test_objects
