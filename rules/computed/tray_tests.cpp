// The tray map and the tray tests.
#include "rules/computed/tray_tests.h"

#include "core/items/item_predicates.h"
#include "rules/computed/item_getters.h"
#include "rules/computed/model_codes.h"
#include "rules/computed/model_lists.h"

namespace {

constexpr SHORT kSourceBypass = 4;
constexpr SHORT kSourceAuto = 7;
constexpr SHORT kSourceTray1 = 1;

typedef ULONGLONG (*Getter)(const DriverContext *);

enum Tray : int {
  TRAY_1, TRAY_2, TRAY_3, TRAY_4, TRAY_5, TRAY_6, TRAY_7,
  TRAY_LCT, TRAY_MANUAL, TRAY_MULTI, TRAY_EXTENSION,
  TRAY_COUNT,
  TRAY_NONE = -1,
};

// A tray's items. Tray 5 reads the large-capacity tray's items except on the models with a tray
// 5 of their own (the getters choose). `freeSizeSlot`: on model 165 a custom paper is held by
// this tray whenever it holds any free size.
struct TrayItems {
  Getter paper;
  Getter orientation;
  Getter lock;  // none for the extension tray
  bool freeSizeSlot;
};

constexpr TrayItems kTrays[TRAY_COUNT] = {
    {CalcGetTray1Paper,        CalcGetTrayOrient0,  CalcGetTrayLock0,  true},   // TRAY_1
    {CalcGetTray2Paper,        CalcGetTrayOrient1,  CalcGetTrayLock1,  true},   // TRAY_2
    {CalcGetTray3Paper,        CalcGetTrayOrient2,  CalcGetTrayLock2,  true},   // TRAY_3
    {CalcGetTray4Paper,        CalcGetTrayOrient3,  CalcGetTrayLock3,  true},   // TRAY_4
    {CalcGetTray5Paper,        CalcGetTrayOrient4,  CalcGetTrayLock4,  false},  // TRAY_5
    {CalcGetTray6Paper,        CalcGetTrayOrient5,  CalcGetTrayLock5,  false},  // TRAY_6
    {CalcGetTray7Paper,        CalcGetTrayOrient6,  CalcGetTrayLock6,  false},  // TRAY_7
    {CalcGetTray26PaperLCT1,   CalcGetTrayOrient25, CalcGetTrayLock25, false},  // TRAY_LCT
    {CalcGetTray28PaperManual, CalcGetTrayOrient27, CalcGetTrayLock27, true},   // TRAY_MANUAL
    {CalcGetTray29PaperMulti,  CalcGetTrayOrient28, CalcGetTrayLock28, false},  // TRAY_MULTI
    {CalcGetTray30PaperExt1,   CalcGetTrayOrient29, nullptr,           false},  // TRAY_EXTENSION
};

// Source codes that name one tray. The bypass and automatic selection are decided by rules.
struct SourceTray {
  SHORT source;
  Tray tray;
};
constexpr SourceTray kSourceTrays[] = {
    {  1, TRAY_1},
    {  3, TRAY_2},
    {  2, TRAY_3},
    {256, TRAY_4},
    {261, TRAY_5},
    {262, TRAY_6},
    {263, TRAY_7},
    { 11, TRAY_LCT},
    {286, TRAY_EXTENSION},
};

Tray SourceToTray(SHORT source) {
  for (const SourceTray &row : kSourceTrays) {
    if (row.source == source) return row.tray;
  }
  return TRAY_NONE;
}

bool IsFirstFourTrays(Tray tray) { return tray >= TRAY_1 && tray <= TRAY_4; }

SHORT TrayPaper(const DriverContext *context, Tray tray) {
  return (SHORT)kTrays[tray].paper(context);
}

DWORD TrayOrientation(const DriverContext *context, Tray tray) {
  return kTrays[tray].orientation(context) != 0 ? 1 : 0;
}

bool TrayLocked(const DriverContext *context, Tray tray) {
  return kTrays[tray].lock != nullptr && kTrays[tray].lock(context) != 0;
}

bool IsModel(const DriverContext *context, WORD code) { return CalcGetModelCode(context) == code; }

bool IsFreeSize(const DriverContext *context, SHORT paper) {
  return CalcIsFreeSizePaper(context, paper) != 0;
}

// The tray the bypass stands for: the manual tray on the manual-bypass models or with the
// manual option, else the multi tray with the multi option, else none.
Tray BypassTray(const DriverContext *context) {
  if (CalcModelHasManualBypass(context) || CalcGetSourceOptionTypeManual(context)) return TRAY_MANUAL;
  if (CalcGetSourceOptionTypeMulti(context)) return TRAY_MULTI;
  return TRAY_NONE;
}

// The trays automatic selection chooses from, in order; returns their number.
int AutoTrays(const DriverContext *context, Tray out[TRAY_COUNT]) {
  int n = 0;
  for (Tray tray : {TRAY_1, TRAY_2, TRAY_3, TRAY_4, TRAY_5, TRAY_6, TRAY_7}) {
    if (!TrayLocked(context, tray)) out[n++] = tray;
  }
  if (CalcGetSourceOptionTypeLCT1(context) && !TrayLocked(context, TRAY_LCT)) out[n++] = TRAY_LCT;
  if (CalcGetSourceOptionTypeMulti(context) && !TrayLocked(context, TRAY_MULTI)) out[n++] = TRAY_MULTI;
  if ((CalcModelHasManualBypass(context) || CalcGetSourceOptionTypeManual(context)) &&
      !TrayLocked(context, TRAY_MANUAL))
    out[n++] = TRAY_MANUAL;
  return n;
}

bool TrayMatches(const DriverContext *context, Tray tray, SHORT paper, DWORD orientation,
                 bool withOrientation) {
  if (withOrientation && TrayOrientation(context, tray) != orientation) return false;
  return TrayPaper(context, tray) == paper;
}

bool AutoHolds(const DriverContext *context, SHORT paper, DWORD orientation, bool withOrientation) {
  Tray trays[TRAY_COUNT];
  int n = AutoTrays(context, trays);
  for (int i = 0; i < n; i++) {
    if (TrayMatches(context, trays[i], paper, orientation, withOrientation)) return true;
  }
  return false;
}

// The bypass test of the two holding rules. On the manual-bypass models the manual tray is
// tried first, and a wrong orientation there ends the test; the multi tray is tried afterwards
// only when the manual option is not set.
bool BypassHolds(const DriverContext *context, SHORT paper, DWORD orientation, bool withOrientation) {
  bool custom = CalcIsCustomPaper(context, paper) != 0;
  if (CalcModelHasManualBypass(context)) {
    if (withOrientation && TrayOrientation(context, TRAY_MANUAL) != orientation) return false;
    if (TrayPaper(context, TRAY_MANUAL) == paper) return true;
  }
  if (IsModel(context, 165) && custom && IsFreeSize(context, TrayPaper(context, TRAY_MANUAL)))
    return true;
  if (IsModel(context, 165) || CalcGetSourceOptionTypeManual(context))
    return TrayMatches(context, TRAY_MANUAL, paper, orientation, withOrientation);
  return CalcGetSourceOptionTypeMulti(context) &&
         TrayMatches(context, TRAY_MULTI, paper, orientation, withOrientation);
}

// The common body of CalcTrayHoldsPaper (with the orientation) and CalcTrayHasPaper (without).
int TrayHolds(const DriverContext *context, SHORT source, SHORT paper, DWORD orientation,
              bool withOrientation) {
  bool custom = CalcIsCustomPaper(context, paper) != 0;
  Tray tray = SourceToTray(source);
  if (IsModel(context, 162) && custom && withOrientation) {
    // A custom paper is held by a first-four tray with any free size, fed by its own orientation.
    if (!IsFirstFourTrays(tray)) return 0;
    return IsFreeSize(context, TrayPaper(context, tray)) &&
           orientation == (DWORD)CalcCustomPaperFeed(context, paper) ? 1 : 0;
  }
  if (IsFirstFourTrays(tray)) {
    if (withOrientation && TrayOrientation(context, tray) != orientation) return 0;
    bool anyFreeSize = custom && (IsModel(context, 165) || (IsModel(context, 162) && !withOrientation));
    if (anyFreeSize) return IsFreeSize(context, TrayPaper(context, tray)) ? 1 : 0;
    return TrayPaper(context, tray) == paper ? 1 : 0;
  }
  if (source == kSourceBypass) return BypassHolds(context, paper, orientation, withOrientation) ? 1 : 0;
  if (source == kSourceAuto) return AutoHolds(context, paper, orientation, withOrientation) ? 1 : 0;
  if (tray == TRAY_LCT || tray == TRAY_5 || tray == TRAY_6 || tray == TRAY_7)
    return TrayMatches(context, tray, paper, orientation, withOrientation) ? 1 : 0;
  return 0;  // the extension tray and unknown codes
}

// A tray's part of the feed: 0 when it does not hold the paper, else by its orientation.
SHORT TrayFeed(const DriverContext *context, Tray tray, SHORT paper) {
  SHORT trayPaper = TrayPaper(context, tray);
  bool holds = trayPaper == paper;
  if (!holds && IsModel(context, 165) && kTrays[tray].freeSizeSlot &&
      CalcIsCustomPaper(context, paper) && IsFreeSize(context, trayPaper))
    holds = true;
  if (!holds) return SOURCE_FEED_NONE;
  return (SHORT)(TrayOrientation(context, tray) == 0 ? SOURCE_FEED_PORTRAIT : SOURCE_FEED_LANDSCAPE);
}

int SamePaperAsMain(const DriverContext *context, ULONGLONG pageTray) {
  WORD paper = 0;
  DWORD orientation = 0;
  if (!CalcGetTrayPaper(context, (SHORT)pageTray, &paper, &orientation)) return 0;
  return CalcMainTrayHoldsPaper(context, (SHORT)paper, orientation);
}

int OutputPaperInTray(DriverContext *context, SHORT source) {
  return CalcTrayHasPaper(context, source, (SHORT)PaperGetOutputSize(context));
}

}  // namespace

int CalcTrayHoldsPaper(const DriverContext *context, SHORT source, SHORT paper, DWORD orientation) {
  return TrayHolds(context, source, paper, orientation, true);
}

int CalcSourceTrayHoldsPaper(const DriverContext *context, SHORT paper, DWORD orientation) {
  return CalcTrayHoldsPaper(context, (SHORT)CalcGetDefaultSource(context), paper, orientation);
}

int CalcMainTrayHoldsPaper(const DriverContext *context, SHORT paper, DWORD orientation) {
  SHORT source = (SHORT)CalcGetDefaultSource(context);
  if (source == kSourceAuto && !CalcIsAutoTrayModel(context)) source = kSourceTray1;
  return CalcTrayHoldsPaper(context, source, paper, orientation);
}

int CalcTrayHasPaper(const DriverContext *context, SHORT source, SHORT paper) {
  return TrayHolds(context, source, paper, 0, false);
}

SHORT CalcSourceTrayFeed(const DriverContext *context, SHORT paper) {
  SHORT source = (SHORT)CalcGetDefaultSource(context);
  if (IsModel(context, 162) && CalcIsCustomPaper(context, paper)) {
    // Fed by the paper's own orientation, whatever the tray holds.
    if (source == kSourceAuto || source == kSourceBypass) return SOURCE_FEED_NONE;
    return (SHORT)(CalcCustomPaperFeed(context, paper) == 0 ? SOURCE_FEED_PORTRAIT
                                                             : SOURCE_FEED_LANDSCAPE);
  }
  Tray tray = SourceToTray(source);
  if (tray != TRAY_NONE && tray != TRAY_EXTENSION) return TrayFeed(context, tray, paper);
  if (source == kSourceBypass) {
    // No fall-back to the multi tray on the models whose bypass is the manual tray.
    Tray bypass = CalcModelHasManualBypass(context) || IsModel(context, 165) ? TRAY_MANUAL
                                                                             : BypassTray(context);
    return bypass == TRAY_NONE ? (SHORT)SOURCE_FEED_NONE : TrayFeed(context, bypass, paper);
  }
  if (source == kSourceAuto) {
    Tray trays[TRAY_COUNT];
    int n = AutoTrays(context, trays);
    SHORT feed = SOURCE_FEED_NONE;
    for (int i = 0; i < n; i++) feed = (SHORT)(feed | TrayFeed(context, trays[i], paper));
    return feed;
  }
  return SOURCE_FEED_NONE;
}

BOOL CalcGetTrayPaper(const DriverContext *context, SHORT source, WORD *paper, DWORD *orientation) {
  Tray tray = source == kSourceBypass ? BypassTray(context) : SourceToTray(source);
  if (tray == TRAY_NONE) return FALSE;
  *paper = (WORD)kTrays[tray].paper(context);
  *orientation = (DWORD)kTrays[tray].orientation(context);
  return TRUE;
}

int CalcAutoTrayHasPaper(DriverContext *context) { return OutputPaperInTray(context, 7); }
int CalcTray1HasPaper(DriverContext *context) { return OutputPaperInTray(context, 1); }
int CalcTray2HasPaper(DriverContext *context) { return OutputPaperInTray(context, 3); }
int CalcTray3HasPaper(DriverContext *context) { return OutputPaperInTray(context, 2); }
int CalcTray4HasPaper(DriverContext *context) { return OutputPaperInTray(context, 256); }
int CalcLctHasPaper(DriverContext *context) { return OutputPaperInTray(context, 11); }
int CalcBypassHasPaper(DriverContext *context) { return OutputPaperInTray(context, 4); }
int CalcTray5HasPaper(DriverContext *context) { return OutputPaperInTray(context, 261); }
int CalcTray6HasPaper(DriverContext *context) { return OutputPaperInTray(context, 262); }
int CalcTray7HasPaper(DriverContext *context) { return OutputPaperInTray(context, 263); }

int CalcSamePaperCoverSrcTray(const DriverContext *context) {
  return SamePaperAsMain(context, CalcGetCoverInputTray(context));
}

int CalcSamePaperMarkSrcTray(const DriverContext *context) {
  return SamePaperAsMain(context, CalcGetMPInputTray(context));
}

int CalcSamePaperBackCoverSrcTray(const DriverContext *context) {
  return SamePaperAsMain(context, CalcGetBackCoverInputTray(context));
}

int CalcSamePaperChapterSrcTray(const DriverContext *context) {
  return SamePaperAsMain(context, CalcGetChapterTray(context));
}

int CalcSamePaperReverseCoverSrcTray(const DriverContext *context) {
  return SamePaperAsMain(context, CalcGetReverseCoverInputTray(context));
}
