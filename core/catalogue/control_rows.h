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
extern const ControlRecord gControlRows1013[6];
extern const ControlRecord gControlRows1015[23];
extern const ControlRecord gControlRows1017[26];
extern const ControlRecord gControlRows1019[14];
extern const ControlRecord gControlRows1020[3];
extern const ControlRecord gControlRows1021[11];
extern const ControlRecord gControlRows1022[29];
extern const ControlRecord gControlRows1023[16];
extern const ControlRecord gControlRows1024[34];
extern const ControlRecord gControlRows1025[11];
extern const ControlRecord gControlRows1026[3];
extern const ControlRecord gControlRows1027[6];
extern const ControlRecord gControlRows1028[5];
extern const ControlRecord gControlRows1029[1];
extern const ControlRecord gControlRows1030[17];
extern const ControlRecord gControlRows1031[13];
extern const ControlRecord gControlRows1032[7];
extern const ControlRecord gControlRows1033[5];
extern const ControlRecord gControlRows1037[9];
extern const ControlRecord gControlRows1038[13];
extern const ControlRecord gControlRows1041[27];
extern const ControlRecord gControlRows1042[21];
extern const ControlRecord gControlRows1043[14];
extern const ControlRecord gControlRows1044[24];
extern const ControlRecord gControlRows1065[5];
extern const ControlRecord gControlRows4004[6];
extern const ControlRecord gControlRows4005[2];
extern const ControlRecord gControlRows4010[2];
extern const ControlRecord gControlRows4011[5];
extern const ControlRecord gControlRows4012[5];
extern const ControlRecord gControlRows4014[13];
extern const ControlRecord gControlRows4017[40];
extern const ControlRecord gControlRows4019[2];
extern const ControlRecord gControlRows4020[3];
extern const ControlRecord gControlRows4021[3];
extern const ControlRecord gControlRows4022[5];
extern const ControlRecord gControlRows4024[11];
extern const ControlRecord gControlRows4027[3];
extern const ControlRecord gControlRows4029[3];
extern const ControlRecord gControlRows4031[21];
extern const ControlRecord gControlRows4032[3];
