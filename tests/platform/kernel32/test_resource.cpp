// Resource bundles loaded as data files: round trip of every resource, lookups and their
// errors, the choice among languages, and damaged bundles refused whole.
#include <chrono>
#include <cstring>
#include <fstream>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/bundles.h"
#include "tests/support/machine_fixture.h"
#include "zeptsim/resource_bundle.h"

namespace test_resource {

namespace {

using zepttest::BundleBytes;
using zepttest::MachineTest;

// Put into the last error before a call, so that a check afterwards reads a code this call set and
// not one left by an earlier call. A successful find is also expected to leave it in place.
const DWORD kPoison = 0xdeadbeef;
// The tests put their bundle at this one path, so a handle from one bundle is freed before the
// next is written over it. The file name matters too: the damage test asks for the module by it.
const std::u16string kPath = u"C:\\Windows\\System32\\zres.dll";

// Takes the bytes as they are and checks nothing, so a test can also build a resource whose
// contents are malformed.
zeptres::Resource Raw(uint16_t type, uint16_t id, uint16_t language, const std::string &bytes) {
  zeptres::Resource r;
  r.type = type;
  r.id = id;
  r.language = language;
  r.bytes.assign(bytes.begin(), bytes.end());
  return r;
}

// The bytes of a compiled dialog source.
std::string DialogBytes(const std::string &source) {
  // The check below is an EXPECT because ASSERT returns without a value and cannot stand in a
  // function that returns one. After a failed compile the caller still gets whatever is in the
  // vector.
  std::vector<uint8_t> bytes;
  std::string why;
  EXPECT_TRUE(zeptres::CompileDialog(source, bytes, why)) << why;
  return std::string(bytes.begin(), bytes.end());
}

class ResourceTest : public MachineTest {
 protected:
  void Place(const std::string &bytes) { zepttest::WriteHostFile(machine->HostPath(kPath), bytes); }
  HMODULE LoadData() { return LoadLibraryExW(kPath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE); }
  // The bytes of a found resource, through LoadResource and LockResource.
  std::string Bytes(HMODULE h, HRSRC r) {
    // The size is asked for separately because resource bytes may hold zeros and carry no
    // terminator.
    const char *p = (const char *)LockResource(LoadResource(h, r));
    DWORD n = SizeofResource(h, r);
    // A null pointer becomes a text no resource here holds. An empty resource must therefore give
    // a non-null pointer and size 0 to compare equal to "".
    return p ? std::string(p, n) : std::string("(none)");
  }
};

TEST_F(ResourceTest, RoundTripOfEveryResource) {
  // Longer than 65535 bytes, so a size squeezed into 16 bits would come back as 4464 and fail the
  // comparison.
  const std::string big(70000, 'x');
  // The bitmap row gives its length of 10 (1 + 3 zeros + 6 letters) because a plain literal would
  // end at the first zero. Row 2 is the empty resource, and the last row must be a real compiled
  // dialog since the loader looks into type 5.
  std::vector<zeptres::Resource> others = {
      Raw(2, 8213, 0, std::string("\x28\0\0\0bitmap", 10)),
      Raw(10, 1, 0x409, "data"),
      Raw(10, 2, 0x409, ""),
      Raw(10, 3, 0x409, big),
      Raw(5, 1001, 0x409, DialogBytes("dialog 0 0 10 10 0x80000000\ncontrol 1 Static 0 0 5 5 0x50000000\n")),
  };
  // String 119 is 7 * 16 + 7, so it lands in block 7 + 1 = 8, at index 7 counted from 0.
  Place(BundleBytes({{0x409, {{119, u"PresetList0"}}}}, others));
  HMODULE h = LoadData();
  ASSERT_NE(nullptr, h);
  for (size_t i = 0; i < others.size(); i++) {
    const zeptres::Resource &r = others[i];
    HRSRC found = FindResourceW(h, MAKEINTRESOURCEW(r.id), MAKEINTRESOURCEW(r.type));
    // Fatal, so that a null handle does not go on to Bytes.
    ASSERT_NE(nullptr, found) << "row " << i;
    EXPECT_EQ(std::string(r.bytes.begin(), r.bytes.end()), Bytes(h, found)) << "row " << i;
  }
  // The string block of ids 112-127 is resource 8: its ninth entry is string 119.
  HRSRC block = FindResourceW(h, MAKEINTRESOURCEW(8), RT_STRING);
  ASSERT_NE(nullptr, block);
  // Each of the 16 entries has a 2-byte length, also when empty, and the 11 characters of the text
  // take 2 bytes each: 32 + 22 = 54.
  EXPECT_EQ(2u * 16 + 2 * 11, SizeofResource(h, block));
  // Never executed: no exports, and no load as a library.
  SetLastError(kPoison);
  EXPECT_EQ(nullptr, GetProcAddress(h, "DllMain"));
  EXPECT_EQ((DWORD)ERROR_PROC_NOT_FOUND, GetLastError());
  SetLastError(kPoison);
  // Tried while the data handle is still open: having the file loaded as data does not make a
  // plain load succeed.
  EXPECT_EQ(nullptr, LoadLibraryW(kPath.c_str()));
  EXPECT_EQ((DWORD)ERROR_BAD_EXE_FORMAT, GetLastError());
  // The refused plain load took no reference, so this one free is the last.
  EXPECT_TRUE(FreeLibrary(h));
  // After the last free the handle is gone.
  SetLastError(kPoison);
  // Resource 1 of type 10 was in the bundle, so a failure here can only come from the handle and
  // not from the lookup.
  EXPECT_EQ(nullptr, FindResourceW(h, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(10)));
  EXPECT_EQ((DWORD)ERROR_INVALID_HANDLE, GetLastError());
}

TEST_F(ResourceTest, LookupsAndTheirErrors) {
  Place(BundleBytes({}, {Raw(10, 7, 0, "seven"), Raw(2, 8213, 0, "pic")}));
  HMODULE h = LoadData();
  ASSERT_NE(nullptr, h);
  // The error column counts only where bytes is null. Three names are near misses of id 7: "seven"
  // is the contents and not a name, "#7x" would match if the tail were dropped, and "#65543" is
  // 65536 + 7, which would match if cut to 16 bits.
  const struct {
    LPCWSTR name;
    LPCWSTR type;
    const char *bytes;  // null: not found
    DWORD error;
  } rows[] = {
      {MAKEINTRESOURCEW(7),    MAKEINTRESOURCEW(10), "seven", 0},
      {u"#7",                  u"#10",               "seven", 0},
      {u"#8213",               RT_BITMAP,            "pic",   0},
      {MAKEINTRESOURCEW(8),    MAKEINTRESOURCEW(10), nullptr, ERROR_RESOURCE_NAME_NOT_FOUND},
      {MAKEINTRESOURCEW(7),    RT_STRING,            nullptr, ERROR_RESOURCE_TYPE_NOT_FOUND},  // 5
      {u"seven",               MAKEINTRESOURCEW(10), nullptr, ERROR_RESOURCE_NAME_NOT_FOUND},
      {u"#7x",                 MAKEINTRESOURCEW(10), nullptr, ERROR_RESOURCE_NAME_NOT_FOUND},
      {u"#65543",              MAKEINTRESOURCEW(10), nullptr, ERROR_RESOURCE_NAME_NOT_FOUND},
      {MAKEINTRESOURCEW(0),    MAKEINTRESOURCEW(10), nullptr, ERROR_RESOURCE_NAME_NOT_FOUND},
      {MAKEINTRESOURCEW(7),    u"RCDATA",            nullptr, ERROR_RESOURCE_TYPE_NOT_FOUND},  // 10
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetLastError(kPoison);
    HRSRC r = FindResourceW(h, rows[i].name, rows[i].type);
    // Compares found with expected to be found, so a wrong hit and a wrong miss both fail.
    EXPECT_EQ(rows[i].bytes != nullptr, r != nullptr) << "row " << i;
    if (r) {
      EXPECT_EQ(rows[i].bytes, Bytes(h, r)) << "row " << i;
      EXPECT_EQ(kPoison, GetLastError()) << "row " << i;
    } else {
      EXPECT_EQ(rows[i].error, GetLastError()) << "row " << i;
    }
  }
  // A resource handle belongs to its module: another module, or a pointer beside a row, is no
  // resource of it.
  HRSRC seven = FindResourceW(h, MAKEINTRESOURCEW(7), MAKEINTRESOURCEW(10));
  // The offsets are in bytes, hence the casts to char pointers. One byte on lies within the table
  // but not at the start of a row. Five rows of 16 bytes on keeps the row step but is past the
  // end, as the bundle has only two rows. The null module is the executable, which does not own
  // this handle.
  const struct {
    HMODULE module;
    HRSRC info;
  } bad[] = {
      {nullptr, seven},
      {h, (HRSRC)((char *)seven + 1)},
      {h, (HRSRC)((char *)seven + 16 * 5)},
      {h, nullptr},
  };
  for (size_t i = 0; i < std::size(bad); i++) {
    SetLastError(kPoison);
    EXPECT_EQ(nullptr, LoadResource(bad[i].module, bad[i].info)) << "bad " << i;
    EXPECT_EQ((DWORD)ERROR_INVALID_HANDLE, GetLastError()) << "bad " << i;
    SetLastError(kPoison);
    // Size 0 is also the right answer for an empty resource, so the last error is what marks the
    // failure.
    EXPECT_EQ(0u, SizeofResource(bad[i].module, bad[i].info)) << "bad " << i;
    EXPECT_EQ((DWORD)ERROR_INVALID_HANDLE, GetLastError()) << "bad " << i;
  }
  EXPECT_TRUE(FreeLibrary(h));
}

// Lookups among many rows: every resource of every type is found in its chosen language, and a
// name or type missing before, between or after those present gives its error.
TEST_F(ResourceTest, LookupsAmongManyRows) {
  // The gaps are deliberate: the lookups below also ask for types 1, 3, 9, 18 and 24, which fall
  // before, between and after these.
  const uint16_t types[] = {2, 10, 17, 23};
  std::vector<zeptres::Resource> resources;
  // The contents spell out type, id and language, so a lookup that lands on a neighbouring row
  // shows which one it took.
  auto text = [](uint16_t t, uint16_t id, uint16_t l) {
    return std::to_string(t) + "/" + std::to_string(id) + "/" + std::to_string(l);
  };
  for (uint16_t t : types)
    for (uint16_t id = 3; id <= 300; id += 3) {
      // Each id gets 0x0411, odd ids also 0x0409, and multiples of 5 also the neutral language.
      // That is 100 + 50 + 20 = 170 rows a type, 680 in all.
      resources.push_back(Raw(t, id, 0x0411, text(t, id, 0x0411)));
      if (id % 2) resources.push_back(Raw(t, id, 0x0409, text(t, id, 0x0409)));
      if (id % 5 == 0) resources.push_back(Raw(t, id, 0, text(t, id, 0)));
    }
  Place(BundleBytes({}, resources));
  HMODULE h = LoadData();
  ASSERT_NE(nullptr, h);
  for (uint16_t t : {1, 2, 3, 9, 10, 17, 18, 23, 24})
    for (uint16_t id : {1, 2, 3, 4, 5, 15, 150, 151, 297, 299, 300, 301, 65535}) {
      // The upper bound is needed for 65535, which is a multiple of 3 but was never made.
      const bool typeThere = t == 2 || t == 10 || t == 17 || t == 23, there = typeThere && id % 3 == 0 && id <= 300;
      // Follows the languages given above: 150 has 0 and 0x0411 and yields 0, while 3 has 0x0409
      // and 0x0411 and yields 0x0409.
      const uint16_t chosen = id % 5 == 0 ? 0 : id % 2 ? 0x0409 : 0x0411;
      SetLastError(kPoison);
      HRSRC r = FindResourceW(h, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(t));
      if (there) {
        EXPECT_EQ(text(t, id, chosen), Bytes(h, r)) << t << "/" << id;
      } else {
        EXPECT_EQ(nullptr, r) << t << "/" << id;
        // A missing type is reported ahead of a missing name: id 1 of type 1 lacks both and gives
        // the type error.
        EXPECT_EQ(typeThere ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND, GetLastError())
            << t << "/" << id;
      }
    }
  EXPECT_TRUE(FreeLibrary(h));
}

// Modules without resources: the executable, and a shared object loaded as data.
TEST_F(ResourceTest, ModulesWithoutResources) {
  // Without options copy_file throws if the target exists, so nothing may have been placed at
  // kPath before.
  std::filesystem::copy_file(ZEPT_BINARY_DIR "/tests/platform/kernel32/modules/mod_plain.so", machine->HostPath(kPath));
  HMODULE h = LoadData();
  ASSERT_NE(nullptr, h);
  // A null module stands for the executable. The error differs from the one for a missing type,
  // which is for modules that do have resources.
  for (HMODULE m : {h, (HMODULE) nullptr}) {
    SetLastError(kPoison);
    EXPECT_EQ(nullptr, FindResourceW(m, MAKEINTRESOURCEW(1), RT_STRING));
    EXPECT_EQ((DWORD)ERROR_RESOURCE_DATA_NOT_FOUND, GetLastError());
  }
  EXPECT_TRUE(FreeLibrary(h));
}

// Of the languages of one resource: the neutral one, else the user's default (English, United
// States, on a new machine, or as the machine's setting names it at the time of the lookup),
// else the lowest. Resources of the same id in other types or beside it do not count.
TEST_F(ResourceTest, LanguageChoice) {
  // The setting is a decimal number: 1041 is 0x0411, 1031 is 0x0407 and 1033 is 0x0409. With
  // 0x0407, 0x0409 and 0x0411 present, "1041" picks 0x0411 although it is the highest; with only
  // 0x0411 and 0x0407 and no setting, neither rule applies and the lowest, 0x0407, wins.
  const struct {
    std::vector<uint16_t> languages;
    const char *lcid;  // the machine's setting; "" none
    uint16_t chosen;
  } rows[] = {
      {{0x0411, 0x0409}, "", 0x0409},
      {{0x0411, 0x0000, 0x0409}, "", 0x0000},
      {{0x0411, 0x0407}, "", 0x0407},
      {{0x0411}, "", 0x0411},
      {{0x0409}, "", 0x0409},
      {{0x0000}, "", 0x0000},
      {{0x0000, 0x0409}, "", 0x0000},
      {{0x0407, 0x0409, 0x0411}, "", 0x0409},
      {{0x0407, 0x0409, 0x0411}, "1041", 0x0411},
      {{0x0407, 0x0409, 0x0411}, "1031", 0x0407},
      {{0x0409, 0x0411}, "1041", 0x0411},
      {{0x0411}, "1033", 0x0411},
  };
  // Type 11 holds id 1 in the neutral language, which would win in nearly any row if the lookup
  // ignored the type.
  const std::vector<zeptres::Resource> around = {Raw(9, 1, 0x0409, "type 9"), Raw(10, 2, 0x0411, "id 2"),
                                                  Raw(11, 1, 0x0000, "type 11")};
  for (size_t i = 0; i < std::size(rows); i++) {
    ASSERT_TRUE(ZeptMachineSetSetting("lcid", rows[i].lcid)) << "row " << i;
    if (!rows[i].lcid[0]) {
      // The rows without a setting rely on this default, so it is checked first.
      ASSERT_EQ(0x0409, GetUserDefaultLangID());
    }
    std::vector<zeptres::Resource> others = around;
    // The contents are the language in decimal, such as "1041" for 0x0411, which lets the check
    // below read off the choice.
    for (uint16_t l : rows[i].languages) others.push_back(Raw(10, 1, l, std::to_string(l)));
    Place(BundleBytes({}, others));
    HMODULE h = LoadData();
    ASSERT_NE(nullptr, h) << "row " << i;
    HRSRC r = FindResourceW(h, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(10));
    EXPECT_EQ(std::to_string(rows[i].chosen), Bytes(h, r)) << "row " << i;
    EXPECT_TRUE(FreeLibrary(h)) << "row " << i;
  }
  ASSERT_TRUE(ZeptMachineSetSetting("lcid", ""));
}

// ---- damaged bundles ---------------------------------------------------------------------------

void Put16(std::string &b, size_t at, uint16_t v) { memcpy(&b[at], &v, 2); }
// Copies in the host's byte order and works at any alignment. The caller must keep the offset and
// the 4 bytes after it inside the string.
void Put32(std::string &b, size_t at, uint32_t v) { memcpy(&b[at], &v, 4); }

// Each damage turns a sound bundle (two rcdata rows and one string block) into one the loader
// refuses whole, as it refuses a file that is no library.
TEST_F(ResourceTest, DamagedBundlesAreNotLoaded) {
  const std::string good = BundleBytes({{0, {{1, u"one"}}}}, {Raw(10, 1, 0, "abcd"), Raw(10, 2, 0, "efgh")});
  // Rows 0-2 at offsets 16, 32 and 48: the string block (type 6) first, its bytes at 64, then
  // the two rcdata resources (type 10).
  constexpr size_t r0 = 16, r1 = 32, r2 = 48, blk = 64;
  // The damages below write at fixed offsets, so the assumed layout is confirmed first; otherwise
  // they could hit other fields and still be refused for the wrong reason.
  uint32_t blockOffset;
  memcpy(&blockOffset, &good[r0 + 8], 4);
  ASSERT_EQ(blk, blockOffset);
  typedef void (*Damage)(std::string &b);
  struct Row {
    const char *what;
    Damage damage;
  };
  // In a row the type is at 0, the id at 2, a reserved field at 6, the offset at 8 and the size at
  // 12. Most damages leave the rest plausible. 0xFFFFFFFC + 8 wraps to 4 in 32 bits and would pass
  // a careless end check. The unaligned offset has size 1 so that it still ends inside the file.
  // The block needs 32 + 6 = 38 bytes: 40 is too long, and 30 cannot hold even the 16 lengths.
  const Row rows[] = {
      {"empty file",              [](std::string &b) { b.clear(); }},
      {"header cut",              [](std::string &b) { b.resize(ZRB_HEADER_SIZE - 1); }},
      {"last byte cut",           [](std::string &b) { b.pop_back(); }},
      {"byte appended",           [](std::string &b) { b.push_back(0); }},
      {"magic",                   [](std::string &b) { b[0] = 'X'; }},  // 5
      {"version",                 [](std::string &b) { Put16(b, 4, ZRB_VERSION + 1); }},
      {"row size",                [](std::string &b) { Put16(b, 6, ZRB_ROW_SIZE - 1); }},
      {"count past the end",      [](std::string &b) { Put32(b, 8, 0xFFFFFFFF); }},
      {"stated size",             [](std::string &b) { Put32(b, 12, (uint32_t)b.size() + 4); }},
      {"offset past the end",     [](std::string &b) { Put32(b, r1 + 8, (uint32_t)b.size() + 4); }},  // 10
      {"size past the end",       [](std::string &b) { Put32(b, r2 + 12, 5); }},
      {"offset + size wraps",     [](std::string &b) { Put32(b, r1 + 8, 0xFFFFFFFC), Put32(b, r1 + 12, 8); }},
      {"offset unaligned",        [](std::string &b) { Put32(b, r1 + 8, (uint32_t)b.size() - 3), Put32(b, r1 + 12, 1); }},
      {"offset inside the table", [](std::string &b) { Put32(b, r1 + 8, (uint32_t)r0); }},
      {"rows out of order",       [](std::string &b) { Put16(b, r1 + 2, 3); }},  // 15
      {"two equal rows",          [](std::string &b) { Put16(b, r2 + 2, 1); }},
      {"type 0",                  [](std::string &b) { Put16(b, r0, 0); }},
      {"id 0",                    [](std::string &b) { Put16(b, r1 + 2, 0); }},
      {"reserved not 0",          [](std::string &b) { Put16(b, r1 + 6, 1); }},
      {"string count too large",  [](std::string &b) { Put16(b, blk + 2, 200); }},  // 20
      {"string block too long",   [](std::string &b) { Put32(b, r0 + 12, 2 * 16 + 2 * 3 + 2); }},
      {"string block too short",  [](std::string &b) { Put32(b, r0 + 12, 2 * 15); }},
  };
  // The sound bundle loads.
  Place(good);
  HMODULE h = LoadData();
  ASSERT_NE(nullptr, h);
  EXPECT_TRUE(FreeLibrary(h));
  for (size_t i = 0; i < std::size(rows); i++) {
    // A fresh copy for each row, so damages do not add up.
    std::string bytes = good;
    rows[i].damage(bytes);
    Place(bytes);
    SetLastError(kPoison);
    EXPECT_EQ(nullptr, LoadData()) << "row " << i << ": " << rows[i].what;
    EXPECT_EQ((DWORD)ERROR_BAD_EXE_FORMAT, GetLastError()) << "row " << i << ": " << rows[i].what;
    // A refused load must leave no module behind. This holds only because the sound bundle was
    // freed above.
    EXPECT_EQ(nullptr, GetModuleHandleW(u"zres.dll")) << "row " << i << ": " << rows[i].what;
  }
}

}  // namespace

namespace {

TEST_F(ResourceTest, DamagedDialogTemplatesAreNotLoaded) {
  const std::string good = DialogBytes("dialog 0 0 100 40 0x80000000\nfont 9 Segoe UI\ncontrol 7 Static 1 1 10 10 0x50000000\n");
  // The single control adds exactly one row and nothing after it, so the offsets used below are
  // fixed and cutting one byte cuts the row.
  ASSERT_EQ(good.size(), (size_t)ZRB_DIALOG_HEADER_SIZE + ZRB_DIALOG_ROW_SIZE);
  constexpr size_t row = ZRB_DIALOG_HEADER_SIZE;
  typedef void (*Damage)(std::string &b);
  // The face fills bytes 32 to 95, 32 units: writing 'a' to all of them removes the terminator,
  // while writing only at 94 leaves text behind it. As signed 16-bit values 0xFFFF is -1 and
  // 0x8000 is -32768. Value 7 in the class name is a control character.
  const struct {
    const char *what;
    Damage damage;
  } rows[] = {
      {"header cut",            [](std::string &b) { b.resize(ZRB_DIALOG_HEADER_SIZE - 1); }},
      {"version",               [](std::string &b) { Put16(b, 0, ZRB_DIALOG_VERSION + 1); }},
      {"row size",              [](std::string &b) { Put16(b, 2, ZRB_DIALOG_ROW_SIZE + 4); }},
      {"count past the end",    [](std::string &b) { Put16(b, 4, 2); }},
      {"row cut",               [](std::string &b) { b.pop_back(); }},  // 5
      {"reserved not 0",        [](std::string &b) { Put16(b, 26, 1); }},
      {"negative width",        [](std::string &b) { Put16(b, 20, 0xFFFF); }},
      {"face unterminated",     [](std::string &b) { for (size_t i = 32; i < 96; i += 2) Put16(b, i, 'a'); }},
      {"face without a size",   [](std::string &b) { Put16(b, 24, 0); }},
      {"byte after the face",   [](std::string &b) { Put16(b, 94, 'a'); }},  // 10
      {"empty class",           [](std::string &b) { Put16(b, row + 24, 0); }},
      {"control in the class",  [](std::string &b) { Put16(b, row + 26, 7); }},
      {"row reserved not 0",    [](std::string &b) { Put32(b, row + 20, 1); }},
      {"negative control size", [](std::string &b) { Put16(b, row + 18, 0x8000); }},
  };
  // The undamaged template loads in the same wrapping, so the refusals below come from the damage
  // alone.
  Place(BundleBytes({}, {Raw(5, 1, 0, good)}));
  HMODULE h = LoadData();
  ASSERT_NE(nullptr, h);
  EXPECT_TRUE(FreeLibrary(h));
  for (size_t i = 0; i < std::size(rows); i++) {
    std::string bytes = good;
    rows[i].damage(bytes);
    // The template is damaged before it is packed, so the bundle's own offsets and sizes agree
    // with it and the loader has to look inside the dialog to refuse it.
    Place(BundleBytes({}, {Raw(5, 1, 0, bytes)}));
    SetLastError(kPoison);
    EXPECT_EQ(nullptr, LoadData()) << "row " << i << ": " << rows[i].what;
    EXPECT_EQ((DWORD)ERROR_BAD_EXE_FORMAT, GetLastError()) << "row " << i << ": " << rows[i].what;
  }
}

// A bundle loaded before answers with its bytes as they are now: one unchanged (whose bytes
// may be kept), one rewritten in place with the same size and its write time put back, one
// replaced through the machine and one replaced on the host with a new file.
TEST_F(ResourceTest, ABundleChangedSinceItsLoadIsReadAgain) {
  struct Row {
    const char *change;
    const char16_t *want;
  };
  const Row rows[] = {
      {"none", u"one"},
      {"in place", u"two"},
      {"copied over", u"six"},
      {"host replaced", u"ten"},
  };
  // A fixed time in the past, given to the files at first and again after a change, so that the
  // write time alone cannot reveal the change.
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  // Builds the name from a single digit, so it serves at most ten rows.
  auto path = [](size_t i) { return u"C:\\Windows\\System32\\zkept" + std::u16string(1, (char16_t)(u'0' + i)) + u".dll"; };
  // A failed load returns the zeroed buffer as an empty text, which matches no wanted value. The
  // handle is freed each time, so the next read has to load again.
  auto read = [](const std::u16string &file) {
    HMODULE h = LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    WCHAR text[8] = {};
    if (h) LoadStringW(h, 1, text, 8);
    if (h) FreeLibrary(h);
    return std::u16string(text);
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    zepttest::WriteHostFile(machine->HostPath(path(i)), BundleBytes({{0, {{1, u"one"}}}}));
    std::filesystem::last_write_time(machine->HostPath(path(i)), old);
  }
  zepttest::WriteHostFile(machine->HostPath(u"C:\\Windows\\six.dll"), BundleBytes({{0, {{1, u"six"}}}}));
  // The files' times are past the granularity of file times: their facts vouch for the bytes.
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  // Read twice, so that the second load has the chance to use bytes kept from the first.
  for (size_t i = 0; i < std::size(rows); i++) {
    ASSERT_EQ(u"one", read(path(i))) << "row " << i;
    ASSERT_EQ(u"one", read(path(i))) << "row " << i;
  }
  for (size_t i = 0; i < std::size(rows); i++) {
    const std::string change = rows[i].change, host = machine->HostPath(path(i));
    if (change == "in place") {
      const std::string bytes = BundleBytes({{0, {{1, u"two"}}}});
      // Opening for both input and output does not truncate: the same file stays and its bytes are
      // overwritten. The new text also has three letters, so the size does not change.
      std::fstream f(host, std::ios::in | std::ios::out | std::ios::binary);
      ASSERT_TRUE(f.is_open()) << "row " << i;
      f.write(bytes.data(), (std::streamsize)bytes.size());
      // Closed before the time is put back, since buffered bytes written out later would set a new
      // write time.
      f.close();
      std::filesystem::last_write_time(host, old);
    } else if (change == "copied over") {
      // FALSE allows the copy to replace the existing target.
      ASSERT_TRUE(CopyFileW(u"C:\\Windows\\six.dll", path(i).c_str(), FALSE)) << "row " << i;
    } else if (change == "host replaced") {
      const std::string fresh = host + ".new";
      zepttest::WriteHostFile(fresh, BundleBytes({{0, {{1, u"ten"}}}}));
      // Set before the rename, which carries the time along. The new file then has the size and
      // write time of the one it replaces.
      std::filesystem::last_write_time(fresh, old);
      std::filesystem::rename(fresh, host);
    }
    // The row "none" matches no branch above and must still read as before.
    EXPECT_EQ(std::u16string(rows[i].want), read(path(i))) << "row " << i << ": " << rows[i].change;
  }
}

}  // namespace

}  // namespace test_resource
