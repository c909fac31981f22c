/*
 * Matches a token against a table of ten surface attribute keywords and runs the matching entry's
 * reader, which takes the value from the lexer into one field of the given color_info.
 */
#include "scene/attributes.h"

#include "core/color_info.h"
#include "core/vector.h"
#include "scene/lexer.h"

namespace {

struct attribute {
  const char* word;
  void (*read)(color_info& cinfo);
};

// Color values are read as 0 to 1 and stored scaled to 0..63; INDEX, DITHER and SREFLECT must be
// non-negative. Matching is whole-token, so entry order does not matter.
constexpr attribute ATTRIBUTES[] = {
    {"AMB", [](color_info& c) { read_color_triple(c.amb); }},
    {"DIFF", [](color_info& c) { read_color_triple(c.diff); }},
    {"MIRROR", [](color_info& c) { read_color_triple(c.mirror); }},
    {"TRANS", [](color_info& c) { read_color_triple(c.trans); }},
    {"DENSITY", [](color_info& c) { read_vector(c.density); }},
    {"FUZZ", [](color_info& c) { c.fuzz = read_color_value(); }},
    {"INDEX", [](color_info& c) { c.index = check_nonneg(read_float()); }},
    {"DITHER", [](color_info& c) { c.dither = trunc_to_int32(check_nonneg(read_float())); }},
    {"SREFLECT", [](color_info& c) { c.sreflect = check_nonneg(read_float()); }},
    {"REFLECT", [](color_info& c) { c.reflect = read_color_value(); }},
};

}  // namespace

// Returns at the first match, so the value that follows a keyword is read exactly once.
int parse_attribute(const char* token, color_info& cinfo) {
  for (const attribute& a : ATTRIBUTES) {
    if (token_is(token, a.word)) {
      a.read(cinfo);
      return 1;
    }
  }
  return 0;
}
