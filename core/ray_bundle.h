#pragma once
// A bundle: the primary rays of a run of pixels, which share the eye and
// nearly share a direction. The search asks once per bundle and list which
// members any of them may meet, and each ray it covers starts from that
// answer (shade/ray_bundle.h).
#include <cstdint>
#include <vector>

struct search_index;

// What the bundle found in one list of the index; current while stamp equals
// the bundle's.
struct bundle_list {
  uint32_t stamp = 0;
  uint32_t met = 0;  // a short list with lanes: bit p set where a ray may meet member p
  // A long list: the positions of the members a ray may meet, in list
  // order, at positions[first ...].
  uint32_t first = 0;
  uint32_t count = 0;
};

struct ray_bundle {
  // The index the bundle was made for; null while it covers no ray.
  const search_index* index = nullptr;
  uint32_t stamp = 0;  // bumped for every bundle made
  // What every covered ray has bit for bit: its origin, the largest
  // |origin.k|, and each inverse direction component within
  // [inverse_low, inverse_high].
  float origin[3] = {0.0f, 0.0f, 0.0f};
  float reach = 0.0f;
  float inverse_low[3] = {0.0f, 0.0f, 0.0f};
  float inverse_high[3] = {0.0f, 0.0f, 0.0f};

  std::vector<bundle_list> lists;  // by list number of the index
  std::vector<uint32_t> positions;
  uint64_t covered_rays = 0;  // for the benchmarks
};
