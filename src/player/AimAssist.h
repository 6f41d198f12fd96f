#pragma once
// Aim assistance for the thumbs: a pad's stick or the touch look pad turns slower while the
// view's centre rests on an enemy's body, so a thumb that overshoots a little stays on target.
// The mouse never gets it (a hand on a mouse aims well without). The test is the centre ray's
// first hit, walls and props included, so an enemy behind a wall never slows the turn. Zooming
// in pulls the view gently toward the nearest enemy's body near the centre, when nothing stands
// between.
#include <glm/glm.hpp>

#include "platform/input/InputSystem.h"

namespace fs {

/// The share of the turn kept (1: none taken) at the AimAssist setting's `level` (0 off, 1 low,
/// 2 high) for a player on `device`, looking from `eye` along `forward` (world metres; need not
/// be unit length) out to `range` metres.
float AimAssistTurnScale(glm::vec3 eye, glm::vec3 forward, int level, InputDevice device, float range = 150);

/// The pull of zooming in: where the nearest enemy body within `coneDegrees` of the view's centre
/// lies, as the yaw (positive to the right) and pitch (positive up) in degrees that would centre
/// it; zero when there is none in sight (a wall between), for the mouse, or with the assistance
/// off. The look takes a share of it each frame for a moment after the zoom begins.
glm::vec2 AimAssistPull(glm::vec3 eye, glm::vec3 forward, int level, InputDevice device, float coneDegrees = 8,
                        float range = 150);

/// Whether the first thing the ray from `eye` along `forward` meets within `range` metres is an
/// enemy: a soldier's or a path enemy's body on the NPC layer, or a zombie.
bool EnemyUnderAim(glm::vec3 eye, glm::vec3 forward, float range);

}  // namespace fs
