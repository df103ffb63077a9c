// The drawing state's ROP and background-mode selectors.
#include "gr64/lib/draw/draw_state.h"

#include <cstring>

#include "gr64/lib/pdev/pdev.h"
#include "gr64/lib/records/records.h"

// Spares the stream repeated ROP and background-mode records by comparing each request with the
// copy in pdev->draw; zeroing the copy clears its valid flags, so the next selection writes again.
void DrawStateClear(DrawState *state) { memset(state, 0, sizeof *state); }

BOOL DrawSelectRop(Pdev *pdev, BYTE rop3) {
  DrawState *state = &pdev->draw;
  if (state->ropValid && state->rop3 == rop3) return TRUE;
  if (!RecRop(&pdev->stream, rop3)) return FALSE;
  // Stored only after the record is placed, so a failed write is retried.
  state->rop3 = rop3;
  state->ropValid = 1;
  return TRUE;
}

BOOL DrawSelectBkMode(Pdev *pdev, BYTE mode) {
  DrawState *state = &pdev->draw;
  if (state->bkModeValid && state->bkMode == mode) return TRUE;
  if (!RecBkMode(&pdev->stream, mode)) return FALSE;
  state->bkMode = mode;
  state->bkModeValid = 1;
  return TRUE;
}
