"""The player's view models, one per kind of gun, each with the gloved right hand on the grip
and, on the long guns, the left hand under the fore-end: gun_pistol, gun_rifle, gun_shotgun,
gun_sniper (with its scope), gun_smg (suppressed), gun_lmg (box magazine and bipod).

The gun and the arms hang on a rig of three bones (Gun, and under it Arm.R and Arm.L), with two
clips the game plays on the view model: "fire" (0.12 s: the muzzle climbs and the hands take
it) and "reload" (1 s, played at the gun's own reload time: the gun rolls over, the left hand
drops to fetch a fresh magazine, seats it with a slap, and the gun comes back level).

Axes as the game's gun slot holds them: the receiver's centre at the origin, the barrel along
+Z, its muzzle where the game puts the muzzle flash (0.2 m plus the barrel ahead of the
receiver's centre).
"""
import os
import sys

import bpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit import armature, box, clip, cylinder, export, join, material, reset, skin  # noqa: E402


def materials():
    return {
        "steel": material("Steel", (0.24, 0.25, 0.27), 0.3, 0.9),
        "poly": material("Polymer", (0.15, 0.15, 0.16), 0.7),
        "wood": material("Wood", (0.5, 0.3, 0.15), 0.6),
        "olive": material("Furniture", (0.38, 0.4, 0.26), 0.8),
        "glove": material("Glove", (0.42, 0.32, 0.22), 0.8),
        "sleeve": material("Sleeve", (0.36, 0.42, 0.26), 0.9),
        "glass": material("Lens Steel", (0.15, 0.3, 0.45), 0.05, 0.5),
        "cuff": material("Cuff", (0.3, 0.32, 0.22), 0.9),
        "seam": material("Seam", (0.3, 0.35, 0.21), 0.9),
    }


def right_hand(m, grip_z=-0.06, grip_y=-0.09):
    """The gloved hand round the grip, a cuff at the wrist and the sleeve running back and down
    out of view."""
    g = "Arm.R"
    return [
        box((0.0, grip_y, grip_z), (0.07, 0.09, 0.1), m["glove"], 0.02, g),
        box((0.04, grip_y - 0.04, grip_z - 0.05), (0.06, 0.06, 0.09), m["glove"], 0.015, g),
        box((-0.03, grip_y + 0.01, grip_z + 0.03), (0.025, 0.025, 0.06), m["glove"], 0.008, g),   # finger on the guard
        box((0.05, grip_y - 0.07, grip_z - 0.1), (0.095, 0.095, 0.05), m["cuff"], 0.015, g, rotation=(-25, 12, 0)),
        box((0.08, grip_y - 0.14, grip_z - 0.3), (0.11, 0.11, 0.42), m["sleeve"], 0.03, g, rotation=(-25, 12, 0)),
        box((0.1, grip_y - 0.2, grip_z - 0.42), (0.115, 0.03, 0.12), m["seam"], 0.01, g, rotation=(-25, 12, 0)),
    ]


def left_hand(m, z, y=-0.06):
    g = "Arm.L"
    return [
        box((0.0, y - 0.02, z), (0.09, 0.06, 0.1), m["glove"], 0.02, g),
        box((0.045, y + 0.0, z + 0.01), (0.02, 0.05, 0.08), m["glove"], 0.008, g),              # thumb
        box((-0.05, y - 0.05, z - 0.06), (0.095, 0.095, 0.05), m["cuff"], 0.015, g, rotation=(-20, -25, 0)),
        box((-0.11, y - 0.11, z - 0.24), (0.11, 0.11, 0.44), m["sleeve"], 0.03, g, rotation=(-20, -25, 0)),
    ]


def rifle_body(m, barrel, furniture):
    muzzle = 0.2 + barrel
    parts = [
        box((0, 0, 0), (0.06, 0.1, 0.35), m["steel"], 0.008),
        box((0, 0.062, 0.0), (0.03, 0.025, 0.3), m["poly"], 0.004),           # sight rail
        box((0, 0.01, 0.27), (0.068, 0.075, 0.22), furniture, 0.012),        # fore-end
        cylinder((0, 0.02, (0.17 + muzzle) / 2), 0.012, muzzle - 0.17, "z", m["steel"], 10),
        cylinder((0, 0.02, muzzle - 0.02), 0.019, 0.05, "z", m["steel"], 8),  # flash hider
        box((0, 0.07, muzzle - 0.1), (0.012, 0.05, 0.012), m["steel"], 0),  # front sight
        box((0, 0.085, -0.12), (0.035, 0.035, 0.04), m["steel"], 0.005),     # rear sight
        box((0, -0.11, 0.06), (0.035, 0.14, 0.07), m["steel"], 0.006, rotation=(14, 0, 0)),  # magazine
        box((0, -0.09, -0.08), (0.035, 0.1, 0.05), m["poly"], 0.01, rotation=(-18, 0, 0)),   # grip
        box((0, -0.03, -0.29), (0.05, 0.09, 0.22), furniture, 0.015),        # stock
        box((0, -0.035, -0.405), (0.055, 0.11, 0.02), m["poly"], 0.005),     # butt pad
    ]
    return parts


def rig(name, parts, right_grip, left_grip):
    """Joins the parts into one mesh on the view model's rig: every part not already on an arm
    goes on the gun."""
    for p in parts:
        if not p.vertex_groups:
            vg = p.vertex_groups.new(name="Gun")
            vg.add(list(range(len(p.data.vertices))), 1.0, "REPLACE")
    mesh = join(parts, name)
    bones = [("Gun", (0, -0.05, -0.05), (0, -0.05, 0.15), None),
             ("Arm.R", right_grip, (right_grip[0], right_grip[1], right_grip[2] + 0.1), "Gun"),
             ("Arm.L", left_grip, (left_grip[0], left_grip[1], left_grip[2] + 0.1), "Gun")]
    arm = armature(name + "_rig", bones)
    skin(mesh, arm)
    clip(arm, "fire", 0.12, {
        "Gun": [(0, (0, 0, 0)), (0.03, (-5, 0, 1), (0, 0.006, -0.02)), (0.12, (0, 0, 0))],
    })
    clip(arm, "reload", 1.0, {
        "Gun": [(0, (0, 0, 0)), (0.18, (14, 0, -32), (0.02, -0.05, 0.03)), (0.62, (14, 0, -32), (0.02, -0.05, 0.03)),
                (0.7, (18, 0, -28), (0.02, -0.06, 0.03)), (0.85, (14, 0, -32), (0.02, -0.05, 0.03)), (1.0, (0, 0, 0))],
        "Arm.L": [(0, (0, 0, 0)), (0.2, (0, 0, 0)), (0.35, (20, 0, 0), (-0.04, -0.25, -0.12)),
                  (0.5, (10, 0, 0), (-0.02, -0.12, -0.06)), (0.62, (0, 0, 0), (0, -0.05, -0.02)),
                  (0.68, (0, 0, 0), (0, -0.03, -0.01)), (0.85, (0, 0, 0)), (1.0, (0, 0, 0))],
    })
    export(name)


m = None
for name in ("gun_pistol", "gun_rifle", "gun_shotgun", "gun_sniper", "gun_smg", "gun_lmg"):
    reset()
    m = materials()
    if name == "gun_pistol":
        parts = [
            box((0, 0.02, 0.03), (0.045, 0.05, 0.2), m["steel"], 0.008),                    # slide
            box((0, -0.015, 0.03), (0.04, 0.03, 0.17), m["poly"], 0.006),                  # frame
            box((0, 0.05, 0.12), (0.01, 0.012, 0.01), m["steel"], 0),                      # front sight
            box((0, 0.05, -0.055), (0.03, 0.012, 0.012), m["steel"], 0),                   # rear sight
            cylinder((0, 0.02, 0.14), 0.009, 0.03, "z", m["steel"], 8),
            box((0, -0.085, -0.04), (0.038, 0.12, 0.055), m["poly"], 0.01, rotation=(-15, 0, 0)),  # grip
            box((0, -0.045, 0.035), (0.012, 0.03, 0.05), m["poly"], 0.003),                # trigger guard
        ] + right_hand(m, -0.04, -0.09)
    elif name == "gun_rifle":
        parts = rifle_body(m, 0.38, m["poly"]) + right_hand(m) + left_hand(m, 0.27)
    elif name == "gun_shotgun":
        parts = [
            box((0, 0, 0), (0.06, 0.09, 0.32), m["steel"], 0.008),
            cylinder((0, 0.025, 0.37), 0.016, 0.5, "z", m["steel"], 10),                   # barrel
            cylinder((0, -0.015, 0.3), 0.013, 0.36, "z", m["steel"], 8),                   # tube magazine
            box((0, -0.01, 0.3), (0.065, 0.065, 0.17), m["wood"], 0.015),                  # pump
            box((0, 0.05, 0.58), (0.012, 0.015, 0.012), m["steel"], 0),
            box((0, -0.08, -0.1), (0.035, 0.1, 0.05), m["wood"], 0.01, rotation=(-18, 0, 0)),
            box((0, -0.04, -0.3), (0.055, 0.1, 0.26), m["wood"], 0.02),                    # stock
        ] + right_hand(m, -0.08) + left_hand(m, 0.3)
    elif name == "gun_sniper":
        parts = rifle_body(m, 0.7, m["olive"]) + [
            cylinder((0, 0.1, 0.02), 0.022, 0.3, "z", m["poly"], 12),                      # scope tube
            cylinder((0, 0.1, 0.16), 0.03, 0.06, "z", m["poly"], 12),                      # objective bell
            cylinder((0, 0.1, -0.12), 0.027, 0.05, "z", m["poly"], 12),                    # eyepiece
            cylinder((0, 0.1, 0.19), 0.026, 0.004, "z", m["glass"], 12, 0),                # lens
            cylinder((0, 0.135, 0.02), 0.012, 0.03, "y", m["poly"], 8),                    # turret
            box((0, 0.075, -0.04), (0.02, 0.03, 0.02), m["steel"], 0),                     # rings
            box((0, 0.075, 0.08), (0.02, 0.03, 0.02), m["steel"], 0),
            box((0.045, 0.02, -0.06), (0.05, 0.015, 0.015), m["steel"], 0.004),            # bolt handle
        ] + right_hand(m) + left_hand(m, 0.3)
    elif name == "gun_smg":
        parts = [
            box((0, 0, 0), (0.055, 0.09, 0.26), m["steel"], 0.008),
            cylinder((0, 0.015, 0.36), 0.024, 0.22, "z", m["poly"], 12),                   # suppressor
            cylinder((0, 0.015, 0.2), 0.011, 0.1, "z", m["steel"], 8),
            box((0, -0.13, 0.05), (0.03, 0.17, 0.05), m["steel"], 0.005),                  # magazine
            box((0, -0.085, -0.08), (0.035, 0.1, 0.05), m["poly"], 0.01, rotation=(-15, 0, 0)),
            box((0, 0.06, -0.02), (0.025, 0.02, 0.2), m["poly"], 0.004),
            box((0.03, 0.0, -0.24), (0.012, 0.012, 0.24), m["steel"], 0),                  # wire stock
            box((-0.03, 0.0, -0.24), (0.012, 0.012, 0.24), m["steel"], 0),
            box((0, -0.02, -0.36), (0.07, 0.08, 0.015), m["steel"], 0.004),
        ] + right_hand(m) + left_hand(m, 0.14, -0.1)
    else:  # gun_lmg
        parts = rifle_body(m, 0.375, m["poly"]) + [
            box((0, 0, 0.02), (0.085, 0.13, 0.42), m["steel"], 0.01),                      # heavy receiver
            cylinder((0, 0.02, 0.34), 0.026, 0.26, "z", m["steel"], 12),                   # barrel shroud
            box((-0.075, -0.06, 0.05), (0.09, 0.12, 0.13), m["olive"], 0.012),             # box magazine
            box((0, 0.1, 0.05), (0.02, 0.06, 0.12), m["steel"], 0.005),                    # carry handle
            box((0.03, -0.06, 0.44), (0.012, 0.16, 0.012), m["steel"], 0, rotation=(40, 0, 10)),  # bipod
            box((-0.03, -0.06, 0.44), (0.012, 0.16, 0.012), m["steel"], 0, rotation=(40, 0, -10)),
        ] + right_hand(m) + left_hand(m, 0.26, -0.08)
    grips = {"gun_pistol": (-0.04, -0.09, 0.0), "gun_shotgun": (-0.08, 0.3, -0.06), "gun_sniper": (-0.06, 0.3, -0.06),
             "gun_smg": (-0.06, 0.14, -0.1), "gun_lmg": (-0.06, 0.26, -0.08)}
    right_z, left_z, left_y = grips.get(name, (-0.06, 0.27, -0.06))
    rig(name, parts, (0, -0.09, right_z), (0, left_y - 0.02, left_z))
