// The picture composition table.
// Placeholder: the owner replaces this file.
#include "core/catalogue/picture_table.h"

namespace {

static constexpr PictureEntry kPictures[] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
};

}  // namespace

const PictureEntry *UiGetPictureTable() { return kPictures; }

const PictureEntry *UiFindPicture(DWORD pictureId) {
  for (const PictureEntry *row = kPictures; row->pictureId; row++)
    if (row->pictureId == pictureId) return row;
  return nullptr;
}
