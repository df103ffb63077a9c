// The handlers of the print-method, watermark and finishing identifiers (10, 16, 17, 26 and
// 59-79), one file per concern; StatusHandlersJob binds them.
#pragma once
#include <windows.h>

#include "exclude/api/status_patterns.h"


// Print method and user ID (status_ids_print_method.cpp).
DWORD StatusSetPrintMethod(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
// Takes the same parameter list as the set handler, as the set and check places of a handler row
// need. Both answer an unsigned DWORD, so a refusal has to be compared with STATUS_REFUSE,
// (DWORD)-1; a test for a value below zero would never be true.
DWORD StatusCheckPrintMethod(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
// Unlike set and check, a get handler returns a signed LONG, so STATUS_GET_FAILED (-1) can be told
// from a size or count by its sign. It takes the caller's structure version in place of the bitmap
// and the mode.
LONG StatusGetPrintMethod(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
// The fields the method and mask of an identifier-10 structure name are valid for the method
// (the set's judgement of the texts, before anything is written); last error 11 where it says.
BOOL StatusPrintMethodFieldsValid(DriverContext *context, const StatusData *data);
// The user ID handlers are separate from StatusSetAuthUser and its companions, which belong to
// authentication and have their own source file. The signatures match, so the compiler would not
// notice one bound in place of the other.
DWORD StatusSetUserId(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckUserId(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetUserId(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);

// Watermark slot 256 and the watermark selection (status_ids_watermark.cpp).
DWORD StatusSetWatermark(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckWatermark(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetWatermark(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
// The selection is declared with a set and a get only, while slot 256 above has a check as well. A
// handler row for it therefore cannot take its check from this pair.
DWORD StatusSetWatermarkId(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetWatermarkId(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);

// Authentication (status_ids_auth.cpp).
DWORD StatusAuthMode(DriverContext *context);
// From here on the authentication functions have handler signatures and can be bound in a row.
// StatusAuthMode takes only the context, so it is a helper to call directly, and it is not
// StatusGetAuthMode, the get handler of identifier 54.
DWORD StatusSetAuthUser(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckAuthUser(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetAuthUser(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
DWORD StatusSetAuthKey(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckAuthKey(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetAuthKey(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);

// Load share, index paper, tray information, covers and cover media (status_ids_trays.cpp).
DWORD StatusSetLoadShare(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckLoadShare(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetLoadShare(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
// These index rotation handlers are a trio of their own, apart from load share, although both are
// kept in the same source file.
DWORD StatusSetIndexRotation(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckIndexRotation(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetIndexRotation(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
// Tray information is read-only here: it has a get handler and no set or check. Identifier 54 in
// the objects table shows how such a row looks, with null in the first two places.
LONG StatusGetTrayInfo(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
// The back cover and reverse cover trios have identical signatures. Exchanging them in a handler
// row would still compile, so the names must be compared with the identifier by eye when rows are
// edited.
DWORD StatusSetBackCover(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckBackCover(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetBackCover(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
DWORD StatusSetReverseCover(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckReverseCover(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetReverseCover(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
// Cover media can be set and read but has no check handler of its own, unlike the two cover trios
// above.
DWORD StatusSetCoverMedia(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetCoverMedia(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);

// Chapters (status_ids_chapters.cpp).
DWORD StatusSetChapter(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckChapter(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetChapter(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);

// Margin-governed finishing, single settings and folding (status_ids_finishing.cpp).
DWORD StatusSetEdgeCorner(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckEdgeCorner(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetEdgeCorner(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
// Margin overlap is declared with a set handler alone, so the check and get places of its row
// cannot come from functions named after it.
DWORD StatusSetMarginOverlap(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusSetCrops(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckCrops(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetCrops(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
DWORD StatusSetCreepMargin(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckCreepMargin(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetCreepMargin(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
// Page separation has a set and a get but no check, and StatusGetReduceFont below stands alone as
// a get. The trios around them are complete, so a row copied from a neighbour needs its check and
// set places looked at again.
DWORD StatusSetPageSeparation(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetPageSeparation(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
LONG StatusGetReduceFont(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
// Not to be confused with StatusSetFold and StatusGetFold, which serve identifier 51 in the
// objects group. The similar names have the same signatures, and a mix-up would compile.
DWORD StatusSetFolding(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckFolding(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetFolding(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
// The plain identifiers of the group (69, 72-74, 76-78): the item of each.
WORD StatusJobPlainItem(DWORD id);
// One trio stands for all the plain identifiers, so the id argument is what tells them apart;
// StatusJobPlainItem gives the item that belongs to it. An identifier added to the group needs its
// item there too.
DWORD StatusSetJobPlain(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckJobPlain(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG StatusGetJobPlain(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
