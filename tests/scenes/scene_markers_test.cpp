// A marker component that carries no behaviour but must sit where the scenes put it.
#include "hud/ZoomImageEnableDisableBannerAd.h"
#include "mission/SceneUIManager.h"
#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "support/GameTest.h"

namespace fs::test {
namespace {

class SceneMarkerTest : public GameTest {};

TEST_F(SceneMarkerTest, EveryMissionScopeImageCarriesItsMarker) {
  for (const char* name : {"GamePlay", "Desert", "NightMode", "FreeZombieMode"}) {
    Load(name);
    ASSERT_TRUE(SceneUIManager::instance) << name;
    const Ref<SceneObject>& scope = SceneUIManager::instance->zoomImage;
    ASSERT_TRUE(scope) << name;
    EXPECT_EQ(scope->name(), "ZoomImage") << name;
    EXPECT_NE(scope->GetComponent<ZoomImageEnableDisableBannerAd>(), nullptr) << name;
  }
}

}  // namespace
}  // namespace fs::test
