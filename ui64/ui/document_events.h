// The document events of the interface library: at the start of a document and of each page the
// printer's and the user's stored settings are brought up to date, at the start of a document
// the graphics library receives the named strings, and right after the document has started the
// built-in page hook gets its document-start message.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// The built-in page hook's document-start message.
constexpr UINT PAGE_MESSAGE_DOCUMENT_START = 101;

// The work a document event can do, one routine each, in the order they run.
typedef struct DocEventSteps {
  DWORD (*updatePrinter)(HANDLE printer);                // the installation update
  void (*sendNamedStrings)(HANDLE printer, HDC dc);      // escape 122
  INT (*pageHook)(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message);
} DocEventSteps;

// The steps the events run: the library's own unless a test set others (null: the library's
// own again). Returns the table in use before.
const DocEventSteps *DocEventSetSteps(const DocEventSteps *steps);

// DrvDocumentEvent's worker. Only the low 16 bits of `event` count. STARTDOC (5) updates the
// settings and sends the named strings, STARTPAGE (6) updates the settings, STARTDOCPOST (13)
// gives the page hook message 101 without a context; these and CREATEDCPRE/POST (1, 2) answer
// DOCUMENTEVENT_SUCCESS whatever their steps did. Every other event does nothing and answers
// DOCUMENTEVENT_UNSUPPORTED (0), never a failure, so no event the library ignores stops a print.
int DocEventRun(HANDLE printer, HDC dc, int event);
