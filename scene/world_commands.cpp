/*
 * Parses a whole scene. parse_block reads tokens until end of input or an END_ keyword: world
 * commands set global settings in world, object commands and BEGIN_BBOX groups are pushed on the
 * front of the block's list, and BEGIN_INSTANCES sections recurse and replace world.instances.
 * nesting_level bounds that recursion and is reset by parse_world. DEFAULT, LAMP, OBSERVER and SKY
 * each read a parameter list and store their results in world.
 */
#include "scene/world_commands.h"

#include "core/color_info.h"
#include "core/fatal_error.h"
#include "core/object_node.h"
#include "core/world.h"
#include "scene/instances.h"
#include "scene/lexer.h"
#include "scene/objects.h"
#include "scene/parameter_list.h"
#include "scene/patterns.h"

namespace {

// Groups and instances sections may nest this deep below the top level.
constexpr int MAX_NESTING = 1000;

// Depth below the top level of the block being read; 0 at the top.
int nesting_level = 0;

constexpr vector zero{0.0f, 0.0f, 0.0f};

// A BEGIN_BBOX or BEGIN_INSTANCES opens one level more.
void check_nesting() {
  // Checked before the level goes up: a BEGIN at level 999 opens level 1000, and one at level 1000
  // ends the program with message 5, code 208.
  if (nesting_level >= MAX_NESTING) fatal_error(5, 208);
}

// The block inside a BEGIN_BBOX or BEGIN_INSTANCES, one level deeper.
object_node* parse_nested_block() {
  ++nesting_level;
  object_node* list = parse_block();
  --nesting_level;
  return list;
}

// Nodes are added at the front, so a block's list runs in reverse order of input.
void push_front(object_node*& list, object_node* node) {
  node->next = list;
  list = node;
}

// A non-negative number for one of the 16-bit image settings.
int16_t read_scan_setting() {
  // Non-negative values above 32767 end the program with message 1, code 242, as they would not
  // fit int16_t.
  const int32_t value = trunc_to_int32(check_nonneg(read_float()));
  if (value > 32767) fatal_error(1, 242);
  return static_cast<int16_t>(value);
}

void set_width(int16_t width) {
  world.width = width;
  // Integer halving: an XRES of 641 gives a half width of 320.
  world.half_width = static_cast<int16_t>(width / 2);
}

void set_height(int16_t height) {
  world.height = height;
  world.half_height = static_cast<int16_t>(height / 2);
  // YRES 480 sets half_height 240 and last_scan 479, replacing any LAST_SCAN read earlier; a
  // LAST_SCAN that follows YRES takes effect instead.
  world.last_scan = static_cast<int16_t>(height - 1);
}

void parse_lamp_command() {
  // A LAMP missing POS, RADIUS or DIST ends the program with message 6, code 241.
  if (!parse_lamp()) fatal_error(6, 241);
}

struct world_command {
  const char* keyword;
  void (*run)();
};

// Checked before the block keywords and object commands in parse_block, and matched as whole
// tokens.
const world_command world_commands[] = {
    {"SKY", parse_sky},
    {"FOC_LENGTH", [] { world.focal_length = check_nonneg(read_float()); }},
    {"FIRST_SCAN", [] { world.first_scan = read_scan_setting(); }},
    {"DEFAULT", parse_default},
    {"FILE_NAME", [] { world.file_name = read_name(); }},
    {"LAMP", parse_lamp_command},
    {"OBSERVER", parse_observer},
    {"LAST_SCAN", [] { world.last_scan = read_scan_setting(); }},
    {"PATTERN", parse_pattern},
    {"XRES", [] { set_width(read_scan_setting()); }},
    {"YRES", [] { set_height(read_scan_setting()); }},
};

struct object_command {
  const char* keyword;
  object_node* (*parse)();
};

const object_command object_commands[] = {
    {"SPHERE", parse_sphere},       {"PARALLELOGRAM", parse_parallelogram},
    {"TRIANGLE", parse_triangle},   {"RING", parse_ring},
    {"QUADRATIC", parse_quadratic}, {"INSTANCE_OF", parse_instance_of},
};

}  // namespace

void parse_world() {
  // Resetting the level lets a later scene start from the top even if a previous read stopped
  // inside a block.
  nesting_level = 0;
  world.line_number = 1;
  world.tree = parse_block();
  if (world.tree == nullptr) fatal_error(3, 201);
  // Parsing is over, so the line number no longer refers to the scene.
  world.line_number = -1;
}

object_node* parse_block() {
  object_node* list = nullptr;
  // The name read by NAME is given to every BEGIN_BBOX group that follows in this block until the
  // next NAME.
  const char* current_name = nullptr;
  char token[TOKEN_SIZE];
  while (!at_end_of_input()) {
    read_token(token);
    if (parse_world_command(token)) continue;
    if (token_is(token, "BEGIN_INSTANCES")) {
      check_nesting();
      // Each instances section replaces the previous one, and its nodes are not added to the
      // block's list.
      world.instances = parse_nested_block();
    } else if (token_is(token, "END_INSTANCES") || token_is(token, "END_BBOX")) {
      // Either END_ keyword closes the block, whichever BEGIN opened it; an empty block ends the
      // program with message 5, code 205 or 206.
      if (list == nullptr) fatal_error(5, token_is(token, "END_INSTANCES") ? 205 : 206);
      return list;
    } else if (token_is(token, "BEGIN_BBOX")) {
      check_nesting();
      object_node* group = create_object(BBOX, zero, zero, zero, zero, nullptr, nullptr, nullptr,
                                         current_name, zero, zero, 0.0, 0.0, 0.0);
      group->child = parse_nested_block();
      push_front(list, group);
    } else if (token_is(token, "NAME")) {
      current_name = read_name();
    } else if (object_node* node = parse_object_command(token)) {
      push_front(list, node);
    } else if (!at_end_of_input()) {
      fatal_error(5, 207);
    }
  }
  return list;
}

bool parse_world_command(const char* token) {
  for (const world_command& command : world_commands) {
    if (token_is(token, command.keyword)) {
      command.run();
      return true;
    }
  }
  return false;
}

object_node* parse_object_command(const char* token) {
  for (const object_command& command : object_commands) {
    // The object parsers never return null, so null here means only that the token is not an
    // object command.
    if (token_is(token, command.keyword)) return command.parse();
  }
  return nullptr;
}

void parse_default() {
  // Attribute words go straight into world.default_cinfo, which later commands copy through
  // copy_default_cinfo.
  read_parameter_list({209,
                       &world.default_cinfo,
                       {
                           {{"NO_SHADOW"}, [] { world.shadows = 0; }},
                           {{"NO_LAMP"}, [] {}},  // accepted for compatibility; changes nothing
                           nonneg_parameter("THRESHOLD", world.threshold),
                       }});
}

bool parse_lamp() {
  // Starts from zero with full ambient; attribute words may change ambient and the other fields.
  color_info cinfo{};
  cinfo.amb = {63, 63, 63};
  vector position{0.0f, 0.0f, 0.0f};
  float radius = 0.0f;
  float dist = 0.0f;
  bool has_position = false;
  bool has_radius = false;
  bool has_dist = false;
  read_parameter_list({214,
                       &cinfo,
                       {
                           vector_parameter(POSITION_WORDS, position, &has_position),
                           nonneg_parameter("RADIUS", radius, &has_radius),
                           nonneg_parameter("DIST", dist, &has_dist),
                       }});
  // Nothing is created or counted when a required value is missing.
  if (!has_position || !has_radius || !has_dist) return false;
  // Set after the list is read, so a DIFF attribute on a lamp is always replaced by full diffuse.
  cinfo.diff = {63, 63, 63};
  object_node* lamp = create_object(LAMP, position, zero, zero, zero, &cinfo, nullptr, nullptr,
                                    nullptr, zero, zero, 0.0, 0.0, 0.0);
  lamp_radius(*lamp) = radius;
  lamp_dist(*lamp) = dist;
  link_lamp(lamp);
  ++world.lamp_count;
  return true;
}

void parse_observer() {
  vector eye{0.0f, 0.0f, 0.0f};
  vector lookat{0.0f, 0.0f, 0.0f};
  // UP defaults to the y axis and is not required.
  vector up{0.0f, 1.0f, 0.0f};
  bool has_eye = false;
  bool has_lookat = false;
  read_parameter_list({216,
                       nullptr,
                       {
                           vector_parameter(POSITION_WORDS, eye, &has_eye),
                           vector_parameter({"LOOKAT"}, lookat, &has_lookat),
                           vector_parameter({"UP"}, up),
                       }});
  vector direction;
  // The direction is stored as given, not normalized: eye (0 0 -10) and lookat (0 0 0) give (0 0
  // 10).
  vec_sub(direction, lookat, eye);
  if (!has_eye || !has_lookat) fatal_error(2, 217);
  object_node* observer = create_object(OBSERVER, eye, zero, zero, zero, nullptr, nullptr, nullptr,
                                        nullptr, zero, zero, 0.0, 0.0, 0.0);
  observer_direction(*observer) = direction;
  observer_up(*observer) = up;
  // Each OBSERVER replaces the previous one.
  world.observer = observer;
}

void parse_sky() {
  color_info cinfo;
  copy_default_cinfo(&cinfo);
  read_parameter_list({222,
                       &cinfo,
                       {
                           color_parameter({"ZENITH"}, world.zenith_color),
                           color_parameter({"HORIZ", "HORIZON"}, world.horizon_color),
                       }});
  // ZENITH and HORIZON are written directly into world, while the attributes go into the new sky
  // node, which replaces any earlier one.
  world.sky = create_object(SKY, zero, zero, zero, zero, &cinfo, nullptr, nullptr, nullptr, zero,
                            zero, 0.0, 0.0, 0.0);
}

void link_lamp(object_node* lamp) {
  // Lamps are kept at the front of world.lamps, so the list runs in reverse order of input.
  lamp->next = world.lamps;
  world.lamps = lamp;
}
