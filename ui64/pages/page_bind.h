// Binding a context's control rows to their items and model nodes, once per context.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Binds every control of the context (run at the start of every page's WM_INITDIALOG); a
// context already bound is left as it is.
void PageBindControls(DriverContext *context, PageRecord *page);
