#include "scene/objects.h"

#include "core/color_info.h"
#include "core/fatal_error.h"
#include "core/object_node.h"
#include "core/world.h"
#include "scene/attributes.h"
#include "scene/lexer.h"
#include "scene/patterns.h"

namespace {

// What every object command accepts besides its own geometry.
struct common_values {
  color_info cinfo;
  pattern_record* pattern = nullptr;
  pattern_record* remove = nullptr;
  const char* name = nullptr;
  float xmult = 1.0f;
  float ymult = 1.0f;
  vector position{0.0f, 0.0f, 0.0f};
  bool has_position = false;
};

bool parse_common_keyword(const char* token, common_values& values) {
  if (is_position_keyword(token)) {
    read_vector(values.position);
    values.has_position = true;
  } else if (token_is(token, "PATTERN")) {
    values.pattern = read_pattern_ref();
  } else if (token_is(token, "REMOVE")) {
    values.remove = read_pattern_ref();
  } else if (token_is(token, "XMULT")) {
    values.xmult = check_nonneg(read_float());
  } else if (token_is(token, "YMULT")) {
    values.ymult = check_nonneg(read_float());
  } else if (token_is(token, "NAME")) {
    values.name = read_name();
  } else {
    return false;
  }
  return true;
}

// The parameter list shared by the five commands: each token goes to the
// attributes, then the common keywords, then the command's own keywords
// (`own` returns whether it recognised the token), until ")" or the end of
// input.
template <typename Own>
void read_object_list(common_values& values, int undefined_code, Own&& own) {
  copy_default_cinfo(&values.cinfo);
  expect_lparen();
  char token[TOKEN_SIZE];
  while (!at_end_of_input()) {
    read_token(token);
    if (parse_attribute(token, values.cinfo)) continue;
    if (parse_common_keyword(token, values)) continue;
    if (own(token)) continue;
    if (token_is(token, ")")) break;
    fatal_error(11, undefined_code);
  }
}

bool read_vector_keyword(const char* token, const char* keyword, const char* alias,
                         vector& v, bool& given) {
  if (!token_is(token, keyword) && !token_is(token, alias)) return false;
  read_vector(v);
  given = true;
  return true;
}

bool read_nonneg_keyword(const char* token, const char* keyword, float& value, bool& given) {
  if (!token_is(token, keyword)) return false;
  value = check_nonneg(read_float());
  given = true;
  return true;
}

object_node* make_object(int16_t type, const common_values& values, const vector& vect1,
                         const vector& vect2, const vector& vect3, const vector& upper,
                         const vector& lower, double scalar) {
  object_node* node = create_object(type, values.position, vect1, vect2, vect3, &values.cinfo,
                                    values.pattern, values.remove, values.name, upper, lower,
                                    scalar, values.xmult, values.ymult);
  ++world.object_count;
  return node;
}

constexpr vector zero{0.0f, 0.0f, 0.0f};

// PARALLELOGRAM and TRIANGLE differ only in their type and codes.
object_node* parse_flat_corner_object(int16_t type, int undefined_code, int missing_code) {
  common_values values;
  vector v1{};
  vector v2{};
  bool has_v1 = false;
  bool has_v2 = false;
  read_object_list(values, undefined_code, [&](const char* token) {
    return read_vector_keyword(token, "V1", "VECT1", v1, has_v1) ||
           read_vector_keyword(token, "V2", "VECT2", v2, has_v2);
  });
  if (!values.has_position || !has_v1 || !has_v2) fatal_error(2, missing_code);
  return make_object(type, values, v1, v2, zero, zero, zero, 0.0);
}

}  // namespace

object_node* parse_sphere() {
  common_values values;
  float radius = 0.0f;
  bool has_radius = false;
  read_object_list(values, 211, [&](const char* token) {
    return read_nonneg_keyword(token, "RADIUS", radius, has_radius);
  });
  if (!values.has_position || !has_radius) fatal_error(2, 212);
  const vector vect1{radius, 0.0f, 0.0f};
  return make_object(SPHERE, values, vect1, zero, zero, zero, zero, 0.0);
}

object_node* parse_parallelogram() { return parse_flat_corner_object(PARALLELOGRAM, 227, 228); }

object_node* parse_triangle() { return parse_flat_corner_object(TRIANGLE, 219, 220); }

object_node* parse_ring() {
  common_values values;
  vector v1{};
  vector v2{};
  float inner = 0.0f;
  float outer = 0.0f;
  bool has_v1 = false;
  bool has_v2 = false;
  bool has_inner = false;
  bool has_outer = false;
  read_object_list(values, 224, [&](const char* token) {
    return read_vector_keyword(token, "V1", "VECT1", v1, has_v1) ||
           read_vector_keyword(token, "V2", "VECT2", v2, has_v2) ||
           read_nonneg_keyword(token, "RAD_1", inner, has_inner) ||
           read_nonneg_keyword(token, "RAD_2", outer, has_outer);
  });
  if (!values.has_position || !has_v1 || !has_v2 || !has_inner || !has_outer) {
    fatal_error(2, 225);
  }
  const vector radii{inner, outer, 0.0f};
  vec_normalize(v1);
  vec_normalize(v2);
  return make_object(RING, values, v1, v2, radii, zero, zero, 0.0);
}

object_node* parse_quadratic() {
  common_values values;
  float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
  bool has_a = false, has_b = false, has_c = false, has_d = false;
  vector lower{-10.0f, -10.0f, -10.0f};
  vector upper{10.0f, 10.0f, 10.0f};
  vector dir{0.0f, 1.0f, 0.0f};
  bool limit_given = false;  // the limits and DIR are optional
  read_object_list(values, 230, [&](const char* token) {
    return read_number_keyword(token, "A", a, has_a) ||
           read_number_keyword(token, "B", b, has_b) ||
           read_number_keyword(token, "C", c, has_c) ||
           read_number_keyword(token, "D", d, has_d) ||
           read_number_keyword(token, "XMIN", lower.x, limit_given) ||
           read_number_keyword(token, "YMIN", lower.y, limit_given) ||
           read_number_keyword(token, "ZMIN", lower.z, limit_given) ||
           read_number_keyword(token, "XMAX", upper.x, limit_given) ||
           read_number_keyword(token, "YMAX", upper.y, limit_given) ||
           read_number_keyword(token, "ZMAX", upper.z, limit_given) ||
           read_vector_keyword(token, "DIR", "DIR", dir, limit_given);
  });
  if (!values.has_position || !has_a || !has_b || !has_c || !has_d) fatal_error(2, 231);
  const vector coefficients{a, b, c};
  return make_object(QUADRATIC, values, dir, coefficients, zero, upper, lower, d);
}

pattern_record* read_pattern_ref() {
  const char* name = read_name();
  pattern_record* pattern = find_pattern(name);
  if (pattern == nullptr) fatal_error(8, 1101);
  return pattern;
}
