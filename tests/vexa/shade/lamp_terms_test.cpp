// add_lamps against the lamp step written out plainly, term by term: every
// power taken, every length summed afresh. The step's shortcuts (no power
// for a highlight of strength 0, one sum of squares per lamp) must give the
// same colours on any input, degenerate ones included.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/world.h"
#include "shade/shading.h"
#include "shade/trace.h"
#include "tests/vexa/shade/scene_nodes.h"
#include "tests/vexa/support/dice.h"
#include "tests/vexa/support/world_test.h"

using namespace shade_test;

namespace {

using LampTermsTest = world_test<>;

// Converts a term to int16 as the lamp step must. NaN gives 0, values at or past the int16 limits
// clamp to them, and the rest truncate toward zero, so 63.9 gives 63 and -0.7 gives 0. The range
// checks come before the cast because converting an out-of-range double to int16 is undefined.
int16_t plain_trunc(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 32767.0) return 32767;
  if (value <= -32768.0) return -32768;
  return static_cast<int16_t>(value);
}

// Adds in 64 bits and then clamps, so 32000 plus a term of 1000 stays at 32767 instead of
// wrapping.
void plain_add(int16_t& component, int64_t term) {
  const int64_t sum = component + term;
  component = static_cast<int16_t>(sum > 32767 ? 32767 : (sum < -32768 ? -32768 : sum));
}

// For each lamp in list order, s is aimed from the point at the lamp. An optional shadow ray is
// cast, then a diffuse term and a specular term are added to out.
void plain_lamps(tracer_context& context, color_triple& out, const color_info& a, const vector& n,
                 const vector& point, const object_node& ray) {
  object_node s = make_ray();
  s.loc = point;
  for (const object_node* lamp = world.lamps; lamp != nullptr; lamp = lamp->next) {
    vec_sub(s.vect1, lamp->loc, point);
    vector filter{1.0f, 1.0f, 1.0f};
    // A shadow ray is cast only when shadows is 1. lamp_rays counts every cast, blocked or not.
    // find_nearest may dim filter when the ray passes through a transparent sphere.
    if (world.shadows == 1) {
      float distance = 0.0f;
      const bool blocked = find_nearest(context, world.tree, s, distance, 1, 1, &filter) != nullptr;
      ++context.counters.lamp_rays;
      if (blocked) continue;
    }
    // The squared length is rounded to float before its root is taken. A lamp at the point gives 0
    // here, so the divisions below become infinite or NaN, and plain_trunc maps those results.
    const float len2 = static_cast<float>(dot(s.vect1, s.vect1));
    const double root_len2 = std::sqrt(static_cast<double>(len2));
    vec_normalize(s.vect1);
    const vector l = s.vect1;
    const double dist = lamp->vect1.y;
    const color_triple& c = lamp->cinfo.amb;
    // The diffuse term is added only if some diffuse component is positive. k is dist times the
    // cosine over the length. For example, c.red 63, filter 1, k 1 and diff 63 add 63.
    if (a.diff.red > 0 || a.diff.green > 0 || a.diff.blue > 0) {
      const float cs =
          static_cast<float>(static_cast<double>(n.y) * l.y + static_cast<double>(l.x) * n.x +
                             static_cast<double>(n.z) * l.z);
      if (cs > 0.0f) {
        const float k = static_cast<float>(dist * cs / root_len2);
        plain_add(out.red,
                  plain_trunc(static_cast<double>(c.red) * filter.x * k * a.diff.red / 63.0));
        plain_add(out.green,
                  plain_trunc(static_cast<double>(c.green) * filter.y * k * a.diff.green / 63.0));
        plain_add(out.blue,
                  plain_trunc(static_cast<double>(c.blue) * filter.z * k * a.diff.blue / 63.0));
      }
    }
    // A strength of 0 or less skips the specular term and its pow. The light vector is reversed
    // and reflected about n, and h is the cosine between that reflection and the reversed view
    // ray.
    if (a.sreflect > 0.0f) {
      vec_negate(s.vect1, s.vect1);
      vector r;
      vec_reflect(r, s.vect1, n);
      const float h = static_cast<float>(-dot(ray.vect1, r));
      // The negated test also rejects a NaN h. The continue skips only the rest of this lamp,
      // because the specular term is its last step.
      if (!(h > 0.0f)) continue;
      float k = static_cast<float>(
          std::pow(static_cast<double>(h), static_cast<double>(a.sreflect)) * dist / root_len2);
      // Taking reflect 63, h 1, dist 10 and root_len2 10 gives k equal to 1, so each channel adds
      // its lamp colour times its filter.
      k = static_cast<float>(a.reflect / 63.0 * k);
      plain_add(out.red, plain_trunc(static_cast<double>(k) * filter.x * c.red));
      plain_add(out.green, plain_trunc(static_cast<double>(k) * filter.y * c.green));
      plain_add(out.blue, plain_trunc(static_cast<double>(k) * filter.z * c.blue));
    }
  }
}

// A coordinate: mostly ordinary, sometimes zero, huge or tiny.
float coordinate(dice& d) {
  // Picks 0, 1 and 2 give zero, huge and tiny values. Every other pick gives an ordinary
  // coordinate.
  switch (d.pick(12)) {
    case 0:
      return 0.0f;
    case 1:
      return d.uniform_float(-1e30, 1e30);
    case 2:
      return d.uniform_float(-1e-20, 1e-20);
    default:
      return d.uniform_float(-20.0, 20.0);
  }
}

vector any_vector(dice& d) { return {coordinate(d), coordinate(d), coordinate(d)}; }

// A colour component: mostly 0..63, sometimes far outside that range (where
// the terms are large enough to show the last bits of the factors).
int16_t component(dice& d) {
  switch (d.pick(6)) {
    case 0:
      return 0;
    case 1:
      // Covers the whole int16 range, where terms overflow and clamp.
      return static_cast<int16_t>(d.pick(65536) - 32768);
    default:
      return static_cast<int16_t>(d.pick(64));
  }
}

color_triple any_triple(dice& d) { return {component(d), component(d), component(d)}; }

float any_sreflect(dice& d) {
  // The list adds zero, a fractional value, an enormous value and a negative strength to the
  // random range.
  const float values[] = {0.0f, 1.0f, 2.0f, 10.0f, 0.5f, 200.0f, 1e30f, -3.0f};
  return d.chance(0.5) ? values[d.pick(8)] : d.uniform_float(0.0, 60.0);
}

float any_dist(dice& d) {
  // The list gives zero, huge, negative and infinite distance factors.
  const float values[] = {0.0f, 1e30f, -10.0f, std::numeric_limits<float>::infinity()};
  return d.chance(0.2) ? values[d.pick(4)] : d.uniform_float(0.1, 50.0);
}

TEST_F(LampTermsTest, AgreesWithThePlainStepOnRandomAndDegenerateInputs) {
  // Fixed seeds make any failure reproducible from the round number printed with it.
  dice d(8, 17);
  int lit = 0;
  for (int round = 0; round < 20000; ++round) {
    restart();
    world.shadows = static_cast<int16_t>(d.pick(2));
    // Sometimes a sphere that shadows or filters the light on the way.
    if (d.chance(0.5)) {
      color_info glass = plain_cinfo();
      glass.trans = any_triple(d);
      world.tree = sphere({d.uniform_float(-5, 5), d.uniform_float(-5, 5), d.uniform_float(-5, 5)},
                          d.uniform_float(0.5, 4.0), glass);
    }
    const vector point = d.chance(0.9) ? vector{d.uniform_float(-3, 3), d.uniform_float(-3, 3),
                                                d.uniform_float(-3, 3)}
                                       : any_vector(d);
    for (int lamps = 1 + d.pick(3); lamps > 0; --lamps) {
      // Now and then a lamp at the point itself: a zero vector to it.
      const vector where = d.chance(0.05) ? point : any_vector(d);
      const color_triple c = any_triple(d);
      object_node* l = lamp(where, any_dist(d), c.red, c.green, c.blue);
      l->next = world.lamps;
      world.lamps = l;
    }
    vector normal = any_vector(d);
    // One normal in ten is left unnormalized, so the cosines can leave the range -1 to 1.
    if (d.chance(0.9)) vec_normalize(normal);
    const object_node incoming = ray({0.0f, 0.0f, 0.0f}, any_vector(d));
    color_info a = plain_cinfo();
    a.diff = any_triple(d);
    a.reflect = d.chance(0.4) ? int16_t{0} : component(d);
    a.sreflect = any_sreflect(d);
    const color_triple start = any_triple(d);

    color_triple got = start;
    add_lamps(context, got, a, normal, point, incoming);
    const int64_t lamp_rays = context.counters.lamp_rays;
    // The plain step gets its own fresh context, so its ray count can be compared with the one
    // read just before.
    tracer_context plain_context;
    color_triple want = start;
    plain_lamps(plain_context, want, a, normal, point, incoming);

    ASSERT_EQ(got.red, want.red) << "round " << round;
    ASSERT_EQ(got.green, want.green) << "round " << round;
    ASSERT_EQ(got.blue, want.blue) << "round " << round;
    ASSERT_EQ(lamp_rays, plain_context.counters.lamp_rays) << "round " << round;
    // lit counts the rounds in which any component changed.
    if (got.red != start.red || got.green != start.green || got.blue != start.blue) ++lit;
  }
  // The sweep is worth something only if many cases add light.
  EXPECT_GT(lit, 5000);
}

}  // namespace
