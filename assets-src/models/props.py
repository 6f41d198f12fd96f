"""Mission props: the bridge barrel, the loot crate, the army lorry, the time bomb, the enemy
helicopter, the machine-gun nest's gun and sandbags, the gun post and the villagers' cage.

Each is laid over the shapes its prefab drew (same origin, same sizes, so the colliders still
fit). Parts the game moves are objects of their own named as the prefab's moving objects: the
helicopter's "Tail" and "Rotor" (thrown by its blast), the gun post's "Gun" and the nest gun's
"Barrel" (gone once the gun is destroyed), the cage's "Door"
(its origin on the hinge) and "Lock". Lamps, read-outs and markers stay the game's glowing shapes.
"""
import math
import os
import sys

import bpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit import box, cylinder, export, glass, join, report, reset, set_origin, sphere, textured  # noqa: E402


def steel(name="Steel", rgb=(0.14, 0.15, 0.15)):
    return textured(name, rgb, "metal", 0.45, 0.7)


def barrel():
    reset()
    paint = textured("Drum Paint", (0.75, 0.12, 0.1), "paint", 0.5)
    hazard = textured("Hazard Paint", (0.95, 0.75, 0.1), "paint", 0.6)
    dark = steel("Rim Steel", (0.12, 0.12, 0.13))
    parts = [cylinder((0, 0.5, 0), 0.35, 0.98, "y", paint, vertices=20, bevel=0.02)]
    for y in (0.03, 0.3, 0.7, 0.97):
        parts.append(cylinder((0, y, 0), 0.365, 0.04, "y", dark, vertices=20, bevel=0.008))
    parts.append(cylinder((0, 0.5, 0), 0.356, 0.12, "y", hazard, vertices=20, bevel=0.004))
    parts.append(cylinder((0.18, 1.02, 0), 0.05, 0.05, "y", dark, vertices=8))
    parts.append(cylinder((-0.15, 1.0, 0.05), 0.035, 0.03, "y", dark, vertices=8))
    join(parts, "Barrel")
    report("barrel")
    export("barrel")


def crate():
    reset()
    wood = textured("Crate Wood", (0.5, 0.38, 0.18), "wood", 0.85)
    frame = textured("Frame Wood", (0.36, 0.26, 0.12), "wood", 0.85)
    w, h, d = 0.6, 0.4, 0.4
    parts = [box((0, 0, 0), (w - 0.02, h - 0.02, d - 0.02), wood, 0.01)]
    # Battens along every edge.
    t = 0.045
    for sy in (-1, 1):
        for sz in (-1, 1):
            parts.append(box((0, sy * (h - t) / 2, sz * (d - t) / 2), (w, t, t), frame, 0.008))
        for sx in (-1, 1):
            parts.append(box((sx * (w - t) / 2, sy * (h - t) / 2, 0), (t, t, d), frame, 0.008))
    for sx in (-1, 1):
        for sz in (-1, 1):
            parts.append(box((sx * (w - t) / 2, 0, sz * (d - t) / 2), (t, h, t), frame, 0.008))
    join(parts, "Crate")
    report("crate")
    export("crate")


def lorry():
    reset()
    paint = textured("Truck Paint", (0.34, 0.4, 0.22), "paint", 0.75)
    canvas = textured("Canvas", (0.46, 0.44, 0.3), "canvas", 0.95)
    dark = steel("Chassis Steel", (0.12, 0.12, 0.13))
    tyre = textured("Tyre Rubber", (0.08, 0.08, 0.08), "rubber", 0.9)
    window = textured("Window Glass", (0.2, 0.3, 0.38), "paint", 0.15)
    parts = [
        box((0, 0.75, 0), (1.6, 0.3, 5.2), dark, 0.03),
        box((0, 1.1, -0.9), (2.2, 0.4, 3.3), paint, 0.04),
        box((0, 1.95, -0.9), (2.14, 1.3, 3.2), canvas, 0.06),
        cylinder((0, 2.6, -0.9), 1.07, 3.2, "z", canvas, vertices=16, bevel=0.02),
        box((0, 1.55, 1.55), (2.1, 1.3, 1.3), paint, 0.07),
        box((0, 1.2, 2.45), (1.9, 0.6, 0.7), paint, 0.06),
        box((0, 1.2, 2.81), (1.2, 0.4, 0.03), dark, 0.01),  # grille
        box((0, 0.8, 2.85), (2.1, 0.22, 0.12), dark, 0.03),
        box((0, 1.85, 2.21), (1.8, 0.5, 0.03), window, 0.01),
        box((0, 2.24, 1.55), (2.0, 0.06, 1.1), paint, 0.02),  # cab roof lip
    ]
    for x in (-1.06, 1.06):
        parts.append(box((x, 1.85, 1.55), (0.03, 0.45, 0.8), window, 0.005))
        parts.append(box((x * 1.03, 1.9, 2.25), (0.05, 0.25, 0.12), dark, 0.01))  # mirror
        parts.append(box((x * 0.97, 1.0, 2.45), (0.12, 0.08, 0.8), dark, 0.02))  # wing
    for z in (1.75, -1.4, -2.35):
        for x in (-1.05, 1.05):
            parts.append(cylinder((x, 0.5, z), 0.5, 0.28, "x", tyre, vertices=16, bevel=0.05))
            parts.append(cylinder((x * 1.01, 0.5, z), 0.26, 0.29, "x", dark, vertices=10, bevel=0.01))
    join(parts, "Lorry")
    report("lorry")
    export("lorry")


def time_bomb():
    reset()
    case = steel("Case Steel", (0.12, 0.12, 0.13))
    charge = textured("Charge Paint", (0.75, 0.12, 0.1), "paint", 0.6)
    tape = textured("Strap Canvas", (0.12, 0.12, 0.13), "canvas", 0.9)
    parts = [box((0, 0.12, 0), (0.8, 0.24, 0.5), case, 0.03)]
    for i in range(4):
        parts.append(cylinder((-0.27 + 0.18 * i, 0.31, 0), 0.075, 0.45, "z", charge, vertices=12, bevel=0.01))
    for z in (-0.13, 0.13):
        parts.append(box((0, 0.31, z), (0.76, 0.17, 0.04), tape, 0.01))
    parts.append(box((0, 0.45, -0.05), (0.26, 0.15, 0.14), case, 0.015))
    for x in (-0.3, 0.3):
        parts.append(box((x, 0.26, 0.0), (0.05, 0.04, 0.52), case, 0.01))  # handles
    join(parts, "Bomb")
    report("time_bomb")
    export("time_bomb")


def helicopter():
    reset()
    olive = textured("Olive Paint", (0.33, 0.38, 0.2), "paint", 0.7)
    dark = steel("Rotor Steel", (0.12, 0.12, 0.13))
    canopy = glass("Canopy Glass", (0.5, 0.75, 0.9), 0.5)
    body = [
        sphere((0, 0, -0.1), 1.0, olive, scale=(1.0, 1.0, 2.75), segments=16, rings=10),
        box((0, 0.95, -0.2), (0.9, 0.4, 1.8), olive, 0.1),  # engine housing
        cylinder((0, 1.2, 0), 0.12, 0.3, "y", dark, vertices=10),  # mast
    ]
    for side in (-1, 1):
        body.append(cylinder((side * 0.8, -1.05, 0), 0.05, 3.0, "z", dark, vertices=8))  # skids
        for z in (-0.7, 0.8):
            body.append(box((side * 0.65, -0.8, z), (0.06, 0.5, 0.06), dark, 0.01, rotation=(0, 0, side * 25)))
        body.append(box((side * 1.05, -0.1, 0.3), (0.3, 0.25, 0.9), olive, 0.05))  # stub wings
    join(body, "Fuselage")
    sphere((0, 0.2, 1.6), 0.8, canopy, scale=(1.0, 0.875, 1.0), segments=14, rings=8).name = "Cockpit"
    tail = [
        box((0, 0.3, -3.2), (0.3, 0.4, 3.0), olive, 0.06),
        box((0, 0.85, -4.5), (0.08, 0.9, 0.6), olive, 0.03, rotation=(-15, 0, 0)),
        box((0, 0.35, -4.3), (1.2, 0.06, 0.4), olive, 0.02),
        box((0.15, 0.85, -4.55), (0.03, 1.0, 0.1), dark, 0.005),
    ]
    set_origin(join(tail, "Tail"), (0, 0.3, -3.2))
    rotor = [cylinder((0, 1.3, 0), 0.18, 0.12, "y", dark, vertices=10)]
    for yaw in (0, 90):
        rotor.append(box((0, 1.32, 0), (8, 0.04, 0.3), dark, 0.01, rotation=(0, yaw, 0)))
    set_origin(join(rotor, "Rotor"), (0, 1.3, 0))
    report("helicopter")
    export("helicopter")


def nest_gun():
    reset()
    dark = steel()
    plate = textured("Shield Paint", (0.3, 0.34, 0.22), "paint", 0.7)
    parts = [
        box((0, 0.95, 0.35), (0.9, 0.5, 0.05), plate, 0.015),
        box((0, 0.72, 0.35), (0.5, 0.08, 0.05), plate, 0.015),
        cylinder((0, 0.5, 0), 0.04, 0.9, "y", dark, vertices=10),
        box((0, 1.02, -0.05), (0.16, 0.18, 0.45), dark, 0.02),
        box((0, 1.0, -0.34), (0.06, 0.1, 0.14), dark, 0.01),  # grips
        box((0.12, 1.02, -0.02), (0.08, 0.14, 0.18), plate, 0.01),  # ammunition box
    ]
    for yaw in (0, 120, 240):
        a = math.radians(yaw)
        x, z = math.sin(a) * 0.22, math.cos(a) * 0.22
        parts.append(box((x, 0.25, z), (0.05, 0.6, 0.05), dark, 0.008, rotation=(-35 * math.cos(a), 0, 35 * math.sin(a))))
    join(parts, "NestGun")
    barrel = [
        cylinder((0, 1.02, 0.45), 0.035, 1.1, "z", dark, vertices=10),
        cylinder((0, 1.02, 0.75), 0.055, 0.5, "z", dark, vertices=10),  # cooling jacket
    ]
    set_origin(join(barrel, "Barrel"), (0, 1.02, 0.45))
    report("nest_gun")
    export("nest_gun")


def bags(parts, mat, centre, size, along):
    """Rows of sandbags filling a wall of `size` centred at `centre`, bags laid along `along`
    ('x' or 'z'), each row shifted half a bag."""
    length = size[0] if along == "x" else size[2]
    depth = size[2] if along == "x" else size[0]
    rows = max(1, round(size[1] / 0.18))
    count = max(1, round(length / 0.5))
    bag = length / count
    for r in range(rows):
        y = centre[1] - size[1] / 2 + (r + 0.5) * size[1] / rows
        shift = 0.5 if r % 2 else 0
        for i in range(count + (1 if shift else 0)):
            u = -length / 2 + (i + 0.5 - shift) * bag
            u = max(-length / 2 + bag * 0.3, min(length / 2 - bag * 0.3, u))
            for k in range(max(1, round(depth / 0.5))):
                v = -depth / 2 + (k + 0.5) * depth / max(1, round(depth / 0.5))
                at = (centre[0] + u, y, centre[2] + v) if along == "x" else (centre[0] + v, y, centre[2] + u)
                sc = (bag * 0.55, size[1] / rows * 0.62, 0.26) if along == "x" else (0.26, size[1] / rows * 0.62, bag * 0.55)
                parts.append(sphere(at, 1.0, mat, scale=sc, segments=8, rings=5))


def sandbags():
    reset()
    sand = textured("Sandbag Canvas", (0.7, 0.62, 0.44), "canvas", 0.95)
    parts = []
    bags(parts, sand, (0, 0.35, 0.9), (2.6, 0.7, 0.5), "x")
    bags(parts, sand, (-1.5, 0.35, 0), (0.5, 0.7, 2.2), "z")
    bags(parts, sand, (1.5, 0.35, 0), (0.5, 0.7, 2.2), "z")
    join(parts, "Sandbags")
    report("sandbags")
    export("sandbags")


def gun_post():
    reset()
    sand = textured("Sandbag Canvas", (0.72, 0.64, 0.45), "canvas", 0.95)
    dark = steel()
    parts = []
    bags(parts, sand, (0, 0.45, 0.3), (2.4, 0.9, 0.6), "x")
    parts.append(cylinder((0, 1.0, 0), 0.05, 0.6, "y", dark, vertices=10))
    join(parts, "Sandbags")
    gun = [
        cylinder((0, 1.38, 0.55), 0.035, 0.8, "z", dark, vertices=10),
        box((0, 1.35, 0.0), (0.15, 0.2, 0.5), dark, 0.02),
        box((0, 1.3, -0.32), (0.06, 0.14, 0.18), dark, 0.01),
    ]
    set_origin(join(gun, "Gun"), (0, 1.35, 0.3))
    report("gun_post")
    export("gun_post")


def cage():
    reset()
    bars = steel("Bar Steel", (0.22, 0.22, 0.24))
    floor = textured("Floor Wood", (0.4, 0.3, 0.18), "wood", 0.9)
    half, height = 2.0, 2.6
    frame = []
    for side in range(3):
        for i in range(9):
            u = -half + 0.5 * i
            at = [(u, height / 2, -half), (-half, height / 2, u), (half, height / 2, u)][side]
            frame.append(cylinder(at, 0.03, height, "y", bars, vertices=6, bevel=0))
        for y in (0.08, height * 0.55):
            if side == 0:
                frame.append(box((0, y, -half), (2 * half, 0.08, 0.08), bars, 0.01))
            else:
                frame.append(box(((-half, half)[side - 1], y, 0), (0.08, 0.08, 2 * half), bars, 0.01))
    frame.append(box((0, height, 0), (2 * half + 0.1, 0.08, 2 * half + 0.1), bars, 0.01))
    for i in range(8):
        frame.append(box((-half + 0.25 + 0.5 * i, 0.04, 0), (0.47, 0.08, 2 * half), floor, 0.01))
    join(frame, "Frame")
    door = [cylinder((-half + 0.5 * i, height / 2, half), 0.03, height, "y", bars, vertices=6, bevel=0) for i in range(9)]
    for y in (0.08, height * 0.55, height - 0.06):
        door.append(box((0, y, half), (2 * half, 0.08, 0.08), bars, 0.01))
    set_origin(join(door, "Door"), (-half, 0, half))
    lock = [box((half - 0.25, 1.1, half + 0.08), (0.25, 0.3, 0.1), steel("Lock Steel", (0.55, 0.5, 0.3)), 0.02)]
    lock.append(cylinder((half - 0.25, 1.3, half + 0.08), 0.07, 0.03, "z", bars, vertices=8))
    set_origin(join(lock, "Lock"), (half - 0.25, 1.1, half + 0.08))
    report("cage")
    export("cage")


barrel()
crate()
lorry()
time_bomb()
helicopter()
nest_gun()
sandbags()
gun_post()
cage()
