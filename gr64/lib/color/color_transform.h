// Colour transforms that the library makes for GDI's device colour management.
#pragma once

struct Pdev;

// Deletes every transform the Pdev still holds and closes its profile (DrvDisablePDEV).
void ColorTransformsClose(Pdev *pdev);
