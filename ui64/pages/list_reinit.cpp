// Placeholder until the re-initialisers are built.
#include "ui64/pages/list_reinit.h"

void CtlReinitList(DriverContext *, const PageControlPair *) {}
void CtlReinitSourceTrays(DriverContext *) {}
void CtlReinitPaperSizes(DriverContext *) {}
void CtlReinitOutputTrays(DriverContext *) {}
void CtlReinitLayoutTypes(DriverContext *) {}
void CtlReinitStampList(DriverContext *) {}
void CtlReinitPresetNames(DriverContext *) {}
