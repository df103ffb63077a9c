// Control interface of the simulated machine's message boxes: not part of Windows. The machine
// has no screen; MessageBoxW is answered by a responder per user logged on to the session (the
// process's user, whatever a thread impersonates): the oldest answer queued for that user, or,
// when none is queued, the box's default button. Every box is logged for its user with its
// caption, text, style and answer. Queues and logs live in the machine's state, shared by all
// processes; a log keeps the last ZEPT_UI_LOG_KEEP boxes.
#pragma once
#include "windef.h"
#include "zeptsim/machine.h"

#define ZEPT_UI_LOG_KEEP 1000
// The most answers one call may queue.
#define ZEPT_UI_QUEUE_MAX 1000

// How a logged box got its answer.
#define ZEPT_UI_ANSWER_DEFAULT 0     // nothing was queued: the default button
#define ZEPT_UI_ANSWER_QUEUED 1      // the oldest queued answer
#define ZEPT_UI_ANSWER_NOT_OFFERED 2 // the queued answer is not a button of the box: it is used
                                     // up and the default button answers

typedef struct _ZEPT_UI_LOG_ENTRY {
  DWORD sequence;       // 1 for the user's first box, counting on
  UINT type;            // the box's style (MB_*)
  int answer;           // IDOK, IDCANCEL, ...
  DWORD how;            // ZEPT_UI_ANSWER_*
  int queued;           // the queued answer used (0 when none)
  DWORD captionLength;  // in characters, without terminator
  DWORD textLength;
} ZEPT_UI_LOG_ENTRY;

// Queues `count` answers (IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO,
// IDTRYAGAIN, IDCONTINUE; 1 to ZEPT_UI_QUEUE_MAX of them) after those already queued for the
// process's user. Errors: ERROR_INVALID_PARAMETER (a value that is no answer, a bad count),
// ERROR_PATH_NOT_FOUND (no machine).
ZEPTSIMAPI BOOL ZeptUiQueueAnswers(const int *answers, DWORD count);
// The number of answers still queued for the process's user, or (DWORD)-1 with the last error.
ZEPTSIMAPI DWORD ZeptUiPendingAnswers(void);
// The number of logged boxes of the process's user, or (DWORD)-1 with the last error.
ZEPTSIMAPI DWORD ZeptUiLogCount(void);
// Logged box `index` (0: the oldest kept) of the process's user. The caption and text are
// copied with their terminator into the buffers when given (null and 0: only the entry);
// a buffer too small fails with ERROR_INSUFFICIENT_BUFFER and the entry's lengths set.
// ERROR_INVALID_INDEX for an index past the log.
ZEPTSIMAPI BOOL ZeptUiLogEntry(DWORD index, ZEPT_UI_LOG_ENTRY *entry, LPWSTR caption, DWORD cchCaption,
                               LPWSTR text, DWORD cchText);
