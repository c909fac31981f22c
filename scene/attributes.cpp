#include "core/color_info.h"
#include "core/vector.h"
#include "scene/attributes.h"
#include "scene/lexer.h"

int parse_attribute(const char* token, color_info& cinfo) {
  if (token_is(token, "AMB")) {
    read_color_triple(cinfo.amb);
  } else if (token_is(token, "DIFF")) {
    read_color_triple(cinfo.diff);
  } else if (token_is(token, "MIRROR")) {
    read_color_triple(cinfo.mirror);
  } else if (token_is(token, "TRANS")) {
    read_color_triple(cinfo.trans);
  } else if (token_is(token, "DENSITY")) {
    read_vector(cinfo.density);
  } else if (token_is(token, "FUZZ")) {
    cinfo.fuzz = read_color_value();
  } else if (token_is(token, "INDEX")) {
    cinfo.index = check_nonneg(read_float());
  } else if (token_is(token, "DITHER")) {
    cinfo.dither = trunc_to_int32(check_nonneg(read_float()));
  } else if (token_is(token, "SREFLECT")) {
    cinfo.sreflect = check_nonneg(read_float());
  } else if (token_is(token, "REFLECT")) {
    cinfo.reflect = read_color_value();
  } else {
    return 0;
  }
  return 1;
}
