// Forms of the machine: the built-in forms, numbered like the DMPAPER paper sizes they match.
#include <string>

#include "platform/internal/db.h"
#include "platform/winspool/spool.h"

namespace plat::spool {

namespace {

struct BuiltinForm {
  const char16_t *name;
  LONG cx, cy;  // thousandths of a millimetre
};

// Row i is paper size i + 1; the whole sheet is imageable.
constexpr BuiltinForm kBuiltinForms[] = {
    {u"Letter", 215900, 279400},  // 0
    {u"Letter Small", 215900, 279400},
    {u"Tabloid", 279400, 431800},
    {u"Ledger", 431800, 279400},
    {u"Legal", 215900, 355600},
    {u"Statement", 139700, 215900},  // 5
    {u"Executive", 184150, 266700},
    {u"A3", 297000, 420000},
    {u"A4", 210000, 297000},
    {u"A4 Small", 210000, 297000},
    {u"A5", 148000, 210000},  // 10
    {u"B4 (JIS)", 257000, 364000},
    {u"B5 (JIS)", 182000, 257000},
    {u"Folio", 215900, 330200},
    {u"Quarto", 215000, 275000},
    {u"10x14", 254000, 355600},  // 15
    {u"11x17", 279400, 431800},
    {u"Note", 215900, 279400},
    {u"Envelope #9", 98425, 225425},
    {u"Envelope #10", 104775, 241300},
    {u"Envelope #11", 114300, 263525},  // 20
    {u"Envelope #12", 120650, 279400},
    {u"Envelope #14", 127000, 292100},
    {u"C size sheet", 431800, 558800},
    {u"D size sheet", 558800, 863600},
    {u"E size sheet", 863600, 1117600},  // 25
    {u"Envelope DL", 110000, 220000},
    {u"Envelope C5", 162000, 229000},
    {u"Envelope C3", 324000, 458000},
    {u"Envelope C4", 229000, 324000},
    {u"Envelope C6", 114000, 162000},  // 30
    {u"Envelope C65", 114000, 229000},
    {u"Envelope B4", 250000, 353000},
    {u"Envelope B5", 176000, 250000},
    {u"Envelope B6", 176000, 125000},
    {u"Envelope", 110000, 230000},  // 35
    {u"Envelope Monarch", 98425, 190500},
    {u"6 3/4 Envelope", 92075, 165100},
    {u"US Std Fanfold", 377825, 279400},
    {u"German Std Fanfold", 215900, 304800},
    {u"German Legal Fanfold", 215900, 330200},  // 40
};
static_assert(std::size(kBuiltinForms) == 41, "the forms of paper sizes 1 (Letter) to 41 (German Legal Fanfold)");

// The forms table, filled with the built-in forms when it is made.
const std::string &Schema() {
  static const std::string *sql = [] {
    std::string s =
        "CREATE TABLE IF NOT EXISTS spl_forms("
        "  seq INTEGER PRIMARY KEY, name TEXT NOT NULL, flags INTEGER NOT NULL,"
        "  cx INTEGER NOT NULL, cy INTEGER NOT NULL, l INTEGER NOT NULL, t INTEGER NOT NULL,"
        "  r INTEGER NOT NULL, b INTEGER NOT NULL);"
        "INSERT OR IGNORE INTO spl_forms VALUES";
    for (size_t i = 0; i < std::size(kBuiltinForms); i++) {
      const BuiltinForm &f = kBuiltinForms[i];
      std::string name;
      for (const char16_t *c = f.name; *c; c++) name += (char)*c;  // the names are ASCII
      s += (i ? ",(" : "(") + std::to_string(i + 1) + ",'" + name + "'," + std::to_string(FORM_BUILTIN) + "," +
           std::to_string(f.cx) + "," + std::to_string(f.cy) + ",0,0," + std::to_string(f.cx) + "," +
           std::to_string(f.cy) + ")";
    }
    return new std::string(s + ";");
  }();
  return *sql;
}

// The enumeration's answer under the records' stamp; used under DbLock().
KeptAnswers &KeptForms() {
  static auto *kept = new KeptAnswers;  // never destroyed: forms may be asked for at exit
  return *kept;
}

uint32_t EnumForms(HANDLE h, DWORD Level, LPBYTE buf, DWORD cb, LPDWORD pcbNeeded, LPDWORD pcReturned) {
  PrinterRef ref;
  if (uint32_t e = LookupPrinterHandle(h, ref)) return e;
  if (Level != 1) return ERROR_INVALID_LEVEL;
  if (pcReturned) *pcReturned = 0;
  if (!pcbNeeded || !pcReturned) return RPC_X_NULL_REF_POINTER;
  if (uint32_t e = DbEnsureSchema("winspool.forms", Schema().c_str())) return e;
  std::lock_guard<std::recursive_mutex> g(DbLock());
  // The forms change only with the records: an enumeration under the stamp of the last one
  // gives its answer again (a caller asks for the size, then for the forms).
  const DbStamp now = DbCurrentStamp();
  const KeptAnswers::Answer *answer = KeptForms().Find(now, 0);
  if (!answer) {
    DbStmt q("SELECT name, flags, cx, cy, l, t, r, b FROM spl_forms ORDER BY seq");
    if (!q) return ERROR_GEN_FAILURE;
    sqlite3_stmt *st = q.stmt();
    Packer p;
    DWORD count = 0;
    std::vector<std::pair<size_t, OptText>> names;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      FORM_INFO_1W rec = {};
      rec.Flags = (DWORD)sqlite3_column_int64(st, 1);
      rec.Size = {(LONG)sqlite3_column_int64(st, 2), (LONG)sqlite3_column_int64(st, 3)};
      rec.ImageableArea = {(LONG)sqlite3_column_int64(st, 4), (LONG)sqlite3_column_int64(st, 5),
                           (LONG)sqlite3_column_int64(st, 6), (LONG)sqlite3_column_int64(st, 7)};
      size_t at = p.Record(&rec, sizeof rec);
      names.emplace_back(at + offsetof(FORM_INFO_1W, pName), ColumnOptText(st, 0));
      count++;
    }
    if (rc != SQLITE_DONE) return DbError(rc);
    // All records first, then their names.
    for (auto &n : names) p.String(n.first, n.second);
    answer = &KeptForms().Keep(now, 0, std::move(p), count);
  }
  uint32_t e = Deliver(answer->packed, buf, cb, pcbNeeded);
  if (!e) *pcReturned = answer->count;
  return e;
}

}  // namespace

}  // namespace plat::spool

using namespace plat::spool;

BOOL WINAPI EnumFormsW(HANDLE hPrinter, DWORD Level, LPBYTE pForm, DWORD cbBuf, LPDWORD pcbNeeded,
                       LPDWORD pcReturned) {
  return Finish(EnumForms(hPrinter, Level, pForm, cbBuf, pcbNeeded, pcReturned));
}
