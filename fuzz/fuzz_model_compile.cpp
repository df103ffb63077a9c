// Feeds arbitrary bytes to the statement reader and to the whole model compilation, whose image
// must then pass the image check that a cache read applies. Inputs that once failed are kept
// in tests/core/fixtures/model/regress/ and run by ctest.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "core/model/model_image.h"
#include "core/model/model_state.h"
#include "core/system/memory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size > 1u << 20) return 0;
  ModelReader *reader = ModelReaderOpenMemory(data, (DWORD)size);
  StatementTokens *tokens = TokensCreate();
  if (reader && tokens) {
    LONG result = MODEL_READ_OK;
    while (result == MODEL_READ_OK || result == MODEL_READ_SYNTAX) {
      result = ModelReadStatement(tokens, reader);
      // Every token stays zero-terminated within its capacity.
      if (tokens->value.length > tokens->value.capacity || tokens->value.text[tokens->value.length])
        __builtin_trap();
    }
  }
  TokensFree(tokens);
  ModelReaderClose(reader);
  CompileState *state = ModelCompileMemory(data, (DWORD)size);
  CompiledModel *image = ModelImageBuild(state);
  if (state && (!image || !ModelRelocate(image, image->header.imageSize))) __builtin_trap();
  // Texts read in place and the state given back as the image is written: the same bytes.
  CompiledModel *made = ModelImageMake(ModelCompileMemoryInPlace(data, (DWORD)size));
  if ((made != nullptr) != (image != nullptr)) __builtin_trap();
  if (made && (made->header.imageSize != image->header.imageSize ||
               memcmp(made, image, image->header.imageSize) != 0))
    __builtin_trap();
  MemFree(made);
  MemFree(image);
  CompileStateFree(state);
  return 0;
}
