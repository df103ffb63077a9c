// The settings refresh at the start of a document: the printer-level settings reloaded, the
// job's devmode merged again with the job strings set by escape kept, the collate request and
// the paper substitutions the model asks for, and the job information fetched. The substitutions
// are undone around the private devmode block, so that the block carries what the job asked for.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// One paper substitution: whether it is in force and the output paper size (46), scaling (55)
// and scale type (87) it replaced.
struct PaperSubstitution {
  DWORD active;
  LONG outPaperSize;
  LONG selectScale;
  LONG scaleType;
};
// The fit-to-output and the paper-class substitutions of one document.
struct PaperSubstitutions {
  PaperSubstitution fit;
  PaperSubstitution paperClass;
};

// The refresh of DrvStartDoc (merge flags 0x20008): saves the job strings within their limits,
// reloads the printer-level areas and the bidirectional ini state, merges `devmode` (`length`
// bytes; null none), applies collate and paper, syncs the bidirectional flag, sets the saved
// non-empty job strings back, fetches the job information and sets the preview flag. TRUE.
BOOL DocRefreshSettings(DriverContext *context, const BYTE *devmode, DWORD length, DWORD mergeFlags, HANDLE printer,
                        DWORD jobId, PaperSubstitutions *substitutions);
// dmCollate into the sort item, then the substitutions zdmFrontFunc asks for (bit 0x8 fit, bit
// 0x20 paper class), then notification 37. Both records start inactive. Nothing without a
// devmode.
void DocApplyCollateAndPaper(DriverContext *context, PaperSubstitutions *substitutions);
// The substitutions of an automatic output paper (1024-1028): to the default output size when
// the document fits it, or when its paper is of the class list.
void PaperSubstituteFit(DriverContext *context, PaperSubstitution *record);
void PaperSubstituteClass(DriverContext *context, PaperSubstitution *record);
// Items 46, 55, 87 set back from an active record.
void PaperRestore(DriverContext *context, const PaperSubstitution *record);
// Around the private devmode block: restore both before it; afterwards substitute again for
// each active record and mark it inactive.
void PaperSubstitutionsUndo(DriverContext *context, const PaperSubstitutions *substitutions);
void PaperSubstitutionsRedo(DriverContext *context, PaperSubstitutions *substitutions);
