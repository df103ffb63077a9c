// The handlers of the print-method, watermark and finishing identifiers (10, 16, 17, 26 and
// 59-79), one file per concern; StatusHandlersJob binds them.
#pragma once
#include <windows.h>

#include "exclude/api/status_patterns.h"

#define STATUS_JOB_SET(name) DWORD name(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode)
#define STATUS_JOB_GET(name) LONG name(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion)

// Print method and user ID (status_ids_print_method.cpp).
STATUS_JOB_SET(StatusSetPrintMethod);
STATUS_JOB_SET(StatusCheckPrintMethod);
STATUS_JOB_GET(StatusGetPrintMethod);
// The fields the method and mask of an identifier-10 structure name are valid for the method
// (the set's judgement of the texts, before anything is written); last error 11 where it says.
BOOL StatusPrintMethodFieldsValid(DriverContext *context, const StatusData *data);
STATUS_JOB_SET(StatusSetUserId);
STATUS_JOB_SET(StatusCheckUserId);
STATUS_JOB_GET(StatusGetUserId);

// Watermark slot 256 and the watermark selection (status_ids_watermark.cpp).
STATUS_JOB_SET(StatusSetWatermark);
STATUS_JOB_SET(StatusCheckWatermark);
STATUS_JOB_GET(StatusGetWatermark);
STATUS_JOB_SET(StatusSetWatermarkId);
STATUS_JOB_GET(StatusGetWatermarkId);

// Authentication (status_ids_auth.cpp).
DWORD StatusAuthMode(DriverContext *context);
STATUS_JOB_SET(StatusSetAuthUser);
STATUS_JOB_SET(StatusCheckAuthUser);
STATUS_JOB_GET(StatusGetAuthUser);
STATUS_JOB_SET(StatusSetAuthKey);
STATUS_JOB_SET(StatusCheckAuthKey);
STATUS_JOB_GET(StatusGetAuthKey);

// Load share, index paper, tray information, covers and cover media (status_ids_trays.cpp).
STATUS_JOB_SET(StatusSetLoadShare);
STATUS_JOB_SET(StatusCheckLoadShare);
STATUS_JOB_GET(StatusGetLoadShare);
STATUS_JOB_SET(StatusSetIndexRotation);
STATUS_JOB_SET(StatusCheckIndexRotation);
STATUS_JOB_GET(StatusGetIndexRotation);
STATUS_JOB_GET(StatusGetTrayInfo);
STATUS_JOB_SET(StatusSetBackCover);
STATUS_JOB_SET(StatusCheckBackCover);
STATUS_JOB_GET(StatusGetBackCover);
STATUS_JOB_SET(StatusSetReverseCover);
STATUS_JOB_SET(StatusCheckReverseCover);
STATUS_JOB_GET(StatusGetReverseCover);
STATUS_JOB_SET(StatusSetCoverMedia);
STATUS_JOB_GET(StatusGetCoverMedia);

// Chapters (status_ids_chapters.cpp).
STATUS_JOB_SET(StatusSetChapter);
STATUS_JOB_SET(StatusCheckChapter);
STATUS_JOB_GET(StatusGetChapter);

// Margin-governed finishing, single settings and folding (status_ids_finishing.cpp).
STATUS_JOB_SET(StatusSetEdgeCorner);
STATUS_JOB_SET(StatusCheckEdgeCorner);
STATUS_JOB_GET(StatusGetEdgeCorner);
STATUS_JOB_SET(StatusSetMarginOverlap);
STATUS_JOB_SET(StatusSetCrops);
STATUS_JOB_SET(StatusCheckCrops);
STATUS_JOB_GET(StatusGetCrops);
STATUS_JOB_SET(StatusSetCreepMargin);
STATUS_JOB_SET(StatusCheckCreepMargin);
STATUS_JOB_GET(StatusGetCreepMargin);
STATUS_JOB_SET(StatusSetPageSeparation);
STATUS_JOB_GET(StatusGetPageSeparation);
STATUS_JOB_GET(StatusGetReduceFont);
STATUS_JOB_SET(StatusSetFolding);
STATUS_JOB_SET(StatusCheckFolding);
STATUS_JOB_GET(StatusGetFolding);
// The plain identifiers of the group (69, 72-74, 76-78): the item of each.
WORD StatusJobPlainItem(DWORD id);
STATUS_JOB_SET(StatusSetJobPlain);
STATUS_JOB_SET(StatusCheckJobPlain);
STATUS_JOB_GET(StatusGetJobPlain);
