// MessageBoxW and its scripted responder: default buttons, queued answers in order, answers a
// box does not offer, per-user queues and logs, refusals.
#include <string>
#include <vector>

#include "tests/support/machine_fixture.h"
#include "zeptsim/ui.h"
#include "zeptsim/users.h"

namespace test_message_box {

namespace {

using zepttest::MachineTest;

// Drives message boxes without a user and checks both the answer MessageBoxW returns and what the
// responder wrote down about it. The answer tests show their boxes, then read the log back through
// Log() and compare it with the table that drove the calls, so a row and its log entry share one
// index. Answers have to be queued before the box that is to use them, and queue and log belong to
// the user the process is set to when the call is made. Calls expected to fail start from a
// poisoned last error, so one that fails without setting an error is noticed.
const DWORD kPoison = 0xdeadbeef;

// Holds copies of the strings, so a result outlives the fixed buffers Log() reads into.
struct Logged {
  ZEPT_UI_LOG_ENTRY entry;
  std::u16string caption, text;
};

// Reads the log of whichever user the process is set to now, so a test that switches users has to
// call it again after each switch.
std::vector<Logged> Log() {
  std::vector<Logged> out;
  DWORD n = ZeptUiLogCount();
  EXPECT_NE(n, (DWORD)-1) << GetLastError();
  // A count of -1 means failure. EXPECT does not leave the function, so the loop tests for it
  // again; without that it would run about four billion times.
  for (DWORD i = 0; i < n && n != (DWORD)-1; i++) {
    Logged l = {};
    WCHAR caption[256], text[1024];
    EXPECT_TRUE(ZeptUiLogEntry(i, &l.entry, caption, 256, text, 1024)) << "entry " << i << " " << GetLastError();
    l.caption = caption;
    l.text = text;
    out.push_back(l);
  }
  return out;
}

class MessageBoxTest : public MachineTest {
 protected:
  // A failed ASSERT can end a test while alice is still the process user, so the user is put back
  // here and not at the end of the test.
  void TearDown() override {
    ZeptProcessSetUser("Administrator", 1);
    MachineTest::TearDown();
  }
};

TEST_F(MessageBoxTest, DefaultButtonWhenNothingIsQueued) {
  // MB_DEFBUTTON2 to 4 pick a button by position in the set of the box: the third of Yes, No,
  // Cancel is IDCANCEL. Yes/No has only two, so MB_DEFBUTTON3 falls back to the first, IDYES. Icon
  // and modality bits do not change the answer.
  const struct {
    UINT type;
    int answer;
  } rows[] = {
      {MB_OK, IDOK},
      {MB_OKCANCEL, IDOK},
      {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
      {MB_YESNO | MB_DEFBUTTON3, IDYES},  // 5: past the buttons: the first
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
      {MB_CANCELTRYCONTINUE | MB_DEFBUTTON3, IDCONTINUE},
      {MB_RETRYCANCEL | MB_DEFBUTTON4, IDRETRY},
      {MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2, IDCANCEL},
      {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_TASKMODAL, IDNO},  // 10
  };
  for (size_t i = 0; i < std::size(rows); i++)
    EXPECT_EQ(MessageBoxW(nullptr, u"text", u"caption", rows[i].type), rows[i].answer) << "row " << i;
  std::vector<Logged> log = Log();
  // Fatal on a mismatch, because the loop below indexes the log by row.
  ASSERT_EQ(log.size(), std::size(rows));
  for (size_t i = 0; i < std::size(rows); i++) {
    // Sequence numbers start at 1 while log indexes start at 0, so row 0 has sequence 1.
    EXPECT_EQ(log[i].entry.sequence, i + 1) << "row " << i;
    EXPECT_EQ(log[i].entry.type, rows[i].type) << "row " << i;
    EXPECT_EQ(log[i].entry.answer, rows[i].answer) << "row " << i;
    EXPECT_EQ(log[i].entry.how, (DWORD)ZEPT_UI_ANSWER_DEFAULT) << "row " << i;
  }
}

TEST_F(MessageBoxTest, QueuedAnswersInOrder) {
  // Four answers for five boxes. IDYES meets an OK/Cancel box, which cannot give it: the box
  // returns its default, IDCANCEL, and the answer is spent, so IDRETRY still reaches the fourth
  // box.
  const int queue[] = {IDNO, IDCANCEL, IDYES, IDRETRY};
  ASSERT_TRUE(ZeptUiQueueAnswers(queue, 4));
  EXPECT_EQ(ZeptUiPendingAnswers(), 4u);
  const struct {
    UINT type;
    int answer;
    DWORD how;
    // The answer taken from the queue, even when the box did not offer it; 0 when there was none
    // to take.
    int queued;
  } rows[] = {
      {MB_YESNO, IDNO, ZEPT_UI_ANSWER_QUEUED, IDNO},
      {MB_OKCANCEL, IDCANCEL, ZEPT_UI_ANSWER_QUEUED, IDCANCEL},
      {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL, ZEPT_UI_ANSWER_NOT_OFFERED, IDYES},  // used up all the same
      {MB_RETRYCANCEL | MB_DEFBUTTON2, IDRETRY, ZEPT_UI_ANSWER_QUEUED, IDRETRY},
      {MB_YESNO | MB_DEFBUTTON2, IDNO, ZEPT_UI_ANSWER_DEFAULT, 0},  // 5: the queue is empty
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    // Numbers the boxes "box 0" to "box 4" so the log shows their order. One character holds the
    // number, which limits the table to ten rows.
    std::u16string text = u"box " + std::u16string(1, (char16_t)(u'0' + i));
    EXPECT_EQ(MessageBoxW(nullptr, text.c_str(), u"Office", rows[i].type), rows[i].answer) << "row " << i;
  }
  EXPECT_EQ(ZeptUiPendingAnswers(), 0u);
  std::vector<Logged> log = Log();
  ASSERT_EQ(log.size(), std::size(rows));
  for (size_t i = 0; i < std::size(rows); i++) {
    EXPECT_EQ(log[i].entry.how, rows[i].how) << "row " << i;
    EXPECT_EQ(log[i].entry.queued, rows[i].queued) << "row " << i;
    EXPECT_EQ(log[i].text, u"box " + std::u16string(1, (char16_t)(u'0' + i))) << "row " << i;
    EXPECT_EQ(log[i].caption, u"Office") << "row " << i;
  }
}

TEST_F(MessageBoxTest, QueuesAndLogsArePerSessionUser) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  ASSERT_TRUE(ZeptProcessSetUser("alice", 2));
  // Differs from the default of MB_OKCANCEL on purpose: IDCANCEL can only come from this queue,
  // and IDOK only from an empty one.
  const int alice[] = {IDCANCEL};
  ASSERT_TRUE(ZeptUiQueueAnswers(alice, 1));
  ASSERT_TRUE(ZeptProcessSetUser("Administrator", 1));
  EXPECT_EQ(ZeptUiPendingAnswers(), 0u);
  EXPECT_EQ(MessageBoxW(nullptr, u"admin's", nullptr, MB_OKCANCEL), IDOK) << "alice's answer is hers";
  ASSERT_TRUE(ZeptProcessSetUser("alice", 2));
  // A thread acting as the spooler still shows its boxes to the session's user.
  HANDLE client = RevertToPrinterSelf();
  // The handle returned here is what ImpersonatePrinterClient needs below to give the thread its
  // client identity back.
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(MessageBoxW(nullptr, u"alice's", u"c", MB_OKCANCEL), IDCANCEL);
  ASSERT_TRUE(ImpersonatePrinterClient(client));
  std::vector<Logged> log = Log();
  // Only alice's box is listed, and with sequence 1 although the administrator's was shown
  // earlier: numbering runs per user as well.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].text, u"alice's");
  EXPECT_EQ(log[0].entry.sequence, 1u);
  ASSERT_TRUE(ZeptProcessSetUser("Administrator", 1));
  log = Log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].text, u"admin's");
  EXPECT_EQ(log[0].caption, u"Error") << "a null caption is \"Error\"";
}

TEST_F(MessageBoxTest, Refusals) {
  // The button set is the low four bits of the type, and 6 (MB_CANCELTRYCONTINUE) is the last one.
  // The second row adds an icon to show that other bits do not hide a bad set.
  const struct {
    HWND owner;
    UINT type;
    DWORD error;
  } boxes[] = {
      {nullptr, 7, ERROR_INVALID_MSGBOX_STYLE},
      {nullptr, MB_ICONWARNING | 15, ERROR_INVALID_MSGBOX_STYLE},
      {(HWND)(uintptr_t)0x7770, MB_OK, ERROR_INVALID_WINDOW_HANDLE},
  };
  for (size_t i = 0; i < std::size(boxes); i++) {
    SetLastError(kPoison);
    EXPECT_EQ(MessageBoxW(boxes[i].owner, u"t", u"c", boxes[i].type), 0) << "row " << i;
    EXPECT_EQ(GetLastError(), boxes[i].error) << "row " << i;
  }
  EXPECT_EQ(ZeptUiLogCount(), 0u) << "a refused box is not logged";
  // The first answer is valid and the second is not. With the pending count of 0 checked at the
  // end, this shows that a queue is taken whole or not at all.
  const int bad[] = {IDOK, 8};
  const int good[] = {IDOK};
  // The array in the last row holds one answer, so its count has to be refused before any answer
  // is read.
  const struct {
    const int *answers;
    DWORD count;
  } queues[] = {
      {bad, 2},  // IDCLOSE is no button
      {good, 0},
      {nullptr, 1},
      {good, ZEPT_UI_QUEUE_MAX + 1},
  };
  for (size_t i = 0; i < std::size(queues); i++) {
    SetLastError(kPoison);
    EXPECT_FALSE(ZeptUiQueueAnswers(queues[i].answers, queues[i].count)) << "row " << i;
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER) << "row " << i;
  }
  EXPECT_EQ(ZeptUiPendingAnswers(), 0u) << "a refused queue leaves nothing queued";
}

TEST_F(MessageBoxTest, LogEntryBuffers) {
  // The null text is logged as an empty one: entry 0 has textLength 0, entry 1 has 6 for "second".
  ASSERT_EQ(MessageBoxW(nullptr, nullptr, u"Office", MB_OK), IDOK);
  ASSERT_EQ(MessageBoxW(nullptr, u"second", u"Office", MB_OK), IDOK);
  ZEPT_UI_LOG_ENTRY e;
  WCHAR caption[8], text[8];
  const struct {
    DWORD index;
    DWORD cchCaption, cchText;
    DWORD error;  // 0: success
  } rows[] = {
      {0, 8, 8, 0},
      {0, 0, 0, 0},  // the entry only
      {0, 7, 8, 0},  // "Office" and its terminator fit 7
      {0, 6, 8, ERROR_INSUFFICIENT_BUFFER},
      {1, 8, 6, ERROR_INSUFFICIENT_BUFFER},  // 5
      {1, 8, 7, 0},
      {2, 8, 8, ERROR_INVALID_INDEX},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    // Overwrites the previous row's entry, so the lengths checked below must come from this call.
    memset(&e, 0xA5, sizeof e);
    SetLastError(kPoison);
    BOOL ok = ZeptUiLogEntry(rows[i].index, &e, rows[i].cchCaption ? caption : nullptr, rows[i].cchCaption,
                             rows[i].cchText ? text : nullptr, rows[i].cchText);
    EXPECT_EQ(ok, rows[i].error == 0) << "row " << i;
    if (rows[i].error) {
      EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
    }
    // A buffer that is too small still gets the entry filled in, with the full lengths a caller
    // needs to try again. Only a bad index has no entry to check.
    if (rows[i].error == ERROR_INVALID_INDEX) continue;
    EXPECT_EQ(e.captionLength, 6u) << "row " << i;
    EXPECT_EQ(e.textLength, rows[i].index ? 6u : 0u) << "row " << i;
  }
}

}  // namespace

}  // namespace test_message_box
