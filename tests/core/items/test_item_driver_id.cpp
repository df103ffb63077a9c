// zdmDriverID from the factory ini of the driver folder, read in the section of the driver name.
#include <gtest/gtest.h>

#include "core/items/item_predicates.h"
#include "core/items/item_values.h"
#include "tests/core/item_test_context.h"
#include "tests/core/prn_test_support.h"

namespace test_item_driver_id {

namespace {

class DriverIdTest : public prntest::PrinterTest {};

TEST_F(DriverIdTest, FromTheFactoryIni) {
  struct Row {
    const char *ini;  // null: no file
    DWORD want;
  };
  const Row rows[] = {
      {"[Zept Test Driver]\r\nDriverID=42\r\n", 42},  // 0
      {"[Zept Test Driver]\r\nOther=42\r\n", 0},       // no key
      {"[Another Driver]\r\nDriverID=42\r\n", 0},      // another driver's section
      {nullptr, 0},
  };
  HANDLE printer = Open(prntest::kPrinter);
  for (size_t i = 0; i < std::size(rows); i++) {
    const std::string host = machine->HostPath(prntest::InDriverFolder(u"zeptdef.ini"));
    std::filesystem::remove(host);
    if (rows[i].ini) zepttest::WriteHostFile(host, rows[i].ini);
    auto tc = itemtest::MakeTestContext();
    tc->context.printer = tc->context.printer2 = printer;
    ItemSetValueById(&tc->context, 684, 7);
    EXPECT_EQ(rows[i].want, ItemLoadDriverId(&tc->context)) << "row " << i;
    EXPECT_EQ(rows[i].want, ItemGetValueById(&tc->context, 684, nullptr)) << "row " << i;
  }
  // A drive-relative factory ini path in the descriptor reads nothing.
  zepttest::WriteHostFile(machine->HostPath(prntest::InDriverFolder(u"zeptdef.ini")),
                          "[Zept Test Driver]\r\nDriverID=42\r\n");
  auto tc = itemtest::MakeTestContext();
  tc->context.printer = tc->context.printer2 = printer;
  tc->descriptor.slots[DESC_DEFAULT_INI].text = u"C:zeptdef.ini";
  EXPECT_EQ(0u, ItemLoadDriverId(&tc->context));
  ClosePrinter(printer);
}

}  // namespace

}  // namespace test_item_driver_id
