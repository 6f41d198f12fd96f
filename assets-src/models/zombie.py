"""The zombie: hunched, long-armed, in a torn shirt and trousers, on a rig of thirteen bones,
with the clips the zombie's states play: idle (2 s), walk (1.4 s), attack (2.18 s, the hands
coming down at 1.2 s, where the game lands the blow) and dead (0.8 s, the limbs going slack
while the game tips the whole figure over).

Sizes follow the zombie's colliders: feet at the origin, a body capsule up to 1.5 m and the
head sphere's centre at (0, 1.68, 0.02), so the skull is drawn round it. "Skin", "Shirt",
"Trousers" and "Rags" are tinted per variant by the game; "Sleeve" (the one whole sleeve) is
left undrawn on the variants with both forearms bare; "Eyes" glow.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit import armature, box, clip, cylinder, export, join, limb, material, reset, skin  # noqa: E402

reset()
skin_mat = material("Skin", (0.62, 0.7, 0.58), 0.75)
shirt = material("Shirt", (0.42, 0.36, 0.3), 0.95)
rags = material("Rags", (0.32, 0.27, 0.22), 0.95)
sleeve = material("Sleeve", (0.42, 0.36, 0.3), 0.95)
trousers = material("Trousers", (0.22, 0.24, 0.3), 0.95)
shoes = material("Shoes", (0.12, 0.1, 0.08), 0.7)
blood = material("Blood", (0.35, 0.05, 0.04), 0.5)
mouth = material("Mouth", (0.2, 0.06, 0.06), 0.6)
hair = material("Hair", (0.12, 0.1, 0.08), 0.9)
eyes = material("Eyes", (0.9, 0.15, 0.1), 0.4)

# The spine leans forward and the head hangs ahead of the shoulders; the arms reach the knees.
BONES = [
    ("Hips", (0, 0.88, 0), (0, 1.02, 0), None),
    ("Spine", (0, 1.02, 0), (0, 1.46, 0.07), "Hips"),
    ("Head", (0, 1.53, 0.04), (0, 1.82, 0.04), "Spine"),
    ("UpperArm.R", (0.25, 1.42, 0.05), (0.28, 1.1, 0.08), "Spine"),
    ("ForeArm.R", (0.28, 1.1, 0.08), (0.29, 0.8, 0.1), "UpperArm.R"),
    ("UpperArm.L", (-0.25, 1.42, 0.05), (-0.28, 1.1, 0.08), "Spine"),
    ("ForeArm.L", (-0.28, 1.1, 0.08), (-0.29, 0.8, 0.1), "UpperArm.L"),
    ("Thigh.R", (0.11, 0.9, 0), (0.12, 0.48, 0.04), "Hips"),
    ("Shin.R", (0.12, 0.48, 0.04), (0.12, 0.08, 0), "Thigh.R"),
    ("Foot.R", (0.12, 0.08, 0), (0.12, 0.03, 0.16), "Shin.R"),
    ("Thigh.L", (-0.11, 0.9, 0), (-0.12, 0.48, 0.04), "Hips"),
    ("Shin.L", (-0.12, 0.48, 0.04), (-0.12, 0.08, 0), "Thigh.L"),
    ("Foot.L", (-0.12, 0.08, 0), (-0.12, 0.03, 0.16), "Shin.L"),
]
BONE = {b[0]: b for b in BONES}

parts = []
# Legs: trousers, the right leg torn off at the shin, worn shoes.
for side, x in (("R", 0.11), ("L", -0.11)):
    thigh, shin = BONE["Thigh." + side], BONE["Shin." + side]
    parts.append(limb(thigh[1], thigh[2], 0.16, trousers, thigh[0]))
    parts.append(limb(shin[1], (shin[1][0], 0.3 if side == "R" else 0.12, 0.03), 0.145, trousers, shin[0]))
    parts.append(box((x * 1.05, 0.06, 0.05), (0.12, 0.11, 0.27), shoes, 0.025, "Foot." + side))
parts.append(limb((0.12, 0.32, 0.03), (0.12, 0.1, 0.01), 0.11, skin_mat, "Shin.R"))
parts.append(box((0.12, 0.3, 0.03), (0.16, 0.05, 0.155), rags, 0.01, "Shin.R", rotation=(0, 0, 8)))
# Hips and a belt of rope.
parts.append(box((0, 0.95, 0), (0.36, 0.2, 0.22), trousers, 0.03, "Hips"))
parts.append(box((0, 1.04, 0), (0.37, 0.04, 0.23), rags, 0.01, "Hips"))
# Torso bent forward: the shirt, rags hanging off its hem, tears with the skin showing and a
# stain of old blood.
parts.append(limb((0, 1.0, 0), (0, 1.5, 0.09), 0.42, shirt, "Spine", 0.045, depth=0.25))
parts.append(box((0.11, 0.97, 0.09), (0.15, 0.2, 0.03), rags, 0, "Spine", rotation=(8, 0, 18)))
parts.append(box((-0.13, 0.98, -0.07), (0.12, 0.16, 0.03), rags, 0, "Spine", rotation=(-6, 0, -25)))
parts.append(box((0.02, 0.95, 0.1), (0.08, 0.13, 0.025), rags, 0, "Spine", rotation=(10, 0, -6)))
for centre, size in (((0.09, 1.34, 0.165), (0.1, 0.08, 0.02)), ((-0.12, 1.17, 0.14), (0.09, 0.11, 0.02)),
                     ((0.15, 1.12, -0.115), (0.1, 0.07, 0.02))):
    parts.append(box(centre, size, skin_mat, 0, "Spine", rotation=(10, 0, 0)))
parts.append(box((-0.06, 1.42, 0.175), (0.15, 0.07, 0.02), blood, 0, "Spine", rotation=(10, 0, 0)))
parts.append(box((0.05, 1.25, 0.155), (0.06, 0.14, 0.02), blood, 0, "Spine", rotation=(10, 0, 0)))
# Shoulders hunched up round the neck.
for x in (-0.17, 0.17):
    parts.append(box((x, 1.44, 0.06), (0.14, 0.1, 0.22), shirt, 0.03, "Spine", rotation=(10, 0, 0)))
# Head hanging forward: neck, a skull drawn round the head collider, a slack open jaw,
# glowing eyes under a heavy brow, thin hair.
parts.append(cylinder((0, 1.53, 0.05), 0.055, 0.12, "y", skin_mat, 8, 0, "Head"))
parts.append(box((0, 1.69, 0.03), (0.21, 0.24, 0.23), skin_mat, 0.06, "Head"))
parts.append(box((0, 1.585, 0.07), (0.15, 0.06, 0.15), skin_mat, 0.02, "Head", rotation=(12, 0, 0)))
parts.append(box((0, 1.6, 0.14), (0.09, 0.04, 0.02), mouth, 0, "Head"))
parts.append(box((0, 1.735, 0.135), (0.19, 0.03, 0.04), skin_mat, 0.01, "Head"))
for x in (-0.05, 0.05):
    parts.append(box((x, 1.705, 0.14), (0.045, 0.03, 0.02), eyes, 0, "Head"))
parts.append(box((0, 1.695, 0.155), (0.035, 0.05, 0.03), skin_mat, 0.008, "Head"))
# Thin hair in clumps over a balding scalp.
for centre, size, turn in (((0.05, 1.805, -0.03), (0.08, 0.03, 0.12), 8), ((-0.05, 1.8, 0.02), (0.06, 0.025, 0.08), -10),
                           ((-0.09, 1.76, -0.05), (0.04, 0.09, 0.11), 0), ((0.09, 1.75, -0.06), (0.035, 0.07, 0.08), 0)):
    parts.append(box(centre, size, hair, 0.008, "Head", rotation=(0, 0, turn)))
# Long arms: the sleeves torn at the elbow, bare forearms (the left keeps a ragged sleeve on
# some variants), clawed hands.
for side, sign in (("R", 1), ("L", -1)):
    upper, fore = BONE["UpperArm." + side], BONE["ForeArm." + side]
    parts.append(limb(upper[1], upper[2], 0.125, shirt, upper[0]))
    parts.append(box(upper[2], (0.135, 0.05, 0.135), rags, 0.01, upper[0], rotation=(0, 0, 10 * sign)))
    parts.append(limb(fore[1], fore[2], 0.09, skin_mat, fore[0]))
    wrist = fore[2]
    parts.append(box((wrist[0], wrist[1] - 0.05, wrist[2]), (0.05, 0.1, 0.09), skin_mat, 0.015, fore[0]))
    for dz in (-0.028, 0.0, 0.028):
        parts.append(limb((wrist[0], wrist[1] - 0.09, wrist[2] + dz), (wrist[0], wrist[1] - 0.17, wrist[2] + dz + 0.03),
                          0.018, skin_mat, fore[0], 0))
fore = BONE["ForeArm.L"]
parts.append(limb(fore[1], (fore[1][0], 0.92, 0.09), 0.11, sleeve, fore[0]))

body = join(parts, "ZombieMesh")
arm = armature("ZombieRig", BONES)
skin(body, arm)

# The arms held out ahead, as the zombie reaches for the player in every living state.
REACH = -78
clip(arm, "idle", 2.0, {
    "UpperArm.R": [(0, (REACH, 0, 4)), (1, (REACH + 5, 0, 8)), (2, (REACH, 0, 4))],
    "UpperArm.L": [(0, (REACH, 0, -4)), (1, (REACH + 6, 0, -8)), (2, (REACH, 0, -4))],
    "ForeArm.R": [(0, (-8, 0, 0)), (2, (-8, 0, 0))],
    "ForeArm.L": [(0, (-8, 0, 0)), (2, (-8, 0, 0))],
    "Head": [(0, (10, 0, 0)), (1, (14, -12, 8)), (2, (10, 0, 0))],
    "Spine": [(0, (0, 0, 0)), (1, (3, 0, 0)), (2, (0, 0, 0))],
})
# A shambling walk: one leg drags, the arms reach and sway, the head lolls.
half = 0.7
clip(arm, "walk", 1.4, {
    "Thigh.R": [(0, (-22, 0, 0)), (half, (18, 0, 0)), (1.4, (-22, 0, 0))],
    "Thigh.L": [(0, (12, 0, -4)), (half, (-14, 0, -4)), (1.4, (12, 0, -4))],
    "Shin.R": [(0, (25, 0, 0)), (half, (5, 0, 0)), (1.4, (25, 0, 0))],
    "Shin.L": [(0, (8, 0, 0)), (half, (35, 0, 0)), (1.4, (8, 0, 0))],
    "Foot.L": [(0, (0, 0, 0)), (half, (20, 0, 0)), (1.4, (0, 0, 0))],
    "Hips": [(0, (0, 0, 0), (0, 0, 0)), (0.35, (0, 0, 4), (0, 0.03, 0)), (half, (0, 0, 0), (0, 0, 0)),
             (1.05, (0, 0, -4), (0, 0.02, 0)), (1.4, (0, 0, 0), (0, 0, 0))],
    "Spine": [(0, (4, 6, 0)), (half, (4, -6, 0)), (1.4, (4, 6, 0))],
    "UpperArm.R": [(0, (REACH + 8, 0, 4)), (half, (REACH - 6, 0, 6)), (1.4, (REACH + 8, 0, 4))],
    "UpperArm.L": [(0, (REACH - 6, 0, -6)), (half, (REACH + 8, 0, -4)), (1.4, (REACH - 6, 0, -6))],
    "ForeArm.R": [(0, (-10, 0, 0)), (1.4, (-10, 0, 0))],
    "ForeArm.L": [(0, (-10, 0, 0)), (1.4, (-10, 0, 0))],
    "Head": [(0, (12, 0, 10)), (half, (12, 0, -10)), (1.4, (12, 0, 10))],
})
# The strike: both arms raised high, then clubbed down at 1.2 s, the body pitching into it.
strike = {}
for side, sign in (("R", 1), ("L", -1)):
    strike["UpperArm." + side] = [(0, (REACH, 0, 4 * sign)), (0.9, (-165, 0, 12 * sign)), (1.2, (-35, 0, 4 * sign)),
                                  (2.18, (REACH, 0, 4 * sign))]
    strike["ForeArm." + side] = [(0, (-8, 0, 0)), (0.9, (-35, 0, 0)), (1.2, (-5, 0, 0)), (2.18, (-8, 0, 0))]
strike["Spine"] = [(0, (0, 0, 0)), (0.9, (-12, 0, 0)), (1.2, (18, 0, 0)), (2.18, (0, 0, 0))]
strike["Head"] = [(0, (10, 0, 0)), (0.9, (-15, 0, 0)), (1.2, (20, 0, 0)), (2.18, (10, 0, 0))]
clip(arm, "attack", 2.18, strike)
# Dying: the arms fly up as it goes over backwards, the knees buckle; the game tips the
# whole figure, so the hips stay where they are.
clip(arm, "dead", 0.8, {
    "UpperArm.R": [(0, (REACH, 0, 4)), (0.8, (-150, 0, 35))],
    "UpperArm.L": [(0, (REACH, 0, -4)), (0.8, (-140, 0, -30))],
    "ForeArm.R": [(0, (-8, 0, 0)), (0.8, (-30, 0, 0))],
    "ForeArm.L": [(0, (-8, 0, 0)), (0.8, (-20, 0, 0))],
    "Thigh.R": [(0, (0, 0, 0)), (0.8, (-35, 0, 8))],
    "Shin.R": [(0, (0, 0, 0)), (0.8, (55, 0, 0))],
    "Thigh.L": [(0, (0, 0, 0)), (0.8, (-10, 0, -10))],
    "Shin.L": [(0, (0, 0, 0)), (0.8, (20, 0, 0))],
    "Head": [(0, (10, 0, 0)), (0.8, (-35, 20, 0))],
}, loop=False)
export("zombie")
