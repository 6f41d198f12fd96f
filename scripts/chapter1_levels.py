#!/usr/bin/env python3
"""Lays out the places, soldiers and props of the first chapter's 21 levels and writes them
into assets/levels/GamePlay.json, keeping each level's texts and objective as they are.

Every level is its own place around the origin: the player starts at the south end facing
north (+Z), the enemies hold the north half. Later levels bring more enemies, spread wider,
on patrols and behind more cover."""
import json
import math
import random
import sys
from pathlib import Path

FILE = Path(__file__).resolve().parent.parent / "assets" / "levels" / "GamePlay.json"
ENEMIES = [1, 1, 2, 2, 3, 6, 4, 7, 7, 6, 6, 11, 6, 6, 8, 9, 9, 9, 9, 7, 14]
HEAD_SHOT_LEVELS = {3, 4, 8, 9}
MOVING_START = {15, 20}
# The platform each of those levels starts on, where its track or road runs (x, metres) and its
# speed (metres per second). It comes in through a gap in the south wall and stops short of the
# enemies, 60 m on.
MOVING_KIND = {15: ("train", -8.0, 5.0), 20: ("train", 8.0, 6.0)}
MOVING_FROM, MOVING_TO = -62.0, -2.0
PICKUP = {1: "timeBombPickup", 3: "sniperPickup", 5: "sniperPickup", 7: "sniperPickup", 11: "keyPickup",
          12: "sniperPickup", 14: "sniperPickup", 16: "sniperPickup"}
LOOT_LEVELS = {6, 10, 17}
FRIEND_LEVELS = {11, 18}
# Where a level's time bomb lies; defusing it is one of the level's enemies.
BOMB_LEVELS = {13: [-22, 0, -5]}

# Ground, road and building colours of each kind of place.
THEMES = {
    "village":  ((0.36, 0.45, 0.26), (0.42, 0.38, 0.32), (0.72, 0.66, 0.55)),
    "farm":     ((0.42, 0.50, 0.25), (0.48, 0.40, 0.28), (0.60, 0.36, 0.26)),
    "desert":   ((0.70, 0.60, 0.42), (0.55, 0.48, 0.36), (0.78, 0.70, 0.55)),
    "military": ((0.38, 0.40, 0.30), (0.30, 0.30, 0.30), (0.45, 0.48, 0.38)),
    "stone":    ((0.48, 0.47, 0.44), (0.36, 0.35, 0.33), (0.58, 0.56, 0.52)),
    "docks":    ((0.40, 0.42, 0.40), (0.28, 0.28, 0.30), (0.50, 0.35, 0.28)),
}
PLACES = ["village", "military", "village", "farm", "military", "farm", "military", "stone", "military",
          "stone", "desert", "stone", "farm", "docks", "village", "military", "farm", "military", "stone",
          "desert", "military"]


def r2(v):
    return [round(x, 2) for x in v]


def block(shape, pos, size, colour, solid=True, rot=None):
    b = {"shape": shape, "position": r2(pos), "size": r2(size), "colour": r2(colour), "solid": solid}
    if rot:
        b["rotation"] = r2(rot)
    return b


def building(blocks, x, z, w, d, h, wall, roof):
    blocks.append(block("box", (x, h / 2, z), (w, h, d), wall))
    blocks.append(block("box", (x, h + 0.15, z), (w + 0.6, 0.3, d + 0.6), roof, solid=False))
    # A dark door on the side facing the player.
    blocks.append(block("box", (x, 1.0, z - d / 2 - 0.03), (1.1, 2.0, 0.06), (0.2, 0.15, 0.1), solid=False))


def layout(index):
    """The place's blocks, its random source and the footprints (x, z, half width, half depth)
    soldiers must keep out of."""
    rng = random.Random(1000 + index)
    keep_out = []
    ground, road, wall = THEMES[PLACES[index]]
    blocks = [block("box", (0, -0.1, 0), (120, 0.2, 120), ground, solid=False),
              block("box", (0, 0.01, 0), (6, 0.02, 110), road, solid=False)]
    # The place's edge: low walls the fight stays inside.
    for sx in (-1, 1):
        blocks.append(block("box", (sx * 45, 1.0, 0), (1, 2, 92), wall))
    for sz in (-1, 1):
        if sz < 0 and index in MOVING_START:
            # A gap where the platform's track comes in.
            gap = MOVING_KIND[index][1]
            for lo, hi in ((-45.5, gap - 4), (gap + 4, 45.5)):
                blocks.append(block("box", ((lo + hi) / 2, 1.0, -46), (hi - lo, 2, 1), wall))
            # The ground beyond the wall the ride starts on.
            blocks.append(block("box", (0, -0.1, -66), (120, 0.2, 12), ground, solid=False))
            continue
        blocks.append(block("box", (0, 1.0, sz * 46), (91, 2, 1), wall))
    # Buildings on both sides of the road, more of them on later levels.
    count = 2 + index // 4
    for i in range(count):
        side = -1 if i % 2 == 0 else 1
        z = -30 + (60 / max(1, count - 1)) * i if count > 1 else 10
        x = side * rng.uniform(17, 30)
        w, d = rng.uniform(6, 10), rng.uniform(6, 9)
        building(blocks, x, z, w, d, rng.uniform(3.5, 6.5), wall, (0.35, 0.2, 0.15))
        keep_out.append((x, z, w / 2, d / 2))
    # Trees at the edges.
    for i in range(6 + index // 3):
        x = rng.choice([-1, 1]) * rng.uniform(34, 42)
        z = rng.uniform(-40, 40)
        blocks.append(block("cylinder", (x, 1.5, z), (0.5, 3, 0.5), (0.35, 0.25, 0.15)))
        blocks.append(block("sphere", (x, 4, z), (3, 3, 3), (0.2, 0.4, 0.18), solid=False))
    # Cover between the player and the enemies: crates and sandbags, never across the road.
    if index not in MOVING_START:
        for i in range(3 + index // 3):
            x = rng.choice([-1, 1]) * rng.uniform(4, 12)
            z = rng.uniform(-18, 18)
            if rng.random() < 0.5:
                blocks.append(block("box", (x, 0.6, z), (1.2, 1.2, 1.2), (0.55, 0.42, 0.25)))
                keep_out.append((x, z, 0.6, 0.6))
            else:
                blocks.append(block("box", (x, 0.45, z), (3, 0.9, 0.8), (0.6, 0.55, 0.4)))
                keep_out.append((x, z, 1.5, 0.4))
    return blocks, rng, keep_out


def clear_of(x, z, keep_out, margin=1.5):
    return all(abs(x - bx) > hw + margin or abs(z - bz) > hd + margin for bx, bz, hw, hd in keep_out)


def soldiers(index, rng, keep_out):
    n = ENEMIES[index] - (1 if index in BOMB_LEVELS else 0)
    out = []
    # Enemies stand in the north half, the distance and spread growing with the level.
    spread = min(12, 6 + index * 0.5)
    near, far = (10, 18) if index < 5 else (12, 30)
    if index in MOVING_START:
        near, far, spread = 12, 24, 14
    for i in range(n):
        while True:
            x = ((i + 0.5) / n - 0.5) * 2 * spread + rng.uniform(-1.5, 1.5)
            z = rng.uniform(near, far)
            if clear_of(x, z, keep_out):
                break
        s = {"position": r2((x, 0, z)), "yaw": 180, "faction": 2, "hitPoints": 100 + 5 * index}
        # Every third enemy from level index 5 on walks a beat across the road.
        if index >= 5 and i % 3 == 1 and index not in MOVING_START:
            s["patrol"] = [r2((x - 4, 0, z)), r2((x + 4, 0, z + 2))]
        out.append(s)
    if index in FRIEND_LEVELS:
        # Just ahead of the player on his right, where he sees him as the mission starts.
        out.append({"position": [1.2, 0, -24], "yaw": 0, "faction": 1, "hitPoints": 5000})
    return out


def props(index):
    p = []
    if index in (2, 3):
        p.append({"kind": "bridge", "position": [22, 0, -5], "yaw": 90})
    if index == 2:
        # On the middle of the deck, 1 m up.
        p.append({"kind": "bridgeBarrel", "position": [22, 1.0, -5]})
    if index == 3:
        p.append({"kind": "brokenRoad", "position": [22, 0, -5], "yaw": 90})
    if index in (4, 8):
        p.append({"kind": "vehicle1", "position": [-7, 0, 22], "yaw": 90})
        p.append({"kind": "vehicle2", "position": [7, 0, 24], "yaw": 90})
    if index == 12:
        p.append({"kind": "cage", "position": [0, 0, 30], "yaw": 180})
    if index in BOMB_LEVELS:
        p.append({"kind": "timeBomb", "position": BOMB_LEVELS[index]})
    if index in PICKUP:
        p.append({"kind": PICKUP[index], "position": [0, 0.0, 12]})
    if index in LOOT_LEVELS:
        for x in (-3, 0, 3):
            p.append({"kind": "lootPoint", "position": [x, 0.3, 5]})
    return p


def river(blocks, index):
    """The river the bridge crosses, with its muddy banks and the track from the road to the
    bridge and on beyond it."""
    if index in (2, 3):
        blocks.append(block("box", (22, 0.02, 0), (8, 0.02, 92), (0.15, 0.3, 0.5), solid=False))
        for x in (17.4, 26.6):
            blocks.append(block("box", (x, 0.03, 0), (1.2, 0.04, 92), (0.3, 0.25, 0.17), solid=False))
        _, road, _ = THEMES[PLACES[index]]
        blocks.append(block("box", (8.5, 0.015, -5), (11, 0.02, 4), road, solid=False))
        blocks.append(block("box", (37, 0.015, -5), (16, 0.02, 4), road, solid=False))


def main():
    data = json.loads(FILE.read_text())
    for index, level in enumerate(data["levels"]):
        blocks, rng, keep_out = layout(index)
        river(blocks, index)
        if index in MOVING_START:
            kind, x, speed = MOVING_KIND[index]
            level["start"] = {"position": [x, 0, MOVING_FROM], "rotation": [0, 0, 0]}
            level["movingStart"] = {"kind": kind, "path": [[x, 0, MOVING_FROM], [x, 0, MOVING_TO]], "speed": speed}
        else:
            level["start"] = {"position": [0, 0, -28], "rotation": [0, 0, 0]}
            level.pop("movingStart", None)
        level["blocks"] = blocks
        level["soldiers"] = soldiers(index, rng, keep_out)
        level["props"] = props(index)
    FILE.write_text(json.dumps(data, indent=1) + "\n")
    print(f"wrote {FILE}", file=sys.stderr)


if __name__ == "__main__":
    main()
