// What a Pdev made by a reset in the middle of a job takes over from the old one's settings.
#pragma once
#include <windows.h>

struct DriverContext;

// Copies the job strings (user code, owner, passwords, user id, document name, telephone
// number and line, authentication user, key and password) from the old context to the new.
void JobStringsCopy(DriverContext *newContext, DriverContext *oldContext);
// Both devmodes (`size` bytes, the driver's layout) ask for the same colour, print quality and
// duplex choice.
BOOL DevmodeSameJobKind(const BYTE *oldDevmode, const BYTE *newDevmode, DWORD size);
// The old job's devmode copy taken over into the new one: with both present, of the same total
// size and of the same kind of job, the new devmode becomes a copy of the old one and takes back
// its own page, orientation, colour, quality and toner fields (its output paper, source, media
// and tray too when the old output paper is the paper itself). FALSE, with nothing changed,
// otherwise.
BOOL DevmodeTakeOverJob(const BYTE *oldDevmode, BYTE *newDevmode);
