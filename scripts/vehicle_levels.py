#!/usr/bin/env python3
"""Lays out the 21 rides of the bike and car modes and writes them as the "levels" member of
assets/levels/FreeZombieMode.json, leaving the town of the endless modes as it is.

Each level is a course through a place of its own (town streets, a highway with traffic, a
forest road, docks, a desert road, a mountain pass, an army base, three levels each, by day
and by night in turn of the palette): a road from the start through its checkpoints, scenery
kept well clear of the road, enemies standing on the road and at road blocks by the
checkpoints, on the later levels one on a shed's roof and two riding a jeep down the road, and past
the last checkpoint the bay where the bike is parked, with the last
enemies waiting beyond it to be fought on foot (the car takes them with its roof rockets; on
the levels whose rule asks for head shots, the trucks or the cage, the car parks there too).
The enemies of a level are exactly the level's enemy total; the courses grow longer and the
enemies more numerous from level 1 to 21."""
import json
import math
import random
from pathlib import Path

FILE = Path(__file__).resolve().parent.parent / "assets" / "levels" / "FreeZombieMode.json"
# The enemy total of each level index, as the level controller sets it.
TOTAL = [2, 2, 2, 4, 3, 6, 4, 7, 7, 6, 6, 11, 6, 6, 8, 9, 9, 9, 9, 7, 14]
ROAD_WIDTH = 10
BOUND = 150  # metres from the origin a course stays within
CLEAR = 13   # metres from the road's centre line kept free of scenery
PLACES = ["town streets", "a highway", "a forest road", "the docks", "a desert road", "a mountain pass",
          "an army base"]
GROUND = [(0.4, 0.4, 0.38), (0.35, 0.45, 0.3), (0.22, 0.36, 0.18), (0.38, 0.38, 0.4), (0.78, 0.66, 0.45),
          (0.45, 0.42, 0.38), (0.42, 0.4, 0.3)]
ROAD = (0.2, 0.2, 0.22)
PAINT = (0.9, 0.85, 0.5)
# Levels whose rule asks for head shots (3, 4, 8, 9), the two trucks (4, 8) or the cage (12):
# the car parks there too, and they are fought on foot.
RULE_LEVELS = {3, 4, 8, 9, 12}
# Levels that start on the move: the bike or car comes in loaded on a flatbed wagon along a
# line this many metres long behind the course's start, at this speed (metres per second), and
# rolls off its ramp where the line ends.
MOVING_START = {15, 20}
APPROACH, APPROACH_SPEED = 60, 6.0
# From this level on one enemy waits on the roof of a low shed beside the fight past the bay
# (fought from the bay on foot, or by the car's rockets, which fly level at the height of its
# roof pods and so reach a man standing no higher than this), and from JEEP_FROM on a jeep with
# two riders comes down the road toward the player and sets them down on it.
ROOF_FROM, JEEP_FROM = 10, 13
ROOF_HEIGHT = 1.3
JEEP_RIDERS = 2


def r3(v):
    return [round(float(x), 2) for x in v]


def block(shape, position, size, colour, solid=True, yaw=0.0):
    b = {"shape": shape, "position": r3(position), "size": r3(size), "colour": r3(colour), "solid": solid}
    if yaw:
        b["rotation"] = r3([0, yaw, 0])
    return b


def course(rnd, index):
    """The start, the checkpoints and the heading at each, a gently bending road in bounds."""
    count = 3 + index // 3
    heading = rnd.uniform(0, 360)
    x, z = -math.sin(math.radians(heading)) * 60, -math.cos(math.radians(heading)) * 60
    start = (x, z)
    points = []
    for _ in range(count):
        length = rnd.uniform(38, 50)
        for _ in range(40):
            h = heading + rnd.uniform(-35, 35)
            nx, nz = x + math.sin(math.radians(h)) * length, z + math.cos(math.radians(h)) * length
            if abs(nx) < BOUND and abs(nz) < BOUND:
                break
            heading += 25  # turn back in toward the middle
        heading = h
        x, z = nx, nz
        points.append((x, z))
    return start, points, heading


def segments(start, points, bay):
    route = [start] + points + [bay]
    return list(zip(route, route[1:]))


def distance_to_segment(p, a, b):
    ax, az = a
    bx, bz = b
    dx, dz = bx - ax, bz - az
    t = max(0.0, min(1.0, ((p[0] - ax) * dx + (p[1] - az) * dz) / max(dx * dx + dz * dz, 1e-6)))
    return math.hypot(p[0] - ax - t * dx, p[1] - az - t * dz)


def clear_of(p, radius, segs):
    return all(distance_to_segment(p, a, b) > CLEAR + radius for a, b in segs) and abs(p[0]) < 190 and abs(p[1]) < 190


def road(segs):
    out = []
    for (ax, az), (bx, bz) in segs:
        length = math.hypot(bx - ax, bz - az)
        yaw = math.degrees(math.atan2(bx - ax, bz - az))
        mid = ((ax + bx) / 2, (az + bz) / 2)
        out.append(block("box", [mid[0], 0.01, mid[1]], [ROAD_WIDTH, 0.02, length + ROAD_WIDTH], ROAD, False, yaw))
        for k in range(int(length // 8)):
            t = (k + 0.5) * 8 / length
            out.append(block("box", [ax + t * (bx - ax), 0.025, az + t * (bz - az)], [0.2, 0.01, 2.5], PAINT, False, yaw))
    return out


def scenery(rnd, theme, segs):
    """Pieces of the place along the road, each clear of it."""
    out = []
    tries = 0
    while len(out) < 70 and tries < 900:
        tries += 1
        a, b = segs[rnd.randrange(len(segs))]
        t = rnd.random()
        side = rnd.choice([-1, 1])
        dx, dz = b[0] - a[0], b[1] - a[1]
        n = math.hypot(dx, dz) or 1
        off = rnd.uniform(CLEAR + 4, CLEAR + 28)
        p = (a[0] + t * dx + side * dz / n * off, a[1] + t * dz - side * dx / n * off)
        yaw = math.degrees(math.atan2(dx, dz))
        if theme == 0:  # town: houses and shops
            w, d, h = rnd.uniform(8, 14), rnd.uniform(8, 12), rnd.choice([6, 9, 12, 15])
            if not clear_of(p, max(w, d) / 2, segs):
                continue
            colour = rnd.choice([(0.72, 0.64, 0.52), (0.62, 0.55, 0.5), (0.78, 0.74, 0.66), (0.55, 0.45, 0.4)])
            out.append(block("box", [p[0], h / 2, p[1]], [w, h, d], colour, True, yaw))
            out.append(block("box", [p[0], h + 0.3, p[1]], [w + 0.4, 0.6, d + 0.4], [c * 0.8 for c in colour], True, yaw))
        elif theme == 1:  # highway: guard rail posts, traffic stopped on the verge, signs
            if rnd.random() < 0.5:
                if not clear_of(p, 2.5, segs):
                    continue
                colour = rnd.choice([(0.7, 0.1, 0.1), (0.1, 0.3, 0.7), (0.85, 0.85, 0.8), (0.15, 0.15, 0.15)])
                out.append(block("box", [p[0], 0.8, p[1]], [1.9, 1.2, 4.4], colour, True, yaw))
                out.append(block("box", [p[0], 1.7, p[1]], [1.7, 0.7, 2.4], (0.2, 0.25, 0.3), True, yaw))
            else:
                if not clear_of(p, 1, segs):
                    continue
                out.append(block("cylinder", [p[0], 2.5, p[1]], [0.3, 5, 0.3], (0.6, 0.6, 0.62)))
                out.append(block("box", [p[0], 5.2, p[1]], [3, 1.5, 0.2], (0.1, 0.45, 0.2), True, yaw))
        elif theme == 2:  # forest: trees
            if not clear_of(p, 2.5, segs):
                continue
            h = rnd.uniform(5, 10)
            out.append(block("cylinder", [p[0], h / 2, p[1]], [0.6, h, 0.6], (0.35, 0.24, 0.14)))
            out.append(block("sphere", [p[0], h + 1.5, p[1]], [5, 5, 5], (0.16, 0.4, 0.15), False))
        elif theme == 3:  # docks: containers stacked, cranes
            if not clear_of(p, 6.5, segs):
                continue
            colour = rnd.choice([(0.7, 0.25, 0.1), (0.1, 0.35, 0.6), (0.2, 0.5, 0.3), (0.75, 0.6, 0.1)])
            stack = rnd.randint(1, 3)
            for k in range(stack):
                out.append(block("box", [p[0], 1.3 + 2.6 * k, p[1]], [2.5, 2.6, 12], colour, True, yaw))
        elif theme == 4:  # desert: rocks and dunes
            if not clear_of(p, 4, segs):
                continue
            s = rnd.uniform(2, 7)
            out.append(block("sphere", [p[0], s * 0.2, p[1]], [s * 1.6, s, s * 1.4], (0.7, 0.55, 0.38)))
        elif theme == 5:  # mountain pass: cliffs on both sides
            if not clear_of(p, 7, segs):
                continue
            h = rnd.uniform(10, 30)
            out.append(block("box", [p[0], h / 2, p[1]], [12, h, 12], (0.42, 0.4, 0.38), True, yaw + rnd.uniform(-20, 20)))
        else:  # army base: barracks, watchtowers, sandbags
            if not clear_of(p, 7, segs):
                continue
            if rnd.random() < 0.6:
                out.append(block("box", [p[0], 2, p[1]], [14, 4, 7], (0.36, 0.4, 0.28), True, yaw))
                out.append(block("box", [p[0], 4.2, p[1]], [14.5, 0.4, 7.5], (0.3, 0.3, 0.26), True, yaw))
            else:
                for cx, cz in [(-1.2, -1.2), (1.2, -1.2), (-1.2, 1.2), (1.2, 1.2)]:
                    out.append(block("cylinder", [p[0] + cx, 3, p[1] + cz], [0.25, 6, 0.25], (0.3, 0.22, 0.14)))
                out.append(block("box", [p[0], 6.2, p[1]], [3.4, 0.3, 3.4], (0.3, 0.22, 0.14)))
    return out


def along(a, b, t, lateral):
    dx, dz = b[0] - a[0], b[1] - a[1]
    n = math.hypot(dx, dz) or 1
    return (a[0] + t * dx + lateral * dz / n, a[1] + t * dz - lateral * dx / n)


def facing(frm, to):
    return round(math.degrees(math.atan2(to[0] - frm[0], to[1] - frm[1])), 1)  # -180..180


def level(index):
    rnd = random.Random(1000 + index)
    theme = index % len(PLACES)
    start, points, heading = course(rnd, index)
    last = points[-1]
    bay = (last[0] + math.sin(math.radians(heading)) * 16, last[1] + math.cos(math.radians(heading)) * 16)
    segs = segments(start, points, bay)
    moving = None
    if index in MOVING_START:
        # Straight on toward the first checkpoint.
        dx, dz = points[0][0] - start[0], points[0][1] - start[1]
        n = math.hypot(dx, dz)
        back = (start[0] - dx / n * APPROACH, start[1] - dz / n * APPROACH)
        moving = {"kind": "train", "path": [r3([back[0], 0, back[1]]), r3([start[0], 0, start[1]])], "speed": APPROACH_SPEED}
        # The line runs on the road, which begins where it does.
        segs = [(back, start)] + segs
    blocks = [block("box", [0, -0.5, 0], [400, 1, 400], GROUND[theme])]
    blocks += road(segs)
    # The ground of the fight on foot past the bay is kept as clear as the road.
    beyond = (bay[0] + math.sin(math.radians(heading)) * 40, bay[1] + math.cos(math.radians(heading)) * 40)
    blocks += scenery(rnd, theme, segs + [(bay, beyond)])

    total = TOTAL[index]
    # The last enemies wait past the bay, for the fight on foot; where the level's rule asks
    # for head shots or more than the enemies, they all do.
    on_foot = total if index in RULE_LEVELS else (1 if total < 6 else 2)
    roof = 1 if index >= ROOF_FROM and index not in RULE_LEVELS else 0
    jeep = JEEP_RIDERS if index >= JEEP_FROM and index not in RULE_LEVELS else 0
    soldiers = []
    props = []
    # The enemies hold the course, not the line in.
    ride = segs[1:-1] if moving else segs[:-1]
    on_road = total - on_foot - roof - jeep
    for i in range(on_road):
        # Spread over the course's stretches, from the second half of the first one on.
        k = i * len(ride) / on_road
        s = min(int(k), len(ride) - 1)
        t = 0.35 + 0.6 * (k - s)
        if moving and s == 0:
            # Not beside the wagon's ramp: a vehicle rolling off it is out of the enemy's sight.
            t = max(t, 0.8)
        a, b = ride[s]
        p = along(a, b, min(t, 0.95), rnd.uniform(-2, 2))
        soldiers.append({"position": r3([p[0], 0, p[1]]), "yaw": facing(b, a), "faction": 2, "hitPoints": 100})
        # A road block: barriers at both edges of the road beside every other enemy.
        if i % 2 == 1:
            for side in (-1, 1):
                q = along(a, b, min(t, 0.95), side * (ROAD_WIDTH / 2 + 1.5))
                blocks.append(block("box", [q[0], 0.6, q[1]], [2.5, 1.2, 0.8], (0.8, 0.7, 0.1), True, facing(a, b) + 90))
    for j in range(on_foot):
        ahead = 22 + 5 * (j // 3)
        lateral = ((j % 3) - 1) * 7
        h = math.radians(heading)
        p = (bay[0] + math.sin(h) * ahead + math.cos(h) * lateral, bay[1] + math.cos(h) * ahead - math.sin(h) * lateral)
        soldiers.append({"position": r3([p[0], 0, p[1]]), "yaw": round((heading + 180) % 360 - 180, 1), "faction": 2, "hitPoints": 100})

    h = math.radians(heading)
    if roof:
        # A low shed beside the ground past the bay, its gunner standing on its flat roof in
        # sight of the bay. (A narrower wall top made a walkable strip on which the navigation's
        # ray test went round in a loop for good.)
        q = (bay[0] + math.sin(h) * 20 + math.cos(h) * 14, bay[1] + math.cos(h) * 20 - math.sin(h) * 14)
        blocks.append(block("box", [q[0], ROOF_HEIGHT / 2, q[1]], [6, ROOF_HEIGHT, 6], (0.6, 0.52, 0.44), True,
                            (heading + 180) % 360 - 180))
        soldiers.append({"position": r3([q[0], ROOF_HEIGHT, q[1]]), "yaw": round((heading + 180) % 360 - 180, 1),
                         "faction": 2, "hitPoints": 100})
    if jeep:
        # Down the road from the middle checkpoint toward the one before it, stopping short.
        m = len(points) // 2
        a, b = (start if m == 0 else points[m - 1]), points[m]
        path = [along(b, a, t, 0) for t in (0.05, 0.3, 0.55)]
        props.append({"kind": "jeep", "position": r3([path[0][0], 0, path[0][1]]), "yaw": facing(b, a),
                      "path": [r3([x, 0, z]) for x, z in path], "riders": jeep})
    if index in (4, 8):
        # The two trucks of the rule, beside the fight past the bay.
        for kind, side in (("vehicle1", -1), ("vehicle2", 1)):
            q = (bay[0] + math.sin(h) * 30 + math.cos(h) * side * 16, bay[1] + math.cos(h) * 30 - math.sin(h) * side * 16)
            props.append({"kind": kind, "position": r3([q[0], 0, q[1]]), "yaw": round((heading + 90) % 360 - 180, 1)})
    if index == 12:
        q = (bay[0] + math.sin(h) * 12 + math.cos(h) * 10, bay[1] + math.cos(h) * 12 - math.sin(h) * 10)
        props.append({"kind": "cage", "position": r3([q[0], 0, q[1]]), "yaw": round((heading + 180) % 360 - 180, 1)})
    yaw = facing(start, points[0]) % 360
    place = PLACES[theme]
    checkpoints = [r3([x, 0, z]) for x, z in points]
    mission = (f"Ride {place}: pass the {len(points)} checkpoints and take down the {total} enemies. "
               "On the bike run them over, park in the bay and finish the rest on foot; "
               "in the car use the roof rockets.")
    first = moving["path"][0] if moving else r3([start[0], 0, start[1]])
    entry = {
        "start": {"position": first, "rotation": r3([0, yaw, 0])},
        "objective": {"objectiveString": "", "haveObjective": False},
        "levelWonWaitTime": 5,
        "isLootLevel": False,
        "mission": mission,
        "inGameMission": f"Pass the checkpoints, take down {total} enemies",
        "course": {"checkpoints": checkpoints, "parking": {"position": r3([bay[0], 0, bay[1]]), "yaw": round((heading + 180) % 360 - 180, 1),
                               "car": index in RULE_LEVELS}},
        "blocks": blocks,
        "soldiers": soldiers,
        "props": props,
    }
    if moving:
        entry["movingStart"] = moving
    return entry


def dump_level(entry):
    """One member a line, and one block or soldier a line."""
    lines = []
    for k, v in entry.items():
        if isinstance(v, list) and v and isinstance(v[0], dict):
            inner = ",\n".join("        " + json.dumps(x) for x in v)
            lines.append(f'      "{k}": [\n{inner}\n      ]')
        else:
            lines.append(f'      "{k}": {json.dumps(v)}')
    return "    {\n" + ",\n".join(lines) + "\n    }"


def main():
    # The town after the levels stays byte for byte as it is.
    text = FILE.read_text()
    json.loads(text)
    marker = text.find(',\n  "town":')
    tail = text[marker:] if marker >= 0 else "\n}\n"
    levels = ",\n".join(dump_level(level(i)) for i in range(21))
    FILE.write_text('{\n  "levels": [\n' + levels + "\n  ]" + tail)
    json.loads(FILE.read_text())


if __name__ == "__main__":
    main()
