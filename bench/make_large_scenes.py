#!/usr/bin/env python3
"""Writes large benchmark scenes for the nearest-hit search: N balls and
triangles (N = 1000, 5000, 20000) over a floor, once as one flat list and
once in nested BEGIN_BBOX groups, each with its POV-Ray twin.

    bench/make_large_scenes.py OUTPUT-DIR

The objects fill a region whose volume grows with N, so every scene has the
density of many.vexa.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "scenes"))
import make_scenes as ms  # noqa: E402

SIZES = (1000, 5000, 20000)


def objects(count):
    scale = (count / 2000.0) ** (1.0 / 3.0)
    rng = ms.Lcg(4242 + count)
    items = []
    for index in range(count):
        pos = [rng.between(-16, 16) * scale, rng.between(0.3, 10), rng.between(4, 4 + 32 * scale * scale)]
        color = ms.PALETTE[int(rng.unit() * len(ms.PALETTE)) % len(ms.PALETTE)]
        if index % 2 == 0:
            items.append(("sphere", pos, rng.between(0.25, 0.5), color))
        else:
            items.append(("triangle", pos, ([rng.between(-1.1, 1.1) for _ in range(3)],
                                            [rng.between(-1.1, 1.1) for _ in range(3)]), color))
    return items, scale


def scene(count, grouped):
    name = f"large_{count}_{'grouped' if grouped else 'flat'}"
    s = ms.many_base(name, f"a floor and {count} balls and triangles"
                     + (" in nested BEGIN_BBOX groups" if grouped else " in one list"))
    items, scale = objects(count)
    if grouped:
        ms.add_octree(s, items, [-16 * scale, 0, 4], [16 * scale, 10.5, 4 + 32 * scale * scale], 0)
    else:
        for item in items:
            ms.add_object(s, item)
    return s


def main():
    directory = sys.argv[1]
    for count in SIZES:
        for grouped in (False, True):
            scene(count, grouped).write(directory)


if __name__ == "__main__":
    main()
