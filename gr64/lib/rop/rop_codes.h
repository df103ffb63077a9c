// The translation of the engine's raster operations (ROP4, ROP3 and MIX values) into the one
// ROP byte that the page language carries.
#pragma once
#include <windows.h>
#include <winddi.h>

// The ROP3 of a 32-bit raster-operation code: its bits 16-23 (0x00CC0020 gives 0xCC).
BYTE Rop3FromRopCode(DWORD code);
// The MIX of a pattern-only ROP3 (0x00 gives R2_BLACK, 0xF0 R2_COPYPEN); 0 for every other code.
BYTE MixFromRop3(BYTE rop3);
// The MIX pair of a ROP4: low byte the MIX of its bits 0-7, high byte of its bits 8-15.
WORD MixFromRop4(ROP4 rop4);
// The ROP3 applying a MIX's Boolean function with the source in place of the pattern; 0xCC for
// MIX 0 and for a value above R2_WHITE.
BYTE RopFromMix(ULONG mix);
