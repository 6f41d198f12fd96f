#!/usr/bin/env python3
"""Lays out the town of the endless modes (the free mode and the zombie mode) and writes it as
the "town" member of assets/levels/FreeZombieMode.json, leaving the vehicle levels as they are.

A walled town 136 m square around the origin: four streets each way (x and z at -45, -15, 15,
45, 8 m wide) between blocks of buildings; the middle block is the square with its fountain,
the north-east block a park of trees and benches, the south-west block a car park. Zombies
spawn on the streets, never inside a block; the player starts on the inner crossings; the
civilians walk the pavements on paths and loops."""
import json
import random
from pathlib import Path

FILE = Path(__file__).resolve().parent.parent / "assets" / "levels" / "FreeZombieMode.json"
STREETS = [-45, -15, 15, 45]
CELLS = [-60, -30, 0, 30, 60]  # block centres; the outer ones are half blocks against the wall
ROAD = (0.22, 0.22, 0.24)
PAVEMENT = (0.55, 0.54, 0.5)
WALLS = [(0.72, 0.64, 0.52), (0.62, 0.55, 0.5), (0.78, 0.74, 0.66), (0.55, 0.45, 0.4), (0.68, 0.7, 0.72)]
rnd = random.Random(7)


def r3(v):
    return [round(x, 2) for x in v]


def block(shape, position, size, colour, solid=True, rotation=None):
    b = {"shape": shape, "position": r3(position), "size": r3(size), "colour": r3(colour), "solid": solid}
    if rotation:
        b["rotation"] = r3(rotation)
    return b


def streets():
    out = []
    for s in STREETS:
        out.append(block("box", [s, 0.01, 0], [8, 0.02, 136], ROAD, False))
        out.append(block("box", [0, 0.012, s], [136, 0.02, 8], ROAD, False))
        # Lane marks down the middle.
        for t in range(-63, 64, 6):
            out.append(block("box", [s, 0.025, t], [0.2, 0.01, 2], (0.9, 0.85, 0.5), False))
            out.append(block("box", [t, 0.027, s], [2, 0.01, 0.2], (0.9, 0.85, 0.5), False))
    return out


def buildings(cx, cz, half):
    """Two to four buildings filling a block, pavement round them."""
    out = [block("box", [cx, 0.03, cz], [2 * half, 0.06, 2 * half], PAVEMENT, False)]
    split = rnd.choice([1, 2])
    size = 2 * half - 4
    for i in range(split):
        for j in range(2):
            w = size / split - 1
            d = size / 2 - 1
            x = cx - size / 2 + (i + 0.5) * size / split
            z = cz - size / 2 + (j + 0.5) * size / 2
            h = rnd.choice([6, 8, 10, 12, 15, 18])
            colour = rnd.choice(WALLS)
            out.append(block("box", [x, h / 2, z], [w, h, d], colour))
            out.append(block("box", [x, h + 0.3, z], [w + 0.4, 0.6, d + 0.4], [c * 0.8 for c in colour]))
            # Windows on the street sides.
            for k in range(1, int(h // 3)):
                out.append(block("box", [x, 3 * k, z + d / 2 + 0.03], [w * 0.8, 1.1, 0.06], (0.3, 0.4, 0.5), False))
                out.append(block("box", [x, 3 * k, z - d / 2 - 0.03], [w * 0.8, 1.1, 0.06], (0.3, 0.4, 0.5), False))
    return out


def square(cx, cz):
    out = [block("box", [cx, 0.04, cz], [22, 0.08, 22], (0.68, 0.62, 0.52), False)]
    out.append(block("cylinder", [cx, 0.5, cz], [5, 1, 5], (0.6, 0.6, 0.62)))
    out.append(block("cylinder", [cx, 0.9, cz], [4.2, 0.2, 4.2], (0.3, 0.45, 0.6), False))
    out.append(block("cylinder", [cx, 1.8, cz], [0.6, 2.6, 0.6], (0.7, 0.7, 0.72)))
    for dx, dz in [(-8, -8), (8, -8), (-8, 8), (8, 8)]:
        out.append(block("cylinder", [cx + dx, 2, cz + dz], [0.2, 4, 0.2], (0.15, 0.15, 0.15)))
        out.append(block("sphere", [cx + dx, 4.1, cz + dz], [0.5, 0.5, 0.5], (1.0, 0.9, 0.6), False))
    for dx in (-5, 5):
        out.append(block("box", [cx + dx, 0.45, cz - 10], [2.4, 0.15, 0.6], (0.45, 0.3, 0.18)))
    return out


def park(cx, cz):
    out = [block("box", [cx, 0.03, cz], [22, 0.06, 22], (0.3, 0.5, 0.22), False)]
    out.append(block("box", [cx, 0.05, cz], [2.5, 0.02, 22], (0.6, 0.52, 0.38), False))
    for dx, dz in [(-7, -7), (-6, 3), (-8, 8), (6, -8), (7, 2), (5, 8), (-3, -2), (3, 5)]:
        out.append(block("cylinder", [cx + dx, 1.5, cz + dz], [0.5, 3, 0.5], (0.35, 0.24, 0.14)))
        out.append(block("sphere", [cx + dx, 4, cz + dz], [3.2, 3, 3.2], (0.18, 0.42, 0.16), False))
    for dz in (-4, 4):
        out.append(block("box", [cx - 2.3, 0.45, cz + dz], [0.6, 0.15, 2.4], (0.45, 0.3, 0.18)))
    return out


def car_park(cx, cz):
    out = [block("box", [cx, 0.03, cz], [22, 0.06, 22], (0.3, 0.3, 0.32), False)]
    for row in (-5, 5):
        for k in range(-3, 4):
            out.append(block("box", [cx + 3 * k - 1.5, 0.065, cz + row], [0.15, 0.01, 5], (0.9, 0.9, 0.9), False))
    return out


def town():
    blocks = [block("box", [0, 0.005, 0], [136, 0.01, 136], (0.35, 0.4, 0.3), False)]
    blocks += streets()
    for cx in CELLS:
        for cz in CELLS:
            half = 11 if abs(cx) < 60 and abs(cz) < 60 else 5
            if (cx, cz) == (0, 0):
                blocks += square(cx, cz)
            elif (cx, cz) == (30, 30):
                blocks += park(cx, cz)
            elif (cx, cz) == (-30, -30):
                blocks += car_park(cx, cz)
            elif half == 11:
                blocks += buildings(cx, cz, half)
    # The town wall.
    for x, z, w, d in [(0, 68, 138, 1), (0, -68, 138, 1), (68, 0, 1, 138), (-68, 0, 1, 138)]:
        blocks.append(block("box", [x, 2, z], [w, 4, d], (0.5, 0.46, 0.42)))

    starts = [{"position": [-15, 0.05, -15], "yaw": 45}, {"position": [15, 0.05, 15], "yaw": 225},
              {"position": [-15, 0.05, 15], "yaw": 135}, {"position": [15, 0.05, -15], "yaw": 315}]
    spawns = []
    for s in STREETS:
        for t in (-58, -30, 0, 30, 58):
            spawns.append([s, 0.05, t])
            spawns.append([t, 0.05, s])
    paths = [
        {"points": [[-12, 0, -12], [12, 0, -12], [12, 0, 12], [-12, 0, 12]], "closed": True, "civilians": 3},
        {"points": [[-58, 0, 42], [-15, 0, 42], [15, 0, 42], [58, 0, 42]], "closed": False, "civilians": 3},
        {"points": [[-42, 0, -58], [-42, 0, -15], [-42, 0, 15], [-42, 0, 58]], "closed": False, "civilians": 2},
        {"points": [[18, 0, 18], [42, 0, 18], [42, 0, 42], [18, 0, 42]], "closed": True, "civilians": 2},
        {"points": [[58, 0, -18], [18, 0, -18], [18, 0, -42], [58, 0, -42]], "closed": False, "civilians": 2},
        {"points": [[-18, 0, 12], [-18, 0, -12], [-42, 0, -12], [-42, 0, 12]], "closed": True, "civilians": 2},
    ]
    loops = [[[26, 0, 22], [34, 0, 24], [36, 0, 36], [24, 0, 37]], [[-6, 0, -9], [6, 0, -9], [9, 0, 6], [-7, 0, 8]]]
    parked = []
    for row, yaw in ((-5, 0), (5, 180)):
        for k in (-3, -1, 0, 2):
            parked.append({"position": [-30 + 3 * k, 0, -30 + row], "yaw": yaw})
    parked += [{"position": [-11, 0, 32], "yaw": 0}, {"position": [19, 0, -28], "yaw": 180}]
    # The free mode's bike and car, parked at the kerb of two inner streets: the bike's street
    # runs past the square's and the west block's walkers.
    bikes = [{"position": [-14, 0, -4], "yaw": 0}]
    cars = [{"position": [16, 0, 4], "yaw": 180}]
    return {"blocks": blocks, "playerStarts": starts, "zombieSpawnPoints": spawns, "detectorSize": [64, 20, 64],
            "civilianPaths": paths, "walkLoops": loops, "parkedVehicles": parked, "bikeSpawnPoints": bikes,
            "carSpawnPoints": cars}


def dump(value, indent):
    """Lists of objects one entry a line; everything else on the line of its key."""
    pad = " " * indent
    if isinstance(value, dict):
        items = [f'{pad}  "{k}": {dump(v, indent + 2).lstrip()}' for k, v in value.items()]
        return pad + "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list) and value and isinstance(value[0], (dict, list)):
        return pad + "[\n" + ",\n".join(pad + "  " + json.dumps(v) for v in value) + "\n" + pad + "]"
    return pad + json.dumps(value)


def main():
    # The vehicle levels stay byte for byte as they are; the town is put in (or replaced) after them.
    text = FILE.read_text()
    json.loads(text)
    marker = text.find(',\n  "town":')
    head = text[:marker] if marker >= 0 else text.rstrip()[:-1].rstrip()
    FILE.write_text(head + ',\n  "town": ' + dump(town(), 2).lstrip() + "\n}\n")
    json.loads(FILE.read_text())


if __name__ == "__main__":
    main()
