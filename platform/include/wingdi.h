// Graphics device interface: the parts the driver uses.
#pragma once
#include "windef.h"

typedef struct tagFONTSIGNATURE {
  DWORD fsUsb[4];
  DWORD fsCsb[2];
} FONTSIGNATURE, *PFONTSIGNATURE, *LPFONTSIGNATURE;

typedef struct tagCHARSETINFO {
  UINT ciCharset;
  UINT ciACP;
  FONTSIGNATURE fs;
} CHARSETINFO, *PCHARSETINFO, *LPCHARSETINFO;

#define TCI_SRCCHARSET 1
#define TCI_SRCCODEPAGE 2
#define TCI_SRCFONTSIG 3

#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET 2
#define SHIFTJIS_CHARSET 128
#define HANGEUL_CHARSET 129
#define GB2312_CHARSET 134
#define CHINESEBIG5_CHARSET 136
#define OEM_CHARSET 255
#define GREEK_CHARSET 161
#define TURKISH_CHARSET 162
#define HEBREW_CHARSET 177
#define ARABIC_CHARSET 178
#define BALTIC_CHARSET 186
#define RUSSIAN_CHARSET 204
#define THAI_CHARSET 222
#define EASTEUROPE_CHARSET 238

// lpSrc is a charset number, a code page or a font signature pointer, by dwFlags.
WINBASEAPI BOOL WINAPI TranslateCharsetInfo(DWORD *lpSrc, LPCHARSETINFO lpCs, DWORD dwFlags);

// GDI objects and the records that describe them.
typedef float FLOAT, *PFLOAT;
typedef DWORD COLORREF, *LPCOLORREF;
DECLARE_HANDLE(HDC);
DECLARE_HANDLE(HGDIOBJ__);
typedef void *HGDIOBJ;
DECLARE_HANDLE(HFONT);
DECLARE_HANDLE(HBITMAP);
DECLARE_HANDLE(HPALETTE);
DECLARE_HANDLE(HBRUSH);
DECLARE_HANDLE(HPEN);
DECLARE_HANDLE(HRGN);

#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(rgb) (LOBYTE(rgb))
#define GetGValue(rgb) (LOBYTE(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) (LOBYTE((rgb) >> 16))

#define LF_FACESIZE 32
typedef struct tagLOGFONTW {
  LONG lfHeight;
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  WCHAR lfFaceName[LF_FACESIZE];
} LOGFONTW, *PLOGFONTW, *LPLOGFONTW;
static_assert(sizeof(LOGFONTW) == 92);

#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_HEAVY 900

#define OUT_DEFAULT_PRECIS 0
#define OUT_TT_PRECIS 4
#define OUT_TT_ONLY_PRECIS 7
#define CLIP_DEFAULT_PRECIS 0
#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2
#define ANTIALIASED_QUALITY 4
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE (0 << 4)
#define FF_ROMAN (1 << 4)
#define FF_SWISS (2 << 4)
#define FF_MODERN (3 << 4)
#define FF_SCRIPT (4 << 4)
#define FF_DECORATIVE (5 << 4)

// Stock objects.
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define DEFAULT_PALETTE 15
#define SYSTEM_FIXED_FONT 16
#define DEFAULT_GUI_FONT 17
#define DC_BRUSH 18
#define DC_PEN 19

// Object types (GetObjectType).
#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_PAL 5
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_REGION 8
#define OBJ_MEMDC 10

// Stretching modes.
#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define HALFTONE 4
#define STRETCH_ANDSCANS BLACKONWHITE
#define STRETCH_ORSCANS WHITEONBLACK
#define STRETCH_DELETESCANS COLORONCOLOR
#define STRETCH_HALFTONE HALFTONE

// Colour adjustment of halftoned stretches.
typedef struct tagCOLORADJUSTMENT {
  WORD caSize;
  WORD caFlags;
  WORD caIlluminantIndex;
  WORD caRedGamma;
  WORD caGreenGamma;
  WORD caBlueGamma;
  WORD caReferenceBlack;
  WORD caReferenceWhite;
  SHORT caContrast;
  SHORT caBrightness;
  SHORT caColorfulness;
  SHORT caRedGreenTint;
} COLORADJUSTMENT, *PCOLORADJUSTMENT, *LPCOLORADJUSTMENT;
static_assert(sizeof(COLORADJUSTMENT) == 24);

// Fonts are matched by face name among the TrueType files in the machine's Fonts folder; the
// first fixed-pitch face stands in for an unknown fixed-pitch request, the first face for any
// other unknown name.
WINBASEAPI HFONT WINAPI CreateFontIndirectW(const LOGFONTW *lplf);
// Stock objects are never deleted: DeleteObject on one succeeds and does nothing.
WINBASEAPI HGDIOBJ WINAPI GetStockObject(int i);
WINBASEAPI BOOL WINAPI DeleteObject(HGDIOBJ ho);
WINBASEAPI DWORD WINAPI GetObjectType(HGDIOBJ h);
WINBASEAPI int WINAPI GetObjectW(HGDIOBJ h, int c, LPVOID pv);

// ---- Device contexts --------------------------------------------------------------------------

// The devmode record is declared with the spooler's records (winspool.h).
typedef struct _devicemodeW DEVMODEW;

// GetDeviceCaps indexes.
#define DRIVERVERSION 0
#define TECHNOLOGY 2
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMCOLORS 24
#define TEXTCAPS 34
#define RASTERCAPS 38
#define ASPECTX 40
#define ASPECTY 42
#define ASPECTXY 44
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define SIZEPALETTE 104
#define PHYSICALWIDTH 110
#define PHYSICALHEIGHT 111
#define PHYSICALOFFSETX 112
#define PHYSICALOFFSETY 113

#define DT_RASPRINTER 2

#define RC_BITBLT 0x0001
#define RC_BANDING 0x0002
#define RC_STRETCHBLT 0x0800
#define RC_STRETCHDIB 0x2000

// Raster operations of the blits.
#define SRCCOPY 0x00CC0020
#define SRCPAINT 0x00EE0086
#define SRCAND 0x008800C6
#define SRCINVERT 0x00660046
#define NOTSRCCOPY 0x00330008
#define BLACKNESS 0x00000042
#define WHITENESS 0x00FF0062
#define NOTSRCERASE 0x001100A6
#define SRCERASE 0x00440328
#define DSTINVERT 0x00550009
#define PATINVERT 0x005A0049
#define MERGEPAINT 0x00BB0226
#define MERGECOPY 0x00C000CA
#define PATCOPY 0x00F00021
#define PATPAINT 0x00FB0A09

// ExtTextOutW options.
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004
#define ETO_GLYPH_INDEX 0x0010

// Device-independent bitmaps.
#define BI_RGB 0
#define DIB_RGB_COLORS 0
#define DIB_PAL_COLORS 1

typedef struct tagRGBQUAD {
  BYTE rgbBlue;
  BYTE rgbGreen;
  BYTE rgbRed;
  BYTE rgbReserved;
} RGBQUAD, *LPRGBQUAD;

typedef struct tagBITMAPINFOHEADER {
  DWORD biSize;
  LONG biWidth;
  LONG biHeight;  // positive: rows bottom-up; negative: top-down
  WORD biPlanes;
  WORD biBitCount;
  DWORD biCompression;
  DWORD biSizeImage;
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  DWORD biClrUsed;
  DWORD biClrImportant;
} BITMAPINFOHEADER, *PBITMAPINFOHEADER, *LPBITMAPINFOHEADER;
static_assert(sizeof(BITMAPINFOHEADER) == 40);

typedef struct tagBITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
} BITMAPINFO, *PBITMAPINFO, *LPBITMAPINFO;

typedef struct _DOCINFOW {
  int cbSize;
  LPCWSTR lpszDocName;
  LPCWSTR lpszOutput;
  LPCWSTR lpszDatatype;
  DWORD fwType;
} DOCINFOW, *LPDOCINFOW;
static_assert(sizeof(DOCINFOW) == 40);

#define CLR_INVALID 0xFFFFFFFF

// The failure answer of StartDocW, StartPage, EndPage, EndDoc and AbortDoc.
#define SP_ERROR (-1)

// Printer device contexts. pwszDriver is null or "WINSPOOL"; pwszDevice names a printer of the
// machine; pszPort must be null; pdm (may be null: the printer's default) is checked and
// copied. The printer's graphics library is loaded and enabled for the context, and the
// document events of its configuration library are called around each step, as Windows does.
WINBASEAPI HDC WINAPI CreateDCW(LPCWSTR pwszDriver, LPCWSTR pwszDevice, LPCWSTR pszPort, const DEVMODEW *pdm);
// An information context of a printer: the library's device without a surface, for
// GetDeviceCaps and font queries; documents and drawing are refused (ERROR_INVALID_HANDLE).
WINBASEAPI HDC WINAPI CreateICW(LPCWSTR pszDriver, LPCWSTR pszDevice, LPCWSTR pszPort, const DEVMODEW *pdm);
// Outside a page only: the library gets a new device for the devmode and hands the open
// document over to it.
WINBASEAPI HDC WINAPI ResetDCW(HDC hdc, const DEVMODEW *lpdm);
WINBASEAPI BOOL WINAPI DeleteDC(HDC hdc);
// Returns the job id, or SP_ERROR with the last error set.
WINBASEAPI int WINAPI StartDocW(HDC hdc, const DOCINFOW *lpdi);
WINBASEAPI int WINAPI StartPage(HDC hdc);
WINBASEAPI int WINAPI EndPage(HDC hdc);
WINBASEAPI int WINAPI EndDoc(HDC hdc);
WINBASEAPI int WINAPI AbortDoc(HDC hdc);
// Reaches the library's DrvEscape; answers what it answers (0: not done, with the last error
// set where the library set one).
WINBASEAPI int WINAPI ExtEscape(HDC hdc, int iEscape, int cjInput, LPCSTR lpInData, int cjOutput, LPSTR lpOutData);
WINBASEAPI int WINAPI GetDeviceCaps(HDC hdc, int index);
// Fonts and brushes on a printer context, bitmaps on a memory context: returns the object
// selected before. A region becomes the clip (SelectClipRgn) and its complexity is returned.
WINBASEAPI HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h);
WINBASEAPI COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color);
// Text in the selected font and the text colour, (x, y) the reference point that the text
// alignment places (the top left of the first character cell by default), in device pixels
// (the only mapping mode). ETO_OPAQUE fills its rectangle with the background colour first,
// also without characters.
WINBASEAPI BOOL WINAPI ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT *lprect, LPCWSTR lpString,
                                   UINT c, const INT *lpDx);

// ---- Text alignment, background colour and font queries ---------------------------------------

#define GDI_ERROR 0xFFFFFFFFL

#define TA_NOUPDATECP 0
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24
#define TA_RTLREADING 256
#define TA_MASK (TA_BASELINE + TA_CENTER + TA_UPDATECP + TA_RTLREADING)

#define TMPF_FIXED_PITCH 0x01  // set for a variable-pitch font, as Windows names it
#define TMPF_VECTOR 0x02
#define TMPF_TRUETYPE 0x04
#define TMPF_DEVICE 0x08

typedef struct tagTEXTMETRICW {
  LONG tmHeight;
  LONG tmAscent;
  LONG tmDescent;
  LONG tmInternalLeading;
  LONG tmExternalLeading;
  LONG tmAveCharWidth;
  LONG tmMaxCharWidth;
  LONG tmWeight;
  LONG tmOverhang;
  LONG tmDigitizedAspectX;
  LONG tmDigitizedAspectY;
  WCHAR tmFirstChar;
  WCHAR tmLastChar;
  WCHAR tmDefaultChar;
  WCHAR tmBreakChar;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
} TEXTMETRICW, *PTEXTMETRICW, *LPTEXTMETRICW;
static_assert(sizeof(TEXTMETRICW) == 60);

// The alignment of text to its reference point; returns the one before, GDI_ERROR for a bad
// context. Flags outside TA_MASK are ignored.
WINBASEAPI UINT WINAPI SetTextAlign(HDC hdc, UINT align);
WINBASEAPI UINT WINAPI GetTextAlign(HDC hdc);
// The colour ETO_OPAQUE fills with; returns the one before, CLR_INVALID for a bad context.
WINBASEAPI COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color);
WINBASEAPI COLORREF WINAPI GetBkColor(HDC hdc);
// The selected font as the device realises it (printer and information contexts).
WINBASEAPI BOOL WINAPI GetTextMetricsW(HDC hdc, LPTEXTMETRICW lptm);
WINBASEAPI BOOL WINAPI GetTextExtentPoint32W(HDC hdc, LPCWSTR lpString, int c, LPSIZE psizl);
// The face name of the selected font: with a buffer, the characters copied with the terminator
// (cut to fit); without one, the length the name needs with its terminator. 0 on failure.
WINBASEAPI int WINAPI GetTextFaceW(HDC hdc, int c, LPWSTR lpName);
// 1, 4, 8 and 24-bit uncompressed bitmaps with DIB_RGB_COLORS; returns the rows drawn or 0.
WINBASEAPI int WINAPI StretchDIBits(HDC hdc, int xDest, int yDest, int DestWidth, int DestHeight, int xSrc, int ySrc,
                                    int SrcWidth, int SrcHeight, const VOID *lpBits, const BITMAPINFO *lpbmi,
                                    UINT iUsage, DWORD rop);

// ---- Colour spaces and colour management ----------------------------------------------------

typedef LONG FXPT2DOT30;
typedef struct tagCIEXYZ {
  FXPT2DOT30 ciexyzX, ciexyzY, ciexyzZ;
} CIEXYZ, *LPCIEXYZ;
typedef struct tagCIEXYZTRIPLE {
  CIEXYZ ciexyzRed, ciexyzGreen, ciexyzBlue;
} CIEXYZTRIPLE, *LPCIEXYZTRIPLE;
typedef LONG LCSCSTYPE;
typedef LONG LCSGAMUTMATCH;
typedef struct tagLOGCOLORSPACEW {
  DWORD lcsSignature;  // LCS_SIGNATURE
  DWORD lcsVersion;    // 0x400
  DWORD lcsSize;       // sizeof(LOGCOLORSPACEW)
  LCSCSTYPE lcsCSType;
  LCSGAMUTMATCH lcsIntent;
  CIEXYZTRIPLE lcsEndpoints;
  DWORD lcsGammaRed, lcsGammaGreen, lcsGammaBlue;
  WCHAR lcsFilename[MAX_PATH];
} LOGCOLORSPACEW, *LPLOGCOLORSPACEW;
typedef HANDLE HCOLORSPACE;

#define LCS_SIGNATURE 0x50534F43L  // 'PSOC'
#define LCS_CALIBRATED_RGB 0x00000000L
#define LCS_sRGB 0x73524742L                 // 'sRGB'
#define LCS_WINDOWS_COLOR_SPACE 0x57696E20L  // 'Win '
#define LCS_GM_BUSINESS 0x00000001L
#define LCS_GM_GRAPHICS 0x00000002L
#define LCS_GM_IMAGES 0x00000004L
#define LCS_GM_ABS_COLORIMETRIC 0x00000008L

// Image colour management modes (SetICMMode).
#define ICM_OFF 1
#define ICM_ON 2
#define ICM_QUERY 3
#define ICM_DONE_OUTSIDEDC 4

// A colour space object (lcsSignature LCS_SIGNATURE, lcsVersion 0x400, lcsSize its size, else
// ERROR_INVALID_PARAMETER); deleted with DeleteColorSpace.
WINBASEAPI HCOLORSPACE WINAPI CreateColorSpaceW(const LOGCOLORSPACEW *lplcs);
// FALSE (ERROR_INVALID_PARAMETER) for a space still selected into a context.
WINBASEAPI BOOL WINAPI DeleteColorSpace(HCOLORSPACE hcs);
// Selects a colour space into a printer context; returns the one selected before (the stock
// sRGB space at first) or null. While colour management is on and the library manages colour
// on the device, the context's transform is made anew for the space.
WINBASEAPI HCOLORSPACE WINAPI SetColorSpace(HDC hdc, HCOLORSPACE hcs);
WINBASEAPI HCOLORSPACE WINAPI GetColorSpace(HDC hdc);
// ICM_ON, ICM_OFF or ICM_DONE_OUTSIDEDC; ICM_QUERY returns the mode in force. On a printer
// context whose library manages colour on the device (GCAPS_ICM and both colour-transform
// hooks), turning it on asks the library for a transform from the selected space to the
// device's profile, turning it off deletes that transform.
//
// Caveats: the device's profile is the machine's one built-in printer profile; no profile is
// looked up for the printer. Colours are never converted by the machine.
WINBASEAPI int WINAPI SetICMMode(HDC hdc, int mode);

// ---- Regions and clipping ---------------------------------------------------------------------

// Region results and CombineRgn modes.
#define ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#define RGN_ERROR ERROR
#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
#define RGN_DIFF 4
#define RGN_COPY 5

// Regions are kept as disjoint rectangles in bands, top to bottom and left to right, right and
// bottom edges excluded. A rectangle given with its corners swapped is put in order.
WINBASEAPI HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2);
WINBASEAPI HRGN WINAPI CreateRectRgnIndirect(const RECT *lprect);
WINBASEAPI BOOL WINAPI SetRectRgn(HRGN hrgn, int left, int top, int right, int bottom);
// hrgnDst (an existing region) receives src1 combined with src2 (src2 unused for RGN_COPY);
// returns the result's NULLREGION, SIMPLEREGION or COMPLEXREGION, or ERROR.
WINBASEAPI int WINAPI CombineRgn(HRGN hrgnDst, HRGN hrgnSrc1, HRGN hrgnSrc2, int iMode);
WINBASEAPI int WINAPI OffsetRgn(HRGN hrgn, int x, int y);
WINBASEAPI int WINAPI GetRgnBox(HRGN hrgn, LPRECT lprc);
WINBASEAPI BOOL WINAPI EqualRgn(HRGN hrgn1, HRGN hrgn2);
WINBASEAPI BOOL WINAPI PtInRegion(HRGN hrgn, int x, int y);
// The context keeps a copy of the region (device pixels); a null region with RGN_COPY removes
// the clip. Other modes combine with the current clip (without one, with the whole page).
WINBASEAPI int WINAPI SelectClipRgn(HDC hdc, HRGN hrgn);
WINBASEAPI int WINAPI ExtSelectClipRgn(HDC hdc, HRGN hrgn, int mode);
// 1 with the clip copied into hrgn, 0 when the context has no clip, -1 on error.
WINBASEAPI int WINAPI GetClipRgn(HDC hdc, HRGN hrgn);
// The bounds of what can be drawn (the clip within the page); returns its complexity.
WINBASEAPI int WINAPI GetClipBox(HDC hdc, LPRECT lprect);

// ---- Logical palettes ----------------------------------------------------------------------------

typedef struct tagPALETTEENTRY {
  BYTE peRed;
  BYTE peGreen;
  BYTE peBlue;
  BYTE peFlags;
} PALETTEENTRY, *PPALETTEENTRY, *LPPALETTEENTRY;

typedef struct tagLOGPALETTE {
  WORD palVersion;
  WORD palNumEntries;
  PALETTEENTRY palPalEntry[1];
} LOGPALETTE, *PLOGPALETTE, *LPLOGPALETTE;

// PALETTEENTRY.peFlags.
#define PC_RESERVED 0x01
#define PC_EXPLICIT 0x02
#define PC_NOCOLLAPSE 0x04

// Null for no palette or no entries.
WINBASEAPI HPALETTE WINAPI CreatePalette(const LOGPALETTE *plpal);
// Entries from iStart (at most cEntries) copied out; with no buffer, the palette's entry count.
WINBASEAPI UINT WINAPI GetPaletteEntries(HPALETTE hpal, UINT iStart, UINT cEntries, LPPALETTEENTRY pPalEntries);
// Returns the context's palette before (first the stock DEFAULT_PALETTE); null on a bad handle.
WINBASEAPI HPALETTE WINAPI SelectPalette(HDC hdc, HPALETTE hPal, BOOL bForceBkgd);
// The entries mapped into the system palette; GDI_ERROR for a bad context.
WINBASEAPI UINT WINAPI RealizePalette(HDC hdc);

// ---- Brushes, bitmaps and memory contexts ------------------------------------------------------

WINBASEAPI HBRUSH WINAPI CreateSolidBrush(COLORREF color);
// The colour of the stock DC_BRUSH on the context; returns the one before.
WINBASEAPI COLORREF WINAPI SetDCBrushColor(HDC hdc, COLORREF color);
WINBASEAPI COLORREF WINAPI GetDCBrushColor(HDC hdc);

// A memory context compatible with `hdc` (a printer context or null), holding a 1 x 1
// monochrome bitmap until one is selected into it.
WINBASEAPI HDC WINAPI CreateCompatibleDC(HDC hdc);
// A bitmap whose bits (*ppvBits) the caller writes: 1, 4, 8, 24 or 32 bits, BI_RGB,
// DIB_RGB_COLORS. The bits live until DeleteObject. hSection must be null.
WINBASEAPI HBITMAP WINAPI CreateDIBSection(HDC hdc, const BITMAPINFO *pbmi, UINT usage, VOID **ppvBits,
                                           HANDLE hSection, DWORD offset);

// ---- Pens, pattern brushes, lines, shapes and paths -----------------------------------------

#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6
#define PS_USERSTYLE 7
#define PS_ALTERNATE 8
#define PS_STYLE_MASK 0x0000000F
#define PS_ENDCAP_ROUND 0x00000000
#define PS_ENDCAP_SQUARE 0x00000100
#define PS_ENDCAP_FLAT 0x00000200
#define PS_ENDCAP_MASK 0x00000F00
#define PS_JOIN_ROUND 0x00000000
#define PS_JOIN_BEVEL 0x00001000
#define PS_JOIN_MITER 0x00002000
#define PS_JOIN_MASK 0x0000F000
#define PS_COSMETIC 0x00000000
#define PS_GEOMETRIC 0x00010000
#define PS_TYPE_MASK 0x000F0000

#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2
#define BS_PATTERN 3
#define BS_INDEXED 4
#define BS_DIBPATTERN 5
#define BS_DIBPATTERNPT 6
#define BS_PATTERN8X8 7
#define BS_DIBPATTERN8X8 8

#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5

typedef struct tagLOGBRUSH {
  UINT lbStyle;
  COLORREF lbColor;
  ULONG_PTR lbHatch;
} LOGBRUSH, *PLOGBRUSH, *LPLOGBRUSH;

typedef struct tagLOGPEN {
  UINT lopnStyle;
  POINT lopnWidth;
  COLORREF lopnColor;
} LOGPEN, *PLOGPEN, *LPLOGPEN;

// Polygon fill modes, graphics modes and ModifyWorldTransform modes.
#define ALTERNATE 1
#define WINDING 2
#define GM_COMPATIBLE 1
#define GM_ADVANCED 2
#define MWT_IDENTITY 1
#define MWT_LEFTMULTIPLY 2
#define MWT_RIGHTMULTIPLY 3

typedef struct tagXFORM {
  FLOAT eM11;
  FLOAT eM12;
  FLOAT eM21;
  FLOAT eM22;
  FLOAT eDx;
  FLOAT eDy;
} XFORM, *PXFORM, *LPXFORM;

// A cosmetic pen of `width` 0 or 1, or a geometric one (round caps and joins) when wider; the
// dashed styles are cosmetic only (a wider dashed pen draws solid, as Windows does).
WINBASEAPI HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color);
// Cosmetic pens: width 1, a solid brush, PS_ALTERNATE allowed. Geometric pens: any width, a
// solid, hatched or pattern brush, caps and joins. PS_USERSTYLE takes 1 to 16 dash lengths.
WINBASEAPI HPEN WINAPI ExtCreatePen(DWORD iPenStyle, DWORD cWidth, const LOGBRUSH *plbrush, DWORD cStyle,
                                    const DWORD *pstyle);
WINBASEAPI HBRUSH WINAPI CreateHatchBrush(int iHatch, COLORREF color);
// A brush of a packed device-independent bitmap (header, colours, bits) of 1, 4, 8, 24 or 32
// bits; the brush keeps a copy.
WINBASEAPI HBRUSH WINAPI CreateDIBPatternBrushPt(const VOID *lpPackedDIB, UINT iUsage);
WINBASEAPI HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH *plbrush);

WINBASEAPI BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt);
WINBASEAPI BOOL WINAPI GetCurrentPositionEx(HDC hdc, LPPOINT lppt);
WINBASEAPI BOOL WINAPI LineTo(HDC hdc, int x, int y);
WINBASEAPI BOOL WINAPI Polyline(HDC hdc, const POINT *apt, int cpt);
WINBASEAPI BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom);
WINBASEAPI BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom);
WINBASEAPI BOOL WINAPI Polygon(HDC hdc, const POINT *apt, int cpt);
WINBASEAPI BOOL WINAPI PolyBezier(HDC hdc, const POINT *apt, DWORD cpt);
WINBASEAPI BOOL WINAPI PolyBezierTo(HDC hdc, const POINT *apt, DWORD cpt);
WINBASEAPI int WINAPI SetPolyFillMode(HDC hdc, int mode);
WINBASEAPI int WINAPI GetPolyFillMode(HDC hdc);

WINBASEAPI BOOL WINAPI BeginPath(HDC hdc);
WINBASEAPI BOOL WINAPI EndPath(HDC hdc);
WINBASEAPI BOOL WINAPI CloseFigure(HDC hdc);
WINBASEAPI BOOL WINAPI AbortPath(HDC hdc);
WINBASEAPI BOOL WINAPI StrokePath(HDC hdc);
WINBASEAPI BOOL WINAPI FillPath(HDC hdc);
WINBASEAPI BOOL WINAPI StrokeAndFillPath(HDC hdc);

WINBASEAPI int WINAPI SetGraphicsMode(HDC hdc, int iMode);
WINBASEAPI int WINAPI GetGraphicsMode(HDC hdc);
WINBASEAPI BOOL WINAPI SetWorldTransform(HDC hdc, const XFORM *lpxf);
WINBASEAPI BOOL WINAPI GetWorldTransform(HDC hdc, LPXFORM lpxf);
WINBASEAPI BOOL WINAPI ModifyWorldTransform(HDC hdc, const XFORM *lpxf, DWORD mode);

// ---- Bit-block transfers ----------------------------------------------------------------------

// Fills a rectangle with the selected brush through a raster operation that uses no source
// (PATCOPY, PATINVERT, DSTINVERT, BLACKNESS, WHITENESS, ...).
WINBASEAPI BOOL WINAPI PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop);
// Copies pixels of a memory context's bitmap onto a printer context through `rop`; a
// raster operation without a source needs no source context.
WINBASEAPI BOOL WINAPI BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop);
// As BitBlt, stretching the source rectangle onto the destination one by the context's
// stretching mode; negative extents mirror.
WINBASEAPI BOOL WINAPI StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc,
                                  int ySrc, int wSrc, int hSrc, DWORD rop);
// Returns the mode before, or 0 (an unknown mode or a bad context).
WINBASEAPI int WINAPI SetStretchBltMode(HDC hdc, int mode);
WINBASEAPI int WINAPI GetStretchBltMode(HDC hdc);

// Alpha blending and gradients, as the engine's fallbacks take them.
typedef struct _BLENDFUNCTION {
  BYTE BlendOp;
  BYTE BlendFlags;
  BYTE SourceConstantAlpha;
  BYTE AlphaFormat;
} BLENDFUNCTION, *PBLENDFUNCTION;
#define AC_SRC_OVER 0x00
#define AC_SRC_ALPHA 0x01

typedef USHORT COLOR16;
typedef struct _TRIVERTEX {
  LONG x;
  LONG y;
  COLOR16 Red;
  COLOR16 Green;
  COLOR16 Blue;
  COLOR16 Alpha;
} TRIVERTEX, *PTRIVERTEX, *LPTRIVERTEX;
static_assert(sizeof(TRIVERTEX) == 16);
typedef struct _GRADIENT_TRIANGLE {
  ULONG Vertex1;
  ULONG Vertex2;
  ULONG Vertex3;
} GRADIENT_TRIANGLE, *PGRADIENT_TRIANGLE;
typedef struct _GRADIENT_RECT {
  ULONG UpperLeft;
  ULONG LowerRight;
} GRADIENT_RECT, *PGRADIENT_RECT;
#define GRADIENT_FILL_RECT_H 0x00000000
#define GRADIENT_FILL_RECT_V 0x00000001
#define GRADIENT_FILL_TRIANGLE 0x00000002

// Device-capability numbers of DeviceCapabilities and DrvDeviceCapabilities.
#define DC_FIELDS 1
#define DC_PAPERS 2
#define DC_PAPERSIZE 3
#define DC_MINEXTENT 4
#define DC_MAXEXTENT 5
#define DC_BINS 6
#define DC_DUPLEX 7
#define DC_SIZE 8
#define DC_EXTRA 9
#define DC_VERSION 10
#define DC_DRIVER 11
#define DC_BINNAMES 12
#define DC_ENUMRESOLUTIONS 13
#define DC_FILEDEPENDENCIES 14
#define DC_TRUETYPE 15
#define DC_PAPERNAMES 16
#define DC_ORIENTATION 17
#define DC_COPIES 18
#define DC_BINADJUST 19
#define DC_EMF_COMPLIANT 20
#define DC_DATATYPE_PRODUCED 21
#define DC_COLLATE 22
#define DC_MANUFACTURER 23
#define DC_MODEL 24
#define DC_PERSONALITY 25
#define DC_PRINTRATE 26
#define DC_PRINTRATEUNIT 27
#define DC_PRINTERMEM 28
#define DC_MEDIAREADY 29
#define DC_STAPLE 30
#define DC_PRINTRATEPPM 31
#define DC_COLORDEVICE 32
#define DC_NUP 33
#define DC_MEDIATYPENAMES 34
#define DC_MEDIATYPES 35

// DC_TRUETYPE bits and the DC_PRINTRATEUNIT answers.
#define DCTT_BITMAP 0x0000001
#define DCTT_DOWNLOAD 0x0000002
#define DCTT_SUBDEV 0x0000004
#define DCTT_DOWNLOAD_OUTLINE 0x0000008
#define PRINTRATEUNIT_PPM 1
#define PRINTRATEUNIT_CPS 2
#define PRINTRATEUNIT_LPM 3
#define PRINTRATEUNIT_IPM 4

// Font family enumeration.
#define LF_FULLFACESIZE 64
#define RASTER_FONTTYPE 0x0001
#define DEVICE_FONTTYPE 0x0002
#define TRUETYPE_FONTTYPE 0x0004
#define NTM_ITALIC 0x00000001
#define NTM_BOLD 0x00000020
#define NTM_REGULAR 0x00000040
typedef struct tagENUMLOGFONTW {
  LOGFONTW elfLogFont;
  WCHAR elfFullName[LF_FULLFACESIZE];
  WCHAR elfStyle[LF_FACESIZE];
} ENUMLOGFONTW, *LPENUMLOGFONTW;
typedef struct tagNEWTEXTMETRICW {
  TEXTMETRICW tm;  // the TEXTMETRICW fields in their order
  DWORD ntmFlags;
  UINT ntmSizeEM;
  UINT ntmCellHeight;
  UINT ntmAvgWidth;
} NEWTEXTMETRICW, *LPNEWTEXTMETRICW;
typedef int(CALLBACK *FONTENUMPROCW)(const LOGFONTW *lpelf, const TEXTMETRICW *lpntm, DWORD FontType, LPARAM lParam);
// Calls lpProc once per font family of the machine (lpLogfont null) or once per style of the
// family named by lpLogfont, with an ENUMLOGFONTW and a NEWTEXTMETRICW, until it answers 0.
// Returns the callback's last answer; 1 when nothing was enumerated; 0 with ERROR_INVALID_HANDLE
// for a context that is not one, or ERROR_INVALID_PARAMETER without a callback.
WINBASEAPI int WINAPI EnumFontFamiliesW(HDC hdc, LPCWSTR lpLogfont, FONTENUMPROCW lpProc, LPARAM lParam);

// Drawing for windows: the background mode of text, character widths, arcs, clip rectangles,
// nearest colours and device-dependent bitmaps.
#define TRANSPARENT 1
#define OPAQUE 2
// Sets how text fills its cells (OPAQUE: with the background colour); answers the mode before,
// 0 for a bad context or mode.
WINBASEAPI int WINAPI SetBkMode(HDC hdc, int mode);
WINBASEAPI int WINAPI GetBkMode(HDC hdc);
// The colour text is drawn in; CLR_INVALID for a bad context.
WINBASEAPI COLORREF WINAPI GetTextColor(HDC hdc);

typedef struct _ABC {
  int abcA;
  UINT abcB;
  int abcC;
} ABC, *PABC, *LPABC;
// The widths of characters first..last of the selected font: the space before the glyph's ink
// (A), the ink (B) and the space after it (C), in logical units.
WINBASEAPI BOOL WINAPI GetCharABCWidthsW(HDC hdc, UINT wFirst, UINT wLast, LPABC lpABC);

// An elliptical arc of the box (x1, y1)-(x2, y2), counter-clockwise from the radial through
// (x3, y3) to the one through (x4, y4), drawn with the selected pen.
WINBASEAPI BOOL WINAPI Arc(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

// The clip made smaller by a rectangle: without it (Exclude) or cut to it (Intersect); the
// complexity of the new clip, ERROR for a bad context.
WINBASEAPI int WINAPI ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom);
WINBASEAPI int WINAPI IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);

// The colour the device shows for `color`; CLR_INVALID for a bad context.
WINBASEAPI COLORREF WINAPI GetNearestColor(HDC hdc, COLORREF color);

// A bitmap of the context's format (32 bits a pixel for a window's context, as a screen has).
WINBASEAPI HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy);
// Copies rows of a bitmap into a device-independent bitmap; the rows copied, 0 on failure.
WINBASEAPI int WINAPI GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, LPVOID lpvBits, LPBITMAPINFO lpbmi,
                                UINT usage);
// Draws a device-independent bitmap unscaled; the rows drawn, 0 on failure.
WINBASEAPI int WINAPI SetDIBitsToDevice(HDC hdc, int xDest, int yDest, DWORD w, DWORD h, int xSrc, int ySrc,
                                        UINT StartScan, UINT cLines, const VOID *lpvBits, const BITMAPINFO *lpbmi,
                                        UINT ColorUse);
