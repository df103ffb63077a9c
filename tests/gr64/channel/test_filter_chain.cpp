// The filter chain: filters with an install path in list order, the output library, a null entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gr64/lib/channel/filter_chain.h"

namespace test_filter_chain {

namespace {

// Each case builds a plug-in list, compares the chain entry by entry and frees it; missing
// arguments are tried at the end.
TEST(FilterChain, ListsFiltersThenTheLibraryThenNull) {
  struct Case {
    const char *name;
    std::vector<const char *> installPaths;  // null: an entry without one
    std::vector<std::string> chain;          // without the null entry
  };
  const Case kCases[] = {
      {"two filters", {"C:\\drv\\A.dll", "C:\\drv\\B.dll"}, {"C:\\drv\\A.dll", "C:\\drv\\B.dll", "C:\\drv\\zeptout.DLL"}},
      {"a filter without a path is passed over", {nullptr, "C:\\drv\\B.dll"}, {"C:\\drv\\B.dll", "C:\\drv\\zeptout.DLL"}},
      {"no path at all: the library comes first", {nullptr}, {"C:\\drv\\zeptout.DLL"}},
      {"an empty list", {}, {"C:\\drv\\zeptout.DLL"}},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    const Case &c = kCases[i];
    // Sized once and never grown, so the addresses collected in pointers stay valid.
    std::vector<PluginEntry> entries(c.installPaths.size());
    std::vector<PluginEntry *> pointers;
    for (size_t k = 0; k < entries.size(); k++) {
      // Only the install path varies between entries. The casts are there because the fields take
      // non-const strings.
      entries[k] = {const_cast<LPSTR>("id"), nullptr, const_cast<LPSTR>(c.installPaths[k]), 0, 0};
      pointers.push_back(&entries[k]);
    }
    PluginList list = {DWORD(pointers.size()), pointers.data()};
    PluginIdList *chain = FilterChainBuild(&list, "C:\\drv\\zeptout.DLL");
    ASSERT_NE(chain, nullptr) << "case " << i << " " << c.name;
    // The count includes the closing null entry: two filters give 2 + 1 library + 1 null = 4, an
    // empty list gives 2. Asserted, since the loop below indexes by the expected size.
    ASSERT_EQ(chain->count, c.chain.size() + 1) << "case " << i << " " << c.name;
    for (size_t k = 0; k < c.chain.size(); k++) EXPECT_STREQ(chain->strings[k], c.chain[k].c_str()) << "case " << i << " entry " << k;
    EXPECT_EQ(chain->strings[c.chain.size()], nullptr) << "case " << i;
    PluginIdListFree(chain);
  }
  // An empty list is valid in itself, as the last case shows, so the null result below comes from
  // the missing library name alone.
  PluginList empty = {0, nullptr};
  EXPECT_EQ(FilterChainBuild(nullptr, "C:\\x.dll"), nullptr);
  EXPECT_EQ(FilterChainBuild(&empty, nullptr), nullptr);
}

}  // namespace

}  // namespace test_filter_chain
