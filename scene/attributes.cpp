#include <cstring>

#include "geom/vector.h"
#include "scene/color_info.h"
#include "scene/lexer.h"

int parse_attribute(const char* token, color_info& cinfo) {
  if (std::strcmp(token, "AMB") == 0) {
    read_color_triple(cinfo.amb);
  } else if (std::strcmp(token, "DIFF") == 0) {
    read_color_triple(cinfo.diff);
  } else if (std::strcmp(token, "MIRROR") == 0) {
    read_color_triple(cinfo.mirror);
  } else if (std::strcmp(token, "TRANS") == 0) {
    read_color_triple(cinfo.trans);
  } else if (std::strcmp(token, "DENSITY") == 0) {
    read_vector(cinfo.density);
  } else if (std::strcmp(token, "FUZZ") == 0) {
    cinfo.fuzz = read_color_value();
  } else if (std::strcmp(token, "INDEX") == 0) {
    cinfo.index = check_nonneg(read_float());
  } else if (std::strcmp(token, "DITHER") == 0) {
    cinfo.dither = trunc_to_int32(check_nonneg(read_float()));
  } else if (std::strcmp(token, "SREFLECT") == 0) {
    cinfo.sreflect = check_nonneg(read_float());
  } else if (std::strcmp(token, "REFLECT") == 0) {
    cinfo.reflect = read_color_value();
  } else {
    return 0;
  }
  return 1;
}
