// Status identifiers 16 and 17: the settings API's own watermark, slot 256 of the user's list,
// defined and read back, and the selection of a watermark by number. A definition is written
// into the watermark items on a history level, saved as slot 256 and the handle's settings put
// back, once the set has passed its check.
#include "exclude/api/status_ids_job_handlers.h"

#include <cstring>
#include <vector>

#include "core/catalogue/lookup_tables.h"
#include "core/items/devmode_history.h"
#include "core/items/item_values.h"
#include "exclude/api/api_handles.h"
#include "exclude/api/api_shared.h"
#include "exclude/api/status_ids_job_shared.h"
#include "storage/stamps.h"

namespace {

// Judging and saving a definition are split between two handlers. StatusSetWatermark checks the
// caller's structure without touching an item; StatusCheckWatermark then reads the same structure
// again and lets SaveDefinition write and store it, so it depends on the set having accepted it.
// StatusGetWatermark loads the slot into the items on a history level, copies them out and pops
// the level. Throughout, IsTextLike and the structure version decide which fields count. The
// handlers for the watermark number touch just the number and the on item.
constexpr WORD kItemWatermarkOn = 60;    // zdmFuncSelectWaterMark
constexpr WORD kItemWmKind = 117;        // zdmWmKind
constexpr WORD kItemWmId = 118;          // zdmWmID
constexpr WORD kItemChar = 929;          // wdmWmChar
constexpr WORD kItemImage = 930;         // wdmWmImage
constexpr WORD kItemOpaque = 935;        // wdmWmOpaque
constexpr WORD kItemUnit = 936;          // wdmWmUnit
constexpr WORD kItemDensity = 937;       // wdmWmDensity
constexpr WORD kItemEffect = 938;        // wdmWmEffect
constexpr WORD kItemPosition = 939;      // wdmWmPosi
constexpr WORD kItemPage = 941;          // wdmWmPage
constexpr WORD kItemStartPage = 942;     // wdmWmStartPage
constexpr WORD kItemEndPage = 943;       // wdmWmEndPage
constexpr WORD kItemAngle = 944;         // wdmWmAngle
constexpr WORD kItemFontName = 945;      // wdmWmFontName
constexpr WORD kItemFontPoint = 946;     // wdmWmFontPoint
constexpr WORD kItemColor = 947;         // wdmWmColor
constexpr WORD kItemColorR = 948;        // wdmWmColorR, G and B follow
constexpr WORD kItemFontStyle = 951;     // wdmWmFontStyle
constexpr WORD kItemFontScale = 952;     // wdmWmFontScale
constexpr WORD kItemLinePitch = 1022;    // wdmWmLinePitch
constexpr WORD kItemTextPattern = 1023;  // wdmWmTextPattern
constexpr WORD kItemTilePattern = 1024;  // wdmWmTilePattern
constexpr WORD kItemTileColor = 1025;    // wdmWmTileColor
constexpr WORD kItemTileColorR = 1026;   // wdmWmTileColorR, G and B follow
constexpr WORD kItemTileDensity = 1029;  // wdmWmTileDensity
constexpr WORD kItemTileMask = 1030;     // wdmWmTileMask
constexpr WORD kItemTileRotate = 1031;   // wdmWmTileRotate
constexpr WORD kItemSecret = 1032;       // wdmWmSecretPattern
constexpr WORD kItemTwoPlane = 1081;     // wdmWMPrinterStamp2PlanePrint
constexpr WORD kItemOrder = 1098;        // wdmWMFuncSelectOrder
constexpr LONG kApiSlot = 256;
constexpr DWORD kCapsWatermarkIds = 32, kCapsTwoPlane = 77, kCapsOrder = 78;
constexpr DWORD kFuncFlagQuilmex = 0x1;
constexpr DWORD kApiVersionQuilmex = 3;
constexpr DWORD kTileRotateOn = 2;

enum WatermarkKind : DWORD { kOff = 0, kText = 1, kImage = 2, kOverlay = 3, kQuilmex = 128 };

// Offsets and field sizes of the structure.
enum WatermarkOffset : size_t {
  // The texts are packed without alignment: 44 + 33 = 77 for the font name, 77 + 32 = 109 for the
  // image, 109 + 260 = 369, and the numbers resume at 372. Version 1 ends there, version 2 after
  // kOffReserved2 at 412, and version 3 after kOffOrder at 420.
  kOffKind = 4, kOffPosition = 8, kOffOpaque = 12, kOffPage = 16, kOffFontStyle = 20, kOffEffect = 24,
  kOffColor = 28, kOffDensity = 32, kOffSize = 36, kOffAngle = 40, kOffText = 44, kOffFontName = 77,
  kOffImage = 109, kOffLinePitch = 372, kOffTextPattern = 376, kOffTilePattern = 380, kOffTileColor = 384,
  kOffTileDensity = 388, kOffTileMask = 392, kOffFlags = 396, kOffSecret = 400, kOffReserved1 = 404,
  kOffReserved2 = 408, kOffTwoPlane = 412, kOffOrder = 416,
};
constexpr size_t kFieldText = 33, kFieldFontName = 32, kFieldImage = 260;
// Kind 128 has a tighter limit on the image text than the 260-byte field would allow.
constexpr DWORD kQuilmexImageChars = 32;
// Handed over as the size for an identifier without a version table; where a table exists, its row
// decides instead.
constexpr DWORD kSizeVersion1 = 372;

// The texts of a request.
typedef struct WatermarkTexts {
  // The buffers are as large as the fields and include the terminator, so the text holds at most
  // 32 bytes.
  char text[kFieldText];
  char fontName[kFieldFontName];
  char image[kFieldImage];
} WatermarkTexts;

// Kind 1, or kind 128 with a text.
BOOL IsTextLike(DWORD kind, LPCSTR text) { return kind == kText || (kind == kQuilmex && text[0]); }

// Judged by item number alone: no context goes in, so the job's current settings play no part.
BOOL Allowed(WORD item, DWORD value) { return ItemIsAllowedValue(item, (INT)value); }

// Lets a set or check handler record the reason and refuse in one expression. StatusGetWatermark
// reports failure with another value and so sets its errors itself.
DWORD Refuse(DriverContext *context, DWORD code) {
  StatusJobSetError(context, code);
  return STATUS_REFUSE;
}

// The two-plane stamp of the kind is offered (kinds 1 and 2 from structure version 3).
BOOL TwoPlaneOffered(const std::vector<DWORD> &twoPlane, DWORD kind) { return StatusJobListHas(twoPlane, kind); }

// The colour code's three components into the three items from `first`; code 7 and others
// without a row leave them.
void PutColorComponents(DriverContext *context, WORD first, DWORD code) {
  // The lookup uses the low byte of the code. Red, green and blue must have consecutive item
  // numbers, as 948 to 950 and 1026 to 1028 do.
  const ApiColorCodeRow *row = ApiFindColorCode((BYTE)code);
  if (!row) return;
  StatusJobSetItem(context, first, row->red);
  StatusJobSetItem(context, (WORD)(first + 1), row->green);
  StatusJobSetItem(context, (WORD)(first + 2), row->blue);
}

// Takes the texts of the caller's structure; FALSE when one does not end inside its field.
BOOL TakeTexts(const StatusData *data, WatermarkTexts *t) {
  // Stops at the first text that fails, leaving the later buffers unfilled, so the texts may be
  // used only after TRUE.
  return StatusTextTake(data, kOffText, kFieldText, t->text, sizeof t->text) &&
         StatusTextTake(data, kOffFontName, kFieldFontName, t->fontName, sizeof t->fontName) &&
         StatusTextTake(data, kOffImage, kFieldImage, t->image, sizeof t->image);
}

// Writes the definition into the watermark items and saves it as slot 256; the handle's
// settings are put back afterwards. FALSE when the slot could not be saved.
BOOL SaveDefinition(DriverContext *context, const StatusData *data, const WatermarkTexts &t,
                    const std::vector<DWORD> &twoPlane) {
  DWORD version = data->version, kind = StatusField(data, kOffKind);
  BOOL textLike = IsTextLike(kind, t.text), quilmexText = kind == kQuilmex && textLike;
  // From here to the pop the items belong to the definition, not to the job. There must be no
  // return in between, or the handle would keep the watermark's values.
  DevmodeHistoryPush(context);
  // Both items are reset before the kind decides which of them gets a text. Otherwise the slot
  // could take over a text or image that belongs to the job's settings.
  StatusJobSetItem(context, kItemChar, 0);
  StatusJobSetItem(context, kItemImage, 0);
  StatusJobSetItem(context, kItemWmKind, kind);
  if (textLike) StatusJobSetItem(context, kItemUnit, 0);
  if (kind == kText || kind == kImage || quilmexText) StatusJobSetItem(context, kItemPosition, StatusField(data, kOffPosition));
  StatusJobSetItem(context, kItemOpaque, StatusField(data, kOffOpaque));
  StatusJobSetItem(context, kItemPage, StatusField(data, kOffPage));
  // The structure has no page range, so the stored one is fixed at page 1 to 1.
  StatusJobSetItem(context, kItemStartPage, 1);
  StatusJobSetItem(context, kItemEndPage, 1);
  if (textLike) {
    DWORD color = StatusField(data, kOffColor);
    StatusJobSetItem(context, kItemFontStyle, StatusField(data, kOffFontStyle));
    StatusJobSetItem(context, kItemEffect, StatusField(data, kOffEffect));
    StatusJobSetItem(context, kItemColor, color);
    PutColorComponents(context, kItemColorR, color);
    StatusJobSetItem(context, kItemDensity, StatusField(data, kOffDensity));
    // The size field has two meanings: 50 is stored as the font point for a text, but as the font
    // scale for an image.
    StatusJobSetItem(context, kItemFontPoint, StatusField(data, kOffSize));
  }
  if (kind == kImage) StatusJobSetItem(context, kItemFontScale, StatusField(data, kOffSize));
  if (textLike) {
    StatusJobSetItem(context, kItemAngle, StatusField(data, kOffAngle));
    StatusJobSetItemText(context, kItemChar, t.text);
    StatusJobSetItemText(context, kItemFontName, t.fontName);
  }
  // Kind 128 keeps its image text even when it also has a text, so this is not an alternative to
  // the text branch above.
  if (kind == kImage || kind == kOverlay || kind == kQuilmex) StatusJobSetItemText(context, kItemImage, t.image);
  if (quilmexText) {
    DWORD tileColor = StatusField(data, kOffTileColor);
    StatusJobSetItem(context, kItemLinePitch, StatusField(data, kOffLinePitch));
    StatusJobSetItem(context, kItemTextPattern, StatusField(data, kOffTextPattern));
    StatusJobSetItem(context, kItemTilePattern, StatusField(data, kOffTilePattern));
    StatusJobSetItem(context, kItemTileColor, tileColor);
    PutColorComponents(context, kItemTileColorR, tileColor);
    StatusJobSetItem(context, kItemTileDensity, StatusField(data, kOffTileDensity));
    StatusJobSetItem(context, kItemTileMask, StatusField(data, kOffTileMask));
    // Bit 0 of the flags is stored as the item value 2, not 1; StatusGetWatermark turns a non-zero
    // item back into bit 0.
    StatusJobSetItem(context, kItemTileRotate, (StatusField(data, kOffFlags) & 1) ? kTileRotateOn : 0);
  }
  if (kind == kQuilmex) {
    // Also reached with an empty text. StatusGetWatermark reads this item to tell whether the
    // stored kind 128 is text-like.
    StatusJobSetItemText(context, kItemChar, t.text);
    StatusJobSetItem(context, kItemSecret, StatusField(data, kOffSecret));
  }
  // The two fields at 412 and 416 exist from structure version 3 on; reading them from a shorter
  // structure would run past its end.
  if (version >= 3 && (kind == kText || kind == kImage)) {
    if (TwoPlaneOffered(twoPlane, kind)) StatusJobSetItem(context, kItemTwoPlane, StatusField(data, kOffTwoPlane));
    if (StatusJobCapsOffered(context, kCapsOrder)) StatusJobSetItem(context, kItemOrder, StatusField(data, kOffOrder));
  }
  // The slot has to be saved while the items still hold the definition. The pop follows whether or
  // not the save worked.
  BOOL saved = StampSaveByIndex(context, kApiSlot);
  DevmodeHistoryPop(context, TRUE);
  return saved;
}

// The two-plane list of capability 77 for a version-3 structure of kind 1 or 2; FALSE without
// memory.
BOOL ReadTwoPlane(DriverContext *context, DWORD version, DWORD kind, std::vector<DWORD> *twoPlane) {
  // An empty list with TRUE means that the two-plane stamp is not offered, which is how older
  // versions and other kinds skip that field in the later tests. FALSE is left for a list that
  // could not be read.
  twoPlane->clear();
  if (version < 3 || (kind != kText && kind != kImage)) return TRUE;
  return StatusJobCapsList(context, kCapsTwoPlane, twoPlane);
}

}  // namespace

// Judges the definition field by field for its kind and writes no item. Fields the kind does not
// use are left unjudged, and SaveDefinition picks its fields by the same conditions, so a change
// to one has to be made in the other.
DWORD StatusSetWatermark(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  // The version gate comes first because it decides how much of the structure may be read.
  if (!StatusVersionAllowsSet(id, data)) return STATUS_REFUSE;
  DWORD version = data->version, kind = StatusField(data, kOffKind);
  std::vector<DWORD> twoPlane;
  if (!ReadTwoPlane(context, version, kind, &twoPlane)) return Refuse(context, STATUS_ERROR_MEMORY);
  if (!Allowed(kItemWmKind, kind)) return STATUS_REFUSE;
  // Kind 128 needs three things at once: API version 3, structure version 2, and the function
  // flag. A version 1 structure ends at 372, before the pattern fields this kind uses.
  if (kind == kQuilmex &&
      (ApiGetVersion() < kApiVersionQuilmex || version < 2 || !ApiFuncFlagIsSet(context, kFuncFlagQuilmex)))
    return STATUS_REFUSE;
  WatermarkTexts t;
  // Taken before the other tests because whether kind 128 counts as text-like depends on its text.
  if (!TakeTexts(data, &t)) return STATUS_REFUSE;
  BOOL textLike = IsTextLike(kind, t.text), quilmexText = kind == kQuilmex && textLike;
  DWORD position = StatusField(data, kOffPosition), angle = StatusField(data, kOffAngle);
  DWORD size = StatusField(data, kOffSize);
  if ((kind == kText || kind == kImage || quilmexText) && !Allowed(kItemPosition, position)) return STATUS_REFUSE;
  if ((kind == kText || kind == kImage || kind == kOverlay || quilmexText) && StatusField(data, kOffOpaque) > 1)
    return STATUS_REFUSE;
  if (StatusField(data, kOffPage) > 1) return STATUS_REFUSE;
  if (textLike) {
    if (!Allowed(kItemFontStyle, StatusField(data, kOffFontStyle)) || !Allowed(kItemEffect, StatusField(data, kOffEffect)))
      return STATUS_REFUSE;
    DWORD color = StatusField(data, kOffColor);
    // The caller's colour is replaced without being judged, so a code the item would not allow
    // does not refuse such a stamp. A later read of this structure finds 0 as well.
    if (kind == kText && version >= 3 && TwoPlaneOffered(twoPlane, kText)) {
      // A two-plane text stamp prints in black: the caller sees the colour it gets.
      StatusPutField(data, kOffColor, 0);
    } else if (kind == kText ? !Allowed(kItemColor, color) : !(color == 0 || color == 4 || color == 5)) {
      // Kind 1 accepts what item 947 allows, whereas kind 128 is limited to the codes 0, 4 and 5.
      return STATUS_REFUSE;
    }
    if (StatusField(data, kOffDensity) > 100) return STATUS_REFUSE;
    // Bounds for a font size, both ends included. An image uses the same field as a scale, and
    // there the range starts at 30.
    if (size < 6 || size > 999) return STATUS_REFUSE;
  }
  if (kind == kImage && (size < 30 || size > 999)) return STATUS_REFUSE;
  if (textLike) {
    // The angle is unsigned, so a negative one from the caller arrives as a huge number and is
    // refused too; 359 is the largest accepted. Kind 128 cannot be empty here, as it would not be
    // text-like.
    if (angle >= 360 || (kind == kText && !t.text[0])) return STATUS_REFUSE;
    if (!t.fontName[0] || !FontIsInstalled(context, t.fontName)) return Refuse(context, STATUS_ERROR_FONT);
  }
  // These kinds need an image text that passes the file test for the kind. For kind 128 just the
  // length is limited, and an empty image is accepted.
  if ((kind == kImage || kind == kOverlay) && (!t.image[0] || !ApiIsValidFile(context, kind, t.image)))
    return Refuse(context, STATUS_ERROR_FILE);
  if (kind == kQuilmex && strlen(t.image) > kQuilmexImageChars) return STATUS_REFUSE;
  // A turned text is accepted only at positions 0 and 64: angle 45 passes at position 0 but not at
  // 1, while angle 0 passes at each allowed position.
  if (textLike && position != 0 && position != 64 && angle != 0) return STATUS_REFUSE;
  // The pattern fields count only for kind 128 with a text. Line pitch goes up to 999 and tile
  // density up to 100; the others follow their item's allowed values.
  if (quilmexText &&
      (StatusField(data, kOffLinePitch) >= 1000 || !Allowed(kItemTextPattern, StatusField(data, kOffTextPattern)) ||
       !Allowed(kItemTilePattern, StatusField(data, kOffTilePattern)) ||
       !Allowed(kItemTileColor, StatusField(data, kOffTileColor)) ||
       !Allowed(kItemTileMask, StatusField(data, kOffTileMask)) || StatusField(data, kOffTileDensity) > 100))
    return STATUS_REFUSE;
  if (kind == kQuilmex && !Allowed(kItemSecret, StatusField(data, kOffSecret))) return STATUS_REFUSE;
  // A field that is not offered is ignored rather than refused, and SaveDefinition skips it under
  // the same conditions.
  if (version >= 3 && (kind == kText || kind == kImage)) {
    if (TwoPlaneOffered(twoPlane, kind) && StatusField(data, kOffTwoPlane) > 1) return STATUS_REFUSE;
    if (StatusJobCapsOffered(context, kCapsOrder) && StatusField(data, kOffOrder) > 1) return STATUS_REFUSE;
  }
  return STATUS_ACCEPT;
}

// Repeats none of the range tests, so the structure has to have passed StatusSetWatermark. The
// texts and the two-plane list are read anew because nothing is kept between the two calls.
DWORD StatusCheckWatermark(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  // The definition passed: it becomes slot 256 now, the handle's settings untouched.
  DWORD kind = StatusField(data, kOffKind);
  std::vector<DWORD> twoPlane;
  WatermarkTexts t;
  if (!ReadTwoPlane(context, data->version, kind, &twoPlane)) return Refuse(context, STATUS_ERROR_MEMORY);
  if (!TakeTexts(data, &t)) return STATUS_REFUSE;
  // A slot that could not be saved is reported with the memory error.
  return SaveDefinition(context, data, t, twoPlane) ? STATUS_ACCEPT : Refuse(context, STATUS_ERROR_MEMORY);
}

LONG StatusGetWatermark(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion) {
  // The size follows the caller's version: version 3 gives 420 bytes from API version 10 on, and
  // -1 under API version 9. A query without data ends below with this size, even when slot 256
  // does not exist.
  LONG size = StatusVersionGetSize(id, callerVersion, kSizeVersion1);
  if (size < 0) {
    StatusJobSetError(context, STATUS_ERROR_VERSION);
    return STATUS_GET_FAILED;
  }
  if (!data) return size;
  if (!WatermarkHasApiSlot(context)) {
    StatusJobSetError(context, STATUS_ERROR_NO_SLOT);
    return STATUS_GET_FAILED;
  }
  // The slot is loaded over the job's items, so each return from here on has to pop the level
  // first.
  DevmodeHistoryPush(context);
  // Reset so that what is read below comes from the slot and not from the job's own watermark text
  // or image.
  StatusJobSetItem(context, kItemChar, 0);
  StatusJobSetItem(context, kItemImage, 0);
  StampLoadByIndex(context, kApiSlot);
  DWORD kind = StatusJobItem(context, kItemWmKind);
  StatusPutField(data, kOffKind, kind);
  // A version 1 structure has no room for the pattern fields of kind 128, so the call fails
  // instead of returning half a definition. The kind is already in the structure by then.
  if (kind == kQuilmex && callerVersion == 1) {
    DevmodeHistoryPop(context, TRUE);
    StatusJobSetError(context, STATUS_ERROR_VERSION);
    return STATUS_GET_FAILED;
  }
  char text[kFieldText], fontName[kFieldFontName], image[kFieldImage];
  // The texts are read before the numbers because IsTextLike needs the text to decide which fields
  // are used.
  StatusJobItemText(context, kItemChar, text, sizeof text);
  StatusJobItemText(context, kItemFontName, fontName, sizeof fontName);
  StatusJobItemText(context, kItemImage, image, sizeof image);
  BOOL textLike = IsTextLike(kind, text), quilmexText = kind == kQuilmex && textLike;
  // A field the kind does not use is written as 0, so the caller sees neither its own old content
  // nor a leftover of the items.
  auto put = [&](size_t offset, BOOL used, WORD item) { StatusPutField(data, offset, used ? StatusJobItem(context, item) : 0); };
  put(kOffPosition, kind == kText || kind == kImage || quilmexText, kItemPosition);
  put(kOffOpaque, kind == kText || kind == kImage || kind == kOverlay || quilmexText, kItemOpaque);
  put(kOffPage, TRUE, kItemPage);
  put(kOffFontStyle, textLike, kItemFontStyle);
  put(kOffEffect, textLike, kItemEffect);
  put(kOffColor, textLike, kItemColor);
  put(kOffDensity, textLike, kItemDensity);
  put(kOffSize, textLike || kind == kImage, textLike ? kItemFontPoint : kItemFontScale);
  put(kOffAngle, textLike, kItemAngle);
  StatusTextPut(data, kOffText, kFieldText, textLike ? text : "");
  StatusTextPut(data, kOffFontName, kFieldFontName, textLike ? fontName : "");
  StatusTextPut(data, kOffImage, kFieldImage, kind == kImage || kind == kOverlay || kind == kQuilmex ? image : "");
  // The caller's version limits the writing: a version 1 structure ends at 372, where these fields
  // start.
  if (callerVersion >= 2) {
    put(kOffLinePitch, quilmexText, kItemLinePitch);
    put(kOffTextPattern, quilmexText, kItemTextPattern);
    put(kOffTilePattern, quilmexText, kItemTilePattern);
    put(kOffTileColor, quilmexText, kItemTileColor);
    put(kOffTileDensity, quilmexText, kItemTileDensity);
    put(kOffTileMask, quilmexText, kItemTileMask);
    StatusPutField(data, kOffFlags, quilmexText && StatusJobItem(context, kItemTileRotate) ? 1 : 0);
    put(kOffSecret, kind == kQuilmex, kItemSecret);
    StatusPutField(data, kOffReserved1, 0);
    StatusPutField(data, kOffReserved2, 0);
  }
  if (callerVersion >= 3) {
    // Stays empty for kinds other than 1 and 2, which makes the two-plane field 0 for them.
    std::vector<DWORD> twoPlane;
    if (kind == kText || kind == kImage) StatusJobCapsList(context, kCapsTwoPlane, &twoPlane);
    put(kOffTwoPlane, TwoPlaneOffered(twoPlane, kind), kItemTwoPlane);
    put(kOffOrder, (kind == kText || kind == kImage) && StatusJobCapsOffered(context, kCapsOrder), kItemOrder);
  }
  // Popped after the last item is read; earlier, the reads would return the job's settings.
  DevmodeHistoryPop(context, TRUE);
  return size;
}

DWORD StatusSetWatermarkId(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  // A request that turns the function off ends here, with the number neither judged nor stored.
  if (StatusFunctionSwitchedOff(context, id, data)) return STATUS_ACCEPT;
  DWORD number = StatusField(data, 4);
  // Slot 256 is accepted when it exists; the other numbers have to be in the list of capability
  // 32.
  if (number == (DWORD)kApiSlot) {
    if (!WatermarkHasApiSlot(context)) return STATUS_REFUSE;
  } else {
    std::vector<DWORD> numbers;
    if (!StatusJobCapsList(context, kCapsWatermarkIds, &numbers)) return Refuse(context, STATUS_ERROR_MEMORY);
    if (!StatusJobListHas(numbers, number)) return STATUS_REFUSE;
  }
  // Callers count from 1 and the item from 0, so number 5 is stored as 4. Slot 256 is stored
  // unchanged, and StatusGetWatermarkId makes the same exception on the way back.
  StatusJobSetItem(context, kItemWmId, number == (DWORD)kApiSlot ? number : number - 1);
  StatusJobSetItem(context, kItemWatermarkOn, StatusField(data, STATUS_FUNCTION_ON));
  return STATUS_ACCEPT;
}

LONG StatusGetWatermarkId(DriverContext *context, DWORD, StatusData *data, DWORD) {
  if (!data) return STATUS_VALUE_FORM_SIZE;
  DWORD current = StatusJobItem(context, kItemWmId);
  StatusPutField(data, 4, current == (DWORD)kApiSlot ? current : current + 1);
  StatusPutField(data, STATUS_FUNCTION_ON, StatusJobItem(context, kItemWatermarkOn));
  return STATUS_VALUE_FORM_SIZE;
}
