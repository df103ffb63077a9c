// Writers of the model's command groups sent at job start, page start and page end.
#pragma once
#include <windows.h>

struct DriverContext;

// Each runs twice: with capacity 0 and no buffer it stores the text's length in `length`; with a
// buffer of length + 1 bytes it writes the text and stores its length. -1: failure.
int CmdExpandJobStart(DriverContext *context, int capacity, char *buffer, int *length);
int CmdExpandPageStart(DriverContext *context, int capacity, char *buffer, int *length);
int CmdExpandPageEnd(DriverContext *context, int capacity, char *buffer, int *length);
