// zeptres SOURCE OUTPUT: builds the resource bundle of a text source (see bundle_writer.h), or
// its resource script for the Windows resource compiler when OUTPUT ends in ".rc"
// (script_writer.h).
// zeptres rows PAGESDIR OUTPUT.cpp: writes the control rows of the page templates of PAGESDIR,
// their header and the page table beside OUTPUT.cpp (see control_rows_writer.h).
#include <cstdio>
#include <cstring>
#include <string>

#include "core/catalogue/tables.h"
#include "tools/zeptres/bundle_writer.h"
#include "tools/zeptres/control_rows_writer.h"

int main(int argc, char **argv) {
  std::string why;
  if (argc == 4 && strcmp(argv[1], "rows") == 0) {
    zeptres::SymbolNames names;
    for (ULONGLONG i = 0; i < gItemSymbolTable.count; i++) {
      const ItemSymbol &s = gItemSymbolTable.rows[i];
      if (s.name) names[s.name] = {s.symbol, s.itemId};
    }
    if (!zeptres::WriteControlRows(argv[2], argv[3], names, why)) {
      fprintf(stderr, "zeptres: %s\n", why.c_str());
      return 1;
    }
    return 0;
  }
  if (argc != 3) {
    fprintf(stderr, "usage: zeptres SOURCE OUTPUT|OUTPUT.rc\n       zeptres rows PAGESDIR OUTPUT.cpp\n");
    return 2;
  }
  if (!zeptres::CompileFile(argv[1], argv[2], why)) {
    fprintf(stderr, "zeptres: %s\n", why.c_str());
    return 1;
  }
  return 0;
}
