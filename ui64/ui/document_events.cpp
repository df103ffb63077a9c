// The document events of the interface library.
#include "ui64/ui/document_events.h"

#include <winddiui.h>

#include "core/items/services.h"
#include "core/items/storage_services.h"
#include "ui64/ui/named_strings.h"

namespace {

enum DocEventWork : BYTE {
  kWorkNone = 0,
  kWorkUpdate = 1,      // bring the stored settings up to date
  kWorkSendStrings = 2, // then send the named strings
  kWorkPageHook = 4,    // the page hook's document-start message
};

struct DocEventRow {
  WORD event;
  BYTE work;
  int answer;
};

// The events the library answers; every other event is unsupported and touches nothing.
static constexpr DocEventRow kEvents[] = {
    {0,                           kWorkNone,                      DOCUMENTEVENT_UNSUPPORTED},
    {DOCUMENTEVENT_CREATEDCPRE,   kWorkNone,                      DOCUMENTEVENT_SUCCESS},
    {DOCUMENTEVENT_CREATEDCPOST,  kWorkNone,                      DOCUMENTEVENT_SUCCESS},
    {DOCUMENTEVENT_STARTDOC,      kWorkUpdate | kWorkSendStrings, DOCUMENTEVENT_SUCCESS},
    {DOCUMENTEVENT_STARTPAGE,     kWorkUpdate,                    DOCUMENTEVENT_SUCCESS},
    {DOCUMENTEVENT_STARTDOCPOST,  kWorkPageHook,                  DOCUMENTEVENT_SUCCESS},
};

constexpr DocEventSteps kLibrarySteps = {InstallUpdatePrinter, NamedStringsSend, PageBuiltinHook};
const DocEventSteps *gSteps = &kLibrarySteps;

}  // namespace

const DocEventSteps *DocEventSetSteps(const DocEventSteps *steps) {
  const DocEventSteps *before = gSteps;
  gSteps = steps ? steps : &kLibrarySteps;
  return before;
}

int DocEventRun(HANDLE printer, HDC dc, int event) {
  const WORD code = (WORD)((DWORD)event & 0xFFFF);
  for (const DocEventRow &row : kEvents) {
    if (row.event != code) continue;
    // The steps' own results are not looked at: a failed update or a refused escape still lets
    // the document print.
    if (row.work & kWorkUpdate) gSteps->updatePrinter(printer);
    if (row.work & kWorkSendStrings) gSteps->sendNamedStrings(printer, dc);
    if (row.work & kWorkPageHook) gSteps->pageHook(nullptr, nullptr, nullptr, PAGE_MESSAGE_DOCUMENT_START);
    return row.answer;
  }
  return DOCUMENTEVENT_UNSUPPORTED;
}
