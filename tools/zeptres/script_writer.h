// Writing what a text source holds (bundle_writer.h, ReadSource) as a resource script that the
// Windows resource compiler (windres) builds into a resource-only library: the same strings,
// dialogs, menus and files as the bundle, in the layouts Windows reads.
#pragma once
#include <string>
#include <vector>

#include "tools/zeptres/bundle_writer.h"

namespace zeptres {

// The script of `strings` and `resources` (ReadSource's output), `sourceName` named in its
// first line. Per language (a LANGUAGE statement before its resources):
//   - the strings as one STRINGTABLE, texts as L"..." (a quote doubled, a backslash escaped,
//     anything but printable ASCII as \xHHHH);
//   - a dialog as DIALOGEX with its texts resolved through the strings of its language (none
//     given: an empty text), its window and control styles exactly as given (the bits the
//     compiler adds by default taken out again with NOT), FONT only when the source gives one;
//   - a file's resource as the file itself under its numeric type (a bitmap keeps its bytes: the
//     compiler's BITMAP statement would drop a file header the source does not have);
//   - an icon or cursor image as an ICON or CURSOR statement naming an icon or cursor file of
//     that one image, which is added to `files` (named after `sourceName`, the language and the id;
//     the script names it relative to its own folder):
//     the compiler makes the group directory through which Windows loads it, and gives the image
//     an id of its own;
//   - any other resource (a compiled menu) as inline words.
// False, with `why`, for a dialog without its source (`dialog` unset), a file path the script
// cannot quote (a '"' or '\\'), an icon or cursor image too short for its header, or an
// odd-sized inline resource.
// A file the script names beside it.
struct ScriptFile {
  std::string name;
  std::string bytes;
};

bool WriteResourceScript(const std::string &sourceName, const StringSet &strings,
                         const std::vector<Resource> &resources, std::string &out, std::vector<ScriptFile> &files,
                         std::string &why);

}  // namespace zeptres
