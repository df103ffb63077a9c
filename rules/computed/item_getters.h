// Cached item getters of the computed items and the presence tests of the finisher families.
// A cached getter finds its item's row once per context and keeps it in a slot of the work
// area; later calls read the value afresh through that row, so every change of the devmode is
// seen. Values are the raw item values of ItemGetValue; callers compare them in the item's
// width (16 bits for papers, trays and codes, 0 or 1 for one-bit items). Nothing here changes
// a setting.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Job settings.
ULONGLONG CalcGetOrientation(const DriverContext *context);
ULONGLONG CalcGetDefaultSource(const DriverContext *context);
ULONGLONG CalcGetCoverInputTray(const DriverContext *context);
ULONGLONG CalcGetMPInputTray(const DriverContext *context);
ULONGLONG CalcGetBackCoverInputTray(const DriverContext *context);
ULONGLONG CalcGetChapterTray(const DriverContext *context);
ULONGLONG CalcGetReverseCoverInputTray(const DriverContext *context);  // not cached
ULONGLONG CalcGetFuncSelectStaple(const DriverContext *context);
ULONGLONG CalcGetStapleType(const DriverContext *context);
ULONGLONG CalcGetFuncSelectPunch(const DriverContext *context);
ULONGLONG CalcGetPunchType(const DriverContext *context);
ULONGLONG CalcGetFuncSelectNup(const DriverContext *context);
ULONGLONG CalcGetNUPType(const DriverContext *context);
ULONGLONG CalcGetFuncSelectDuplex(const DriverContext *context);
ULONGLONG CalcGetDuplexType(const DriverContext *context);

// Tray papers, orientations and locks (printer-level). Tray 5 reads the large-capacity tray's
// items except on the models with a tray 5 of their own.
ULONGLONG CalcGetTray1Paper(const DriverContext *context);
ULONGLONG CalcGetTray2Paper(const DriverContext *context);
ULONGLONG CalcGetTray3Paper(const DriverContext *context);
ULONGLONG CalcGetTray4Paper(const DriverContext *context);
ULONGLONG CalcGetTray5Paper(const DriverContext *context);
ULONGLONG CalcGetTray6Paper(const DriverContext *context);
ULONGLONG CalcGetTray7Paper(const DriverContext *context);
ULONGLONG CalcGetTray26PaperLCT1(const DriverContext *context);
ULONGLONG CalcGetTray28PaperManual(const DriverContext *context);
ULONGLONG CalcGetTray29PaperMulti(const DriverContext *context);
ULONGLONG CalcGetTray30PaperExt1(const DriverContext *context);
ULONGLONG CalcGetTrayOrient0(const DriverContext *context);
ULONGLONG CalcGetTrayOrient1(const DriverContext *context);
ULONGLONG CalcGetTrayOrient2(const DriverContext *context);
ULONGLONG CalcGetTrayOrient3(const DriverContext *context);
ULONGLONG CalcGetTrayOrient4(const DriverContext *context);
ULONGLONG CalcGetTrayOrient5(const DriverContext *context);
ULONGLONG CalcGetTrayOrient6(const DriverContext *context);
ULONGLONG CalcGetTrayOrient25(const DriverContext *context);
ULONGLONG CalcGetTrayOrient27(const DriverContext *context);
ULONGLONG CalcGetTrayOrient28(const DriverContext *context);
ULONGLONG CalcGetTrayOrient29(const DriverContext *context);
ULONGLONG CalcGetTrayLock0(const DriverContext *context);
ULONGLONG CalcGetTrayLock1(const DriverContext *context);
ULONGLONG CalcGetTrayLock2(const DriverContext *context);
ULONGLONG CalcGetTrayLock3(const DriverContext *context);
ULONGLONG CalcGetTrayLock4(const DriverContext *context);
ULONGLONG CalcGetTrayLock5(const DriverContext *context);
ULONGLONG CalcGetTrayLock6(const DriverContext *context);
ULONGLONG CalcGetTrayLock25(const DriverContext *context);
ULONGLONG CalcGetTrayLock27(const DriverContext *context);
ULONGLONG CalcGetTrayLock28(const DriverContext *context);
ULONGLONG CalcGetSourceOptionTypeManual(const DriverContext *context);
ULONGLONG CalcGetSourceOptionTypeMulti(const DriverContext *context);
ULONGLONG CalcGetSourceOptionTypeLCT1(const DriverContext *context);

// Finisher option items (printer-level, one bit each).
ULONGLONG CalcGetOutputOptionTypeFin2000(const DriverContext *context);
ULONGLONG CalcGetOutputOptionTypeFin2000NA(const DriverContext *context);
ULONGLONG CalcGetOutputOptionTypeFin2000EU(const DriverContext *context);
ULONGLONG CalcGetOutputOptionTypeFin2000NE(const DriverContext *context);
ULONGLONG CalcGetOutputOptionTypeFin2000NoPunch(const DriverContext *context);
ULONGLONG CalcGetOutputOptionTypeFin3000(const DriverContext *context);
ULONGLONG CalcGetOutputOption2TypeFin3000NA2(const DriverContext *context);
ULONGLONG CalcGetOutputOption2TypeFin3000EU2(const DriverContext *context);
ULONGLONG CalcGetOutputOption2TypeFin3000NA3(const DriverContext *context);
ULONGLONG CalcGetOutputOption2TypeFin3000NoPunch(const DriverContext *context);
ULONGLONG CalcGetOutputOptionTypeFin1000(const DriverContext *context);
ULONGLONG CalcGetOutputOptionTypeFinBF(const DriverContext *context);
ULONGLONG CalcGetOutputOptionType14(const DriverContext *context);
ULONGLONG CalcGetOutputOptionType15(const DriverContext *context);
ULONGLONG CalcGetOutputOption2TypeFinMF(const DriverContext *context);
ULONGLONG CalcGetOutputOption2TypeFIN1NA(const DriverContext *context);
ULONGLONG CalcGetOutputOption2TypeFIN1EU(const DriverContext *context);
ULONGLONG CalcGetOutputOption2TypeFIN1NE(const DriverContext *context);
ULONGLONG CalcGetOutputOption2TypeFIN1NoPunch(const DriverContext *context);
// The Fin2Or4 family's items depend on the model: FIN4 items on 158 and 165, Fin3000 items on
// 162, FIN2 items elsewhere.
ULONGLONG CalcGetFin2Or4NA(const DriverContext *context);
ULONGLONG CalcGetFin2Or4EU(const DriverContext *context);
ULONGLONG CalcGetFin2Or4NE(const DriverContext *context);
ULONGLONG CalcGetFin2Or4NoPunch(const DriverContext *context);
ULONGLONG CalcGetOutputOption2TypeFin50(const DriverContext *context);
ULONGLONG CalcGetOutputOption2TypeFIN2NA(const DriverContext *context);
ULONGLONG CalcGetOutputOption2TypeFIN2EU(const DriverContext *context);
ULONGLONG CalcGetOutputOption2TypeFIN2NE(const DriverContext *context);
ULONGLONG CalcGetOutputOption2TypeFIN2NoPunch(const DriverContext *context);
ULONGLONG CalcGetOutputOption2TypeFin100(const DriverContext *context);
ULONGLONG CalcGetOutputOption2TypeFIN3NA(const DriverContext *context);
ULONGLONG CalcGetOutputOption2TypeFIN3EU(const DriverContext *context);
ULONGLONG CalcGetOutputOption2TypeFIN3NE(const DriverContext *context);
ULONGLONG CalcGetOutputOption2TypeFIN3NoPunch(const DriverContext *context);
// The Fin2Dom set.
ULONGLONG CalcGetOutputOption2TypeFin1Dom(const DriverContext *context);
ULONGLONG CalcGetOutputOption2TypeFIN4NA2(const DriverContext *context);
ULONGLONG CalcGetOutputOption2TypeFIN4EU(const DriverContext *context);
ULONGLONG CalcGetOutputOption2TypeFIN4NE(const DriverContext *context);
ULONGLONG CalcGetOutputOption2TypeFIN4NoPunch(const DriverContext *context);
ULONGLONG CalcGetOutputOption2TypeFin2Dom(const DriverContext *context);
// The Fin1Dom set: the same items as the Fin2Dom set without Fin2Dom, through slots of their own.
ULONGLONG CalcGetOutputOption2TypeFin1DomAlt(const DriverContext *context);
ULONGLONG CalcGetOutputOption2TypeFIN4NA2Alt(const DriverContext *context);
ULONGLONG CalcGetOutputOption2TypeFIN4EUAlt(const DriverContext *context);
ULONGLONG CalcGetOutputOption2TypeFIN4NEAlt(const DriverContext *context);
ULONGLONG CalcGetOutputOption2TypeFIN4NoPunchAlt(const DriverContext *context);

// Presence tests of the finisher families: 1 when one of the family's option items is set,
// tried in order and stopping at the first.
int CalcHasFin2000(const DriverContext *context);
int CalcHasFin3000(const DriverContext *context);
int CalcHasFin2000Group(const DriverContext *context);
int CalcHasFinMF(const DriverContext *context);
int CalcHasFin2Or4(const DriverContext *context);  // the NE item does not count on model 162
int CalcHasFin50(const DriverContext *context);
int CalcHasFin100(const DriverContext *context);
int CalcHasFin2Dom(const DriverContext *context);
int CalcHasFin1Dom(const DriverContext *context);
