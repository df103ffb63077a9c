// Generated table: regenerate it rather than editing it by hand.
// The control arrays of the page templates of data/resources/pages (zeptres rows
// data/resources/pages core/catalogue/control_rows.cpp), which the page table names.
#pragma once
#include "core/catalogue/tables.h"

extern const ControlRecord gControlRows1001[42];
extern const ControlRecord gControlRows1002[54];
extern const ControlRecord gControlRows1003[45];
extern const ControlRecord gControlRows1004[30];
extern const ControlRecord gControlRows1005[20];
extern const ControlRecord gControlRows1006[39];
extern const ControlRecord gControlRows1007[14];
extern const ControlRecord gControlRows1008[5];
extern const ControlRecord gControlRows1009[10];
extern const ControlRecord gControlRows1010[49];
extern const ControlRecord gControlRows1011[27];
extern const ControlRecord gControlRows1015[23];
extern const ControlRecord gControlRows1020[3];
extern const ControlRecord gControlRows1022[29];
extern const ControlRecord gControlRows1023[16];
extern const ControlRecord gControlRows1032[7];
extern const ControlRecord gControlRows1037[9];
extern const ControlRecord gControlRows4031[21];
extern const ControlRecord gControlRows4032[3];
