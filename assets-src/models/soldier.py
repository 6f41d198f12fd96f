"""The soldier: helmet, vest, webbing, boots and a rifle held in both hands, on an armature of
fourteen bones, with the clips the soldiers play: idle, walk, run, aim, shoot, hit, die.

Sizes follow the soldier's hit shapes (feet at the origin, hips at 0.95 m, head centre at
1.67 m), so the figure fills its colliders. The material named "Uniform" is white here: the
game tints it with the side's colour.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit import armature, box, clip, cylinder, export, gait, join, limb, material, reset, skin, sphere  # noqa: E402

reset()
uniform = material("Uniform", (0.85, 0.85, 0.85), 0.9)
gear = material("Gear", (0.22, 0.22, 0.18), 0.85)
skin_mat = material("Skin", (0.78, 0.6, 0.45), 0.7)
boot = material("Boots", (0.1, 0.08, 0.06), 0.6)
steel = material("Steel", (0.12, 0.12, 0.13), 0.35, 0.8)
wood = material("Stock", (0.3, 0.2, 0.12), 0.7)

BONES = [
    ("Hips", (0, 0.9, 0), (0, 1.05, 0), None),
    ("Spine", (0, 1.05, 0), (0, 1.48, 0), "Hips"),
    ("Head", (0, 1.52, 0), (0, 1.82, 0), "Spine"),
    ("UpperArm.R", (0.22, 1.45, 0), (0.26, 1.2, 0.05), "Spine"),
    ("ForeArm.R", (0.26, 1.2, 0.05), (0.14, 1.17, 0.3), "UpperArm.R"),
    ("UpperArm.L", (-0.22, 1.45, 0), (-0.14, 1.22, 0.18), "Spine"),
    ("ForeArm.L", (-0.14, 1.22, 0.18), (0.1, 1.18, 0.42), "UpperArm.L"),
    ("Rifle", (0.12, 1.2, 0.3), (0.12, 1.2, 0.5), "ForeArm.R"),
    ("Thigh.R", (0.1, 0.9, 0), (0.1, 0.48, 0.02), "Hips"),
    ("Shin.R", (0.1, 0.48, 0.02), (0.1, 0.08, 0), "Thigh.R"),
    ("Foot.R", (0.1, 0.08, 0), (0.1, 0.03, 0.16), "Shin.R"),
    ("Thigh.L", (-0.1, 0.9, 0), (-0.1, 0.48, 0.02), "Hips"),
    ("Shin.L", (-0.1, 0.48, 0.02), (-0.1, 0.08, 0), "Thigh.L"),
    ("Foot.L", (-0.1, 0.08, 0), (-0.1, 0.03, 0.16), "Shin.L"),
]


parts = []
# Legs: trousers, boots.
for side, x in (("R", 0.1), ("L", -0.1)):
    parts.append(limb((x, 0.92, 0), (x, 0.48, 0.02), 0.15, uniform, "Thigh." + side))
    parts.append(limb((x, 0.5, 0.02), (x, 0.1, 0), 0.13, uniform, "Shin." + side))
    parts.append(box((x, 0.06, 0.05), (0.13, 0.12, 0.28), boot, 0.02, "Foot." + side))
# Hips and belt.
parts.append(box((0, 0.96, 0), (0.34, 0.2, 0.21), uniform, 0.03, "Hips"))
parts.append(box((0, 1.05, 0), (0.36, 0.06, 0.23), gear, 0.01, "Hips"))
# Torso, vest with pouches, collar.
parts.append(box((0, 1.28, 0), (0.38, 0.42, 0.22), uniform, 0.04, "Spine"))
parts.append(box((0, 1.27, 0.005), (0.4, 0.32, 0.26), gear, 0.03, "Spine"))
for x in (-0.11, 0.0, 0.11):
    parts.append(box((x, 1.2, 0.14), (0.09, 0.1, 0.05), gear, 0.01, "Spine"))
parts.append(box((0, 1.47, 0), (0.16, 0.05, 0.14), uniform, 0.01, "Spine"))
# Head: neck, face, helmet with a brim, eyes.
parts.append(cylinder((0, 1.52, 0), 0.05, 0.08, "y", skin_mat, 8, 0, "Head"))
parts.append(box((0, 1.65, 0.01), (0.19, 0.23, 0.21), skin_mat, 0.05, "Head"))
parts.append(sphere((0, 1.74, -0.005), 0.15, uniform, (1.0, 0.72, 1.05), "Head"))
parts.append(box((0, 1.71, 0.0), (0.3, 0.025, 0.32), uniform, 0.008, "Head"))
for x in (-0.045, 0.045):
    parts.append(box((x, 1.665, 0.115), (0.03, 0.02, 0.01), boot, 0, "Head"))
# Arms: sleeves and hands.
for side, upper, fore in (("R", BONES[3], BONES[4]), ("L", BONES[5], BONES[6])):
    parts.append(limb(upper[1], upper[2], 0.11, uniform, "UpperArm." + side))
    parts.append(limb(fore[1], fore[2], 0.095, uniform, "ForeArm." + side))
    parts.append(box(fore[2], (0.08, 0.09, 0.1), skin_mat, 0.02, "ForeArm." + side))
# The rifle along +Z under the right hand: stock, receiver, magazine, barrel, sights.
parts.append(box((0.12, 1.2, 0.12), (0.05, 0.11, 0.26), wood, 0.012, "Rifle"))
parts.append(box((0.12, 1.22, 0.36), (0.06, 0.09, 0.26), steel, 0.01, "Rifle"))
parts.append(box((0.12, 1.13, 0.38), (0.04, 0.13, 0.07), steel, 0.008, "Rifle", rotation=(-12, 0, 0)))
parts.append(box((0.12, 1.22, 0.54), (0.055, 0.06, 0.14), wood, 0.01, "Rifle"))
parts.append(cylinder((0.12, 1.235, 0.7), 0.012, 0.24, "z", steel, 8, 0, "Rifle"))
parts.append(box((0.12, 1.28, 0.33), (0.02, 0.03, 0.05), steel, 0, "Rifle"))

body = join(parts, "SoldierMesh")
arm = armature("SoldierRig", BONES)
skin(body, arm)


# Lengths match the soldier's hit-shape clips, so the two run in step.
clip(arm, "idle", 2.0, {
    "Spine": [(0, (0, 0, 0)), (1, (2, 0, 0)), (2, (0, 0, 0))],
    "Head": [(0, (0, 0, 0)), (1, (-3, 6, 0)), (2, (0, 0, 0))],
    "UpperArm.R": [(0, (0, 0, 0)), (1, (-3, 0, 0)), (2, (0, 0, 0))],
})
gait(arm, "walk", 1.0, 25, 30, 3, 0.03, 6)
gait(arm, "run", 0.6, 45, 70, 14, 0.05, 12)
# Aiming: the rifle up at the shoulder, the head down behind the sights.
AIM = {"UpperArm.R": (-55, 0, 30), "ForeArm.R": (-20, 0, 0), "UpperArm.L": (-45, 0, 0), "ForeArm.L": (-10, 0, 0),
       "Head": (8, 0, 0), "Spine": (4, 0, 0)}
clip(arm, "aim", 0.5, {b: [(0, r), (0.5, r)] for b, r in AIM.items()})
shoot = {b: [(0, r), (0.4, r)] for b, r in AIM.items()}
shoot["UpperArm.R"] = [(0, AIM["UpperArm.R"]), (0.07, (-62, 0, 30)), (0.4, AIM["UpperArm.R"])]
shoot["Spine"] = [(0, (4, 0, 0)), (0.07, (-2, 0, 0)), (0.4, (4, 0, 0))]
clip(arm, "shoot", 0.4, shoot)
clip(arm, "hit", 0.5, {
    "Spine": [(0, (0, 0, 0)), (0.1, (-18, 10, 0)), (0.5, (0, 0, 0))],
    "Head": [(0, (0, 0, 0)), (0.1, (-20, 0, 0)), (0.5, (0, 0, 0))],
})
# Dying: the knees give, the arms go slack and the head drops; the body itself falls as a
# rigid body, so the clip never moves the hips off the spot.
clip(arm, "die", 0.8, {
    "Thigh.R": [(0, (0, 0, 0)), (0.8, (-50, 0, -10))],
    "Shin.R": [(0, (0, 0, 0)), (0.8, (80, 0, 0))],
    "Thigh.L": [(0, (0, 0, 0)), (0.8, (-20, 0, 12))],
    "Shin.L": [(0, (0, 0, 0)), (0.8, (35, 0, 0))],
    "Spine": [(0, (0, 0, 0)), (0.8, (-15, 20, 0))],
    "Head": [(0, (0, 0, 0)), (0.5, (-30, 0, 0)), (0.8, (-25, 15, 20))],
    "UpperArm.R": [(0, (0, 0, 0)), (0.8, (-40, 0, 60))],
    "UpperArm.L": [(0, (0, 0, 0)), (0.8, (-70, 0, -50))],
}, loop=False)
export("soldier")
