// The path records of the page language (0x11 with Bezier segments, 0x12 with straight segments
// only), encoded from an engine path straight into the output stream.
#pragma once
#include <windows.h>
#include <winddi.h>

struct Pdev;

// The mode in bits 0-2 of a path record's flags.
enum PathMode : BYTE {
  PATH_STROKE = 0,
  PATH_FILL_ALTERNATE = 1,
  PATH_FILL_WINDING = 2,
  PATH_STROKE_FILL_ALTERNATE = 3,
  PATH_STROKE_FILL_WINDING = 4,
  PATH_CLIP = 5,
};

// Paths of more curves than this go back to the engine when the Pdev asks for it.
constexpr ULONG kPathDeviceCurves = 5000;

// The worst case of a path of `curves` curves (40 bytes per curve plus 40) reserved in the
// stream; null when that is past 32 bits or the stream has no room.
BYTE *PathRecordAlloc(Pdev *pdev, ULONG curves);

enum PathWriteResult {
  PATH_WRITTEN,  // the record stands
  PATH_EMPTY,    // the path has no points: nothing written
  PATH_FAILED,   // no room, or a malformed batch: nothing written
};
// Encodes `path` as one record of `mode`, the unused tail of the reservation given back; on any
// result but PATH_WRITTEN the whole reservation is given back. `record` (may be null) receives
// the record.
PathWriteResult PathRecordEncode(Pdev *pdev, PATHOBJ *path, BYTE mode, BYTE **record);
// The record of `path` in `mode`, or null when none was written. A stroke of a path with several
// subpaths, one of them closed, goes out as one record per subpath (the first returned).
BYTE *PathRecordWrite(Pdev *pdev, PATHOBJ *path, BYTE mode);
// One record per subpath, each flagged closed by its own figure: the first record, or null with
// every reservation given back.
BYTE *PathRecordWritePerSubpath(Pdev *pdev, PATHOBJ *path, BYTE mode);
// A buffer for PathDataEncode of a path of `curves` curves (40 bytes per curve plus 16) from the
// Pdev's memory pool, or null.
BYTE *PathBufferAlloc(Pdev *pdev, ULONG curves);
// The path's subpaths into `buffer` (from PathBufferAlloc for its curve count) behind its word
// count, `dx`, `dy` added to every coordinate; `closed` tells whether a figure was closed.
// Bytes used rounded up to 4, or 0 for an empty or malformed batch or too many points.
DWORD PathDataEncode(Pdev *pdev, PATHOBJ *path, BOOL *closed, BYTE *buffer, LONG dx, LONG dy);
// FALSE when the Pdev hands large paths to the engine and `path` has more than
// kPathDeviceCurves curves.
BOOL PathFitsDevice(const Pdev *pdev, const PATHOBJ *path);
