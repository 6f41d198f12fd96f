#pragma once
// A model read from a glTF 2.0 file: its node tree, its meshes cut into parts of one material
// each, its skins and its animation clips, already in the game's left-handed axes (glTF's X is
// mirrored on load, which also turns glTF's counter-clockwise front faces into the clockwise
// ones the renderer culls by).
//
//   std::string error;
//   std::shared_ptr<const Model> soldier = LoadModel(AssetFolder() / "models/soldier.glb", error);
//
// Clips animate the nodes by their path of names from the model's root nodes ("Rig/Hips"), as
// `AnimationClip` curves do for any tree of objects, so the nodes are made objects
// (`SpawnModel`) and the clips play through `Animation` or `Animator` like hand-made ones.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/animation/AnimationClip.h"

namespace fs {

struct ModelVertex {
  glm::vec3 position;  // metres, in the space of the part's node (bind space for a skinned part)
  glm::vec3 normal;    // unit length
  glm::vec4 color{1};  // vertex colour, linear RGBA (white without one)
  glm::vec4 joints{0};   // indices into the skin's joints (whole numbers)
  glm::vec4 weights{0};  // sum to 1 on a skinned part, 0 elsewhere
  glm::vec2 uv{0};       // texture coordinates, (0, 0) the image's first texel
};

/// A decoded base-colour image: RGBA, 4 bytes a texel, rows from the image's top (the glTF
/// texture coordinate (0, 0) is its first texel).
struct ModelImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

/// A mesh primitive of one material.
struct ModelPart {
  std::string material;   // the glTF material's name, "" without one
  glm::vec4 color{1};     // base colour factor, linear RGBA
  float roughness = 1;    // 0 polished to 1 matt
  /// The base-colour image the colour multiplies, or nullptr: none, or one that would not
  /// decode (the part then draws with its colour alone).
  std::shared_ptr<const ModelImage> texture;
  std::vector<ModelVertex> vertices;
  std::vector<uint32_t> indices;  // triangles
  int node = -1;  // the node the mesh hangs on
  int skin = -1;  // the skin that bends it, -1 for a rigid part
};

struct ModelNode {
  std::string name;  // unique among its siblings (a repeat is given a "#n" suffix)
  int parent = -1;
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{1};
};

struct ModelSkin {
  std::vector<int> joints;               // node indices
  std::vector<glm::mat4> inverseBind;    // one per joint: model space to the joint's bind space
};

struct Model {
  std::vector<ModelNode> nodes;  // parents before children
  std::vector<ModelPart> parts;
  std::vector<ModelSkin> skins;
  std::vector<std::shared_ptr<const AnimationClip>> clips;  // looping; callers set their own wrap

  /// The node's path of names from its root node, "Rig/Hips/Spine".
  std::string PathOf(int node) const;
  /// The clip of a name, or nullptr.
  std::shared_ptr<const AnimationClip> Clip(const std::string& name) const;
};

/// Reads a .glb or .gltf file. A file that is missing, malformed or refers outside itself
/// (indices out of range, accessors past their buffers, a node with two parents or under
/// itself) gives nullptr and one line in `error` naming the file and the fault. Embedded PNG or
/// JPEG images are decoded (at most 4096 texels a side); one that will not decode leaves its
/// parts untextured, drawn with their colour, and logs one line naming the file and the image.
std::shared_ptr<const Model> LoadModel(const std::filesystem::path& file, std::string& error);

/// The model `assets/models/<name>.glb` of the asset folder, read once and shared. On a fault
/// it logs one line ("model soldier: ...") and gives nullptr, and so on every later call,
/// without reading the file again; callers then build their stand-in shapes.
std::shared_ptr<const Model> GameModel(const std::string& name);

}  // namespace fs
