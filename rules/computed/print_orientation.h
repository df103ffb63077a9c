// The print orientation flag: whether the image lies on the paper in landscape, counting the
// turn of the page that 2-up layouts and booklet duplex make.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// 1 when the image lies in landscape on the sheet, else 0.
int CalcPrintPaperOrient(const DriverContext *context);
