// What a Pdev made by a reset in the middle of a job takes over from the old one's settings.
#pragma once
#include <windows.h>

struct DriverContext;

// Copies the job strings (user code, owner, passwords, user id, document name, telephone
// number and line, authentication user, key and password) from the old context to the new.
void JobStringsCopy(DriverContext *newContext, DriverContext *oldContext);
// The old job's devmode copy taken over into the new one. Stand-in until the settings refresh
// of the document start is built: takes nothing over and answers FALSE, so the new Pdev keeps
// its own job-binder bit and print method.
BOOL DevmodeTakeOverJob(const BYTE *oldDevmode, BYTE *newDevmode);
