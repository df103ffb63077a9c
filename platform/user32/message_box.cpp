// Message boxes and their scripted responder (zeptsim/ui.h).
//
// A box takes the oldest answer queued for the user logged on to the session, else its default
// button (MB_DEFBUTTON1-3 counted among the box's buttons; one past them is the first button,
// as on Windows). Each box is logged for that user. Queue and log are rows of the machine's
// state, so a box shown by one process takes an answer queued by another.
//
// The box is a dialog window (caption, text, one push button per answer) run modally: when its
// loop would wait and the scripted input's idle handler has nothing to do, the box presses the
// responder's answer, so a handler can look at (or shoot) the box first. Input that presses
// another button answers that button instead; Esc answers IDCANCEL on a box with a Cancel
// button, IDOK on an MB_OK box, and nothing on the others.
//
// Caveats: MB_HELP's Help button is not shown; the box has no icon. Without a machine a box
// answers its default button and is not logged. A box that cannot be built still answers.
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <mutex>
#include <string>

#include "platform/internal/db.h"
#include "platform/internal/identity.h"
#include "platform/user32/window_table.h"
#include "windows.h"
#include "zeptsim/ui.h"

namespace {

using plat::DbStmt;

const char kSchema[] =
    "CREATE TABLE IF NOT EXISTS ui_answers("
    "  id INTEGER PRIMARY KEY AUTOINCREMENT, sid TEXT NOT NULL, answer INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS ui_log("
    "  id INTEGER PRIMARY KEY AUTOINCREMENT, sid TEXT NOT NULL, sequence INTEGER NOT NULL,"
    "  caption BLOB NOT NULL, text BLOB NOT NULL, type INTEGER NOT NULL, answer INTEGER NOT NULL,"
    "  how INTEGER NOT NULL, queued INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS ui_log_sid ON ui_log(sid, id);";

// The buttons of each box kind (MB_OK ... MB_CANCELTRYCONTINUE), left to right.
struct BoxKind {
  int buttons[3];
  int count;
};
constexpr BoxKind kKinds[] = {
    {{IDOK}, 1},
    {{IDOK, IDCANCEL}, 2},
    {{IDABORT, IDRETRY, IDIGNORE}, 3},
    {{IDYES, IDNO, IDCANCEL}, 3},
    {{IDYES, IDNO}, 2},
    {{IDRETRY, IDCANCEL}, 2},
    {{IDCANCEL, IDTRYAGAIN, IDCONTINUE}, 3},
};
static_assert(std::size(kKinds) == MB_CANCELTRYCONTINUE + 1, "one row per box kind");

bool IsAnswer(int a) { return (a >= IDOK && a <= IDNO) || a == IDTRYAGAIN || a == IDCONTINUE; }

uint32_t Ready() {
  {
    std::lock_guard<std::recursive_mutex> g(plat::DbLock());
    if (!plat::Db()) return ERROR_PATH_NOT_FOUND;
  }
  return plat::DbEnsureSchema("ui", kSchema);
}

std::string SidOfUser() { return plat::SessionUserIdentity().sid; }

void BindSid(sqlite3_stmt *st, int i, const std::string &sid) {
  sqlite3_bind_text(st, i, sid.c_str(), (int)sid.size(), SQLITE_TRANSIENT);
}

void BindWide(sqlite3_stmt *st, int i, const std::u16string &s) {
  sqlite3_bind_blob(st, i, s.data(), (int)(s.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
}

std::u16string ColumnWide(sqlite3_stmt *st, int i) {
  const void *p = sqlite3_column_blob(st, i);
  size_t n = (size_t)sqlite3_column_bytes(st, i) / sizeof(char16_t);
  std::u16string s(n, u'\0');
  if (n) memcpy(s.data(), p, n * sizeof(char16_t));
  return s;
}

// Takes the answer for a box of `type` and logs the box. `answer` is the default button when
// the responder cannot be reached.
uint32_t Respond(const std::u16string &caption, const std::u16string &text, UINT type, int &answer) {
  const BoxKind &kind = kKinds[type & MB_TYPEMASK];
  int index = (int)((type & MB_DEFMASK) >> 8);
  answer = kind.buttons[index < kind.count ? index : 0];
  if (uint32_t e = Ready()) return e;
  std::string sid = SidOfUser();
  plat::DbTxn txn;
  if (!txn.ok()) return ERROR_BUSY;
  int queued = 0;
  DWORD how = ZEPT_UI_ANSWER_DEFAULT;
  {
    DbStmt q("SELECT id, answer FROM ui_answers WHERE sid=? ORDER BY id LIMIT 1");
    if (!q) return ERROR_GEN_FAILURE;
    BindSid(q.stmt(), 1, sid);
    int rc = sqlite3_step(q.stmt());
    if (rc == SQLITE_ROW) {
      int64_t id = sqlite3_column_int64(q.stmt(), 0);
      queued = sqlite3_column_int(q.stmt(), 1);
      DbStmt d("DELETE FROM ui_answers WHERE id=?");
      if (!d) return ERROR_GEN_FAILURE;
      sqlite3_bind_int64(d.stmt(), 1, id);
      if ((rc = sqlite3_step(d.stmt())) != SQLITE_DONE) return plat::DbError(rc);
      how = ZEPT_UI_ANSWER_NOT_OFFERED;
      for (int i = 0; i < kind.count; i++)
        if (kind.buttons[i] == queued) how = ZEPT_UI_ANSWER_QUEUED, answer = queued;
    } else if (rc != SQLITE_DONE) {
      return plat::DbError(rc);
    }
  }
  DbStmt ins(
      "INSERT INTO ui_log(sid, sequence, caption, text, type, answer, how, queued)"
      " VALUES(?1, IFNULL((SELECT MAX(sequence) FROM ui_log WHERE sid=?1), 0) + 1, ?2, ?3, ?4, ?5, ?6, ?7)");
  if (!ins) return ERROR_GEN_FAILURE;
  BindSid(ins.stmt(), 1, sid);
  BindWide(ins.stmt(), 2, caption);
  BindWide(ins.stmt(), 3, text);
  sqlite3_bind_int64(ins.stmt(), 4, type);
  sqlite3_bind_int(ins.stmt(), 5, answer);
  sqlite3_bind_int(ins.stmt(), 6, (int)how);
  sqlite3_bind_int(ins.stmt(), 7, queued);
  int rc = sqlite3_step(ins.stmt());
  if (rc != SQLITE_DONE) return plat::DbError(rc);
  DbStmt trim(
      "DELETE FROM ui_log WHERE sid=?1 AND id <= (SELECT id FROM ui_log WHERE sid=?1 ORDER BY id DESC LIMIT 1"
      " OFFSET ?2)");
  if (!trim) return ERROR_GEN_FAILURE;
  BindSid(trim.stmt(), 1, sid);
  sqlite3_bind_int(trim.stmt(), 2, ZEPT_UI_LOG_KEEP);
  if ((rc = sqlite3_step(trim.stmt())) != SQLITE_DONE) return plat::DbError(rc);
  return txn.Commit();
}

uint32_t Queue(const int *answers, DWORD count) {
  if (!answers || count == 0 || count > ZEPT_UI_QUEUE_MAX) return ERROR_INVALID_PARAMETER;
  for (DWORD i = 0; i < count; i++)
    if (!IsAnswer(answers[i])) return ERROR_INVALID_PARAMETER;
  if (uint32_t e = Ready()) return e;
  std::string sid = SidOfUser();
  plat::DbTxn txn;
  if (!txn.ok()) return ERROR_BUSY;
  for (DWORD i = 0; i < count; i++) {
    DbStmt q("INSERT INTO ui_answers(sid, answer) VALUES(?, ?)");
    if (!q) return ERROR_GEN_FAILURE;
    BindSid(q.stmt(), 1, sid);
    sqlite3_bind_int(q.stmt(), 2, answers[i]);
    int rc = sqlite3_step(q.stmt());
    if (rc != SQLITE_DONE) return plat::DbError(rc);
  }
  return txn.Commit();
}

uint32_t Count(const char *sql, DWORD &n) {
  n = 0;
  if (uint32_t e = Ready()) return e;
  std::lock_guard<std::recursive_mutex> g(plat::DbLock());
  DbStmt q(sql);
  if (!q) return ERROR_GEN_FAILURE;
  BindSid(q.stmt(), 1, SidOfUser());
  int rc = sqlite3_step(q.stmt());
  if (rc != SQLITE_ROW) return plat::DbError(rc);
  n = (DWORD)sqlite3_column_int64(q.stmt(), 0);
  return 0;
}

uint32_t Entry(DWORD index, ZEPT_UI_LOG_ENTRY *entry, LPWSTR caption, DWORD cchCaption, LPWSTR text, DWORD cchText) {
  if (!entry || (!caption && cchCaption) || (!text && cchText)) return ERROR_INVALID_PARAMETER;
  if (uint32_t e = Ready()) return e;
  std::lock_guard<std::recursive_mutex> g(plat::DbLock());
  DbStmt q("SELECT sequence, caption, text, type, answer, how, queued FROM ui_log WHERE sid=? ORDER BY id LIMIT 1 OFFSET ?");
  if (!q) return ERROR_GEN_FAILURE;
  BindSid(q.stmt(), 1, SidOfUser());
  sqlite3_bind_int64(q.stmt(), 2, index);
  int rc = sqlite3_step(q.stmt());
  if (rc == SQLITE_DONE) return ERROR_INVALID_INDEX;
  if (rc != SQLITE_ROW) return plat::DbError(rc);
  std::u16string cap = ColumnWide(q.stmt(), 1), body = ColumnWide(q.stmt(), 2);
  memset(entry, 0, sizeof *entry);
  entry->sequence = (DWORD)sqlite3_column_int64(q.stmt(), 0);
  entry->type = (UINT)sqlite3_column_int64(q.stmt(), 3);
  entry->answer = sqlite3_column_int(q.stmt(), 4);
  entry->how = (DWORD)sqlite3_column_int(q.stmt(), 5);
  entry->queued = sqlite3_column_int(q.stmt(), 6);
  entry->captionLength = (DWORD)cap.size();
  entry->textLength = (DWORD)body.size();
  if ((caption && cchCaption <= cap.size()) || (text && cchText <= body.size())) return ERROR_INSUFFICIENT_BUFFER;
  if (caption) memcpy(caption, cap.c_str(), (cap.size() + 1) * sizeof(WCHAR));
  if (text) memcpy(text, body.c_str(), (body.size() + 1) * sizeof(WCHAR));
  return 0;
}

// The texts of the answers' buttons.
const char16_t *ButtonText(int id) {
  static constexpr struct {
    int id;
    const char16_t *text;
  } kTexts[] = {
      {IDOK, u"OK"},        {IDCANCEL, u"Cancel"},        {IDABORT, u"&Abort"},      {IDRETRY, u"&Retry"}, {IDIGNORE, u"&Ignore"},
      {IDYES, u"&Yes"},     {IDNO, u"&No"},               {IDTRYAGAIN, u"&Try Again"}, {IDCONTINUE, u"&Continue"},
  };
  for (const auto &t : kTexts)
    if (t.id == id) return t.text;
  return u"";
}

// Layout of a box, in pixels.
constexpr int kMargin = 12, kButtonWidth = 75, kButtonHeight = 23, kButtonGap = 6, kCharWidth = 7, kLineHeight = 16;

INT_PTR CALLBACK BoxProc(HWND h, UINT msg, WPARAM wParam, LPARAM) {
  if (msg != WM_COMMAND) return FALSE;
  int id = LOWORD(wParam);
  UINT type = (UINT)GetWindowLongPtrW(h, GWLP_USERDATA);
  const BoxKind &kind = kKinds[type & MB_TYPEMASK];
  bool offered = false, hasCancel = false;
  for (int i = 0; i < kind.count; i++) {
    offered = offered || kind.buttons[i] == id;
    hasCancel = hasCancel || kind.buttons[i] == IDCANCEL;
  }
  if (id == IDCANCEL && !hasCancel && (type & MB_TYPEMASK) == MB_OK) id = IDOK, offered = true;
  if (offered) EndDialog(h, id);
  return TRUE;
}

// Builds the box's window (hidden); null when it cannot be built.
HWND BuildBox(HWND owner, const std::u16string &caption, const std::u16string &text, UINT type) {
  const BoxKind &kind = kKinds[type & MB_TYPEMASK];
  int lines = 1, longest = 0, run = 0;
  for (char16_t c : text) {
    if (c == u'\n') lines++, run = 0;
    else longest = std::max(longest, ++run);
  }
  int textWidth = std::min(longest * kCharWidth, 600), textHeight = std::min(lines * kLineHeight, 500);
  int buttonsWidth = kind.count * kButtonWidth + (kind.count - 1) * kButtonGap;
  int cx = std::max(textWidth, buttonsWidth) + 2 * kMargin;
  int cy = textHeight + kButtonHeight + 3 * kMargin;
  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  RECT frame = {0, 0, cx, cy};
  AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
  int w = frame.right - frame.left, hgt = frame.bottom - frame.top;
  HWND box = CreateWindowExW(WS_EX_DLGMODALFRAME, u"#32770", caption.c_str(), style, (1024 - w) / 2, (768 - hgt) / 2, w,
                             hgt, owner, nullptr, nullptr, nullptr);
  if (!box) return nullptr;
  SetWindowLongPtrW(box, GWLP_USERDATA, (LONG_PTR)type);
  SetWindowLongPtrW(box, DWLP_DLGPROC, (LONG_PTR)BoxProc);
  HWND label = CreateWindowExW(WS_EX_NOPARENTNOTIFY, u"Static", text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT, kMargin,
                               kMargin, textWidth, textHeight, box, (HMENU)(LONG_PTR)0xFFFF, nullptr, nullptr);
  int index = (int)((type & MB_DEFMASK) >> 8);
  int def = kind.buttons[index < kind.count ? index : 0];
  int x = cx - kMargin - buttonsWidth, y = cy - kMargin - kButtonHeight;
  bool built = label != nullptr;
  for (int i = 0; i < kind.count && built; i++) {
    DWORD bs = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == 0 ? WS_GROUP : 0) | (kind.buttons[i] == def ? 1 : 0);
    built = CreateWindowExW(WS_EX_NOPARENTNOTIFY, u"Button", ButtonText(kind.buttons[i]), bs, x, y, kButtonWidth,
                            kButtonHeight, box, (HMENU)(LONG_PTR)kind.buttons[i], nullptr, nullptr) != nullptr;
    x += kButtonWidth + kButtonGap;
  }
  if (!built) {
    DestroyWindow(box);
    return nullptr;
  }
  SendMessageW(box, DM_SETDEFID, (WPARAM)def, 0);
  plat::user::WithDialogFocus(box, GetDlgItem(box, def));
  return box;
}

BOOL Finish(uint32_t e) {
  if (e) SetLastError(e);
  return e ? FALSE : TRUE;
}

}  // namespace

WINUSERAPI int WINAPI MessageBoxW(HWND hWnd, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType) {
  if (hWnd && !IsWindow(hWnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if ((uType & MB_TYPEMASK) > MB_CANCELTRYCONTINUE) {
    SetLastError(ERROR_INVALID_MSGBOX_STYLE);
    return 0;
  }
  std::u16string caption = lpCaption ? std::u16string(lpCaption) : std::u16string(u"Error");
  std::u16string text = lpText ? std::u16string(lpText) : std::u16string();
  int answer = 0;
  DWORD saved = GetLastError();
  Respond(caption, text, uType, answer);  // an unreachable responder leaves the default button
  HWND owner = hWnd ? GetAncestor(hWnd, GA_ROOT) : nullptr;
  if (HWND box = BuildBox(owner, caption, text, uType)) {
    INT_PTR pressed = plat::user::DialogRun(box, owner, answer);
    if (pressed) answer = (int)pressed;
  }
  SetLastError(saved);
  return answer;
}

ZEPTSIMAPI BOOL ZeptUiQueueAnswers(const int *answers, DWORD count) { return Finish(Queue(answers, count)); }

ZEPTSIMAPI DWORD ZeptUiPendingAnswers(void) {
  DWORD n = 0;
  if (uint32_t e = Count("SELECT COUNT(*) FROM ui_answers WHERE sid=?", n)) {
    SetLastError(e);
    return (DWORD)-1;
  }
  return n;
}

ZEPTSIMAPI DWORD ZeptUiLogCount(void) {
  DWORD n = 0;
  if (uint32_t e = Count("SELECT COUNT(*) FROM ui_log WHERE sid=?", n)) {
    SetLastError(e);
    return (DWORD)-1;
  }
  return n;
}

ZEPTSIMAPI BOOL ZeptUiLogEntry(DWORD index, ZEPT_UI_LOG_ENTRY *entry, LPWSTR caption, DWORD cchCaption, LPWSTR text,
                               DWORD cchText) {
  return Finish(Entry(index, entry, caption, cchCaption, text, cchText));
}
