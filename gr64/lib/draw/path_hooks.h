// The workers of the path hooks, shared by the stroke-and-fill hook when it draws the fill and
// the stroke on their own.
#pragma once
#include <windows.h>
#include <winddi.h>

struct Pdev;

// TRUE when the stroke went out (or nothing is to be drawn), FALSE to let the engine stroke it,
// DDI_ERROR for a bad Pdev or a brush that cannot be put in force.
BOOL StrokePathWorker(Pdev *pdev, SURFOBJ *surface, PATHOBJ *path, CLIPOBJ *clip, XFORMOBJ *xform, BRUSHOBJ *brush,
                      POINTL *brushOrigin, LINEATTRS *lineAttrs, MIX mix);
// The same for a fill in the alternate or (FP_WINDINGMODE) winding rule.
BOOL FillPathWorker(Pdev *pdev, SURFOBJ *surface, PATHOBJ *path, CLIPOBJ *clip, BRUSHOBJ *brush, POINTL *brushOrigin,
                    MIX mix, FLONG options);
