// Data protection: CryptProtectData / CryptUnprotectData as authenticated encryption
// (XSalsa20-Poly1305 secretbox) under 32-byte master keys kept in the machine root, one per
// user ("keys/<SID>.key") and one for the machine ("keys/machine.key"), each created on first
// use, readable by its host owner only.
//
// Blob: "ZDPB", version 1, scope (1 user, 2 machine), SID length, the owner's textual SID (user
// scope), a 24-byte nonce, then the sealed record {u32 description bytes, description
// (UTF-16LE), data}. The key of each blob is a keyed hash of the master key over the header and
// the optional entropy, so a changed header or different entropy fails authentication like a
// changed byte of ciphertext does.
//
// Errors: a blob of another user fails with NTE_BAD_KEY_STATE (Windows' answer when the
// caller's keys cannot open a blob); a malformed, altered or wrong-entropy blob with
// ERROR_INVALID_DATA. Caveat: prompts are not supported (ERROR_NOT_SUPPORTED when asked for).
#include <sodium.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "platform/internal/file_facts.h"
#include "platform/internal/host.h"
#include "platform/internal/host_security.h"
#include "platform/internal/machine.h"
#include "platform/internal/security.h"
#include "windows.h"

using namespace plat;

namespace {

const char kMagic[4] = {'Z', 'D', 'P', 'B'};
const uint8_t kVersion = 1;
const uint8_t kScopeUser = 1, kScopeMachine = 2;
const size_t kHeaderFixed = 8;
const size_t kMaxRecord = (size_t)256 << 20;  // largest description + data accepted
const char kKeyContext[] = "zept-protect-v1";

// A buffer wiped when it goes away.
struct Secret {
  explicit Secret(size_t n) : bytes(n) {}
  ~Secret() {
    if (!bytes.empty()) sodium_memzero(bytes.data(), bytes.size());
  }
  Secret(const Secret &) = delete;
  Secret &operator=(const Secret &) = delete;
  std::vector<uint8_t> bytes;
  uint8_t *data() { return bytes.data(); }
};

bool BlobOk(const DATA_BLOB *b) { return b && (b->cbData == 0 || b->pbData); }

// The master keys read last, by key file, each with the facts of its file taken before it was
// read: a key whose file's facts still vouch for it (file_facts.h) is used without reading the
// file again, so a key file changed, replaced, removed or opened to others is read (or refused)
// again at once. Kept in this process's memory only, and wiped when dropped.
struct KeptKey {
  std::string path;
  host::Stat st;
  FactsStamp stamp;
  int64_t readNs = 0;
  uint64_t used = 0;
  uint8_t key[crypto_secretbox_KEYBYTES] = {};
};
struct KeptKeys {
  std::mutex lock;
  std::vector<KeptKey> keys;
  uint64_t clock = 0;
};
KeptKeys &Kept() {
  static auto *kept = new KeptKeys;  // never destroyed: keys may be asked for during exit
  return *kept;
}
constexpr size_t kKeptKeys = 8;

// The master key of a scope ("machine" or a SID). A fresh key is drawn only for a key file that
// does not exist yet.
DWORD MasterKey(const std::string &name, uint8_t out[crypto_secretbox_KEYBYTES]) {
  const std::string &root = MachineRoot();
  if (root.empty()) return ERROR_PATH_NOT_FOUND;
  if (sodium_init() < 0) return ERROR_GEN_FAILURE;
  const std::string dir = root + "/keys", file = name + ".key", path = dir + "/" + file;
  const FactsStamp stamp = MachineFactsStamp();
  host::Stat st;
  if (host::StatPath(path, st)) st = host::Stat();
  {
    KeptKeys &kept = Kept();
    std::lock_guard<std::mutex> g(kept.lock);
    for (KeptKey &k : kept.keys) {
      if (k.path == path && FactsVouchForBytes(k.st, k.stamp, k.readNs, st, stamp)) {
        k.used = ++kept.clock;
        memcpy(out, k.key, crypto_secretbox_KEYBYTES);
        return 0;
      }
    }
  }
  const int64_t readNs = HostNowNs();
  bool missing = false;
  if (DWORD e = host::KeyLoad(dir, file, crypto_secretbox_KEYBYTES, out, missing)) return e;
  if (missing) {
    // Not kept: the facts taken above are of no file.
    Secret fresh(crypto_secretbox_KEYBYTES);
    randombytes_buf(fresh.data(), fresh.bytes.size());
    return host::KeyLoadOrCreate(dir, file, fresh.data(), fresh.bytes.size(), out);
  }
  KeptKeys &kept = Kept();
  std::lock_guard<std::mutex> g(kept.lock);
  KeptKey &slot = FactsCacheSlot(kept.keys, kKeptKeys, [&](const KeptKey &k) { return k.path == path; });
  sodium_memzero(slot.key, sizeof slot.key);
  slot.path = path;
  slot.st = st;
  slot.stamp = stamp;
  slot.readNs = readNs;
  slot.used = ++kept.clock;
  memcpy(slot.key, out, crypto_secretbox_KEYBYTES);
  return 0;
}

// The key of one blob: a keyed hash over the header and the entropy.
DWORD BlobKey(const std::string &keyName, const uint8_t *header, size_t headerLen, const DATA_BLOB *entropy,
              uint8_t out[crypto_secretbox_KEYBYTES]) {
  Secret master(crypto_secretbox_KEYBYTES);
  if (DWORD e = MasterKey(keyName, master.data())) return e;
  crypto_generichash_state st;
  crypto_generichash_init(&st, master.data(), master.bytes.size(), crypto_secretbox_KEYBYTES);
  crypto_generichash_update(&st, (const uint8_t *)kKeyContext, sizeof kKeyContext);
  crypto_generichash_update(&st, header, headerLen);
  uint32_t elen = entropy ? entropy->cbData : 0;
  uint8_t lenBytes[4] = {(uint8_t)elen, (uint8_t)(elen >> 8), (uint8_t)(elen >> 16), (uint8_t)(elen >> 24)};
  crypto_generichash_update(&st, lenBytes, 4);
  if (elen) crypto_generichash_update(&st, entropy->pbData, elen);
  crypto_generichash_final(&st, out, crypto_secretbox_KEYBYTES);
  sodium_memzero(&st, sizeof st);
  return 0;
}

DWORD Protect(const DATA_BLOB *in, LPCWSTR descr, const DATA_BLOB *entropy, const CRYPTPROTECT_PROMPTSTRUCT *prompt,
              DWORD flags, DATA_BLOB *out) {
  if (!BlobOk(in) || !out || (entropy && !BlobOk(entropy))) return ERROR_INVALID_PARAMETER;
  if (prompt && prompt->cbSize != sizeof *prompt) return ERROR_INVALID_PARAMETER;
  if (prompt && prompt->dwPromptFlags) return ERROR_NOT_SUPPORTED;
  size_t descChars = 0;
  if (descr)
    while (descr[descChars] && descChars <= kMaxRecord / 2) descChars++;
  size_t recordLen = 4 + 2 * descChars + in->cbData;
  if (recordLen > kMaxRecord) return ERROR_NOT_ENOUGH_MEMORY;

  bool machine = (flags & CRYPTPROTECT_LOCAL_MACHINE) != 0;
  Identity me = CurrentIdentity();
  if (!machine && me.sid == "S-1-0-0") return ERROR_NO_SUCH_USER;
  std::string sid = machine ? std::string() : me.sid;
  std::vector<uint8_t> header(kHeaderFixed);
  memcpy(header.data(), kMagic, 4);
  header[4] = kVersion;
  header[5] = machine ? kScopeMachine : kScopeUser;
  header[6] = (uint8_t)sid.size();
  header[7] = 0;
  header.insert(header.end(), sid.begin(), sid.end());

  Secret record(recordLen);
  uint32_t descBytes = (uint32_t)(2 * descChars);
  memcpy(record.data(), &descBytes, 4);
  for (size_t i = 0; i < descChars; i++) {
    record.bytes[4 + 2 * i] = (uint8_t)(descr[i] & 0xff);
    record.bytes[5 + 2 * i] = (uint8_t)(descr[i] >> 8);
  }
  if (in->cbData) memcpy(record.data() + 4 + descBytes, in->pbData, in->cbData);

  Secret key(crypto_secretbox_KEYBYTES);
  if (DWORD e = BlobKey(machine ? "machine" : sid, header.data(), header.size(), entropy, key.data())) return e;
  size_t total = header.size() + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + recordLen;
  BYTE *blob = (BYTE *)LocalAlloc(LMEM_FIXED, total);
  if (!blob) return ERROR_NOT_ENOUGH_MEMORY;
  memcpy(blob, header.data(), header.size());
  uint8_t *nonce = blob + header.size();
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, record.data(), recordLen, nonce, key.data());
  out->pbData = blob;
  out->cbData = (DWORD)total;
  return 0;
}

DWORD Unprotect(const DATA_BLOB *in, LPWSTR *descrOut, const DATA_BLOB *entropy,
                const CRYPTPROTECT_PROMPTSTRUCT *prompt, DATA_BLOB *out) {
  if (!BlobOk(in) || !out || (entropy && !BlobOk(entropy))) return ERROR_INVALID_PARAMETER;
  if (prompt && prompt->cbSize != sizeof *prompt) return ERROR_INVALID_PARAMETER;
  if (prompt && prompt->dwPromptFlags) return ERROR_NOT_SUPPORTED;
  const uint8_t *b = in->pbData;
  size_t n = in->cbData;
  if (n < kHeaderFixed || memcmp(b, kMagic, 4) != 0 || b[4] != kVersion || b[7] != 0) return ERROR_INVALID_DATA;
  uint8_t scope = b[5];
  size_t sidLen = b[6];
  if ((scope != kScopeUser && scope != kScopeMachine) || (scope == kScopeMachine) != (sidLen == 0))
    return ERROR_INVALID_DATA;
  size_t headerLen = kHeaderFixed + sidLen;
  if (n < headerLen + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + 4) return ERROR_INVALID_DATA;
  std::string sid((const char *)b + kHeaderFixed, sidLen);
  if (scope == kScopeUser && sid != CurrentIdentity().sid) return (DWORD)NTE_BAD_KEY_STATE;

  Secret key(crypto_secretbox_KEYBYTES);
  if (DWORD e = BlobKey(scope == kScopeMachine ? "machine" : sid, b, headerLen, entropy, key.data())) return e;
  const uint8_t *nonce = b + headerLen;
  const uint8_t *sealed = nonce + crypto_secretbox_NONCEBYTES;
  size_t sealedLen = n - headerLen - crypto_secretbox_NONCEBYTES;
  Secret record(sealedLen - crypto_secretbox_MACBYTES);
  if (crypto_secretbox_open_easy(record.data(), sealed, sealedLen, nonce, key.data()) != 0) return ERROR_INVALID_DATA;
  uint32_t descBytes;
  memcpy(&descBytes, record.data(), 4);
  if (descBytes % 2 || descBytes > record.bytes.size() - 4) return ERROR_INVALID_DATA;
  size_t dataLen = record.bytes.size() - 4 - descBytes;

  BYTE *data = (BYTE *)LocalAlloc(LMEM_FIXED, dataLen ? dataLen : 1);
  LPWSTR descr = nullptr;
  if (data && descrOut) descr = (LPWSTR)LocalAlloc(LMEM_FIXED, descBytes + sizeof(WCHAR));
  if (!data || (descrOut && !descr)) {
    LocalFree(data);
    return ERROR_NOT_ENOUGH_MEMORY;
  }
  if (dataLen) memcpy(data, record.data() + 4 + descBytes, dataLen);
  if (descr) {
    for (size_t i = 0; i < descBytes / 2; i++)
      descr[i] = (WCHAR)(record.bytes[4 + 2 * i] | record.bytes[5 + 2 * i] << 8);
    descr[descBytes / 2] = 0;
    *descrOut = descr;
  }
  out->pbData = data;
  out->cbData = (DWORD)dataLen;
  return 0;
}

}  // namespace

WINBASEAPI BOOL WINAPI CryptProtectData(DATA_BLOB *pDataIn, LPCWSTR szDataDescr, DATA_BLOB *pOptionalEntropy,
                                        PVOID, CRYPTPROTECT_PROMPTSTRUCT *pPromptStruct, DWORD dwFlags,
                                        DATA_BLOB *pDataOut) {
  DWORD err = Protect(pDataIn, szDataDescr, pOptionalEntropy, pPromptStruct, dwFlags, pDataOut);
  if (err) SetLastError(err);
  return err ? FALSE : TRUE;
}

WINBASEAPI BOOL WINAPI CryptUnprotectData(DATA_BLOB *pDataIn, LPWSTR *ppszDataDescr, DATA_BLOB *pOptionalEntropy,
                                          PVOID, CRYPTPROTECT_PROMPTSTRUCT *pPromptStruct, DWORD,
                                          DATA_BLOB *pDataOut) {
  DWORD err = Unprotect(pDataIn, ppszDataDescr, pOptionalEntropy, pPromptStruct, pDataOut);
  if (err) SetLastError(err);
  return err ? FALSE : TRUE;
}
