// Model loading: the model list, the cache file beside the data file (freshness, version,
// deletion, the checks of a cache read back) and loads by several processes at once.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "core/system/memory.h"
#include "core/model/model_cache.h"
#include "core/model/model_nodes.h"
#include "core/model/model_reader.h"
#include "tests/core/model_test_support.h"
#include "tests/support/child.h"
#include "tests/support/machine_fixture.h"

namespace test_model_cache {

namespace {

constexpr WCHAR kDir[] = u"C:\\Users\\Public\\Drv";
constexpr WCHAR kData[] = u"C:\\Users\\Public\\Drv\\ZEPT148A.ZMD";
constexpr WCHAR kCache[] = u"C:\\Users\\Public\\Drv\\ZEPT148A.BCS";

const std::string kModelA =
    "*FileVersion: 7.61\n"
    "*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR: PickOne\n"
    "*ZVX_IDC_PRESET_CHOICE_COLOR IDS_MONO: \"M\"\n"
    "*ZVX_IDC_PRESET_CHOICE_COLOR IDS_COLOR: \"C\"\n"
    "*CloseUI\n";
const std::string kModelB =
    "*FileVersion: 7.61\n"
    "*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR: PickOne\n"
    "*ZVX_IDC_PRESET_CHOICE_COLOR IDS_MONO: \"M\"\n"
    "*CloseUI\n";

bool WriteFileBytes(const std::u16string &path, const std::string &bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  BOOL ok = WriteFile(file, bytes.data(), (DWORD)bytes.size(), &written, nullptr);
  CloseHandle(file);
  return ok && written == bytes.size();
}

std::string ReadFileBytes(const std::u16string &path) {
  const BYTE *view = nullptr;
  const BYTE *cursor = nullptr;
  DWORD size = 0;
  if (!FileMapReadOnly(path.c_str(), &view, &cursor, &size)) return "";
  std::string bytes((const char *)view, size);
  UnmapViewOfFile(view);
  return bytes;
}

bool Exists(const std::u16string &path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Sets a file's last-write time to a fixed point plus `seconds`.
bool SetWriteTime(const std::u16string &path, LONGLONG seconds) {
  HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  ULONGLONG ticks = 133000000000000000ULL + (ULONGLONG)(seconds * 10000000);
  FILETIME time = {(DWORD)ticks, (DWORD)(ticks >> 32)};
  BOOL ok = SetFileTime(file, nullptr, nullptr, &time);
  CloseHandle(file);
  return ok;
}

std::string Bytes(const CompiledModel *model) {
  return model ? std::string((const char *)model, model->header.imageSize) : "";
}

class ModelCacheTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    ModelCacheFreeAll();
    ASSERT_TRUE(CreateDirectoryW(kDir, nullptr));
  }
  void TearDown() override {
    ModelCacheFreeAll();
    MachineTest::TearDown();
  }
  // A data file and a first load that leaves its cache file; the list is emptied again.
  void Prime(const std::string &text, LONGLONG dataTime = 0) {
    ASSERT_TRUE(WriteFileBytes(kData, text));
    ASSERT_TRUE(SetWriteTime(kData, dataTime));
    ASSERT_NE(ModelLoadPath(nullptr, kData), nullptr);
    ModelCacheFreeAll();
  }
};

TEST_F(ModelCacheTest, CachePaths) {
  struct Case {
    const char16_t *data;
    BOOL ok;
    const char16_t *cache;
  };
  const Case kCases[] = {
      {u"C:\\a\\ZEPT148.ZMD", TRUE, u"C:\\a\\ZEPT148.BCS"},  // 0
      {u"C:\\a\\ZEPT148", TRUE, u"C:\\a\\ZEPT148.BCS"},
      {u"C:\\x.y\\ZEPT148", TRUE, u"C:\\x.BCS"},
      {u"C:\\a\\b.c.d", TRUE, u"C:\\a\\b.c.BCS"},
      {u"C:\\a\\trailing.", TRUE, u"C:\\a\\trailing.BCS"},
  };
  for (size_t i = 0; i < sizeof kCases / sizeof kCases[0]; i++) {
    WCHAR buffer[MODEL_PATH_CHARS];
    EXPECT_EQ(ModelCachePath(buffer, kCases[i].data), kCases[i].ok) << "row " << i;
    EXPECT_EQ(std::u16string(buffer), std::u16string(kCases[i].cache)) << "row " << i;
  }
  // 255 characters with a dot fit (256 with the terminator); a path without a dot whose ".BCS"
  // would pass 259 characters does not.
  std::u16string fits = u"C:\\" + std::u16string(248, u'a') + u".ZMD";
  std::u16string tooLong = u"C:\\" + std::u16string(253, u'a');
  WCHAR buffer[MODEL_PATH_CHARS];
  EXPECT_TRUE(ModelCachePath(buffer, fits.c_str()));
  EXPECT_FALSE(ModelCachePath(buffer, tooLong.c_str()));
  EXPECT_EQ(buffer[0], 0);
}

TEST_F(ModelCacheTest, FreshCacheIsUsed) {
  Prime(kModelA);
  ASSERT_TRUE(Exists(kCache));
  EXPECT_EQ(ReadFileBytes(kCache), zepttest::CompiledImageBytes(kModelA));
  // The data file changes but stays older than the cache: the cache's model is loaded.
  ASSERT_TRUE(WriteFileBytes(kData, kModelB));
  ASSERT_TRUE(SetWriteTime(kCache, 100));
  ASSERT_TRUE(SetWriteTime(kData, 100));  // the same time counts as fresh
  CompiledModel *model = ModelLoadPath(nullptr, kData);
  EXPECT_EQ(Bytes(model), zepttest::CompiledImageBytes(kModelA));
  // A second load in the process takes the listed model without opening a file.
  ASSERT_TRUE(DeleteFileW(kCache));
  EXPECT_EQ(ModelLoadPath(nullptr, kData), model);
  EXPECT_EQ(ModelCacheCount(), 1u);
}

TEST_F(ModelCacheTest, NewerDataFileIsCompiledAndCached) {
  Prime(kModelA);
  ASSERT_TRUE(SetWriteTime(kCache, 100));
  ASSERT_TRUE(WriteFileBytes(kData, kModelB));
  ASSERT_TRUE(SetWriteTime(kData, 101));  // one second newer
  EXPECT_EQ(Bytes(ModelLoadPath(nullptr, kData)), zepttest::CompiledImageBytes(kModelB));
  EXPECT_EQ(ReadFileBytes(kCache), zepttest::CompiledImageBytes(kModelB));
}

TEST_F(ModelCacheTest, VersionMismatchDeletesTheCache) {
  Prime(kModelA);
  ASSERT_TRUE(Exists(kCache));
  std::string old = "*FileVersion: 7.60\n" + kModelB.substr(kModelB.find('\n') + 1);
  ASSERT_TRUE(WriteFileBytes(kData, old));
  ASSERT_TRUE(SetWriteTime(kData, -100));  // older than the cache: only the version tells
  EXPECT_EQ(Bytes(ModelLoadPath(nullptr, kData)), zepttest::CompiledImageBytes(old));
  EXPECT_FALSE(Exists(kCache));
  // Compiled again in a new process life, and still not cached.
  ModelCacheFreeAll();
  EXPECT_EQ(Bytes(ModelLoadPath(nullptr, kData)), zepttest::CompiledImageBytes(old));
  EXPECT_FALSE(Exists(kCache));
}

TEST_F(ModelCacheTest, VersionComparedWithoutCase) {
  // A descriptor expecting "V7.61" takes data and cache files of "v7.61".
  DriverDescriptor descriptor = gDriverDescriptor;
  descriptor.slots[DESC_MODEL_FILE_VERSION].text = u"V7.61";
  WorkArea work = {};
  work.mutexFlag = 1;
  DriverContext context = {};
  context.descriptor = &descriptor;
  context.workArea = &work;
  const std::string text = "*FileVersion: v7.61\n" + kModelB.substr(kModelB.find('\n') + 1);
  ASSERT_TRUE(WriteFileBytes(kData, text));
  ASSERT_TRUE(SetWriteTime(kData, 0));
  ASSERT_NE(ModelLoadPath(&context, kData), nullptr);
  ASSERT_TRUE(Exists(kCache));
  ModelCacheFreeAll();
  ASSERT_TRUE(SetWriteTime(kCache, 1));
  EXPECT_EQ(Bytes(ModelLoadPath(&context, kData)), zepttest::CompiledImageBytes(text));
  EXPECT_TRUE(Exists(kCache));
  // The build's own "7.61" does not accept it: the cache is deleted.
  ModelCacheFreeAll();
  EXPECT_EQ(Bytes(ModelLoadPath(nullptr, kData)), zepttest::CompiledImageBytes(text));
  EXPECT_FALSE(Exists(kCache));
}

TEST_F(ModelCacheTest, NoFileVersionNoCache) {
  std::string text = kModelA.substr(kModelA.find('\n') + 1);
  Prime(text);
  EXPECT_FALSE(Exists(kCache));
  // A cache file left from another compilation is not used and is deleted.
  ASSERT_TRUE(WriteFileBytes(kCache, zepttest::CompiledImageBytes(kModelA)));
  ASSERT_TRUE(SetWriteTime(kCache, 50));
  EXPECT_EQ(Bytes(ModelLoadPath(nullptr, kData)), zepttest::CompiledImageBytes(text));
  EXPECT_FALSE(Exists(kCache));
}

// Damages of a valid cache image; each counts as no cache.
typedef void (*Damage)(std::string &image);

void Put64(std::string &image, size_t offset, ULONGLONG value) { memcpy(&image[offset], &value, 8); }
ULONGLONG Get64(const std::string &image, size_t offset) {
  ULONGLONG value;
  memcpy(&value, &image[offset], 8);
  return value;
}

void Truncate(std::string &image) { image.resize(image.size() - 40); }
void TruncateKeepingSize(std::string &image) {
  image.resize(image.size() - 8);
  DWORD size = (DWORD)image.size();
  memcpy(&image[32], &size, 4);
}
void SizeFieldOff(std::string &image) {
  DWORD size = (DWORD)image.size() + 1;
  memcpy(&image[32], &size, 4);
}
void HeaderOnly(std::string &image) {
  image.resize(MODEL_HEADER_SIZE);
  DWORD size = MODEL_HEADER_SIZE;
  memcpy(&image[32], &size, 4);
}
void FirstNodeOutOfRange(std::string &image) { Put64(image, 40, image.size()); }
void SlotIntoTheHeader(std::string &image) { Put64(image, 40 + 8 * 15, 48); }
void NodeCycle(std::string &image) {
  ULONGLONG first = Get64(image, 40);
  Put64(image, first, first);  // the first node's next is itself
}
void OptionCycle(std::string &image) {
  ULONGLONG first = Get64(image, 40);
  ULONGLONG option = Get64(image, first + 24);
  Put64(image, option, option);
}
void TagBitMissing(std::string &image) {
  ULONGLONG record = Get64(image, 15936);
  Put64(image, record + 8, Get64(image, record + 8) & ~1ULL);
}
void ExclusiveOutOfStep(std::string &image) {
  ULONGLONG record = Get64(image, 15936);
  Put64(image, record, record + 8);
}
void NameUnterminated(std::string &image) {
  // The last 8 bytes (the first node's default and padding) become text without a terminator.
  memset(&image[image.size() - 8], 'x', 8);
  Put64(image, 15864, image.size() - 8);
}

TEST_F(ModelCacheTest, DamagedCacheFallsBackToCompiling) {
  const std::string text = zepttest::ReadModelFixture("rules.zmd") + "*FileVersion: 7.61\n";
  struct Case {
    const char *name;
    Damage damage;
  };
  const Case kCases[] = {
      {"truncated", Truncate},  // 0
      {"truncated with its size field", TruncateKeepingSize},
      {"size field one more", SizeFieldOff},
      {"header only", HeaderOnly},
      {"first node out of range", FirstNodeOutOfRange},
      {"slot into the header", SlotIntoTheHeader},  // 5
      {"node cycle", NodeCycle},
      {"option cycle", OptionCycle},
      {"tag bit missing", TagBitMissing},
      {"exclusive records out of step", ExclusiveOutOfStep},
      {"library name unterminated", NameUnterminated},  // 10
  };
  const std::string good = zepttest::CompiledImageBytes(text);
  ASSERT_FALSE(good.empty());
  for (size_t i = 0; i < sizeof kCases / sizeof kCases[0]; i++) {
    ModelCacheFreeAll();
    ASSERT_TRUE(WriteFileBytes(kData, text)) << "row " << i;
    ASSERT_TRUE(SetWriteTime(kData, 0)) << "row " << i;
    std::string damaged = good;
    kCases[i].damage(damaged);
    ASSERT_TRUE(WriteFileBytes(kCache, damaged)) << "row " << i;
    ASSERT_TRUE(SetWriteTime(kCache, 10)) << "row " << i;
    DWORD size = 0;
    EXPECT_EQ(ModelCacheRead(kData, &size), nullptr) << "row " << i << " " << kCases[i].name;
    EXPECT_EQ(Bytes(ModelLoadPath(nullptr, kData)), good) << "row " << i << " " << kCases[i].name;
    EXPECT_EQ(ReadFileBytes(kCache), good) << "row " << i << " a fresh cache is written";
  }
  // The undamaged image passes.
  ASSERT_TRUE(SetWriteTime(kCache, 10));
  DWORD size = 0;
  CompiledModel *read = ModelCacheRead(kData, &size);
  EXPECT_EQ(Bytes(read), good);
  MemFree(read);
}

TEST_F(ModelCacheTest, StaleCacheIsPassedOver) {
  Prime(kModelA, 10);
  ASSERT_TRUE(SetWriteTime(kCache, 9));
  DWORD size = 0;
  EXPECT_EQ(ModelCacheRead(kData, &size), nullptr);
  ASSERT_TRUE(SetWriteTime(kCache, 10));
  CompiledModel *read = ModelCacheRead(kData, &size);
  EXPECT_NE(read, nullptr);
  EXPECT_EQ(size, read ? read->header.imageSize : 0);
  MemFree(read);
}

TEST_F(ModelCacheTest, KeysOfTheList) {
  ASSERT_TRUE(CreateDirectoryW(u"C:\\Users\\Public\\Other", nullptr));
  const std::u16string other = u"C:\\Users\\Public\\Other\\ZEPT148A.ZMD";
  ASSERT_TRUE(WriteFileBytes(kData, kModelA));
  ASSERT_TRUE(WriteFileBytes(other, kModelB));
  CompiledModel *first = ModelLoadPath(nullptr, kData);
  ASSERT_NE(first, nullptr);
  // The same eight characters at the key position: the same model, from another directory.
  EXPECT_EQ(ModelLoadPath(nullptr, other.c_str()), first);
  EXPECT_EQ(ModelCacheCount(), 1u);
  // A path of 11 characters has no key: compiled at every load, never listed.
  ASSERT_TRUE(WriteFileBytes(u"C:\\A.ZMD", kModelB));
  BOOL unlisted = FALSE;
  const LONG before = ModelUnlistedCount();
  CompiledModel *shortOne = ModelLoadPath(nullptr, u"C:\\A.ZMD", &unlisted);
  ASSERT_NE(shortOne, nullptr);
  EXPECT_TRUE(unlisted);
  EXPECT_EQ(ModelUnlistedCount(), before + 1);
  EXPECT_EQ(ModelCacheCount(), 1u);
  EXPECT_EQ(ModelCacheLookup(u"C:\\A.ZMD"), nullptr);
  ModelFreeUnlisted(shortOne);
  EXPECT_EQ(ModelUnlistedCount(), before);
  EXPECT_EQ(ModelLoadPath(nullptr, kData, &unlisted), first);
  EXPECT_FALSE(unlisted);
  // No data file: no model, nothing listed.
  EXPECT_EQ(ModelLoadPath(nullptr, u"C:\\Users\\Public\\Drv\\MISSING1.ZMD"), nullptr);
  EXPECT_EQ(ModelCacheCount(), 1u);
}

// A child: loads the model repeatedly, now and then deleting the cache file, and checks every
// time that a visible cache file is whole and that the model equals a fresh compilation.
ZEPT_CHILD(ModelLoader) {
  CompileState *state = ModelCompile(kData);
  CompiledModel *reference = state ? ModelImageBuild(state) : nullptr;
  CompileStateFree(state);
  if (!reference) return 2;
  const std::string want = Bytes(reference);
  MemFree(reference);
  int seed = args.empty() ? 0 : std::stoi(args[0]);
  // Half the loads run as a context made with flag 0x100 (no named mutex).
  WorkArea work = {};
  DriverContext noMutex = {};
  noMutex.workArea = &work;
  for (int i = 0; i < 30; i++) {
    ModelCacheFreeAll();
    if ((i + seed) % 4 == 0) ModelCacheDelete(kData);
    std::string visible = ReadFileBytes(kCache);
    if (!visible.empty()) {
      if (visible != want) return 3;
    }
    CompiledModel *model = ModelLoadPath((i + seed) % 2 ? &noMutex : nullptr, kData);
    if (Bytes(model) != want) return 4;
  }
  ModelCacheFreeAll();
  return 0;
}

TEST_F(ModelCacheTest, ProcessesLoadOneModelAtOnce) {
  const std::string text = zepttest::ReadModelFixture("rules.zmd") +
                           zepttest::ReadModelFixture("paper.zmd") + "*FileVersion: 7.61\n";
  ASSERT_TRUE(WriteFileBytes(kData, text));
  ASSERT_TRUE(SetWriteTime(kData, 0));
  constexpr int kChildren = 4;
  std::vector<zepttest::Child> children;
  for (int c = 0; c < kChildren; c++)
    children.push_back(zepttest::StartChild("ModelLoader", {std::to_string(c)}));
  for (int c = 0; c < kChildren; c++) EXPECT_EQ(zepttest::WaitChild(children[c]), 0) << "child " << c;
  EXPECT_EQ(Bytes(ModelLoadPath(nullptr, kData)), zepttest::CompiledImageBytes(text));
}

}  // namespace

}  // namespace test_model_cache
