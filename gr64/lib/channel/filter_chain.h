// The chain of file names handed to the first output filter: every filter's library, then the
// output library, then a null entry.
#pragma once
#include <windows.h>

#include "ui64/devicecomm/plugin_list.h"

// The install path of every filter that has one, in list order, the output library's path and a
// null entry (count = paths + 2), each string a copy; free it with PluginIdListFree. Null when
// there is no list or library path, or memory runs out.
PluginIdList *FilterChainBuild(const PluginList *filters, LPCSTR libraryPath);
