// The named fields of the status structures: group Basic (identifiers 1-9, 11-15, 18-25 and
// 27-35). Function structures keep the on/off value of the function at +28.
#include <iterator>

#include "api_status_layouts.h"

namespace {

using K = StatusFieldKind;

// Describes the numbered status structures of this group as plain data: a row gives a field's
// name, byte offset, kind, size and the first structure version that has it. StatusFieldsBasic
// hands the table out, and RowsAreSound checks it at compile time, so a new row has to go in at
// its sorted place. Fields of one identifier can start at different versions: orientation is there
// from version 2 in identifier 7 and from version 3 in identifier 8.
static constexpr StatusFieldRow kRows[] = {
    {1, "path", 4, K::Text, 260, 1},
    {1, "name", 264, K::Text, 37, 1},
    {1, "comment", 301, K::Text, 513, 1},
    {1, "preset", 816, K::U32, 4, 1},
    {2, "value", 4, K::U32, 4, 1},
    {3, "value", 4, K::U32, 4, 1},
    {4, "value", 4, K::U32, 4, 1},
    {5, "value", 4, K::U32, 4, 1},
    {6, "value", 4, K::U32, 4, 1},
    {7, "paper", 4, K::U32, 4, 1},
    {7, "width", 8, K::U32, 4, 1},
    {7, "length", 12, K::U32, 4, 1},
    {7, "orientation", 16, K::U32, 4, 2},
    {8, "paper", 4, K::U32, 4, 1},
    {8, "width", 8, K::U32, 4, 2},
    {8, "length", 12, K::U32, 4, 2},
    {8, "orientation", 16, K::U32, 4, 3},
    {9, "value", 4, K::U32, 4, 1},
    {11, "type", 4, K::U32, 4, 1},
    {11, "horizontal", 8, K::U32, 4, 1},
    {11, "vertical", 12, K::U32, 4, 1},
    {11, "centering", 16, K::U32, 4, 2},
    {11, "on", 28, K::U32, 4, 1},
    {12, "type", 4, K::U32, 4, 1},
    {12, "tray", 8, K::U32, 4, 1},
    {12, "on", 28, K::U32, 4, 1},
    {13, "type", 4, K::U32, 4, 1},
    {13, "tray", 8, K::U32, 4, 1},
    {13, "on", 28, K::U32, 4, 1},
    {14, "type", 4, K::U32, 4, 1},
    {14, "line", 8, K::U32, 4, 2},
    {14, "on", 28, K::U32, 4, 1},
    {15, "type", 4, K::U32, 4, 1},
    {15, "odd-margin", 8, K::U32, 4, 1},
    {15, "even-margin", 12, K::U32, 4, 1},
    {15, "on", 28, K::U32, 4, 1},
    {18, "direction", 4, K::U32, 4, 1},
    {18, "margin-x", 8, K::U32, 4, 1},
    {18, "margin-y", 12, K::U32, 4, 1},
    {19, "type", 4, K::U32, 4, 1},
    {19, "separation-sheet", 8, K::U32, 4, 2},
    {19, "cycle", 12, K::U32, 4, 2},
    {19, "on", 28, K::U32, 4, 1},
    {20, "type", 4, K::U32, 4, 1},
    {20, "on", 28, K::U32, 4, 1},
    {21, "type", 4, K::U32, 4, 1},
    {21, "on", 28, K::U32, 4, 1},
    {22, "value", 4, K::U32, 4, 1},
    {23, "value", 4, K::U32, 4, 1},
    {24, "value", 4, K::U32, 4, 1},
    {25, "value", 4, K::U32, 4, 1},
    {27, "value", 4, K::U32, 4, 1},
    {28, "rotation", 4, K::U32, 4, 1},
    {28, "mode", 8, K::U32, 4, 2},
    {28, "nup-layout", 12, K::U32, 4, 3},
    {28, "book-layout", 16, K::U32, 4, 3},
    {29, "value", 4, K::U32, 4, 1},
    {30, "value", 4, K::U32, 4, 1},
    {31, "value", 4, K::U32, 4, 1},
    {32, "value", 4, K::U32, 4, 1},
    {33, "value", 4, K::U32, 4, 1},
    {34, "value", 4, K::U32, 4, 1},
    {35, "cyan", 4, K::U32, 4, 1},
    {35, "magenta", 8, K::U32, 4, 1},
    {35, "yellow", 12, K::U32, 4, 1},
    {35, "black", 16, K::U32, 4, 1},
};

// Rows are grouped by identifier in ascending order, and fields of one identifier do not overlap
// and stay within the structure (32 bytes, 824 for the settings file).
constexpr bool RowsAreSound() {
  for (size_t i = 0; i < std::size(kRows); i++) {
    const StatusFieldRow &row = kRows[i];
    // An end equal to the limit still fits: an "on" field ends at 28 + 4 = 32, and preset of
    // identifier 1 at 816 + 4 = 820, below 824.
    const uint32_t limit = row.id == 1 ? 824 : 32;
    if (row.offset + row.size > limit || row.fromVersion < 1) return false;
    if (i == 0) continue;
    const StatusFieldRow &last = kRows[i - 1];
    // Equal identifiers pass, since one structure has several rows.
    if (last.id > row.id) return false;
    // Looking at the row before is enough because offsets rise too. Touching fields are fine: name
    // of identifier 1 ends at 264 + 37 = 301, where comment begins.
    if (last.id == row.id && last.offset + last.size > row.offset) return false;
  }
  return true;
}
// A misplaced or overlapping row stops the build, so callers need no check at run time.
static_assert(RowsAreSound(), "fields ascend by identifier and offset without overlap");

}  // namespace

// The view points into static storage: it stays valid for the whole run and is not to be freed.
StatusFieldTable StatusFieldsBasic() { return {kRows, std::size(kRows)}; }
