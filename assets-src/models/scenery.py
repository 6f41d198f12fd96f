"""Scenery the levels place as plain blocks: a tree's crown (a sphere block), its trunk (a
cylinder block) and a rock (a grey sphere block).

Each is authored in its block's unit shape, which the game scales to the block's size: the
crown and the rock inside a sphere one metre across, the trunk inside the game's cylinder, one
metre across and two tall, centred on the origin. The level's colour for the block becomes the
colour of "Leaves", "Bark" and "Rock Stone", so the level data keeps its say.
"""
import math
import os
import random
import sys

import bpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit import E, _finish, cylinder, export, join, report, reset, textured  # noqa: E402


def blob(centre, radius, mat, seed, bumps=0.18, subdivisions=2):
    """An icosphere pushed in and out at random, for leaf clumps and stones."""
    bpy.ops.mesh.primitive_ico_sphere_add(subdivisions=subdivisions, radius=radius, location=E(*centre))
    obj = bpy.context.active_object
    rng = random.Random(seed)
    for v in obj.data.vertices:
        v.co *= 1 + (rng.random() - 0.5) * 2 * bumps
    bpy.ops.object.shade_flat()
    return _finish(obj, mat, 0, None)


def tree_crown():
    reset()
    leaves = textured("Leaves", (0.2, 0.4, 0.18), "leaves", 0.95)
    rng = random.Random(7)
    parts = [blob((0, 0, 0), 0.36, leaves, 1, subdivisions=3)]
    for i in range(6):
        a = i * math.tau / 6 + rng.random() * 0.5
        up = rng.uniform(-0.12, 0.18)
        parts.append(blob((math.cos(a) * 0.24, up, math.sin(a) * 0.24), 0.23, leaves, 10 + i))
    parts.append(blob((0, 0.26, 0), 0.22, leaves, 20))
    join(parts, "Crown")
    report("tree_crown")
    export("tree_crown")


def tree_trunk():
    reset()
    bark = textured("Bark", (0.35, 0.25, 0.15), "bark", 0.95)
    parts = [cylinder((0, 0, 0), 0.42, 2.0, "y", bark, vertices=9, bevel=0)]
    # A flared foot and two stubs of branches.
    parts.append(cylinder((0, -0.92, 0), 0.5, 0.16, "y", bark, vertices=9, bevel=0.02))
    join(parts, "Trunk")
    report("tree_trunk")
    export("tree_trunk")


def rock():
    reset()
    stone = textured("Rock Stone", (0.42, 0.41, 0.38), "stone", 0.95)
    main = blob((0, 0, 0), 0.48, stone, 3, bumps=0.14, subdivisions=3)
    # Flatten the underside so it sits on the ground instead of balancing on a point.
    for v in main.data.vertices:
        if v.co.z < -0.3:
            v.co.z = -0.3 + (v.co.z + 0.3) * 0.4
    main.name = "Rock"
    report("rock")
    export("rock")


tree_crown()
tree_trunk()
rock()
