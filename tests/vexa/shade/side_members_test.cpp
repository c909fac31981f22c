// Members kept beside a list's hierarchy because their box is big: each is a
// candidate only for the rays that may meet its box. A member left out must
// never be one whose routine reports a hit the search acts on, whatever the
// ray: leaving the floor, grazing it, short or long directions.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "core/search_scratch.h"
#include "core/tracer_context.h"
#include "core/world.h"
#include "geom/bbox.h"
#include "geom/object_ops.h"
#include "geom/prepare.h"
#include "shade/list_hierarchy.h"
#include "shade/trace.h"
#include "tests/vexa/support/dice.h"
#include "tests/vexa/support/search_outcome.h"
#include "tests/vexa/support/support.h"
#include "tests/vexa/support/world_test.h"

namespace {

constexpr float FLOOR_Y = -1.0f;

// Twenty small spheres over a floor, with the big members a scene may hold
// beside them, each spanning the scene: a sphere around it all, a huge flat with holes (met along the whole
// line), a big triangle wall, a group around a big flat, and a sphere too
// big for any box.
std::string scene_with_big_members() {
  std::string scene =
      "FILE_NAME X.RAW OBSERVER ( POS ( 0 3 -12 ) LOOKAT ( 0 0 0 ) )\n"
      "PATTERN ( NAME HOLES X_SIZE 2 Y_SIZE 2 CIRCLE ( RADIUS 0.6 ) )\n"
      "PARALLELOGRAM ( POS ( -300 -1 -300 ) V1 ( 0 0 600 ) V2 ( 600 0 0 ) )\n"
      "SPHERE ( POS ( 0 0 0 ) RADIUS 300 )\n"
      "PARALLELOGRAM ( POS ( -300 -300 30 ) V1 ( 600 0 0 ) V2 ( 0 600 0 ) REMOVE HOLES )\n"
      "TRIANGLE ( POS ( -250 -300 -300 ) V1 ( 0 0 600 ) V2 ( 0 600 0 ) )\n"
      "BEGIN_BBOX PARALLELOGRAM ( POS ( 250 -300 -300 ) V1 ( 0 0 600 ) V2 ( 0 600 0 ) ) END_BBOX\n"
      "SPHERE ( POS ( 0 0 0 ) RADIUS 1e9 )\n";
  for (int i = 0; i < 20; ++i)
    scene += "SPHERE ( POS ( " + std::to_string(i % 5 * 2 - 4) + " " + std::to_string(i / 5 % 2) +
             " " + std::to_string(i / 5 * 2) + " ) RADIUS 0.6 )\n";
  return scene;
}

object_node line(const vector& origin, const vector& direction) {
  object_node r = make_ray();
  r.loc = origin;
  r.vect1 = direction;
  return r;
}

vector random_direction(dice& d, double length) {
  const double u[3] = {d.uniform(-1, 1), d.uniform(-1, 1), d.uniform(-1, 1)};
  const double n = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]) + 1e-12;
  return {static_cast<float>(u[0] / n * length), static_cast<float>(u[1] / n * length),
          static_cast<float>(u[2] / n * length)};
}

// Origins and directions where the floor and the other big members are
// decided by rounding or by the tracer's minimum distance.
struct ray_case {
  const char* name;
  vector (*origin)(dice&);
  vector (*direction)(dice&, const vector& origin);
};

vector on_floor(dice& d) {
  return {d.uniform_float(-280, 280), FLOOR_Y, d.uniform_float(-280, 280)};
}
vector near_floor(dice& d) {
  const double offset = std::pow(10.0, -d.uniform(2.0, 8.0)) * (d.chance(0.5) ? 1.0 : -1.0);
  return {d.uniform_float(-50, 50), static_cast<float>(FLOOR_Y + offset), d.uniform_float(-50, 50)};
}
vector on_sphere(dice& d) {
  const int i = d.pick(20);
  const int row = i / 5;  // the spheres' layout in the scene
  const vector dir = random_direction(d, 0.6);
  return {static_cast<float>(i % 5 * 2 - 4) + dir.x, static_cast<float>(row % 2) + dir.y,
          static_cast<float>(row * 2) + dir.z};
}
vector on_holed_wall(dice& d) {
  return {d.uniform_float(-290, 290), d.uniform_float(-290, 290), 30};
}
vector on_grouped_wall(dice& d) {
  return {250, d.uniform_float(-290, 290), d.uniform_float(-290, 290)};
}
vector from_eye(dice&) { return {0, 3, -12}; }
vector far_away(dice& d) {
  return {d.uniform_float(-4000, 4000), d.uniform_float(-20, 4000), d.uniform_float(-4000, 4000)};
}

vector upwards(dice& d, const vector&) {
  vector v = random_direction(d, std::pow(10.0, d.uniform(-3.5, 3.0)));
  v.y = std::fabs(v.y);
  return v;
}
vector anywhere(dice& d, const vector&) {
  return random_direction(d, std::pow(10.0, d.uniform(-3.5, 3.0)));
}
// Along the floor: a tiny, zero or near-parallel rise.
vector grazing(dice& d, const vector&) {
  vector v = random_direction(d, std::pow(10.0, d.uniform(-3.0, 2.0)));
  const int kind = d.pick(4);
  v.y = kind == 0   ? 0.0f
        : kind == 1 ? static_cast<float>(d.uniform(-1e-3, 1e-3))
        : kind == 2 ? static_cast<float>(d.uniform(-1e-7, 1e-7))
                    : std::fabs(v.x) * 1e-4f;
  return v;
}
vector to_floor(dice& d, const vector& from) {
  const vector target = on_floor(d);
  const float scale = static_cast<float>(std::pow(10.0, d.uniform(-3.0, 1.0)));
  return {(target.x - from.x) * scale, (target.y - from.y) * scale, (target.z - from.z) * scale};
}

// clang-format off
const ray_case CASES[] = {
    {"leaving the floor upwards", on_floor, upwards},
    {"leaving the floor anywhere", on_floor, anywhere},
    {"grazing the floor from on it", on_floor, grazing},
    {"grazing the floor from just off it", near_floor, grazing},
    {"from just off the floor", near_floor, anywhere},
    {"leaving a sphere", on_sphere, anywhere},
    {"from a sphere to the floor", on_sphere, to_floor},
    {"leaving the holed wall", on_holed_wall, anywhere},
    {"leaving the grouped wall", on_grouped_wall, anywhere},
    {"from the eye to the floor", from_eye, to_floor},
    {"from the eye, grazing", from_eye, grazing},
    {"from far away to the floor", far_away, to_floor},
};
// clang-format on

class SideMembersTest : public world_test<::testing::TestWithParam<ray_case>> {};

TEST_P(SideMembersTest, AMemberLeftOutNeverReportsAHitTheSearchActsOn) {
  load_scene(scene_with_big_members());
  bound_tree(world.tree);
  prepare_tree(world.tree);
  const search_index index = build_search_index(world.tree);
  const list_record& list = index.lists[0];
  ASSERT_NE(list.root, NO_LIST);
  // The sphere too big for a box is tested always; the five big ones are screened.
  ASSERT_EQ(list.always_side_count, 1u);
  ASSERT_EQ(list.side_count, 6u);

  const ray_case& c = GetParam();
  dice d(static_cast<uint32_t>(std::string(c.name).size()), 11u);
  int64_t acted_on = 0;
  int64_t left_out = 0;
  search_scratch scratch;
  for (int i = 0; i < 4000; ++i) {
    const vector from = c.origin(d);
    const vector dir = c.direction(d, from);
    const object_node ray = line(from, dir);
    const search_ray bounds = make_search_ray(ray);
    ASSERT_TRUE(bounds.usable);
    scratch.candidates.clear();
    collect_candidates(index, list, bounds, scratch);
    const std::vector<uint32_t>& found = scratch.candidates;
    for (uint32_t s = 0; s < list.side_count; ++s) {
      const uint32_t position = index.side_positions[list.first_side + s];
      object_node& member = *index.members[list.first_member + position].node;
      float distance = 0.0f;
      const int16_t hit = object_ops[member.type].intersect(ray, member, distance);
      // Nearer hits are passed over, unless the hole lookup runs (and counts).
      const bool acts = hit != 0 && (distance > 0.001 || member.remove != nullptr);
      const bool kept = std::find(found.begin(), found.end(), position) != found.end();
      if (acts) {
        ++acted_on;
        ASSERT_TRUE(kept) << c.name << ": member " << position << " (type " << member.type
                          << ") left out; ray from (" << from.x << ", " << from.y << ", " << from.z
                          << ") along (" << dir.x << ", " << dir.y << ", " << dir.z
                          << "), distance " << distance;
      }
      if (!kept) ++left_out;
    }
    if (i % 8 == 0) {
      for (int16_t shadow = 0; shadow <= 1; ++shadow)
        ASSERT_EQ(search(ray, shadow, &index), search(ray, shadow, nullptr))
            << c.name << ": ray from (" << from.x << ", " << from.y << ", " << from.z << ") along ("
            << dir.x << ", " << dir.y << ", " << dir.z << ")";
    }
  }
  EXPECT_GT(acted_on, 400) << c.name;
  EXPECT_GT(left_out, 400) << c.name;  // the screen does leave members out
}

// A short list walked member by member screens its flats the same way.
TEST_P(SideMembersTest, AShortListSkipsNoFlatItsSearchActsOn) {
  load_scene(
      "FILE_NAME X.RAW OBSERVER ( POS ( 0 3 -12 ) LOOKAT ( 0 0 0 ) )\n"
      "PATTERN ( NAME HOLES X_SIZE 2 Y_SIZE 2 CIRCLE ( RADIUS 0.6 ) )\n"
      "PARALLELOGRAM ( POS ( -300 -1 -300 ) V1 ( 0 0 600 ) V2 ( 600 0 0 ) )\n"
      "PARALLELOGRAM ( POS ( -300 -300 30 ) V1 ( 600 0 0 ) V2 ( 0 600 0 ) REMOVE HOLES )\n"
      "TRIANGLE ( POS ( 250 -300 -300 ) V1 ( 0 0 600 ) V2 ( 0 600 0 ) )\n"
      "SPHERE ( POS ( 0 0 0 ) RADIUS 0.6 ) SPHERE ( POS ( 2 1 4 ) RADIUS 0.6 )\n");
  bound_tree(world.tree);
  prepare_tree(world.tree);
  const search_index index = build_search_index(world.tree);
  const list_record& list = index.lists[0];
  ASSERT_TRUE(list.plain);

  const ray_case& c = GetParam();
  dice d(static_cast<uint32_t>(std::string(c.name).size()), 13u);
  int64_t acted_on = 0;
  int64_t skipped = 0;
  for (int i = 0; i < 4000; ++i) {
    const vector from = c.origin(d);
    const vector dir = c.direction(d, from);
    const object_node ray = line(from, dir);
    const search_ray bounds = make_search_ray(ray);
    for (uint32_t position = 0; position < list.length; ++position) {
      const list_member& entry = index.members[list.first_member + position];
      object_node& member = *entry.node;
      if (member.type == SPHERE) continue;
      float distance = 0.0f;
      const int16_t hit = object_ops[member.type].intersect(ray, member, distance);
      const bool acts = hit != 0 && (distance > 0.001 || member.remove != nullptr);
      const bool kept = member_may_meet(index, entry, bounds);
      if (acts) {
        ++acted_on;
        ASSERT_TRUE(kept) << c.name << ": flat " << position << " skipped; ray from (" << from.x
                          << ", " << from.y << ", " << from.z << ") along (" << dir.x << ", "
                          << dir.y << ", " << dir.z << "), distance " << distance;
      }
      if (!kept) ++skipped;
    }
  }
  EXPECT_GT(acted_on, 400) << c.name;
  EXPECT_GT(skipped, 400) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Rays, SideMembersTest, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<ray_case>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p != '\0'; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p)) != 0) name += *p;
                           return name;
                         });

}  // namespace
