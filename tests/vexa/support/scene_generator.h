#pragma once
// Scenes made from a seed for the tests that compare the accelerated search
// with the plain walk: long lists of every shape, flat or in nested groups,
// with the cases that stress bounds (skewed and sliver flats, rings with
// skewed axes, turned quadrics, REMOVE holes, transparent objects, instance
// copies, far coordinates, grazing and telephoto views).
#include <cstdint>
#include <string>

enum class generated_view {
  wide,       // the whole cloud in view
  telephoto,  // a long focal length on a far part of the cloud
  grazing,    // the eye in the plane of a large flat, looking along it
};

struct scene_recipe {
  uint32_t seed = 1;
  int objects = 60;
  bool grouped = false;  // nest runs of objects in BEGIN_BBOX groups
  // Every list short (at most 8 members): the objects in a tree of nested,
  // spatially clustered groups, as a scene grouped by hand would be.
  bool short_lists = false;
  bool instances = false;  // copies of a defined group
  double offset = 0.0;     // added to every coordinate
  generated_view view = generated_view::wide;
  int width = 40;
  int height = 30;
};

std::string generated_scene(const scene_recipe& recipe);
