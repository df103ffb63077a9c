// Control interface of the machine's colour management: not part of Windows. Tests read how many
// profile and transform handles are open, to see that a library closes what it opens.
#pragma once
#include "windows.h"
#include "zeptsim/machine.h"

// The open colour profiles and colour transforms of this process; either pointer may be null.
ZEPTSIMAPI void ZeptIcmLiveHandles(DWORD *profiles, DWORD *transforms);
