// The printer escapes the graphics library answers (DrvEscape) and its support test.
#pragma once
#include <windows.h>

struct Pdev;

// 1 when DrvEscape answers the escape for this Pdev, else 0. So far only the named-string table
// (122) is answered.
ULONG EscapeIsSupported(const Pdev *pdev, ULONG escape);
