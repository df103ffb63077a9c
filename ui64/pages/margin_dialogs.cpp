// The margin and header/footer dialog (page 1024) and the copy-protect pattern dialog (page
// 4017): their font combos and default buttons, the margin edits, and page 1024's compact layout,
// which folds the edge, corner, crop-mark and creep groups away and shortens the dialog.
#include "ui64/pages/margin_dialogs.h"

#include <iterator>

#include "core/context/build_options.h"
#include "ui64/pages/control_dispatch.h"
#include "ui64/pages/font_combos.h"
#include "ui64/pages/page_refresh.h"

namespace {

constexpr DWORD kOptionFullMarginLayout = 6;  // build option: page 1024 keeps its full layout

// Page 1024.
constexpr WORD kCtlHeaderFont = 2647, kCtlMarginDefault = 2357;
constexpr WORD kItemHeaderFace = 115;  // zdmHFFontName
static constexpr WORD kMarginEdits[] = {2352, 2355, 2396, 2605};
constexpr WORD kCtlAnchor = 3199;       // ZVX_IDC_MARGIN_STATIC_POINT: where the folded groups go
constexpr WORD kCtlUnit = 2505, kCtlUnitAnchor = 2664;
// The edge and corner, crop-mark and creep controls the compact layout folds away.
static constexpr WORD kFoldedControls[] = {3181, 3182, 3183, 3184, 3185, 3186, 3187, 3188, 3189,
                                           3190, 3191, 3192, 3193, 3194, 3195, 3198, 3209};
// The buttons that move up to the anchor's top.
static constexpr WORD kRaisedButtons[] = {IDOK, IDCANCEL, 9, kCtlMarginDefault};

// Page 4017.
constexpr WORD kCtlCopyProtectFont = 2948, kCtlCopyProtectDefault = 2973;
constexpr WORD kItemCopyProtectFace = 525;  // zdmCopyProtectFontName

bool IsMarginEdit(WORD id) {
  for (WORD edit : kMarginEdits)
    if (edit == id) return true;
  return false;
}

// The command for `control` that the caller offers: for WM_COMMAND only the control's own.
bool IsOwnCommand(const ControlRecord *control, UINT message, WPARAM wParam) {
  return message == WM_COMMAND && LOWORD(wParam) == control->controlId;
}

// The default button: the model's defaults, then the default face in the dialog's font combo.
INT OnDefaultButton(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam, LPARAM lParam,
                    WORD faceItem, WORD comboId) {
  CtlDispatchCommand(context, page, control, wParam, lParam);
  FontComboSelectDefault(context, page, faceItem, comboId);
  return 1;
}

// The window rectangle of dialog item `id` in the dialog's client coordinates.
bool ClientRectOf(HWND dialog, WORD id, RECT *rect) {
  HWND item = GetDlgItem(dialog, id);
  return item && GetWindowRect(item, rect) && RectScreenToClient(dialog, rect);
}

// Moves dialog item `id` to `top`, keeping its left and size.
void RaiseTo(HWND dialog, WORD id, LONG top) {
  RECT rect;
  if (!ClientRectOf(dialog, id, &rect)) return;
  MoveWindow(GetDlgItem(dialog, id), rect.left, top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
}

}  // namespace

INT MarginDialogOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                          WPARAM wParam, LPARAM lParam) {
  if (!context || !page || !control) return 0;
  if (message == WM_COMMAND && !IsOwnCommand(control, message, wParam)) return 0;
  const WORD id = control->controlId;
  if (id == kCtlHeaderFont) return FontComboOnMessage(context, page, control, message, wParam, lParam, kItemHeaderFace);
  if (message != WM_COMMAND) return 0;
  if (IsMarginEdit(id)) {
    if (HIWORD(wParam) != EN_KILLFOCUS && HIWORD(wParam) != EN_CHANGE) return 0;
    CtlDispatchCommand(context, page, control, wParam, lParam);
    PageRefresh(context, page, 1);
    return 1;
  }
  if (id == kCtlMarginDefault)
    return OnDefaultButton(context, page, control, wParam, lParam, kItemHeaderFace, kCtlHeaderFont);
  return 0;
}

INT CopyProtectDialogOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                               WPARAM wParam, LPARAM lParam) {
  if (!context || !page || !control) return 0;
  if (message == WM_COMMAND && !IsOwnCommand(control, message, wParam)) return 0;
  const WORD id = control->controlId;
  if (id == kCtlCopyProtectFont)
    return FontComboOnMessage(context, page, control, message, wParam, lParam, kItemCopyProtectFace);
  if (message == WM_COMMAND && id == kCtlCopyProtectDefault)
    return OnDefaultButton(context, page, control, wParam, lParam, kItemCopyProtectFace, kCtlCopyProtectFont);
  return 0;
}

void MarginDialogCompact(DriverContext *, PageRecord *page) {
  if (BuildFlagIsSet(kOptionFullMarginLayout) || !page || !page->window) return;
  HWND dialog = page->window;
  HWND parent = GetParent(dialog);
  HWND anchor = GetDlgItem(dialog, kCtlAnchor);
  HWND ok = GetDlgItem(dialog, IDOK);
  // The layout is measured against the anchor, the OK button and the parent: without any of
  // them the dialog keeps its layout rather than folding onto the screen's corner.
  RECT anchorRect, okRect, parentRect, dialogRect;
  if (!parent || !anchor || !ok || !GetWindowRect(anchor, &anchorRect) || !GetWindowRect(ok, &okRect) ||
      !GetWindowRect(parent, &parentRect) || !GetWindowRect(dialog, &dialogRect))
    return;
  const LONG anchorBottom = anchorRect.bottom;
  const LONG okTop = okRect.top;
  const LONG okHeight = okRect.bottom - okRect.top;
  if (!RectScreenToClient(dialog, &anchorRect)) return;
  const LONG left = anchorRect.left, top = anchorRect.top;

  for (WORD id : kFoldedControls)
    if (HWND item = GetDlgItem(dialog, id)) MoveWindow(item, left, top, 1, 1, TRUE);
  for (WORD id : kRaisedButtons) RaiseTo(dialog, id, top);
  RECT unitAnchor;
  if (ClientRectOf(dialog, kCtlUnitAnchor, &unitAnchor)) RaiseTo(dialog, kCtlUnit, unitAnchor.top);

  // The dialog loses the height between the OK button and the anchor's bottom.
  LONG height = dialogRect.bottom - dialogRect.top + (anchorBottom - okTop);
  if (height < 0) height = 0;
  MoveWindow(dialog, parentRect.left, parentRect.top + okHeight, dialogRect.right - dialogRect.left, height, TRUE);
}

BOOL RectScreenToClient(HWND window, RECT *rect) {
  if (!rect) return FALSE;
  POINT corners[2] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
  ScreenToClient(window, &corners[0]);
  ScreenToClient(window, &corners[1]);
  *rect = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
  return TRUE;
}
