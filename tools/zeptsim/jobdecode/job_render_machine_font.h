// The machine's TrueType faces standing in for the printer's own fonts when a page is drawn.
#pragma once
#include <map>
#include <string>

#include "tools/zeptsim/jobdecode/job_render_text.h"

struct _FONTOBJ;

namespace jobdecode {

// Fonts realised by the machine's engine from the font-select records' names, sizes and angles;
// the face is the engine's nearest match for the name, its pitch and style.
class MachineFonts : public DeviceFonts {
 public:
  MachineFonts() = default;
  MachineFonts(const MachineFonts &) = delete;
  MachineFonts &operator=(const MachineFonts &) = delete;
  ~MachineFonts() override;

  bool Select(const DeviceFontSpec &font, std::string &used) override;
  int32_t Ascent() override { return ascent_; }
  bool Glyph(uint16_t code, GlyphBitmap &bits, int32_t &dx, int32_t &dy) override;

 private:
  struct Realised {
    _FONTOBJ *font = nullptr;
    std::string face;
    int32_t ascent = 0;
  };
  std::map<std::string, Realised> fonts_;  // by the font select's fields
  _FONTOBJ *current_ = nullptr;
  int32_t ascent_ = 0;
};

}  // namespace jobdecode
