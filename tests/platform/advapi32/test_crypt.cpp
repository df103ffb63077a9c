// Data protection: round trips for the user and the machine, another user refused, altered
// blobs and wrong entropy refused, key files private to their owner, keys read before never
// outliving their files, argument checks.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <windows.h>
#include "tests/support/machine_fixture.h"
#include "zeptsim/users.h"

namespace test_crypt {

namespace {

// Drives CryptProtectData and CryptUnprotectData on a test machine with two added users and checks
// which changes of user, entropy, blob or key file make a blob unreadable. ProtectAs and
// UnprotectAs each switch the process to a user, make one call, copy the result out, free it and
// switch back to Administrator, so the test bodies run as Administrator in between. The key files
// lie on the host below the machine's root, where the tests inspect and alter them with POSIX
// calls. The poison value goes into the last error and into outputs beforehand, so that an
// untouched one can be told from one set to zero.
const DWORD kPoison = 0xdeadbeef;

class CryptTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
    ASSERT_TRUE(ZeptUserAdd("bob", FALSE));
  }
  void TearDown() override {
    // The chosen user outlives a test, so it is put back here in case a test stopped while acting
    // as somebody else. The next SetUp adds users, which an ordinary user is denied.
    ZeptProcessSetUser("Administrator", 1);
    MachineTest::TearDown();
  }
};

std::vector<BYTE> Bytes(const std::string &s) { return std::vector<BYTE>(s.begin(), s.end()); }

// Protects `data` as `user`; empty on failure (error in *err).
std::vector<BYTE> ProtectAs(const char *user, const std::string &data, const char16_t *descr, const std::string *entropy,
                            DWORD flags, DWORD *err) {
  // The user belongs to the whole process, not to the thread, so these helpers must not run in
  // parallel.
  ZeptProcessSetUser(user, 1);
  std::vector<BYTE> in = Bytes(data), ent = entropy ? Bytes(*entropy) : std::vector<BYTE>();
  // bent is built even without entropy but then not passed, which keeps absent entropy distinct
  // from an empty one.
  DATA_BLOB bin = {(DWORD)in.size(), in.data()}, bent = {(DWORD)ent.size(), ent.data()}, bout = {0, nullptr};
  SetLastError(kPoison);
  std::vector<BYTE> out;
  *err = 0;
  if (CryptProtectData(&bin, descr, entropy ? &bent : nullptr, nullptr, nullptr, flags, &bout)) {
    // The call allocates the output and the caller releases it with LocalFree, so the bytes are
    // copied out first.
    out.assign(bout.pbData, bout.pbData + bout.cbData);
    LocalFree(bout.pbData);
  } else {
    *err = GetLastError();
  }
  ZeptProcessSetUser("Administrator", 1);
  return out;
}

// Unprotects as `user`; the error (0 on success) with the data and description.
DWORD UnprotectAs(const char *user, std::vector<BYTE> blob, const std::string *entropy, std::string &data,
                  std::u16string &descr) {
  ZeptProcessSetUser(user, 1);
  std::vector<BYTE> ent = entropy ? Bytes(*entropy) : std::vector<BYTE>();
  DATA_BLOB bin = {(DWORD)blob.size(), blob.data()}, bent = {(DWORD)ent.size(), ent.data()};
  // Both outputs start as recognisable non-null values. A failed call has to leave cbData at the
  // poison value, which the failure branch checks.
  DATA_BLOB bout = {kPoison, (BYTE *)&bin};
  LPWSTR d = (LPWSTR)&bin;
  SetLastError(kPoison);
  DWORD err = 0;
  if (CryptUnprotectData(&bin, &d, entropy ? &bent : nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &bout)) {
    data.assign((const char *)bout.pbData, bout.cbData);
    // This reads up to the terminator, so a successful call must give a non-null description. A
    // blob protected without one gives an empty string.
    descr = d;
    LocalFree(bout.pbData);
    LocalFree(d);
  } else {
    // Read at once, since a later call could replace the last error.
    err = GetLastError();
    EXPECT_EQ(bout.cbData, kPoison) << "output touched on failure";
  }
  ZeptProcessSetUser("Administrator", 1);
  return err;
}

TEST_F(CryptTest, ProtectionTable) {
  // The two entropies have the same length and differ in the last letter, so a refusal must come
  // from their content.
  const std::string secret = "pass\0word-\xff\x01", ent = "salt", other = "salu";
  const std::string big(100000, 'z');
  enum Tamper { kNone, kFlipLast, kFlipNonce, kFlipHeaderSid, kTruncate, kAppend, kScopeByte };
  struct Row {
    const char *protector;
    DWORD flags;
    const std::string *data;
    const std::string *entropyIn;
    Tamper tamper;
    const char *opener;
    const std::string *entropyOut;
    DWORD error;  // 0: the data comes back
  };
  // The expected errors fall into two groups. Another user, or a changed SID in the header, gives
  // NTE_BAD_KEY_STATE; wrong entropy or altered bytes elsewhere give ERROR_INVALID_DATA. The casts
  // are needed because the NTE codes are negative HRESULT values, which a braced DWORD does not
  // accept.
  const Row rows[] = {
      {"alice", 0, &secret, nullptr, kNone, "alice", nullptr, 0},  // 0: round trip, user scope
      {"alice", 0, &secret, nullptr, kNone, "bob", nullptr, (DWORD)NTE_BAD_KEY_STATE},
      {"alice", 0, &secret, nullptr, kNone, "Administrator", nullptr, (DWORD)NTE_BAD_KEY_STATE},
      {"alice", CRYPTPROTECT_LOCAL_MACHINE, &secret, nullptr, kNone, "alice", nullptr, 0},
      {"alice", CRYPTPROTECT_LOCAL_MACHINE, &secret, nullptr, kNone, "bob", nullptr, 0},
      {"SYSTEM", CRYPTPROTECT_LOCAL_MACHINE, &secret, nullptr, kNone, "bob", nullptr, 0},  // 5
      {"alice", 0, &secret, &ent, kNone, "alice", &ent, 0},
      {"alice", 0, &secret, &ent, kNone, "alice", &other, ERROR_INVALID_DATA},
      {"alice", 0, &secret, &ent, kNone, "alice", nullptr, ERROR_INVALID_DATA},
      {"alice", 0, &secret, nullptr, kNone, "alice", &ent, ERROR_INVALID_DATA},
      {"alice", 0, &secret, nullptr, kFlipLast, "alice", nullptr, ERROR_INVALID_DATA},  // 10
      {"alice", 0, &secret, nullptr, kFlipNonce, "alice", nullptr, ERROR_INVALID_DATA},
      {"alice", 0, &secret, nullptr, kFlipHeaderSid, "alice", nullptr, (DWORD)NTE_BAD_KEY_STATE},
      {"alice", 0, &secret, nullptr, kTruncate, "alice", nullptr, ERROR_INVALID_DATA},
      {"alice", 0, &secret, nullptr, kAppend, "alice", nullptr, ERROR_INVALID_DATA},
      {"alice", CRYPTPROTECT_LOCAL_MACHINE, &secret, nullptr, kFlipLast, "bob", nullptr, ERROR_INVALID_DATA},  // 15
      {"alice", CRYPTPROTECT_LOCAL_MACHINE, &secret, nullptr, kScopeByte, "alice", nullptr, ERROR_INVALID_DATA},
      {"bob", 0, &big, &ent, kNone, "bob", &ent, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    DWORD perr;
    std::vector<BYTE> blob = ProtectAs(r.protector, *r.data, u"the secret", r.entropyIn, r.flags, &perr);
    ASSERT_EQ(perr, 0u) << "row " << i;
    // The blob never holds the data in the clear.
    EXPECT_EQ(std::search(blob.begin(), blob.end(), r.data->begin(), r.data->end()), blob.end()) << "row " << i;
    // Byte 6 holds the length of the SID, which starts at byte 8 and is followed by the nonce.
    // With a length of 44, kFlipHeaderSid changes byte 51, the last of the SID, and kFlipNonce
    // changes byte 55, the fourth of the nonce.
    switch (r.tamper) {
      case kNone: break;
      case kFlipLast: blob.back() ^= 1; break;
      case kFlipNonce: blob[8 + blob[6] + 3] ^= 0x40; break;  // after the header
      case kFlipHeaderSid: blob[blob[6] + 7] ^= 1; break;
      case kTruncate: blob.pop_back(); break;
      case kAppend: blob.push_back(0); break;
      // Row 3 opens the same kind of blob unchanged, so the refusal in row 16 comes from this one
      // header byte.
      case kScopeByte: blob[5] = 1; break;
    }
    std::string data;
    std::u16string descr;
    DWORD err = UnprotectAs(r.opener, blob, r.entropyOut, data, descr);
    EXPECT_EQ(err, r.error) << "row " << i;
    // After a refusal the data and description are not compared; the error code is the whole
    // result.
    if (!r.error) {
      EXPECT_EQ(data, *r.data) << "row " << i;
      EXPECT_EQ(descr, u"the secret") << "row " << i;
    }
  }
}

TEST_F(CryptTest, BlobsDifferAndKeysArePrivate) {
  DWORD err;
  std::vector<BYTE> a = ProtectAs("alice", "same", nullptr, nullptr, 0, &err);
  std::vector<BYTE> b = ProtectAs("alice", "same", nullptr, nullptr, 0, &err);
  ASSERT_FALSE(a.empty());
  // Equal input from the same user must still give different blobs, so callers cannot compare
  // blobs to compare data.
  EXPECT_NE(a, b) << "a fresh nonce per blob";
  // Protecting for the machine as bob uses the shared machine key. Bob gets no key file of his
  // own, which is why two files are counted below.
  ProtectAs("bob", "x", nullptr, nullptr, CRYPTPROTECT_LOCAL_MACHINE, &err);
  std::string keys = machine->root() + "/keys";
  struct stat st;
  ASSERT_EQ(stat(keys.c_str(), &st), 0);
  // The mask drops the file type bits that st_mode also carries.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  int files = 0;
  for (auto &e : std::filesystem::directory_iterator(keys)) {
    ASSERT_EQ(stat(e.path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << e.path();
    EXPECT_EQ(st.st_size, 32) << e.path();
    files++;
  }
  EXPECT_EQ(files, 2) << "alice's key and the machine key";
  // A key file that others may read is refused rather than used.
  std::string machineKey = keys + "/machine.key";
  // The content stays as it was; the wider mode alone has to cause the refusal.
  ASSERT_EQ(chmod(machineKey.c_str(), 0644), 0);
  std::vector<BYTE> none = ProtectAs("bob", "x", nullptr, nullptr, CRYPTPROTECT_LOCAL_MACHINE, &err);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(err, (DWORD)ERROR_INVALID_DATA);
}

// A key read once is used again only while its file is the very one it was read from: a key
// file opened to others, replaced or removed since is noticed at the next use.
TEST_F(CryptTest, KeptKeysFollowTheirFiles) {
  DWORD err;
  std::vector<BYTE> blob = ProtectAs("alice", "kept", nullptr, nullptr, 0, &err);
  ASSERT_FALSE(blob.empty());
  std::string aliceKey;
  for (auto &e : std::filesystem::directory_iterator(machine->root() + "/keys"))
    if (e.path().filename() != "machine.key") aliceKey = e.path();
  // Alice alone has protected anything so far, so the file that is not the machine key is hers.
  ASSERT_FALSE(aliceKey.empty());
  std::string data;
  std::u16string descr;
  // Uses past the grain of file times, so that the key may be kept.
  auto useTwice = [&] {
    // The first call may read the key from its file and the second may use the kept copy; both
    // must open the blob. The blob is captured by reference, so a later call works on whichever
    // blob is current.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_EQ(UnprotectAs("alice", blob, nullptr, data, descr), 0u);
    EXPECT_EQ(UnprotectAs("alice", blob, nullptr, data, descr), 0u);
    EXPECT_EQ(data, "kept");
  };
  useTwice();
  // A mode change touches neither content nor modification time, so a kept key compared by those
  // two alone would still be used here.
  ASSERT_EQ(chmod(aliceKey.c_str(), 0644), 0);
  EXPECT_EQ(UnprotectAs("alice", blob, nullptr, data, descr), (DWORD)ERROR_INVALID_DATA) << "opened to others";
  // Protecting must refuse the opened key file as well as unprotecting.
  EXPECT_TRUE(ProtectAs("alice", "x", nullptr, nullptr, 0, &err).empty());
  EXPECT_EQ(err, (DWORD)ERROR_INVALID_DATA) << "opened to others";
  // Restoring the mode is enough to make the same key usable again, as the old blob shows by
  // opening.
  ASSERT_EQ(chmod(aliceKey.c_str(), 0600), 0);
  useTwice();
  {
    // Another key of the same size put in its place.
    const std::string other = aliceKey + ".other";
    // Mode 0600 and the size of 32 bytes match a proper key file, so the replacement passes those
    // checks. O_EXCL makes a leftover file fail the test.
    int fd = open(other.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    const std::vector<char> key(32, 7);
    ASSERT_EQ(write(fd, key.data(), key.size()), 32);
    close(fd);
    // The rename puts a different file under the old name in one step, without a moment in which
    // the key is missing.
    ASSERT_EQ(rename(other.c_str(), aliceKey.c_str()), 0);
  }
  // The kept key would still open this blob. The error shows that the replaced file was noticed.
  EXPECT_EQ(UnprotectAs("alice", blob, nullptr, data, descr), (DWORD)ERROR_INVALID_DATA) << "replaced";
  ASSERT_EQ(unlink(aliceKey.c_str()), 0);
  EXPECT_EQ(UnprotectAs("alice", blob, nullptr, data, descr), (DWORD)ERROR_INVALID_DATA) << "removed";
  // A new key was made in its place: new blobs open again.
  blob = ProtectAs("alice", "kept", nullptr, nullptr, 0, &err);
  // Blobs made with the removed key stay unreadable, so the variable now holds a new blob before
  // the key is used twice more.
  ASSERT_FALSE(blob.empty());
  useTwice();
}

TEST_F(CryptTest, Arguments) {
  BYTE data[4] = {1, 2, 3, 4};
  DATA_BLOB good = {4, data}, nullData = {4, nullptr}, empty = {0, nullptr}, out = {0, nullptr};
  // This prompt structure is well formed but asks for a dialog, which gives ERROR_NOT_SUPPORTED.
  // The next one has a wrong size and counts as a bad parameter.
  CRYPTPROTECT_PROMPTSTRUCT prompt = {sizeof prompt, CRYPTPROTECT_PROMPT_ON_PROTECT, nullptr, u"?"};
  CRYPTPROTECT_PROMPTSTRUCT badSize = {3, 0, nullptr, nullptr};
  struct Row {
    DATA_BLOB *in;
    DATA_BLOB *entropy;
    CRYPTPROTECT_PROMPTSTRUCT *prompt;
    DATA_BLOB *out;
    DWORD error;
  };
  const Row rows[] = {
      {&good, nullptr, nullptr, &out, 0},  // 0
      {&empty, nullptr, nullptr, &out, 0},
      {nullptr, nullptr, nullptr, &out, ERROR_INVALID_PARAMETER},
      {&good, nullptr, nullptr, nullptr, ERROR_INVALID_PARAMETER},
      {&nullData, nullptr, nullptr, &out, ERROR_INVALID_PARAMETER},
      {&good, &nullData, nullptr, &out, ERROR_INVALID_PARAMETER},  // 5
      {&good, nullptr, &prompt, &out, ERROR_NOT_SUPPORTED},
      {&good, nullptr, &badSize, &out, ERROR_INVALID_PARAMETER},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    // The rows share one output blob, so it is cleared to keep a pointer freed in an earlier row
    // from showing up again.
    out = {0, nullptr};
    SetLastError(kPoison);
    BOOL ok = CryptProtectData(rows[i].in, nullptr, rows[i].entropy, nullptr, rows[i].prompt, 0, rows[i].out);
    EXPECT_EQ(ok, rows[i].error == 0) << "row " << i;
    // A successful call leaves the last error alone, so the poison value must still be there.
    EXPECT_EQ(GetLastError(), rows[i].error ? rows[i].error : kPoison) << "row " << i;
    if (!ok) continue;
    // An empty description comes back as an empty string.
    DATA_BLOB back = {0, nullptr};
    LPWSTR d = nullptr;
    ASSERT_TRUE(CryptUnprotectData(&out, &d, nullptr, nullptr, nullptr, 0, &back)) << "row " << i;
    // Row 1 protects zero bytes, which is valid and has to come back with a length of zero.
    EXPECT_EQ(back.cbData, rows[i].in->cbData) << "row " << i;
    ASSERT_NE(d, nullptr) << "row " << i;
    EXPECT_EQ(d[0], 0) << "row " << i;
    LocalFree(d);
    LocalFree(back.pbData);
    LocalFree(out.pbData);
  }
  // Blobs that are not blobs at all, by size.
  for (DWORD n = 0; n < 64; n += 7) {
    // Sizes run from 0 to 63 in steps of 7. From 7 bytes on the junk starts with the four letters,
    // so it cannot be refused for a wrong start; size 0 is refused with the same error.
    std::vector<BYTE> junk(n, 0x5A);
    if (n >= 4) memcpy(junk.data(), "ZDPB", 4);
    DATA_BLOB in = {n, junk.data()}, o = {kPoison, nullptr};
    SetLastError(kPoison);
    EXPECT_FALSE(CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, 0, &o)) << "size " << n;
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_DATA) << "size " << n;
  }
}

}  // namespace

}  // namespace test_crypt
