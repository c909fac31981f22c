/*
 * Writes scene text that depends only on the recipe. A scene_writer draws every random choice from
 * one dice seeded from the recipe's seed. write emits a fixed header (camera, sky, lamps,
 * patterns, floor), then a CLUSTER instance definition when instances are on, then the body as a
 * flat list, as randomly nested BEGIN_BBOX groups, or as a spatial tree of short lists. Because
 * every choice consumes draws in sequence, adding, removing or reordering a draw changes every
 * object that follows it in every seed's scene.
 */
#include "tests/vexa/support/scene_generator.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "tests/vexa/support/dice.h"
#include "tests/vexa/support/scene_generator.h"

namespace {

struct v3 {
  double x, y, z;
};

// %.10g keeps up to ten significant digits, so 0.001 prints as "0.001" and 1.23456789012 as
// "1.23456789".
std::string num(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.10g", v);
  return text;
}

std::string vec(const v3& v) { return "( " + num(v.x) + " " + num(v.y) + " " + num(v.z) + " )"; }

v3 random_vector(dice& d, double size) {
  return {d.uniform(-size, size), d.uniform(-size, size), d.uniform(-size, size)};
}

class scene_writer {
 public:
  // The dice offset 12345 is part of each seed's scene; changing it changes every generated scene.
  explicit scene_writer(const scene_recipe& recipe) : r_(recipe), d_(recipe.seed, 12345u) {}

  std::string write() {
    header();
    // The definition is written before the body, whose INSTANCE_OF lines name CLUSTER.
    if (r_.instances) instance_definition();
    body();
    return text_;
  }

 private:
  // The offset shifts positions only. Edge vectors, DIR and scales are written without it, because
  // they are relative.
  v3 at(const v3& p) const { return {p.x + r_.offset, p.y + r_.offset, p.z + r_.offset}; }

  void line(const std::string& s) { text_ += s + "\n"; }

  void header() {
    line("FILE_NAME GEN.RAW");
    line("XRES " + std::to_string(r_.width) + " YRES " + std::to_string(r_.height));
    line("DEFAULT ( DITHER 2 )");
    const v3 centre{0.0, 0.0, 0.0};
    switch (r_.view) {
      case generated_view::wide:
        line("FOC_LENGTH 30");
        line("OBSERVER ( POS " + vec(at({1.0, 4.0, -22.0})) + " LOOKAT " + vec(at(centre)) + " )");
        break;
      case generated_view::telephoto:
        line("FOC_LENGTH 900");
        line("OBSERVER ( POS " + vec(at({-3.0, 2.0, -60.0})) + " LOOKAT " +
             vec(at({2.0, 1.0, 3.0})) + " )");
        break;
      case generated_view::grazing:
        // The eye lies in the floor's plane y = -6, so primary rays run along it.
        line("FOC_LENGTH 40");
        line("OBSERVER ( POS " + vec(at({0.0, -6.0, -25.0})) + " LOOKAT " +
             vec(at({0.0, -6.0, 0.0})) + " )");
        break;
    }
    line("SKY ( ZENITH ( 0.1 0.2 0.6 ) HORIZON ( 0.7 0.8 0.9 ) )");
    line("LAMP ( POS " + vec(at({-12.0, 18.0, -15.0})) + " RADIUS 1 DIST 30 )");
    line("LAMP ( POS " + vec(at({10.0, 5.0, 12.0})) + " RADIUS 1 DIST 20 AMB ( 0.5 0.4 0.3 ) )");
    line("PATTERN ( NAME HOLES X_SIZE 1 Y_SIZE 1 CIRCLE ( RADIUS 0.3 ) )");
    line(
        "PATTERN ( NAME CHECK X_SIZE 2 Y_SIZE 2 RECTANGLE ( START_X 0 START_Y 0 END_X 1 END_Y 1 "
        "DIFF ( 1 0.2 0.2 ) ) POLYGON ( POINT ( 1 1 ) POINT ( 2 1 ) POINT ( 1.5 2 ) ) )");
    // The floor is an 80 by 80 flat in the plane y = -6 from (-40, -6, -40); the grazing view sits
    // in that plane.
    line("PARALLELOGRAM ( POS " + vec(at({-40.0, -6.0, -40.0})) +
         " V1 ( 0 0 80 ) V2 ( 80 0 0 ) DIFF ( 0.5 0.5 0.5 ) )");
  }

  std::string attributes() {
    // DIFF always takes three draws. Each optional attribute takes one chance draw, so both TRANS
    // forms, or MIRROR and REFLECT together, can appear on one object.
    std::string a = " DIFF " + vec({d_.uniform(0.2, 1), d_.uniform(0.2, 1), d_.uniform(0.2, 1)});
    if (d_.chance(0.2)) a += " TRANS ( 0.6 0.7 0.5 ) INDEX " + num(d_.uniform(1.0, 1.6));
    if (d_.chance(0.1)) a += " TRANS ( 0.06 0.02 0.02 )";  // just at the opaque edge
    if (d_.chance(0.15)) a += " MIRROR ( 0.5 0.5 0.5 )";
    if (d_.chance(0.15)) a += " REFLECT 0.5 SREFLECT 20";
    if (d_.chance(0.1)) a += " PATTERN CHECK XMULT 0.5";
    return a;
  }

  // Edges of a flat: plain, skewed, or a sliver with nearly parallel edges.
  void edges(v3& a, v3& b) {
    a = random_vector(d_, 1.5);
    b = random_vector(d_, 1.5);
    if (d_.chance(0.15)) {
      // e lies between 10^-6.5 and 10^-2; a uniform draw of 3 gives e = 0.001. b is then almost
      // exactly 1.3 times a, so the two edges are nearly parallel.
      const double e = std::pow(10.0, -d_.uniform(2.0, 6.5));
      b = {a.x * 1.3 + e, a.y * 1.3 - e, a.z * 1.3 + 0.5 * e};
    }
  }

  std::string object(const v3& p) {
    const std::string pos = " POS " + vec(at(p));
    v3 a, b;
    // pick(6) yields 0 to 5, and both case 0 and the default write spheres, so spheres are about a
    // third of all objects.
    switch (d_.pick(6)) {
      case 0: {
        double radius = d_.uniform(0.05, 1.2);
        if (d_.chance(0.1)) radius = 1.0e-3;
        // The zero-radius draw comes after the tiny-radius one and wins when both hit.
        if (d_.chance(0.05)) radius = 0.0;
        return "SPHERE (" + pos + " RADIUS " + num(radius) + attributes() + " )";
      }
      case 1:
        edges(a, b);
        return "PARALLELOGRAM (" + pos + " V1 " + vec(a) + " V2 " + vec(b) + attributes() +
               (d_.chance(0.4) ? " REMOVE HOLES" : "") + " )";
      case 2:
        edges(a, b);
        return "TRIANGLE (" + pos + " V1 " + vec(a) + " V2 " + vec(b) + attributes() +
               (d_.chance(0.4) ? " REMOVE HOLES" : "") + " )";
      case 3: {
        edges(a, b);
        const double outer = d_.uniform(0.2, 1.5);
        // RAD_1 is outer times a draw in [0, 0.8), so the inner radius stays below the outer one;
        // for outer 1 and a draw of 0.5, RAD_1 is 0.5 and RAD_2 is 1.
        return "RING (" + pos + " V1 " + vec(a) + " V2 " + vec(b) + " RAD_1 " +
               num(outer * d_.uniform(0, 0.8)) + " RAD_2 " + num(outer) + attributes() +
               (d_.chance(0.3) ? " REMOVE HOLES" : "") + " )";
      }
      case 4: {
        const double lim = d_.uniform(0.3, 1.5);
        std::string q = "QUADRATIC (" + pos + " A " + num(d_.uniform(-1, 2)) + " B " +
                        num(d_.uniform(-1, 2)) + " C " + num(d_.uniform(-1, 2)) + " D " +
                        num(d_.uniform(0.05, 1));
        // The bounds are deliberately lopsided: YMAX is 0.7 times lim and ZMIN is -0.8 times lim.
        q += " XMIN " + num(-lim) + " XMAX " + num(lim) + " YMIN " + num(-lim) + " YMAX " +
             num(lim * 0.7) + " ZMIN " + num(-lim * 0.8) + " ZMAX " + num(lim);
        if (d_.chance(0.5)) q += " DIR " + vec(random_vector(d_, 1.0));
        return q + attributes() + " )";
      }
      default:
        return "SPHERE (" + pos + " RADIUS " + num(d_.uniform(0.1, 0.6)) + attributes() +
               (d_.chance(0.2) ? " REMOVE HOLES" : "") + " )";
    }
  }

  void instance_definition() {
    line("BEGIN_INSTANCES");
    line("NAME CLUSTER");
    line("BEGIN_BBOX");
    // Ten members, each within 1.5 of the origin on every axis, before the offset.
    for (int i = 0; i < 10; ++i) line("  " + object(random_vector(d_, 1.5)));
    line("END_BBOX");
    line("END_INSTANCES");
  }

  // count objects around centre: up to 8 of them as they are, more split
  // into 2 to 8 groups, each around a point of its own.
  void cluster(int count, const v3& centre, double size) {
    constexpr int MAX_MEMBERS = 8;
    if (count <= MAX_MEMBERS) {
      for (int i = 0; i < count; ++i) {
        const v3 p = random_vector(d_, size);
        const v3 place{centre.x + p.x, centre.y + p.y, centre.z + p.z};
        if (r_.instances && d_.chance(0.1)) {
          line("INSTANCE_OF ( NAME CLUSTER POS " + vec(at(place)) + " SCALE ( 0.5 0.6 0.5 ) )");
        } else {
          line(object(place));
        }
      }
      return;
    }
    // pick(7) yields 0 to 6, so there are 2 to 8 parts.
    const int parts = 2 + d_.pick(MAX_MEMBERS - 1);
    int left = count;
    for (int part = 0; part < parts && left > 0; ++part) {
      // Each part but the last takes between 1 and what still leaves one object for every
      // remaining part; the last takes the rest. For count 9 and 3 parts, part 0 takes 1 to 7.
      // Since count is at least 9, every part gets at least one object.
      const int take = part + 1 == parts ? left : 1 + d_.pick(left - (parts - part - 1));
      left -= take;
      const v3 p = random_vector(d_, size * 0.6);
      const v3 c{centre.x + p.x, centre.y + p.y, centre.z + p.z};
      // A single object is written bare half the time and otherwise wrapped in a one-member group.
      if (take == 1 && d_.chance(0.5)) {
        line(object(c));
        continue;
      }
      line("BEGIN_BBOX");
      // Each level shrinks the spread: centres move up to 0.6 times size and members up to 0.45
      // times size.
      cluster(take, c, size * 0.45);
      line("END_BBOX");
    }
  }

  void body() {
    if (r_.short_lists) {
      cluster(r_.objects, {0.0, 0.0, 2.0}, 9.0);
      return;
    }
    int depth = 0;
    // open_members[d] counts the members of the open group at depth d, with index 0 for the top
    // level. The depth < 15 check keeps the index within the 16 slots.
    int open_members[16] = {};
    for (int i = 0; i < r_.objects; ++i) {
      if (r_.grouped && depth < 15 && d_.chance(0.12)) {
        line("BEGIN_BBOX");
        open_members[++depth] = 0;
      }
      const v3 p{d_.uniform(-9, 9), d_.uniform(-5.5, 6), d_.uniform(-6, 10)};
      if (r_.instances && d_.chance(0.1)) {
        const double s = d_.uniform(0.4, 1.5);
        line("INSTANCE_OF ( NAME CLUSTER POS " + vec(at(p)) + " SCALE " + vec({s, s * 1.1, s}) +
             " )");
      } else {
        line(object(p));
      }
      ++open_members[depth];
      // A group closes only after it has at least two members, and once closed it counts as one
      // member of its parent.
      if (depth > 0 && open_members[depth] >= 2 && d_.chance(0.08)) {
        line("END_BBOX");
        --depth;
        ++open_members[depth];
      }
    }
    // Groups still open at the end are closed here; a group opened on the last object holds just
    // that one.
    while (depth > 0) {
      line("END_BBOX");
      --depth;
    }
  }

  // A reference: the recipe must outlive the writer, which generated_scene ensures by using the
  // writer within one call.
  const scene_recipe& r_;
  dice d_;
  std::string text_;
};

}  // namespace

std::string generated_scene(const scene_recipe& recipe) { return scene_writer(recipe).write(); }
