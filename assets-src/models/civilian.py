"""The townsperson: shirt or blouse, trousers or a skirt, shoes, short or long hair and
sometimes a cap, on one rig of thirteen bones, with the clips the civilians play: idle (1 s),
walk (1 s), run (0.55 s) and dead (0.7 s, the limbs going slack while the game tips the whole
figure over).

Sizes follow the civilians' colliders (feet at the origin, a body capsule up to 1.5-1.75 m,
the head sphere's centre at 1.68 m). One model dresses everyone: the game tints "Top",
"Trousers", "Skirt", "Hair", "Cap" and "Skin" per outfit and leaves "Skirt", "LongHair" and
"Cap" undrawn on the outfits without them (a skirted outfit tints "Trousers" as bare legs).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit import armature, box, clip, cylinder, export, gait, join, limb, material, reset, skin  # noqa: E402

reset()
skin_mat = material("Skin", (0.86, 0.69, 0.56), 0.7)
top = material("Top", (0.9, 0.5, 0.12), 0.9)
trousers = material("Trousers", (0.2, 0.24, 0.4), 0.9)
skirt = material("Skirt", (0.3, 0.2, 0.45), 0.9)
shoes = material("Shoes", (0.1, 0.08, 0.07), 0.6)
hair = material("Hair", (0.2, 0.13, 0.07), 0.9)
long_hair = material("LongHair", (0.2, 0.13, 0.07), 0.9)
cap = material("Cap", (0.5, 0.3, 0.1), 0.85)
features = material("Features", (0.1, 0.07, 0.06), 0.6)

BONES = [
    ("Hips", (0, 0.92, 0), (0, 1.05, 0), None),
    ("Spine", (0, 1.05, 0), (0, 1.48, 0), "Hips"),
    ("Head", (0, 1.52, 0), (0, 1.84, 0), "Spine"),
    ("UpperArm.R", (0.22, 1.45, 0), (0.25, 1.17, 0.0), "Spine"),
    ("ForeArm.R", (0.25, 1.17, 0.0), (0.26, 0.92, 0.04), "UpperArm.R"),
    ("UpperArm.L", (-0.22, 1.45, 0), (-0.25, 1.17, 0.0), "Spine"),
    ("ForeArm.L", (-0.25, 1.17, 0.0), (-0.26, 0.92, 0.04), "UpperArm.L"),
    ("Thigh.R", (0.1, 0.92, 0), (0.1, 0.5, 0.02), "Hips"),
    ("Shin.R", (0.1, 0.5, 0.02), (0.1, 0.08, 0), "Thigh.R"),
    ("Foot.R", (0.1, 0.08, 0), (0.1, 0.03, 0.15), "Shin.R"),
    ("Thigh.L", (-0.1, 0.92, 0), (-0.1, 0.5, 0.02), "Hips"),
    ("Shin.L", (-0.1, 0.5, 0.02), (-0.1, 0.08, 0), "Thigh.L"),
    ("Foot.L", (-0.1, 0.08, 0), (-0.1, 0.03, 0.15), "Shin.L"),
]
BONE = {b[0]: b for b in BONES}

parts = []
# Legs and shoes.
for side, x in (("R", 0.1), ("L", -0.1)):
    thigh, shin = BONE["Thigh." + side], BONE["Shin." + side]
    parts.append(limb(thigh[1], thigh[2], 0.15, trousers, thigh[0]))
    parts.append(limb(shin[1], (x, 0.11, 0), 0.125, trousers, shin[0]))
    parts.append(box((x, 0.05, 0.04), (0.11, 0.1, 0.25), shoes, 0.025, "Foot." + side))
# Hips, a belt, and the skirt over them for the outfits that have one.
parts.append(box((0, 0.97, 0), (0.33, 0.19, 0.2), trousers, 0.03, "Hips"))
parts.append(box((0, 1.05, 0), (0.34, 0.04, 0.21), shoes, 0.008, "Hips"))
parts.append(cylinder((0, 0.86, 0), 0.2, 0.38, "y", skirt, 12, 0.01, "Hips"))
# Torso: the shirt with a collar and buttons down the front.
parts.append(box((0, 1.27, 0), (0.38, 0.44, 0.22), top, 0.045, "Spine"))
parts.append(box((0, 1.46, 0.02), (0.17, 0.05, 0.15), top, 0.015, "Spine"))
for y in (1.38, 1.28, 1.18):
    parts.append(box((0, y, 0.112), (0.02, 0.02, 0.01), features, 0, "Spine"))
# Head: neck, face, nose, eyes and brows, hair short on top and long behind for some.
parts.append(cylinder((0, 1.52, 0), 0.05, 0.1, "y", skin_mat, 8, 0, "Head"))
parts.append(box((0, 1.67, 0.01), (0.19, 0.24, 0.21), skin_mat, 0.06, "Head"))
parts.append(box((0, 1.655, 0.12), (0.03, 0.05, 0.03), skin_mat, 0.008, "Head"))
for x in (-0.045, 0.045):
    parts.append(box((x, 1.69, 0.113), (0.03, 0.02, 0.01), features, 0, "Head"))
    parts.append(box((x, 1.72, 0.114), (0.045, 0.012, 0.01), features, 0, "Head"))
parts.append(box((0, 1.6, 0.112), (0.06, 0.012, 0.01), features, 0, "Head"))
parts.append(box((0, 1.775, -0.01), (0.205, 0.07, 0.225), hair, 0.03, "Head"))
parts.append(box((0, 1.72, -0.09), (0.2, 0.14, 0.06), hair, 0.02, "Head"))
parts.append(box((0, 1.6, -0.1), (0.2, 0.26, 0.06), long_hair, 0.025, "Head"))
for x in (-0.1, 0.1):
    parts.append(box((x, 1.66, -0.02), (0.03, 0.2, 0.13), long_hair, 0.01, "Head"))
# A cap with a peak.
parts.append(box((0, 1.8, -0.005), (0.22, 0.07, 0.235), cap, 0.03, "Head"))
parts.append(box((0, 1.775, 0.15), (0.18, 0.015, 0.1), cap, 0.006, "Head"))
# Arms: short sleeves, bare forearms, hands.
for side in ("R", "L"):
    upper, fore = BONE["UpperArm." + side], BONE["ForeArm." + side]
    parts.append(limb(upper[1], upper[2], 0.11, top, upper[0]))
    parts.append(limb(fore[1], fore[2], 0.08, skin_mat, fore[0]))
    wrist = fore[2]
    parts.append(box((wrist[0], wrist[1] - 0.05, wrist[2]), (0.05, 0.1, 0.08), skin_mat, 0.018, fore[0]))

body = join(parts, "CivilianMesh")
arm = armature("CivilianRig", BONES)
skin(body, arm)

clip(arm, "idle", 1.0, {
    "Spine": [(0, (0, 0, 0)), (0.5, (1.5, 0, 0)), (1, (0, 0, 0))],
    "Head": [(0, (0, 0, 0)), (0.5, (-2, 5, 0)), (1, (0, 0, 0))],
    "UpperArm.R": [(0, (0, 0, 3)), (0.5, (-2, 0, 4)), (1, (0, 0, 3))],
    "UpperArm.L": [(0, (0, 0, -3)), (0.5, (-2, 0, -4)), (1, (0, 0, -3))],
})
gait(arm, "walk", 1.0, 25, 30, 2, 0.03, 18)
gait(arm, "run", 0.55, 45, 75, 12, 0.05, 40)
# Dying: the knees give, the arms fly out and the head rolls; the game tips the whole figure,
# so the hips stay where they are.
clip(arm, "dead", 0.7, {
    "UpperArm.R": [(0, (0, 0, 0)), (0.7, (-60, 0, 50))],
    "UpperArm.L": [(0, (0, 0, 0)), (0.7, (-40, 0, -60))],
    "ForeArm.R": [(0, (0, 0, 0)), (0.7, (-30, 0, 0))],
    "ForeArm.L": [(0, (0, 0, 0)), (0.7, (-45, 0, 0))],
    "Thigh.R": [(0, (0, 0, 0)), (0.7, (-30, 0, 6))],
    "Shin.R": [(0, (0, 0, 0)), (0.7, (50, 0, 0))],
    "Thigh.L": [(0, (0, 0, 0)), (0.7, (-8, 0, -8))],
    "Shin.L": [(0, (0, 0, 0)), (0.7, (15, 0, 0))],
    "Head": [(0, (0, 0, 0)), (0.7, (-20, 30, 0))],
}, loop=False)
export("civilian")
