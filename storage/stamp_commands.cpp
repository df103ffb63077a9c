// The watermark commands every library answers.
#include "storage/stamp_commands.h"

#include "core/items/item_values.h"
#include "storage/stamps.h"

namespace {

constexpr WORD kCommandSaveWatermark = 327;  // BUILT_IN_FUNC_STAMP_WRITE_FILE
constexpr WORD kItemSelectWatermark = 60;    // zdmFuncSelectWaterMark
constexpr WORD kItemWatermarkId = 118;       // zdmWmID

}  // namespace

INT WatermarkOnCommand(DriverContext *context, WORD code, void *) {
  if (code != kCommandSaveWatermark) return 0;
  if (!context || !context->devmode) return 1;
  if (!ItemGetValueById(context, kItemSelectWatermark, nullptr)) return 1;
  const ULONGLONG id = ItemGetValueById(context, kItemWatermarkId, nullptr);
  // Only an entry that exists is rewritten: a stale index never grows the list.
  if (id < (ULONGLONG)StampGetCount(context)) StampSaveByIndex(context, (LONG)id);
  return 1;
}
