// Printer and driver records, the printer facts a context keeps, the rename test, the
// administrator-change value and the driver directory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wchar16.h>
#include <windows.h>
#include <winspool.h>
#include "core/system/memory.h"
#include "core/system/printer_info.h"
#include "tests/core/prn_test_support.h"

namespace test_printer_info {

namespace {

using prntest::kClientPrinter;
using prntest::kPrinter;
using prntest::LightContext;
using PrnInfoTest = prntest::PrinterTest;
using zepttest::Narrow;

TEST_F(PrnInfoTest, RecordsFollowTheTwoCallProtocol) {
  HANDLE printer = Open(kPrinter);
  // Closed at once to obtain a handle that is not null but no longer valid. It is opened after the
  // printer used by the other rows, so the two values cannot be the same.
  HANDLE closed = Open(kPrinter);
  ASSERT_TRUE(ClosePrinter(closed));
  struct Row {
    bool driver;  // PrnGetDriverInfo, else PrnGetPrinterInfo
    HANDLE handle;
    DWORD level;
    bool answers;
  };
  const Row rows[] = {
      {false, printer, 2, true},
      {false, printer, 7, true},
      {false, printer, 1, false},  // a level the spooler does not have
      {false, printer, 3, false},
      {false, closed, 2, false},
      // 5
      {false, nullptr, 2, false},
      {true, printer, 3, true},
      {true, printer, 2, true},
      {true, printer, 1, false},
      {true, closed, 3, false},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    // The caller owns the returned block. The record's string pointers lead into it, so they are
    // read before the block is freed at the end of the round.
    LPBYTE block = r.driver ? PrnGetDriverInfo(r.handle, r.level) : PrnGetPrinterInfo(r.handle, r.level);
    EXPECT_EQ(r.answers, block != nullptr) << "row " << i;
    // Level 7 answers too, but with a different structure that has no printer name, so the cast is
    // right for level 2 only.
    if (block && !r.driver && r.level == 2) {
      EXPECT_EQ(Narrow(kPrinter), Narrow(((PRINTER_INFO_2W *)block)->pPrinterName)) << "row " << i;
    }
    if (block && r.driver) {
      // Levels 2 and 3 are different structures, so the cast has to follow the level that was
      // asked for.
      LPCWSTR path = r.level == 3 ? ((DRIVER_INFO_3W *)block)->pDriverPath : ((DRIVER_INFO_2W *)block)->pDriverPath;
      EXPECT_EQ(Narrow(prntest::InDriverFolder(u"zeptgr.dll")), Narrow(path)) << "row " << i;
    }
    // Also reached with null, in the rows that expect no answer.
    MemFree(block);
  }
  ClosePrinter(printer);
}

TEST(PrinterFacts, CacheInfoRecordsOnlyWhatIsNotKnown) {
  struct Row {
    DWORD kind;              // server kind before
    const char16_t *name;    // printer name before
    const char16_t *driver;  // driver name before
    DWORD fetched;           // attributes fetched before (then 0x40)
    const char16_t *server;  // server name of the record
    DWORD wantKind;
    const char16_t *wantName;
    const char16_t *wantDriver;
    DWORD wantAttributes;
  };
  // A server kind of 0 means not known yet; the record then sets 1 if it names a server and 2 if
  // not. A kind or a name that is already there wins over the record: row 4 stays 2 although the
  // record has a server. The attributes follow the fetched flag instead, so the last row keeps
  // 0x40 and does not take 0x800.
  const Row rows[] = {
      {0, u"", u"", 0, nullptr, 2, u"P", u"D", 0x800},
      {0, u"", u"", 0, u"\\\\host", 1, u"P", u"D", 0x800},
      {0, u"", u"", 0, u"", 2, u"P", u"D", 0x800},  // an empty server name is none
      {1, u"", u"", 0, nullptr, 1, u"P", u"D", 0x800},
      {2, u"Old", u"", 0, u"\\\\host", 2, u"Old", u"D", 0x800},
      // 5
      {0, u"", u"Drv", 1, nullptr, 2, u"P", u"Drv", 0x40},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    // No printer handle is needed, since the facts come from the record passed in. A new context
    // per row keeps one row's facts out of the next.
    LightContext c(nullptr, 0);
    c.work->serverKind = r.kind;
    WcsCpyN(c.work->printerName, WORK_PATH_CHARS, r.name);
    WcsCpyN(c.work->driverName, WORK_PATH_CHARS, r.driver);
    c.work->printerFactsFetched = r.fetched;
    c.work->printerAttributes = r.fetched ? 0x40 : 0;
    PRINTER_INFO_2W info = {};
    // The casts drop const merely to fit the structure's field types; the literals behind them
    // must not be written to.
    info.pServerName = (LPWSTR)r.server;
    info.pPrinterName = (LPWSTR)u"P";
    info.pDriverName = (LPWSTR)u"D";
    info.Attributes = 0x800;
    PrnCacheInfo(&info, c.get());
    EXPECT_EQ(r.wantKind, c.work->serverKind) << "row " << i;
    EXPECT_EQ(Narrow(r.wantName), Narrow(c.work->printerName)) << "row " << i;
    EXPECT_EQ(Narrow(r.wantDriver), Narrow(c.work->driverName)) << "row " << i;
    EXPECT_EQ(r.wantAttributes, c.work->printerAttributes) << "row " << i;
    EXPECT_EQ(1u, c.work->printerFactsFetched) << "row " << i;
  }
  LightContext c(nullptr, 0);
  // With either argument null nothing is recorded, so the flag stays 0 and the facts can still be
  // fetched later.
  PrnCacheInfo(nullptr, c.get());
  PRINTER_INFO_2W info = {};
  PrnCacheInfo(&info, nullptr);
  EXPECT_EQ(0u, c.work->printerFactsFetched);
}

TEST_F(PrnInfoTest, AttributesAreFetchedOncePerContext) {
  HANDLE printer = Open(kPrinter);
  LightContext first(printer, 0);
  EXPECT_EQ((DWORD)PRINTER_ATTRIBUTE_ENABLE_BIDI, PrnIsBidiEnabled(first.get()));
  // The answer is the part of the mask that the printer has, not a plain TRUE: bit 1 is asked for
  // as well but is not set, so the local bit alone comes back.
  EXPECT_EQ((DWORD)PRINTER_ATTRIBUTE_LOCAL, PrnHasAttribute(PRINTER_ATTRIBUTE_LOCAL | 1, first.get()));
  // Asking for an attribute reads the whole record, so the names and the server kind are filled in
  // by the same fetch.
  EXPECT_EQ(Narrow(kPrinter), Narrow(first.work->printerName));
  EXPECT_EQ(Narrow(prntest::kDriver), Narrow(first.work->driverName));
  EXPECT_EQ(2u, first.work->serverKind);

  // Bidirectional communication is switched off: the first context keeps what it read.
  PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)PrnGetPrinterInfo(printer, 2);
  ASSERT_NE(nullptr, info);
  // Assigning the local bit on its own clears all other attributes, the bidirectional one among
  // them.
  info->Attributes = PRINTER_ATTRIBUTE_LOCAL;
  ASSERT_TRUE(SetPrinterW(printer, 2, (LPBYTE)info, 0)) << GetLastError();
  MemFree(info);
  EXPECT_EQ((DWORD)PRINTER_ATTRIBUTE_ENABLE_BIDI, PrnIsBidiEnabled(first.get()));
  // Same handle, new context: the change is seen, so the facts are kept by the context and not by
  // the handle.
  LightContext second(printer, 0);
  EXPECT_EQ(0u, PrnIsBidiEnabled(second.get()));

  // A printer that cannot be read answers 0 and leaves the facts to be fetched later.
  LightContext unread(nullptr, 0);
  // With all bits in the mask, a single attribute would make the answer non-zero; 0 therefore
  // means that none were read.
  EXPECT_EQ(0u, PrnHasAttribute(0xffffffff, unread.get()));
  EXPECT_EQ(0u, unread.work->printerFactsFetched);
  EXPECT_EQ(0u, PrnHasAttribute(1, nullptr));
  ClosePrinter(printer);
}

TEST_F(PrnInfoTest, ClientConnectionsAndLocalPrinters) {
  HANDLE local = Open(kPrinter);
  HANDLE client = Open(kClientPrinter);
  struct Row {
    HANDLE handle;
    DWORD kindBefore;  // the context's cached server kind
    BOOL connection;   // PrnIsClientConnection
    DWORD kindAfter;
    BOOL connectionOf;  // PrnIsClientConnectionOf
    BOOL localOf;       // PrnIsLocalOf
  };
  // Kind 1 stands for a connection and 2 for a local printer. Rows 2 and 3 plant the wrong kind on
  // purpose: the context test believes it, while the two tests that take a handle ask the printer
  // and are not misled. Those two are opposites in each row, so a printer that cannot be read
  // counts as local.
  const Row rows[] = {
      {local, 0, FALSE, 2, FALSE, TRUE},
      {client, 0, TRUE, 1, TRUE, FALSE},
      {local, 1, TRUE, 1, FALSE, TRUE},  // the cached kind answers
      {client, 2, FALSE, 2, TRUE, FALSE},
      {nullptr, 0, FALSE, 0, FALSE, TRUE},  // unreadable: not a connection, nothing cached
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    LightContext c(r.handle, 0);
    c.work->serverKind = r.kindBefore;
    EXPECT_EQ(r.connection, PrnIsClientConnection(c.get())) << "row " << i;
    EXPECT_EQ(r.kindAfter, c.work->serverKind) << "row " << i;
    EXPECT_EQ(r.connectionOf, PrnIsClientConnectionOf(r.handle)) << "row " << i;
    EXPECT_EQ(r.localOf, PrnIsLocalOf(r.handle)) << "row " << i;
  }
  EXPECT_FALSE(PrnIsClientConnection(nullptr));
  PRINTER_INFO_2W info = {};
  EXPECT_FALSE(PrnInfoIsClientConnection(nullptr));
  // A zeroed record has a null server name, and that name is what decides; giving it one, just
  // below, turns the answer to TRUE.
  EXPECT_FALSE(PrnInfoIsClientConnection(&info));
  info.pServerName = (LPWSTR)u"\\\\host";
  EXPECT_TRUE(PrnInfoIsClientConnection(&info));
  ClosePrinter(client);
  ClosePrinter(local);
}

// Sets (value non-null) or deletes a string value of printer data.
void SetDataString(HANDLE printer, const char16_t *name, const std::u16string *value) {
  if (!value) {
    // The result is ignored because the value may not exist, as on the first row that asks for it
    // to be absent.
    DeletePrinterDataW(printer, (LPWSTR)name);
    return;
  }
  // Counted in bytes with the terminator: "PC-17" takes (5 + 1) * 2 = 12.
  DWORD size = (DWORD)((value->size() + 1) * sizeof(WCHAR));
  ASSERT_EQ((DWORD)ERROR_SUCCESS, SetPrinterDataW(printer, (LPWSTR)name, REG_SZ, (LPBYTE)value->c_str(), size));
}

TEST_F(PrnInfoTest, RenameTest) {
  HANDLE local = Open(kPrinter);
  HANDLE client = Open(kClientPrinter);
  const std::u16string same = kPrinter, upper = u"ZEPT OFFICE", other = u"Zept Office 2", empty = u"";
  const std::u16string tooLong(300, u'x');
  const std::u16string clientName = u"PC-17";
  struct Row {
    HANDLE handle;
    bool record;                    // pass the printer's level-2 record, else null
    const std::u16string *stored;   // "ZEPTPrinterName" (null: absent)
    const std::u16string *client;   // "ClientName" (null: absent)
    DWORD renamed;
  };
  // Three things rule a rename out before the names matter: no record, a client connection, or a
  // client name that is not empty. Otherwise the stored name is compared with the record's, and a
  // stored name that is missing or unreadable counts as a rename.
  const Row rows[] = {
      {local, true, &same, nullptr, 0},
      {local, true, &upper, nullptr, 0},  // compared without case
      {local, true, &other, nullptr, 1},
      {local, true, nullptr, nullptr, 1},  // never stored
      {local, true, &tooLong, nullptr, 1},  // cannot be read into its buffer
      // 5
      {local, true, &other, &clientName, 0},  // a client name: never renamed
      {local, true, &other, &empty, 1},  // an empty client name counts as none
      {local, false, &other, nullptr, 0},  // no record
      {client, true, &other, nullptr, 0},  // a client connection is never renamed
      {client, true, nullptr, nullptr, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    // Both values are set or deleted on each row, so nothing stored for an earlier row can decide
    // a later one. In the absent case the pointer is null, which differs from a pointer to an
    // empty string.
    SetDataString(r.handle, u"ZEPTPrinterName", r.stored);
    SetDataString(r.handle, u"ClientName", r.client);
    PRINTER_INFO_2W *info = r.record ? (PRINTER_INFO_2W *)PrnGetPrinterInfo(r.handle, 2) : nullptr;
    if (r.record) {
      ASSERT_NE(nullptr, info) << "row " << i;
    }
    EXPECT_EQ(r.renamed, PrnWasRenamed(r.handle, info)) << "row " << i;
    MemFree(info);
  }
  // The stored name is read back whole and terminated.
  SetDataString(local, u"ZEPTPrinterName", &other);
  // The function is given no size, so the caller has to supply this many characters.
  WCHAR stored[PRN_STORED_NAME_CHARS];
  ASSERT_TRUE(PrnGetStoredPrinterName(local, stored));
  EXPECT_EQ(Narrow(other), Narrow(stored));
  EXPECT_FALSE(PrnGetStoredPrinterName(local, nullptr));
  ClosePrinter(client);
  ClosePrinter(local);
}

TEST_F(PrnInfoTest, AdminChangeReadsAsFourBytes) {
  HANDLE printer = Open(kPrinter);
  struct Row {
    DWORD type;
    std::vector<BYTE> bytes;  // empty: the value is absent
    DWORD allows;
    DWORD value;
  };
  // The value must be exactly four bytes long and is read with the low byte first: {0, 1, 0, 0}
  // gives 0x100, and the character '1' with three zeros gives 0x31. Whatever is not zero allows
  // the change, and the answer is then 1 and not the value itself.
  const Row rows[] = {
      {REG_DWORD, {}, 0, 0},
      {REG_DWORD, {1, 0, 0, 0}, 1, 1},
      {REG_DWORD, {0, 0, 0, 0}, 0, 0},
      {REG_BINARY, {0, 1, 0, 0}, 1, 0x100},  // the type is not looked at
      {REG_BINARY, {1, 0}, 0, 0},            // too short
      // 5
      {REG_BINARY, {1, 0, 0, 0, 0, 0, 0, 0}, 0, 0},  // too long
      {REG_SZ, {'1', 0, 0, 0}, 1, 0x31},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    // The value of the row before is removed first, so a row without bytes really tests an absent
    // value.
    DeletePrinterDataW(printer, (LPWSTR)u"AdminChange");
    if (!r.bytes.empty()) {
      ASSERT_EQ((DWORD)ERROR_SUCCESS, SetPrinterDataW(printer, (LPWSTR)u"AdminChange", r.type,
                                                      (LPBYTE)r.bytes.data(), (DWORD)r.bytes.size()))
          << "row " << i;
    }
    // Planted so that the rows with an absent, short or long value prove that 0 is stored and the
    // variable is not just left alone.
    DWORD value = 0xdeadbeef;
    EXPECT_EQ(r.allows, PrnAllowsAdminChange(printer, &value)) << "row " << i;
    EXPECT_EQ(r.value, value) << "row " << i;
    // The output pointer is optional, and leaving it out must not change the answer.
    EXPECT_EQ(r.allows, PrnAllowsAdminChange(printer, nullptr)) << "row " << i;
  }
  ClosePrinter(printer);
}

TEST_F(PrnInfoTest, DriverDirectory) {
  HANDLE printer = Open(kPrinter);
  struct Row {
    HANDLE handle;
    const char16_t *want;
  };
  // The directory comes back with its closing backslash, so a file name can be appended directly.
  // Without a driver record to go by, a null handle gets the fixed w32x86\2 directory and not an
  // empty string.
  const Row rows[] = {
      {printer, u"C:\\Windows\\System32\\spool\\drivers\\x64\\3\\"},
      {nullptr, u"C:\\Windows\\System32\\spool\\drivers\\w32x86\\2\\"},  // no driver record
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    WCHAR buffer[MAX_PATH];
    // A first character that is not zero keeps an unwritten buffer from being taken for an empty
    // result.
    buffer[0] = 0xA5A5;
    EXPECT_EQ(buffer, PathGetDriverDirOf(rows[i].handle, buffer)) << "row " << i;
    EXPECT_EQ(Narrow(rows[i].want), Narrow(buffer)) << "row " << i;
  }
  EXPECT_EQ(nullptr, PathGetDriverDirOf(printer, nullptr));
  ClosePrinter(printer);
}

}  // namespace

}  // namespace test_printer_info
