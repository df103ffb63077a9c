// Model node queries of the settings API.
#include "exclude/api/node_queries.h"

#include "core/model/model_nodes.h"

BOOL ApiIsItemNodeUsable(DriverContext *context, DWORD, WORD item) {
  return context && ModelGetEffectiveNode(item, context) ? TRUE : FALSE;
}
