// Reading the text sources of data/resources once, and building resource bundles
// (zeptsim/resource_bundle.h) from what was read; tools/zeptres/script_writer.h writes the same
// resources as a resource script for the Windows resource compiler.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "zeptsim/resource_bundle.h"

namespace zeptres {

// A dialog source as read: the template's header and its controls, texts by string id.
struct Dialog {
  ZRB_DIALOG head = {};
  std::vector<ZRB_DIALOG_ITEM> items;
};

struct Resource {
  Resource(uint16_t type = 0, uint16_t id = 0, uint16_t language = 0, std::vector<uint8_t> bytes = {})
      : type(type), id(id), language(language), bytes(std::move(bytes)) {}
  uint16_t type = 0;
  uint16_t id = 0;
  uint16_t language = 0;
  std::vector<uint8_t> bytes;  // in the bundle's layout
  std::string path;            // the host file whose bytes a `file` statement took
  std::optional<Dialog> dialog;  // a `dialog` statement's template as read
};

// The strings of one bundle: by language, then by string id.
typedef std::map<uint16_t, std::map<uint16_t, std::u16string>> StringSet;

// The string-table resources (blocks of 16) of `strings`, in the bundle's row order.
std::vector<Resource> StringBlocks(const StringSet &strings);

// The bundle of `resources` (string blocks included). False, with `why`, when two resources have
// one key, a type or id is 0, a string block is malformed or the bundle would be too large.
bool BuildBundle(std::vector<Resource> resources, std::vector<uint8_t> &out, std::string &why);

// A text source, one statement a line ('#' starts a comment line; blank lines are skipped):
//   language N                 the language (LANGID, decimal or 0x hex) of what follows; 0 at first
//   string ID TEXT             string ID (0-65535); TEXT is the rest of the line after one blank,
//                              UTF-8, with the escapes \\ \n \t \s (a blank, for leading and
//                              trailing ones)
//   file TYPE ID PATH          a resource of TYPE (bitmap, icon, cursor, menu, rcdata or a
//                              number other than 5 and 6) and ID (1-65535) holding the bytes of
//                              PATH, taken relative to `baseDir`
//   dialog ID PATH             dialog template ID (1-65535) compiled from the dialog source at
//                              PATH (see CompileDialog), taken relative to `baseDir`
//   menu ID PATH               menu ID (1-65535) compiled from the menu source at PATH (see
//                              CompileMenu), taken relative to `baseDir`; its `string N` texts
//                              are the strings of the menu's language in this source
// False, with `why` naming the line, for anything else, a repeated string id in one language or
// an unreadable file.
bool ReadSource(const std::string &text, const std::string &baseDir, StringSet &strings,
                std::vector<Resource> &files, std::string &why);

// A dialog source, one statement a line ('#' starts a comment line; blank lines are skipped;
// numbers decimal or 0x hex, coordinates in dialog units, texts by string id):
//   dialog X Y CX CY STYLE     the dialog's place, size and window style (first, once)
//   exstyle N                  its extended style (default 0)
//   caption ID                 its caption's string id (default 0: none)
//   font POINTS FACE           its font: size and face name (the rest of the line, at most 31
//                              characters; default: the system font)
//   control ID CLASS X Y CX CY STYLE [text ID] [exstyle N]
//                              a control: id (0-65535, 65535: none), class name (at most 31
//                              characters), place, size, style, text string id, extended style
//   row SYMBOL KIND [help N] [tip N] [info N] [buddy N|SYMBOL] [event N] [flags N] [lock N]
//       [lockitem N|SYMBOL] [extra NAME]
//                              makes the control of the line above a managed control of the
//                              page's control rows: its UI symbol (a name of the symbol
//                              catalogue), its control kind, help id, tooltip and information
//                              string ids, partner (a control id, or a symbol for pictures),
//                              event code, flags, lock string id, lock item (an item id, or a
//                              symbol naming the item) and extra record
//   extra NAME KIND WORD...    an extra record of the page's control rows named NAME (letters,
//                              digits, '_'): its kind word, then words that are numbers
//                              (0-65535) or symbol names (their symbol numbers)
// into the template layout of zeptsim/resource_bundle.h. `row` and `extra` lines leave the
// template as it is; tools/zeptres/control_rows_writer.h turns them into the control rows.
// False, with `why` naming the line, for anything else.
bool CompileDialog(const std::string &text, std::vector<uint8_t> &out, std::string &why);

// The reading half of CompileDialog: the source's template, unlaid.
bool ParseDialog(const std::string &text, Dialog &out, std::string &why);

// `dialog` in the template layout of zeptsim/resource_bundle.h.
std::vector<uint8_t> DialogBytes(const Dialog &dialog);

// A menu source, one statement a line ('#' starts a comment line; blank lines are skipped):
//   popup TEXT                 a popup item of the current menu; the statements up to its
//                              'end' are the items of its submenu
//   item ID TEXT [grayed] [disabled] [checked]
//                              a command item: its id (0-65535), text and initial state
//   separator                  a separator line
//   end                        closes the innermost open popup
// where TEXT is "..." (UTF-8; \" and \\ escape a quote and a backslash, \t a tab) or
// `string N`, string N of `strings` (null: none may be named). The outermost level holds at
// least one item; every level that is opened is closed and holds at least one item. Compiled
// into the standard menu template: the header {version 0, offset 0}, then each item's option
// word (MF_POPUP, MF_END on the last item of a level, the state flags), its id (not for a popup)
// and its text (zero-terminated UTF-16), each level's items followed in place by the items of
// its popups. False, with `why` naming the line, for anything else.
bool CompileMenu(const std::string &text, const std::map<uint16_t, std::u16string> *strings,
                 std::vector<uint8_t> &out, std::string &why);

// Reads the source file at `path` and writes its bundle to `output`, or its resource script
// (script_writer.h) when `output` ends in ".rc" (through a temporary file renamed into place).
// False with `why`.
bool CompileFile(const std::string &path, const std::string &output, std::string &why);

// A decimal or 0x-hexadecimal number up to `max`; false for anything else.
bool ParseNumber(const std::string &word, uint32_t max, uint32_t &value);

// The bytes of the file at `path`; false when it cannot be read.
bool ReadHostFile(const std::string &path, std::vector<uint8_t> &bytes);

// Writes `bytes` to `path` through a temporary file renamed into place. False with `why`.
bool WriteHostFile(const std::string &path, const std::string &bytes, std::string &why);

}  // namespace zeptres
