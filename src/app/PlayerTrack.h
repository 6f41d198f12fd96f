#pragma once
// Follows the player's view through a run for the report: where the on-foot player stands,
// where the view looks, and how far it has turned in all. Sampled once a frame after
// LateUpdate (the camera is where the frame leaves it); the last sample outlives the mission,
// so a run that ends in the menu still tells what the view did.
#include <cstddef>
#include <optional>

#include <glm/glm.hpp>

#include "platform/object/Ref.h"
#include "platform/runtime/System.h"

namespace fs {

class Runtime;
class Transform;

struct PlayerSample {
  /// The body's feet, metres.
  glm::vec3 position{0};
  /// Heading of the view about world up (0 looks along +z, 90 along +x) and its tilt (up
  /// positive), degrees.
  float yaw = 0;
  float pitch = 0;
  /// Every frame's change of heading, as an absolute value, summed over the run: degrees.
  double turned = 0;
};

class PlayerTrack final : public System {
 public:
  explicit PlayerTrack(Runtime& runtime) : runtime_(runtime) {}

  void Render() override;
  /// The last sample, or none when no player was ever seen.
  const std::optional<PlayerSample>& last() const { return last_; }

 private:
  void Find();

  Runtime& runtime_;
  Ref<Transform> body_;
  Ref<Transform> view_;
  size_t visit_ = 0;   // scenes visited when last looked for a player
  int searchesLeft_ = 0;
  bool followed_ = false;  // `last_` is of the view followed now, so its heading is a base
  std::optional<PlayerSample> last_;
};

}  // namespace fs
