"""Shared modelling kit for the model scripts (run inside Blender: blender -b -P <script>).

Every script authors in the game's own axes, metres: +X to the model's right, +Y up, +Z ahead.
`E(x, y, z)` turns such a point into Blender's axes (Z up, the model facing -Y), which the glTF
exporter then turns into glTF's (+Y up, facing +Z); the game mirrors X on load into its
left-handed axes, so the point comes back where it was written.
"""
import math
import os
import sys

import bpy
import bmesh
from mathutils import Euler, Matrix, Quaternion, Vector

FPS = 30


def E(x, y, z):
    return Vector((-x, -z, y))


def reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.fps = FPS
    scene.frame_start = 0


def material(name, rgb, roughness=0.8, metallic=0.0):
    mat = bpy.data.materials.get(name)
    if mat:
        return mat
    mat = bpy.data.materials.new(name)
    mat.use_nodes = True
    bsdf = mat.node_tree.nodes["Principled BSDF"]
    bsdf.inputs["Base Color"].default_value = (rgb[0], rgb[1], rgb[2], 1.0)
    bsdf.inputs["Roughness"].default_value = roughness
    bsdf.inputs["Metallic"].default_value = metallic
    return mat


def _finish(obj, mat, bevel, group):
    obj.data.materials.append(mat)
    if bevel > 0:
        mod = obj.modifiers.new("Bevel", "BEVEL")
        mod.width = bevel
        mod.segments = 1
        mod.limit_method = "ANGLE"
        bpy.context.view_layer.objects.active = obj
        bpy.ops.object.modifier_apply(modifier=mod.name)
    # Box-projected UVs: every face gets its own patch of the texture at its true size.
    bpy.context.view_layer.objects.active = obj
    obj.select_set(True)
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.cube_project(cube_size=1.0)
    bpy.ops.object.mode_set(mode="OBJECT")
    obj.select_set(False)
    if group:
        vg = obj.vertex_groups.new(name=group)
        vg.add(list(range(len(obj.data.vertices))), 1.0, "REPLACE")
    return obj


def box(centre, size, mat, bevel=0.012, group=None, rotation=(0, 0, 0)):
    """A box of `size` (game axes) centred on `centre`, turned by `rotation` (degrees about the
    game's X, Y, Z)."""
    bpy.ops.mesh.primitive_cube_add(size=1.0, location=E(*centre))
    obj = bpy.context.active_object
    obj.scale = (size[0], size[2], size[1])
    obj.rotation_euler = Euler((math.radians(-rotation[0]), math.radians(-rotation[2]), math.radians(rotation[1])), "XYZ")
    bpy.ops.object.transform_apply(location=False, rotation=True, scale=True)
    return _finish(obj, mat, bevel, group)


def cylinder(centre, radius, length, axis, mat, vertices=10, bevel=0.006, group=None):
    """A cylinder along the game axis `axis` ('x', 'y' or 'z')."""
    rot = {"x": (0, math.pi / 2, 0), "y": (0, 0, 0), "z": (math.pi / 2, 0, 0)}[axis]
    bpy.ops.mesh.primitive_cylinder_add(vertices=vertices, radius=radius, depth=length, location=E(*centre), rotation=rot)
    obj = bpy.context.active_object
    bpy.ops.object.transform_apply(location=False, rotation=True, scale=True)
    return _finish(obj, mat, bevel, group)


def sphere(centre, radius, mat, scale=(1, 1, 1), group=None, segments=12, rings=8):
    bpy.ops.mesh.primitive_uv_sphere_add(segments=segments, ring_count=rings, radius=radius, location=E(*centre))
    obj = bpy.context.active_object
    obj.scale = (scale[0], scale[2], scale[1])
    bpy.ops.object.transform_apply(location=False, rotation=False, scale=True)
    bpy.ops.object.shade_smooth()
    return _finish(obj, mat, 0, group)


def join(objects, name):
    bpy.ops.object.select_all(action="DESELECT")
    for o in objects:
        o.select_set(True)
    bpy.context.view_layer.objects.active = objects[0]
    bpy.ops.object.join()
    obj = bpy.context.active_object
    obj.name = name
    obj.data.name = name
    return obj


def armature(name, bones):
    """`bones`: (name, head, tail, parent or None), points in game axes."""
    bpy.ops.object.armature_add(enter_editmode=True, location=(0, 0, 0))
    arm = bpy.context.active_object
    arm.name = name
    arm.data.name = name
    edit = arm.data.edit_bones
    edit.remove(edit[0])
    for bone_name, head, tail, parent in bones:
        b = edit.new(bone_name)
        b.head = E(*head)
        b.tail = E(*tail)
        b.roll = 0
        if parent:
            b.parent = edit[parent]
            b.use_connect = False
    bpy.ops.object.mode_set(mode="OBJECT")
    return arm


def skin(mesh, arm):
    mesh.parent = arm
    mod = mesh.modifiers.new("Armature", "ARMATURE")
    mod.object = arm


def _game_axis_rotation(degrees):
    """A turn given as degrees about the game's X, then Y, then Z axes, in Blender's axes.
    The game's axes are Blender's mirrored, so each turn runs the other way about the
    corresponding Blender axis."""
    ex, ey, ez = (math.radians(d) for d in degrees)
    qx = Quaternion(Vector((-1, 0, 0)), -ex)
    qy = Quaternion(Vector((0, 0, 1)), -ey)
    qz = Quaternion(Vector((0, -1, 0)), -ez)
    return qz @ qy @ qx


def clip(arm, name, length, keys, loop=True):
    """Adds an action `name` of `length` seconds. `keys`: {bone: [(seconds, (rx, ry, rz)
    degrees about the game's axes through the bone's head[, (dx, dy, dz) metres])...]}.
    The action goes on its own NLA track so the exporter writes it as its own animation."""
    arm.animation_data_create()
    action = bpy.data.actions.new(name)
    arm.animation_data.action = action
    for bone_name, frames in keys.items():
        pb = arm.pose.bones[bone_name]
        pb.rotation_mode = "QUATERNION"
        rest = arm.data.bones[bone_name].matrix_local.to_quaternion()
        for key in frames:
            t, rot = key[0], key[1]
            move = key[2] if len(key) > 2 else (0, 0, 0)
            delta = _game_axis_rotation(rot)
            pb.rotation_quaternion = rest.inverted() @ delta @ rest
            m = Vector(E(*move))
            pb.location = rest.inverted() @ m
            frame = round(t * FPS)
            pb.keyframe_insert("rotation_quaternion", frame=frame)
            pb.keyframe_insert("location", frame=frame)
    for fc in action.fcurves:
        for kp in fc.keyframe_points:
            kp.interpolation = "LINEAR"
    arm.animation_data.action = None
    track = arm.animation_data.nla_tracks.new()
    track.name = name
    strip = track.strips.new(name, 0, action)
    strip.action_frame_start = 0
    strip.action_frame_end = round(length * FPS)
    return action


def export(name):
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "models", name + ".glb")
    for o in bpy.data.objects:
        o.select_set(True)
    bpy.ops.export_scene.gltf(
        filepath=os.path.normpath(out),
        export_format="GLB",
        export_yup=True,
        export_apply=False,
        export_texcoords=True,
        export_normals=True,
        export_colors=False,
        export_materials="EXPORT",
        export_skins=True,
        export_animations=True,
        export_nla_strips=True,
        export_force_sampling=True,
        export_morph=False,
        export_optimize_animation_size=False,
        export_cameras=False,
        export_lights=False,
    )
    print("wrote", os.path.normpath(out))


def limb(a, b, width, mat, group, bevel=0.015, depth=None):
    """A box from point a to point b (game axes), `width` across and `depth` (else `width`)
    front to back, turned so its length runs along a->b."""
    va, vb = Vector(a), Vector(b)
    d = vb - va
    horizontal = math.hypot(d.x, d.z)
    pitch = math.degrees(math.atan2(horizontal, -d.y))  # 0 pointing down
    yaw = math.degrees(math.atan2(d.x, d.z)) if horizontal > 1e-6 else 0
    size = (width, d.length, depth if depth is not None else width)
    return box(tuple((va + vb) / 2), size, mat, bevel, group, rotation=(pitch, yaw, 0))


def gait(arm, name, length, swing, knee, lean, bob, arm_swing):
    """A walking or running clip on the two-legged rig (Hips, Spine, Thigh/Shin/UpperArm .R and
    .L): legs and arms swinging in opposition, the hips bobbing twice a stride."""
    half = length / 2
    keys = {}
    for side, sign in (("R", 1), ("L", -1)):
        keys["Thigh." + side] = [(0, (-swing * sign, 0, 0)), (half, (swing * sign, 0, 0)), (length, (-swing * sign, 0, 0))]
        # The knee bends as the leg swings forward, straight when it pushes off.
        keys["Shin." + side] = [(0, (knee if sign > 0 else 5, 0, 0)), (half, (knee if sign < 0 else 5, 0, 0)),
                                (length, (knee if sign > 0 else 5, 0, 0))]
    keys["Spine"] = [(0, (lean, 4, 0)), (half, (lean, -4, 0)), (length, (lean, 4, 0))]
    keys["Hips"] = [(0, (0, 0, 0), (0, 0, 0)), (half / 2, (0, 0, 0), (0, bob, 0)), (half, (0, 0, 0), (0, 0, 0)),
                    (half * 1.5, (0, 0, 0), (0, bob, 0)), (length, (0, 0, 0), (0, 0, 0))]
    keys["UpperArm.R"] = [(0, (arm_swing, 0, 0)), (half, (-arm_swing, 0, 0)), (length, (arm_swing, 0, 0))]
    keys["UpperArm.L"] = [(0, (-arm_swing, 0, 0)), (half, (arm_swing, 0, 0)), (length, (-arm_swing, 0, 0))]
    clip(arm, name, length, keys)
# --- Baked base-colour textures -------------------------------------------------------------
# Procedural, tiling images made here and embedded in the .glb as PNG. Each averages about 0.8
# grey so the game's 1.25 gain keeps the material's colour as it is set; the colour itself is
# the material's base colour factor (a Multiply node in front of the image), which the game
# also draws with alone when the image is missing or on the low quality level.

TEXTURE_SIZE = 256


def _noise(size, cells, seed):
    """Tiling value noise in 0..1: a random grid of `cells` a side, smoothly interpolated."""
    import numpy as np
    rng = np.random.default_rng(seed)
    grid = rng.random((cells, cells))
    t = (np.arange(size) + 0.5) * cells / size
    i0 = np.floor(t).astype(int) % cells
    i1 = (i0 + 1) % cells
    f = t - np.floor(t)
    f = f * f * (3 - 2 * f)
    rows0 = grid[i0][:, i0] * (1 - f)[None, :] + grid[i0][:, i1] * f[None, :]
    rows1 = grid[i1][:, i0] * (1 - f)[None, :] + grid[i1][:, i1] * f[None, :]
    return rows0 * (1 - f)[:, None] + rows1 * f[:, None]


def _fractal(size, seed, octaves=((4, 0.5), (8, 0.25), (16, 0.15), (32, 0.1))):
    total = sum(w for _, w in octaves)
    return sum(_noise(size, c, seed + k) * w for k, (c, w) in enumerate(octaves)) / total


def _pattern(kind, size):
    """Grey levels (size x size, about 0.8 on average) and a faint tint per texel."""
    import numpy as np
    y, x = np.mgrid[0:size, 0:size] / size
    n = _fractal(size, {"wood": 1, "metal": 2, "paint": 3, "bark": 4, "stone": 5, "plaster": 6,
                        "canvas": 7, "rubber": 8, "leaves": 9}[kind])
    if kind == "wood":
        # Planks' grain along V, rings bent by noise, and a darker seam every quarter.
        grain = np.sin((x * 6 + n * 1.8) * 2 * np.pi * 3) * 0.5 + 0.5
        seam = np.minimum(np.abs(((y * 4) % 1) - 0.5) * 40, 1)
        g = 0.66 + grain * 0.16 + n * 0.14
        g = g * (0.72 + 0.28 * seam)
    elif kind == "metal":
        streak = _noise(size, 64, 20)[:, :1].repeat(size, 1)  # brushed along U
        g = 0.72 + streak * 0.1 + n * 0.1
        spots = (_noise(size, 32, 22) > 0.82) * 0.1
        g = g - spots
    elif kind == "paint":
        # Even paint, mottled, with scuffs where the noise runs high.
        scuff = np.clip((_noise(size, 24, 30) - 0.75) * 4, 0, 1)
        g = 0.78 + n * 0.08 - scuff * 0.18
    elif kind == "bark":
        ridges = np.sin((x * 10 + n * 2.5) * 2 * np.pi) * 0.5 + 0.5
        g = 0.6 + ridges * 0.24 + n * 0.12
    elif kind == "stone":
        # Blocks in courses, each its own shade, mortar between.
        row = np.floor(y * 4)
        col = np.floor(x * 2 + row * 0.5)
        shade = (np.sin(row * 12.9898 + col * 78.233) * 43758.5453) % 1
        mortar = np.minimum(np.minimum(np.abs(((y * 4) % 1) - 0.5), np.abs(((x * 2 + row * 0.5) % 1) - 0.5) / 2) * 30, 1)
        g = (0.68 + shade * 0.16 + n * 0.14) * (0.65 + 0.35 * mortar)
    elif kind == "plaster":
        speck = _noise(size, 128, 60)
        g = 0.74 + n * 0.12 + (speck - 0.5) * 0.08
    elif kind == "canvas":
        weave = (np.sin(x * size * np.pi * 0.5) * np.sin(y * size * np.pi * 0.5)) * 0.04
        g = 0.76 + n * 0.1 + weave
    elif kind == "leaves":
        # Clumps of leaves: light tops, dark gaps between them.
        clumps = _noise(size, 32, 90)
        g = 0.55 + clumps * 0.4 + n * 0.12
    else:  # rubber
        tread = (np.abs(((x * 8) % 1) - 0.5) < 0.12) * -0.12
        g = 0.8 + n * 0.06 + tread
    g = g / g.mean() * 0.8
    return np.clip(g, 0, 1)


def texture(kind, size=TEXTURE_SIZE):
    """The image of a pattern ('wood', 'metal', 'paint', 'bark', 'stone', 'plaster', 'canvas',
    'rubber', 'leaves'), made once per file."""
    import numpy as np
    name = "Tex" + kind.capitalize()
    img = bpy.data.images.get(name)
    if img:
        return img
    g = _pattern(kind, size)
    rgba = np.ones((size, size, 4), dtype=np.float32)
    rgba[..., 0] = rgba[..., 1] = rgba[..., 2] = g
    img = bpy.data.images.new(name, size, size, alpha=False)
    img.colorspace_settings.name = "Non-Color"
    img.pixels.foreach_set(rgba.ravel())
    img.file_format = "PNG"
    img.pack()
    return img


def textured(name, rgb, kind, roughness=0.8, metallic=0.0):
    """A material of colour `rgb` over the baked image of `kind`."""
    mat = bpy.data.materials.get(name)
    if mat:
        return mat
    mat = material(name, rgb, roughness, metallic)
    nodes = mat.node_tree.nodes
    links = mat.node_tree.links
    bsdf = nodes["Principled BSDF"]
    tex = nodes.new("ShaderNodeTexImage")
    tex.image = texture(kind)
    mix = nodes.new("ShaderNodeMix")
    mix.data_type = "RGBA"
    mix.blend_type = "MULTIPLY"
    mix.inputs[0].default_value = 1.0
    mix.inputs[6].default_value = (rgb[0], rgb[1], rgb[2], 1.0)
    links.new(tex.outputs["Color"], mix.inputs[7])
    links.new(mix.outputs[2], bsdf.inputs["Base Color"])
    return mat


def glass(name, rgb, alpha=0.6):
    """A see-through material (the game blends it by its alpha)."""
    mat = bpy.data.materials.get(name)
    if mat:
        return mat
    mat = material(name, rgb, 0.1)
    mat.node_tree.nodes["Principled BSDF"].inputs["Alpha"].default_value = alpha
    mat.blend_method = "BLEND"
    return mat


def wheel(name, centre, radius, width, tyre, hub, vertices=16):
    """A wheel as its own object (origin at its centre, the axle along X): a rounded tyre, the
    rim and a hub cap, so the game can spin and steer it."""
    parts = [cylinder(centre, radius, width, "x", tyre, vertices=vertices, bevel=min(0.04, width * 0.2))]
    parts.append(cylinder(centre, radius * 0.55, width * 1.04, "x", hub, vertices=vertices, bevel=0.01))
    parts.append(cylinder(centre, radius * 0.22, width * 1.12, "x", hub, vertices=8, bevel=0.005))
    obj = join(parts, name)
    set_origin(obj, centre)
    return obj


def set_origin(obj, point):
    """Moves `obj`'s origin to `point` (game axes) leaving its mesh where it is."""
    bpy.context.scene.cursor.location = E(*point)
    bpy.ops.object.select_all(action="DESELECT")
    obj.select_set(True)
    bpy.context.view_layer.objects.active = obj
    bpy.ops.object.origin_set(type="ORIGIN_CURSOR")
    obj.select_set(False)
    bpy.context.scene.cursor.location = (0, 0, 0)


def report(name):
    """Prints the triangle count of everything in the file, for the docs."""
    tris = 0
    deps = bpy.context.evaluated_depsgraph_get()
    for o in bpy.data.objects:
        if o.type == "MESH":
            mesh = o.evaluated_get(deps).to_mesh()
            mesh.calc_loop_triangles()
            tris += len(mesh.loop_triangles)
    print("triangles", name, tris)
