// Time of one intersection test per shape family, the inner loop of every
// render: a fan of rays through each shape, about half of them hitting.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/object_node.h"
#include "core/world.h"
#include "geom/bbox.h"
#include "geom/object_ops.h"

namespace {

// The node starts value-initialised, so every field not passed in is zero. The type's prepare
// routine then sets the fields the intersect routines read, such as surface_const and shape_flags;
// without it they would stay zero.
object_node make_shape(int16_t type, vector loc, vector vect1, vector vect2, vector vect3,
                       vector lower, vector upper, float scalar) {
  object_node node{};
  node.type = type;
  node.loc = loc;
  node.vect1 = vect1;
  node.vect2 = vect2;
  node.vect3 = vect3;
  node.lower = lower;
  node.upper = upper;
  node.scalar = scalar;
  object_ops[type].prepare(node);
  return node;
}

// There are 64 × 64 = 4096 rays from (0, 0, -10), each reaching z = 0 at t = 1. There x runs from
// (0 - 32) / 16 = -2 to (63 - 32) / 16 = 1.9375, and y likewise, so a shape about ±1.5 across
// catches the middle of the fan.
std::vector<object_node> ray_fan() {
  std::vector<object_node> rays;
  for (int i = 0; i < 64; ++i) {
    for (int j = 0; j < 64; ++j) {
      object_node ray = make_ray();
      ray.loc = {0.0f, 0.0f, -10.0f};
      ray.vect1 = {static_cast<float>(i - 32) / 16.0f, static_cast<float>(j - 32) / 16.0f, 10.0f};
      rays.push_back(ray);
    }
  }
  return rays;
}

// The rays are built before the timed loop, so only intersect calls are timed. Feeding d and hits
// to DoNotOptimize keeps the calls from being dropped. Items are iterations × 4096, so the rate is
// reported per test.
void run(benchmark::State& state, const object_node& shape) {
  const std::vector<object_node> rays = ray_fan();
  int64_t hits = 0;
  for (auto _ : state) {
    for (const object_node& ray : rays) {
      float d = 0.0f;
      hits += object_ops[shape.type].intersect(ray, shape, d);
      benchmark::DoNotOptimize(d);
    }
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rays.size()));
}

const vector zero{0.0f, 0.0f, 0.0f};

void BM_sphere(benchmark::State& state) {
  // The radius 1.5 sits in vect1.x, as the node table lays out.
  run(state, make_shape(SPHERE, zero, {1.5f, 0, 0}, zero, zero, zero, zero, 0));
}
void BM_parallelogram(benchmark::State& state) {
  run(state,
      make_shape(PARALLELOGRAM, {-1.5f, -1.5f, 0}, {3, 0, 0}, {0, 3, 0}, zero, zero, zero, 0));
}
void BM_triangle(benchmark::State& state) {
  run(state, make_shape(TRIANGLE, {-1.5f, -1.5f, 0}, {4, 0, 0}, {0, 4, 0}, zero, zero, zero, 0));
}
void BM_ring(benchmark::State& state) {
  // vect3 holds the inner and outer radii, 0.5 and 2, in the plane of the unit vectors vect1 and
  // vect2.
  run(state, make_shape(RING, zero, {1, 0, 0}, {0, 1, 0}, {0.5f, 2, 0}, zero, zero, 0));
}
void BM_quadric(benchmark::State& state) {
  // With A, B, C = (1, 0, 1) and D = 1 the surface is x² + z² = 1, a cylinder of radius 1 along
  // the axis, cut at y between -1 and 1.
  run(state,
      make_shape(QUADRATIC, zero, {0, 1, 0}, {1, 0, 1}, zero, {-10, -1, -10}, {10, 1, 10}, 1));
}
void BM_quadric_turned(benchmark::State& state) {
  // The axis (1, 1, 0) is not (0, 1, 0), so prepare sets QUADRIC_TURNED and the turned path is
  // timed.
  run(state,
      make_shape(QUADRATIC, zero, {1, 1, 0}, {1, 0, 1}, zero, {-10, -1, -10}, {10, 1, 10}, 1));
}
void BM_bbox(benchmark::State& state) {
  // Only lower and upper matter for a BBOX: a cube from -1 to 1.
  run(state, make_shape(BBOX, zero, zero, zero, zero, {-1, -1, -1}, {1, 1, 1}, 0));
}

// The group box test as the search makes it, through the ray's reciprocal.
void BM_bbox_prepared(benchmark::State& state) {
  // make_box_ray runs once per ray, outside the timed loop. prepared[i] must stay paired with
  // rays[i], since bbox_meets takes both.
  const object_node box = make_shape(BBOX, zero, zero, zero, zero, {-1, -1, -1}, {1, 1, 1}, 0);
  const std::vector<object_node> rays = ray_fan();
  std::vector<box_ray> prepared;
  for (const object_node& ray : rays) prepared.push_back(make_box_ray(ray));
  int64_t hits = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < rays.size(); ++i) hits += bbox_meets(prepared[i], rays[i], box);
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rays.size()));
}

}  // namespace

// Each BENCHMARK registers a function; BENCHMARK_MAIN supplies main, which runs them.
BENCHMARK(BM_sphere);
BENCHMARK(BM_parallelogram);
BENCHMARK(BM_triangle);
BENCHMARK(BM_ring);
BENCHMARK(BM_quadric);
BENCHMARK(BM_quadric_turned);
BENCHMARK(BM_bbox);
BENCHMARK(BM_bbox_prepared);
BENCHMARK_MAIN();
