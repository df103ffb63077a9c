// The standard control classes by name.
#include "platform/user32/controls.h"

#include <iterator>

#include "platform/comctl32/list_view.h"
#include "platform/comctl32/tab_control.h"
#include "platform/comctl32/trackbar.h"
#include "platform/comctl32/tree_view.h"
#include "platform/user32/ctl_common.h"
#include "platform/user32/menu_table.h"

namespace plat::user {

namespace {

struct ClassRow {
  const char16_t *name;
  ControlProc (*proc)();
};
constexpr ClassRow kClasses[] = {
    {u"Button", ButtonControlProc},
    {u"Static", StaticControlProc},
    {u"Edit", EditControlProc},
    {u"ListBox", ListBoxControlProc},
    {u"ComboBox", ComboBoxControlProc},
    {u"ComboLBox", ComboListControlProc},
    {u"ScrollBar", ScrollBarControlProc},
    {u"SysTabControl32", plat::comctl::TabControlProc},
    {u"msctls_trackbar32", plat::comctl::TrackBarControlProc},
    {u"SysTreeView32", plat::comctl::TreeViewProc},
    {u"SysListView32", plat::comctl::ListViewProc},
    {u"#32768", MenuWindowControlProc},
};

}  // namespace

ControlProc ControlProcOf(const char16_t *className) {
  if (((uintptr_t)className >> 16) == 0) return nullptr;  // null or a class atom
  std::u16string_view name(className);
  for (const ClassRow &row : kClasses)
    if (ctl::CompareNoCase(name, row.name) == 0) return row.proc();
  return nullptr;
}

}  // namespace plat::user
