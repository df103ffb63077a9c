// The picture composition table: how each picture of the pages is placed and combined. The
// pictures themselves are drawn by tools/zeptpictures; a row's size is its bitmap's size, which
// is also the area of the picture that makes it clickable.
#include "core/catalogue/picture_table.h"

namespace {

// Rows {picture; linked picture; x; y; flags; width; height; kind; value}, ended by picture 0.
static constexpr PictureEntry kPictures[] = {
    {6001, 0, 0, 0, 0, 50, 69, 0, 0},    // the page, portrait
    {6002, 0, 0, 0, 0, 68, 50, 0, 0},    // the page, landscape
    {6229, 0, 0, 0, 0, 128, 112, 0, 0},  // the printer with its first tray and bypass
    {6230, 0, 0, 0, 0, 128, 112, 0, 0},  // the optional second tray, below the printer
    {6231, 0, 0, 0, 0, 128, 112, 0, 0},  // the optional third tray, below the second
    {6327, 0, 0, 0, 0, 48, 48, 0, 0},    // duplex, bound on the long (left) edge
    {6328, 0, 0, 0, 0, 48, 48, 0, 0},    // duplex, bound on the right edge
    {6329, 0, 0, 0, 0, 48, 48, 0, 0},    // duplex, bound on the short (top) edge
    {7001, 0, 0, 0, 0, 13, 13, 0, 0},    // toggle list: unchecked
    {7002, 0, 0, 0, 0, 13, 13, 0, 0},    // toggle list: unchecked, disabled
    {7003, 0, 0, 0, 0, 13, 13, 0, 0},    // toggle list: checked
    {7004, 0, 0, 0, 0, 13, 13, 0, 0},    // toggle list: checked, disabled
    {7005, 0, 0, 0, 0, 13, 13, 0, 0},    // the mark of a hidden option
    {7006, 0, 0, 0, 0, 16, 16, 0, 0},    // the lock beside a locked control
    {0, 0, 0, 0, 0, 0, 0, 0, 0},         // end
};

}  // namespace

const PictureEntry *UiGetPictureTable() { return kPictures; }

const PictureEntry *UiFindPicture(DWORD pictureId) {
  for (const PictureEntry *row = kPictures; row->pictureId; row++)
    if (row->pictureId == pictureId) return row;
  return nullptr;
}
