#include "scene/patterns.h"

#include <cstdint>
#include <cstring>

#include "core/color_info.h"
#include "core/fatal_error.h"
#include "core/heap.h"
#include "core/pattern_record.h"
#include "core/world.h"
#include "scene/attributes.h"
#include "scene/lexer.h"

namespace {

// A polygon corner written POINT ( x y ); the closing parenthesis belongs to
// the corner and does not end the polygon.
pattern_record* read_point() {
  expect_lparen();
  pattern_record* corner = new_pattern_record();
  corner->start_x = read_float();
  corner->start_y = read_float();
  return corner;
}

}  // namespace

pattern_record* new_pattern_record() {
  pattern_record* record = heap_new_pattern();
  record->name = nullptr;
  record->shapes = nullptr;
  record->next = nullptr;
  record->points = nullptr;
  return record;
}

void parse_pattern() {
  expect_lparen();
  pattern_record* pattern = new_pattern_record();
  pattern->kind = PATTERN_KIND;
  bool has_x_size = false;
  bool has_y_size = false;
  bool has_name = false;
  bool has_shape = false;
  char token[TOKEN_SIZE];
  while (!at_end_of_input()) {
    read_token(token);
    if (token_is(token, "X_SIZE")) {
      pattern->x_size = read_float();
      has_x_size = true;
    } else if (token_is(token, "Y_SIZE")) {
      pattern->y_size = read_float();
      has_y_size = true;
    } else if (token_is(token, "NAME")) {
      pattern->name = read_name();
      has_name = true;
    } else if (pattern_record* shape = parse_shape(token)) {
      shape->next = pattern->shapes;
      pattern->shapes = shape;
      has_shape = true;
    } else if (token_is(token, ")")) {
      break;
    } else {
      fatal_error(11, 1109);
    }
  }
  if (!has_x_size || !has_y_size || !has_name || !has_shape) fatal_error(2, 1110);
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
  copy_default_cinfo(&cinfo);
  expect_lparen();
  bool has_start_x = false;
  bool has_start_y = false;
  bool has_end_x = false;
  bool has_end_y = false;
  char token[TOKEN_SIZE];
  while (!at_end_of_input()) {
    read_token(token);
    if (parse_attribute(token, cinfo)) continue;
    if (read_number_keyword(token, "START_X", shape->start_x, has_start_x)) continue;
    if (read_number_keyword(token, "START_Y", shape->start_y, has_start_y)) continue;
    if (read_number_keyword(token, "END_X", shape->end_x, has_end_x)) continue;
    if (read_number_keyword(token, "END_Y", shape->end_y, has_end_y)) continue;
    if (token_is(token, ")")) break;
    fatal_error(11, 1104);
  }
  if (!has_start_x || !has_start_y || !has_end_x || !has_end_y) fatal_error(2, 1105);
  copy_color_info(&shape->cinfo, cinfo);
  return shape;
}

pattern_record* parse_circle() {
  pattern_record* shape = new_pattern_record();
  shape->kind = CIRCLE_KIND;
  color_info cinfo;
  copy_default_cinfo(&cinfo);
  expect_lparen();
  bool has_radius = false;
  char token[TOKEN_SIZE];
  while (!at_end_of_input()) {
    read_token(token);
    if (parse_attribute(token, cinfo)) continue;
    if (token_is(token, "RADIUS")) {
      shape->radius = check_nonneg(read_float());
      has_radius = true;
      continue;
    }
    if (token_is(token, ")")) break;
    fatal_error(11, 1102);
  }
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
  expect_lparen();
  char token[TOKEN_SIZE];
  while (!at_end_of_input()) {
    read_token(token);
    if (parse_attribute(token, cinfo)) continue;
    if (token_is(token, "POINT")) {
      pattern_record* corner = read_point();
      ++corner_count;
      read_token(token);
      if (!token_is(token, ")")) fatal_error(19, 1106);
      corner->points = shape->points;
      shape->points = corner;
      continue;
    }
    if (token_is(token, ")")) break;
    fatal_error(11, 1107);
  }
  if (corner_count < 3) fatal_error(2, 1108);
  copy_color_info(&shape->cinfo, cinfo);
  return shape;
}

pattern_record* find_pattern(const char* name) {
  for (pattern_record* pattern = world.patterns; pattern != nullptr; pattern = pattern->next) {
    if (pattern->name != nullptr && std::strcmp(pattern->name, name) == 0) return pattern;
  }
  return nullptr;
}
