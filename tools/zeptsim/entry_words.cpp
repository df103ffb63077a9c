// KEY=VALUE words of the command line applied to the entries a companion's stand-in keeps.
#include "tools/zeptsim/zeptsim.h"

namespace zeptsim {

bool ApplyEntryWords(const std::vector<std::string> &words, size_t from, const EntryKeys &keys,
                     std::map<std::string, std::string> &entries, std::string &why) {
  // Words take effect one by one, so when a later word fails, the changes of the earlier ones are
  // already in entries.
  for (size_t i = from; i < words.size(); i++) {
    const std::string &w = words[i];
    const size_t eq = w.find('=');
    if (eq == std::string::npos || eq == 0) {
      why = "'" + w + "' is not KEY=VALUE";
      return false;
    }
    // Only the first '=' splits the word: "A=b=c" gives key "A" and value "b=c".
    const std::string key = w.substr(0, eq), value = w.substr(eq + 1);
    if (!keys.isKey(key)) {
      std::string known;
      for (size_t k = 0; k < keys.count; k++) known += std::string(known.empty() ? "" : ", ") + keys.rows[k].key;
      why = "unknown key '" + key + "' (" + known + ")";
      return false;
    }
    if (!keys.check(key, value, why)) return false;
    // "KEY=" removes the entry instead of storing an empty value; removing an absent key does
    // nothing.
    if (value.empty())
      entries.erase(key);
    else
      entries[key] = value;
  }
  return true;
}

}  // namespace zeptsim
