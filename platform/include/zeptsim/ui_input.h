// Scripted hardware input of the simulated machine: not part of Windows. The machine has no
// mouse or keyboard; these calls make the input a user would, entering it as hardware input:
// a mouse action is hit-tested (WM_NCHITTEST) at its screen point, the window under it (or the
// window with the capture) gets WM_SETCURSOR and, for a press on an inactive window,
// WM_MOUSEACTIVATE, then the mouse message is queued for that window's thread; a key goes to
// the window with the focus (else the active window). Queued input is delivered by the thread's
// message loop (or ZeptUiPump). No call reaches a driver routine or sets a value directly.
//
// The machine's clock moves only when a test or script advances it (ZeptUiAdvance); freeze it
// first with ZeptClockSet (zeptsim/machine.h) so timers are deterministic.
#pragma once
#include "windef.h"
#include "zeptsim/machine.h"

// Mouse buttons of ZeptUiMouseButton.
#define ZEPT_UI_LEFT 0
#define ZEPT_UI_RIGHT 1

// Moves the mouse to screen point (x, y). FALSE (ERROR_INVALID_PARAMETER) off the screen.
ZEPTSIMAPI BOOL ZeptUiMouseMove(int x, int y);
// Presses (down TRUE) or releases a mouse button at screen point (x, y); a second press of the
// same button within the double-click time and distance on a window of a CS_DBLCLKS class
// becomes WM_LBUTTONDBLCLK or WM_RBUTTONDBLCLK.
ZEPTSIMAPI BOOL ZeptUiMouseButton(int x, int y, UINT button, BOOL down);
// Presses or releases virtual key `vk` (1-254). FALSE (ERROR_INVALID_WINDOW_HANDLE) when no
// window has the focus or is active.
ZEPTSIMAPI BOOL ZeptUiKey(UINT vk, BOOL down);
// Types one UTF-16 unit as a VK_PACKET key press and release: TranslateMessage makes it WM_CHAR.
ZEPTSIMAPI BOOL ZeptUiChar(WCHAR ch);
// Delivers the calling thread's queued messages (as a message loop would, with the dialog
// manager for dialogs) until none is left; WM_QUIT is left queued. The number delivered.
ZEPTSIMAPI DWORD ZeptUiPump(void);
// Advances the machine's clock by `milliseconds`, stopping at each due timer of the calling
// thread to deliver what is queued, so each timer fires as often as the time allows.
ZEPTSIMAPI void ZeptUiAdvance(DWORD milliseconds);

// Called by a thread's message retrieval (GetMessageW, modal loops, message boxes) when it
// would otherwise wait: the handler may make input and answers TRUE when it did something,
// FALSE when it has nothing to do (a message box then presses its scripted answer). Null
// removes it. One handler per process.
typedef BOOL (*ZEPT_UI_IDLE)(void *context);
ZEPTSIMAPI void ZeptUiSetIdleHandler(ZEPT_UI_IDLE handler, void *context);

// The process's event log: beeps (MessageBeep), help requests (WinHelpW) and the input made,
// one line each ("MessageBeep 0x30", "WinHelp 0x1 0x2A name", "WinHelp 0xC ids 2001:10101 name"
// for the help-id arrays of HELP_WM_HELP and HELP_CONTEXTMENU, ...). The number of lines kept,
// and line `index` copied (cut, terminated) into buf; 0 and ERROR_INVALID_INDEX past the log.
ZEPTSIMAPI DWORD ZeptUiEventCount(void);
ZEPTSIMAPI DWORD ZeptUiEventLine(DWORD index, char *buf, DWORD size);
ZEPTSIMAPI void ZeptUiEventClear(void);
