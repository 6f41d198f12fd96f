"""The drivable vehicles: jeep, car (also the parked cars, without the roof pods: every part of
the "Pod Paint" material) and motorbike.

Each body is laid out over the prefab's chassis (the same origin and sizes as the shapes the
prefab drew before, so colliders and riders' places still fit), and each wheel is an object of
its own named as the prefab's wheel ("Wheel FL" ... "Wheel RR", "Wheel Front", "Wheel Rear"),
its origin at the axle's centre, which the game moves under its spinning, steering wheel pivot.
Lamps are left to the game's glowing shapes.
"""
import os
import sys

import bpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit import box, cylinder, export, glass, join, report, reset, sphere, textured, wheel  # noqa: E402

CAR_WHEELS = (("Wheel FL", -0.78, 1.35), ("Wheel FR", 0.78, 1.35), ("Wheel RL", -0.78, -1.3), ("Wheel RR", 0.78, -1.3))
CAR_WHEEL_Y, CAR_WHEEL_RADIUS = -0.2, 0.34


def common():
    return {
        "tyre": textured("Tyre Rubber", (0.07, 0.07, 0.08), "rubber", 0.9),
        "rim": textured("Rim Metal", (0.38, 0.39, 0.41), "metal", 0.45, 0.8),
        "steel": textured("Steel", (0.16, 0.16, 0.17), "metal", 0.4, 0.8),
        "glass": glass("Glass", (0.2, 0.28, 0.32), 0.6),
    }


def car_wheels(m, width):
    for name, x, z in CAR_WHEELS:
        wheel(name, (x, CAR_WHEEL_Y, z), CAR_WHEEL_RADIUS, width, m["tyre"], m["rim"])


def jeep():
    reset()
    m = common()
    olive = textured("Olive Paint", (0.3, 0.36, 0.2), "paint", 0.75)
    dark = textured("Dark Canvas", (0.2, 0.24, 0.13), "canvas", 0.9)
    body = [
        box((0, 0.32, 0), (1.8, 0.5, 4.0), olive, 0.05),
        box((0, 0.66, 1.35), (1.6, 0.2, 1.3), olive, 0.05),
        # Wings over the front wheels and the flat rear arches.
        box((-0.8, 0.6, 1.35), (0.3, 0.08, 0.95), olive, 0.02),
        box((0.8, 0.6, 1.35), (0.3, 0.08, 0.95), olive, 0.02),
        box((0, 0.48, 2.01), (1.2, 0.36, 0.05), m["steel"], 0.01),
        box((0, 0.1, 2.06), (1.7, 0.14, 0.12), m["steel"], 0.02),
        box((0, 1.0, 0.62), (1.6, 0.5, 0.05), m["steel"], 0.01, rotation=(-10, 0, 0)),
        box((0, 1.26, 0.58), (1.64, 0.06, 0.08), dark, 0.01),
        box((0, 1.45, -0.5), (1.7, 0.08, 0.08), m["steel"], 0.015),
        cylinder((0, 0.6, -2.1), 0.32, 0.2, "z", m["tyre"], vertices=14, bevel=0.03),
        cylinder((0, 0.6, -2.1), 0.18, 0.22, "z", m["rim"], vertices=10),
        cylinder((-0.6, 0.1, -2.05), 0.04, 0.25, "z", m["steel"], vertices=8),
        box((0, kBed(), -1.2), (1.6, 0.04, 1.5), dark, 0.005),
    ]
    for side in (-1, 1):
        body.append(box((side * 0.82, 1.08, -0.5), (0.08, 0.8, 0.08), m["steel"], 0.015))
        body.append(box((side * 0.72, kBed() + 0.2, -1.2), (0.3, 0.12, 1.4), dark, 0.03))
        body.append(box((side * 0.58, 0.55, 2.02), (0.26, 0.26, 0.04), m["steel"], 0.01))
    join(body, "Body")
    # The glass panel inside the frame.
    box((0, 1.0, 0.64), (1.5, 0.42, 0.02), m["glass"], 0, rotation=(-10, 0, 0)).name = "Windscreen"
    car_wheels(m, 0.3)
    report("jeep")
    export("jeep")


def kBed():
    return 0.72


def car():
    reset()
    m = common()
    paint = textured("Paint", (0.62, 0.08, 0.07), "paint", 0.35)
    trim = textured("Trim Rubber", (0.1, 0.1, 0.11), "rubber", 0.7)
    pod = textured("Pod Paint", (0.2, 0.24, 0.16), "paint", 0.7)
    body = [
        box((0, 0.38, 0), (1.8, 0.62, 4.2), paint, 0.09),
        box((0, 0.95, -0.25), (1.56, 0.5, 1.9), paint, 0.1),
        box((0, 0.16, 2.12), (1.84, 0.2, 0.14), trim, 0.04),
        box((0, 0.16, -2.12), (1.84, 0.2, 0.14), trim, 0.04),
        box((0, 0.4, 2.11), (0.7, 0.18, 0.04), m["rim"], 0.01),
        cylinder((0.55, 0.1, -2.15), 0.045, 0.3, "z", m["rim"], vertices=8),
        # Sills between the wheels.
        box((-0.91, 0.14, 0), (0.06, 0.12, 1.9), trim, 0.02),
        box((0.91, 0.14, 0), (0.06, 0.12, 1.9), trim, 0.02),
    ]
    for side in (-1, 1):
        body.append(box((side * 0.55, 1.32, -0.2), (0.32, 0.26, 1.1), pod, 0.04))
        body.append(cylinder((side * 0.55, 1.32, 0.38), 0.08, 0.08, "z", pod, vertices=10))
        body.append(box((side * 0.93, 0.75, 0.55), (0.1, 0.06, 0.14), trim, 0.02))  # mirrors
    shell = join(body, "Body")
    windows = [
        box((0, 0.93, 0.78), (1.5, 0.5, 0.05), m["glass"], 0, rotation=(-28, 0, 0)),
        box((0, 0.93, -1.27), (1.5, 0.45, 0.05), m["glass"], 0, rotation=(25, 0, 0)),
        box((-0.79, 0.97, -0.25), (0.03, 0.38, 1.8), m["glass"], 0),
        box((0.79, 0.97, -0.25), (0.03, 0.38, 1.8), m["glass"], 0),
    ]
    # Under the body, so they ride its springs on a parked car.
    panes = join(windows, "Windows")
    panes.parent = shell
    panes.matrix_parent_inverse = shell.matrix_world.inverted()
    car_wheels(m, 0.26)
    report("car")
    export("car")


def motorbike():
    reset()
    m = common()
    paint = textured("Paint", (0.1, 0.32, 0.7), "paint", 0.35)
    frame = textured("Frame Metal", (0.14, 0.14, 0.15), "metal", 0.45, 0.6)
    leather = textured("Seat Leather", (0.08, 0.07, 0.07), "canvas", 0.6)
    axle, wheel_y, radius = 0.75, -0.2, 0.32
    body = [
        box((0, 0.25, 0), (0.14, 0.16, 1.2), frame, 0.03, rotation=(-8, 0, 0)),
        box((0, 0.15, 0.05), (0.32, 0.32, 0.48), frame, 0.05),
        cylinder((0, 0.15, 0.05), 0.12, 0.4, "x", m["rim"], vertices=12),
        sphere((0, 0.62, 0.22), 0.2, paint, scale=(0.85, 0.75, 1.5)),
        box((0, 0.62, -0.32), (0.27, 0.1, 0.62), leather, 0.04),
        box((0, 0.6, -0.72), (0.22, 0.14, 0.36), paint, 0.04, rotation=(-12, 0, 0)),
        box((0, 0.35, axle - 0.12), (0.06, 1.0, 0.06), m["rim"], 0.01, rotation=(-24, 0, 0)),
        cylinder((0, 0.9, 0.48), 0.025, 0.7, "x", frame, vertices=8),
        box((0, 0.2, axle), (0.14, 0.04, 0.5), paint, 0.015),
        box((0, 0.16, -axle + 0.1), (0.16, 0.04, 0.45), paint, 0.015, rotation=(20, 0, 0)),
        box((0.22, 0.05, -0.4), (0.09, 0.09, 0.8), m["rim"], 0.03, rotation=(8, 0, 0)),
        cylinder((0, 0.78, 0.64), 0.09, 0.08, "z", m["rim"], vertices=12),
    ]
    join(body, "Body")
    wheel("Wheel Front", (0, wheel_y, axle), radius, 0.14, m["tyre"], m["rim"])
    wheel("Wheel Rear", (0, wheel_y, -axle), radius, 0.18, m["tyre"], m["rim"])
    report("motorbike")
    export("motorbike")


jeep()
car()
motorbike()
