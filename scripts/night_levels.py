#!/usr/bin/env python3
"""Lays out the third chapter's 21 night levels and writes them into assets/levels/NightMode.json,
keeping each level's texts and objective as they are.

Four places, each drawn its own way: a harbour town (quays, water, warehouses, cranes, stacked
containers), a rail yard (tracks, wagons, sheds, signal gantries), a forest camp (dense trees,
tents, log piles, camp fires) and a mountain base (rock walls, bunkers, a fence line, watch
towers with searchlights). The player starts at the south end facing north (+Z); the enemies
hold the north half. Every place is lit for the night: street lamps along its roads, fires in
its camps and searchlights on its towers, so what matters reads against the dark.

Later levels bring more enemies, spread wider, behind more cover and on more patrols."""
import json
import math
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import chapter1_levels  # noqa: E402
from chapter1_levels import block, building, clear_of, r2  # noqa: E402

FILE = Path(__file__).resolve().parent.parent / "assets" / "levels" / "NightMode.json"
# The enemy total of each level in this chapter.
ENEMIES = [2, 2, 2, 4, 3, 6, 4, 7, 7, 6, 6, 11, 6, 6, 8, 9, 9, 9, 9, 7, 14]
MOVING_START = {15, 20}
PICKUP = {1: "timeBombPickup", 3: "sniperPickup", 5: "sniperPickup", 7: "sniperPickup", 11: "keyPickup",
          12: "sniperPickup", 14: "sniperPickup", 16: "sniperPickup"}
LOOT_LEVELS = {6, 10, 17}
FRIEND_LEVELS = {11, 18}
# The forest levels and the mountain pass hide their enemies among trees and rocks: the
# special glasses are handed out there.
GLASSES_LEVELS = {5, 12, 14, 16, 18}
BRIDGE_LEVELS = {2, 3}
TRUCK_LEVELS = {4, 8}

# The staged fights of each level: a nest's crews, a route's placed and spawned path enemies,
# and runners. The rest of the level's enemies are soldiers on guard or on patrol. Levels that
# count head shots keep to soldiers, whose heads count.
FIGHTS = {
    5: {"placed": 2}, 6: {"runners": 1}, 7: {"crews": 2}, 8: {"runners": 1}, 9: {"crews": 1},
    10: {"placed": 1, "spawned": 1, "runners": 1}, 11: {"crews": 2, "runners": 2, "placed": 1},
    12: {"placed": 2}, 13: {"placed": 2, "spawned": 1}, 14: {"crews": 2, "runners": 1},
    15: {"crews": 2}, 16: {"placed": 2, "spawned": 1, "runners": 1}, 17: {"crews": 2, "runners": 2},
    18: {"crews": 3, "placed": 1, "spawned": 1}, 19: {"placed": 2, "spawned": 2},
    20: {"crews": 3, "placed": 2, "spawned": 1},
}

# Each level's place, fitted to its briefing.
PLACES = ["harbour", "harbour", "harbour", "forest", "mountain", "forest", "rail", "mountain", "mountain",
          "mountain", "rail", "mountain", "forest", "harbour", "forest", "rail", "forest", "mountain", "mountain",
          "mountain", "rail"]

# Ground, road and wall colours: mid tones, so lamplight has something to light.
THEMES = {
    "harbour":  ((0.34, 0.36, 0.38), (0.24, 0.24, 0.27), (0.55, 0.42, 0.34)),
    "rail":     ((0.36, 0.33, 0.29), (0.30, 0.27, 0.24), (0.50, 0.30, 0.24)),
    "forest":   ((0.22, 0.32, 0.20), (0.36, 0.30, 0.22), (0.46, 0.36, 0.24)),
    "mountain": ((0.40, 0.39, 0.37), (0.31, 0.30, 0.29), (0.47, 0.50, 0.44)),
}
ROOF = (0.26, 0.2, 0.18)
LAMP = (1.0, 0.82, 0.55)
FIRE = (1.0, 0.55, 0.2)
SEARCH = (0.85, 0.92, 1.0)
HALF = 46  # the walls of a level stand this far out from its middle


def light(kind, pos, colour, intensity, rng, light_range):
    return {"kind": kind, "position": r2(pos), "colour": r2(colour), "intensity": round(intensity, 2),
            "range": round(light_range, 1)} | ({"sweep": round(rng, 1)} if kind == "searchlight" else {})


def street_lamp(blocks, lights, x, z):
    blocks.append(block("cylinder", (x, 2.0, z), (0.16, 4.0, 0.16), (0.2, 0.2, 0.22)))
    lights.append(light("lamp", (x, 4.1, z), LAMP, 3.6, 0, 15))


def camp_fire(blocks, lights, x, z, keep_out):
    keep_out.append((x, z, 1.0, 1.0))
    for a in range(5):
        t = a * math.tau / 5
        blocks.append(block("box", (x + 0.5 * math.cos(t), 0.15, z + 0.5 * math.sin(t)), (0.9, 0.18, 0.18),
                            (0.25, 0.17, 0.1), solid=False, rot=(0, math.degrees(t), 0)))
    lights.append(light("fire", (x, 0.6, z), FIRE, 2.8, 0, 12))


def tower(blocks, lights, x, z, h, colour, sweep, keep_out):
    """A watch tower on four legs with a platform and a searchlight that sweeps toward the south."""
    keep_out.append((x, z, 1.6, 1.6))
    for dx in (-1, 1):
        for dz in (-1, 1):
            blocks.append(block("box", (x + dx * 1.1, h / 2, z + dz * 1.1), (0.25, h, 0.25), colour))
    blocks.append(block("box", (x, h + 0.1, z), (3, 0.2, 3), colour, solid=False))
    blocks.append(block("box", (x, h + 0.7, z - 1.45), (3, 1.0, 0.1), colour, solid=False))
    lights.append(light("searchlight", (x, h + 1.6, z), SEARCH, 3.2, sweep, 30))


def edge_walls(blocks, wall, half_z=HALF, height=2.0):
    for sx in (-1, 1):
        blocks.append(block("box", (sx * (HALF - 1), height / 2, 0), (1, height, 2 * half_z), wall))
    for sz in (-1, 1):
        blocks.append(block("box", (0, height / 2, sz * half_z), (2 * HALF - 1, height, 1), wall))


def cover(blocks, keep_out, rng, index, colour):
    """Crates and sandbags between the player and the enemies, on both flanks of the middle lane."""
    if index in MOVING_START:
        return
    for _ in range(3 + index // 3):
        x = rng.choice([-1, 1]) * rng.uniform(4, 13)
        z = rng.uniform(-18, 18)
        if not clear_of(x, z, keep_out, 1.0):
            continue
        if rng.random() < 0.5:
            blocks.append(block("box", (x, 0.6, z), (1.2, 1.2, 1.2), colour))
            keep_out.append((x, z, 0.6, 0.6))
        else:
            blocks.append(block("box", (x, 0.45, z), (3, 0.9, 0.8), (0.42, 0.4, 0.3)))
            keep_out.append((x, z, 1.5, 0.4))


def open_ground(kind, half_z=HALF):
    """The colours of a kind of place, and its lists of blocks and lights begun with the ground
    under the whole level; the footprints soldiers keep out of start empty."""
    ground, road, wall = THEMES[kind]
    blocks = [block("box", (0, -0.1, 0), (2 * HALF + 10, 0.2, 2 * half_z + 10), ground, solid=False)]
    return road, wall, blocks, [], []


def harbour(index, rng):
    road, wall, blocks, lights, keep_out = open_ground("harbour")
    # The water along the west side and the quay edge, a mooring bollard every few metres.
    blocks.append(block("box", (-37, 0.02, 0), (16, 0.02, 2 * HALF), (0.08, 0.16, 0.26), solid=False))
    blocks.append(block("box", (-29, 0.4, 0), (0.6, 0.8, 2 * HALF), (0.5, 0.5, 0.48)))
    for z in range(-40, 41, 10):
        blocks.append(block("cylinder", (-27.8, 0.35, z), (0.4, 0.7, 0.4), (0.15, 0.15, 0.15)))
    # A moored boat, its cabin lit.
    blocks.append(block("box", (-36, 0.8, 18), (5, 1.6, 14), (0.35, 0.12, 0.1)))
    blocks.append(block("box", (-36, 2.4, 21), (3.5, 1.6, 4), (0.8, 0.8, 0.76), solid=False))
    lights.append(light("lamp", (-36, 3.6, 21), LAMP, 1.8, 0, 9))
    keep_out.append((-36, 18, 3, 7))
    # The waterfront road and its lamps.
    blocks.append(block("box", (0, 0.01, 0), (7, 0.02, 2 * HALF - 2), road, solid=False))
    blocks.append(block("box", (-20, 0.012, 0), (5, 0.02, 2 * HALF - 2), road, solid=False))
    for z in range(-36, 40, 15):
        street_lamp(blocks, lights, 4.3, z)
        street_lamp(blocks, lights, -24, z + 7)
    # Warehouses on the east side, shorter town houses between the roads.
    for i in range(2 + index // 5):
        z = -28 + i * (56 / max(1, 1 + index // 5))
        w, d, h = rng.uniform(9, 13), rng.uniform(8, 11), rng.uniform(5, 7)
        x = rng.uniform(24, 30)
        building(blocks, x, z, w, d, h, wall, ROOF)
        keep_out.append((x, z, w / 2, d / 2))
    for z in (-8, 26):
        x, w, d = -12, 5, 6
        building(blocks, x, z, w, d, rng.uniform(3.5, 4.5), (0.62, 0.58, 0.5), ROOF)
        keep_out.append((x, z, w / 2, d / 2))
    # Stacked containers and a crane over the quay.
    for i in range(2 + index // 4):
        x, z = rng.uniform(13, 19), rng.uniform(-30, 35)
        if not clear_of(x, z, keep_out, 2):
            continue
        colour = rng.choice([(0.55, 0.15, 0.12), (0.12, 0.3, 0.5), (0.2, 0.42, 0.22), (0.6, 0.45, 0.12)])
        stack = rng.choice([1, 1, 2])
        for s in range(stack):
            blocks.append(block("box", (x, 1.3 + 2.6 * s, z), (2.5, 2.6, 6), colour))
        keep_out.append((x, z, 1.25, 3))
    blocks.append(block("box", (-26, 7, 34), (0.8, 14, 0.8), (0.75, 0.55, 0.1)))
    blocks.append(block("box", (-31, 14, 34), (12, 0.8, 0.8), (0.75, 0.55, 0.1), solid=False))
    lights.append(light("lamp", (-26, 14.5, 34), (1.0, 0.3, 0.2), 1.2, 0, 6))
    if index >= 9:
        tower(blocks, lights, 20, 40, 6, (0.35, 0.3, 0.26), 40, keep_out)
    edge_walls(blocks, wall)
    cover(blocks, keep_out, rng, index, (0.5, 0.38, 0.24))
    return blocks, lights, keep_out


def rail(index, rng, half_z=HALF):
    road, wall, blocks, lights, keep_out = open_ground("rail", half_z)
    # Three tracks north to south: the middle one the line a train comes in on, ballast, sleepers.
    for tx in (-10, -3, 12):
        blocks.append(block("box", (tx, 0.02, 0), (3.2, 0.04, 2 * half_z - 2), (0.33, 0.31, 0.3), solid=False))
        for rx in (-0.72, 0.72):
            blocks.append(block("box", (tx + rx, 0.09, 0), (0.1, 0.1, 2 * half_z - 2), (0.55, 0.55, 0.58), solid=False))
        for z in range(-half_z + 2, half_z - 1, 3):
            blocks.append(block("box", (tx, 0.05, z), (2.4, 0.06, 0.25), (0.26, 0.18, 0.12), solid=False))
    # Goods wagons standing on the outer tracks: cover with gaps to fire through.
    # Where the player rides in, they stand behind him, leaving his view of the fight open.
    first, last = (-half_z + 6, -26) if index in MOVING_START else (-26, 36)
    for tx in (-10, 12):
        z = first + rng.uniform(0, 12)
        while z < last:
            length = rng.uniform(8, 11)
            if rng.random() < 0.7:
                colour = rng.choice([(0.42, 0.2, 0.14), (0.25, 0.3, 0.36), (0.3, 0.34, 0.22)])
                blocks.append(block("box", (tx, 1.7, z), (2.8, 2.6, length), colour))
                keep_out.append((tx, z, 1.4, length / 2))
            z += length + rng.uniform(3, 6)
    # Sheds and the signal box beside the yard.
    for i in range(2 + index // 6):
        x = rng.choice([-1, 1]) * rng.uniform(26, 34)
        z = -22 + i * 22 + rng.uniform(-4, 4)
        if not clear_of(x, z, keep_out, 2):
            continue
        w, d = rng.uniform(8, 12), rng.uniform(7, 10)
        building(blocks, x, z, w, d, rng.uniform(4, 6), wall, ROOF)
        keep_out.append((x, z, w / 2, d / 2))
    # Signal gantries over the tracks, lit red and green, and yard lamps.
    for z in (-20, 20):
        for sx in (-15, 17):
            blocks.append(block("box", (sx, 3, z), (0.3, 6, 0.3), (0.2, 0.2, 0.2)))
        blocks.append(block("box", (1, 6, z), (32, 0.4, 0.4), (0.2, 0.2, 0.2), solid=False))
        lights.append(light("lamp", (-3, 5.6, z), (1.0, 0.2, 0.15) if z > 0 else (0.3, 1.0, 0.4), 1.4, 0, 7))
    for z in range(-35, 40, 14):
        street_lamp(blocks, lights, 5, z)
        street_lamp(blocks, lights, -18, z + 6)
    if index >= 10:
        tower(blocks, lights, 24, half_z - 8, 7, (0.3, 0.28, 0.26), 50, keep_out)
    # A brazier the guards warm themselves at.
    camp_fire(blocks, lights, 20, 8, keep_out)
    edge_walls(blocks, wall, half_z)
    cover(blocks, keep_out, rng, index, (0.5, 0.38, 0.24))
    return blocks, lights, keep_out


def forest(index, rng):
    road, wall, blocks, lights, keep_out = open_ground("forest")
    # A dirt track winding north through the trees.
    for i in range(9):
        z = -40 + i * 10
        x = 4 * math.sin(i * 0.8)
        blocks.append(block("box", (x, 0.01, z), (5, 0.02, 11), road, solid=False, rot=(0, 12 * math.cos(i * 0.8), 0)))
    # The camp: tents around a clearing with its fire.
    for i in range(3 + index // 6):
        x = rng.choice([-1, 1]) * rng.uniform(9, 20)
        z = rng.uniform(14, 34)
        if not clear_of(x, z, keep_out, 2):
            continue
        blocks.append(block("box", (x, 1.0, z), (3.2, 2.0, 4), (0.3, 0.34, 0.22), rot=(0, rng.uniform(-30, 30), 0)))
        keep_out.append((x, z, 2.2, 2.4))
    camp_fire(blocks, lights, 0, 24, keep_out)
    camp_fire(blocks, lights, -14, 4, keep_out)
    # A cabin or a barn or a mill at the camp's side.
    x, z, w, d = 22, 20, 10, 8
    building(blocks, x, z, w, d, 5, wall, ROOF)
    keep_out.append((x, z, w / 2, d / 2))
    lights.append(light("lamp", (x - w / 2 - 0.4, 3.2, z), LAMP, 2.0, 0, 10))
    # Log piles as cover.
    for i in range(2 + index // 4):
        x, z = rng.choice([-1, 1]) * rng.uniform(5, 14), rng.uniform(-16, 10)
        if not clear_of(x, z, keep_out, 1.2):
            continue
        blocks.append(block("cylinder", (x, 0.5, z), (1.0, 3.0, 1.0), (0.4, 0.28, 0.16), rot=(0, 0, 90)))
        blocks.append(block("cylinder", (x, 0.5, z + 1.0), (1.0, 3.0, 1.0), (0.4, 0.28, 0.16), rot=(0, 0, 90)))
        keep_out.append((x, z + 0.5, 1.6, 1.1))
    # The forest: trees thick at the edges, a few standing inside the fight.
    for i in range(26 + index):
        while True:
            x, z = rng.uniform(-42, 42), rng.uniform(-42, 42)
            inner = abs(x) < 30 and abs(z) < 38
            if (not inner or rng.random() < 0.12) and clear_of(x, z, keep_out, 2) and abs(x) > 4:
                break
        h = rng.uniform(5, 9)
        blocks.append(block("cylinder", (x, h / 4, z), (0.5, h / 2, 0.5), (0.3, 0.22, 0.14)))
        blocks.append(block("sphere", (x, h * 0.6, z), (3.2, h * 0.6, 3.2), (0.14, 0.3, 0.16), solid=False))
        keep_out.append((x, z, 0.4, 0.4))
    # Lanterns hung at the track's side.
    for z in (-30, -8, 12):
        street_lamp(blocks, lights, -5, z)
    if index >= 12:
        tower(blocks, lights, -20, 38, 7, (0.36, 0.26, 0.16), 45, keep_out)
    edge_walls(blocks, (0.28, 0.22, 0.15), HALF, 2.5)
    cover(blocks, keep_out, rng, index, (0.45, 0.33, 0.2))
    return blocks, lights, keep_out


def mountain(index, rng):
    road, wall, blocks, lights, keep_out = open_ground("mountain")
    # Cliffs close in on both sides: the base sits in a pass.
    for z in range(-44, 45, 11):
        for sx in (-1, 1):
            w = rng.uniform(8, 14)
            h = rng.uniform(9, 16)
            x = sx * (HALF - w / 2 - rng.uniform(0, 4))
            blocks.append(block("box", (x, h / 2, z), (w, h, 12), (0.36, 0.35, 0.33), rot=(0, rng.uniform(-12, 12), 0)))
            keep_out.append((x, z, w / 2 + 1, 6))
            if rng.random() < 0.4:
                blocks.append(block("sphere", (x - sx * w / 2, 1.5, z + 3), (4, 3, 4), (0.42, 0.41, 0.38)))
    blocks.append(block("box", (0, 0.01, 0), (7, 0.02, 2 * HALF - 2), road, solid=False))
    # The base: concrete bunkers and huts with a fence line in front of them.
    for i in range(2 + index // 5):
        x = (-1 if i % 2 else 1) * rng.uniform(12, 22)
        z = rng.uniform(18, 36) if i < 2 else rng.uniform(-10, 30)
        if not clear_of(x, z, keep_out, 2):
            continue
        w, d = rng.uniform(7, 10), rng.uniform(5, 8)
        building(blocks, x, z, w, d, rng.uniform(3, 4.2), wall, (0.3, 0.32, 0.28))
        keep_out.append((x, z, w / 2, d / 2))
        lights.append(light("lamp", (x, 3.6, z - d / 2 - 0.5), LAMP, 2.0, 0, 9))
    for x in range(-26, 27, 4):
        if abs(x) < 5:
            continue  # the gate
        blocks.append(block("box", (x, 1.1, 8), (0.12, 2.2, 0.12), (0.3, 0.3, 0.3)))
        blocks.append(block("box", (x + 2, 1.1, 8), (4, 2.0, 0.03), (0.5, 0.5, 0.5), solid=False))
    # Sandbag walls and a gate post lit on both sides.
    for x in (-4.5, 4.5):
        street_lamp(blocks, lights, x, 8.8)
    for z in (-30, -12):
        street_lamp(blocks, lights, 4.5, z)
    tower(blocks, lights, -10, 30, 7, (0.32, 0.32, 0.3), 55, keep_out)
    if index >= 11:
        tower(blocks, lights, 12, 36, 8, (0.32, 0.32, 0.3), 40, keep_out)
    camp_fire(blocks, lights, -8, 20, keep_out)
    edge_walls(blocks, wall)
    cover(blocks, keep_out, rng, index, (0.48, 0.44, 0.32))
    return blocks, lights, keep_out


def landmarks(index, blocks, lights, keep_out):
    """What makes a level the place its briefing names, at the sides and the far end of the
    fight, clear of its middle lane."""
    def solid(x, z, w, d, h, colour):
        blocks.append(block("box", (x, h / 2, z), (w, h, d), colour))
        keep_out.append((x, z, w / 2, d / 2))

    if index == 9:  # the quarry: cut terraces of pale rock and spoil heaps
        for x, z, h in ((-24, 30, 3), (-24, 36, 5.5), (24, 32, 4), (24, 38, 6.5)):
            solid(x, z, 10, 6, h, (0.58, 0.56, 0.5))
        for x in (-16, 17):
            blocks.append(block("sphere", (x, 0.8, 38), (6, 1.6, 5), (0.52, 0.5, 0.45)))
    elif index == 11:  # the fortress yard: a high wall with towers at the far end, a gate gap
        for x in (-20, 20):
            solid(x, 40, 28, 1.5, 7, (0.42, 0.42, 0.4))
            solid(x * 1.5, 40, 4, 4, 9, (0.38, 0.38, 0.36))
    elif index == 14:  # the watchtower: a tall one over the camp
        tower(blocks, lights, 14, 34, 12, (0.36, 0.26, 0.16), 60, keep_out)
    elif index == 16:  # the old mill: a tall stone mill with its wheel by the stream
        solid(-24, 30, 8, 8, 9, (0.5, 0.47, 0.42))
        blocks.append(block("box", (-24, 9.4, 30), (9, 0.6, 9), ROOF, solid=False))
        blocks.append(block("cylinder", (-19.6, 2.5, 30), (5, 0.6, 5), (0.3, 0.2, 0.12), rot=(0, 0, 90)))
        blocks.append(block("box", (-18, 0.02, 0), (3, 0.02, 2 * HALF - 2), (0.08, 0.18, 0.3), solid=False))
    elif index == 17:  # the border checkpoint: a booth and a striped barrier across the road
        solid(6, 6, 2.5, 2.5, 2.6, (0.7, 0.7, 0.66))
        lights.append(light("lamp", (6, 3.1, 4.6), LAMP, 3.0, 0, 12))
        for i in range(4):
            blocks.append(block("box", (-1.5 + i * 1.5, 1.0, 6), (1.5, 0.15, 0.15),
                                (0.9, 0.15, 0.1) if i % 2 else (0.95, 0.95, 0.9), solid=False))
    elif index == 18:  # the mountain pass: boulders strewn across the road's edges
        for x, z in ((-9, 2), (10, -4), (-12, 24), (13, 30)):
            blocks.append(block("sphere", (x, 1.2, z), (3, 2.4, 3), (0.42, 0.41, 0.38)))
            keep_out.append((x, z, 1.5, 1.5))
    elif index == 19:  # the airfield: a runway across the far end and two hangars beside it
        blocks.append(block("box", (0, 0.02, 36), (80, 0.02, 10), (0.2, 0.2, 0.22), solid=False))
        for x in range(-36, 37, 8):
            blocks.append(block("box", (x, 0.035, 36), (4, 0.01, 0.4), (0.9, 0.9, 0.85), solid=False))
        for x in (-24, 24):
            solid(x, 24, 14, 10, 7, (0.4, 0.44, 0.4))
            blocks.append(block("cylinder", (x, 7, 24), (14, 10, 3), (0.36, 0.4, 0.36), rot=(90, 0, 0), solid=False))
            lights.append(light("lamp", (x, 5, 18.6), LAMP, 3.2, 0, 14))


def layout(index):
    rng = random.Random(3000 + index)
    place = PLACES[index]
    if place == "rail":
        blocks, lights, keep_out = rail(index, rng, 58 if index in MOVING_START else HALF)
    else:
        blocks, lights, keep_out = {"harbour": harbour, "forest": forest, "mountain": mountain}[place](index, rng)
    landmarks(index, blocks, lights, keep_out)
    # The props stand where no soldier may.
    if index in TRUCK_LEVELS:
        keep_out += [(-7, 22, 3.5, 2), (7, 24, 3.5, 2)]
    if index == 12:
        keep_out.append((0, 30, 3, 3))
    return blocks, lights, keep_out, rng


def canal(blocks, lights):
    """The canal the bridge of levels 2 and 3 crosses, stone banks and the track on across it."""
    blocks.append(block("box", (22, 0.02, 0), (8, 0.02, 2 * HALF - 2), (0.08, 0.18, 0.3), solid=False))
    for x in (17.4, 26.6):
        blocks.append(block("box", (x, 0.05, 0), (1.2, 0.08, 2 * HALF - 2), (0.45, 0.44, 0.42), solid=False))
    blocks.append(block("box", (8.5, 0.015, -5), (11, 0.02, 4), (0.24, 0.24, 0.27), solid=False))
    blocks.append(block("box", (37, 0.015, -5), (16, 0.02, 4), (0.24, 0.24, 0.27), solid=False))
    for z in (-8.5, -1.5):
        lights.append(light("lamp", (17.4, 3.0, z), LAMP, 2.0, 0, 10))


def staged(index):
    f = FIGHTS.get(index, {})
    return f.get("crews", 0) + f.get("placed", 0) + f.get("spawned", 0) + f.get("runners", 0)


def free_spot(rng, keep_out, xs, zs, margin=2.5):
    for _ in range(500):
        x, z = rng.uniform(*xs), rng.uniform(*zs)
        if clear_of(x, z, keep_out, margin):
            return x, z
    raise SystemExit(f"no room in x {xs} z {zs}")


def fights(index, rng, keep_out):
    """The level's nest, route and runners, keeping their ground out of the soldiers' way."""
    f = FIGHTS.get(index, {})
    out = {}
    if f.get("crews"):
        # The nest faces the player from the enemies' side; its gunners come from behind it.
        zs = (14, 20) if index in MOVING_START else (20, 30)
        x, z = free_spot(rng, keep_out, (-10, 10), zs, 3)
        keep_out.append((x, z, 2.5, 2.5))
        rx, rz = free_spot(rng, keep_out, (x - 6, x + 6), (z + 8, z + 14), 1.5)
        out["nests"] = [{"position": r2((x, 0, z)), "yaw": 180, "crews": f["crews"], "gunHitPoints": 150 + 10 * index,
                         "runnerStart": r2((rx, 0, rz))}]
    if f.get("placed"):
        # A loop across the enemies' side with two stops that look down on the player's lane.
        side = rng.choice([-1, 1])
        cx, cz = free_spot(rng, keep_out, (side * 4, side * 12), (12, 22) if index in MOVING_START else (14, 26), 2.5)
        w, d = 5, 4
        points = [(cx - w, 0, cz - d), (cx + w, 0, cz - d), (cx + w, 0, cz + d), (cx - w, 0, cz + d)]
        for px, _, pz in points:
            keep_out.append((px, pz, 1.5, 1.5))
        route = {"points": [r2(p) for p in points], "closed": True, "attackWaypoints": [0, 1], "placed": f["placed"],
                 "spawned": f.get("spawned", 0)}
        if f.get("spawned"):
            route["spawnPoints"] = [r2((cx + rng.uniform(-w, w), 0, cz + d + 4)) for _ in range(f["spawned"])]
        out["routes"] = [route]
    runners = []
    for _ in range(f.get("runners", 0)):
        x, z = free_spot(rng, keep_out, (-14, 14), (12, 22), 2)
        keep_out.append((x, z, 1.5, 1.5))
        sx, sz = free_spot(rng, keep_out, (x - 8, x + 8), (34, 40), 1)
        runners.append({"position": r2((sx, 0, sz)), "destination": r2((x, 0, z))})
    if runners:
        out["runners"] = runners
    return out


def soldiers(index, rng, keep_out):
    n = ENEMIES[index] - staged(index)
    out = []
    spread = min(13, 6 + index * 0.5)
    near, far = (10, 18) if index < 5 else (12, 30)
    if index in MOVING_START:
        near, far, spread = 8, 24, 14
    for i in range(n):
        for _ in range(400):
            x = ((i + 0.5) / n - 0.5) * 2 * spread + rng.uniform(-1.5, 1.5)
            z = rng.uniform(near, far)
            if clear_of(x, z, keep_out) and not (index in BRIDGE_LEVELS and 15 < x < 29):
                break
        s = {"position": r2((x, 0, z)), "yaw": 180, "faction": 2, "hitPoints": 100 + 6 * index}
        # From level index 5 on every third enemy walks a beat, the beats longer later on.
        if index >= 5 and i % 3 == 1 and index not in MOVING_START:
            reach = 3 + index * 0.2
            s["patrol"] = [r2((x - reach, 0, z)), r2((x + reach, 0, z + 2))]
        out.append(s)
    if index in FRIEND_LEVELS:
        # Just ahead of the player on his right, where he sees him as the mission starts.
        out.append({"position": [1.2, 0, -24], "yaw": 0, "faction": 1, "hitPoints": 5000})
    return out


def props(index):
    """The first chapter's props of the level (the story beats and the mission rules ask for
    the same props on the same level indices in every chapter), less the bomb it hides on the
    docks: here the docks are fought for with a route of path enemies instead."""
    return [p for p in chapter1_levels.props(index) if p["kind"] != "timeBomb"]


def main():
    data = json.loads(FILE.read_text())
    for index, level in enumerate(data["levels"]):
        blocks, lights, keep_out, rng = layout(index)
        if index in BRIDGE_LEVELS:
            canal(blocks, lights)
        if index in MOVING_START:
            # A flatbed on the yard's middle track rolls the player north up to the fight and
            # stops short of it: carried through the enemies' ground he would be shot from behind.
            path = [[-3, 0, -52], [-3, 0, -4]]
            level["movingStart"] = {"kind": "train", "path": path, "speed": 5.0}
            level["start"] = {"position": path[0], "rotation": [0, 0, 0]}
        else:
            level["start"] = {"position": [0, 0, -28], "rotation": [0, 0, 0]}
        level["blocks"] = blocks
        level["lights"] = lights
        for key in ("nests", "routes", "runners"):
            level.pop(key, None)
        level.update(fights(index, rng, keep_out))
        level["soldiers"] = soldiers(index, rng, keep_out)
        level["props"] = props(index)
        level.pop("glasses", None)
        if index in GLASSES_LEVELS:
            level["glasses"] = True
    FILE.write_text(json.dumps(data, indent=1) + "\n")
    print(f"wrote {FILE}", file=sys.stderr)


if __name__ == "__main__":
    main()
