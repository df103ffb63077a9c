// Generated table: regenerate it rather than editing it by hand.
// The control arrays of the page templates of data/resources/pages (zeptres rows
// data/resources/pages core/catalogue/control_rows.cpp), which the page table names.
#pragma once
#include "core/catalogue/tables.h"

extern const ControlRecord gControlRows1001[42];
extern const ControlRecord gControlRows1002[54];
extern const ControlRecord gControlRows1003[45];
