// zeptres SOURCE OUTPUT: builds the resource bundle of a text source (see bundle_writer.h).
#include <cstdio>
#include <string>

#include "tools/zeptres/bundle_writer.h"

int main(int argc, char **argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: zeptres SOURCE OUTPUT\n");
    return 2;
  }
  std::string why;
  if (!zeptres::CompileFile(argv[1], argv[2], why)) {
    fprintf(stderr, "zeptres: %s\n", why.c_str());
    return 1;
  }
  return 0;
}
