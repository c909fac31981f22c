#!/usr/bin/env python3
"""Writes the benchmark scenes: each as a vexa scene and an equivalent POV-Ray
3.7 scene, so the two renderers can be timed on the same work.

    bench/scenes/make_scenes.py [OUTPUT-DIR]   (default: this script's folder)

The scenes are fixed: a small generator of our own drives every random
choice, so the files come out the same on every run.
"""
import math
import os
import sys

WIDTH, HEIGHT, FOCAL = 640, 480, 50.0 * 5.0


class Lcg:
    """A 32-bit linear congruential generator: the same numbers everywhere."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def unit(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 4294967296.0

    def between(self, low, high):
        return low + (high - low) * self.unit()


def fmt(value):
    text = f"{value:.4f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def vec(values):
    return " ".join(fmt(v) for v in values)


def pov_vec(values):
    return "<" + ", ".join(fmt(v) for v in values) + ">"


def level(value):
    """A scene value 0..1 as vexa keeps it (truncated to 0..63), back on 0..1."""
    return math.floor(value * 63.0) / 63.0


def pov_rgb(color):
    return pov_vec(level(c) for c in color)


def sub(a, b):
    return [a[i] - b[i] for i in range(3)]


def add(a, b):
    return [a[i] + b[i] for i in range(3)]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def unit(a):
    length = math.sqrt(sum(c * c for c in a))
    return [c / length for c in a]


class Scene:
    """Collects one scene in both languages."""

    def __init__(self, name, summary):
        self.name = name
        self.vexa = [
            f"{{ {name}.vexa: benchmark scene, {summary}.",
            f"  The POV-Ray twin is {name}.pov; both come from make_scenes.py. }}",
            f"FILE_NAME {name.upper()}.RAW",
            f"XRES {WIDTH} YRES {HEIGHT}",
            "DEFAULT ( DITHER 0 )   { no noise: the picture can be set beside POV-Ray's }",
        ]
        self.pov = [
            f"// {name}.pov: POV-Ray 3.7 twin of {name}.vexa ({summary}).",
            f"//   povray +I{name}.pov +O{name}.png +W{WIDTH} +H{HEIGHT} -A +Q9 -D +FN File_Gamma=1.0 [+WT1]",
            "#version 3.7;",
            "global_settings {",
            "  assumed_gamma 1.0   // intensities are linear",
            "  ambient_light rgb 1",
            "  max_trace_level 21  // secondary rays go 20 deep",
            "  adc_bailout 0.1     // rays below weight 0.1 are not traced",
            "}",
        ]

    def observer(self, eye, look_at, up=(0, 1, 0)):
        self.vexa.append(f"OBSERVER ( POS ( {vec(eye)} ) LOOKAT ( {vec(look_at)} ) UP ( {vec(up)} ) )")
        d = unit(sub(look_at, eye))
        h = unit(cross(list(up), d))
        v = unit(cross(d, h))
        # Pixel x looks along D + (320 - x) / 250 H + (240 - y) / 250 V.
        right = [-c * WIDTH / FOCAL for c in h]
        upward = [c * HEIGHT / FOCAL for c in v]
        self.pov.append("camera { perspective")
        self.pov.append(f"  location {pov_vec(eye)}")
        self.pov.append(f"  direction <{', '.join(repr(c) for c in d)}>")
        self.pov.append(f"  right <{', '.join(repr(c) for c in right)}>")
        self.pov.append(f"  up <{', '.join(repr(c) for c in upward)}> }}")

    def sky(self, zenith, horizon):
        self.vexa.append(f"SKY ( ZENITH ( {vec(zenith)} ) HORIZON ( {vec(horizon)} ) )")
        # The sky blends by the square of the direction's height.
        self.pov.append("sky_sphere { pigment { function { y*y }")
        self.pov.append(f"  color_map {{ [0 rgb {pov_rgb(horizon)}] [1 rgb {pov_rgb(zenith)}] }} }} }}")

    def lamp(self, pos, dist, color):
        self.vexa.append(f"LAMP ( POS ( {vec(pos)} ) RADIUS 1 DIST {fmt(dist)} AMB ( {vec(color)} ) )")
        self.pov.append(f"light_source {{ {pov_vec(pos)} rgb {pov_rgb(color)} fade_distance {fmt(dist)} fade_power 1 }}")

    @staticmethod
    def surface(s):
        """vexa attributes and the POV-Ray texture of a surface description."""
        words = [f"DIFF ( {vec(s['diff'])} )"]
        finish = [f"ambient {fmt(level(s.get('amb', 0.4)))}", "diffuse 1"]
        if "amb" in s:
            words.append(f"AMB ( {vec([s['amb']] * 3)} )")
        if "reflect" in s:
            words.append(f"REFLECT {fmt(s['reflect'])} SREFLECT {fmt(s['sreflect'])}")
            finish.append(f"phong {fmt(level(s['reflect']))} phong_size {fmt(s['sreflect'])}")
        if "mirror" in s:
            words.append(f"MIRROR ( {vec([s['mirror']] * 3)} )")
            finish.append(f"reflection {fmt(level(s['mirror']))}")
        pigment = f"rgb {pov_rgb(s['diff'])}"
        interior = ""
        if "trans" in s:
            words.append(f"TRANS ( {vec([s['trans']] * 3)} ) INDEX {fmt(s['index'])} DENSITY ( 0 0 0 )")
            pigment = f"rgbt <{', '.join(fmt(level(c)) for c in s['diff'])}, {fmt(level(s['trans']))}>"
            interior = f" interior {{ ior {fmt(s['index'])} }}"
        texture = f"texture {{ pigment {{ {pigment} }} finish {{ {' '.join(finish)} }} }}{interior}"
        return " ".join(words), texture

    def floor(self, half, diff, checker=None):
        corner = [-half, 0, -half]
        words, texture = self.surface({"diff": diff})
        extra = ""
        if checker is not None:
            extra = " PATTERN TILES XMULT 2 YMULT 2"
            texture = (f"texture {{ pigment {{ checker rgb {pov_rgb(checker)}, rgb {pov_rgb(diff)} "
                       f"scale 2 translate <0, -1, 0> }} finish {{ ambient {fmt(level(0.4))} diffuse 1 }} }}")
        self.vexa.append(f"PARALLELOGRAM ( POS ( {vec(corner)} ) V1 ( 0 0 {fmt(2 * half)} ) "
                         f"V2 ( {fmt(2 * half)} 0 0 ) {words}{extra} )")
        c = [[-half, 0, -half], [-half, 0, half], [half, 0, half], [half, 0, -half], [-half, 0, -half]]
        self.pov.append(f"polygon {{ 5, {', '.join(pov_vec(p) for p in c)} {texture} }}")

    def checker_pattern(self, color):
        self.vexa.append("PATTERN ( NAME TILES X_SIZE 2 Y_SIZE 2")
        self.vexa.append(f"  RECTANGLE ( START_X 0 START_Y 0 END_X 1 END_Y 1 DIFF ( {vec(color)} ) )")
        self.vexa.append(f"  RECTANGLE ( START_X 1 START_Y 1 END_X 2 END_Y 2 DIFF ( {vec(color)} ) ) )")

    def sphere(self, pos, radius, s, indent=""):
        words, texture = self.surface(s)
        self.vexa.append(f"{indent}SPHERE ( POS ( {vec(pos)} ) RADIUS {fmt(radius)} {words} )")
        self.pov.append(f"sphere {{ {pov_vec(pos)}, {fmt(radius)} {texture} }}")

    def triangle(self, pos, v1, v2, s, indent=""):
        words, texture = self.surface(s)
        self.vexa.append(f"{indent}TRIANGLE ( POS ( {vec(pos)} ) V1 ( {vec(v1)} ) V2 ( {vec(v2)} ) {words} )")
        corners = [pos, add(pos, v1), add(pos, v2)]
        self.pov.append(f"triangle {{ {', '.join(pov_vec(p) for p in corners)} {texture} }}")

    def quadric(self, pos, abcd, limits, s, note, along_x=False):
        """A x^2 + B y^2 + C z^2 = D cut by limits ((xmin, xmax), ...); along_x
        turns the surface's y axis onto x."""
        a, b, c, d = abcd
        (x0, x1), (y0, y1), (z0, z1) = limits
        words, texture = self.surface(s)
        turn = " DIR ( 1 0 0 )" if along_x else ""
        self.vexa.append(f"QUADRATIC ( POS ( {vec(pos)} ) A {fmt(a)} B {fmt(b)} C {fmt(c)} D {fmt(d)}{turn}")
        self.vexa.append(f"  XMIN {fmt(x0)} XMAX {fmt(x1)} YMIN {fmt(y0)} YMAX {fmt(y1)} ZMIN {fmt(z0)} ZMAX {fmt(z1)}")
        self.vexa.append(f"  {words} )   {{ {note} }}")
        if along_x:
            a, b = b, a
            (x0, x1), (y0, y1) = (y0, y1), (x0, x1)
        self.pov.append(f"quadric {{ <{fmt(a)}, {fmt(b)}, {fmt(c)}>, <0, 0, 0>, <0, 0, 0>, {fmt(-d)}   // {note}")
        self.pov.append(f"  clipped_by {{ box {{ <{fmt(x0)}, {fmt(y0)}, {fmt(z0)}>, <{fmt(x1)}, {fmt(y1)}, {fmt(z1)}> }} }}")
        self.pov.append(f"  {texture} translate {pov_vec(pos)} }}")

    def write(self, directory):
        for ext, lines in (("vexa", self.vexa), ("pov", self.pov)):
            with open(os.path.join(directory, f"{self.name}.{ext}"), "w", encoding="ascii") as out:
                out.write("\n".join(lines) + "\n")


PALETTE = [(0.9, 0.25, 0.2), (0.95, 0.75, 0.15), (0.25, 0.7, 0.3), (0.2, 0.45, 0.9),
           (0.7, 0.3, 0.85), (0.2, 0.8, 0.8), (0.9, 0.9, 0.9), (0.95, 0.5, 0.1)]


def spheres():
    scene = Scene("spheres", "a floor, 49 shiny balls in a 7 x 7 grid, a big mirror ball, 2 lamps")
    scene.observer([1, 6, -10], [0, 1.5, 12])
    scene.sky([0.1, 0.2, 0.55], [0.65, 0.7, 0.85])
    scene.lamp([-18, 28, -12], 40, [0.95, 0.9, 0.8])
    scene.lamp([22, 18, 2], 35, [0.45, 0.5, 0.6])
    scene.floor(60, [0.55, 0.5, 0.45])
    rng = Lcg(7)
    for row in range(7):
        for column in range(7):
            radius = rng.between(0.7, 1.2)
            pos = [-12 + column * 4 + rng.between(-0.6, 0.6), radius, row * 4 + rng.between(-0.6, 0.6)]
            color = [rng.between(0.2, 1.0) for _ in range(3)]
            scene.sphere(pos, radius, {"diff": color, "reflect": 0.5, "sreflect": 20})
    scene.sphere([0, 3.5, 31], 3.5, {"diff": [0.2, 0.2, 0.2], "reflect": 0.7, "sreflect": 40, "mirror": 0.8})
    return scene


def glass():
    scene = Scene("glass", "a checked floor, a glass ball, a mirror ball, 1 lamp, a sky")
    scene.observer([-0.2, 2.4, -1.8], [0.4, 1.5, 7])
    scene.sky([0.15, 0.2, 0.65], [0.8, 0.85, 0.95])
    scene.lamp([-9, 16, -6], 21, [1, 0.95, 0.9])
    scene.checker_pattern([0.85, 0.85, 0.8])
    scene.floor(40, [0.45, 0.15, 0.15], checker=[0.85, 0.85, 0.8])
    scene.sphere([-1.0, 2, 5.5], 2, {"diff": [0.1, 0.1, 0.1], "amb": 0.1, "reflect": 0.8, "sreflect": 60,
                                     "mirror": 0.15, "trans": 0.9, "index": 1.5})
    scene.sphere([3.0, 1.4, 9.5], 1.4, {"diff": [0.2, 0.25, 0.2], "reflect": 0.7, "sreflect": 40, "mirror": 0.8})
    return scene


def quadrics():
    scene = Scene("quadrics", "a floor, 5 quadric surfaces cut by limits (one turned by DIR), 2 lamps")
    scene.observer([0.5, 3.0, -2.5], [0, 1.3, 7])
    scene.sky([0.15, 0.3, 0.6], [0.7, 0.7, 0.8])
    scene.lamp([-14, 22, -9], 32, [0.9, 0.9, 0.85])
    scene.lamp([13, 9, -5], 21, [0.5, 0.45, 0.4])
    scene.floor(40, [0.5, 0.6, 0.55])
    shiny = {"reflect": 0.5, "sreflect": 20}
    scene.quadric([-6.5, 0, 7.5], (1, 0, 1, 1), ((-1.01, 1.01), (0, 2.8), (-0.3, 1.01)),
                  {"diff": [0.85, 0.35, 0.25], **shiny}, "cylinder, front cut open")
    scene.quadric([-3, 3.2, 6.5], (4, -1, 4, 0), ((-1.61, 1.61), (-3.2, 0), (-1.61, 1.61)),
                  {"diff": [0.95, 0.85, 0.25], **shiny}, "cone, apex up")
    scene.quadric([0.5, 1.5, 8.5], (1, -1, 1, 0.5), ((-1.66, 1.66), (-1.5, 1.5), (-1.66, 1.66)),
                  {"diff": [0.3, 0.3, 0.35], "reflect": 0.7, "sreflect": 40, "mirror": 0.6}, "hyperboloid, mirror")
    scene.quadric([4, 1, 6.5], (0.4444, 1, 0.4444, 1), ((-1.51, 1.51), (-1.01, 0.5), (-1.51, 1.51)),
                  {"diff": [0.3, 0.55, 0.95], **shiny}, "ellipsoid, top cut off")
    scene.quadric([7, 0.7, 4], (1, 0, 1, 0.49), ((-2.2, 2.2), (-2.2, 2.2), (-2.2, 2.2)),
                  {"diff": [0.35, 0.85, 0.4], **shiny}, "cylinder of radius 0.7 along x", along_x=True)
    return scene


def many_objects():
    rng = Lcg(2024)
    objects = []
    for index in range(2000):
        pos = [rng.between(-16, 16), rng.between(0.3, 10), rng.between(4, 36)]
        color = PALETTE[int(rng.unit() * len(PALETTE)) % len(PALETTE)]
        if index % 2 == 0:
            objects.append(("sphere", pos, rng.between(0.25, 0.5), color))
        else:
            v1 = [rng.between(-1.1, 1.1) for _ in range(3)]
            v2 = [rng.between(-1.1, 1.1) for _ in range(3)]
            objects.append(("triangle", pos, (v1, v2), color))
    return objects


def many_base(name, summary):
    scene = Scene(name, summary)
    scene.observer([0, 6, -7], [0, 4.8, 20])
    scene.sky([0.1, 0.1, 0.3], [0.35, 0.35, 0.45])
    scene.lamp([10, 34, -9], 40, [1, 1, 1])
    scene.floor(50, [0.5, 0.5, 0.5])
    return scene


def add_object(scene, item, indent=""):
    kind, pos, shape, color = item
    if kind == "sphere":
        scene.sphere(pos, shape, {"diff": color, "reflect": 0.4, "sreflect": 15}, indent)
    else:
        scene.triangle(pos, shape[0], shape[1], {"diff": color}, indent)


def add_octree(scene, items, low, high, depth):
    """Nested BEGIN_BBOX groups: a cell of more than 8 objects splits in eight."""
    if len(items) <= 8 or depth == 4:
        for item in items:
            add_object(scene, item, "  " * depth)
        return
    middle = [(low[i] + high[i]) / 2 for i in range(3)]
    cells = {}
    for item in items:
        key = tuple(item[1][i] >= middle[i] for i in range(3))
        cells.setdefault(key, []).append(item)
    for key in sorted(cells):
        cell_low = [middle[i] if key[i] else low[i] for i in range(3)]
        cell_high = [high[i] if key[i] else middle[i] for i in range(3)]
        scene.vexa.append("  " * depth + "BEGIN_BBOX")
        add_octree(scene, cells[key], cell_low, cell_high, depth + 1)
        scene.vexa.append("  " * depth + "END_BBOX")


def many():
    scene = many_base("many", "a floor, 1000 balls and 1000 triangles in nested BEGIN_BBOX groups, 1 lamp")
    add_octree(scene, many_objects(), [-16, 0, 4], [16, 10.5, 36], 0)
    return scene


def many_flat():
    scene = many_base("many_flat", "the 2000 objects of many.vexa and its floor without groups: "
                      "every ray tests every object")
    for item in many_objects():
        add_object(scene, item)
    return scene


def main():
    directory = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for make in (spheres, glass, quadrics, many, many_flat):
        make().write(directory)


if __name__ == "__main__":
    main()
