/*
 * Loads whole scenes through load_scene and checks the world fields that the top-level commands
 * set: the output file name, observer, lamps, sky, defaults, image size and scan range, groups,
 * instance definitions and object counts. Objects are linked newest first through next, and a
 * group's members through child, so the tests read each list in reverse of the input. Error scenes
 * go through failure_of, which keeps the message number, the fatal code and world.line_number as
 * the report left them. After a complete read, line_number is -1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/object_node.h"
#include "core/world.h"
#include "tests/vexa/scene/scene_input.h"
#include "tests/vexa/support/expect.h"
#include "tests/vexa/support/support.h"

namespace {

// The observer, lamp and sphere use numbers that make the derived vectors easy to check.
const char* const minimal_scene =
    "FILE_NAME ball.raw\n"
    "OBSERVER ( POS ( 0, 0, -20 ) LOOKAT ( 0, 0, 0 ) )\n"
    "LAMP ( POS ( 20, 20, -20 ) RADIUS 1 DIST 30 )\n"
    "SPHERE ( POS ( 0, 0, 0 ) RADIUS 5 )\n";

TEST(WorldCommands, MinimalScene) {
  load_scene(minimal_scene);
  // The file name is stored in capitals, and a finished read leaves line_number at -1.
  EXPECT_STREQ(world.file_name, "BALL.RAW");
  EXPECT_EQ(world.line_number, -1);

  const object_node* observer = world.observer;
  ASSERT_NE(observer, nullptr);
  EXPECT_EQ(observer->type, OBSERVER);
  expect_vector(observer->loc, 0, 0, -20);
  expect_vector(observer->vect1, 0, 0, 20);  // LOOKAT - POS
  expect_vector(observer->vect2, 0, 1, 0);   // UP's start value
  expect_vector(observer->vect3, 0, 0, 0);
  EXPECT_EQ(observer->xmult, 0.0f);

  const object_node* lamp = world.lamps;
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->type, LAMP);
  EXPECT_EQ(lamp->next, nullptr);
  expect_vector(lamp->loc, 20, 20, -20);
  expect_vector(lamp->vect1, 1, 30, 0);  // RADIUS, DIST
  // A lamp given no AMB or DIFF gets 63 in every component.
  expect_triple(lamp->cinfo.amb, 63, 63, 63);
  expect_triple(lamp->cinfo.diff, 63, 63, 63);
  EXPECT_EQ(lamp->xmult, 0.0f);
  EXPECT_EQ(lamp->ymult, 0.0f);
  // lamp_count counts the lamp while world.tree and object_count hold only the sphere, so lamps
  // are not counted as objects.
  EXPECT_EQ(world.lamp_count, 1);

  ASSERT_NE(world.tree, nullptr);
  EXPECT_EQ(world.tree->type, SPHERE);
  EXPECT_EQ(world.tree->next, nullptr);
  EXPECT_EQ(world.object_count, 1);
}

TEST(WorldCommands, TopLevelListIsInReverse) {
  load_scene(
      "SPHERE ( POS ( 1 0 0 ) RADIUS 1 ) SPHERE ( POS ( 2 0 0 ) RADIUS 1 )\n"
      "SPHERE ( POS ( 3 0 0 ) RADIUS 1 )\n");
  // Spheres read in the order x = 1, 2, 3 come back from world.tree as 3, 2, 1, whether they sit
  // on one line or on several.
  const object_node* node = world.tree;
  for (float x : {3.0f, 2.0f, 1.0f}) {
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->loc.x, x);
    node = node->next;
  }
  EXPECT_EQ(node, nullptr);
}

TEST(WorldCommands, LampsAreListedApartInReverse) {
  load_scene(
      "LAMP ( POS ( 1 0 0 ) RADIUS 1 DIST 1 AMB ( 0.5 0 1 ) DIFF ( 0 0 0 ) )\n"
      "BEGIN_BBOX LAMP ( POS ( 2 0 0 ) RADIUS 1 DIST 1 ) SPHERE ( POS ( 0 0 0 ) RADIUS 1 )\n"
      "END_BBOX\n");
  ASSERT_NE(world.lamps, nullptr);
  // The second LAMP, though written inside BEGIN_BBOX, heads world.lamps, and the first follows
  // it.
  EXPECT_EQ(world.lamps->loc.x, 2.0f);
  ASSERT_NE(world.lamps->next, nullptr);
  const object_node* first = world.lamps->next;
  EXPECT_EQ(first->loc.x, 1.0f);
  // AMB ( 0.5 0 1 ) becomes 31, 0, 63: 1 gives 63 and 0.5 gives 31.
  expect_triple(first->cinfo.amb, 31, 0, 63);
  expect_triple(first->cinfo.diff, 63, 63, 63);  // a lamp's DIFF is always full
  EXPECT_EQ(world.lamp_count, 2);
  // Only the sphere is in the group; the lamp is in no block.
  EXPECT_EQ(list_length(world.tree), 1);
  EXPECT_EQ(list_length(world.tree->child), 1);
  EXPECT_EQ(world.tree->child->type, SPHERE);
  EXPECT_EQ(world.object_count, 1);
}

// One image-setting text, followed by the width, height, their halves and the scan range expected
// after it.
struct scan_case {
  const char* scene;
  int width, height, half_width, half_height, first_scan, last_scan;
};

TEST(WorldCommands, ImageSettings) {
  // With no setting the image is 640 by 480 and scans rows 0 to 479. YRES resets last_scan to
  // height - 1, so LAST_SCAN holds only when it comes after YRES (100 against 199). The halves use
  // integer division, so 321 gives 160. Fractions are cut: 99.9 gives 99 and 3.7 gives 3. The '='
  // and ';' are accepted, and YRES 0 or -0 leaves last_scan at -1.
  const std::vector<scan_case> cases = {
      {"", 640, 480, 320, 240, 0, 479},
      {"YRES 200", 640, 200, 320, 100, 0, 199},
      {"YRES 200 LAST_SCAN 100", 640, 200, 320, 100, 0, 100},
      {"LAST_SCAN 100 YRES 200", 640, 200, 320, 100, 0, 199},
      {"XRES 321", 321, 480, 160, 240, 0, 479},
      {"XRES = 99.9; FIRST_SCAN 3.7", 99, 480, 49, 240, 3, 479},
      {"XRES 32767 YRES 32767.9", 32767, 32767, 16383, 16383, 0, 32766},
      {"YRES 0", 640, 0, 320, 0, 0, -1},
      {"YRES -0", 640, 0, 320, 0, 0, -1},
      {"XRES 4000", 4000, 480, 2000, 240, 0, 479},
  };
  for (const scan_case& c : cases) {
    // A sphere follows each setting so the scene has an object to load.
    load_scene(std::string(c.scene) + "\nSPHERE ( POS ( 0 0 0 ) RADIUS 1 )\n");
    EXPECT_EQ(world.width, c.width) << c.scene;
    EXPECT_EQ(world.height, c.height) << c.scene;
    EXPECT_EQ(world.half_width, c.half_width) << c.scene;
    EXPECT_EQ(world.half_height, c.half_height) << c.scene;
    EXPECT_EQ(world.first_scan, c.first_scan) << c.scene;
    EXPECT_EQ(world.last_scan, c.last_scan) << c.scene;
  }
}

TEST(WorldCommands, FocalLengthAndFileName) {
  // Command words may be lowercase, the later FILE_NAME wins, and parentheses need no spaces
  // around them.
  load_scene("FOC_LENGTH 35.5 file_name out.raw FILE_NAME second.raw SPHERE(POS(0 0 0)RADIUS 1)");
  EXPECT_EQ(world.focal_length, 35.5f);
  EXPECT_STREQ(world.file_name, "SECOND.RAW");
}

TEST(WorldCommands, DefaultAffectsOnlyWhatFollows) {
  load_scene(
      "SPHERE ( POS ( 1 0 0 ) RADIUS 1 )\n"
      "DEFAULT ( AMB ( 0, 0, 0 ) NO_SHADOW NO_LAMP THRESHOLD 0.25 DITHER 0 )\n"
      "SPHERE ( POS ( 2 0 0 ) RADIUS 1 )\n"
      "SKY ( )\n"
      "PATTERN ( NAME P X_SIZE 1 Y_SIZE 1 CIRCLE ( RADIUS 0.5 ) )\n");
  // The sphere read after DEFAULT heads world.tree. The one read before keeps the start values,
  // AMB 25 and DITHER 3.
  const object_node* after = world.tree;
  const object_node* before = world.tree->next;
  expect_triple(before->cinfo.amb, 25, 25, 25);
  EXPECT_EQ(before->cinfo.dither, 3);
  expect_triple(after->cinfo.amb, 0, 0, 0);
  EXPECT_EQ(after->cinfo.dither, 0);
  // The SKY and the pattern's circle are both read after DEFAULT, so they take its AMB too.
  expect_triple(world.sky->cinfo.amb, 0, 0, 0);
  expect_triple(world.patterns->shapes->cinfo.amb, 0, 0, 0);
  // NO_SHADOW and THRESHOLD change fields of the whole world, not only the colour defaults;
  // THRESHOLD 0.25 also gives color_threshold 6.
  EXPECT_EQ(world.shadows, 0);
  EXPECT_EQ(world.threshold, 0.25f);
  EXPECT_EQ(world.color_threshold, 6);
}

TEST(WorldCommands, Sky) {
  load_scene(
      "SKY ( ZENITH ( 0 0 1 ) HORIZON ( 1 1 1 ) DITHER 7 )\n"
      "SKY ( HORIZ ( 0.5 0.5 0.5 ) )\n"
      "SPHERE ( POS ( 0 0 0 ) RADIUS 1 )\n");
  ASSERT_NE(world.sky, nullptr);
  EXPECT_EQ(world.sky->type, SKY);
  // The second SKY replaced the node but not the zenith colour.
  EXPECT_EQ(world.sky->cinfo.dither, 3);
  expect_triple(world.zenith_color, 0, 0, 63);
  // HORIZ is taken as HORIZON, and 0.5 gives 31.
  expect_triple(world.horizon_color, 31, 31, 31);
  EXPECT_EQ(world.sky->xmult, 0.0f);
}

TEST(WorldCommands, ObserverReplacedAndUp) {
  load_scene(
      "OBSERVER ( POS ( 0 0 -20 ) LOOKAT ( 0 0 0 ) )\n"
      "OBSERVER ( LOOKAT ( 1 2 3 ) UP ( 0 0 1 ) LOCATION ( 1 1 1 ) )\n"
      "SPHERE ( POS ( 0 0 0 ) RADIUS 1 )\n");
  // The second OBSERVER replaces the first, and LOCATION sets the position as POS does. vect1 uses
  // the LOCATION read after LOOKAT: (1,2,3) - (1,1,1) = (0,1,2).
  expect_vector(world.observer->loc, 1, 1, 1);
  expect_vector(world.observer->vect1, 0, 1, 2);
  expect_vector(world.observer->vect2, 0, 0, 1);
}

TEST(WorldCommands, Groups) {
  load_scene(
      "NAME TREE\n"
      "BEGIN_BBOX SPHERE ( POS ( 1 0 0 ) RADIUS 1 ) SPHERE ( POS ( 2 0 0 ) RADIUS 1 ) END_BBOX\n"
      "BEGIN_BBOX SPHERE ( POS ( 3 0 0 ) RADIUS 1 )\n"
      "  BEGIN_BBOX SPHERE ( POS ( 4 0 0 ) RADIUS 1 ) END_INSTANCES\n"
      "END_BBOX\n");
  // NAME TREE, given at top level, names both top-level groups; the later group heads world.tree.
  const object_node* second = world.tree;
  ASSERT_NE(second, nullptr);
  const object_node* first = second->next;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->next, nullptr);
  for (const object_node* group : {first, second}) {
    EXPECT_EQ(group->type, BBOX);
    EXPECT_STREQ(group->name, "TREE");
    expect_vector(group->loc, 0, 0, 0);
    EXPECT_EQ(group->xmult, 0.0f);
  }
  // Members within a group are in reverse too: x = 2 comes first, then 1.
  EXPECT_EQ(first->child->loc.x, 2.0f);
  EXPECT_EQ(first->child->next->loc.x, 1.0f);
  // The inner group has no NAME in its own block; END_INSTANCES closed it.
  const object_node* inner = second->child;
  ASSERT_EQ(inner->type, BBOX);
  EXPECT_EQ(inner->name, nullptr);
  EXPECT_EQ(inner->child->loc.x, 4.0f);
  // In the second group, the inner group was read last, so it heads child and the sphere at x = 3
  // follows it.
  EXPECT_EQ(inner->next->loc.x, 3.0f);
  // object_count counts the four spheres and none of the groups.
  EXPECT_EQ(world.object_count, 4);
}

TEST(WorldCommands, GroupOpenAtEndOfInputKeepsItsObjects) {
  load_scene("BEGIN_BBOX SPHERE ( POS ( 1 0 0 ) RADIUS 1 ) SPHERE ( POS ( 2 0 0 ) RADIUS 1 )\n");
  // A group still open when input ends is kept with its two spheres, and no error is reported.
  ASSERT_NE(world.tree, nullptr);
  EXPECT_EQ(world.tree->type, BBOX);
  EXPECT_EQ(list_length(world.tree->child), 2);
}

TEST(WorldCommands, EndAtTopLevelEndsTheScene) {
  const scene_failure f = failure_of(
      "SPHERE ( POS ( 1 0 0 ) RADIUS 1 ) END_BBOX\nFOO ( ) SPHERE ( POS ( 2 0 0 ) RADIUS 1 )\n");
  // After the sphere, END_BBOX at top level stops the read: FOO on the next line is never reported
  // and the second sphere is never added.
  EXPECT_EQ(f.code, 0);
  EXPECT_EQ(list_length(world.tree), 1);
  EXPECT_EQ(world.object_count, 1);
}

TEST(WorldCommands, InstancesSectionIsNotInTheBlock) {
  load_scene(
      "BEGIN_INSTANCES SPHERE ( POS ( 1 0 0 ) RADIUS 1 ) END_BBOX\n"
      "SPHERE ( POS ( 2 0 0 ) RADIUS 1 )\n");
  // BEGIN_INSTANCES opens a section that END_BBOX closes here. Its sphere goes to world.instances,
  // not to world.tree.
  EXPECT_EQ(list_length(world.tree), 1);
  EXPECT_EQ(world.tree->loc.x, 2.0f);
  ASSERT_NE(world.instances, nullptr);
  EXPECT_EQ(world.instances->loc.x, 1.0f);
  EXPECT_EQ(world.object_count, 2);  // definitions count as objects
}

TEST(WorldCommands, LastWordAtEndOfInputIsNotAnError) {
  // The token that meets the end of input is tried, and an unknown one is
  // left alone there.
  EXPECT_EQ(failure_of("SPHERE ( POS ( 0 0 0 ) RADIUS 1 ) FOO").code, 0);
  // With the newline, FOO is no longer the token that meets the end of input, so it fails with
  // code 207.
  EXPECT_EQ(failure_of("SPHERE ( POS ( 0 0 0 ) RADIUS 1 ) FOO\n").code, 207);
}

TEST(WorldCommands, NestingLimit) {
  // Builds a scene with levels nested openings around one sphere, closed by as many END_BBOX
  // lines.
  auto nested = [](int levels, const char* begin) {
    std::string scene;
    for (int i = 0; i < levels; ++i) scene += std::string(begin) + "\n";
    scene += "SPHERE ( POS ( 0 0 0 ) RADIUS 1 )\n";
    for (int i = 0; i < levels; ++i) scene += "END_BBOX\n";
    return scene;
  };
  load_scene(nested(1000, "BEGIN_BBOX"));
  int depth = 0;
  // Follows child down from world.tree through the BBOX levels to count them.
  for (const object_node* node = world.tree; node->type == BBOX; node = node->child) ++depth;
  EXPECT_EQ(depth, 1000);

  scene_failure f = failure_of(nested(1001, "BEGIN_BBOX"));
  EXPECT_EQ(f.code, 208);
  EXPECT_EQ(f.message, 5);
  EXPECT_EQ(f.line, 1002);

  // Instances sections count as levels too.
  EXPECT_EQ(failure_of("BEGIN_INSTANCES\n" + nested(999, "BEGIN_BBOX") +
                       "END_INSTANCES\n"
                       "SPHERE ( POS ( 0 0 0 ) RADIUS 1 )\n")
                .code,
            0);
  // One BEGIN_BBOX plus 1000 BEGIN_INSTANCES makes 1001 levels, one too many. The case above, one
  // instances section with 999 groups inside, makes exactly 1000.
  EXPECT_EQ(failure_of("BEGIN_BBOX\n" + nested(1000, "BEGIN_INSTANCES")).code, 208);
}

TEST(WorldCommands, LongListsAreFine) {
  std::string scene;
  // A hundred thousand spheres, one per line, all in a single top-level list.
  for (int i = 0; i < 100000; ++i) scene += "SPHERE(POS(0 0 0)RADIUS 1)\n";
  load_scene(scene);
  EXPECT_EQ(list_length(world.tree), 100000);
  EXPECT_EQ(world.object_count, 100000);
  EXPECT_EQ(world.line_number, -1);
}

// One bad scene, with the message number, fatal code and input line expected.
struct error_case {
  const char* scene;
  int message;
  int code;
  int line;
};

TEST(WorldCommands, Errors) {
  // A scene with no object fails with 201 once input ends, even when it holds a lamp and an
  // observer. XRES up to 32767 is taken, while a larger, infinite or 1e10 value gives 242 and a
  // negative or NaN value gives 1502. A bare word such as sphere is taken as SPHERE and then fails
  // for want of an opening parenthesis.
  const std::vector<error_case> cases = {
      {"", 3, 201, 1},
      {"LAMP ( POS ( 0 0 0 ) RADIUS 1 DIST 1 )\nOBSERVER ( POS ( 0 0 0 ) LOOKAT ( 0 0 1 ) )\n", 3,
       201, 3},
      {"FOO\n", 5, 207, 2},
      {"FOO", 3, 201, 1},
      {"\n\nFOO BAR", 5, 207, 3},
      {"END_INSTANCES\n", 5, 205, 2},
      {"END_BBOX", 5, 206, 1},
      {"BEGIN_BBOX END_BBOX", 5, 206, 1},
      {"DEFAULT ( AMB ( 0.5, 0.5, 0.5 )\n", 11, 209, 2},
      {"DEFAULT ( POS ( 0 0 0 ) )", 11, 209, 1},
      {"DEFAULT AMB", 18, 1504, 1},
      {"DEFAULT ( THRESHOLD -1 )", 15, 1502, 1},
      {"LAMP ( POS ( 0 0 0 ) RADIUS 1 FOO )", 11, 214, 1},
      {"LAMP ( POS ( 0 0 0 ) RADIUS 1 )\n", 6, 241, 1},
      {"LAMP ( POS ( 0 0 0 ) DIST 1 )", 6, 241, 1},
      {"LAMP ( RADIUS 1 DIST 1 )", 6, 241, 1},
      {"LAMP ( POS ( 0 0 0 ) RADIUS -1 DIST 1 )", 15, 1502, 1},
      {"OBSERVER ( POS ( 0 0 0 ) AMB ( 1 1 1 ) )", 11, 216, 1},
      {"OBSERVER ( POS ( 0 0 0 ) )", 2, 217, 1},
      {"OBSERVER ( LOOKAT ( 0 0 0 ) UP ( 0 1 0 ) )", 2, 217, 1},
      {"SKY ( ZENITH ( 1 1 1 ) FOO )", 11, 222, 1},
      {"SKY ( ZENITH ( 1 1 1 1 ) )", 21, 1506, 1},
      {"SKY ( HORIZON ( 2 0 0 ) )", 14, 1501, 1},
      {"XRES 32768\n", 1, 242, 2},
      {"XRES -1\n", 15, 1502, 2},
      {"YRES 1e10", 1, 242, 1},
      {"FIRST_SCAN 40000", 1, 242, 1},
      {"LAST_SCAN INF", 1, 242, 1},
      {"LAST_SCAN NAN", 15, 1502, 1},
      {"FOC_LENGTH -2", 15, 1502, 1},
      {"{ a\nb\n} FOO\n", 5, 207, 4},
      {"FOO\r\n", 5, 207, 2},
      {"FOO\x1a\nBAR\n", 3, 201, 1},
      {"SPHERE ( POS ( 0 0 0 ) RADIUS 1 )\nsphere\n", 18, 1504, 3},
  };
  for (const error_case& c : cases) {
    const scene_failure f = failure_of(c.scene);
    EXPECT_EQ(f.code, c.code) << c.scene;
    EXPECT_EQ(f.message, c.message) << c.scene;
    EXPECT_EQ(f.line, c.line) << c.scene;
  }
}

TEST(WorldCommands, CommandsInsideGroupsActAsAtTopLevel) {
  // Commands inside a group set the same world fields as at top level, and only the sphere becomes
  // a member of the group.
  load_scene(
      "BEGIN_BBOX XRES 100 FILE_NAME inner.raw SKY ( ZENITH ( 1 0 0 ) )\n"
      "  OBSERVER ( POS ( 0 0 0 ) LOOKAT ( 0 0 1 ) )\n"
      "  DEFAULT ( NO_SHADOW )\n"
      "  PATTERN ( NAME P X_SIZE 1 Y_SIZE 1 CIRCLE ( RADIUS 0.5 ) )\n"
      "  SPHERE ( POS ( 0 0 0 ) RADIUS 1 )\n"
      "END_BBOX\n");
  EXPECT_EQ(world.width, 100);
  EXPECT_STREQ(world.file_name, "INNER.RAW");
  EXPECT_NE(world.sky, nullptr);
  EXPECT_NE(world.observer, nullptr);
  EXPECT_EQ(world.shadows, 0);
  EXPECT_NE(world.patterns, nullptr);
  EXPECT_EQ(list_length(world.tree->child), 1);
}

}  // namespace
