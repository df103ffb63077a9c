// The input trays: which paper each tray holds and in which orientation, how the selected
// source feeds a paper, and whether the tray of a special page holds the main source's paper.
// Paper-source codes: 1 tray 1, 3 tray 2, 2 tray 3, 256 tray 4, 261-263 trays 5-7, 11 the
// large-capacity tray, 4 the bypass, 7 automatic selection, 286 the extension tray. Tray
// orientation 0 is portrait (short edge first), 1 landscape. Rules answer 0 or 1.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Answers of CalcSourceTrayFeed, combined with OR under automatic selection.
enum SourceTrayFeed : SHORT {
  SOURCE_FEED_NONE = 0,
  SOURCE_FEED_PORTRAIT = 1,   // a tray holds the paper with orientation 0
  SOURCE_FEED_LANDSCAPE = 2,  // a tray holds the paper with orientation 1
};

// 1 when the tray of `source` holds `paper` with tray orientation `orientation`.
int CalcTrayHoldsPaper(const DriverContext *context, SHORT source, SHORT paper, DWORD orientation);
// The same for the selected source dmDefaultSource.
int CalcSourceTrayHoldsPaper(const DriverContext *context, SHORT paper, DWORD orientation);
// The same, with automatic selection taken as tray 1 on models that do not choose trays by
// themselves.
int CalcMainTrayHoldsPaper(const DriverContext *context, SHORT paper, DWORD orientation);
// 1 when the tray of `source` holds `paper` in either orientation.
int CalcTrayHasPaper(const DriverContext *context, SHORT source, SHORT paper);
// How the selected source feeds `paper`: SOURCE_FEED_* bits, 0 when it does not hold it.
SHORT CalcSourceTrayFeed(const DriverContext *context, SHORT paper);
// The paper and orientation items of the tray of `source`. Returns TRUE and fills both for a
// known tray; returns FALSE and leaves them untouched otherwise (automatic selection, a bypass
// that holds nothing, an unknown code).
BOOL CalcGetTrayPaper(const DriverContext *context, SHORT source, WORD *paper, DWORD *orientation);

// Whether a tray holds the effective output paper, in either orientation: automatic selection
// (7), trays 1-4 (1, 3, 2, 256), the large-capacity tray (11), the bypass (4), trays 5-7
// (261-263). They may raise the default-output-size notification.
int CalcAutoTrayHasPaper(DriverContext *context);
int CalcTray1HasPaper(DriverContext *context);
int CalcTray2HasPaper(DriverContext *context);
int CalcTray3HasPaper(DriverContext *context);
int CalcTray4HasPaper(DriverContext *context);
int CalcLctHasPaper(DriverContext *context);
int CalcBypassHasPaper(DriverContext *context);
int CalcTray5HasPaper(DriverContext *context);
int CalcTray6HasPaper(DriverContext *context);
int CalcTray7HasPaper(DriverContext *context);

// Whether the tray of a special page holds the paper of the main source, in the orientation it
// holds it: cover, inserted sheet, back cover, chapter, reverse cover.
int CalcSamePaperCoverSrcTray(const DriverContext *context);
int CalcSamePaperMarkSrcTray(const DriverContext *context);
int CalcSamePaperBackCoverSrcTray(const DriverContext *context);
int CalcSamePaperChapterSrcTray(const DriverContext *context);
int CalcSamePaperReverseCoverSrcTray(const DriverContext *context);
