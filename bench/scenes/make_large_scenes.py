#!/usr/bin/env python3
"""Writes the two large benchmark scenes (1280 x 960) of the thread benchmark,
each as a vexa scene and its POV-Ray 3.7 twin, with the helpers of
make_scenes.py:

    bench/scenes/make_large_scenes.py [OUTPUT-DIR]   (default: this script's folder)

spheres_large: 576 shiny balls, a row of 24 to a BEGIN_BBOX group.
instances_large: one tree (a bounding group of four balls) defined once and
placed 324 times by INSTANCE_OF, a row of 18 to a group.
"""
import os
import sys

import make_scenes as base

# Twice the size of the other scenes with the same view: the focal length
# doubles too (FOC_LENGTH 100, five times that in pixels).
base.WIDTH, base.HEIGHT, base.FOCAL = 1280, 960, 100.0 * 5.0


def large_scene(name, summary):
    scene = base.Scene(name, summary)
    scene.vexa[1] = scene.vexa[1].replace("make_scenes.py", "make_large_scenes.py")
    scene.vexa.append("FOC_LENGTH 100")
    return scene


def spheres_large():
    scene = large_scene("spheres_large", "a floor, 576 shiny balls in 24 groups of 24, a mirror ball, 2 lamps")
    scene.observer([1, 9, -14], [0, 1.5, 30])
    scene.sky([0.1, 0.2, 0.55], [0.65, 0.7, 0.85])
    scene.lamp([-30, 40, -20], 60, [0.95, 0.9, 0.8])
    scene.lamp([30, 25, 4], 50, [0.45, 0.5, 0.6])
    scene.floor(120, [0.55, 0.5, 0.45])
    rng = base.Lcg(11)
    for row in range(24):
        scene.vexa.append("BEGIN_BBOX")
        for column in range(24):
            radius = rng.between(0.5, 0.9)
            pos = [-23 + column * 2 + rng.between(-0.3, 0.3), radius, row * 2.5 + rng.between(-0.3, 0.3)]
            color = base.PALETTE[int(rng.unit() * len(base.PALETTE)) % len(base.PALETTE)]
            scene.sphere(pos, radius, {"diff": color, "reflect": 0.5, "sreflect": 20}, "  ")
        scene.vexa.append("END_BBOX")
    scene.sphere([0, 5, 66], 5, {"diff": [0.2, 0.2, 0.2], "reflect": 0.7, "sreflect": 40, "mirror": 0.8})
    return scene


TREE = [  # (centre, radius, colour) of the tree's balls, standing on y = 0
    ([0, 0.4, 0], 0.4, (0.45, 0.3, 0.15)),
    ([0, 1.1, 0], 0.35, (0.45, 0.3, 0.15)),
    ([0, 2.2, 0], 1.0, (0.15, 0.6, 0.2)),
    ([0, 3.2, 0], 0.6, (0.2, 0.7, 0.25)),
]


def instances_large():
    scene = large_scene("instances_large", "a floor, one tree of four balls placed 324 times by INSTANCE_OF, 1 lamp")
    scene.observer([0, 10, -16], [0, 2, 30])
    scene.sky([0.2, 0.4, 0.8], [0.8, 0.9, 1.0])
    scene.lamp([-25, 40, -20], 60, [1, 1, 1])
    scene.vexa.append("BEGIN_INSTANCES")
    scene.vexa.append("  NAME TREE")
    scene.vexa.append("  BEGIN_BBOX")
    scene.pov.append("#declare TREE = union {")
    for centre, radius, color in TREE:
        scene.sphere(centre, radius, {"diff": color}, "    ")
    scene.pov.append("}")
    scene.vexa.append("  END_BBOX")
    scene.vexa.append("END_INSTANCES")
    scene.floor(120, [0.4, 0.6, 0.3])
    rng = base.Lcg(5)
    for row in range(18):
        scene.vexa.append("BEGIN_BBOX")
        for column in range(18):
            size = rng.between(0.6, 1.4)
            pos = [-25 + column * 3 + rng.between(-0.5, 0.5), 0, row * 3.5 + rng.between(-0.5, 0.5)]
            scale = base.vec([size] * 3)
            scene.vexa.append(f"  INSTANCE_OF ( NAME TREE POS ( {base.vec(pos)} ) SCALE ( {scale} ) )")
            scene.pov.append(f"object {{ TREE scale {base.fmt(size)} translate {base.pov_vec(pos)} }}")
        scene.vexa.append("END_BBOX")
    return scene


def main():
    directory = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for make in (spheres_large, instances_large):
        make().write(directory)


if __name__ == "__main__":
    main()
