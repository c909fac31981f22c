/*
 * Loads scenes that define objects inside BEGIN_INSTANCES sections and place them with
 * INSTANCE_OF, then inspects the result in world. Placed copies land in world.tree, and the latest
 * section's list sits in world.instances. Failures come back from failure_of as a code and a
 * message. A copy takes each point of the definition, multiplies it by SCALE and adds POS, and
 * scales sizes such as radii, bounds and edge vectors, leaving the definition untouched. The
 * NodeBudget fixture lowers the heap's node budget to show that a copy is sized before any node is
 * taken.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/heap.h"
#include "core/object_node.h"
#include "core/world.h"
#include "scene/instances.h"
#include "tests/vexa/scene/scene_input.h"
#include "tests/vexa/support/expect.h"
#include "tests/vexa/support/support.h"

namespace {

const char* const tree_definition =
    "BEGIN_INSTANCES NAME TREE BEGIN_BBOX SPHERE ( POS ( 0 3 0 ) RADIUS 1 ) SPHERE ( POS ( 0 1 "
    "0 ) RADIUS 0.5 ) END_BBOX END_INSTANCES\n";

// Each point is scaled by 2 and then moved by (10,0,0). The small sphere at (0,1,0) goes to
// (10,2,0) and its radius 0.5 becomes 1. The big one at (0,3,0) goes to (10,6,0) with radius 2.
TEST(Instances, TreeExample) {
  load_scene(std::string(tree_definition) +
             "INSTANCE_OF ( NAME TREE POS ( 10 0 0 ) SCALE ( 2 2 2 ) )\n");
  const object_node* copy = world.tree;
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->next, nullptr);
  EXPECT_EQ(copy->type, BBOX);
  EXPECT_EQ(copy->name, nullptr);
  const object_node* small = copy->child;  // written second, so first in the list
  ASSERT_NE(small, nullptr);
  const object_node* big = small->next;
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->next, nullptr);
  expect_vector(small->loc, 10, 2, 0);
  EXPECT_EQ(small->vect1.x, 1.0f);
  expect_vector(big->loc, 10, 6, 0);
  EXPECT_EQ(big->vect1.x, 2.0f);
  // The definition is untouched and copies add no objects.
  const object_node* definition = world.instances;
  expect_vector(definition->child->loc, 0, 1, 0);
  EXPECT_EQ(definition->child->vect1.x, 0.5f);
  EXPECT_STREQ(definition->name, "TREE");
  EXPECT_EQ(world.object_count, 2);
}

// A copy keeps every field of its definition except the name: coefficients, the default bounds of
// -10 and 10, multipliers and attributes all come across. Pattern pointers are shared with the
// definition, not duplicated.
TEST(Instances, CopiesEveryField) {
  load_scene(
      "PATTERN ( NAME P X_SIZE 1 Y_SIZE 1 CIRCLE ( RADIUS 0.5 ) )\n"
      "BEGIN_INSTANCES\n"
      "QUADRATIC ( NAME Q POS ( 1 0 0 ) A 1 B 2 C 3 D 4 DIR ( 0 0 1 ) XMULT 2 YMULT 3\n"
      "  PATTERN P REMOVE P AMB ( 1 0 0 ) DITHER 9 )\n"
      "END_INSTANCES\n"
      "INSTANCE_OF ( NAME Q POS ( 0 0 0 ) )\n");
  const object_node& d = *world.instances;
  const object_node& c = *world.tree;
  EXPECT_EQ(c.type, QUADRATIC);
  expect_vector(c.loc, 1, 0, 0);
  expect_vector(c.vect1, 0, 0, 1);
  expect_vector(c.vect2, 1, 2, 3);
  expect_vector(c.lower, -10, -10, -10);
  expect_vector(c.upper, 10, 10, 10);
  EXPECT_EQ(c.scalar, 4.0f);
  EXPECT_EQ(c.xmult, 2.0f);
  EXPECT_EQ(c.ymult, 3.0f);
  EXPECT_EQ(c.pattern, d.pattern);
  EXPECT_EQ(c.remove, world.patterns);
  EXPECT_EQ(c.cinfo.amb.red, 63);
  EXPECT_EQ(c.cinfo.dither, 9);
  EXPECT_EQ(c.name, nullptr);
  EXPECT_NE(&c, &d);
}

// LOCATION is taken where POS is. Without SCALE the point (1,0,0) is only moved, to (6,5,5), and
// the radius stays 3.
TEST(Instances, PlacementWithoutScale) {
  load_scene(
      "BEGIN_INSTANCES SPHERE ( NAME BALL POS ( 1 0 0 ) RADIUS 3 ) END_INSTANCES\n"
      "INSTANCE_OF ( NAME BALL LOCATION ( 5 5 5 ) )\n");
  expect_vector(world.tree->loc, 6, 5, 5);
  EXPECT_EQ(world.tree->vect1.x, 3.0f);
}

// SCALE may come before NAME. Each axis is scaled on its own: (1,1,1) times (1,2,3) is (1,2,3),
// and adding (10,20,30) gives (11,22,33).
TEST(Instances, NonUniformScale) {
  load_scene(
      "BEGIN_INSTANCES SPHERE ( NAME BALL POS ( 1 1 1 ) RADIUS 1 ) END_INSTANCES\n"
      "INSTANCE_OF ( SCALE ( 1 2 3 ) NAME BALL POS ( 10 20 30 ) )\n");
  expect_vector(world.tree->loc, 11, 22, 33);
  EXPECT_EQ(world.tree->vect1.x, 1.0f);
}

// A name inside a group is found too, and only that member is copied: the copy gets neither the
// group's other sphere as next nor any child.
TEST(Instances, NamedMemberOfANamedGroup) {
  load_scene(
      "BEGIN_INSTANCES NAME GROUP BEGIN_BBOX SPHERE ( NAME INNER POS ( 1 0 0 ) RADIUS 1 )\n"
      "SPHERE ( POS ( 2 0 0 ) RADIUS 1 ) END_BBOX END_INSTANCES\n"
      "INSTANCE_OF ( NAME INNER POS ( 0 0 0 ) )\n");
  const object_node* copy = world.tree;
  EXPECT_EQ(copy->type, SPHERE);
  EXPECT_EQ(copy->loc.x, 1.0f);
  EXPECT_EQ(copy->next, nullptr);
  EXPECT_EQ(copy->child, nullptr);
}

// Naming a node in the middle of a list copies that node alone, not the nodes linked after it.
TEST(Instances, FollowingNodesAreNotCopied) {
  load_scene(
      "BEGIN_INSTANCES SPHERE ( POS ( 3 0 0 ) RADIUS 1 ) SPHERE ( NAME MID POS ( 2 0 0 ) RADIUS "
      "1 ) SPHERE ( POS ( 1 0 0 ) RADIUS 1 ) END_INSTANCES\n"
      "INSTANCE_OF ( NAME MID POS ( 0 0 0 ) )\n");
  EXPECT_EQ(list_length(world.tree), 1);
  EXPECT_EQ(world.tree->loc.x, 2.0f);
}

// Both spheres are named TWIN. The one written later sits earlier in the list and is found first,
// so the copy is at x = 2.
TEST(Instances, LaterDefinitionOfANameWins) {
  load_scene(
      "BEGIN_INSTANCES SPHERE ( NAME TWIN POS ( 1 0 0 ) RADIUS 1 )\n"
      "SPHERE ( NAME TWIN POS ( 2 0 0 ) RADIUS 1 ) END_INSTANCES\n"
      "INSTANCE_OF ( NAME TWIN POS ( 0 0 0 ) )\n");
  EXPECT_EQ(world.tree->loc.x, 2.0f);
}

TEST(Instances, GroupContentsAreSearchedBeforeFollowingNodes) {
  // The top-level list holds the sphere first, then the group, whose
  // contents come before the node that follows the group.
  load_scene(
      "BEGIN_INSTANCES SPHERE ( NAME X POS ( 3 0 0 ) RADIUS 1 )\n"
      "BEGIN_BBOX SPHERE ( NAME X POS ( 2 0 0 ) RADIUS 1 ) END_BBOX\n"
      "SPHERE ( NAME X POS ( 1 0 0 ) RADIUS 1 ) END_INSTANCES\n"
      "INSTANCE_OF ( NAME X POS ( 0 0 0 ) )\n");
  EXPECT_EQ(world.tree->loc.x, 1.0f);
  object_node* group = world.instances->next;
  ASSERT_EQ(group->type, BBOX);
  // Searching from a group node descends into its child list.
  EXPECT_EQ(find_named_object(group, "X")->loc.x, 2.0f);
  // An unknown name and an empty list both yield null.
  EXPECT_EQ(find_named_object(world.instances, "Y"), nullptr);
  EXPECT_EQ(find_named_object(nullptr, "X"), nullptr);
}

// Each BEGIN_INSTANCES starts a new list in world.instances. An INSTANCE_OF inside a section
// searches the list that stood before that section began.
TEST(Instances, SectionsAndCopies) {
  load_scene(
      "BEGIN_INSTANCES SPHERE ( NAME A POS ( 1 0 0 ) RADIUS 1 ) END_INSTANCES\n"
      "BEGIN_INSTANCES\n"
      "  INSTANCE_OF ( NAME A POS ( 0 1 0 ) )\n"  // looks in the first section
      "  SPHERE ( NAME B POS ( 2 0 0 ) RADIUS 1 )\n"
      "END_INSTANCES\n"
      "INSTANCE_OF ( NAME B POS ( 0 0 0 ) )\n"
      "INSTANCE_OF ( NAME B POS ( 0 0 1 ) )\n");
  // The second section holds B and the unnamed copy of A.
  ASSERT_EQ(list_length(world.instances), 2);
  // The copy of A was written before B, so it is second. It has no name, and its point is (1,0,0)
  // moved by (0,1,0).
  EXPECT_EQ(world.instances->next->name, nullptr);
  expect_vector(world.instances->next->loc, 1, 1, 0);
  // Two independent copies of B.
  ASSERT_EQ(list_length(world.tree), 2);
  // The later INSTANCE_OF is first in world.tree, while B's definition stays at (2,0,0).
  expect_vector(world.tree->loc, 2, 0, 1);
  expect_vector(world.tree->next->loc, 2, 0, 0);
  expect_vector(world.instances->loc, 2, 0, 0);
  // A now lives only in the replaced section.
  EXPECT_EQ(failure_of("BEGIN_INSTANCES SPHERE ( NAME A POS ( 1 0 0 ) RADIUS 1 ) END_INSTANCES\n"
                       "BEGIN_INSTANCES SPHERE ( NAME B POS ( 1 0 0 ) RADIUS 1 ) END_INSTANCES\n"
                       "INSTANCE_OF ( NAME A POS ( 0 0 0 ) )\n")
                .code,
            1205);
}

// With scale 2 and offset (0,0,1), the quadratic moves from (1,0,0) to (2,0,1) and its default
// bounds of 10 grow to 20. The ring's point (1,1,1) goes to (2,2,3), its unit V1 becomes (2,0,0),
// and its radii 1 and 2 become 2 and 4.
TEST(Instances, ScaledFlatAndQuadraticShapes) {
  load_scene(
      "BEGIN_INSTANCES NAME G BEGIN_BBOX\n"
      "RING ( POS ( 1 1 1 ) V1 ( 1 0 0 ) V2 ( 0 1 0 ) RAD_1 1 RAD_2 2 )\n"
      "QUADRATIC ( POS ( 1 0 0 ) A 1 B 1 C 1 D 1 )\n"
      "END_BBOX END_INSTANCES\n"
      "INSTANCE_OF ( NAME G POS ( 0 0 1 ) SCALE ( 2 2 2 ) )\n");
  // The ring was written first, so the quadratic heads the copied group's child list.
  const object_node* quadratic = world.tree->child;
  const object_node* ring = quadratic->next;
  expect_vector(quadratic->loc, 2, 0, 1);
  expect_vector(quadratic->lower, -20, -20, -20);
  expect_vector(quadratic->upper, 20, 20, 20);
  expect_vector(ring->loc, 2, 2, 3);
  expect_vector(ring->vect1, 2, 0, 0);
  expect_vector(ring->vect3, 2, 4, 0);
}

// One INSTANCE_OF, written after a definition of TREE, with the message number and code failure_of
// should report.
struct instance_error_case {
  const char* scene;
  int message;
  int code;
};

TEST(Instances, Errors) {
  const std::string defined =
      "BEGIN_INSTANCES SPHERE ( NAME TREE POS ( 0 0 0 ) RADIUS 1 ) END_INSTANCES\n";
  // A missing POS or NAME gives 1204, an unknown name 1205, a keyword the command does not take
  // 1203, and a missing opening parenthesis 1504. A SCALE with two numbers gives 1505, because its
  // closing parenthesis is read as the third.
  const std::vector<instance_error_case> cases = {
      {"INSTANCE_OF ( NAME TREE )", 2, 1204},
      {"INSTANCE_OF ( POS ( 0 0 0 ) )", 2, 1204},
      {"INSTANCE_OF ( POS ( 0 0 0 ) NAME NOSUCH )", 17, 1205},
      {"INSTANCE_OF ( NAME TREE POS ( 0 0 0 ) AMB ( 1 1 1 ) )", 11, 1203},
      {"INSTANCE_OF NAME TREE", 18, 1504},
      {"INSTANCE_OF ( NAME TREE POS ( 0 0 0 ) SCALE ( 1 1 ) X", 20, 1505},
  };
  for (const instance_error_case& c : cases) {
    const scene_failure f = failure_of(defined + c.scene);
    EXPECT_EQ(f.code, c.code) << c.scene;
    EXPECT_EQ(f.message, c.message) << c.scene;
  }
  // Before any instances section there is nothing to find.
  EXPECT_EQ(failure_of("INSTANCE_OF ( NAME TREE POS ( 0 0 0 ) )").code, 1205);
  // A copy has no name, so it cannot be placed in turn.
  EXPECT_EQ(failure_of("BEGIN_INSTANCES SPHERE ( NAME A POS ( 0 0 0 ) RADIUS 1 ) END_INSTANCES\n"
                       "BEGIN_INSTANCES INSTANCE_OF ( NAME A POS ( 0 0 0 ) ) END_INSTANCES\n"
                       "INSTANCE_OF ( NAME A POS ( 0 0 0 ) )\n")
                .code,
            1205);
}

// Copying a null list gives null whichever value the flag has.
TEST(Instances, CopyOfNothingIsNothing) {
  reset_world();
  EXPECT_EQ(copy_subtree(nullptr, true), nullptr);
  EXPECT_EQ(copy_subtree(nullptr, false), nullptr);
}

// Builds a scene whose copy is checked against a lowered node budget.
class NodeBudget : public ::testing::Test {
 protected:
  // Records the budget left after the reset, so TearDown can restore it and later tests do not run
  // with a lowered budget.
  void SetUp() override {
    reset_world();
    saved_budget_ = heap_nodes_left();
  }
  void TearDown() override { heap_set_node_budget(saved_budget_); }

 private:
  int64_t saved_budget_ = 0;
};

TEST_F(NodeBudget, CopyThatWouldOverrunIsRefusedBeforeItStarts) {
  // Ten spheres in a group: a copy takes eleven nodes.
  std::string scene = "BEGIN_INSTANCES NAME TEN BEGIN_BBOX\n";
  for (int i = 0; i < 10; ++i) scene += "SPHERE ( POS ( 0 0 0 ) RADIUS 1 )\n";
  scene += "END_BBOX END_INSTANCES\n";
  // The definition takes 11 nodes; leave room for exactly one copy.
  heap_set_node_budget(22);
  // With 22 nodes, the 11 of the definition and the 11 of the copy use the budget up exactly, and
  // the scene loads without failure.
  EXPECT_EQ(failure_of(scene + "INSTANCE_OF ( NAME TEN POS ( 0 0 0 ) )\n").code, 0);
  EXPECT_EQ(heap_nodes_left(), 0);

  // One node fewer leaves 10 after the definition, short of the 11 the copy needs, so loading
  // fails with 803.
  heap_set_node_budget(21);
  const scene_failure f = failure_of(scene + "INSTANCE_OF ( NAME TEN POS ( 0 0 0 ) )\n");
  EXPECT_EQ(f.code, 803);
  EXPECT_EQ(f.message, 4);
  EXPECT_EQ(heap_nodes_left(), 10);  // nothing of the copy was taken
}

TEST_F(NodeBudget, MultiplyingInstancesStop) {
  // Each level holds ten copies of the one before: nine levels would ask for
  // a billion nodes.
  std::string scene = "BEGIN_INSTANCES SPHERE ( NAME L0 POS ( 0 0 0 ) RADIUS 1 ) END_INSTANCES\n";
  for (int level = 1; level <= 9; ++level) {
    scene += "BEGIN_INSTANCES NAME L" + std::to_string(level) + " BEGIN_BBOX\n";
    for (int i = 0; i < 10; ++i) {
      scene += "INSTANCE_OF ( NAME L" + std::to_string(level - 1) + " POS ( 0 0 0 ) )\n";
    }
    scene += "END_BBOX END_INSTANCES\n";
  }
  scene += "INSTANCE_OF ( NAME L9 POS ( 0 0 0 ) )\n";
  // Each level is ten copies of the one before plus its group node, so sizes grow as 1, 11, 111
  // and so on. L5 alone would need 111111 nodes, more than this budget, so the refusal comes well
  // before L9 is placed.
  heap_set_node_budget(100000);
  const scene_failure f = failure_of(scene);
  EXPECT_EQ(f.code, 803);
  EXPECT_EQ(f.message, 4);
}

TEST(Instances, LongAndDeepDefinitions) {
  // A long group and a deep chain of groups: neither may be walked with
  // recursion.
  const int length = 200000;
  const int depth = 1000;
  std::string scene = "BEGIN_INSTANCES NAME LONG BEGIN_BBOX\n";
  for (int i = 0; i < length; ++i) {
    scene += "SPHERE(POS(" + std::to_string(i) + " 0 0)RADIUS 1)\n";
  }
  scene += "END_BBOX\n";
  // Every nested group is named DEEP. The outermost one comes first in the list and matches before
  // any inner one, so the copy holds all the levels.
  for (int i = 0; i < depth - 1; ++i) scene += "NAME DEEP BEGIN_BBOX\n";
  scene += "SPHERE ( NAME BOTTOM POS ( 0 0 0 ) RADIUS 1 )\n";
  for (int i = 0; i < depth - 1; ++i) scene += "END_BBOX\n";
  scene += "END_INSTANCES\n";
  scene += "INSTANCE_OF ( NAME LONG POS ( 0 1 0 ) SCALE ( 2 2 2 ) )\n";
  scene += "INSTANCE_OF ( NAME DEEP POS ( 0 0 5 ) )\n";
  scene += "INSTANCE_OF ( NAME BOTTOM POS ( 0 0 7 ) )\n";
  load_scene(scene);

  // world.tree lists the copies in reverse order of their INSTANCE_OF lines: BOTTOM, then DEEP,
  // then LONG.
  const object_node* bottom = world.tree;
  expect_vector(bottom->loc, 0, 0, 7);
  const object_node* deep = bottom->next;
  int levels = 0;
  const object_node* node = deep;
  // Follows child links down through the 999 groups to the sphere at the bottom, whose point
  // (0,0,0) was moved to (0,0,5).
  for (; node->type == BBOX; node = node->child) ++levels;
  EXPECT_EQ(levels, depth - 1);
  expect_vector(node->loc, 0, 0, 5);

  const object_node* long_copy = deep->next;
  ASSERT_EQ(list_length(long_copy->child), length);
  // Same order as the definition: the sphere written last comes first.
  float x = static_cast<float>(2 * (length - 1));
  // Each sphere at (i,0,0) is scaled by 2 and moved by (0,1,0). So x falls by 2 per step from
  // 399998, and y stays 1.
  for (const object_node* sphere = long_copy->child; sphere != nullptr; sphere = sphere->next) {
    ASSERT_EQ(sphere->loc.x, x);
    ASSERT_EQ(sphere->loc.y, 1.0f);
    x -= 2.0f;
  }
}

}  // namespace
