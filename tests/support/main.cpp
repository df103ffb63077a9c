// Test main: runs a registered child body when started as a child, the tests otherwise.
#include <gtest/gtest.h>

#include "tests/support/child.h"

int main(int argc, char **argv) {
  int child = zepttest::MaybeRunChild(argc, argv);
  if (child >= 0) return child;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
