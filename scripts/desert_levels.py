#!/usr/bin/env python3
"""Lays out the places, soldiers and props of the Desert chapter's 21 levels and writes them
into assets/levels/Desert.json, keeping each level's texts and objective as they are.

Each level is its own place in the desert around the origin: dunes, rock outcrops, a walled town
of flat-roofed houses, an oil depot, the highway, the airstrip. The player starts at the south
end facing north (+Z), the enemies hold the north half. Besides soldiers a level may hold the
targets that count as enemies (a computer that calls up reinforcements when it goes, an enemy
jeep with soldiers waiting behind it, a machine-gun post, a helicopter with its pilot), a jeep
that drives in and unloads its riders, and fenced minefields where a step inside ends the
mission. Later levels bring more enemies, spread wider, on patrols and behind more cover.

Every level's enemies add up to the chapter's enemy total of that level; the script refuses to
write a file where they do not."""
import json
import math
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from chapter1_levels import BOMB_LEVELS, FRIEND_LEVELS, block, building, clear_of, r2  # noqa: E402
from chapter1_levels import props as rule_props  # noqa: E402

FILE = Path(__file__).resolve().parent.parent / "assets" / "levels" / "Desert.json"
# The enemy total of each level in the chapters after the first.
ENEMIES = [2, 2, 2, 4, 3, 6, 4, 7, 7, 6, 6, 11, 6, 6, 8, 9, 9, 9, 9, 7, 14]
MOVING_START = {15, 20}
# The railway the moving start of those levels runs on, 36 m north along x = -6 up to the
# fight, stopping short of it (carried through the enemies' ground the player would be shot
# from behind, and they would stand where the wagons stop), and the north edge of their
# places, pushed out to take the track on to its buffers.
RAILWAY = [[-6, 0, -32], [-6, 0, -12], [-6, 0, 4]]
RAILWAY_NORTH_EDGE = 62
CLAIM_WEAPON_LEVELS = {5, 9, 14}
# The levels a sandstorm blows over, and how many metres its haze lets the player see.
HAZE = {7: 80, 9: 70, 13: 90, 18: 75}

SAND = (0.80, 0.68, 0.46)
DUNE = (0.86, 0.73, 0.50)
ROCK = (0.58, 0.42, 0.30)
ROCK_DARK = (0.46, 0.34, 0.26)
ADOBE = (0.82, 0.72, 0.55)
ADOBE_DARK = (0.70, 0.58, 0.42)
ROOF = (0.66, 0.56, 0.42)
ASPHALT = (0.24, 0.23, 0.22)
LINE = (0.92, 0.86, 0.55)
CONCRETE = (0.66, 0.64, 0.60)
TANK = (0.84, 0.84, 0.80)
RUST = (0.55, 0.30, 0.18)
PALM_TRUNK = (0.45, 0.33, 0.20)
PALM_LEAF = (0.30, 0.45, 0.18)
SANDBAG = (0.70, 0.62, 0.44)
CRATE = (0.55, 0.42, 0.25)
FENCE = (0.40, 0.36, 0.30)
WARNING = (0.85, 0.15, 0.10)
RAIL = (0.35, 0.33, 0.32)
SLEEPER = (0.38, 0.28, 0.20)


class Place:
    """The blocks of a level and the footprints (x, z, half width, half depth) that soldiers and
    props keep out of."""

    def __init__(self, index):
        self.index = index
        self.rng = random.Random(2000 + index)
        self.blocks = []
        self.keep_out = []

    def add(self, shape, pos, size, colour, solid=True, rot=None):
        self.blocks.append(block(shape, pos, size, colour, solid, rot))

    def solid_box(self, x, z, w, d, h, colour, rot_y=0):
        self.add("box", (x, h / 2, z), (w, h, d), colour, rot=(0, rot_y, 0) if rot_y else None)
        reach = max(w, d) / 2 if rot_y else None
        self.keep_out.append((x, z, reach or w / 2, reach or d / 2))

    # ---- the pieces of a desert place ------------------------------------------------------

    def ground(self, north=46):
        """The sand, and the edge of the fight: a low wall of rock under dunes too steep to
        climb. `north` is how far the place reaches north of the origin."""
        length = 46 + north
        middle = (north - 46) / 2
        self.add("box", (0, -0.1, middle), (120, 0.2, 120 + 2 * middle), SAND, solid=False)
        for sx in (-1, 1):
            self.add("box", (sx * 45, 1.0, middle), (1, 2, length), ROCK_DARK)
        for sz in (-46, north):
            self.add("box", (0, 1.0, sz), (91, 2, 1), ROCK_DARK)
        for i in range(10):
            t = -44 + i * 9.8 + self.rng.uniform(-2, 2)
            for x, z in ((-50, t + middle), (50, t + middle), (t, north + 5), (t, -51)):
                r = self.rng.uniform(7, 11)
                self.add("sphere", (x, 0.0, z), (r * 1.6, r * 0.7, r * 1.3), DUNE, solid=False)

    def dunes(self, count):
        """Low sand ridges across the field: they hide a crouching man but not a standing one."""
        for _ in range(count):
            x, z = self.rng.uniform(-36, 36), self.rng.uniform(-16, 38)
            if not clear_of(x, z, self.keep_out, 3) or abs(x) < 3:
                continue
            w = self.rng.uniform(6, 12)
            self.add("sphere", (x, 0.0, z), (w, 1.8, w * 0.45), DUNE, solid=False, rot=(0, self.rng.uniform(-40, 40), 0))

    def rocks(self, count, zone=(-36, 36, -14, 40), big=False):
        """Outcrops of tilted slabs: cover a man can stand behind."""
        x0, x1, z0, z1 = zone
        for _ in range(count):
            for _ in range(20):
                x, z = self.rng.uniform(x0, x1), self.rng.uniform(z0, z1)
                if abs(x) > 3.5 and clear_of(x, z, self.keep_out, 2.5):
                    break
            else:
                continue
            w, d = self.rng.uniform(2.5, 5) * (1.8 if big else 1), self.rng.uniform(2, 4) * (1.6 if big else 1)
            h = self.rng.uniform(1.8, 3.2) * (2 if big else 1)
            self.add("box", (x, h / 2 - 0.3, z), (w, h, d), self.rng.choice([ROCK, ROCK_DARK]),
                     rot=(self.rng.uniform(-6, 6), self.rng.uniform(0, 90), self.rng.uniform(-6, 6)))
            self.keep_out.append((x, z, max(w, d) / 2 + 0.3, max(w, d) / 2 + 0.3))

    def house(self, x, z, w, d, h):
        """A flat-roofed house with its parapet and a dark door on the player's side."""
        building(self.blocks, x, z, w, d, h, self.rng.choice([ADOBE, ADOBE_DARK]), ROOF)
        for sx in (-1, 1):
            self.add("box", (x + sx * (w / 2 + 0.15), h + 0.55, z), (0.3, 0.5, d + 0.6), ADOBE_DARK, solid=False)
        self.keep_out.append((x, z, w / 2, d / 2))

    def town(self, count, wall=True):
        """A walled town: houses on both sides of the main street, a gate on the player's side
        and one on the far side."""
        if wall:
            for sx in (-1, 1):
                self.solid_box(sx * 32, 18, 1, 44, 3, ADOBE_DARK)
            for z in (-4, 40):
                for sx in (-1, 1):
                    self.solid_box(sx * 18, z, 27, 1, 3, ADOBE_DARK)
        for i in range(count):
            side = -1 if i % 2 == 0 else 1
            row = i // 2
            z = 2 + row * (34 / max(1, (count + 1) // 2 - 1 or 1)) if count > 2 else 18
            w, d = self.rng.uniform(6, 9), self.rng.uniform(5, 8)
            x = side * self.rng.uniform(9.5, 24)
            if not clear_of(x, z, self.keep_out, 1):
                continue
            self.house(x, z, w, d, self.rng.choice([3.2, 3.6, 4.2, 6.5]))

    def highway(self, x=0):
        """Two lanes of asphalt across the whole place, its centre line dashed."""
        self.add("box", (x, 0.012, 0), (9, 0.02, 110), ASPHALT, solid=False)
        for z in range(-52, 53, 6):
            self.add("box", (x, 0.025, z), (0.25, 0.01, 2.5), LINE, solid=False)

    def track(self, x=0):
        self.add("box", (x, 0.01, 0), (5, 0.02, 110), (0.66, 0.56, 0.40), solid=False)

    def cross_highway(self, z):
        self.add("box", (0, 0.014, z), (110, 0.02, 9), ASPHALT, solid=False)
        for x in range(-52, 53, 6):
            self.add("box", (x, 0.027, z), (2.5, 0.01, 0.25), LINE, solid=False)

    def runway(self):
        """The airstrip: a concrete runway along the place, its threshold bars and centre marks."""
        self.add("box", (-14, 0.012, 5), (16, 0.02, 100), CONCRETE, solid=False)
        for z in range(-40, 51, 10):
            self.add("box", (-14, 0.025, z), (0.5, 0.01, 5), (0.95, 0.95, 0.95), solid=False)
        for k in range(6):
            self.add("box", (-20 + k * 2.4, 0.025, -42), (1.2, 0.01, 5), (0.95, 0.95, 0.95), solid=False)

    def hangar(self, x, z, w, d, h):
        self.solid_box(x, z, w, d, h, (0.55, 0.58, 0.56))
        self.add("cylinder", (x, h, z), (w, 2, d), (0.48, 0.5, 0.5), solid=False, rot=(90, 0, 0))
        self.add("box", (x, h * 0.4, z - d / 2 - 0.03), (w * 0.6, h * 0.8, 0.06), (0.25, 0.27, 0.27), solid=False)

    def tanks(self, spots):
        """Oil tanks with a rust band and a ladder, and the pipe that links them."""
        for x, z, r in spots:
            self.add("cylinder", (x, 3, z), (2 * r, 6, 2 * r), TANK)
            self.add("cylinder", (x, 1.0, z), (2 * r + 0.05, 0.6, 2 * r + 0.05), RUST, solid=False)
            self.add("box", (x, 3, z - r - 0.1), (0.5, 6, 0.1), (0.3, 0.3, 0.3), solid=False)
            self.keep_out.append((x, z, r + 0.5, r + 0.5))
        for (x1, z1, _), (x2, z2, _) in zip(spots, spots[1:]):
            length = math.hypot(x2 - x1, z2 - z1)
            yaw = math.degrees(math.atan2(x2 - x1, z2 - z1))
            self.add("cylinder", ((x1 + x2) / 2, 4.5, (z1 + z2) / 2), (0.5, length, 0.5), (0.5, 0.45, 0.4),
                     solid=False, rot=(90, yaw, 0))

    def pump_jacks(self, count):
        for _ in range(count):
            x, z = self.rng.choice([-1, 1]) * self.rng.uniform(26, 38), self.rng.uniform(-20, 40)
            if not clear_of(x, z, self.keep_out, 2):
                continue
            self.solid_box(x, z, 1.4, 3, 1.2, (0.3, 0.3, 0.32))
            self.add("box", (x, 2.6, z), (0.4, 0.5, 4.2), (0.7, 0.2, 0.15), solid=False, rot=(12, 0, 0))

    def palms(self, count, zone=(-38, 38, -35, 40)):
        for _ in range(count):
            x, z = self.rng.uniform(zone[0], zone[1]), self.rng.uniform(zone[2], zone[3])
            if abs(x) < 4 or not clear_of(x, z, self.keep_out, 1):
                continue
            h = self.rng.uniform(4, 6)
            self.add("cylinder", (x, h / 2, z), (0.4, h, 0.4), PALM_TRUNK)
            for a in range(0, 360, 72):
                dx, dz = math.sin(math.radians(a)) * 1.2, math.cos(math.radians(a)) * 1.2
                self.add("box", (x + dx, h + 0.1, z + dz), (0.6, 0.1, 2.6), PALM_LEAF, solid=False, rot=(-15, a, 0))
            self.keep_out.append((x, z, 0.4, 0.4))

    def cover(self, count, zone=(-14, 14, -16, 20)):
        """Crates, sandbag walls and oil drums between the player and the enemies, never across
        the middle of the road."""
        for _ in range(count):
            x = self.rng.choice([-1, 1]) * self.rng.uniform(4, zone[1])
            z = self.rng.uniform(zone[2], zone[3])
            if not clear_of(x, z, self.keep_out, 1):
                continue
            kind = self.rng.random()
            if kind < 0.35:
                self.solid_box(x, z, 1.2, 1.2, 1.2, CRATE)
            elif kind < 0.75:
                self.solid_box(x, z, 3, 0.8, 0.9, SANDBAG)
            else:
                self.add("cylinder", (x, 0.5, z), (0.7, 1.0, 0.7), (0.25, 0.35, 0.55))
                self.add("cylinder", (x + 0.8, 0.5, z), (0.7, 1.0, 0.7), (0.6, 0.2, 0.12))
                self.keep_out.append((x + 0.4, z, 0.9, 0.4))

    def minefield(self, x, z, w, d):
        """A fenced square of mined sand: solid knee-high fence, warning boards, and the deadly
        volume inside. Returns the volume's prop."""
        for sx in (-1, 1):
            self.add("box", (x + sx * w / 2, 0.45, z), (0.15, 0.9, d), FENCE)
        for sz in (-1, 1):
            self.add("box", (x, 0.45, z + sz * d / 2), (w, 0.9, 0.15), FENCE)
        for sx in (-1, 1):
            self.add("box", (x + sx * w / 4, 1.2, z - d / 2 - 0.1), (0.8, 0.5, 0.04), WARNING, solid=False)
        self.add("box", (x, 0.02, z), (w, 0.02, d), (0.72, 0.60, 0.40), solid=False)
        self.keep_out.append((x, z, w / 2 + 1, d / 2 + 1))
        return {"kind": "deadlyVolume", "position": r2((x, 1.0, z)), "size": r2((w - 0.4, 2.0, d - 0.4))}

    def wadi(self):
        """A dry riverbed across the place at x = 22, the crossing the bridge spans."""
        self.add("box", (22, 0.02, 0), (8, 0.02, 92), (0.62, 0.50, 0.34), solid=False)
        for x in (17.4, 26.6):
            self.add("box", (x, 0.03, 0), (1.2, 0.04, 92), (0.52, 0.40, 0.28), solid=False)
        self.add("box", (8.5, 0.015, -5), (11, 0.02, 4), ASPHALT, solid=False)
        self.add("box", (37, 0.015, -5), (16, 0.02, 4), ASPHALT, solid=False)

    def rail(self, x, z0, z1):
        """A single track along x from z0 to z1: rails on sleepers on a low bank of gravel."""
        length = z1 - z0
        self.add("box", (x, 0.03, (z0 + z1) / 2), (4, 0.06, length), (0.5, 0.46, 0.42), solid=False)
        for sx in (-0.72, 0.72):
            self.add("box", (x + sx, 0.1, (z0 + z1) / 2), (0.1, 0.12, length), RAIL, solid=False)
        for z in range(int(z0), int(z1), 2):
            self.add("box", (x, 0.05, z), (2.4, 0.06, 0.3), SLEEPER, solid=False)


# ---- the levels ------------------------------------------------------------------------------


def reinforcement_spots(piece):
    """Where the soldiers a target calls up appear: beside it, one on each side."""
    x, z = piece[1]
    return [(x + (3.5 if k % 2 else -3.5), z + 1.5 * (k // 2)) for k in range(piece[2])]


def reserve(p, index):
    """Keeps the ground of the level's pieces clear of the place's rocks and cover: a jeep's
    lane from the north gate, a target's spot, a minefield's square, the rules' props."""
    for prop in story_props(index):
        if prop["kind"] not in ("bridge", "bridgeBarrel", "brokenRoad"):
            x, _, z = prop["position"]
            p.keep_out.append((x, z, 2, 3))
    for piece in PIECES.get(index, []):
        if piece[0] == "minefield":
            x, z, w, d = piece[1]
            p.keep_out.append((x, z, w / 2 + 1.5, d / 2 + 1.5))
        elif piece[0] == "jeep":
            x, _ = piece[1]
            for zz in range(18, 46, 3):
                p.keep_out.append((x, zz, 3, 2))
        else:
            x, z = piece[1]
            p.keep_out.append((x, z, 2.5, 2.5))
            if piece[0] in ("computer", "jeepTarget"):
                for sx, sz in reinforcement_spots(piece):
                    p.keep_out.append((sx, sz, 1.5, 1.5))


def place_of(index):
    """The place of each level: the blocks and what keeps the soldiers out."""
    p = Place(index)
    reserve(p, index)
    if index in MOVING_START:
        # The railway the level starts on, and the longer place it runs through.
        (x, _, z0), (_, _, z1) = RAILWAY[0], RAILWAY[-1]
        p.keep_out.append((x, (z0 + z1) / 2, 3, (z1 - z0) / 2 + 3))
        p.ground(north=RAILWAY_NORTH_EDGE)
    else:
        p.ground()
    build = PLACES[index]
    build(p)
    return p


def outpost(p):  # 0: the sentry post on the village road, the town wall far off
    p.track()
    p.house(-8, 20, 6, 5, 3.4)
    p.house(9, 24, 7, 6, 3.6)
    p.solid_box(-3.5, 12, 3, 0.8, 0.9, SANDBAG)
    p.dunes(6)
    p.palms(4)
    p.cover(3)


def depot_gate(p):  # 1: the depot yard behind its fence, tanks at its back
    p.track()
    p.tanks([(-20, 30, 4), (-10, 34, 3.5), (14, 32, 4)])
    p.solid_box(-12, 14, 6, 4, 2.6, CONCRETE)
    p.cover(4)
    p.dunes(5)


def crossing(p):  # 2: the highway bridge over the wadi
    p.highway(0)
    p.wadi()
    p.rocks(4, zone=(-36, -6, -10, 40))
    p.dunes(4)
    p.cover(3)


def farmhouse(p):  # 3: a walled farm in the palms, gun posts on its yard
    p.track()
    p.wadi()
    p.house(-10, 22, 9, 7, 3.4)
    p.solid_box(-10, 30, 14, 0.8, 1.8, ADOBE_DARK)
    p.palms(10, zone=(-38, 10, -10, 40))
    p.cover(4)


def convoy(p):  # 4: the convoy stopped on the highway between two outcrops
    p.highway(0)
    p.rocks(5, zone=(-36, -8, 0, 40), big=True)
    p.rocks(5, zone=(8, 36, 0, 40), big=True)
    p.cover(3)


def oasis(p):  # 5: the palm grove round the spring, the nest on its far side
    p.track()
    p.add("cylinder", (14, 0.02, 18), (14, 0.04, 10), (0.2, 0.45, 0.55), solid=False)
    p.keep_out.append((14, 18, 7.5, 5.5))
    p.palms(22, zone=(-36, 36, -20, 40))
    p.house(-20, 34, 6, 5, 3.2)
    p.cover(4)


def supply_camp(p):  # 6: tents and crates round a radio desk
    p.track()
    for x, z in ((-14, 20), (12, 26), (-6, 34)):
        p.add("box", (x, 1.3, z), (5, 2.6, 4), (0.62, 0.58, 0.40), rot=(0, 0, 0))
        p.add("box", (x, 2.7, z), (5.4, 0.2, 4.4), (0.52, 0.48, 0.32), solid=False, rot=(0, 0, 8))
        p.keep_out.append((x, z, 2.5, 2))
    p.cover(6, zone=(-16, 16, -10, 30))
    p.dunes(5)


def ridge(p):  # 7: the rocky ridge the marksman holds, the jeep track below it
    p.track(-20)
    p.rocks(9, zone=(-34, 34, 12, 42), big=True)
    p.rocks(4, zone=(-30, 30, -12, 8))
    p.dunes(4)


def armoured_jeeps(p):  # 8: the highway checkpoint where the armoured jeeps wait
    p.highway(0)
    p.cross_highway(30)
    p.solid_box(-9, 8, 3, 0.8, 1.0, CONCRETE)
    p.solid_box(9, 12, 3, 0.8, 1.0, CONCRETE)
    p.rocks(5, zone=(-36, 36, -10, 40))
    p.cover(3)


def quarry(p):  # 9: the quarry's cut faces and spoil heaps, a minefield at its mouth
    p.track()
    for x, z, w, d, h in ((-24, 34, 18, 6, 7), (22, 36, 16, 5, 8), (-30, 10, 5, 14, 6), (30, 14, 5, 12, 6)):
        p.solid_box(x, z, w, d, h, p.rng.choice([ROCK, ROCK_DARK]))
    p.rocks(6, zone=(-24, 24, 0, 30))
    p.cover(3)


def fuel_dump(p):  # 10: the fuel dump: drums, tanks and the pumps
    p.track()
    p.tanks([(-22, 26, 3.5), (-22, 38, 3.5), (22, 30, 4)])
    p.pump_jacks(3)
    p.cover(7, zone=(-16, 16, -10, 26))


def fortress(p):  # 11: the fortress yard inside the town wall
    p.track()
    p.town(6)
    p.solid_box(0, 36, 10, 6, 7, ADOBE_DARK)
    p.cover(6, zone=(-14, 14, 2, 30))


def barn_town(p):  # 12: the town's market street and the barn of the cage
    p.track()
    p.town(8)
    p.cover(4, zone=(-8, 8, 4, 26))


def river_docks(p):  # 13: the jetties of the salt lake at the depot's edge
    p.track()
    p.add("box", (26, 0.02, 16), (30, 0.03, 60), (0.25, 0.48, 0.58), solid=False)
    for z in (0, 14, 28):
        p.add("box", (18, 0.4, z), (10, 0.2, 2.5), (0.45, 0.33, 0.2))
    p.keep_out.append((26, 16, 15, 30))
    p.house(-14, 24, 8, 6, 4.2)
    p.house(-20, 8, 6, 5, 3.4)
    p.cover(5, zone=(-10, 8, -10, 30))


def watchtower(p):  # 14: the watchtower over the dunes, a helicopter on patrol
    p.track()
    p.solid_box(-12, 30, 4, 4, 9, ADOBE_DARK)
    p.add("box", (-12, 9.3, 30), (5, 0.4, 5), ROOF, solid=False)
    p.dunes(8)
    p.rocks(4)
    p.cover(4)


def supply_train(p):  # 15: the railway through the cutting
    p.rail(-6, RAILWAY[0][2] - 12, RAILWAY_NORTH_EDGE - 1)
    p.rocks(6, zone=(12, 38, 20, 42), big=True)
    p.dunes(6)


def old_mill(p):  # 16: the old mill in the palms, besieged
    p.track()
    p.solid_box(8, 30, 8, 8, 7, ADOBE)
    p.add("cylinder", (8, 7.5, 30), (6, 1.0, 6), ROOF, solid=False)
    p.house(-14, 24, 7, 6, 3.4)
    p.palms(10)
    p.cover(6)


def border_checkpoint(p):  # 17: the border post on the highway
    p.highway(0)
    p.solid_box(-9, 22, 6, 4, 3, CONCRETE)
    p.solid_box(9, 22, 6, 4, 3, CONCRETE)
    p.add("box", (0, 3.2, 22), (14, 0.3, 5), (0.8, 0.25, 0.2), solid=False)
    p.cover(7, zone=(-16, 16, -8, 34))
    p.dunes(4)


def mountain_pass(p):  # 18: the pass between the cliffs, mined on one flank
    p.track()
    for sx in (-1, 1):
        for z in (-10, 10, 30):
            p.solid_box(sx * p.rng.uniform(30, 36), z, 8, 18, p.rng.uniform(8, 12), ROCK_DARK)
    p.rocks(8, zone=(-24, 24, 0, 40), big=False)
    p.cover(4)


def airfield(p):  # 19: the airstrip's hangars and control room
    p.runway()
    p.hangar(16, 30, 14, 10, 7)
    p.hangar(28, 8, 10, 12, 6)
    p.solid_box(6, 6, 4, 4, 4, CONCRETE)
    p.cover(5, zone=(-8, 14, -10, 24))


def headquarters(p):  # 20: the headquarters by the railway
    p.rail(-6, RAILWAY[0][2] - 12, RAILWAY_NORTH_EDGE - 1)
    p.town(4, wall=False)
    p.tanks([(30, 36, 3)])
    p.dunes(4)


PLACES = [outpost, depot_gate, crossing, farmhouse, convoy, oasis, supply_camp, ridge, armoured_jeeps, quarry,
          fuel_dump, fortress, barn_town, river_docks, watchtower, supply_train, old_mill, border_checkpoint,
          mountain_pass, airfield, headquarters]

# The pieces of each level besides its soldiers:
#   gunPost / helicopter / computer / jeepTarget: explosive targets that count as enemies;
#   a computer or enemy jeep calls up `reinforcements` soldiers when it goes, so it is never
#   the last enemy (a last enemy of its kind would complete nothing in this scene);
#   jeep: drives in along its path and unloads `riders` soldiers;
#   minefield: a fenced deadly volume.
PIECES = {
    3: [("gunPost", (-6, 30)), ("gunPost", (8, 33))],
    5: [("gunPost", (0, 34))],
    6: [("computer", (0, 30), 1)],
    7: [("jeep", (-20, 42), 2)],
    9: [("minefield", (-14, 2, 10, 8))],
    10: [("jeep", (0, 42), 2)],
    11: [("computer", (0, 31), 2)],
    13: [("gunPost", (-6, 34))],
    14: [("helicopter", (8, 34)), ("gunPost", (14, 24))],
    15: [("jeep", (6, 42), 3)],
    16: [("helicopter", (-6, 36))],
    17: [("gunPost", (0, 30)), ("jeepTarget", (-14, 34), 1)],
    18: [("jeep", (0, 42), 3), ("gunPost", (-8, 36)), ("minefield", (18, 8, 10, 12))],
    19: [("helicopter", (-14, 30)), ("computer", (6, 12), 1)],
    20: [("jeep", (6, 42), 3), ("helicopter", (4, 30)), ("gunPost", (10, 16))],
}
# The bridge, trucks, cage, bomb, objective pickups and loot points the levels' rules ask for
# are the first chapter's, at its places; only the two target trucks stand on this chapter's
# highway instead, one behind the other along it.
ON_THE_HIGHWAY = {"vehicle1": {"position": [-2.5, 0, 24], "yaw": 0}, "vehicle2": {"position": [2.5, 0, 30], "yaw": 0}}


def piece_enemies(piece):
    kind = piece[0]
    if kind == "gunPost":
        return 1
    if kind == "helicopter":
        return 2  # the helicopter and its pilot
    if kind in ("computer", "jeepTarget"):
        return 1 + piece[2]
    if kind == "jeep":
        return piece[2]
    return 0


def target_hit_points(index, kind):
    # Later levels' targets take more rounds, but never more than the rounds a player who
    # cannot leave the moving start has on him.
    base, per_level = {"gunPost": (80, 2), "helicopter": (150, 4), "computer": (40, 1), "jeepTarget": (120, 3)}[kind]
    return base + per_level * index


def piece_props(index, p, soldier_hp):
    out = []
    for piece in PIECES.get(index, []):
        kind = piece[0]
        if kind == "minefield":
            out.append(p.minefield(*piece[1]))
            continue
        x, z = piece[1]
        if kind == "jeep":
            # It comes in from the north gate down the place's track and stops short of the fight.
            out.append({"kind": "jeep", "position": r2((x, 0, z)), "yaw": 180,
                        "path": [r2((x, 0, z - 2)), r2((x, 0, 30)), r2((x, 0, 22))], "riders": piece[2]})
            continue
        y = 12 if kind == "helicopter" else 0
        prop = {"kind": kind, "position": r2((x, y, z)), "yaw": 180, "hitPoints": target_hit_points(index, kind)}
        if kind in ("computer", "jeepTarget"):
            prop["reinforcements"] = [r2((sx, 0, sz)) for sx, sz in reinforcement_spots(piece)]
            prop["reinforcementHitPoints"] = soldier_hp
        out.append(prop)
    return out


def story_props(index):
    out = rule_props(index)
    for prop in out:
        prop.update(ON_THE_HIGHWAY.get(prop["kind"], {}))
    return out


def soldier_spot(index, p, slot, count, spread, depth):
    """A clear spot for soldier `slot` of `count`: his own file across the place first, anywhere
    across it when cover or a piece fills that file."""
    for attempt in range(400):
        file_x = ((slot + 0.5) / count - 0.5) * 2 * spread
        x = file_x + p.rng.uniform(-1.5, 1.5) if attempt < 100 else p.rng.uniform(-spread, spread)
        z = p.rng.uniform(*depth)
        if clear_of(x, z, p.keep_out):
            return x, z
    sys.exit(f"level {index}: no clear ground for soldier {slot}")


def soldiers(index, p, count, hp):
    # The fight deepens and widens level by level; on a moving start it comes to the railway.
    spread, depth = min(14, 6 + index * 0.5), ((10, 18) if index < 5 else (12, 32))
    if index in MOVING_START:
        spread, depth = 14, (10, 22)
    out = []
    for slot in range(count):
        x, z = soldier_spot(index, p, slot, count, spread, depth)
        guard = {"position": r2((x, 0, z)), "yaw": 180, "faction": 2, "hitPoints": hp}
        # From level index 5 on every third walks a beat up and down his file, in and out of cover.
        if index >= 5 and slot % 3 == 1 and index not in MOVING_START:
            guard["patrol"] = [r2((x, 0, z - 4)), r2((x + 2, 0, z + 4))]
        out.append(guard)
    if index in FRIEND_LEVELS:
        # A friendly soldier waits at the player's left as the mission starts.
        out.append({"position": [-1.5, 0, -25], "yaw": 0, "faction": 1, "hitPoints": 5000})
    return out


def counted_enemies(level):
    """The level's enemies as the mission rules count them."""
    n = sum(1 for s in level["soldiers"] if s["faction"] != 1)
    for prop in level["props"]:
        kind = prop["kind"]
        n += {"gunPost": 1, "helicopter": 2, "computer": 1, "jeepTarget": 1, "timeBomb": 1}.get(kind, 0)
        n += len(prop.get("reinforcements", []))
        n += prop.get("riders", 0)
    return n


def moving_start():
    # Along the railway from the start up to the fight.
    return {"kind": "train", "path": RAILWAY, "speed": 4.0}


def main():
    data = json.loads(FILE.read_text())
    for index, level in enumerate(data["levels"]):
        p = place_of(index)
        hp = 100 + 6 * index
        props = story_props(index)
        props += piece_props(index, p, hp)
        extra = sum(piece_enemies(piece) for piece in PIECES.get(index, [])) + (1 if index in BOMB_LEVELS else 0)
        level["start"] = {"position": RAILWAY[0] if index in MOVING_START else [0, 0, -30], "rotation": [0, 0, 0]}
        level["soldiers"] = soldiers(index, p, ENEMIES[index] - extra, hp)
        level["props"] = props
        level["blocks"] = p.blocks
        # Written afresh each time: a level taken off one of these lists loses its key.
        for key in ("movingStart", "claimWeapon", "haze"):
            level.pop(key, None)
        if index in MOVING_START:
            level["movingStart"] = moving_start()
        if index in CLAIM_WEAPON_LEVELS:
            level["claimWeapon"] = True
        if index in HAZE:
            level["haze"] = HAZE[index]
        if counted_enemies(level) != ENEMIES[index]:
            sys.exit(f"level {index}: {counted_enemies(level)} enemies, expected {ENEMIES[index]}")
    FILE.write_text(json.dumps(data, indent=1) + "\n")
    print(f"wrote {FILE}", file=sys.stderr)


if __name__ == "__main__":
    main()
