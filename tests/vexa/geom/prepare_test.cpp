/*
 * Checks extent, prepare and the tree walks. It covers each shape's extent routine reached through
 * object_ops by node type, and the prepare routines that fill in derived fields: squared radius,
 * plane normal and constant, squared edges, and the unit quadric axis with its turned flag.
 * bound_tree and prepare_tree are checked over lists linked through next, where a BBOX node's
 * child list forms a group. The world_tree fixture keeps nodes in a deque so their addresses stay
 * valid as more are added. Fault tests check the code each routine raises on a wrong node type or
 * on a child under a non-group, and the last test runs both walks on a small-stack thread.
 */
#include "geom/prepare.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "tests/vexa/geom/shapes.h"
#include "tests/vexa/support/expect.h"
#include "tests/vexa/support/support.h"

using namespace shapes;

namespace {

// One row of expectations: a node and the lower and upper corners its extent routine must report.
struct extent_case {
  std::string what;
  object_node node;
  vector lower;
  vector upper;
};

TEST(Extent, EachShapeItsOwnBox) {
  object_node q = quadric({1, 1, 1}, 1, 1, 1, 1);
  object_node lamp = node_of(LAMP);
  lamp.loc = {0, 10, 0};
  // For a lamp only vect1.x acts as the radius, giving the box 10 ± 0.5 in y and ±0.5 elsewhere;
  // vect1.y = 3 has no effect.
  lamp.vect1 = {0.5f, 3, 0};
  // Worked cases: the parallelogram's upper corner is origin + e1 + e2 = (2, 1, 0). With negative
  // edges, the corners (1,1,1), (-1,1,2), (1,-2,2) and (-1,-2,3) span from (-1,-2,1) to (1,1,3).
  // The quadric's default limits of ±10, moved by its centre 1, give -9 to 11.
  const std::vector<extent_case> cases = {
      {"sphere", sphere({1, 2, 3}, 2), {-1, 0, 1}, {3, 4, 5}},
      {"lamp by its radius", lamp, {-0.5f, 9.5f, -0.5f}, {0.5f, 10.5f, 0.5f}},
      {"parallelogram: the far corner counts",
       flat(PARALLELOGRAM, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}),
       {0, 0, 0},
       {2, 1, 0}},
      {"parallelogram with negative edges",
       flat(PARALLELOGRAM, {1, 1, 1}, {-2, 0, 1}, {0, -3, 1}),
       {-1, -2, 1},
       {1, 1, 3}},
      {"triangle", flat(TRIANGLE, {2, 0, 0}, {1, 0, 0}, {0, 1, 0}), {2, 0, 0}, {3, 1, 0}},
      {"triangle with negative edges",
       flat(TRIANGLE, {0, 0, 0}, {-1, 2, 0}, {3, -4, 5}),
       {-1, -4, 0},
       {3, 2, 5}},
      {"ring: a cube whatever its plane",
       ring({0, 0, 0}, {1, 1, 0}, {0, 0, 1}, 1, 2),
       {-2, -2, -2},
       {2, 2, 2}},
      {"quadric: its limits moved to its centre", q, {-9, -9, -9}, {11, 11, 11}},
      {"bbox: its own bounds", bbox({-1, -2, -3}, {4, 5, 6}), {-1, -2, -3}, {4, 5, 6}},
  };
  for (const extent_case& c : cases) {
    SCOPED_TRACE(c.what);
    // The outputs start at 7 so that any component a routine fails to write shows up as a
    // mismatch.
    vector lower{7, 7, 7}, upper{7, 7, 7};
    object_ops[c.node.type].extent(lower, upper, c.node);
    expect_vector(lower, c.lower);
    expect_vector(upper, c.upper);
  }
}

TEST(Extent, QuadricFieldsAreLeftAlone) {
  const object_node q = quadric({1, 1, 1}, 1, 1, 1, 1);
  object_node copy = q;
  vector lower, upper;
  // quadratic_extent writes only into its output vectors and leaves the node's own limits
  // unchanged.
  quadratic_extent(lower, upper, copy);
  expect_vector(copy.lower, q.lower);
  expect_vector(copy.upper, q.upper);
}

TEST(Extent, WrongNodeTypeIsAnInternalFault) {
  const object_node s = sphere({0, 0, 0}, 1);
  const object_node p = flat(PARALLELOGRAM, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  vector lower, upper;
  // Each extent routine has its own code, 101 to 106.
  EXPECT_EQ(fatal_code([&] { bbox_extent(lower, upper, s); }), 101);
  EXPECT_EQ(fatal_code([&] { sphere_extent(lower, upper, p); }), 102);
  EXPECT_EQ(fatal_code([&] { parallelogram_extent(lower, upper, s); }), 103);
  EXPECT_EQ(fatal_code([&] { triangle_extent(lower, upper, p); }), 104);
  EXPECT_EQ(fatal_code([&] { ring_extent(lower, upper, p); }), 105);
  EXPECT_EQ(fatal_code([&] { quadratic_extent(lower, upper, s); }), 106);
}

TEST(Prepare, SphereRadiusSquared) {
  object_node s = sphere({0, 0, 0}, 2);
  // For radius 2 the surface constant is the squared radius, 4.
  EXPECT_EQ(prepared(s).surface_const, 4.0f);
}

TEST(Prepare, FlatPlaneAndEdges) {
  object_node p = flat(PARALLELOGRAM, {0, 0, 5}, {2, 0, 0}, {0, 3, 0});
  // The normal is (2,0,0)×(0,3,0) = (0,0,6) made unit, and surface_const is normal · origin = 5.
  // edge1_sq and edge2_sq are the squared edge lengths, 4 and 9.
  prepared(p);
  expect_vector(p.plane_normal, {0, 0, 1});
  EXPECT_EQ(p.surface_const, 5.0f);
  EXPECT_EQ(p.edge1_sq, 4.0f);
  EXPECT_EQ(p.edge2_sq, 9.0f);

  object_node swapped = flat(PARALLELOGRAM, {0, 0, 5}, {0, 3, 0}, {2, 0, 0});
  prepared(swapped);
  // Swapping the edges flips the normal, which also flips the sign of the plane constant.
  expect_vector(swapped.plane_normal, {0, 0, -1});
  EXPECT_EQ(swapped.surface_const, -5.0f);

  object_node r = ring({0, 0, 0}, {3, 0, 0}, {0, 0, 2}, 1, 2);
  prepared(r);
  // Both values are 1 here even though the ring's vectors have lengths 3 and 2.
  EXPECT_EQ(r.edge1_sq, 1.0f);
  EXPECT_EQ(r.edge2_sq, 1.0f);
  // (3,0,0)×(0,0,2) = (0,-6,0), which becomes (0,-1,0).
  expect_vector(r.plane_normal, {0, -1, 0});
}

TEST(Prepare, FlatWithParallelEdgesHasAZeroNormal) {
  object_node p = flat(TRIANGLE, {1, 2, 3}, {1, 1, 0}, {2, 2, 0});
  // The edges (1,1,0) and (2,2,0) are parallel, so their cross product is zero. The normal is
  // expected to stay zero rather than NaN, and the constant to be 0.
  prepared(p);
  expect_vector(p.plane_normal, {0, 0, 0});
  EXPECT_EQ(p.surface_const, 0.0f);
}

TEST(Prepare, QuadricDirBecomesAUnitVectorAndMarksATurnedAxis) {
  struct dir_case {
    vector given;
    vector prepared;
    bool turned;
  };
  // Only a DIR pointing along +y leaves the axis unturned, whatever its length (and a zero DIR is
  // read as +y). -y is turned, and so is an axis off +y by just 1e-30, which is kept as given.
  const std::vector<dir_case> cases = {
      {{0, 5, 0}, {0, 1, 0}, false},
      {{0, 0.001f, 0}, {0, 1, 0}, false},
      {{0, 0, 0}, {0, 1, 0}, false},  // a zero DIR means the default axis
      {{3, 0, 4}, {0.6f, 0, 0.8f}, true},
      {{0, -2, 0}, {0, -1, 0}, true},
      {{1.0e-30f, 1, 0}, {1.0e-30f, 1, 0}, true},  // off the y axis by a hair
  };
  for (const dir_case& c : cases) {
    object_node q = quadric({0, 0, 0}, 1, 1, 1, 1);
    q.vect1 = c.given;
    // Whatever the flags held before, prepare sets them from the axis.
    q.shape_flags = c.turned ? 0 : QUADRIC_TURNED;
    prepared(q);
    expect_vector(q.vect1, c.prepared);
    EXPECT_EQ((quadric_flags(q) & QUADRIC_TURNED) != 0, c.turned)
        << c.given.x << " " << c.given.y << " " << c.given.z;
  }
}

TEST(Prepare, NodesWithoutGeometryAreUnchanged) {
  // For these types prepare must not touch any of the fields set below.
  for (const int16_t type : {LAMP, BBOX, SKY, OBSERVER, LINE}) {
    object_node n = node_of(type);
    n.loc = {1, 2, 3};
    n.vect1 = {4, 5, 6};
    n.lower = {-1, -1, -1};
    n.surface_const = 42.0f;
    const object_node before = n;
    object_ops[type].prepare(n);
    expect_vector(n.loc, before.loc);
    expect_vector(n.vect1, before.vect1);
    expect_vector(n.lower, before.lower);
    EXPECT_EQ(n.surface_const, 42.0f);
  }
}

TEST(Prepare, WrongNodeTypeIsAnInternalFault) {
  object_node s = sphere({0, 0, 0}, 1);
  object_node lamp = node_of(LAMP);
  // Each prepare routine has its own code, 901 to 903.
  EXPECT_EQ(fatal_code([&] { sphere_prepare(lamp); }), 901);
  EXPECT_EQ(fatal_code([&] { flat_prepare(s); }), 902);
  EXPECT_EQ(fatal_code([&] { quadratic_prepare(s); }), 903);
}

// Nodes kept at stable addresses and linked at the front, as the scene
// commands link them.
class world_tree : public testing::Test {
 protected:
  // A deque never moves existing elements on push_back, so the pointers returned by add stay
  // valid.
  std::deque<object_node> nodes;

  object_node* add(const object_node& n) {
    nodes.push_back(n);
    return &nodes.back();
  }
  // Links n at the front of the list starting at head.
  static object_node* push_front(object_node* head, object_node* n) {
    n->next = head;
    return n;
  }
  // Makes a BBOX group with zero corners and links the children in front one by one, so they end
  // up in reverse order.
  object_node* group(std::initializer_list<object_node> children) {
    object_node* g = add(bbox({0, 0, 0}, {0, 0, 0}));
    for (const object_node& c : children) g->child = push_front(g->child, add(c));
    return g;
  }
};

TEST_F(world_tree, GroupBoxEnclosesItsChildren) {
  object_node* g = group({sphere({0, 0, 0}, 1), flat(TRIANGLE, {2, 0, 0}, {1, 0, 0}, {0, 1, 0})});
  bound_tree(g);
  // The sphere spans ±1 and the triangle spans (2,0,0) to (3,1,0); their union is (-1,-1,-1) to
  // (3,1,1).
  expect_vector(g->lower, {-1, -1, -1});
  expect_vector(g->upper, {3, 1, 1});
}

TEST_F(world_tree, EmptyGroupKeepsTheStartingCorners) {
  object_node* g = group({});
  bound_tree(g);
  // An empty group keeps the inverted ±3e30 corners that bound_tree starts from, since no child
  // widens them.
  expect_vector(g->lower, {3.0e30f, 3.0e30f, 3.0e30f});
  expect_vector(g->upper, {-3.0e30f, -3.0e30f, -3.0e30f});
}

TEST_F(world_tree, NestedGroupIsBoundedBeforeItsParent) {
  for (const bool inner_first : {true, false}) {
    SCOPED_TRACE(inner_first ? "inner group first" : "inner group last");
    // Clearing the deque invalidates every pointer from the previous pass, so all nodes are
    // rebuilt.
    nodes.clear();
    object_node* inner = group({sphere({10, 0, 0}, 1), sphere({0, -5, 0}, 0.5f)});
    object_node* outer = add(bbox({0, 0, 0}, {0, 0, 0}));
    object_node* other = add(sphere({0, 0, 0}, 1));
    outer->child = inner_first ? push_front(push_front(nullptr, other), inner)
                               : push_front(push_front(nullptr, inner), other);
    object_node* top = push_front(outer, add(sphere({0, 0, 100}, 1)));
    bound_tree(top);
    // The inner spheres span (9,-1,-1)–(11,1,1) and (-0.5,-5.5,-0.5)–(0.5,-4.5,0.5). The outer
    // group then adds the unit sphere at the origin. The top-level sphere at z = 100 lies outside
    // both groups and must not widen them.
    expect_vector(inner->lower, {-0.5f, -5.5f, -1});
    expect_vector(inner->upper, {11, 1, 1});
    expect_vector(outer->lower, {-1, -5.5f, -1});
    expect_vector(outer->upper, {11, 1, 1});
  }
}

TEST_F(world_tree, ChildOnANodeThatIsNotAGroupStopsTheBounds) {
  object_node* bad = add(sphere({0, 0, 0}, 2));
  bad->child = add(sphere({0, 0, 0}, 1));
  object_node* first = add(sphere({0, 0, 0}, 3));
  object_node* top =
      push_front(push_front(bad, add(flat(TRIANGLE, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}))), first);
  // The walk visits first, then the triangle, and faults with 801 on bad because a non-group node
  // carries a child.
  EXPECT_EQ(fatal_code([&] { bound_tree(top); }), 801);
}

TEST_F(world_tree, ChildOnANodeThatIsNotAGroupInAGroup) {
  object_node* bad = add(sphere({0, 0, 0}, 2));
  bad->child = add(sphere({0, 0, 0}, 1));
  object_node* g = add(bbox({0, 0, 0}, {0, 0, 0}));
  g->child = bad;
  EXPECT_EQ(fatal_code([&] { bound_tree(g); }), 801);
}

// A fault must come only after a pre-order walk reaches bad: a, then g, then b, then bad.
TEST_F(world_tree, PrepareVisitsInPreOrderAndStopsAtAChildOnANonGroup) {
  // Top list: a, g (group holding b), bad (sphere with a child c), d.
  object_node* a = add(sphere({0, 0, 0}, 1));
  object_node* b = add(sphere({0, 0, 0}, 2));
  object_node* c = add(sphere({0, 0, 0}, 3));
  object_node* bad = add(sphere({0, 0, 0}, 4));
  object_node* d = add(sphere({0, 0, 0}, 5));
  object_node* g = add(bbox({0, 0, 0}, {0, 0, 0}));
  g->child = b;
  bad->child = c;
  object_node* top = push_front(push_front(push_front(push_front(nullptr, d), bad), g), a);
  EXPECT_EQ(fatal_code([&] { prepare_tree(top); }), 802);
  // Everything before the faulty node, and the faulty node itself, is prepared.
  EXPECT_EQ(a->surface_const, 1.0f);
  EXPECT_EQ(b->surface_const, 4.0f);
  EXPECT_EQ(bad->surface_const, 16.0f);
  EXPECT_EQ(c->surface_const, 0.0f);
  EXPECT_EQ(d->surface_const, 0.0f);
}

TEST_F(world_tree, PrepareReachesEveryNodeOfEveryGroup) {
  object_node* inner =
      group({sphere({0, 0, 0}, 2), flat(PARALLELOGRAM, {0, 0, 1}, {1, 0, 0}, {0, 1, 0})});
  object_node* outer = add(bbox({0, 0, 0}, {0, 0, 0}));
  outer->child = push_front(inner, add(sphere({0, 0, 0}, 3)));
  object_node* q = add(quadric({0, 0, 0}, 1, 1, 1, 1));
  q->vect1 = {0, 4, 0};
  // The top list is the radius-5 sphere, q, then outer. outer holds the radius-3 sphere and inner,
  // and inner holds the parallelogram followed by the radius-2 sphere.
  object_node* top = push_front(push_front(outer, q), add(sphere({0, 0, 0}, 5)));
  bound_tree(top);
  prepare_tree(top);
  EXPECT_EQ(top->surface_const, 25.0f);
  expect_vector(q->vect1, {0, 1, 0});
  EXPECT_EQ(outer->child->surface_const, 9.0f);
  EXPECT_EQ(inner->child->surface_const, 1.0f);  // the parallelogram's plane z = 1
  EXPECT_EQ(inner->child->next->surface_const, 4.0f);
}

// Runs the action on a thread with a small stack, so that a walk whose stack
// use grows with the list length or group depth would overflow it.
void run_on_small_stack(const std::function<void()>& action) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  // The stack is 512 KiB, far too small for recursion over 100000 nodes.
  pthread_attr_setstacksize(&attributes, 512 * 1024);
  pthread_t thread;
  // The lambda captures nothing, so it converts to the plain function pointer that pthread_create
  // needs.
  auto run = [](void* argument) -> void* {
    (*static_cast<const std::function<void()>*>(argument))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&action)),
            0);
  // Joining waits for the action to finish, so the referenced std::function and the attributes are
  // still alive while the thread uses them.
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

TEST_F(world_tree, LongListsAndDeepGroupsDoNotExhaustTheStack) {
  constexpr int count = 100000;
  // A long list of spheres in the innermost of a chain of groups, each group
  // holding the next one and a sphere; beside the chain, a long list of groups.
  std::vector<object_node> spheres(count, sphere({0, 0, 0}, 1));
  object_node* list = nullptr;
  for (int i = 0; i < count; ++i) {
    spheres[i].loc = {static_cast<float>(i), 0, 0};
    list = push_front(list, &spheres[i]);
  }
  std::vector<object_node> groups(count, bbox({0, 0, 0}, {0, 0, 0}));
  std::vector<object_node> markers(count, sphere({0, 0, 0}, 1));
  // The innermost group holds the long sphere list.
  groups[count - 1].child = list;
  // Each groups[i] holds markers[i] (placed at y = -i) followed by groups[i + 1]. markers[count -
  // 1] is never linked.
  for (int i = count - 2; i >= 0; --i) {
    markers[i].loc = {0, static_cast<float>(-i), 0};
    groups[i].child = push_front(&groups[i + 1], &markers[i]);
  }
  std::vector<object_node> side_groups(count, bbox({0, 0, 0}, {0, 0, 0}));
  object_node* top = &groups[0];
  // Empty side groups are linked in front of the chain, giving a long top-level list.
  for (int i = 0; i < count; ++i) top = push_front(top, &side_groups[i]);

  run_on_small_stack([top] {
    bound_tree(top);
    prepare_tree(top);
  });
  expect_vector(groups[count - 1].lower, {-1, -1, -1});
  // The spheres run from x = 0 to x = count - 1 with radius 1, so the upper x is count.
  expect_vector(groups[count - 1].upper, {count, 1, 1});
  // The lowest marker sits at y = -(count - 2), and its radius of 1 takes the lower y one unit
  // further down.
  expect_vector(groups[0].lower, {-1, -(count - 2) - 1.0f, -1});
  expect_vector(groups[0].upper, {count, 1, 1});
  expect_vector(side_groups[0].lower, {3.0e30f, 3.0e30f, 3.0e30f});
  EXPECT_EQ(spheres[count / 2].surface_const, 1.0f);
  EXPECT_EQ(markers[0].surface_const, 1.0f);
  EXPECT_EQ(markers[count - 2].surface_const, 1.0f);
}

}  // namespace
