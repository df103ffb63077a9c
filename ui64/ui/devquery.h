// DevQueryPrintEx: whether a queued job's devmode can be printed on the printer as it is
// configured, and the spooler form of the job's paper written back into its devmode.
#pragma once
#include <windows.h>
#include <winddiui.h>
#include <winspool.h>

// The verdict on the record's devmode: TRUE for a record without a devmode, when the printer's
// settings cannot be brought up to date, and for a devmode the printer's context accepts (its
// form is then looked up); FALSE for a null or short record, a devmode too short to read or
// when the context cannot be opened or the merge fails. The record's error text is not written.
BOOL DevQueryPrintWorker(PDEVQUERYPRINT_INFO info);

// Looks the devmode's paper up in the printer's forms (EnumFormsW level 1) and writes the form
// found back (FormLookupWriteBack). Nothing changes without forms or without a match.
void FormLookupApply(HANDLE printer, DEVMODEW *devmode);
// The index in `forms` of the devmode's form: by size within one millimetre when dmFields has
// DM_PAPERLENGTH and DM_PAPERWIDTH and both are positive (no match: a custom size, -1); else by
// dmPaperSize (1 to count) when it has DM_PAPERSIZE; else by the exact dmFormName when it has
// DM_FORMNAME. -1 when none. Only fields inside the devmode's dmSize are read.
LONG FormLookupMatch(const DEVMODEW *devmode, const FORM_INFO_1W *forms, DWORD count);
// Writes form `index` of `forms` into the devmode: dmPaperWidth and dmPaperLength (tenths of a
// millimetre), dmPaperSize (its 1-based position), DM_FORMNAME and dmFormName (cut to 31
// characters and terminated). Only fields inside the devmode's dmSize are written.
void FormLookupWriteBack(DEVMODEW *devmode, const FORM_INFO_1W *forms, DWORD index);
