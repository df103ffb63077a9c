// Loading the compiled model: the per-library list of loaded models, the cache file beside the
// data file (the data file's path with the extension BCS) holding the image byte for byte, and
// the compilation when neither serves.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "core/model/model_image.h"

// Characters of a list key: the 8 characters that start 12 characters before the end of the
// data file's path (the name of an 8.3 data file).
constexpr DWORD MODEL_KEY_CHARS = 8;
constexpr DWORD MODEL_KEY_BACK = 12;
constexpr DWORD MODEL_PATH_CHARS = 260;

typedef struct ModelListEntry {
  struct ModelListEntry *next;
  CompiledModel *model;
  WCHAR key[MODEL_KEY_CHARS];
} ModelListEntry;

typedef struct ModelList {
  DWORD count;
  ModelListEntry *first;
  ModelListEntry *last;
} ModelList;

// The model of the context's printer (its second printer handle) from the list, the cache file
// or a new compilation, under the named mutex (unless the context was made with flag 0x100);
// null when there is none. A listed model belongs to the list. A data-file path shorter than 12
// characters has no list key: its model is handed out unlisted (`unlisted` set TRUE; may be
// null) and the caller frees it with ModelFreeUnlisted.
CompiledModel *ModelLoad(DriverContext *context, BOOL *unlisted = nullptr);
// The same for a known data-file path: the named mutex taken, then the list, the cache file, a
// compilation. `context` may be null (the mutex is then taken and the build's descriptor gives
// the expected version).
CompiledModel *ModelLoadPath(DriverContext *context, LPCWSTR dataPath, BOOL *unlisted = nullptr);
// Frees a model that ModelLoad handed out unlisted.
void ModelFreeUnlisted(CompiledModel *model);
// The number of unlisted models handed out and not yet freed in this process.
LONG ModelUnlistedCount(void);

// The listed model of the data-file path's key, or null; paths shorter than 12 characters have
// no key.
CompiledModel *ModelCacheLookup(LPCWSTR dataPath);
// Appends a model under the path's key (nothing for a null model or a short path).
void ModelCacheAdd(CompiledModel *model, LPCWSTR dataPath);
// Frees every listed model and entry and empties the list.
void ModelCacheFreeAll(void);
// Process detach: ModelCacheFreeAll, then deletes the list's lock and the compiler's name index;
// the next use makes them again.
// No other thread may be in the library.
void ModelCacheDone(void);
// The number of listed models.
DWORD ModelCacheCount(void);
// The node index of a listed model (ModelSymbolIndexBuild, made when it was listed), or null for
// a model the list does not hold; it lives as long as the model does.
const struct ModelSymbolIndex *ModelCacheSymbolIndex(const CompiledModel *model);

// The cache file's path into `buffer` (MODEL_PATH_CHARS characters): everything after the last
// dot of the whole path replaced by "BCS", or ".BCS" appended to a path without a dot. FALSE,
// with an empty buffer, when it does not fit.
BOOL ModelCachePath(LPWSTR buffer, LPCWSTR dataPath);
// A checked copy of a fresh cache file (not older than the data file, longer than the header,
// its size field equal to its length, every link sound), or null; `size` gets its length.
CompiledModel *ModelCacheRead(LPCWSTR dataPath, DWORD *size);
// Writes the image (as many bytes as its size field says) to a temporary file beside the cache
// file and renames it into place, so that no reader sees part of a file. Failures are ignored.
void ModelCacheWrite(const CompiledModel *model, LPCWSTR dataPath);
// Deletes the cache file; the result is ignored.
void ModelCacheDelete(LPCWSTR dataPath);

// Compiles the data file into a checked image; writes the cache file when `mayWrite` and the
// image's FileVersion is the expected model version (without regard to case). Null on failure.
CompiledModel *ModelBuild(DriverContext *context, LPCWSTR dataPath, BOOL mayWrite);
// The expected model version: the descriptor's slot 57 (the context's copy when there is one).
LPCWSTR ModelExpectedVersion(const DriverContext *context);
