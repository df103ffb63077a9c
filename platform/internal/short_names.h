// The 8.3 short names (aliases) of the machine's drive. A file or folder whose long name is not a
// valid 8.3 name has an alias, made by the rule Windows documents: up to six characters of the
// base name (the name before its last dot) upper-cased, without blanks and dots, other
// characters that 8.3 names may not hold (and every non-ASCII character) replaced by '_'; then
// "~N"; then '.' and the first three characters of the last extension, made the same way. N is
// the lowest number that makes the alias unique in its folder, among the other aliases and the
// long names that are valid 8.3 names; from ~10 on the base gives up a character for each
// further digit (numbers only: no hashed form after ~4).
//
// Aliases live in the machine's state database, one row per name, keyed by the host folder's
// identity (device and inode), so every process of the machine sees the same ones and a folder
// keeps its children's aliases when it is renamed or moved. They are given when first needed
// (a lookup by alias, a short path, a listing) to every name of the folder that has none, the
// oldest first (by the host's change time, then by name), and stay while the name exists. A name
// deleted or renamed through the machine loses its alias; a renamed one gets a new alias from its
// new name when one is next needed. Rows of names that vanished behind the machine's back are
// dropped the next time aliases are given in their folder.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// True when `name` is a valid 8.3 name in either case (its own short name): 1-8 characters, at
// most one dot followed by 1-3 characters, only letters, digits and ! # $ % & ' ( ) - @ ^ _ ` { } ~.
bool ShortNameIsValid83(std::u16string_view name);

// The alias of `longName` with the number `n` (1 and up); "" when no alias of that number fits.
std::u16string ShortNameMake(std::u16string_view longName, unsigned n);

// The alias of the entry `name` (host form) of the host folder `folder`, given now when it has
// none; "" when the name needs none (a valid 8.3 name) or none can be given.
std::u16string ShortNameOf(const std::string &folder, const std::string &name);

// The aliases of the entries `names` (host form) of `folder` that need one, by host name.
std::map<std::string, std::u16string> ShortNamesOf(const std::string &folder, const std::vector<std::string> &names);

// The host name of the entry of `folder` whose alias is `alias` (any case); "" when none. Only
// names that may be aliases (valid 8.3 names holding '~') are looked up.
std::string ShortNameFind(const std::string &folder, std::u16string_view alias);

// The entry `name` of `folder` is gone or renamed: its alias is dropped.
void ShortNameForget(const std::string &folder, const std::string &name);

// The folder of host identity `dev`, `ino` was removed: the aliases of its entries are dropped
// (a new folder may get its inode).
void ShortNamesForgetFolder(uint64_t dev, uint64_t ino);

}  // namespace plat
