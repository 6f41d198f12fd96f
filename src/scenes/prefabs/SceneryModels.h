#pragma once
// Level blocks drawn as scenery models: the levels lay trees out as a green sphere over a slim
// brown cylinder and rocks as grey spheres; those blocks keep their objects and colliders and
// draw the crown, trunk and rock models, scaled to the block and tinted with its colour.
#include <string>

#include "mission/LevelData.h"

namespace fs {

class SceneObject;

/// The model a block is drawn with: "tree_crown" for a green sphere, "tree_trunk" for a brown
/// cylinder at least twice as tall as it is wide, "rock" for a grey sphere at most 6 m across;
/// "" for any other block, which is drawn as its shape.
std::string SceneryModelFor(const LevelBlock& block);

/// Dresses the block's object (made from `block`) with its scenery model, if it has one.
void DressLevelBlock(SceneObject& object, const LevelBlock& block);

}  // namespace fs
