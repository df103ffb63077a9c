// The user-interface library's names the driver uses: resource ids and types, string loading.
#pragma once
#include "windef.h"

#define WINUSERAPI WINBASEAPI

// A numeric resource id or type passed where a name is expected.
#define MAKEINTRESOURCEW(i) ((LPWSTR)(ULONG_PTR)(WORD)(i))
#define IS_INTRESOURCE(r) ((((ULONG_PTR)(r)) >> 16) == 0)

#define RT_CURSOR MAKEINTRESOURCEW(1)
#define RT_BITMAP MAKEINTRESOURCEW(2)
#define RT_ICON MAKEINTRESOURCEW(3)
#define RT_MENU MAKEINTRESOURCEW(4)
#define RT_DIALOG MAKEINTRESOURCEW(5)
#define RT_STRING MAKEINTRESOURCEW(6)
#define RT_RCDATA MAKEINTRESOURCEW(10)
#define RT_GROUP_CURSOR MAKEINTRESOURCEW(12)
#define RT_GROUP_ICON MAKEINTRESOURCEW(14)

// Copies string uID of the module's string tables into lpBuffer (cut to cchBufferMax - 1
// characters and terminated) and returns its length; with cchBufferMax 0, stores in lpBuffer a
// read-only pointer to the string in the resource (not terminated) and returns its length.
// 0 for a missing string.
WINUSERAPI int WINAPI LoadStringW(HINSTANCE hInstance, UINT uID, LPWSTR lpBuffer, int cchBufferMax);
