// Loading the compiled model: the per-library model list, the cache file and the compilation.
//
// Locks: the named mutex serialises loads between processes (and keeps writers and readers of
// one cache file apart); contexts made with flag 0x100 load without it, so the list is guarded
// inside the process as well by a critical section, always taken inside the named mutex. The
// section is held for the whole load, so a process compiles a data file at most once.
#include <string.h>

#include <wchar16.h>

#include "core/system/memory.h"
#include "core/model/model_cache.h"
#include "core/model/model_names.h"
#include "core/model/model_nodes.h"
#include "core/model/model_reader.h"
#include "core/system/sync.h"

namespace {

ModelList gModelList;
LONG gUnlistedModels = 0;  // under gModelListLock
CRITICAL_SECTION gModelListLock;
INIT_ONCE gModelListOnce = INIT_ONCE_STATIC_INIT;

BOOL WINAPI ModelListLockInit(PINIT_ONCE, PVOID, PVOID *) {
  InitializeCriticalSection(&gModelListLock);
  return TRUE;
}

void ModelListEnter(void) {
  InitOnceExecuteOnce(&gModelListOnce, ModelListLockInit, nullptr, nullptr);
  EnterCriticalSection(&gModelListLock);
}

void ModelListLeave(void) { LeaveCriticalSection(&gModelListLock); }

// The key of a data-file path; FALSE for a path shorter than 12 characters.
BOOL ModelKeyOf(LPCWSTR dataPath, WCHAR key[MODEL_KEY_CHARS]) {
  size_t length = dataPath ? WcsLen(dataPath) : 0;
  if (length < MODEL_KEY_BACK) return FALSE;
  memcpy(key, dataPath + length - MODEL_KEY_BACK, MODEL_KEY_CHARS * sizeof(WCHAR));
  return TRUE;
}

// The symbol indexes of the listed models, in a list of their own beside the model list (whose
// entries keep their layout); under gModelListLock.
struct IndexEntry {
  IndexEntry *next;
  const CompiledModel *model;
  ModelSymbolIndex *index;
};
IndexEntry *gIndexes = nullptr;

void IndexAdd(const CompiledModel *model) {
  IndexEntry *entry = (IndexEntry *)MemAllocZeroed(sizeof(IndexEntry));
  if (!entry) return;
  entry->model = model;
  entry->index = ModelSymbolIndexBuild(model);
  if (!entry->index) {
    MemFree(entry);
    return;
  }
  entry->next = gIndexes;
  gIndexes = entry;
}

void IndexFreeAll(void) {
  for (IndexEntry *entry = gIndexes; entry;) {
    IndexEntry *next = entry->next;
    ModelSymbolIndexFree(entry->index);
    MemFree(entry);
    entry = next;
  }
  gIndexes = nullptr;
}

CompiledModel *ListLookup(LPCWSTR dataPath) {
  WCHAR key[MODEL_KEY_CHARS];
  if (!ModelKeyOf(dataPath, key)) return nullptr;
  for (ModelListEntry *entry = gModelList.first; entry; entry = entry->next)
    if (memcmp(entry->key, key, sizeof key) == 0) return entry->model;
  return nullptr;
}

void ListAdd(CompiledModel *model, LPCWSTR dataPath) {
  WCHAR key[MODEL_KEY_CHARS];
  if (!model || !ModelKeyOf(dataPath, key)) return;
  ModelListEntry *entry = (ModelListEntry *)MemAllocZeroed(sizeof(ModelListEntry));
  if (!entry) return;
  entry->model = model;
  memcpy(entry->key, key, sizeof key);
  if (gModelList.last) gModelList.last->next = entry;
  else gModelList.first = entry;
  gModelList.last = entry;
  gModelList.count++;
  IndexAdd(model);
}

// The header's FileVersion (not trusted to be terminated) against a version text.
BOOL ImageVersionEquals(const CompiledModel *model, LPCWSTR expected) {
  WCHAR version[MODEL_FILE_VERSION_CHARS + 1] = {};
  memcpy(version, model->header.fileVersion, sizeof model->header.fileVersion);
  return expected && WcsICmp(version, expected) == 0;
}

HANDLE OpenForRead(LPCWSTR path) {
  return CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The cache file read through one handle: fresh when its last-write time is not earlier than
// the data file's (`data`, open for reading) and both times can be read; valid when it is longer
// than the header and its size field equals its length. Its bytes are read straight into the
// model's block (one copy, no mapping). The image check runs before it is returned.
CompiledModel *CacheReadFrom(HANDLE data, LPCWSTR dataPath, DWORD *size) {
  WCHAR cachePath[MODEL_PATH_CHARS];
  if (!ModelCachePath(cachePath, dataPath)) return nullptr;
  HANDLE cache = OpenForRead(cachePath);
  if (cache == INVALID_HANDLE_VALUE) return nullptr;
  FILETIME dataTime = {};
  FILETIME cacheTime = {};
  BOOL fresh = GetFileTime(data, nullptr, nullptr, &dataTime) &&
               GetFileTime(cache, nullptr, nullptr, &cacheTime) &&
               CompareFileTime(&cacheTime, &dataTime) >= 0;
  DWORD length = fresh ? GetFileSize(cache, nullptr) : INVALID_FILE_SIZE;
  CompiledModel *model = nullptr;
  if (length != INVALID_FILE_SIZE && length > MODEL_HEADER_SIZE && length < MODEL_IMAGE_MAX) {
    // Every byte of the block is read from the file, so it is not zero-filled first.
    model = (CompiledModel *)GlobalAlloc(GMEM_FIXED, length);
    DWORD read = 0;
    if (model && (!ReadFile(cache, model, length, &read, nullptr) || read != length ||
                  model->header.imageSize != length)) {
      MemFree(model);
      model = nullptr;
    }
  }
  CloseHandle(cache);
  if (model && !ModelRelocate(model, length)) {
    MemFree(model);
    model = nullptr;
  }
  if (model && size) *size = length;
  return model;
}

// Steps 3-6 of the load, with the locks held.
CompiledModel *LoadLocked(DriverContext *context, LPCWSTR dataPath) {
  CompiledModel *model = ListLookup(dataPath);
  if (model) return model;
  // The data file is opened once for the cache's freshness and the FileVersion probe.
  HANDLE data = OpenForRead(dataPath);
  CompiledModel *cached = data != INVALID_HANDLE_VALUE ? CacheReadFrom(data, dataPath, nullptr) : nullptr;
  BOOL acceptable = FALSE;
  if (cached) {
    WCHAR dataVersion[15] = {};
    ModelReadFileVersionFromStart(data, dataVersion);  // nothing was read from `data` yet
    LPCWSTR expected = ModelExpectedVersion(context);
    acceptable = WcsICmp(dataVersion, expected) == 0;
    if (acceptable && ImageVersionEquals(cached, dataVersion)) {
      CloseHandle(data);
      ListAdd(cached, dataPath);
      return cached;
    }
    MemFree(cached);
  }
  if (data != INVALID_HANDLE_VALUE) CloseHandle(data);
  if (cached) ModelCacheDelete(dataPath);
  model = ModelBuild(context, dataPath, !cached || acceptable);
  ListAdd(model, dataPath);
  return model;
}

}  // namespace

CompiledModel *ModelCacheLookup(LPCWSTR dataPath) {
  ModelListEnter();
  CompiledModel *model = ListLookup(dataPath);
  ModelListLeave();
  return model;
}

void ModelCacheAdd(CompiledModel *model, LPCWSTR dataPath) {
  ModelListEnter();
  ListAdd(model, dataPath);
  ModelListLeave();
}

const ModelSymbolIndex *ModelCacheSymbolIndex(const CompiledModel *model) {
  ModelListEnter();
  const IndexEntry *entry = gIndexes;
  while (entry && entry->model != model) entry = entry->next;
  const ModelSymbolIndex *index = entry ? entry->index : nullptr;
  ModelListLeave();
  return index;
}

DWORD ModelCacheCount(void) {
  ModelListEnter();
  DWORD count = gModelList.count;
  ModelListLeave();
  return count;
}

void ModelCacheFreeAll(void) {
  ModelListEnter();
  for (ModelListEntry *entry = gModelList.first; entry;) {
    ModelListEntry *next = entry->next;
    MemFree(entry->model);
    MemFree(entry);
    entry = next;
  }
  gModelList = ModelList{};
  IndexFreeAll();
  ModelListLeave();
}

void ModelCacheDone(void) {
  ModelCacheFreeAll();
  // The lock's memory would outlive an unloaded library otherwise.
  DeleteCriticalSection(&gModelListLock);
  gModelListOnce = INIT_ONCE_STATIC_INIT;
  CompNamesDone();
}

BOOL ModelCachePath(LPWSTR buffer, LPCWSTR dataPath) {
  static constexpr WCHAR kExtension[] = W("BCS");
  buffer[0] = 0;
  if (!dataPath) return FALSE;
  size_t length = WcsLen(dataPath);
  const WCHAR *dot = WcsRChr(dataPath, W('.'));
  size_t keep = dot ? (size_t)(dot - dataPath) + 1 : length;
  size_t total = keep + (dot ? 0 : 1) + 3;
  if (total >= MODEL_PATH_CHARS) return FALSE;
  memcpy(buffer, dataPath, keep * sizeof(WCHAR));
  if (!dot) buffer[keep++] = W('.');
  memcpy(buffer + keep, kExtension, sizeof kExtension);
  return TRUE;
}

CompiledModel *ModelCacheRead(LPCWSTR dataPath, DWORD *size) {
  if (!dataPath) return nullptr;
  HANDLE data = OpenForRead(dataPath);
  if (data == INVALID_HANDLE_VALUE) return nullptr;
  CompiledModel *model = CacheReadFrom(data, dataPath, size);
  CloseHandle(data);
  return model;
}

void ModelCacheWrite(const CompiledModel *model, LPCWSTR dataPath) {
  WCHAR cachePath[MODEL_PATH_CHARS];
  if (!model || !ModelCachePath(cachePath, dataPath)) return;
  // The temporary name: the cache path, '~' and the writer's process and thread ids.
  WCHAR tempPath[MODEL_PATH_CHARS];
  WCHAR suffix[24] = {W('~')};
  DWORD ids[2] = {GetCurrentProcessId(), GetCurrentThreadId()};
  size_t at = 1;
  for (DWORD id : ids) {
    for (int shift = 28; shift >= 0; shift -= 4) suffix[at++] = W("0123456789abcdef")[(id >> shift) & 0xf];
  }
  if (!WcsCpyN(tempPath, MODEL_PATH_CHARS, cachePath) || !WcsCatN(tempPath, MODEL_PATH_CHARS, suffix))
    return;
  HANDLE file = CreateFileW(tempPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  BOOL ok = WriteFile(file, model, model->header.imageSize, &written, nullptr) &&
            written == model->header.imageSize;
  CloseHandle(file);
  if (!ok || !MoveFileExW(tempPath, cachePath, MOVEFILE_REPLACE_EXISTING)) DeleteFileW(tempPath);
}

void ModelCacheDelete(LPCWSTR dataPath) {
  WCHAR cachePath[MODEL_PATH_CHARS];
  if (ModelCachePath(cachePath, dataPath)) DeleteFileW(cachePath);
}

LPCWSTR ModelExpectedVersion(const DriverContext *context) {
  const DriverDescriptor *descriptor =
      context && context->descriptor ? context->descriptor : &gDriverDescriptor;
  LPCWSTR version = descriptor->slots[DESC_MODEL_FILE_VERSION].text;
  return version ? version : W("");
}

CompiledModel *ModelBuild(DriverContext *context, LPCWSTR dataPath, BOOL mayWrite) {
  CompileState *state = ModelCompile(dataPath);
  if (!state) return nullptr;
  // The compile state is given back area by area as the image is written.
  CompiledModel *model = ModelImageMake(state);
  if (!model) return nullptr;
  DWORD size = model->header.imageSize;
  if (mayWrite && ImageVersionEquals(model, ModelExpectedVersion(context)))
    ModelCacheWrite(model, dataPath);
  if (!ModelRelocate(model, size)) {
    MemFree(model);
    return nullptr;
  }
  return model;
}

CompiledModel *ModelLoadPath(DriverContext *context, LPCWSTR dataPath, BOOL *unlisted) {
  if (unlisted) *unlisted = FALSE;
  if (!dataPath) return nullptr;
  // Should the mutex fail, SyncMutexAcquire falls back to its in-process lock; the load goes on.
  SyncMutexAcquire(context);
  ModelListEnter();
  CompiledModel *model = LoadLocked(context, dataPath);
  WCHAR key[MODEL_KEY_CHARS];
  if (model && !ModelKeyOf(dataPath, key)) {
    gUnlistedModels++;
    if (unlisted) *unlisted = TRUE;
  }
  ModelListLeave();
  SyncMutexRelease(context);
  return model;
}

void ModelFreeUnlisted(CompiledModel *model) {
  if (!model) return;
  ModelListEnter();
  gUnlistedModels--;
  ModelListLeave();
  MemFree(model);
}

LONG ModelUnlistedCount(void) {
  ModelListEnter();
  LONG count = gUnlistedModels;
  ModelListLeave();
  return count;
}

CompiledModel *ModelLoad(DriverContext *context, BOOL *unlisted) {
  if (unlisted) *unlisted = FALSE;
  if (!context) return nullptr;
  SyncMutexAcquire(context);
  LPWSTR dataPath = ModelGetDataFilePath(context->printer2);
  CompiledModel *model = dataPath ? ModelLoadPath(context, dataPath, unlisted) : nullptr;
  MemFree(dataPath);
  SyncMutexRelease(context);
  return model;
}
