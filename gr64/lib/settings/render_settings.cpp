// The graphics library's own routines beside shared settings routines.
#include "gr64/lib/settings/render_settings.h"

#include <winspool.h>

#include "core/devmode/environment.h"
#include "core/items/storage_services.h"
#include "core/model/model_nodes.h"
#include "storage/chapter_list.h"
#include "ui64/devicecomm/bidi_query.h"
#include "ui64/devicecomm/bidi_state.h"

namespace {

// Bound on node-list walks: a damaged chain cannot loop for ever.
constexpr DWORD kMaxNodes = 1u << 20;
// zdmServerClientMode of a client connection.
constexpr BYTE kClientConnection = 1;

}  // namespace

BOOL PrnGetLogFileName(LPWSTR buffer, DWORD size, DriverContext *context) {
  if (!buffer || size == 0) return FALSE;
  // A size of 1 byte gives 0 characters, so the call then fails without touching the buffer.
  DWORD chars = size / sizeof(WCHAR);
  if (chars > 0) buffer[0] = 0;
  if (!context || !context->printer || chars == 0) return FALSE;
  DWORD type = 0, needed = 0;
  WCHAR name[] = W("LogFileName");
  if (GetPrinterDataW(context->printer, name, &type, reinterpret_cast<LPBYTE>(buffer), size, &needed) !=
          ERROR_SUCCESS ||
      type != REG_SZ) {
    // A failed or non-string read may have left bytes behind, so the caller gets an empty text
    // instead.
    buffer[0] = 0;
    return FALSE;
  }
  // Registry strings can come without their zero; an unterminated one that fills the buffer loses
  // its last unit here.
  buffer[chars - 1] = 0;
  return TRUE;
}

const UiNode *ModelFindNodeBySymbolsAny(WORD symbol, WORD link, const DriverContext *context) {
  const CompiledModel *model = context ? context->model : nullptr;
  if (!model) return nullptr;
  DWORD steps = 0;
  for (const UiNode *node = ModelNodeAt(model, model->header.firstNode); node && steps < kMaxNodes;
       node = ModelNodeAt(model, node->next), steps++) {
    // Only the low 16 bits of the node's symbol count, so 0x12345 matches 0x2345.
    if (WORD(node->symbol) != symbol) continue;
    // List order decides: an Identity node standing before an exact link match is returned in its
    // place.
    if ((node->type & UI_IDENTITY) || WORD(node->link) == link) return node;
  }
  return nullptr;
}

void BidiSyncEnvFlag(DriverContext *context) {
  if (!context) return;
  BOOL on;
  // Asking for the key first keeps a stored 0 apart from a missing key, which falls through to
  // printer data.
  if (DevmodeGetEnvServerClientMode(context) != kClientConnection && BidiIniHasFlag(context))
    on = BidiIniGetFlag(context);
  else
    on = BidiIsPrinterFlagSet(context->printer, context);
  if (on) DevmodeSetEnvBiDirectOn(context);
  else DevmodeClearEnvBiDirect(context);
}

DWORD BidiRefreshOnOpenRendering(DriverContext *context) {
  if (!context) return 1;
  DevSettingsLoadByType(context, (DWORD)DEV_SETTINGS_AREA_ALL);
  if (DevmodeGetEnvServerClientMode(context) != kClientConnection && BidiIniGetFlag(context)) BidiIniLoad(context);
  return 1;
}

void ChapterResetDefTraysRendering(DriverContext *) {}

INT ChapterOnNotifyRendering(DriverContext *context, DWORD code, void *record, void *work) {
  // Answered here, so the shared handler does not see the reset.
  if (code == BIDI_NOTIFY_CHAPTER_RESET) {
    ChapterResetDefTraysRendering(context);
    return 1;
  }
  return ChapterApiOnNotify(context, code, record, work);
}

const FeatureHandlerSet *RenderGetFeatureSets(void) {
  // The constructor fills the table on the first call; later calls return the same rows.
  static const struct Sets {
    FeatureHandlerSet rows[FEATURE_SET_COUNT];
    Sets() {
      LONG count = 0;
      const FeatureHandlerSet *core = FeatureGetHandlerSets(&count);
      // Rows the core does not supply stay empty: with a count of 8, rows 8 and 9 have no
      // handlers.
      for (LONG i = 0; i < FEATURE_SET_COUNT; i++) rows[i] = i < count ? core[i] : FeatureHandlerSet{};
      // Has to follow the loop, which would overwrite it; the row's other members stay the core's.
      rows[FEATURE_SET_CHAPTERS].onNotify = ChapterOnNotifyRendering;
    }
  } sets;
  return sets.rows;
}
