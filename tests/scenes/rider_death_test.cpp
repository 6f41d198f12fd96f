// A rider dies as a walker does, in the real bike and car levels: stopped among the enemies on
// the road, the soldiers shoot him from the saddle or the seat until his health is gone; then
// the vehicle stops, the mission is recorded lost and the failure dialogue follows with the
// mode's failure event.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "mission/MissionTest.h"
#include "npc/AI.h"
#include "platform/kits/vehicle/WheeledVehicle.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "player/kit/FPSPlayer.h"
#include "vehicles/RiderHarm.h"

namespace fs::test {
namespace {

using RiderDeath = MissionTest;

TEST_F(RiderDeath, StoppedAmongTheEnemiesTheRiderIsShotDeadAndTheFailureDialogueFollows) {
  struct Case {
    int mode;
    const char* failed;
  };
  for (const Case& c : {Case{5, "Chapter_Bike_Mode_Level_2_Fail"}, Case{6, "Chapter_5_Level_2_Fail"}}) {
    SCOPED_TRACE(c.mode);
    Relaunch();
    ResetSession();
    StartMission(c.mode, 1);
    Time::SetTimeScale(1);
    Step(2.5);  // the body on foot is put away
    SceneObject& vehicle = *(c.mode == 5 ? handler().realBike : handler().realCar);
    FPSPlayer& body = *handler().fpsPlayer->GetComponent<FPSPlayer>();
    ASSERT_FALSE(handler().fpsPlayer->activeInHierarchy());
    // He stops on the road 12 m short of the first soldier, facing him.
    AI* first = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (AI* ai : FindObjectsOfType<AI>()) {
      const float d = glm::distance(ai->transform().position(), vehicle.transform().position());
      if (ai->factionNum != 1 && d < nearest) {
        nearest = d;
        first = ai;
      }
    }
    ASSERT_NE(first, nullptr);
    const glm::vec3 soldier = first->transform().position();
    glm::vec3 back = vehicle.transform().position() - soldier;
    back.y = 0;
    const glm::vec3 stop = soldier + glm::normalize(back) * 12.0f + glm::vec3(0, 0.6f, 0);
    vehicle.transform().SetPositionAndRotation(stop, glm::quatLookAt(glm::normalize(-back), glm::vec3(0, 1, 0)));
    vehicle.GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
    const float health = body.hitPoints;
    // Low on health he is offered a revive, as on foot, and turns it down.
    for (int i = 0; i < 600 && !body.dead(); ++i) {
      Press("NoRevive");
      Step(0.5);
    }
    ASSERT_TRUE(body.dead()) << "health " << body.hitPoints << " of " << health;
    EXPECT_TRUE(vehicle.GetComponent<RiderHarm>()->halted());
    Step(1);
    EXPECT_LT(std::abs(vehicle.GetComponent<WheeledVehicle>()->forwardSpeed()), 0.5f);
    ASSERT_FALSE(MissionLog::Missions().empty());
    EXPECT_EQ(MissionLog::Missions().back().outcome, "failed");
    const auto sent = [&] {
      const auto events = Events();
      return std::find(events.begin(), events.end(), c.failed) != events.end();
    };
    for (int i = 0; i < 20 && !sent(); ++i) Step(0.5);
    EXPECT_TRUE(sent());
    EXPECT_TRUE(runtime().GetSystem<UiSystem>()->Locate("Restart")) << "the failure dialogue is up";
  }
}

}  // namespace
}  // namespace fs::test
