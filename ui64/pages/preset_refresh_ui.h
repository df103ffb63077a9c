// The property sheets' answers to the default-preset refresh: its drop question, and the
// installed-options dialog it shows as a first-use step.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Installs the sheets' answers (message 10017 for the drop question; message 7004 and the
// installed-options dialog, page 1011, for the first-use step) for the refresh to use.
void SheetInstallPresetRefreshUi();
