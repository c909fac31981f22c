// The search through the list hierarchies against the plain walk, ray by ray:
// the same hit and distance, shadow verdict, filter and counters, for rays
// aimed at the edges where rounding decides, alone and covered by a bundle.
#include "shade/accelerated_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "core/tracer_context.h"
#include "core/world.h"
#include "geom/bbox.h"
#include "geom/hit_bound.h"
#include "geom/object_ops.h"
#include "geom/prepare.h"
#include "shade/list_hierarchy.h"
#include "shade/member_lanes.h"
#include "shade/ray_bundle.h"
#include "shade/trace.h"
#include "tests/vexa/support/dice.h"
#include "tests/vexa/support/scene_generator.h"
#include "tests/vexa/support/search_outcome.h"
#include "tests/vexa/support/support.h"
#include "tests/vexa/support/world_test.h"

namespace {

object_node make_line(const vector& origin, const vector& direction) {
  object_node r = make_ray();
  r.loc = origin;
  r.vect1 = direction;
  return r;
}

// A scanline's run of directions with dir among them: neighbours spread along
// a random line, some close (telephoto), some far apart, some with a
// component changing sign within the run.
std::vector<vector> run_around(const vector& dir, dice& d) {
  const double length =
      std::sqrt(static_cast<double>(dir.x) * dir.x + static_cast<double>(dir.y) * dir.y +
                static_cast<double>(dir.z) * dir.z);
  const double spread = length * std::pow(10.0, -d.uniform(1.0, 6.0));
  const double across[3] = {d.uniform(-1, 1), d.uniform(-1, 1), d.uniform(-1, 1)};
  const int place = d.pick(16);
  std::vector<vector> run;
  for (int i = 0; i < 16; ++i) {
    const double step = spread * (i - place);
    run.push_back(i == place ? dir
                             : vector{static_cast<float>(dir.x + step * across[0]),
                                      static_cast<float>(dir.y + step * across[1]),
                                      static_cast<float>(dir.z + step * across[2])});
  }
  return run;
}

vector add(const vector& a, const vector& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
vector sub(const vector& a, const vector& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// Points where rounding decides: corners and edges of flats (and of their
// skewed regions), sphere rims, quadric limits, group corners.
std::vector<vector> edge_points(const object_node& n, dice& d) {
  std::vector<vector> points;
  switch (n.type) {
    case SPHERE: {
      const float r = n.vect1.x;
      for (int i = 0; i < 4; ++i) {
        double u[3] = {d.uniform(-1, 1), d.uniform(-1, 1), d.uniform(-1, 1)};
        const double len = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]) + 1e-9;
        points.push_back({static_cast<float>(n.loc.x + r * u[0] / len),
                          static_cast<float>(n.loc.y + r * u[1] / len),
                          static_cast<float>(n.loc.z + r * u[2] / len)});
      }
      break;
    }
    case PARALLELOGRAM:
    case TRIANGLE:
    case RING:
      points.push_back(n.loc);
      points.push_back(add(n.loc, n.vect1));
      points.push_back(add(n.loc, n.vect2));
      points.push_back(add(add(n.loc, n.vect1), n.vect2));
      points.push_back(sub(n.loc, n.vect1));
      break;
    case QUADRATIC:
    case BBOX: {
      const vector lo = n.type == BBOX ? n.lower : add(n.loc, n.lower);
      const vector hi = n.type == BBOX ? n.upper : add(n.loc, n.upper);
      points.push_back(lo);
      points.push_back(hi);
      points.push_back({lo.x, hi.y, lo.z});
      points.push_back({hi.x, lo.y, hi.z});
      break;
    }
    default:
      break;
  }
  return points;
}

std::vector<const object_node*> all_nodes(const object_node* tree) {
  std::vector<const object_node*> nodes;
  std::vector<const object_node*> pending{tree};
  while (!pending.empty()) {
    const object_node* n = pending.back();
    pending.pop_back();
    for (; n != nullptr; n = n->next) {
      nodes.push_back(n);
      if (n->child != nullptr) pending.push_back(n->child);
    }
  }
  return nodes;
}

void prepare_world() {
  bound_tree(world.tree);
  prepare_tree(world.tree);
}

class AcceleratedWalkTest : public world_test<::testing::TestWithParam<scene_recipe>> {};

TEST_P(AcceleratedWalkTest, RaysAtEdgesFindAndCountAsThePlainWalk) {
  load_scene(generated_scene(GetParam()));
  prepare_world();
  const search_index index = build_search_index(world.tree);
  const std::vector<const object_node*> nodes = all_nodes(world.tree);
  dice d(GetParam().seed, 7u, 2246822519u);
  const float offset = static_cast<float>(GetParam().offset);
  const vector eye = world.observer->loc;
  int rays = 0;
  int hits = 0;
  int stops = 0;
  int covered = 0;
  for (const object_node* n : nodes) {
    for (const vector& target : edge_points(*n, d)) {
      for (int j = 0; j < 6; ++j) {
        // From the eye, from inside the cloud, and (as a secondary ray would)
        // from a point near another object.
        const vector from = j % 3 == 0 ? eye
                                       : vector{static_cast<float>(offset + d.uniform(-10, 10)),
                                                static_cast<float>(offset + d.uniform(-6, 7)),
                                                static_cast<float>(offset + d.uniform(-7, 11))};
        const double jitter = j % 3 == 2 ? 0.0 : std::pow(10.0, -d.uniform(1.0, 7.0));
        const vector aim{static_cast<float>(target.x + d.uniform(-jitter, jitter)),
                         static_cast<float>(target.y + d.uniform(-jitter, jitter)),
                         static_cast<float>(target.z + d.uniform(-jitter, jitter))};
        vector dir = sub(aim, from);
        const float scale = static_cast<float>(d.uniform(0.2, 2.0));
        dir = {dir.x * scale, dir.y * scale, dir.z * scale};
        if (j % 3 == 1)
          dir.x = static_cast<float>(d.uniform(-0.0012, 0.0012));  // near parallel to x
        const object_node ray = make_line(from, dir);
        for (int16_t shadow = 0; shadow <= 1; ++shadow) {
          const search_outcome plain = search(ray, shadow, nullptr);
          const search_outcome fast = search(ray, shadow, &index);
          ASSERT_EQ(fast, plain) << "ray from (" << from.x << ", " << from.y << ", " << from.z
                                 << ") along (" << dir.x << ", " << dir.y << ", " << dir.z
                                 << "), shadow " << shadow;
          const std::vector<vector> run = run_around(dir, d);
          const search_outcome bundled = search(ray, shadow, &index, &run);
          ASSERT_EQ(bundled, plain)
              << "in a bundle: ray from (" << from.x << ", " << from.y << ", " << from.z
              << ") along (" << dir.x << ", " << dir.y << ", " << dir.z << "), shadow " << shadow;
          covered += static_cast<int>(bundled.covered);
          ++rays;
          hits += plain.hit != nullptr ? 1 : 0;
          stops += plain.shadow_stop;
        }
      }
    }
  }
  // Some fifty rays an object, whatever the scene's size.
  EXPECT_GT(rays, 40 * static_cast<int>(nodes.size()));
  EXPECT_GT(hits, rays / 10);
  EXPECT_GT(stops, 0);
  // Near-parallel rays and runs with one are not covered; most others are.
  EXPECT_GT(covered, rays / 3);
}

scene_recipe walk_recipe(uint32_t seed, bool grouped, bool instances, double offset) {
  scene_recipe r;
  r.seed = seed;
  r.objects = 150;
  r.grouped = grouped;
  r.instances = instances;
  r.offset = offset;
  return r;
}

scene_recipe short_recipe(uint32_t seed, bool instances, double offset) {
  scene_recipe r = walk_recipe(seed, false, instances, offset);
  r.short_lists = true;
  return r;
}

// One short list and nothing else: the scene the search walks plainly
// unless a bundle covers the ray.
scene_recipe one_list_recipe(uint32_t seed) {
  scene_recipe r = walk_recipe(seed, false, false, 0.0);
  r.objects = 9;
  return r;
}

// Then four with short lists only (the plain walk with lanes) and two of one
// short list.
INSTANTIATE_TEST_SUITE_P(
    GeneratedScenes, AcceleratedWalkTest,
    ::testing::Values(walk_recipe(21, false, false, 0.0), walk_recipe(22, true, false, 0.0),
                      walk_recipe(23, false, true, 0.0), walk_recipe(24, true, true, 0.0),
                      walk_recipe(25, false, false, 4.0e4), walk_recipe(26, true, true, 1.0e6),
                      short_recipe(27, false, 0.0), short_recipe(28, true, 0.0),
                      short_recipe(29, false, 3.0e4), short_recipe(30, true, 2.0e6),
                      one_list_recipe(35), one_list_recipe(36)));

// Directions that put each axis rule of the lanes to work: exact zeros,
// components just either side of 0.001, and some too small to invert.
vector axis_rule_variant(vector dir, int variant, dice& d) {
  switch (variant) {
    case 1:
      dir.x = 0.0f;
      break;
    case 2:
      dir.y = static_cast<float>(d.uniform(0.0009, 0.0011) * (d.uniform(0, 1) < 0.5 ? -1.0 : 1.0));
      break;
    case 3:
      dir.z = 1.0e-25f;
      break;
    case 4:
      dir.x = 0.001f;
      dir.z = -0.001f;
      break;
    default:
      break;
  }
  return dir;
}

// Member by member: the lanes of a short list never drop a member whose
// routine reports a hit the walk would act on (beyond the minimum distance,
// or at any distance for a REMOVE flat, whose hole lookup counts). A group
// is checked against its reference box test.
class MemberLanesTest : public world_test<::testing::TestWithParam<scene_recipe>> {};

TEST_P(MemberLanesTest, LanesNeverDropAMemberItsRoutineAccepts) {
  load_scene(generated_scene(GetParam()));
  prepare_world();
  const search_index index = build_search_index(world.tree);
  ASSERT_FALSE(index.has_hierarchy);
  dice d(GetParam().seed, 7u, 2246822519u);
  const float offset = static_cast<float>(GetParam().offset);
  const vector eye = world.observer->loc;
  int64_t accepted = 0;
  int64_t dropped = 0;
  int lists_with_lanes = 0;
  for (const list_record& list : index.lists) {
    if (list.first_lane == NO_LIST) continue;
    ++lists_with_lanes;
    for (uint32_t aimed = 0; aimed < list.length; ++aimed) {
      const object_node& target_node = *index.members[list.first_member + aimed].node;
      for (const vector& target : edge_points(target_node, d)) {
        for (int j = 0; j < 10; ++j) {
          // From the eye, from inside the cloud, and from the target itself
          // (as a secondary ray leaves a surface).
          const vector from = j % 3 == 0   ? eye
                              : j % 3 == 1 ? vector{static_cast<float>(offset + d.uniform(-10, 10)),
                                                    static_cast<float>(offset + d.uniform(-6, 7)),
                                                    static_cast<float>(offset + d.uniform(-7, 11))}
                                           : target;
          const double jitter = std::pow(10.0, -d.uniform(1.0, 7.0));
          const vector aim{static_cast<float>(target.x + d.uniform(-jitter, jitter)),
                           static_cast<float>(target.y + d.uniform(-jitter, jitter)),
                           static_cast<float>(target.z + d.uniform(-jitter, jitter))};
          vector dir = j % 3 == 2 ? vector{static_cast<float>(d.uniform(-1, 1)),
                                           static_cast<float>(d.uniform(-1, 1)),
                                           static_cast<float>(d.uniform(-1, 1))}
                                  : sub(aim, from);
          dir = axis_rule_variant(dir, j / 2, d);
          const object_node ray = make_line(from, dir);
          const search_ray bounds_ray = make_search_ray(ray);
          if (!bounds_ray.usable) continue;
          const lane_ray lanes = make_lane_ray(index, bounds_ray);
          const uint32_t met = bounds_ray.slab_axes
                                   ? members_met<true>(index, list, lanes, bounds_ray)
                                   : members_met<false>(index, list, lanes, bounds_ray);
          for (uint32_t position = 0; position < list.length; ++position) {
            object_node& member = *index.members[list.first_member + position].node;
            float distance = 0.0f;
            const int16_t hit = object_ops[member.type].intersect(ray, member, distance);
            const bool acts = hit != 0 && (distance > 0.001 || member.remove != nullptr);
            const bool kept = ((met >> position) & 1u) != 0;
            if (acts) {
              ++accepted;
              ASSERT_TRUE(kept) << "member " << position << " (type " << member.type
                                << ") dropped; ray from (" << from.x << ", " << from.y << ", "
                                << from.z << ") along (" << dir.x << ", " << dir.y << ", " << dir.z
                                << "), distance " << distance;
            }
            if (!kept) ++dropped;
          }
        }
      }
    }
  }
  EXPECT_GT(lists_with_lanes, 10);
  EXPECT_GT(accepted, 1000);
  EXPECT_GT(dropped, accepted);  // the lanes do skip members
}

INSTANTIATE_TEST_SUITE_P(GeneratedScenes, MemberLanesTest,
                         ::testing::Values(short_recipe(31, false, 0.0),
                                           short_recipe(32, true, 0.0),
                                           short_recipe(33, false, 5.0e4),
                                           short_recipe(34, true, 3.0e6)));

using AcceleratedRuleTest = world_test<>;

TEST_F(AcceleratedRuleTest, LaneMasksNameNoPositionBeyondTheirList) {
  // Lists of 2, 5 and 6 members leave lanes unused, and a member without a
  // bound (a quadric open along its axis) leaves its lane empty; rays pass
  // through the world's origin, where an unused lane's box would sit.
  load_scene(
      "FILE_NAME X.RAW OBSERVER ( POS ( 0 0 -5 ) LOOKAT ( 0 0 0 ) )\n"
      "BEGIN_BBOX SPHERE ( POS ( 2 0 0 ) RADIUS 1 ) SPHERE ( POS ( 4 0 0 ) RADIUS 1 )\n"
      "  SPHERE ( POS ( 6 0 0 ) RADIUS 1 ) SPHERE ( POS ( 8 0 0 ) RADIUS 1 )\n"
      "  SPHERE ( POS ( 10 0 0 ) RADIUS 1 ) END_BBOX\n"
      "BEGIN_BBOX SPHERE ( POS ( 2 3 0 ) RADIUS 1 ) SPHERE ( POS ( 4 3 0 ) RADIUS 1 )\n"
      "  SPHERE ( POS ( 6 3 0 ) RADIUS 1 ) QUADRATIC ( POS ( 0 9 0 ) A 1 B 0 C 1 D -1 )\n"
      "  SPHERE ( POS ( 8 3 0 ) RADIUS 1 ) SPHERE ( POS ( 10 3 0 ) RADIUS 1 ) END_BBOX\n");
  prepare_world();
  const search_index index = build_search_index(world.tree);
  ASSERT_FALSE(index.has_hierarchy);
  const std::vector<vector> directions = {{0, 0, 1},     {0.001f, 0.002f, 1}, {1, 1, 1},
                                          {-1, 0.5f, 2}, {0.3f, -0.7f, 0.2f}, {0, 1, 0}};
  int lists = 0;
  int bundled = 0;
  for (const list_record& list : index.lists) {
    if (list.first_lane == NO_LIST || list.length % 4 == 0) continue;
    ++lists;
    for (const vector& direction : directions) {
      const vector eye{-direction.x, -direction.y, -direction.z};  // one step before the origin
      const object_node ray = make_line(eye, direction);
      const search_ray bounds_ray = make_search_ray(ray);
      ASSERT_TRUE(bounds_ray.usable);
      const lane_ray lanes = make_lane_ray(index, bounds_ray);
      const uint32_t met = bounds_ray.slab_axes
                               ? members_met<true>(index, list, lanes, bounds_ray)
                               : members_met<false>(index, list, lanes, bounds_ray);
      EXPECT_EQ(met >> list.length, 0u) << list.length << " members";
      tracer_context context;
      context.index = &index;
      prepare_bundle(context, eye, &direction, 1);
      if (bundle_covers(context.bundle, index, ray)) {
        ++bundled;
        const uint32_t list_id = static_cast<uint32_t>(&list - index.lists.data());
        EXPECT_EQ(bundle_members_met(context.bundle, index, list_id) >> list.length, 0u);
      }
      // And the walk finds and counts as the plain walk does.
      const search_outcome plain = search(ray, 0, nullptr);
      EXPECT_EQ(search(ray, 0, &index), plain);
    }
  }
  EXPECT_EQ(lists, 3);  // the two groups' lists and the top one
  EXPECT_GT(bundled, 0);
}

// A list long enough for a hierarchy, in walk order (the scene gives them in
// reverse): two fillers off the z axis, the named members, fourteen fillers.
std::string long_list(const std::string& middle) {
  std::string scene = "FILE_NAME X.RAW OBSERVER ( POS ( 0 0 -5 ) LOOKAT ( 0 0 0 ) )\n";
  for (int i = 0; i < 14; ++i)
    scene +=
        "SPHERE ( POS ( " + std::to_string(3 + i) + " 4 " + std::to_string(i) + " ) RADIUS 0.5 )\n";
  scene += middle;
  scene += "SPHERE ( POS ( -4 -4 1 ) RADIUS 0.5 )\nSPHERE ( POS ( -5 4 2 ) RADIUS 0.5 )\n";
  return scene;
}

TEST_F(AcceleratedRuleTest, ShadowStopsAtTheFirstOpaqueMemberInWalkOrder) {
  // Walk order: two fillers, the far opaque sphere (position 2), then the
  // nearer transparent one, which the search never reaches.
  load_scene(
      long_list("SPHERE ( POS ( 0 0 3 ) RADIUS 0.5 TRANS ( 0.5 0.5 0.5 ) )\n"
                "SPHERE ( POS ( 0 0 8 ) RADIUS 0.5 )\n"));
  prepare_world();
  const search_index index = build_search_index(world.tree);
  ASSERT_TRUE(index.has_hierarchy);
  const object_node shadow_ray = make_line({0, 0, 0}, {0, 0, 10});
  const search_outcome plain = search(shadow_ray, 1, nullptr);
  const search_outcome fast = search(shadow_ray, 1, &index);
  EXPECT_EQ(fast, plain);
  EXPECT_EQ(plain.shadow_stop, 1);
  EXPECT_EQ(plain.intersect_tests, 3);
  EXPECT_EQ(plain.object_hits, 1);
  EXPECT_EQ(std::bit_cast<float>(plain.filter_bits[0]), 1.0f);
}

TEST_F(AcceleratedRuleTest, TransparentMembersFilterInWalkOrderAndEveryHitCounts) {
  // Hits beyond the lamp and behind a nearer hit count as object hits too.
  load_scene(
      long_list("SPHERE ( POS ( 0 0 3 ) RADIUS 0.5 TRANS ( 0.5 0.5 0.5 ) )\n"
                "SPHERE ( POS ( 0 0 6 ) RADIUS 0.5 TRANS ( 0.9 0.2 0.6 ) )\n"
                "SPHERE ( POS ( 0 0 30 ) RADIUS 0.5 )\n"));
  prepare_world();
  const search_index index = build_search_index(world.tree);
  const object_node shadow_ray = make_line({0, 0, 0}, {0, 0, 10});
  const search_outcome plain = search(shadow_ray, 1, nullptr);
  EXPECT_EQ(search(shadow_ray, 1, &index), plain);
  EXPECT_EQ(plain.shadow_stop, 0);
  EXPECT_EQ(plain.intersect_tests, 19);
  EXPECT_EQ(plain.object_hits, 3);
  EXPECT_LT(std::bit_cast<float>(plain.filter_bits[1]), 0.25f);

  const object_node view = make_line({0, 0, -5}, {0, 0, 1});
  const search_outcome seen = search(view, 0, nullptr);
  EXPECT_EQ(search(view, 0, &index), seen);
  EXPECT_EQ(seen.object_hits, 3);
  EXPECT_EQ(std::bit_cast<float>(seen.nearest_bits), 7.5f);
}

TEST_F(AcceleratedRuleTest, RemoveFlatsBehindTheOriginStillRunTheHoleLookup) {
  std::string scene =
      "FILE_NAME X.RAW OBSERVER ( POS ( 0 0 -5 ) LOOKAT ( 0 0 0 ) )\n"
      "PATTERN ( NAME HOLES X_SIZE 1 Y_SIZE 1 CIRCLE ( RADIUS 0.3 ) )\n";
  for (int i = 0; i < 16; ++i)
    scene += "PARALLELOGRAM ( POS ( -1 -1 " + std::to_string(-2 * i - 1) +
             " ) V1 ( 2 0 0 ) V2 ( 0 2 0 ) REMOVE HOLES )\n";
  load_scene(scene);
  prepare_world();
  const search_index index = build_search_index(world.tree);
  const object_node ray =
      make_line({0.2f, 0.1f, 0.0f}, {0.0f, 0.0f, 1.0f});  // every flat lies behind
  const search_outcome plain = search(ray, 0, nullptr);
  EXPECT_EQ(search(ray, 0, &index), plain);
  EXPECT_EQ(plain.hit, nullptr);
  EXPECT_EQ(plain.object_hits, 0);
  EXPECT_EQ(plain.pattern_checks, 16);
}

TEST_F(AcceleratedRuleTest, AGroupGivenAHolePatternRunsItsLookupOnABoxHit) {
  // The scene language gives groups no REMOVE pattern; a tree built by hand
  // may. A box hit must then run the hole lookup as the plain walk does,
  // which stops the run: a group has no surface to look up.
  load_scene(
      "FILE_NAME X.RAW OBSERVER ( POS ( 0 0 -5 ) LOOKAT ( 0 0 0 ) )\n"
      "PATTERN ( NAME HOLES X_SIZE 1 Y_SIZE 1 CIRCLE ( RADIUS 0.3 ) )\n"
      "PARALLELOGRAM ( POS ( -9 -9 40 ) V1 ( 18 0 0 ) V2 ( 0 18 0 ) REMOVE HOLES )\n"
      "BEGIN_BBOX SPHERE ( POS ( 0 0 0 ) RADIUS 1 ) SPHERE ( POS ( 3 0 0 ) RADIUS 1 ) END_BBOX\n"
      "BEGIN_BBOX SPHERE ( POS ( 0 3 0 ) RADIUS 1 ) SPHERE ( POS ( 3 3 0 ) RADIUS 1 ) END_BBOX\n");
  prepare_world();
  object_node* wall = nullptr;
  std::vector<object_node*> groups;
  for (object_node* node = world.tree; node != nullptr; node = node->next)
    (node->type == BBOX ? groups.emplace_back(node) : wall) = node;
  ASSERT_EQ(groups.size(), 2u);
  ASSERT_NE(wall, nullptr);
  // The group about the spheres at y = 0 gets the holes.
  (groups[0]->lower.y < 1.0f ? groups[0] : groups[1])->remove = wall->remove;
  const search_index index = build_search_index(world.tree);
  ASSERT_FALSE(index.has_hierarchy);
  ASSERT_TRUE(index.groups_with_holes);

  const object_node at_group = make_line({0, 0, -5}, {0.3f, 0.2f, 5});
  const int plain = fatal_code([&] { search(at_group, 0, nullptr); });
  EXPECT_NE(plain, 0);
  EXPECT_EQ(fatal_code([&] { search(at_group, 0, &index); }), plain);
  const std::vector<vector> run{at_group.vect1, {0.31f, 0.2f, 5}};
  EXPECT_EQ(fatal_code([&] { search(at_group, 0, &index, &run); }), plain);
  // The other group, without holes, is searched as usual.
  const object_node at_other = make_line({0, 0, -5}, {0.3f, 3.2f, 5});
  const search_outcome other = search(at_other, 0, nullptr);
  EXPECT_EQ(search(at_other, 0, &index), other);
  EXPECT_NE(other.hit, nullptr);
}

TEST_F(AcceleratedRuleTest, NearParallelRayMeetsAGroupAsItsBoxTestDecides) {
  // d.x below 0.001 with the origin inside the x slab: the box test leaves x
  // unbounded, so it reports the box although the ray has left the slab
  // (x = 4.1 at z = -1) before it reaches the box in z.
  std::string scene = "FILE_NAME X.RAW OBSERVER ( POS ( 0 0 -5 ) LOOKAT ( 0 0 0 ) )\n";
  for (int i = 0; i < 14; ++i)
    scene += "BEGIN_BBOX SPHERE ( POS ( " + std::to_string(3 * i) + " 0 0 ) RADIUS 1 ) END_BBOX\n";
  load_scene(scene);
  prepare_world();
  const search_index index = build_search_index(world.tree);
  const object_node ray = make_line({0.5f, 0.0f, -5000.0f}, {0.0009f, 0.0f, 1.0f});
  float t = 0.0f;
  const object_node* first_group = world.tree;
  while (first_group->next != nullptr) first_group = first_group->next;  // the one at x = 0
  ASSERT_EQ(bbox_intersect(ray, *first_group, t), 1);
  const search_outcome plain = search(ray, 0, nullptr);
  EXPECT_EQ(search(ray, 0, &index), plain);
  EXPECT_EQ(plain.bbox_hits, 1);
  EXPECT_EQ(plain.intersect_tests, 15);
}

TEST_F(AcceleratedRuleTest, OneHugeMemberLeavesTheOthersAccelerated) {
  std::string scene =
      "FILE_NAME X.RAW OBSERVER ( POS ( 0 0 -5 ) LOOKAT ( 0 0 0 ) )\n"
      "SPHERE ( POS ( 0 0 0 ) RADIUS 1e9 )\n"
      "PARALLELOGRAM ( POS ( -1e4 -1 -1e4 ) V1 ( 0 0 2e4 ) V2 ( 2e4 0 0 ) )\n";
  for (int i = 0; i < 40; ++i)
    scene += "SPHERE ( POS ( " + std::to_string(i % 8) + " " + std::to_string(i / 8) +
             " 5 ) RADIUS 0.3 )\n";
  load_scene(scene);
  prepare_world();
  const search_index index = build_search_index(world.tree);
  const list_record& list = index.lists[0];
  uint32_t floor = NO_LIST;
  uint32_t huge = NO_LIST;
  for (uint32_t p = 0; p < list.length; ++p) {
    const object_node& member = *index.members[list.first_member + p].node;
    if (member.type == PARALLELOGRAM) floor = p;
    if (member.type == SPHERE && member.vect1.x > 1.0f) huge = p;
  }
  ASSERT_NE(floor, NO_LIST);
  ASSERT_NE(huge, NO_LIST);
  struct ray_case {
    vector origin, direction;
    bool meets_floor;
  };
  // Leaving the floor, the ray must climb past the floor's padding (a little
  // under 0.1 for a floor this size) within the nearest counted distance.
  // clang-format off
  const ray_case cases[] = {
      {{2.0f, 2.0f, -5.0f}, {0.0f, 0.0f, 1.0f}, false},    // over the floor, level
      {{2.0f, 2.0f, -5.0f}, {0.0f, -1.0f, 4.0f}, true},    // down onto it
      {{2.0f, -1.0f, 3.0f}, {5.0f, 300.0f, 10.0f}, false}, // up, leaving it
      {{2.0f, -1.0f, 3.0f}, {0.5f, -3.0f, 1.0f}, true},    // from on it, downwards
  };
  // clang-format on
  for (const ray_case& c : cases) {
    const object_node ray = make_line(c.origin, c.direction);
    search_scratch scratch;
    collect_candidates(index, list, make_search_ray(ray), scratch);
    const std::vector<uint32_t>& found = scratch.candidates;
    // The sphere too big for any box is tested always; the floor only where
    // the ray may meet it; of the forty small spheres, few.
    EXPECT_NE(std::find(found.begin(), found.end(), huge), found.end());
    EXPECT_EQ(std::find(found.begin(), found.end(), floor) != found.end(), c.meets_floor)
        << "ray along (" << c.direction.x << ", " << c.direction.y << ", " << c.direction.z << ")";
    EXPECT_LE(found.size(), 4u);
    for (int16_t shadow = 0; shadow <= 1; ++shadow) {
      const search_outcome plain = search(ray, shadow, nullptr);
      EXPECT_EQ(search(ray, shadow, &index), plain);
      if (shadow == 0) {
        EXPECT_EQ(plain.intersect_tests, 42);
      }
    }
  }
}

TEST_F(AcceleratedRuleTest, RaysTheBoundsCannotSpeakForAreWalkedPlainly) {
  std::string scene = "FILE_NAME X.RAW OBSERVER ( POS ( 0 0 -5 ) LOOKAT ( 0 0 0 ) )\n";
  for (int i = 0; i < 20; ++i)
    scene += "PARALLELOGRAM ( POS ( " + std::to_string(i) + " 0 0 ) V1 ( 1 0 0 ) V2 ( 0 1 0 ) )\n";
  load_scene(scene);
  prepare_world();
  const search_index index = build_search_index(world.tree);
  const float nan = std::nanf("");
  for (const object_node& ray :
       {make_line({nan, 0, -1}, {0, 0, 1}), make_line({0, 0, -1}, {nan, 0, 1}),
        make_line({0, 0, -1}, {0, 0, 3.0e9f}), make_line({0, 0, -1}, {0, 0, 0})}) {
    EXPECT_EQ(search(ray, 0, &index), search(ray, 0, nullptr));
  }
  EXPECT_FALSE(make_search_ray(make_line({nan, 0, -1}, {0, 0, 1})).usable);
  EXPECT_TRUE(make_search_ray(make_line({0, 0, -1}, {0, 0, 0})).usable);
}

}  // namespace
