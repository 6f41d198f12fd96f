// The minimap kit: icons placed around the followed target, turned with its heading, hidden
// on request, and kept on the rim only when asked.
#include <gtest/gtest.h>

#include "platform/kits/minimap/Minimap.h"
#include "platform/kits/minimap/MinimapItem.h"
#include "platform/object/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "support/RuntimeTest.h"

namespace fs::test {
namespace {

class MinimapTest : public RuntimeTest {
 protected:
  MinimapTest() {
    Image& disc = CreateImage(CreateCanvas("Canvas").transform(), "Map", {0, 0, 0, 1}, Image::Shape::Circle);
    disc.rectTransform().Place({1, 1}, {0, 0}, {200, 200});
    map = &disc.gameObject().AddComponent<Minimap>();
    map->worldRadius = 50;  // 100 canvas units of radius: 2 units a metre
    player = &CreateObject("Player").transform();
    map->SetTarget(player);
  }
  MinimapItem& Item(glm::vec3 position) {
    SceneObject& o = CreateObject("Item");
    o.transform().SetPosition(position);
    return o.AddComponent<MinimapItem>();
  }
  glm::vec2 IconPosition(const MinimapItem& item) {
    Image* icon = map->IconOf(item);
    return icon ? RectTransform::Of(icon->gameObject()).anchoredPosition : glm::vec2(-999);
  }
  int IconCount() {
    int count = 0;
    for (Transform* child : map->transform().children()) count += child->gameObject().name() == "Icon";
    return count;
  }
  Minimap* map;
  Transform* player;
};

TEST_F(MinimapTest, IconsSitAroundTheTargetAndTurnWithIt) {
  struct Case {
    float heading;  // degrees
    bool rotate;
    glm::vec2 expected;
  };
  MinimapItem& enemy = Item({10, 0, 20});
  for (const Case c : {Case{0, true, {20, 40}}, Case{90, true, {-40, 20}}, Case{90, false, {20, 40}}}) {
    SCOPED_TRACE(testing::Message() << c.heading << (c.rotate ? " turning" : " north up"));
    map->rotateWithTarget = c.rotate;
    player->SetEulerAngles({0, c.heading, 0});
    StepFrames(1);
    const glm::vec2 at = IconPosition(enemy);
    EXPECT_NEAR(at.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(at.y, c.expected.y, 1e-3f);
  }
}

TEST_F(MinimapTest, HiddenAndFarItemsHaveNoIconUnlessKeptOnTheRim) {
  MinimapItem& near = Item({0, 0, 10});
  MinimapItem& far = Item({0, 0, 500});
  MinimapItem& objective = Item({0, 0, 500});
  objective.clampToEdge = true;
  StepFrames(1);
  EXPECT_NE(map->IconOf(near), nullptr);
  EXPECT_EQ(map->IconOf(far), nullptr);
  ASSERT_NE(map->IconOf(objective), nullptr);
  EXPECT_NEAR(IconPosition(objective).y, 100 - objective.size / 2, 1e-3f);

  near.Hide();
  StepFrames(1);
  EXPECT_EQ(map->IconOf(near), nullptr);
  near.Show();
  StepFrames(1);
  EXPECT_NE(map->IconOf(near), nullptr);
  // Following another target moves the centre with it.
  map->SetTarget(&far.transform());
  StepFrames(1);
  EXPECT_EQ(map->IconOf(near), nullptr);
  EXPECT_NEAR(glm::length(IconPosition(objective)), 0, 1e-3f);
  // A destroyed item takes its icon with it; the others keep theirs for when they show again.
  const int icons = IconCount();
  Destroy(objective.gameObject());
  StepFrames(2);
  EXPECT_EQ(IconCount(), icons - 1);
}

}  // namespace
}  // namespace fs::test
