// EDIT: selection ranges, the text limit with EN_MAXTEXT, notification order, password
// characters and the style that tells a password control, ES_NUMBER and ES_READONLY, the
// modification flag and undo, lines of a multi-line control, the clipboard messages and the
// caret keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/user32/ctl_test_parent.h"

namespace test_ctl_edit {

namespace {

using namespace ctltest;

// Takes the length from the return value, clamped at 0 before the cast, because a negative int
// would become a huge size_t. The 512 includes the terminator, so longer text comes back cut to
// 511 characters.
std::u16string Text(HWND h) {
  WCHAR buf[512] = {};
  int n = GetWindowTextW(h, buf, 512);
  return std::u16string(buf, (size_t)std::max(n, 0));
}

// Both values start as 0xdeadbeef, so a control that leaves an out parameter unwritten fails the
// comparison instead of passing as a 0.
std::pair<DWORD, DWORD> Sel(HWND h) {
  DWORD a = 0xdeadbeef, b = 0xdeadbeef;
  SendMessageW(h, EM_GETSEL, (WPARAM)&a, (LPARAM)&b);
  return {a, b};
}

// WS_BORDER is added to whatever style the caller gives. Tests that compare ids, or keep several
// controls side by side, can pass their own id in place of 5.
HWND MakeEdit(HWND parent, DWORD style, const char16_t *text = u"", int id = 5) {
  return MakeControl(parent, u"Edit", text, style | WS_BORDER, 10, 10, 300, 100, id);
}

// An ASSERT here returns from this helper only, so the calling test goes on after a failure. The
// clipboard has to be opened and emptied before data can be set, and closed again before
// GetClipboard can open it.
void PutClipboard(HWND owner, const std::u16string &t) {
  ASSERT_TRUE(OpenClipboard(owner));
  ASSERT_TRUE(EmptyClipboard());
  // The size is in bytes and includes the terminator that CF_UNICODETEXT needs: "one" takes (3 +
  // 1) * 2 = 8. SetClipboardData wants movable memory, hence the lock around the copy. Once the
  // call succeeds the system owns the block, so it is not freed here.
  HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, (t.size() + 1) * 2);
  memcpy(GlobalLock(g), t.c_str(), (t.size() + 1) * 2);
  GlobalUnlock(g);
  ASSERT_NE(SetClipboardData(CF_UNICODETEXT, g), nullptr);
  ASSERT_TRUE(CloseClipboard());
}

std::u16string GetClipboard() {
  if (!OpenClipboard(nullptr)) return u"<closed>";
  std::u16string out = u"<none>";
  if (HANDLE h = GetClipboardData(CF_UNICODETEXT)) {
    // The characters are copied into the string while the block is locked and the clipboard open.
    // The handle still belongs to the clipboard and must not be freed.
    out = (const char16_t *)GlobalLock(h);
    GlobalUnlock(h);
  }
  CloseClipboard();
  return out;
}

// All rows run on one control, so a row can depend on the one before it. The sixth, {-1, 4},
// expects 10, 10 only because {99, 99} has just put the caret at the end of the ten characters.
TEST_F(CtlTest, EditSelectionRanges) {
  HWND e = MakeEdit(parent, ES_AUTOHSCROLL, u"0123456789");
  ASSERT_NE(e, nullptr);
  const struct {
    int start, end;
    DWORD a, b;
  } rows[] = {
      {2, 5, 2, 5},
      {5, 2, 2, 5},    // answered in order
      {0, -1, 0, 10},  // all
      {3, 99, 3, 10},  // cut to the text
      {99, 99, 10, 10},  // 5
      {-1, 4, 10, 10},   // -1 start: no selection, the caret stays
      {7, 7, 7, 7},
      {4, 0, 0, 4},
  };
  // Failure messages print i, which counts from zero, while the marks in the tables count from
  // one: the row marked 5 fails as "row 4".
  for (size_t i = 0; i < std::size(rows); i++) {
    // The cast through INT_PTR carries the sign into the full width of WPARAM, so that -1 arrives
    // as -1 on 64-bit builds too.
    SendMessageW(e, EM_SETSEL, (WPARAM)(INT_PTR)rows[i].start, (LPARAM)rows[i].end);
    auto [a, b] = Sel(e);
    EXPECT_EQ(a, rows[i].a) << "row " << i;
    EXPECT_EQ(b, rows[i].b) << "row " << i;
    // EM_GETSEL also answers with the range packed into its result, start in the low word and end
    // in the high word, and accepts null for both pointers. For 2 and 5 that is 0x00050002.
    EXPECT_EQ(SendMessageW(e, EM_GETSEL, 0, 0), MAKELRESULT(rows[i].a, rows[i].b)) << "row " << i;
  }
}

// The room for new text is the limit less what remains once the selection is gone. In the fourth
// row, limit 5, "abcde" without "bc" leaves 3, so 2 of the 3 characters of "XYZ" go in and
// EN_MAXTEXT is sent once.
TEST_F(CtlTest, EditLimitCutsWhatTheUserAddsAndSaysSo) {
  const struct {
    WPARAM limit;
    const char16_t *start;
    int selStart, selEnd;
    const char16_t *insert;  // EM_REPLACESEL
    const char16_t *result;
    int maxText;
  } rows[] = {
      {5, u"abc", 3, 3, u"de", u"abcde", 0},
      {5, u"abc", 3, 3, u"defg", u"abcde", 1},
      {5, u"abcde", 5, 5, u"x", u"abcde", 1},
      {5, u"abcde", 1, 3, u"XYZ", u"aXYde", 1},  // two fit where "bc" was
      {3, u"abcdef", 0, 0, u"x", u"abcdef", 1},   // 5: text set beyond the limit stays
      {3, u"abcdef", 0, 6, u"xyzw", u"xyz", 1},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    Log().clear();
    HWND e = MakeEdit(parent, ES_AUTOHSCROLL, rows[i].start, 30 + (int)i);
    ASSERT_NE(e, nullptr) << "row " << i;
    // The limit is set after the control has its text. The fifth row needs that order: six
    // characters are already there when the limit becomes 3.
    SendMessageW(e, EM_LIMITTEXT, rows[i].limit, 0);
    EXPECT_EQ((WPARAM)SendMessageW(e, EM_GETLIMITTEXT, 0, 0), rows[i].limit) << "row " << i;
    SendMessageW(e, EM_SETSEL, rows[i].selStart, rows[i].selEnd);
    // Drops whatever creation and the selection logged, so that the codes counted below come from
    // EM_REPLACESEL alone.
    Log().clear();
    SendMessageW(e, EM_REPLACESEL, TRUE, (LPARAM)rows[i].insert);
    EXPECT_EQ(Narrow(Text(e)), Narrow(rows[i].result)) << "row " << i;
    int maxText = 0;
    // Adds 1 for each EN_MAXTEXT and ignores the other codes, since a partly accepted insertion
    // also sends its change notifications.
    for (int c : Codes(e)) maxText += c == EN_MAXTEXT;
    EXPECT_EQ(maxText, rows[i].maxText) << "row " << i;
    DestroyWindow(e);
  }
  // Typing into a full control: nothing added, EN_MAXTEXT, no change notifications.
  HWND e = MakeEdit(parent, ES_AUTOHSCROLL, u"");
  SendMessageW(e, EM_LIMITTEXT, 2, 0);
  Log().clear();
  // With a limit of 2, "a" and "b" each bring the pair EN_UPDATE, EN_CHANGE. "c" finds no room and
  // brings EN_MAXTEXT alone.
  Type(e, u"abc");
  EXPECT_EQ(Narrow(Text(e)), "ab");
  std::vector<int> want = {EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE, EN_MAXTEXT};
  EXPECT_EQ(Codes(e), want);
  // Limit 0 sets the largest.
  SendMessageW(e, EM_LIMITTEXT, 0, 0);
  EXPECT_EQ(SendMessageW(e, EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE);
  HWND m = MakeEdit(parent, ES_MULTILINE, u"");
  SendMessageW(m, EM_LIMITTEXT, 0, 0);
  // The cast to DWORD keeps the low 32 bits, so the comparison does not depend on how the value
  // was widened to LRESULT.
  EXPECT_EQ((DWORD)SendMessageW(m, EM_GETLIMITTEXT, 0, 0), 0xFFFFFFFFu);
}

// The rows share two controls and run in order, each with a cleared log. An empty list of codes is
// a claim too: backspace at the start and a mere selection must send nothing.
TEST_F(CtlTest, EditNotificationsInOrder) {
  HWND single = MakeEdit(parent, ES_AUTOHSCROLL, u"", 1);
  HWND multi = MakeEdit(parent, ES_MULTILINE, u"", 2);
  ASSERT_TRUE(single && multi);
  const struct {
    const char *what;
    HWND h;
    // The lambdas capture nothing, so they convert to plain function pointers and get the control
    // as their argument.
    void (*act)(HWND);
    std::vector<int> codes;
  } rows[] = {
      {"type", single, [](HWND h) { Type(h, u"a"); }, {EN_UPDATE, EN_CHANGE}},
      {"settext single", single, [](HWND h) { SetWindowTextW(h, u"xy"); }, {EN_UPDATE, EN_CHANGE}},
      {"settext multi", multi, [](HWND h) { SetWindowTextW(h, u"xy"); }, {EN_UPDATE}},
      {"replacesel", single, [](HWND h) { SendMessageW(h, EM_REPLACESEL, TRUE, (LPARAM)u"z"); }, {EN_UPDATE, EN_CHANGE}},
      {"backspace at start", single, [](HWND h) { SendMessageW(h, EM_SETSEL, 0, 0); Type(h, u"\b"); }, {}},  // 5
      {"selection only", single, [](HWND h) { SendMessageW(h, EM_SETSEL, 0, 2); }, {}},
      {"focus", single, [](HWND h) { SetFocus(h); }, {EN_SETFOCUS}},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    Log().clear();
    rows[i].act(rows[i].h);
    EXPECT_EQ(Codes(rows[i].h), rows[i].codes) << "row " << i << " " << rows[i].what;
  }
  Log().clear();
  // The last row left the focus in the single-line control, so this one call must send
  // EN_KILLFOCUS from it and EN_SETFOCUS from the multi-line one.
  SetFocus(multi);
  std::vector<int> lost = {EN_KILLFOCUS};
  EXPECT_EQ(Codes(single), lost);
  std::vector<int> got = {EN_SETFOCUS};
  EXPECT_EQ(Codes(multi), got);
  // Notifications carry the control's id and handle.
  for (const Event &e : Of(WM_COMMAND)) EXPECT_EQ(e.id, e.from == single ? 1 : 2);
}

// The rows build on each other: p goes from '*' to '#' to none. On a single-line control
// ES_PASSWORD follows the character, on when one is set and off at 0. The multi-line control keeps
// the style it was made with, though its character reads 0.
TEST_F(CtlTest, EditPasswordCharacterAndStyle) {
  HWND p = MakeEdit(parent, ES_PASSWORD | ES_AUTOHSCROLL, u"secret");
  HWND plain = MakeEdit(parent, ES_AUTOHSCROLL, u"open", 6);
  HWND multi = MakeEdit(parent, ES_MULTILINE | ES_PASSWORD, u"lines", 7);
  ASSERT_TRUE(p && plain && multi);
  const struct {
    HWND h;
    WPARAM set;          // EM_SETPASSWORDCHAR (0xFFFF: not sent)
    LRESULT ch;          // EM_GETPASSWORDCHAR after
    bool passwordStyle;  // ES_PASSWORD in GWL_STYLE after
  } rows[] = {
      {p, 0xFFFF, u'*', true},
      {plain, 0xFFFF, 0, false},
      {p, u'#', u'#', true},
      {p, 0, 0, false},
      {plain, u'@', u'@', true},  // 5
      {multi, u'#', 0, true},     // a multi-line control takes none
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    // 0xFFFF marks a row that only reads the state. 0 cannot serve for that, because sending 0 is
    // how the character is removed.
    if (rows[i].set != 0xFFFF) SendMessageW(rows[i].h, EM_SETPASSWORDCHAR, rows[i].set, 0);
    EXPECT_EQ(SendMessageW(rows[i].h, EM_GETPASSWORDCHAR, 0, 0), rows[i].ch) << "row " << i;
    EXPECT_EQ((GetWindowLongPtrW(rows[i].h, GWL_STYLE) & ES_PASSWORD) != 0, rows[i].passwordStyle) << "row " << i;
  }
  // The text itself is offered to its own process.
  EXPECT_EQ(Narrow(Text(p)), "secret");
  // A password control never copies or cuts to the clipboard.
  HWND q = MakeEdit(parent, ES_PASSWORD | ES_AUTOHSCROLL, u"hidden", 8);
  // A known text goes in first, so that a clipboard left alone can be told from one that was
  // emptied or overwritten.
  PutClipboard(parent, u"before");
  SendMessageW(q, EM_SETSEL, 0, -1);
  SendMessageW(q, WM_COPY, 0, 0);
  SendMessageW(q, WM_CUT, 0, 0);
  EXPECT_EQ(Narrow(GetClipboard()), "before");
  // WM_CUT must not delete either: with nothing copied, the selected text would be lost.
  EXPECT_EQ(Narrow(Text(q)), "hidden");
}

TEST_F(CtlTest, EditNumberReadOnlyAndCase) {
  const struct {
    DWORD style;
    const char16_t *typed;
    const char16_t *pasted;
    const char16_t *result;
  } rows[] = {
      {ES_NUMBER, u"1a2-3", u"", u"123"},
      {ES_NUMBER, u"", u"x9", u"x9"},  // pasted text is not filtered
      {ES_READONLY, u"abc", u"paste", u""},
      {ES_UPPERCASE, u"abC", u"d\u00e9", u"ABCD\u00c9"},
      {ES_LOWERCASE, u"AbC", u"D", u"abcd"},  // 5
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    HWND e = MakeEdit(parent, rows[i].style | ES_AUTOHSCROLL, u"", 40 + (int)i);
    ASSERT_NE(e, nullptr) << "row " << i;
    Type(e, rows[i].typed);
    if (*rows[i].pasted) {
      PutClipboard(parent, rows[i].pasted);
      SendMessageW(e, WM_PASTE, 0, 0);
    }
    EXPECT_EQ(Narrow(Text(e)), Narrow(rows[i].result)) << "row " << i;
    DestroyWindow(e);
  }
  HWND e = MakeEdit(parent, ES_AUTOHSCROLL, u"");
  // The message answers nonzero on success and switches ES_READONLY on the living control. The
  // typing after each call shows that the behaviour changes along with the style bit.
  EXPECT_TRUE(SendMessageW(e, EM_SETREADONLY, TRUE, 0));
  EXPECT_TRUE(GetWindowLongPtrW(e, GWL_STYLE) & ES_READONLY);
  Type(e, u"no");
  EXPECT_EQ(Narrow(Text(e)), "");
  EXPECT_TRUE(SendMessageW(e, EM_SETREADONLY, FALSE, 0));
  EXPECT_FALSE(GetWindowLongPtrW(e, GWL_STYLE) & ES_READONLY);
  Type(e, u"yes");
  EXPECT_EQ(Narrow(Text(e)), "yes");
}

// The modification flag and the undo buffer are checked separately, as EM_SETMODIFY and
// EM_EMPTYUNDOBUFFER each address only one of them. The steps share one control and depend on
// their order.
TEST_F(CtlTest, EditModifyFlagAndUndo) {
  HWND e = MakeEdit(parent, ES_AUTOHSCROLL, u"start");
  ASSERT_NE(e, nullptr);
  EXPECT_FALSE(SendMessageW(e, EM_GETMODIFY, 0, 0));
  EXPECT_FALSE(SendMessageW(e, EM_CANUNDO, 0, 0));
  // Puts the caret behind the five characters of "start", so that the typed "!" lands at the end.
  SendMessageW(e, EM_SETSEL, 5, 5);
  Type(e, u"!");
  EXPECT_TRUE(SendMessageW(e, EM_GETMODIFY, 0, 0));
  EXPECT_TRUE(SendMessageW(e, EM_CANUNDO, 0, 0));
  EXPECT_TRUE(SendMessageW(e, EM_UNDO, 0, 0));
  EXPECT_EQ(Narrow(Text(e)), "start");
  EXPECT_TRUE(SendMessageW(e, WM_UNDO, 0, 0));  // the undo is undone
  EXPECT_EQ(Narrow(Text(e)), "start!");
  SendMessageW(e, EM_SETMODIFY, FALSE, 0);
  EXPECT_FALSE(SendMessageW(e, EM_GETMODIFY, 0, 0));
  // With FALSE in wParam the insertion cannot be undone. The two checks below also require that no
  // earlier step is left to undo.
  SendMessageW(e, EM_REPLACESEL, FALSE, (LPARAM)u"?");  // not undoable
  EXPECT_FALSE(SendMessageW(e, EM_CANUNDO, 0, 0));
  EXPECT_FALSE(SendMessageW(e, EM_UNDO, 0, 0));
  // Types something first, so that there is a change for SetWindowTextW to clear.
  Type(e, u"x");
  SetWindowTextW(e, u"fresh");  // clears the flag and the undo buffer
  EXPECT_FALSE(SendMessageW(e, EM_GETMODIFY, 0, 0));
  EXPECT_FALSE(SendMessageW(e, EM_CANUNDO, 0, 0));
  SendMessageW(e, EM_SETSEL, 5, 5);
  Type(e, u"1");
  SendMessageW(e, EM_EMPTYUNDOBUFFER, 0, 0);
  EXPECT_FALSE(SendMessageW(e, EM_CANUNDO, 0, 0));
}

// Positions count the line breaks as two characters, lengths leave them out. "ab" and its break
// fill 0 to 3, so "cde" starts at 4. Three characters and a break later the empty line starts at
// 9, and "f" at 11.
TEST_F(CtlTest, EditLinesOfAMultiLineControl) {
  HWND e = MakeEdit(parent, ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL, u"ab\r\ncde\r\n\r\nf");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(SendMessageW(e, EM_GETLINECOUNT, 0, 0), 4);
  const struct {
    int line;
    LRESULT index, length;
    const char *text;
  } lines[] = {{0, 0, 2, "ab"}, {1, 4, 3, "cde"}, {2, 9, 0, ""}, {3, 11, 1, "f"}};
  for (size_t i = 0; i < std::size(lines); i++) {
    EXPECT_EQ(SendMessageW(e, EM_LINEINDEX, lines[i].line, 0), lines[i].index) << "line " << i;
    // EM_LINELENGTH takes a character position, not a line number, so the line's first position is
    // passed.
    EXPECT_EQ(SendMessageW(e, EM_LINELENGTH, lines[i].index, 0), lines[i].length) << "line " << i;
    EXPECT_EQ(SendMessageW(e, EM_LINEFROMCHAR, lines[i].index, 0), lines[i].line) << "line " << i;
    WCHAR buf[16];
    // The filler makes unwritten places visible. The first word is then overwritten with the
    // capacity, one less than the 16 characters of the buffer.
    for (WCHAR &c : buf) c = u'#';
    *(WORD *)buf = 15;
    LRESULT n = SendMessageW(e, EM_GETLINE, lines[i].line, (LPARAM)buf);
    EXPECT_EQ(n, lines[i].length) << "line " << i;
    // The string is built from the returned count, because the copied line carries no terminator
    // to stop at.
    EXPECT_EQ(Narrow(std::u16string(buf, (size_t)n)), lines[i].text) << "line " << i;
  }
  // Line numbers start at 0, so 4 is the first one past the end of four lines.
  EXPECT_EQ(SendMessageW(e, EM_LINEINDEX, 4, 0), -1);
  // EM_GETLINE copies no more than the buffer's first word allows, with no terminator.
  WCHAR small[4] = {2, u'#', u'#', u'#'};
  // The first element holds the capacity, 2, and is then overwritten by the text. "cde" is cut to
  // "cd", and the '#' after it shows that no terminator was written.
  EXPECT_EQ(SendMessageW(e, EM_GETLINE, 1, (LPARAM)small), 2);
  EXPECT_EQ(Narrow(std::u16string(small, 3)), "cd#");
  // -1: the caret's line.
  SendMessageW(e, EM_SETSEL, 6, 6);
  EXPECT_EQ(SendMessageW(e, EM_LINEINDEX, (WPARAM)-1, 0), 4);
  EXPECT_EQ(SendMessageW(e, EM_LINEFROMCHAR, (WPARAM)-1, 0), 1);
  // A single-line control has one line, the whole text.
  HWND s = MakeEdit(parent, ES_AUTOHSCROLL, u"one line", 9);
  EXPECT_EQ(SendMessageW(s, EM_GETLINECOUNT, 0, 0), 1);
  // Any position in a single-line control gives the length of the whole text: 8 for "one line",
  // though position 3 is asked for.
  EXPECT_EQ(SendMessageW(s, EM_LINELENGTH, 3, 0), 8);
  EXPECT_EQ(SendMessageW(s, EM_LINEINDEX, 0, 0), 0);
}

// One control and one clipboard run through the whole test, so each step starts from the text,
// selection and clipboard contents of the one before.
TEST_F(CtlTest, EditClipboardMessages) {
  HWND e = MakeEdit(parent, ES_AUTOHSCROLL, u"hello world");
  ASSERT_NE(e, nullptr);
  SendMessageW(e, EM_SETSEL, 0, 5);
  SendMessageW(e, WM_COPY, 0, 0);
  EXPECT_EQ(Narrow(GetClipboard()), "hello");
  SendMessageW(e, EM_SETSEL, 5, 11);
  SendMessageW(e, WM_CUT, 0, 0);
  EXPECT_EQ(Narrow(Text(e)), "hello");
  EXPECT_EQ(Narrow(GetClipboard()), " world");
  SendMessageW(e, EM_SETSEL, 0, 0);
  SendMessageW(e, WM_PASTE, 0, 0);
  EXPECT_EQ(Narrow(Text(e)), " worldhello");
  SendMessageW(e, EM_SETSEL, 0, 6);
  // WM_CLEAR deletes the six characters of " world" as a cut would, but the clipboard must still
  // hold what WM_CUT put there.
  SendMessageW(e, WM_CLEAR, 0, 0);
  EXPECT_EQ(Narrow(Text(e)), "hello");
  EXPECT_EQ(Narrow(GetClipboard()), " world");
  // A single-line control pastes up to the first line break; a multi-line one all of it.
  PutClipboard(parent, u"one\r\ntwo");
  SetWindowTextW(e, u"");
  SendMessageW(e, WM_PASTE, 0, 0);
  EXPECT_EQ(Narrow(Text(e)), "one");
  HWND m = MakeEdit(parent, ES_MULTILINE, u"", 9);
  SendMessageW(m, WM_PASTE, 0, 0);
  EXPECT_EQ(Narrow(Text(m)), Narrow(u"one\r\ntwo"));
  // The control keys reach the same messages.
  SendMessageW(m, EM_SETSEL, 0, 3);
  Type(m, u"\x18");  // Ctrl+X
  EXPECT_EQ(Narrow(Text(m)), Narrow(u"\r\ntwo"));
  EXPECT_EQ(Narrow(GetClipboard()), "one");
}

// In "ab cd\r\nef" the break fills positions 5 and 6, "ef" starts at 7 and the text ends at 9.
// Each key continues from the caret the last one left: 0, 1, 5, 7, 5, 9, 7, 0. VK_DELETE then
// removes the "a" and leaves the caret at 0.
TEST_F(CtlTest, EditCaretKeys) {
  HWND e = MakeEdit(parent, ES_MULTILINE | ES_AUTOHSCROLL, u"ab cd\r\nef");
  ASSERT_NE(e, nullptr);
  SendMessageW(e, EM_SETSEL, 0, 0);
  const struct {
    WPARAM key;
    DWORD caret;
  } rows[] = {
      {VK_RIGHT, 1}, {VK_END, 5}, {VK_RIGHT, 7},  // over the line break at once
      {VK_LEFT, 5},  {VK_DOWN, 9},                 // 5: to the end of the shorter line
      {VK_HOME, 7},  {VK_UP, 0},  {VK_DELETE, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    Key(e, rows[i].key);
    // Without a selection, start and end are equal, so both must match the expected caret.
    auto [a, b] = Sel(e);
    EXPECT_EQ(a, rows[i].caret) << "row " << i;
    EXPECT_EQ(b, rows[i].caret) << "row " << i;
  }
  EXPECT_EQ(Narrow(Text(e)), Narrow(u"b cd\r\nef"));
  // With the "a" gone everything has moved down by one: the break is at 4 and 5, and 6 is the
  // start of the second line.
  SendMessageW(e, EM_SETSEL, 6, 6);
  Type(e, u"\b");  // a line break goes as one
  EXPECT_EQ(Narrow(Text(e)), "b cdef");
  // The caret is still at 4, where the break was, so Enter restores the text of two lines.
  Type(e, u"\r");
  EXPECT_EQ(Narrow(Text(e)), Narrow(u"b cd\r\nef"));
}

TEST_F(CtlTest, EditWrapsWordsWithoutAutoHScroll) {
  HFONT font = (HFONT)GetStockObject(DEFAULT_GUI_FONT);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  // Measures two words with the space between them in the font the controls get, so that the
  // wrapping does not depend on the machine's fonts.
  SIZE two = {};
  GetTextExtentPoint32W(dc, u"aaaa aaaa", 9, &two);
  // The former font goes back into the context before it is deleted. The measuring font is a stock
  // object and needs no deletion.
  SelectObject(dc, old);
  DeleteDC(dc);
  const struct {
    DWORD style;
    std::vector<LRESULT> starts;
  } rows[] = {
      {ES_MULTILINE, {0, 5, 10, 16}},            // "aaaa " twice, "aaaa" and the break, "dd"
      {ES_MULTILINE | ES_AUTOHSCROLL, {0, 16}},  // no wrapping: the hard breaks only
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    HWND e = MakeControl(parent, u"Edit", u"aaaa aaaa aaaa\r\ndd", rows[i].style, 10, 10, 300, 100, 60 + (int)i);
    ASSERT_NE(e, nullptr) << "row " << i;
    SendMessageW(e, WM_SETFONT, (WPARAM)font, FALSE);
    // One pixel less than two words need, so only one "aaaa " fits on a line. Breaks then fall at
    // 5 and 10, and "aaaa" with its two break characters puts "dd" at 16.
    RECT fmt = {0, 0, two.cx - 1, 100};
    SendMessageW(e, EM_SETRECT, 0, (LPARAM)&fmt);
    std::string got;
    for (int k = 0; k < (int)SendMessageW(e, EM_GETLINECOUNT, 0, 0); k++)
      got += std::to_string(SendMessageW(e, EM_LINEINDEX, k, 0)) + " ";
    // An ASSERT, because the loop below asks for as many lines as the row lists. On failure the
    // message shows the line starts actually found.
    ASSERT_EQ(SendMessageW(e, EM_GETLINECOUNT, 0, 0), (LRESULT)rows[i].starts.size()) << "row " << i << ": " << got;
    for (size_t k = 0; k < rows[i].starts.size(); k++) {
      EXPECT_EQ(SendMessageW(e, EM_LINEINDEX, k, 0), rows[i].starts[k]) << "row " << i << " line " << k;
      EXPECT_EQ(SendMessageW(e, EM_LINEFROMCHAR, (WPARAM)rows[i].starts[k], 0), (LRESULT)k) << "row " << i;
    }
    DestroyWindow(e);
  }
}

}  // namespace

}  // namespace test_ctl_edit
