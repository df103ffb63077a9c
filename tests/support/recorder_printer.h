// A printer whose driver is the recording test graphics library (tests/support/ddi_recorder):
// the machine's printer device contexts call it, and it writes one line per call into a log.
#pragma once
#include <string>
#include <vector>

#include "tests/support/temp_machine.h"

namespace zepttest {

// Installs the recorder as the graphics and configuration library of the driver "Recorder
// Driver" and adds the local printer `printer` with it (as the machine's administrator).
// Returns false with a reason in `why`.
bool InstallRecorderPrinter(const TempMachine &machine, const std::u16string &printer, std::string &why);

// The recorder's log for this test: ZEPT_TEST_DDI_LOG names a file under the machine's host
// folder (and any earlier log is removed). The switches ZEPT_TEST_DDI_BANDING, _BAND, _REFUSE,
// _PDEVS, _HOOKS, _ENUM and _TEXT are cleared. Child processes inherit the variables.
void StartRecorderLog(const TempMachine &machine);
// The lines recorded so far.
std::vector<std::string> RecorderLines();
// The recorded lines that start with one of `prefixes` (all when empty).
std::vector<std::string> RecorderLinesOf(const std::vector<std::string> &prefixes);

}  // namespace zepttest
