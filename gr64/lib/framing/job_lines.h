// The job-start material beside the JobStart command block: the JOBNAME and NOTIFICATION PJL
// lines and the private devmode block, each written as its own job-stream block.
#pragma once
#include <windows.h>

struct DriverContext;
struct OutputStream;

// Items the job-start material reads.
enum JobLineItem : WORD {
  kItemJobComplete = 530,         // zdmFunc2SelectJobComplete
  kItemJobError = 531,            // zdmFunc2SelectJobErr
  kItemJobCompleteSupport = 562,  // zdmSupportFunc2SelectJobComplete
  kItemJobErrorSupport = 563,     // zdmSupportFunc2SelectJobErr
  kItemJudgeHookCore = 1420,      // wdmJudgeHookCore00: the private devmode goes with the job
};

constexpr DWORD kJobNamePrefix = 20;    // "@PJL SET JOBNAME = \""
constexpr DWORD kJobNameMax = 232;      // name bytes a JOBNAME line carries
constexpr DWORD kJobNameLineMax = kJobNamePrefix + kJobNameMax + 3;
constexpr DWORD kNotificationLine = 37;

// The JOBNAME line for the device text `name` of `length` bytes into `line` (at least
// kJobNameLineMax bytes): the prefix, the name and a closing quote, CR and LF. Control bytes of
// the name are left out (no name can start a PJL line of its own), double quotes become
// apostrophes, and the name is cut to 232 bytes without splitting a two-byte character of the
// ANSI code page (a lead byte that would be the last byte, or has no trail byte, is dropped).
// Returns the line's length.
DWORD JobNameLineBuild(const BYTE *name, DWORD length, BYTE *line);
// Writes the JOBNAME block (type 0xF3). FALSE when its header could not be written; a failed
// write of the text shows in the write-failed flag.
BOOL JobNameBlockWrite(OutputStream *stream, const BYTE *name, DWORD length);

// The NOTIFICATION value: the job-complete (1) and job-error (2) notices the printer supports
// and the user selected.
DWORD NotificationValue(DriverContext *context);
// The NOTIFICATION line for `value` into `line` of kNotificationLine bytes (the value's low byte
// as "0x%02x").
void NotificationLineBuild(DWORD value, BYTE *line);
// Writes the NOTIFICATION block (type 0xF3). FALSE when its header could not be written.
BOOL NotificationBlockWrite(OutputStream *stream, DriverContext *context);

// Length of the private devmode block: the larger of the context devmode's dmSize +
// dmDriverExtra and the exchanged devmode size, never beyond the context's devmode buffer.
DWORD DevmodeBlockLength(DriverContext *context);
// Writes the private devmode block (type 0xF7) from a copy of the context's devmode in which the
// user code and the passwords are zeros. FALSE when its header could not be written or the
// context has no devmode or memory runs out.
BOOL DevmodeBlockWrite(OutputStream *stream, DriverContext *context);

// 1 when the model offers the item: it has a node, its effective node exists and the node as a
// whole is not excluded by its rules. `value` is not used: it tests the item, not a value.
BOOL ItemIsOffered(DriverContext *context, WORD item, DWORD value);
