#pragma once
// Marks a friendly NPC: the objective arrow never points at one.
#include "platform/object/Behaviour.h"

namespace fs {

class companion : public Behaviour {};

}  // namespace fs
