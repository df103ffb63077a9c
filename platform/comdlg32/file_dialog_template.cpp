// The machine's own template of the old-style open and save dialogs: the file name edit and
// the file list on the left, the folder list on the right, the file types and drives below and
// the buttons on the right edge, with the control ids a custom template keeps (dlgs.h).
#include <cstring>

#include "dlgs.h"
#include "platform/comdlg32/file_dialog.h"
#include "zeptsim/resource_bundle.h"

namespace plat::cdlg {

namespace {

struct Row {
  uint16_t id;
  uint32_t style;
  int16_t x, y, cx, cy;
  const char16_t *className;
};

constexpr uint32_t kChild = WS_CHILD | WS_VISIBLE;
constexpr uint16_t kFoldersLabel = 0x0444;  // "Folders:" (no id of its own on Windows' template)

static constexpr Row kRows[] = {
    {stc3, kChild, 6, 6, 90, 9, u"Static"},
    {edt1, kChild | WS_BORDER | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, 6, 16, 90, 12, u"Edit"},
    {lst1, kChild | WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY, 6, 32, 90, 68, u"ListBox"},
    {kFoldersLabel, kChild, 104, 6, 96, 9, u"Static"},
    {stc1, kChild | SS_NOPREFIX, 104, 18, 96, 9, u"Static"},
    {lst2, kChild | WS_BORDER | WS_TABSTOP | WS_VSCROLL | WS_GROUP | LBS_NOTIFY, 104, 32, 96, 68, u"ListBox"},
    {stc2, kChild, 6, 104, 90, 9, u"Static"},
    {cmb1, kChild | WS_TABSTOP | WS_VSCROLL | WS_GROUP | CBS_DROPDOWNLIST, 6, 114, 90, 72, u"ComboBox"},
    {stc4, kChild, 104, 104, 96, 9, u"Static"},
    {cmb2, kChild | WS_TABSTOP | WS_VSCROLL | WS_GROUP | CBS_DROPDOWNLIST, 104, 114, 96, 72, u"ComboBox"},
    {IDOK, kChild | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 208, 6, 50, 14, u"Button"},
    {IDCANCEL, kChild | WS_TABSTOP | WS_GROUP, 208, 24, 50, 14, u"Button"},
    {pshHelp, kChild | WS_TABSTOP | WS_GROUP, 208, 46, 50, 14, u"Button"},
    {chx1, kChild | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, 208, 68, 54, 12, u"Button"},
};

void PutName(uint16_t *units, const char16_t *name) {
  for (size_t i = 0; i + 1 < ZRB_DIALOG_NAME_UNITS && name[i]; i++) units[i] = name[i];
}

std::vector<uint8_t> Build() {
  ZRB_DIALOG head = {};
  head.version = ZRB_DIALOG_VERSION;
  head.rowSize = ZRB_DIALOG_ROW_SIZE;
  head.count = (uint16_t)std::size(kRows);
  head.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME;
  head.x = 36, head.y = 24, head.cx = 264, head.cy = 134;
  head.pointSize = 9;
  PutName(head.face, u"Segoe UI");
  std::vector<uint8_t> bytes(ZRB_DIALOG_HEADER_SIZE + std::size(kRows) * ZRB_DIALOG_ROW_SIZE);
  memcpy(bytes.data(), &head, sizeof head);
  size_t at = ZRB_DIALOG_HEADER_SIZE;
  for (const Row &r : kRows) {
    ZRB_DIALOG_ITEM item = {};
    item.id = r.id;
    item.style = r.style;
    item.x = r.x, item.y = r.y, item.cx = r.cx, item.cy = r.cy;
    PutName(item.className, r.className);
    memcpy(bytes.data() + at, &item, sizeof item);
    at += ZRB_DIALOG_ROW_SIZE;
  }
  return bytes;
}

}  // namespace

const std::vector<uint8_t> &FileDlgDefaultTemplate() {
  static const std::vector<uint8_t> bytes = Build();
  return bytes;
}

}  // namespace plat::cdlg
