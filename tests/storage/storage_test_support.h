// Shared pieces of the settings-storage tests: the keys of one section of a file's text, and a
// sheets context of the test printer with its machine data directory made, its user and factory
// settings files and its language code at hand.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/context/driver_paths.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/locale_codes.h"
#include "tests/core/ctx_context_support.h"

namespace storagetest {

// The keys and values of one section of a file's text.
inline std::map<std::string, std::string> SectionKeys(const std::string &text, const std::string &section) {
  std::map<std::string, std::string> keys;
  size_t at = text.find("[" + section + "]");
  if (at == std::string::npos) return keys;
  at = text.find('\n', at);
  while (at != std::string::npos && at + 1 < text.size() && text[at + 1] != '[') {
    size_t end = text.find('\n', at + 1);
    std::string line = text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t eq = line.find('=');
    if (eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 1);
    at = end;
  }
  return keys;
}

inline std::u16string Wide(const std::string &s) { return std::u16string(s.begin(), s.end()); }

class StorageContextTest : public ctxtest::SheetContextTest {
 protected:
  void SetUp() override {
    SheetContextTest::SetUp();
    // The user's own folder, beside the user settings file.
    WCHAR dir[MAX_PATH] = {};
    ASSERT_NE(0u, PathGetRuleDataDir(dir, MAX_PATH, context));
    dataDir = dir;
    userFile = PathGetUserSettingsFile(context);
    factoryFile = PathGetFactorySettingsFile(context);
    ASSERT_FALSE(userFile.empty());
    ASSERT_FALSE(factoryFile.empty());
    lang = zepttest::Narrow(LangGetCode(context));
  }
  ULONGLONG Get(WORD id) const { return ItemGetValueById(context, id, nullptr); }
  void Set(WORD id, ULONGLONG v) { ItemSetValueById(context, id, v); }
  void SetText(WORD id, const char16_t *text) { ItemSetText(context, ItemFindById(context, id), text); }
  std::string Key(WORD id) const { return zepttest::Narrow(ItemGetName(context, id)); }
  std::string HostText(const std::u16string &path) { return zepttest::ReadHostFile(machine->HostPath(path)); }
  void WriteHost(const std::u16string &path, const std::string &bytes) {
    zepttest::WriteHostFile(machine->HostPath(path), bytes);
  }
  std::map<std::string, std::string> FileSection(const std::u16string &path, const std::string &name) {
    return SectionKeys(HostText(path), name);
  }

  std::u16string dataDir, userFile, factoryFile;
  std::string lang;
};

}  // namespace storagetest
