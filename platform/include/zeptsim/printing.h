// Control interface of the machine's printer device contexts: not part of Windows.
#pragma once
#include "windows.h"
#include "zeptsim/machine.h"

// How many drawing calls of the context the graphics library refused so far (a refused call is
// reported and printing goes on); (DWORD)-1 for a handle that is no printer device context.
ZEPTSIMAPI DWORD ZeptDcRefusedDrawing(HDC hdc);
