#pragma once
// Sits on the scope image in the scene; it has no behaviour of its own.
#include "platform/object/Behaviour.h"

namespace fs {

class ZoomImageEnableDisableBannerAd : public Behaviour {};

}  // namespace fs
