// Status identifier 55: copy protection, either the printer's copy guard (with or without a
// text) or a protection pattern printed with the page (text, font, colour, density, mask,
// position or repeat, angle and background).
#include "core/items/item_values.h"
#include "exclude/api/api_shared.h"
#include "exclude/api/status_ids_objects.h"

namespace {

// Sets, checks and reads a 172-byte form that describes copy protection by byte offsets. A set
// turns the governing item on or off, and for the two modes with text it runs Validate over the
// form before Write copies it into the items. The mode itself is not stored: reading derives it
// from the copy guard item and from whether a text is present, so the two must be kept in step.
// Checking and reading translate repeat, mask and background back from the separate items that
// Write fills.
constexpr LONG kCopyProtectSize = 172;
constexpr DWORD kCopyProtectCaps = 84;
constexpr size_t kMode = 4;
constexpr size_t kColor = 8;
constexpr size_t kDensity = 12;
constexpr size_t kTileMask = 16;
constexpr size_t kSwitchPattern = 20;
constexpr size_t kText = 24;
constexpr size_t kTextField = 65;
// The text field ends where this one starts, 24 + 65 = 89. This one ends at 121, so kFontPoint
// sits at the next multiple of four, 124.
constexpr size_t kFontName = 89;
constexpr size_t kFontNameField = 32;
constexpr size_t kFontPoint = 124;
constexpr size_t kFontStyle = 128;
constexpr size_t kAngle = 132;
constexpr size_t kPosition = 136;
constexpr size_t kLinePitch = 140;
constexpr size_t kReverse = 144;
constexpr size_t kBackground = 148;

enum CopyProtectMode : DWORD {
  CP_OFF = 0,
  CP_GUARD = 1,          // copy guard without text
  CP_PATTERN = 2,        // protection pattern with text
  CP_GUARD_TEXT = 3,     // copy guard with text
};
// The value has two meanings: a real position where the position item accepts it, otherwise the
// repeated pattern, which is kept in its own item.
constexpr DWORD kPositionRepeat = 64;
constexpr DWORD kPositionNone = 0;
enum CopyProtectBackground : DWORD {
  BACKGROUND_NONE = 0,
  BACKGROUND_OUTLINE = 3,
  BACKGROUND_WHITE = 255,
};
constexpr DWORD kErrorFont = 8;

bool IsBool(DWORD value) { return value == 0 || value == 1; }

// The caller's number lies within the item's numeric range; no numeric node refuses.
bool InItemRange(DriverContext *context, WORD item, DWORD value) {
  LONG minimum = 0, maximum = 0;
  if (!StatusItemRange(context, item, &minimum, &maximum)) return false;
  // Both sides are widened to 64 bits so that the unsigned number is compared by value. The bits
  // of -1 arrive as 4294967295, above any LONG maximum, and are refused even if the range begins
  // below zero.
  return (LONGLONG)value >= minimum && (LONGLONG)value <= maximum;
}

bool On(DriverContext *context, WORD item) { return StatusItem(context, item) != 0; }

bool ItemTextEmpty(DriverContext *context, WORD item) {
  char first[2];
  StatusItemTextGet(context, item, first, sizeof first);
  return first[0] == 0;
}

// Validates a pattern or a guard with text; `repeat` tells whether position 64 is the repeat.
bool Validate(DriverContext *context, StatusData *data, DWORD mode, LPSTR text, LPSTR face, bool *repeat) {
  if (mode == CP_PATTERN) {
    if (!StatusItemAccepts(context, SO_ITEM_CP_COLOR, StatusField(data, kColor)) ||
        !StatusItemAccepts(context, SO_ITEM_CP_DENSITY, StatusField(data, kDensity)))
      return false;
    // Mask 0 means no mask and bypasses the item's own test; Write stores it as the mask switch
    // turned off.
    DWORD mask = StatusField(data, kTileMask);
    if (mask != 0 && !StatusItemAccepts(context, SO_ITEM_CP_TILE_MASK, mask)) return false;
    if (!IsBool(StatusField(data, kSwitchPattern))) return false;
  }
  if (!StatusTextTake(data, kText, kTextField, text, kTextField)) return false;
  if (!StatusTextTake(data, kFontName, kFontNameField, face, kFontNameField) || !face[0]) return false;
  // A font that is not installed also leaves an error code, so the caller can tell it from the
  // other refusals, for which this function sets none itself.
  if (!FontIsInstalled(context, face)) {
    StatusSetLastError(context, kErrorFont);
    return false;
  }
  if (!InItemRange(context, SO_ITEM_CP_FONT_POINT, StatusField(data, kFontPoint))) return false;
  if (!StatusItemAccepts(context, SO_ITEM_CP_FONT_STYLE, StatusField(data, kFontStyle))) return false;
  DWORD position = StatusField(data, kPosition);
  *repeat = false;
  if (!StatusItemAccepts(context, SO_ITEM_CP_POSITION, position)) {
    // A model that has no position 64 takes it as the repeated pattern.
    if (position != kPositionRepeat) return false;
    *repeat = true;
  }
  if (*repeat && (!InItemRange(context, SO_ITEM_CP_LINE_PITCH, StatusField(data, kLinePitch)) ||
                  !IsBool(StatusField(data, kReverse))))
    return false;
  // The angle counts for the repeated pattern and for position 0; at other positions it is not
  // tested and Write stores 0.
  if ((*repeat || position == kPositionNone) && !InItemRange(context, SO_ITEM_CP_ANGLE, StatusField(data, kAngle)))
    return false;
  DWORD background = StatusField(data, kBackground);
  return background == BACKGROUND_NONE || background == BACKGROUND_OUTLINE || background == BACKGROUND_WHITE;
}

// Copies the form into the items without testing it, so Validate must have passed first and
// `repeat` must be its result. For a guard with text, the pattern's colour, density and mask items
// keep their earlier values.
void Write(DriverContext *context, StatusData *data, DWORD mode, LPCSTR text, LPCSTR face, bool repeat) {
  DWORD background = StatusField(data, kBackground);
  ItemSetValueById(context, SO_ITEM_CP_COPY_GUARD, mode == CP_GUARD_TEXT ? 1 : 0);
  if (mode == CP_PATTERN) {
    ItemSetValueById(context, SO_ITEM_CP_COLOR, StatusField(data, kColor));
    ItemSetValueById(context, SO_ITEM_CP_DENSITY, StatusField(data, kDensity));
    DWORD mask = StatusField(data, kTileMask);
    // The mask is held as a switch and a value. With mask 0 only the switch changes, so the old
    // value remains and readers must look at the switch first.
    ItemSetValueById(context, SO_ITEM_CP_MASK_PATTERN, mask != 0 ? 1 : 0);
    if (mask != 0) ItemSetValueById(context, SO_ITEM_CP_TILE_MASK, mask);
    ItemSetValueById(context, SO_ITEM_CP_SWITCH_PATTERN, StatusField(data, kSwitchPattern));
    if (background == BACKGROUND_WHITE) {
      ItemSetValueById(context, SO_ITEM_CP_WHITE_BACKGROUND, 1);
      ItemSetValueById(context, SO_ITEM_CP_OUTLINE, 0);
    }
  }
  DWORD position = StatusField(data, kPosition);
  // With repeat on, the position item is left alone, so the repeat switch has to be read before
  // it. A fixed position must clear the switch, or reading would still report 64.
  if (repeat) {
    ItemSetValueById(context, SO_ITEM_CP_REPEAT, 1);
    ItemSetValueById(context, SO_ITEM_CP_REVERSE, StatusField(data, kReverse));
    ItemSetValueById(context, SO_ITEM_CP_LINE_PITCH, StatusField(data, kLinePitch));
  } else {
    ItemSetValueById(context, SO_ITEM_CP_POSITION, position);
    ItemSetValueById(context, SO_ITEM_CP_REPEAT, 0);
  }
  // If the item accepts position 5, a form angle of 45 is stored as 0 there, while position 0 or a
  // repeat stores 45.
  ItemSetValueById(context, SO_ITEM_CP_ANGLE, repeat || position == kPositionNone ? StatusField(data, kAngle) : 0);
  // Both switches are written together, so a leftover white background can't stay on beside the
  // outline.
  if (background == BACKGROUND_OUTLINE) {
    ItemSetValueById(context, SO_ITEM_CP_OUTLINE, 1);
    ItemSetValueById(context, SO_ITEM_CP_WHITE_BACKGROUND, 0);
  } else if (background == BACKGROUND_NONE) {
    ItemSetValueById(context, SO_ITEM_CP_OUTLINE, 0);
    ItemSetValueById(context, SO_ITEM_CP_WHITE_BACKGROUND, 0);
  }
  StatusItemTextSet(context, SO_ITEM_CP_TEXT, text);
  StatusItemTextSet(context, SO_ITEM_CP_FONT_NAME, face);
  ItemSetValueById(context, SO_ITEM_CP_FONT_POINT, StatusField(data, kFontPoint));
  ItemSetValueById(context, SO_ITEM_CP_FONT_STYLE, StatusField(data, kFontStyle));
}

bool CheckPattern(DriverContext *context, StatusData *data) {
  auto equal = [&](size_t offset, WORD item) { return StatusField(data, offset) == StatusItem(context, item); };
  if (!equal(kColor, SO_ITEM_CP_COLOR) || !equal(kDensity, SO_ITEM_CP_DENSITY) ||
      !equal(kSwitchPattern, SO_ITEM_CP_SWITCH_PATTERN))
    return false;
  // With no mask in the form, only the switch must be off; the leftover mask value is not
  // compared.
  if (StatusField(data, kTileMask) != 0) {
    if (!On(context, SO_ITEM_CP_MASK_PATTERN) || !equal(kTileMask, SO_ITEM_CP_TILE_MASK)) return false;
  } else if (On(context, SO_ITEM_CP_MASK_PATTERN)) {
    return false;
  }
  return StatusField(data, kBackground) != BACKGROUND_WHITE || On(context, SO_ITEM_CP_WHITE_BACKGROUND);
}

}  // namespace

DWORD StatusSetCopyProtect(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  DWORD mode = StatusField(data, kMode);
  WORD governing = (WORD)StatusGetGoverningItem(id, nullptr);
  // Without a governing item, mode 0 is not handled here and is refused below together with the
  // unknown modes.
  if (governing && mode == CP_OFF) {
    ItemSetValueById(context, governing, 0);
    return STATUS_ACCEPT;
  }
  if (governing) ItemSetValueById(context, governing, 1);
  if (mode == CP_GUARD) {
    ItemSetValueById(context, SO_ITEM_CP_COPY_GUARD, 1);
    // The text has to be cleared: a leftover one would make the check fail and reading report mode
    // 3 instead of 1.
    StatusItemTextSet(context, SO_ITEM_CP_TEXT, "");
    return STATUS_ACCEPT;
  }
  if (mode != CP_PATTERN && mode != CP_GUARD_TEXT) return STATUS_REFUSE;
  char text[kTextField] = {};
  char face[kFontNameField] = {};
  bool repeat = false;
  // All the fields are validated before the first one is written, so a refused form doesn't leave
  // the pattern items half changed.
  if (!Validate(context, data, mode, text, face, &repeat)) return STATUS_REFUSE;
  Write(context, data, mode, text, face, repeat);
  return STATUS_ACCEPT;
}

DWORD StatusCheckCopyProtect(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  WORD governing = (WORD)StatusGetGoverningItem(id, nullptr);
  if (!governing) return STATUS_REFUSE;
  DWORD mode = StatusField(data, kMode);
  if (mode == CP_OFF) return STATUS_ACCEPT;
  if (!On(context, governing)) return STATUS_REFUSE;
  if (mode == CP_GUARD)
    return On(context, SO_ITEM_CP_COPY_GUARD) && ItemTextEmpty(context, SO_ITEM_CP_TEXT) ? STATUS_ACCEPT
                                                                                        : STATUS_REFUSE;
  if (mode == CP_GUARD_TEXT && !On(context, SO_ITEM_CP_COPY_GUARD)) return STATUS_REFUSE;
  if (ItemTextEmpty(context, SO_ITEM_CP_TEXT)) return STATUS_REFUSE;
  if (mode == CP_PATTERN && !CheckPattern(context, data)) return STATUS_REFUSE;

  DWORD position = StatusField(data, kPosition);
  bool repeat = On(context, SO_ITEM_CP_REPEAT);
  // Mirrors Write: reverse and line pitch count only when 64 was stored as a repeat. If the model
  // has 64 as a position, repeat is off and the position item itself must hold 64.
  if (position == kPositionRepeat && repeat) {
    if (StatusField(data, kReverse) != StatusItem(context, SO_ITEM_CP_REVERSE) ||
        StatusField(data, kLinePitch) != StatusItem(context, SO_ITEM_CP_LINE_PITCH))
      return STATUS_REFUSE;
  } else if (repeat || position != StatusItem(context, SO_ITEM_CP_POSITION)) {
    // Position 64 on a model that has it is stored as a position with repeat off.
    return STATUS_REFUSE;
  }
  if ((position == kPositionRepeat || position == kPositionNone) &&
      StatusField(data, kAngle) != StatusItem(context, SO_ITEM_CP_ANGLE))
    return STATUS_REFUSE;
  DWORD background = StatusField(data, kBackground);
  if (background == BACKGROUND_OUTLINE &&
      (!On(context, SO_ITEM_CP_OUTLINE) || On(context, SO_ITEM_CP_WHITE_BACKGROUND)))
    return STATUS_REFUSE;
  if (background == BACKGROUND_NONE && (On(context, SO_ITEM_CP_OUTLINE) || On(context, SO_ITEM_CP_WHITE_BACKGROUND)))
    return STATUS_REFUSE;

  // The strings are taken from the form by the same call and field sizes that Validate uses, so
  // the comparison is with what Write was given.
  char text[kTextField] = {};
  char face[kFontNameField] = {};
  if (!StatusTextTake(data, kText, kTextField, text, sizeof text) ||
      !StatusItemTextEquals(context, SO_ITEM_CP_TEXT, text) ||
      !StatusTextTake(data, kFontName, kFontNameField, face, sizeof face) ||
      !StatusItemTextEquals(context, SO_ITEM_CP_FONT_NAME, face))
    return STATUS_REFUSE;
  if (StatusField(data, kFontPoint) != StatusItem(context, SO_ITEM_CP_FONT_POINT) ||
      StatusField(data, kFontStyle) != StatusItem(context, SO_ITEM_CP_FONT_STYLE))
    return STATUS_REFUSE;
  return STATUS_ACCEPT;
}

LONG StatusGetCopyProtect(DriverContext *context, DWORD, StatusData *data, DWORD) {
  // The capability is tested before the buffer, so even a size query fails when it is not offered.
  if (!StatusCapsOffered(context, kCopyProtectCaps)) return -1;
  if (!data) return kCopyProtectSize;
  DWORD mode = CP_OFF;
  if (On(context, SO_ITEM_FUNC_COPY_PROTECT)) {
    // Guard and text give four cases: both is 3, guard alone 1, text alone 2. Neither reports 0,
    // even though the function is switched on.
    bool guard = On(context, SO_ITEM_CP_COPY_GUARD);
    bool text = !ItemTextEmpty(context, SO_ITEM_CP_TEXT);
    mode = guard ? (text ? CP_GUARD_TEXT : CP_GUARD) : (text ? CP_PATTERN : CP_OFF);
  }
  StatusPutField(data, kMode, mode);
  StatusPutField(data, kColor, StatusItem(context, SO_ITEM_CP_COLOR));
  StatusPutField(data, kDensity, StatusItem(context, SO_ITEM_CP_DENSITY));
  StatusPutField(data, kSwitchPattern, StatusItem(context, SO_ITEM_CP_SWITCH_PATTERN));
  // Reports 0 when the mask switch is off, hiding the value that Write leaves behind.
  StatusPutField(data, kTileMask, On(context, SO_ITEM_CP_MASK_PATTERN) ? StatusItem(context, SO_ITEM_CP_TILE_MASK) : 0);
  // The repeat switch wins over the position item, which may still hold an older position.
  DWORD position = On(context, SO_ITEM_CP_REPEAT) ? kPositionRepeat : StatusItem(context, SO_ITEM_CP_POSITION);
  StatusPutField(data, kPosition, position);
  StatusPutField(data, kReverse, StatusItem(context, SO_ITEM_CP_REVERSE));
  StatusPutField(data, kLinePitch, StatusItem(context, SO_ITEM_CP_LINE_PITCH));
  StatusPutField(data, kAngle, StatusItem(context, SO_ITEM_CP_ANGLE));
  StatusPutField(data, kFontPoint, StatusItem(context, SO_ITEM_CP_FONT_POINT));
  StatusPutField(data, kFontStyle, StatusItem(context, SO_ITEM_CP_FONT_STYLE));
  DWORD background = On(context, SO_ITEM_CP_OUTLINE) ? BACKGROUND_OUTLINE
                     : On(context, SO_ITEM_CP_WHITE_BACKGROUND) ? BACKGROUND_WHITE
                                                                : BACKGROUND_NONE;
  StatusPutField(data, kBackground, background);
  StatusItemTextPut(context, SO_ITEM_CP_TEXT, data, kText, kTextField);
  StatusItemTextPut(context, SO_ITEM_CP_FONT_NAME, data, kFontName, kFontNameField);
  return kCopyProtectSize;
}
