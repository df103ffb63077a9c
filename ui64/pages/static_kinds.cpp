// Display-only control kinds: labels, icons and pictures. Each draws from the options of its
// control's node: an option's value id is also the id of its string, icon and picture.
#include "ui64/pages/static_kinds.h"

#include <stdio.h>
#include <string.h>

#include <string_view>

#include <wchar16.h>
#include "core/catalogue/picture_table.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/model/model_image.h"
#include "core/model/model_nodes.h"
#include "core/model/model_state.h"
#include "rules/rule_eval.h"
#include "ui64/pages/control_services.h"
#include "ui64/pages/images.h"
#include "ui64/ui/resources.h"

namespace {

// The page pictures on which feature pages draw their overlays, each list ended by 0.
static constexpr WORD kPortraitPictures[] = {6001, 6004, 6005, 6008, 6009, 6011, 6013, 6016, 6017, 6019, 6021, 6023,
                                             6025, 6027, 6029, 6031, 6033, 6037, 6040, 6043, 6046, 7414, 0};
static constexpr WORD kLandscapePictures[] = {6002, 6003, 6006, 6007, 6010, 6012, 6014, 6015, 6018,
                                              6020, 6022, 6024, 6026, 6028, 6030, 6032, 6034, 6035,
                                              6036, 6038, 6039, 6041, 6042, 6044, 6045, 7415, 0};

struct PagePictureList {
  const WORD *ids;
  LONG width;
  LONG height;
};
static constexpr PagePictureList kPagePictureLists[] = {
    {kPortraitPictures, 50, 69},
    {kLandscapePictures, 68, 50},
};

constexpr BYTE kToneNeutral = 50;
constexpr WORD kUiTypeLowPickOne = 1;  // PickOne, PickPage and PickSlot

// A tone value from an item value: item values and answers come as 32-bit words, the signed
// kinds sign-extended within them.
BYTE ToneOf(ULONGLONG word) { return UiToneFromItemValue((LONG)(DWORD)word); }

void ResetTones(PictureState *pictures) {
  for (BYTE &tone : pictures->tones) tone = kToneNeutral;
}

// The options of a list node in model order, bounded by the chain's length. Font tables hold
// no pictures.
class OptionWalk {
 public:
  OptionWalk(const DriverContext *context, const UiNode *node) : context_(context), node_(node) {
    if (!node || ModelOptionKindOf(node->type) == OPTION_KIND_FONT) return;
    at_ = ModelGetFirstOption(context, node);
    left_ = ListCount(ModelOfContext(context), at_);
  }
  // The next option's value id; 0 at the end (a value id 0 ends the list as well).
  WORD Next() {
    if (!at_ || left_ <= 0) return 0;
    const WORD valueId = ModelGetOptionValueId(context_, node_, at_, nullptr);
    at_ = ModelGetNextOption(context_, node_, at_);
    left_--;
    if (!valueId) left_ = 0;
    return valueId;
  }

 private:
  const DriverContext *context_;
  const UiNode *node_;
  const UiOption *at_ = nullptr;
  LONG left_ = 0;
};

// A pick-one control without buddy shows only the option of its item's value.
bool ShowsCurrentOnly(const ControlRecord *control) {
  return (control->node->type & 0xFF) == kUiTypeLowPickOne && control->buddy == 0;
}

// The row of `pictureId` in the picture table, 0 when absent.
ULONGLONG PictureRowOf(DWORD pictureId) {
  const PictureEntry *table = UiGetPictureTable();
  for (ULONGLONG row = 0; table && table[row].pictureId; row++)
    if (table[row].pictureId == pictureId) return row;
  return 0;
}

// Appends `text` to out[*at] within `capacity` (one unit kept for the terminator).
void Append(LPWSTR out, INT capacity, INT *at, const char *text, size_t length) {
  for (size_t i = 0; i < length && *at + 1 < capacity; i++) out[(*at)++] = (WCHAR)(BYTE)text[i];
}

// Parses the integer directive at format[0] == '%'. On success `hostFormat` holds a host format for
// the value and *length the directive's units; false when the text there is no such directive.
bool ParseIntegerDirective(LPCWSTR format, char *hostFormat, size_t hostFormatSize, size_t *length, int *size,
                           bool *isSigned) {
  size_t i = 1;
  std::string_view flags = "-+ #0";
  char built[32];
  size_t b = 0;
  built[b++] = '%';
  while (format[i] < 0x80 && format[i] && flags.find((char)format[i]) != std::string_view::npos && b < 8)
    built[b++] = (char)format[i++];
  // Width and precision of at most two digits each keep the output bounded.
  for (int part = 0; part < 2; part++) {
    if (part == 1) {
      if (format[i] != W('.')) break;
      built[b++] = '.';
      i++;
    }
    int digits = 0;
    while (format[i] >= W('0') && format[i] <= W('9')) {
      if (++digits > 2) return false;
      built[b++] = (char)format[i++];
    }
  }
  *size = 32;
  if (format[i] == W('h')) {
    i++;
    *size = 16;
    if (format[i] == W('h')) i++, *size = 8;
  } else if (format[i] == W('l')) {
    i++;
    if (format[i] == W('l')) i++, *size = 64;
  } else if (format[i] == W('I') && format[i + 1] == W('6') && format[i + 2] == W('4')) {
    i += 3;
    *size = 64;
  } else if (format[i] == W('I') && format[i + 1] == W('3') && format[i + 2] == W('2')) {
    i += 3;
  }
  const WCHAR conversion = format[i];
  if (conversion != W('d') && conversion != W('i') && conversion != W('u') && conversion != W('x') && conversion != W('X') &&
      conversion != W('o'))
    return false;
  *isSigned = conversion == W('d') || conversion == W('i');
  built[b++] = 'l';
  built[b++] = 'l';
  built[b++] = (char)conversion;
  built[b] = 0;
  if (b + 1 > hostFormatSize) return false;
  memcpy(hostFormat, built, b + 1);
  *length = i + 1;
  return true;
}

// The value as the directive's argument of `size` bits would carry it.
LONGLONG ArgumentOf(LONGLONG value, int size, bool isSigned) {
  switch (size) {
    case 8:
      return isSigned ? (LONGLONG)(signed char)value : (LONGLONG)(unsigned char)value;
    case 16:
      return isSigned ? (LONGLONG)(SHORT)value : (LONGLONG)(WORD)value;
    case 32:
      return isSigned ? (LONGLONG)(LONG)value : (LONGLONG)(DWORD)value;
    default:
      return value;
  }
}

}  // namespace

void CtlFormatLabel(LPWSTR out, INT capacity, LPCWSTR format, LONGLONG value) {
  if (!out || capacity <= 0) return;
  INT at = 0;
  bool filled = false;
  for (size_t i = 0; format && format[i] && at + 1 < capacity;) {
    if (format[i] != W('%')) {
      out[at++] = format[i++];
      continue;
    }
    if (format[i + 1] == W('%')) {
      out[at++] = W('%');
      i += 2;
      continue;
    }
    char hostFormat[40];
    size_t length = 0;
    int size = 32;
    bool isSigned = true;
    if (!filled && ParseIntegerDirective(format + i, hostFormat, sizeof hostFormat, &length, &size, &isSigned)) {
      char number[256];
      const LONGLONG argument = ArgumentOf(value, size, isSigned);
      const int written = snprintf(number, sizeof number, hostFormat, argument);
      if (written > 0) Append(out, capacity, &at, number, (size_t)written < sizeof number ? (size_t)written : sizeof number - 1);
      filled = true;
      i += length;
      continue;
    }
    out[at++] = format[i++];  // any other '%' text stands as it is
  }
  out[at] = 0;
}

BOOL CtlIsPagePicture(DWORD pictureId, LONG *width, LONG *height) {
  for (const PagePictureList &list : kPagePictureLists)
    for (const WORD *id = list.ids; *id; id++) {
      if (*id != pictureId) continue;
      if (width) *width = list.width;
      if (height) *height = list.height;
      return TRUE;
    }
  return FALSE;
}

INT CtlStaticRefresh(DriverContext *context, PageRecord *, ControlRecord *control) {
  if (!context || !context->workArea || !control || !control->node || !control->window) return 0;
  WCHAR format[WORK_TEXT_CHARS];
  WCHAR label[WORK_TEXT_CHARS];
  bool any = false;
  OptionWalk options(context, control->node);
  for (WORD valueId = options.Next(); valueId; valueId = options.Next()) {
    if (RuleIsDisabled(control->node, valueId, context)) continue;
    format[0] = 0;
    ResLoadString(context, valueId, format, WORK_TEXT_CHARS, TRUE);
    if (!format[0]) continue;
    // The last option with a text wins.
    CtlFormatLabel(label, WORK_TEXT_CHARS, format, (LONGLONG)CtlGetUiValue(context, control));
    any = true;
  }
  if (!any) return 0;
  // The work area's shared text buffer carries the label, as every kind's text.
  LPWSTR text = context->workArea->text;
  WcsCpyN(text, WORK_TEXT_CHARS, label);
  SetWindowTextW(control->window, text);
  return 1;
}

INT CtlBitmapRefresh(DriverContext *, PageRecord *, ControlRecord *control) {
  if (control && control->window) InvalidateRect(control->window, nullptr, FALSE);
  return 0;
}

INT CtlIconRefresh(DriverContext *context, PageRecord *, ControlRecord *control) {
  if (!context || !control || !control->node || !control->window) return 0;
  const bool currentOnly = ShowsCurrentOnly(control);
  const WORD current = currentOnly ? (WORD)CtlGetUiValue(context, control) : 0;
  OptionWalk options(context, control->node);
  for (WORD valueId = options.Next(); valueId; valueId = options.Next()) {
    if (currentOnly && valueId != current) continue;
    if (RuleIsDisabled(control->node, valueId, context)) continue;
    ResDrawIconInWindow(context, control->window, valueId);
    if (currentOnly) break;
  }
  return 0;
}

void CtlPaintPicture(DriverContext *context, PageRecord *page, ControlRecord *control, HDC dc, const RECT *rect) {
  if (!context || !context->workArea || !control || !control->node) return;
  OptionWalk options(context, control->node);
  WORD valueId = options.Next();
  if (!valueId) return;
  if (dc && !rect) return;
  if (!dc && !control->window) return;
  WorkArea *work = context->workArea;
  PictureState *pictures = &work->pictures;
  const COLORREF background = pictures->background;

  const bool currentOnly = ShowsCurrentOnly(control);
  const WORD current = currentOnly ? (WORD)CtlGetUiValue(context, control) : 0;
  // The tone flag asks for the bitmap drawn whole with its colours adjusted.
  bool toneFlag = false;
  if (const auto *tones = (const PictureToneExtra *)CtlGetExtra(control, EXTRA_PICTURE_TONES)) {
    for (int i = 0; i < 6; i++)
      pictures->tones[i] = ToneOf(ItemGetUiValueById(context, tones->items[i], nullptr));
    toneFlag = true;
  }
  const HDC previousPaint = work->pages.paintDC;
  if (dc)
    work->pages.paintDC = dc;
  else if (CtlGetExtra(control, EXTRA_PREVIEW))
    pictures->background = RGB(0xFF, 0xFF, 0xFF);

  // The target's rectangle from 0,0, handed to the overlay drawing.
  RECT target = {};
  if (dc)
    target = {0, 0, rect->right - rect->left, rect->bottom - rect->top};
  else
    GetClientRect(control->window, &target);

  UiBufferBegin(context);
  bool drawnOne = false, overlaid = false;
  for (; valueId; valueId = options.Next()) {
    if (currentOnly && valueId != current) continue;
    NotifyPictureTone tone = {control, valueId, PICTURE_TONE_NONE};
    FeatureDispatchNotify(context, FEATURE_NOTIFY_PICTURE_TONE, &tone);
    if (tone.answer != PICTURE_TONE_NONE) {
      ResetTones(pictures);
      pictures->tones[0] = ToneOf(tone.answer);
      pictures->toneAdjusted = 1;
      toneFlag = true;
    }
    if (RuleIsDisabled(control->node, valueId, context)) continue;
    const DWORD flags = drawnOne ? (DWORD)PICTURE_OVER_TARGET : toneFlag ? (DWORD)PICTURE_PLAIN : 0;
    pictures->lastImage[0] = pictures->lastImage[1] = pictures->lastImage[2] = pictures->lastImage[3] = 0;
    UiDrawPicture(context, page, control, dc ? nullptr : control->window, dc ? rect : nullptr, valueId, flags, 0);
    drawnOne = true;
    LONG width = 0, height = 0;
    if (!overlaid && CtlIsPagePicture(valueId, &width, &height)) {
      overlaid = true;
      // The overlay lies on the page picture itself, where it landed in the composition.
      const SHORT *place = pictures->lastImage;
      if (place[2] > place[0] && place[3] > place[1]) target = {place[0], place[1], place[2], place[3]};
      NotifyPictureOverlay overlay = {control, (ULONGLONG)width, (ULONGLONG)height, work->pages.paintDC, &target,
                                      PictureRowOf(valueId)};
      FeatureDispatchNotify(context, FEATURE_NOTIFY_PICTURE_OVERLAY, &overlay);
    }
    if (currentOnly) break;
  }
  UiBufferFlush(context, control->window, dc ? rect : nullptr);
  if (dc) work->pages.paintDC = previousPaint;
  ResetTones(pictures);
  pictures->background = background;
}
