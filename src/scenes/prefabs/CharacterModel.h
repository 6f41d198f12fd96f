#pragma once
// The skinned figure of a character prefab: the model `assets/models/<name>.glb` spawned as
// the prefab's "Model" child, and the prefab's hand-made clips joined with the model clips of
// the same names, so one animator state moves the figure and whatever the prefab keys itself
// (the "Model" object's own lean or fall, the head collider, clip events). When the model is
// missing or broken the prefab builds its primitive body instead and the clips stay as made.
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace fs {

class AnimationClip;
class SceneObject;
class Transform;

/// The name of the object the figure is spawned as, and that the joined clips key it under.
inline constexpr const char* kCharacterModelObject = "Model";

/// True when the model `name` loads.
bool HasCharacterModel(const std::string& name);

/// Spawns the model `name` as a "Model" child of `parent`; nullptr when it does not load.
SceneObject* SpawnCharacterModel(const std::string& name, Transform& parent);

/// `clip` with the curves of the model's clip of the same name added under "Model"; `clip`
/// itself when there is no such model or clip.
std::shared_ptr<const AnimationClip> WithModelClip(const std::shared_ptr<const AnimationClip>& clip, const std::string& name);

/// Draws every part of `figure`'s model whose material is `material` as a light of its own
/// (eyes that glow in the dark).
void MakeGlow(SceneObject& figure, const std::string& material, glm::vec4 colour);

}  // namespace fs
