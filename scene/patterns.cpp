/*
 * Reads PATTERN definitions into linked pattern_record chains. A pattern record heads a list of
 * shape records joined through next, and each shape reads its own list with its own attributes;
 * polygon corners are further records joined through points. Shapes and corners are pushed on the
 * front of their lists, so they are kept in reverse order of input. A finished pattern goes to the
 * front of world.patterns, which is why find_pattern gives the latest definition of a name.
 */
#include "scene/patterns.h"

#include <cstdint>
#include <cstring>

#include "core/color_info.h"
#include "core/fatal_error.h"
#include "core/heap.h"
#include "core/pattern_record.h"
#include "core/world.h"
#include "scene/lexer.h"
#include "scene/parameter_list.h"

namespace {

// A polygon corner written POINT ( x y ); the closing parenthesis belongs to
// the corner and does not end the polygon.
pattern_record* read_point() {
  // The corner reuses start_x and start_y for its coordinates.
  expect_lparen();
  pattern_record* corner = new_pattern_record();
  corner->start_x = read_float();
  corner->start_y = read_float();
  char token[TOKEN_SIZE];
  read_token(token);
  if (!token_is(token, ")")) fatal_error(19, 1106);
  return corner;
}

}  // namespace

pattern_record* new_pattern_record() {
  // Only the link and name fields are cleared here; every caller sets kind, and the sizes and
  // coordinates are set only by the parameters read.
  pattern_record* record = heap_new_pattern();
  record->name = nullptr;
  record->shapes = nullptr;
  record->next = nullptr;
  record->points = nullptr;
  return record;
}

void parse_pattern() {
  pattern_record* pattern = new_pattern_record();
  pattern->kind = PATTERN_KIND;
  bool has_x_size = false;
  bool has_y_size = false;
  bool has_name = false;
  bool has_shape = false;
  // The word is captured by value since it points to a string literal; parse_shape never returns
  // null here because the word is always one of its three shape names.
  const auto shape = [&](const char* word) {
    return parameter{{word}, [&pattern, &has_shape, word] {
                       pattern_record* s = parse_shape(word);
                       s->next = pattern->shapes;
                       pattern->shapes = s;
                       has_shape = true;
                     }};
  };
  read_parameter_list({1109,
                       nullptr,
                       {
                           number_parameter("X_SIZE", pattern->x_size, &has_x_size),
                           number_parameter("Y_SIZE", pattern->y_size, &has_y_size),
                           name_parameter("NAME", pattern->name, &has_name),
                           shape("RECTANGLE"),
                           shape("CIRCLE"),
                           shape("POLYGON"),
                       }});
  // A pattern needs both sizes, a name and at least one shape; otherwise message 2, code 1110.
  if (!has_x_size || !has_y_size || !has_name || !has_shape) fatal_error(2, 1110);
  // Linked only after the checks, so a rejected pattern never reaches the world list.
  pattern->next = world.patterns;
  world.patterns = pattern;
}

pattern_record* parse_shape(const char* token) {
  if (token_is(token, "RECTANGLE")) return parse_rectangle();
  if (token_is(token, "CIRCLE")) return parse_circle();
  if (token_is(token, "POLYGON")) return parse_polygon();
  return nullptr;
}

pattern_record* parse_rectangle() {
  pattern_record* shape = new_pattern_record();
  shape->kind = RECTANGLE_KIND;
  color_info cinfo;
  // The shape starts from the world defaults and its own attribute words override them; the result
  // is copied into the shape once the list is read.
  copy_default_cinfo(&cinfo);
  bool has_start_x = false;
  bool has_start_y = false;
  bool has_end_x = false;
  bool has_end_y = false;
  read_parameter_list({1104,
                       &cinfo,
                       {
                           number_parameter("START_X", shape->start_x, &has_start_x),
                           number_parameter("START_Y", shape->start_y, &has_start_y),
                           number_parameter("END_X", shape->end_x, &has_end_x),
                           number_parameter("END_Y", shape->end_y, &has_end_y),
                       }});
  // All four corners are required; their order is not checked.
  if (!has_start_x || !has_start_y || !has_end_x || !has_end_y) fatal_error(2, 1105);
  copy_color_info(&shape->cinfo, cinfo);
  return shape;
}

pattern_record* parse_circle() {
  pattern_record* shape = new_pattern_record();
  shape->kind = CIRCLE_KIND;
  color_info cinfo;
  copy_default_cinfo(&cinfo);
  bool has_radius = false;
  read_parameter_list({1102, &cinfo, {nonneg_parameter("RADIUS", shape->radius, &has_radius)}});
  if (!has_radius) fatal_error(2, 1103);
  copy_color_info(&shape->cinfo, cinfo);
  return shape;
}

pattern_record* parse_polygon() {
  pattern_record* shape = new_pattern_record();
  shape->kind = POLYGON_KIND;
  color_info cinfo;
  copy_default_cinfo(&cinfo);
  int64_t corner_count = 0;
  const auto add_corner = [&] {
    pattern_record* corner = read_point();
    ++corner_count;
    corner->points = shape->points;
    shape->points = corner;
  };
  // Besides the attributes, only POINT is accepted, and each POINT adds one corner.
  read_parameter_list({1107, &cinfo, {{{"POINT"}, add_corner}}});
  // Fewer than three corners end the program with message 2, code 1108.
  if (corner_count < 3) fatal_error(2, 1108);
  copy_color_info(&shape->cinfo, cinfo);
  return shape;
}

pattern_record* find_pattern(const char* name) {
  for (pattern_record* pattern = world.patterns; pattern != nullptr; pattern = pattern->next) {
    // Records without a name are skipped; the first match is the most recently defined pattern.
    if (pattern->name != nullptr && std::strcmp(pattern->name, name) == 0) return pattern;
  }
  return nullptr;
}
