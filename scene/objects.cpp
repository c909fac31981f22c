/*
 * Parses the five object commands into object nodes. Each command fills a common_values with the
 * default attributes, reads one parameter list that accepts the surface attributes, the common
 * object words and its own words, and checks that every required value was given. make_object then
 * creates and counts a node from the common values with zero geometry, and the command stores its
 * own values through the type's accessors. read_pattern_ref resolves PATTERN and REMOVE names
 * against the patterns already defined.
 */
#include "scene/objects.h"

#include <initializer_list>
#include <vector>

#include "core/color_info.h"
#include "core/fatal_error.h"
#include "core/object_node.h"
#include "core/world.h"
#include "scene/lexer.h"
#include "scene/parameter_list.h"
#include "scene/patterns.h"

namespace {

// What every object command accepts besides its own geometry.
struct common_values {
  // Filled from the world defaults before the list is read; attribute words then override single
  // fields.
  color_info cinfo;
  pattern_record* pattern = nullptr;
  pattern_record* remove = nullptr;
  const char* name = nullptr;
  // Texture multipliers; 1 unless XMULT or YMULT is given, and never negative.
  float xmult = 1.0f;
  float ymult = 1.0f;
  vector position{0.0f, 0.0f, 0.0f};
  // Set by the position parameter; every object command requires a position.
  bool has_position = false;
};

// The parameters every object command accepts besides the attributes,
// followed by the command's own.
std::vector<parameter> object_parameters(common_values& values,
                                         std::initializer_list<parameter> own) {
  // These come before the command's own parameters, and read_parameter takes the first match, so
  // an own parameter spelled like one of these would never be read.
  std::vector<parameter> parameters = {
      vector_parameter(POSITION_WORDS, values.position, &values.has_position),
      {{"PATTERN"}, [&values] { values.pattern = read_pattern_ref(); }},
      {{"REMOVE"}, [&values] { values.remove = read_pattern_ref(); }},
      nonneg_parameter("XMULT", values.xmult),
      nonneg_parameter("YMULT", values.ymult),
      name_parameter("NAME", values.name),
  };
  parameters.insert(parameters.end(), own);
  return parameters;
}

// Reads an object command's list; unknown_code reports a word it does not
// accept.
void read_object_list(common_values& values, int unknown_code,
                      std::initializer_list<parameter> own) {
  // The defaults are taken before the list is read, so a DEFAULT command only affects objects that
  // follow it.
  copy_default_cinfo(&values.cinfo);
  read_parameter_list({unknown_code, &values.cinfo, object_parameters(values, own)});
}

constexpr vector zero{0.0f, 0.0f, 0.0f};

// A counted object of the type with the common values and every field of
// its own zero; the caller fills those through the type's accessors.
object_node* make_object(int16_t type, const common_values& values) {
  // The vector slots, limits and scalar start as zero; the name pointer is passed as read by NAME,
  // or null.
  object_node* node =
      create_object(type, values.position, zero, zero, zero, &values.cinfo, values.pattern,
                    values.remove, values.name, zero, zero, 0.0, values.xmult, values.ymult);
  // Only objects made here are counted, so lamps, the sky and the observer do not add to
  // object_count.
  ++world.object_count;
  return node;
}

// PARALLELOGRAM and TRIANGLE differ only in their type and codes.
object_node* parse_flat_corner_object(int16_t type, int undefined_code, int missing_code) {
  common_values values;
  vector v1{};
  vector v2{};
  bool has_v1 = false;
  bool has_v2 = false;
  read_object_list(values, undefined_code,
                   {
                       vector_parameter({"V1", "VECT1"}, v1, &has_v1),
                       vector_parameter({"V2", "VECT2"}, v2, &has_v2),
                   });
  // Any missing POS, V1 or V2 ends the program with message 2 and the command's code, 228 for
  // PARALLELOGRAM and 220 for TRIANGLE.
  if (!values.has_position || !has_v1 || !has_v2) fatal_error(2, missing_code);
  object_node* node = make_object(type, values);
  flat_v1(*node) = v1;
  flat_v2(*node) = v2;
  return node;
}

}  // namespace

object_node* parse_sphere() {
  common_values values;
  float radius = 0.0f;
  bool has_radius = false;
  // RADIUS goes through check_nonneg, so a negative radius ends the program with message 15.
  read_object_list(values, 211, {nonneg_parameter("RADIUS", radius, &has_radius)});
  if (!values.has_position || !has_radius) fatal_error(2, 212);
  object_node* node = make_object(SPHERE, values);
  sphere_radius(*node) = radius;
  return node;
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
  read_object_list(values, 224,
                   {
                       vector_parameter({"V1", "VECT1"}, v1, &has_v1),
                       vector_parameter({"V2", "VECT2"}, v2, &has_v2),
                       nonneg_parameter("RAD_1", inner, &has_inner),
                       nonneg_parameter("RAD_2", outer, &has_outer),
                   });
  if (!values.has_position || !has_v1 || !has_v2 || !has_inner || !has_outer) {
    fatal_error(2, 225);
  }
  // Both axes are normalized after reading, so only their directions matter: V1 (0 0 5) is stored
  // as (0 0 1).
  vec_normalize(v1);
  vec_normalize(v2);
  object_node* node = make_object(RING, values);
  flat_v1(*node) = v1;
  flat_v2(*node) = v2;
  ring_inner_radius(*node) = inner;
  ring_outer_radius(*node) = outer;
  return node;
}

object_node* parse_quadratic() {
  common_values values;
  float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
  bool has_a = false, has_b = false, has_c = false, has_d = false;
  // Without limits the surface is clipped to the box from -10 to 10 on each axis, and DIR defaults
  // to the y axis.
  vector lower{-10.0f, -10.0f, -10.0f};
  vector upper{10.0f, 10.0f, 10.0f};
  vector dir{0.0f, 1.0f, 0.0f};
  // The limits and DIR are optional.
  read_object_list(values, 230,
                   {
                       number_parameter("A", a, &has_a),
                       number_parameter("B", b, &has_b),
                       number_parameter("C", c, &has_c),
                       number_parameter("D", d, &has_d),
                       number_parameter("XMIN", lower.x),
                       number_parameter("YMIN", lower.y),
                       number_parameter("ZMIN", lower.z),
                       number_parameter("XMAX", upper.x),
                       number_parameter("YMAX", upper.y),
                       number_parameter("ZMAX", upper.z),
                       vector_parameter({"DIR"}, dir),
                   });
  // Only A to D and a position are required; the limits and DIR keep the defaults above.
  if (!values.has_position || !has_a || !has_b || !has_c || !has_d) fatal_error(2, 231);
  object_node* node = make_object(QUADRATIC, values);
  quadric_axis(*node) = dir;
  quadric_abc(*node) = {a, b, c};
  quadric_d(*node) = d;
  quadric_min(*node) = lower;
  quadric_max(*node) = upper;
  return node;
}

// A pattern must already have been defined when it is referred to, since the lookup happens while
// the object is read; an unknown name ends the program with message 8, code 1101.
pattern_record* read_pattern_ref() {
  const char* name = read_name();
  pattern_record* pattern = find_pattern(name);
  if (pattern == nullptr) fatal_error(8, 1101);
  return pattern;
}
