// Generated model descriptions for the benchmarks: ordinary models of a chosen size built from
// the sample and blocks over the catalogue's items and values, and hostile shapes of the same
// size (one long line, one long quoted value, a chain of Judges that copy each other, rule
// entries whose names the catalogue tables do not hold).
#pragma once
#include <stddef.h>
#include <time.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/catalogue/tables.h"

namespace zeptbench {

// CPU seconds of the calling thread (kernel time on its behalf included): the benchmarks time
// with it, so that other processes on a busy machine do not change the figures.
inline double ThreadSeconds() {
  struct timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return (double)now.tv_sec + (double)now.tv_nsec * 1e-9;
}

// The sample lies in data/models beside the bench folder of this source file.
inline std::string ReadSampleModel() {
  std::string dir = __FILE__;
  dir = dir.substr(0, dir.rfind('/'));
  dir = dir.substr(0, dir.rfind('/'));
  std::ifstream in(dir + "/data/models/zept148.zmd", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Item names of the catalogue that name an item.
inline const std::vector<const char *> &ItemNames() {
  static const std::vector<const char *> names = [] {
    std::vector<const char *> out;
    for (ULONGLONG i = 0; i < gItemSymbolTable.count; i++) {
      const ItemSymbol &row = gItemSymbolTable.rows[i];
      if (row.itemId && row.name) out.push_back(row.name);
    }
    return out;
  }();
  return names;
}

// Value names of both value tables, the second table's last so that lookups reach it too.
inline const std::vector<const char *> &ValueNames() {
  static const std::vector<const char *> names = [] {
    std::vector<const char *> out;
    for (const ValueSymbolTable *table : {&gValueSymbolTableA, &gValueSymbolTableB})
      for (ULONGLONG i = 0; i < table->count; i++)
        if (table->rows[i].name) out.push_back(table->rows[i].name);
    return out;
  }();
  return names;
}

// An ordinary model of at least `bytes` bytes: the sample, then one block per item in turn
// (a PickOne item with eight options, a default and a command pair, a variant number once
// every item has had a block; a command string, two Judges, one naming the other; an Item,
// Action and Transact rule and an Exclusive record).
inline std::string OrdinaryModel(size_t bytes) {
  std::string text = ReadSampleModel();
  const std::vector<const char *> &items = ItemNames();
  const std::vector<const char *> &values = ValueNames();
  std::string block;
  for (size_t n = 0; text.size() < bytes; n++) {
    const std::string item = items[n % items.size()];
    const std::string other = items[(n * 7 + 3) % items.size()];
    const size_t round = n / items.size();
    const std::string id = std::to_string(n + 1000);
    auto value = [&](size_t k) { return std::string(values[(n * 8 + k) % values.size()]); };
    block.clear();
    block += "*OpenUI *" + item + (round ? " " + std::to_string(round) : "") + ": PickOne\r\n";
    for (size_t k = 0; k < 8; k++)
      block += "*" + item + " " + value(k) + ": \"@PJL SET " + item + "=" + std::to_string(k) +
               "<0D0A>\"\r\n";
    block += "*Default" + item + ": " + value(2) + "\r\n";
    block += "*OptionCommand: {\"@PJL ENTER " + id + "<0D0A>\" \"@PJL LEAVE " + id + "\"}\r\n";
    block += "*CloseUI\r\n";
    block += "*CommandString " + id + ": \"@PJL SET VALUE" + id + "=<41 42 43>%%d<0D0A>\"\r\n";
    block += "*Judge " + id + "=J" + id + ": (" + item + " == " + value(1) + ") && (" + other +
             " != " + value(3) + ")\r\n";
    block += "*Judge 9" + id + ": J" + id + " || (" + item + " > 3)\r\n";
    block += "*Item " + id + ": { {" + value(0) + " Judge" + id + " NULL NULL} {" + value(1) +
             " NULL Judge9" + id + " NULL} }\r\n";
    block += "*Action " + id + ": { {" + item + " " + value(0) + "} {" + other + " Default} }\r\n";
    block += "*Transact " + id + ": { {Judge" + id + " Action" + id + "} }\r\n";
    block += "*Exclusive: { {" + item + " Judge" + id + " NULL Item" + id +
             " NULL Transact" + id + " NULL NULL} }\r\n";
    block += "*% a comment line that the reader passes over without looking at its contents\r\n";
    text += block;
  }
  return text;
}

// Hostile shapes of about `bytes` bytes.
enum HostileShape {
  HOSTILE_LONG_LINE = 0,     // one statement whose value is a single line of `bytes` bytes
  HOSTILE_LONG_QUOTED = 1,   // one CommandString whose quoted text is `bytes` bytes long
  HOSTILE_JUDGE_CHAIN = 2,   // Judges doubling up to the cell bound, then copies that fail
  HOSTILE_CATALOGUE_NAMES = 3,  // Alert and AlertAction entries naming messages, pages and
                                // controls that the catalogue does not hold
  HOSTILE_PAGE_VALUES = 4,   // one paper option with a PageValue line after another
  HOSTILE_SHAPES = 5,
};

inline const char *HostileShapeName(int shape) {
  static const char *const kNames[] = {"long_line", "long_quoted", "judge_chain",
                                       "catalogue_names", "page_values"};
  return shape >= 0 && shape < HOSTILE_SHAPES ? kNames[shape] : "?";
}

inline std::string HostileModel(int shape, size_t bytes) {
  std::string text = "*FileVersion: 7.61\n";
  if (shape == HOSTILE_LONG_LINE) {
    text += "*UIResDLLName: ";
    while (text.size() < bytes) text += "word ";
    text += "\n";
  } else if (shape == HOSTILE_LONG_QUOTED) {
    text += "*CommandString 1: \"";
    while (text.size() < bytes) text += "@PJL SET A=1 ";
    text += "\"\n";
  } else if (shape == HOSTILE_CATALOGUE_NAMES) {
    // Item names that name no control make a control lookup search every page.
    const std::vector<const char *> &items = ItemNames();
    for (size_t n = 1; text.size() < bytes; n++) {
      const std::string number = std::to_string(n);
      const std::string item = items[n % items.size()];
      text += "*AlertAction " + number + ": { {IDOKBUTTON NULL NoSuchPage" + number + " " + item +
              "} {IDCANCELBUTTON NULL NoSuchPage " + item + "} }\n";
      text += "*Alert " + number + ": { {NULL NoSuchMessage" + number +
              " MB_ICONSTOP MB_OK AlertAtOnce NULL} }\n";
    }
  } else if (shape == HOSTILE_PAGE_VALUES) {
    text += "*OpenUI *ZVX_IDC_PRESET_CHOICE_PAPERSIZE: PickPage\n";
    text += "*ZVX_IDC_PRESET_CHOICE_PAPERSIZE IDS_PAPERSIZE_A3: \"@PJL SET PAPER=A3\"\n";
    while (text.size() < bytes)
      text += "*PageValue p IDS_PAPERSIZE_A3: IDS_RESOLUTION_600 IDC_PRESET_RADIO_PORTRAIT "
              "\"100 100 6816 9721 7016 9921\"\n";
    text += "*CloseUI\n";
  } else {
    text += "*Judge 1=J1: ZVX_IDC_PRESET_CHOICE_COLOR == IDS_MONO\n";
    // Each Judge doubles the one before: J15 holds 65,535 cells and the end cell.
    for (int k = 2; k <= 15; k++)
      text += "*Judge " + std::to_string(k) + "=J" + std::to_string(k) + ": J" +
              std::to_string(k - 1) + " && J" + std::to_string(k - 1) + "\n";
    for (size_t n = 100; text.size() < bytes; n++)
      text += "*Judge " + std::to_string(n) + "=X" + std::to_string(n) + ": J15 && J15\n";
  }
  return text;
}

}  // namespace zeptbench
