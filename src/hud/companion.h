#pragma once
// Marks a friendly NPC: the objective arrow never points at one.
#include "platform/object/Component.h"

namespace fs {

class companion : public Component {};

}  // namespace fs
