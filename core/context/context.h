// Creating and freeing driver contexts: the clone of the context template, the creation flags
// and usage words, the snapshot of the printer-level values, the caller identity that the
// caches compare, and the per-library variants of the context routines.
#pragma once
#include <windows.h>
#include <winspool.h>

#include "core/catalogue/context_template.h"

// Release kinds of CtxFree.
enum CtxReleaseKind : DWORD {
  CTX_RELEASE_CACHE = 0,         // keep in cache 2
  CTX_RELEASE_KEEP_FONTS = 1,    // free at once; the font-list buffers belong to another owner
  CTX_RELEASE_CAPABILITIES = 4,  // keep in cache 1
  CTX_RELEASE_FREE = 5,          // free at once
};

// Kinds 0-3 are full contexts (compiled model, devmode, rule stack); others are light.
constexpr DWORD CTX_KIND_FULL_LAST = 3;
// A usage of exactly this is stored as CTX_USAGE_RENDERER.
constexpr DWORD CTX_USAGE_RENDERER_REQUEST = 0x10000;
// Document mode that the cache compares for CTX_USAGE_DOCUMENT.
constexpr DWORD CTX_DOCUMENT_MODE_COMPARED = 2;
constexpr DWORD CTX_RULE_STACK_BYTES = 1024;

// Who asked for a context: the user of the calling thread's token (the impersonated user when
// the thread impersonates) and the terminal-server session. The caches hand a context only to
// the same caller, so one user's settings and secrets never reach another through them.
constexpr DWORD CTX_CALLER_SID_BYTES = 68;
typedef struct CtxCaller {
  DWORD session;
  DWORD sidLength;  // 0: the identity could not be read
  BYTE sid[CTX_CALLER_SID_BYTES];
} CtxCaller;

// The identity of the calling thread; FALSE (with a zero identity) when its token cannot be read.
BOOL CtxGetCaller(CtxCaller *caller);
// TRUE when both identities were read and are the same user and session.
BOOL CtxCallerEquals(const CtxCaller *a, const CtxCaller *b);
// The identity of the caller that created the context.
const CtxCaller *CtxGetOwner(const DriverContext *context);

// The per-library variants of the context routines.
typedef BOOL (*CtxPagesCopyProc)(DriverContext *context);
typedef void (*CtxPagesFreeProc)(DriverContext *context);
typedef void (*CtxLibrariesFreeProc)(DriverContext *context);
typedef void (*CtxInstallTransferProc)(DriverContext *context);
typedef DWORD (*CtxBidiRefreshProc)(DriverContext *context);
typedef struct CtxVariant {
  CtxPagesCopyProc copyPages;          // the context's page table at creation
  CtxPagesFreeProc freePages;          // and at release
  CtxLibrariesFreeProc freeLibraries;  // the resource libraries at release
  CtxInstallTransferProc installTransfer;  // the install-time transfer of kind 0
  // The printer-level settings and the bidirectional state loaded into a new context of kind
  // 0 (or with CTX_LOAD_PRINTER_LEVEL); null: nothing is loaded.
  CtxBidiRefreshProc bidiRefreshOnOpen;
} CtxVariant;
// The routines the variant tables choose from.
BOOL CtxPagesCopy(DriverContext *context);           // a copy of every page and control array
BOOL CtxPagesNone(DriverContext *context);           // no page table
void CtxPagesFree(DriverContext *context);
void CtxLibrariesFree(DriverContext *context);       // FreeLibrary of both resource libraries
void CtxLibrariesKeep(DriverContext *context);       // nothing
void CtxInstallTransfer(DriverContext *context);
void CtxInstallTransferNone(DriverContext *context);
// The variant the library's contexts use (the full one until the library sets its own).
void CtxSetVariant(const CtxVariant *variant);
const CtxVariant *CtxGetVariant(void);

// Lists of item-row positions kept with a context, each for one question asked of every row.
enum CtxRowListId : DWORD {
  CTX_ROWS_WITH_ACTIONS = 0,  // the rows whose nodes may have actions (rules/rule_exec.h)
  CTX_ROWS_AREA_LOAD = 1,     // the rows the load of an area may touch, one list per area 0-3
  CTX_ROW_LIST_COUNT = CTX_ROWS_AREA_LOAD + 4,
};
// The kept positions, ascending, of the rows of the context's item table that list `which`
// holds for `key`, with their number in *count; null when none is kept for the context's
// current table and that key: the caller then walks the table itself and may keep what it found.
const WORD *CtxRowListFind(DriverContext *context, DWORD which, ULONG_PTR key, DWORD *count);
// A buffer for up to `capacity` positions that the caller fills during its own walk and hands to
// CtxRowListKeep with *generation; null when the context keeps no lists (one that CtxCreate did
// not make) or memory is short.
WORD *CtxRowListStart(DriverContext *context, DWORD capacity, DWORD *generation);
// Keeps the `count` positions of `positions` (from CtxRowListStart, taken over) as list `which`
// for the context's current table and `key`; nothing is kept for a null `positions`, nor when
// the lists were dropped since the start (a row changed during the walk).
void CtxRowListKeep(DriverContext *context, DWORD which, ULONG_PTR key, WORD *positions, DWORD count,
                    DWORD generation);
// Forgets the context's lists: a row's store mode changed.
void CtxRowListsDrop(DriverContext *context);

// The printer-event flag: set to 1 while the calling thread runs a per-printer initialisation
// from a printer event, a devmode conversion or the installation update; contexts created by
// that thread meanwhile carry usage CTX_USAGE_PRINTER_EVENT. Kept per thread, so contexts that
// other threads of the process create at the same time are not affected.
void CtxSetPrinterEventFlag(DWORD value);
DWORD CtxGetPrinterEventFlag(void);

// A context for the printer, taken from a cache or built. `ignored` is not used; `info` is the
// printer's level-2 record when the caller has it (else it is fetched and freed again). Null
// when the context cannot be built (no memory, no compiled model for a full kind).
DriverContext *CtxCreate(HANDLE printer, HANDLE printer2, ULONGLONG ignored, DWORD flags, DWORD usage,
                         DWORD documentMode, const PRINTER_INFO_2W *info);
DriverContext *CtxOpen(HANDLE printer, HANDLE printer2, ULONGLONG ignored, DWORD usage);
DriverContext *CtxOpenWithFlags(HANDLE printer, HANDLE printer2, ULONGLONG ignored, DWORD flags, DWORD usage);
DriverContext *CtxOpenForPrinter(HANDLE printer, HANDLE printer2, ULONGLONG ignored, DWORD usage,
                                 const PRINTER_INFO_2W *info);
DriverContext *CtxOpenForDocument(HANDLE printer, HANDLE printer2, ULONGLONG ignored, DWORD usage,
                                  DWORD documentMode, const PRINTER_INFO_2W *info);
// Releases a context: kinds 0 and 4 offer it to a cache (a context the cache does not keep, or
// the one it evicts, is freed); other kinds free it at once.
void CtxFree(DriverContext *context, DWORD releaseKind);
void CtxClose(DriverContext *context);
void CtxCloseAs(DriverContext *context, DWORD releaseKind);
// Frees a context now. `evicted`: the context comes out of a cache, and its font-list buffers
// are freed whatever the kind. Every devmode buffer and the work area are wiped first, so no
// password, key or user code stays in freed memory.
void CtxDestroy(DriverContext *context, DWORD releaseKind, BOOL evicted);

// Zero-fills a block (in a way the compiler keeps although the block is freed next) and frees it.
void CtxFreeWiped(void *block, SIZE_T bytes);

// Copies the live devmode into the previous-values buffer, with copies of the three font lists
// of their own. 0 when the context has no previous-values buffer, else 1.
DWORD DevmodeSaveSnapshot(DriverContext *context);
// Frees the snapshot's font-list copies; 0 when there is no previous-values buffer, else 1.
DWORD DevmodeFreeSnapshot(DriverContext *context);
// The pointer-wide reference that stands for a font-list item (10005, 10007, 10009, 10011) of
// the live devmode or, with `saved`, of the previous-values buffer; null for other items. The
// 4-byte devmode fields of these items cannot hold a pointer.
void **CtxGetFontListSlot(DriverContext *context, WORD itemId, BOOL saved);

// The install-time transfer's marker key in the printer's section of the install ini.
static constexpr WCHAR CTX_INSTALL_SET_KEY[] = W("DrvInstSet");
