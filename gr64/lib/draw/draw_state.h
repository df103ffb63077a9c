// The drawing state last written into the job stream: each member is written again only when
// it changes, and every member is invalid after a page start.
#pragma once
#include <windows.h>

struct Pdev;

struct DrawState {
  WORD ropValid;
  BYTE rop3;
  WORD bkModeValid;
  BYTE bkMode;  // 1 transparent, 2 opaque
  WORD brushValid;
  WORD brushKind;
  SHORT brushOriginX, brushOriginY;
  WORD colorValid;
  WORD colorBkMode;
  WORD colorStrokeAndFill;
  DWORD color1, color2, color3;
  WORD colorUsage;
  DWORD colorHostIcm;  // stored, not compared
  WORD lineValid;
  WORD lineWidth;
  DWORD lineDashBits;
  DWORD lineDashUnit;
  BYTE lineDashPhase;
  BYTE lineEndCap;
  BYTE lineJoin;
  DWORD lineMiterLimit;
};

// Every member invalid (page start).
void DrawStateClear(DrawState *state);
// Puts the ROP3 in force: writes the ROP record when the member is invalid or holds another
// code. FALSE only when the record cannot be placed.
BOOL DrawSelectRop(Pdev *pdev, BYTE rop3);
// The same for the background mode.
BOOL DrawSelectBkMode(Pdev *pdev, BYTE mode);
