// Printer data: named, typed values of a printer, in keys; the plain functions use the key
// "PrinterDriverData". Values are kept with their printer's row, so they follow a rename and go
// with the printer.
#include <cstring>
#include <unordered_map>

#include "platform/internal/db.h"
#include "platform/winspool/spool.h"

namespace plat::spool {

namespace {

// The key that the functions without a key argument work in. Rows are matched on its folded form,
// while this spelling is what gets stored in the key column.
constexpr char16_t kDriverDataKey[] = u"PrinterDriverData";

// One value as the records held it: its type and bytes, or its absence (then whether the
// printer itself was there).
struct KeptValue {
  // When this is not 0, type and data keep their defaults. Absence is kept like a value, so asking
  // again for a missing name needs no second query while the stamp holds.
  uint32_t missing = 0;  // 0, ERROR_FILE_NOT_FOUND or ERROR_INVALID_HANDLE
  DWORD type = 0;
  std::string data;
};

// The values read under one stamp of the records (db.h); used under DbLock(). A driver asks for
// the same few dozen values at every open: while no process changes the records they are
// answered from here.
class KeptValues {
 public:
  // The pointer leads into the kept values, so use it only while DbLock() is held and before the
  // next Keep.
  const KeptValue *Find(const DbStamp &now, int64_t printer, std::u16string_view key, std::u16string_view name) {
    return kept_.Find(now, Key(printer, key, name));
  }
  void Keep(const DbStamp &now, int64_t printer, std::u16string_view key, std::u16string_view name,
            KeptValue &&v) {
    // Taken before the move below, since v.data can no longer be relied on for its size once v is
    // handed over.
    const size_t bytes = v.data.size();
    if (bytes <= kLargest) kept_.Keep(now, Key(printer, key, name), std::move(v), bytes);
  }

 private:
  static constexpr size_t kLargest = 64 << 10;     // larger values are read each time
  // Room for 16 values of the largest size kept: 16 times 64 KB is 1 MB.
  static constexpr size_t kMostBytes = 1 << 20;  // all the values kept
  // The printer's id, the key and the name, apart.
  static std::u16string Key(int64_t printer, std::u16string_view key, std::u16string_view name) {
    std::u16string k;
    k.reserve(4 + key.size() + 1 + name.size());
    // The id always fills four units, low 16 bits first: 0x10002 gives 2, 1, 0, 0. With this fixed
    // width and the null between key and name, key "a" with name "bc" cannot meet key "ab" with
    // name "c".
    for (int i = 0; i < 4; i++) k.push_back((char16_t)((uint64_t)printer >> (16 * i)));
    k.append(key);
    k.push_back(u'\0');
    k.append(name);
    return k;
  }
  DbKept<std::u16string, KeptValue> kept_{512, kMostBytes};
};

KeptValues &Kept() {
  static auto *kept = new KeptValues;  // never destroyed: values may be asked for at exit
  return *kept;
}

// Reads the value `name` under `key` (both folded) of printer `printer` from the records.
uint32_t ReadValue(int64_t printer, const std::u16string &key, const std::u16string &name, KeptValue &out) {
  DbRead once;  // the value and, when it is missing, the printer
  DbStmt q("SELECT type, data FROM spl_data WHERE printer=? AND ukey=? AND uname=?");
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_stmt *st = q.stmt();
  sqlite3_bind_int64(st, 1, printer);
  BindText(st, 2, key);
  BindText(st, 3, name);
  int rc = sqlite3_step(st);
  if (rc != SQLITE_ROW) {
    if (rc != SQLITE_DONE) return DbError(rc);
    out.missing = PrinterExists(printer) ? ERROR_FILE_NOT_FOUND : ERROR_INVALID_HANDLE;
    return 0;
  }
  out.type = (DWORD)sqlite3_column_int64(st, 0);
  const int size = sqlite3_column_bytes(st, 1);
  // SQLite gives a null pointer for a zero-length blob, so an empty value leaves out.data as it
  // was, empty.
  if (size) out.data.assign((const char *)sqlite3_column_blob(st, 1), (size_t)size);
  return 0;
}

// Answers from the kept values when it can, otherwise reads the records and keeps what it found.
// The handle is checked first, so a bad handle is reported ahead of any bad argument.
uint32_t GetData(HANDLE h, LPCWSTR key, LPCWSTR name, LPDWORD pType, LPBYTE pData, DWORD nSize, LPDWORD pcbNeeded) {
  PrinterRef ref;
  if (uint32_t e = LookupPrinterHandle(h, ref)) return e;
  if (!pcbNeeded) return RPC_X_NULL_REF_POINTER;
  if (!key || !key[0] || !name) return ERROR_INVALID_PARAMETER;
  if (!pData && nSize) return ERROR_INVALID_USER_BUFFER;
  if (uint32_t e = Ready()) return e;
  const std::u16string foldedKey = Fold(std::u16string_view(key, Length(key)));
  const std::u16string foldedName = Fold(std::u16string_view(name, Length(name)));
  std::lock_guard<std::recursive_mutex> g(DbLock());
  // Taken once, before the read, and used for both Find and Keep: a value is then never filed
  // under a stamp newer than the one it was read under.
  const DbStamp now = DbCurrentStamp();
  const KeptValue *v = Kept().Find(now, ref.id, foldedKey, foldedName);
  KeptValue read;
  if (!v) {
    if (uint32_t e = ReadValue(ref.id, foldedKey, foldedName, read)) return e;
    v = &read;
  }
  if (v->missing) {
    // Copied out first, because Keep moves from read, which v points to.
    uint32_t e = v->missing;
    if (v == &read) Kept().Keep(now, ref.id, foldedKey, foldedName, std::move(read));
    return e;
  }
  const DWORD size = (DWORD)v->data.size();
  // The type and size are given even when the buffer is too small. A call with nSize 0 on an
  // 8-byte value returns ERROR_MORE_DATA with 8 in pcbNeeded; on an empty value it succeeds.
  if (pType) *pType = v->type;
  *pcbNeeded = size;
  uint32_t e = 0;
  if (nSize < size) e = ERROR_MORE_DATA;
  else if (size) memcpy(pData, v->data.data(), size);
  // Must come after the copy to the caller: v points to read, and the move empties it.
  if (v == &read) Kept().Keep(now, ref.id, foldedKey, foldedName, std::move(read));
  return e;
}

uint32_t SetData(HANDLE h, LPCWSTR name, DWORD type, const BYTE *data, DWORD cb) {
  PrinterRef ref;
  if (uint32_t e = LookupPrinterHandle(h, ref)) return e;
  if (!(ref.granted & PRINTER_ACCESS_ADMINISTER)) return ERROR_ACCESS_DENIED;
  if (!name || (!data && cb)) return ERROR_INVALID_PARAMETER;
  if (uint32_t e = Ready()) return e;
  std::u16string_view n(name, Length(name));
  // Held from the lookup on, since the kept values and the pointer Find returns are used under
  // this lock.
  std::lock_guard<std::recursive_mutex> g(DbLock());
  if (const KeptValue *v = Kept().Find(DbCurrentStamp(), ref.id, Fold(kDriverDataKey), Fold(n)))
    if (!v->missing && v->type == type && v->data.size() == cb && (!cb || !memcmp(v->data.data(), data, cb)))
      return 0;  // the printer has this value already: writing it again would change nothing
  DbTxn txn;
  if (!txn.ok()) return ERROR_BUSY;
  // Checked inside the transaction, so that the check and the insert see the same records.
  if (!PrinterExists(ref.id)) return ERROR_INVALID_HANDLE;
  // On a conflict only the type and data change. The row keeps its rowid, and so its place in the
  // enumeration, as well as the spelling of the name it was first stored with.
  DbStmt q(
      "INSERT INTO spl_data(printer, ukey, uname, key, name, type, data) VALUES(?,?,?,?,?,?,?)"
      " ON CONFLICT(printer, ukey, uname) DO UPDATE SET type=excluded.type, data=excluded.data");
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_stmt *st = q.stmt();
  sqlite3_bind_int64(st, 1, ref.id);
  BindText(st, 2, Fold(kDriverDataKey));
  BindText(st, 3, Fold(n));
  BindText(st, 4, kDriverDataKey);
  BindText(st, 5, n);
  sqlite3_bind_int64(st, 6, type);
  // A null pointer would bind SQL NULL; a non-null one with length 0 stores an empty blob.
  sqlite3_bind_blob(st, 7, cb ? (const void *)data : "", (int)cb, SQLITE_TRANSIENT);
  int rc = sqlite3_step(st);
  if (rc != SQLITE_DONE) return DbError(rc);
  return txn.Commit();
}

uint32_t DeleteData(HANDLE h, LPCWSTR name) {
  PrinterRef ref;
  if (uint32_t e = LookupPrinterHandle(h, ref)) return e;
  if (!(ref.granted & PRINTER_ACCESS_ADMINISTER)) return ERROR_ACCESS_DENIED;
  if (!name) return ERROR_INVALID_PARAMETER;
  if (uint32_t e = Ready()) return e;
  DbTxn txn;
  if (!txn.ok()) return ERROR_BUSY;
  if (!PrinterExists(ref.id)) return ERROR_INVALID_HANDLE;
  DbStmt q("DELETE FROM spl_data WHERE printer=? AND ukey=? AND uname=?");
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_bind_int64(q.stmt(), 1, ref.id);
  BindText(q.stmt(), 2, Fold(kDriverDataKey));
  BindText(q.stmt(), 3, Fold(std::u16string_view(name, Length(name))));
  int rc = sqlite3_step(q.stmt());
  if (rc != SQLITE_DONE) return DbError(rc);
  // No row matched, so there is nothing to commit.
  if (sqlite3_changes(Db()) == 0) return ERROR_FILE_NOT_FOUND;
  return txn.Commit();
}

// With both buffer sizes 0: the largest name (bytes with terminator) and data sizes.
uint32_t EnumMaxima(int64_t printer, LPDWORD pcbValueName, LPDWORD pcbData) {
  DbStmt r("SELECT name, length(data) FROM spl_data WHERE printer=? AND ukey=?");
  if (!r) return ERROR_GEN_FAILURE;
  sqlite3_bind_int64(r.stmt(), 1, printer);
  BindText(r.stmt(), 2, Fold(kDriverDataKey));
  DWORD maxName = 0, maxData = 0;
  bool any = false;
  int rc;
  while ((rc = sqlite3_step(r.stmt())) == SQLITE_ROW) {
    any = true;
    DWORD nameBytes = (DWORD)sqlite3_column_bytes16(r.stmt(), 0) + sizeof(WCHAR);
    DWORD dataBytes = (DWORD)sqlite3_column_int64(r.stmt(), 1);
    if (nameBytes > maxName) maxName = nameBytes;
    if (dataBytes > maxData) maxData = dataBytes;
  }
  if (rc != SQLITE_DONE) return DbError(rc);
  if (!any) return ERROR_NO_MORE_ITEMS;
  *pcbValueName = maxName;
  *pcbData = maxData;
  return 0;
}

uint32_t EnumData(HANDLE h, DWORD index, LPWSTR pValueName, DWORD cbValueName, LPDWORD pcbValueName, LPDWORD pType,
                  LPBYTE pData, DWORD cbData, LPDWORD pcbData) {
  PrinterRef ref;
  if (uint32_t e = LookupPrinterHandle(h, ref)) return e;
  if (!pcbValueName || !pcbData) return RPC_X_NULL_REF_POINTER;
  if ((!pValueName && cbValueName) || (!pData && cbData)) return ERROR_INVALID_USER_BUFFER;
  if (uint32_t e = Ready()) return e;
  std::lock_guard<std::recursive_mutex> g(DbLock());
  if (!PrinterExists(ref.id)) return ERROR_INVALID_HANDLE;
  // With just one size 0 the call goes on below as an ordinary request for the value at index.
  if (cbValueName == 0 && cbData == 0) return EnumMaxima(ref.id, pcbValueName, pcbData);
  // The index is a position in rowid order, not a lasting number: once the value at 0 is deleted,
  // the one that was at 1 answers to 0.
  DbStmt q("SELECT name, type, data FROM spl_data WHERE printer=? AND ukey=? ORDER BY rowid LIMIT 1 OFFSET ?");
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_stmt *st = q.stmt();
  sqlite3_bind_int64(st, 1, ref.id);
  BindText(st, 2, Fold(kDriverDataKey));
  sqlite3_bind_int64(st, 3, index);
  int rc = sqlite3_step(st);
  if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? ERROR_NO_MORE_ITEMS : DbError(rc);
  OptText name = ColumnOptText(st, 0);
  DWORD nameBytes = (DWORD)((name->size() + 1) * sizeof(WCHAR));
  DWORD dataBytes = (DWORD)sqlite3_column_bytes(st, 2);
  *pcbValueName = nameBytes;
  *pcbData = dataBytes;
  if (pType) *pType = (DWORD)sqlite3_column_int64(st, 1);
  // Both buffers must fit or neither is written; the sizes and type are already set for a retry.
  if (cbValueName < nameBytes || cbData < dataBytes) return ERROR_MORE_DATA;
  memcpy(pValueName, name->c_str(), nameBytes);
  if (dataBytes) memcpy(pData, sqlite3_column_blob(st, 2), dataBytes);
  return 0;
}

}  // namespace

}  // namespace plat::spool

using namespace plat::spool;

DWORD WINAPI GetPrinterDataW(HANDLE hPrinter, LPWSTR pValueName, LPDWORD pType, LPBYTE pData, DWORD nSize,
                             LPDWORD pcbNeeded) {
  return GetData(hPrinter, kDriverDataKey, pValueName, pType, pData, nSize, pcbNeeded);
}

// Reads under the caller's key; a null or empty key is refused with ERROR_INVALID_PARAMETER.
DWORD WINAPI GetPrinterDataExW(HANDLE hPrinter, LPCWSTR pKeyName, LPCWSTR pValueName, LPDWORD pType, LPBYTE pData,
                               DWORD nSize, LPDWORD pcbNeeded) {
  return GetData(hPrinter, pKeyName, pValueName, pType, pData, nSize, pcbNeeded);
}

DWORD WINAPI SetPrinterDataW(HANDLE hPrinter, LPWSTR pValueName, DWORD Type, LPBYTE pData, DWORD cbData) {
  return SetData(hPrinter, pValueName, Type, pData, cbData);
}

DWORD WINAPI DeletePrinterDataW(HANDLE hPrinter, LPWSTR pValueName) { return DeleteData(hPrinter, pValueName); }

DWORD WINAPI EnumPrinterDataW(HANDLE hPrinter, DWORD dwIndex, LPWSTR pValueName, DWORD cbValueName,
                              LPDWORD pcbValueName, LPDWORD pType, LPBYTE pData, DWORD cbData, LPDWORD pcbData) {
  return EnumData(hPrinter, dwIndex, pValueName, cbValueName, pcbValueName, pType, pData, cbData, pcbData);
}
