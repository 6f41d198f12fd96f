#include <gtest/gtest.h>

#include "platform/kits/minimap/Minimap.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "VehicleRangeTest.h"

namespace fs::test {
namespace {

class Parking : public VehicleRangeTest {
 protected:
  /// Mounted on the bike at its parked spot.
  void Mount() {
    OpenAndBoard(true, 0.5);
    ASSERT_TRUE(switcher().isBike_Controller);
  }
  SwitchControllerDetection& detector() { return *bike().GetComponent<SwitchControllerDetection>(); }
  Image& fill() { return *detector().parkingImage; }
};

// The bike ridden into the bay: the fill grows while it stays, empties when it leaves and
// starts from nothing on the next entry; full, the rider is handed back to foot beside it.
TEST_F(Parking, HoldingTheBikeInTheBayFillsTheImageAndHandsThePlayerBackToFoot) {
  Mount();
  // Ride in under power from a few metres short of the bay.
  bike().transform().SetPosition(kRangeParkingBay + glm::vec3(0, 0.6f, -6));
  Input::Scripted().HoldButton("Throttle");
  Drive(3, [&] { return !detector().isParking; });
  Input::Scripted().ReleaseButton("Throttle");
  // The handbrake stops it there (the brake would back it out again once it stood).
  Input::Scripted().HoldButton("Handbrake");
  ASSERT_TRUE(detector().isParking) << "the bike reached the bay";
  Step(1);
  Input::Scripted().ReleaseButton("Handbrake");
  const float after1s = fill().fillAmount;
  EXPECT_NEAR(after1s, detector().parkingImageFillSpeed * 1, 0.1f);

  // Out of the bay before it is full: empty again, and the next entry starts from nothing.
  bike().transform().SetPosition(kRangeParkingBay + glm::vec3(0, 0.6f, -10));
  StepFrames(3);
  EXPECT_FALSE(detector().isParking);
  EXPECT_EQ(fill().fillAmount, 0);
  bike().transform().SetPosition(kRangeParkingBay + glm::vec3(0, 0.6f, 0));
  StepFrames(3);
  EXPECT_TRUE(detector().isParking);
  EXPECT_LT(fill().fillAmount, 0.1f);

  // Held there until full.
  Input::Scripted().HoldButton("Handbrake");
  Drive(1.5 / detector().parkingImageFillSpeed, [&] { return !detector().isParked; });
  Input::Scripted().ReleaseButton("Handbrake");
  ASSERT_TRUE(detector().isParked);
  StepFrames(1);
  EXPECT_TRUE(switcher().isRFPS_Controller);
  ExpectOneController();
  EXPECT_FALSE(fill().gameObject().activeSelf());
  EXPECT_FALSE(detector().parkingTrigger->activeSelf()) << "the bay closes";
  EXPECT_TRUE(body().activeSelf());
  EXPECT_LT(glm::distance(glm::vec2(body().transform().position().x, body().transform().position().z),
                          glm::vec2(kRangeParkingBay.x, kRangeParkingBay.z)),
            3.0f)
      << "the player stands where the bike was parked";
  Minimap* map = detector().bl_MiniMap_Script.get();
  ASSERT_TRUE(map);
  EXPECT_EQ(map->target(), &body().transform()) << "the minimap follows the player on foot again";
}

// The map follows the bike while it is ridden, and the player on foot once he gets off, each
// time he mounts and leaves it.
TEST_F(Parking, TheMinimapFollowsTheRiddenBikeAndThePlayerOnFoot) {
  Mount();
  Minimap& map = *detector().bl_MiniMap_Script;
  for (int ride = 0; ride < 2; ++ride) {
    SCOPED_TRACE(ride);
    EXPECT_EQ(map.target(), &bike().transform());
    Tap("Get Off");
    EXPECT_EQ(map.target(), &body().transform());
    Input::Scripted().TapKey(KeyCode::Space);
    StepFrames(2);
    ASSERT_TRUE(switcher().isBike_Controller);
  }
}

}  // namespace
}  // namespace fs::test
