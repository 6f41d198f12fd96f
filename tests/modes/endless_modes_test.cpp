// The zombie and free modes: hits through the weapons' real dispatch on the real prefabs, the
// spawn-point detector, the kill counters' moments, the coin, replacements on the same path and
// the bike kill.
#include <string>
#include <vector>

#include "core/Constants.h"
#include "modes/Coin.h"
#include "modes/FreeModeCivilians.h"
#include "modes/FreeModeHandler.h"
#include "modes/ModeLinks.h"
#include "modes/ModeStats.h"
#include "modes/ZombieController.h"
#include "modes/ZombieModeHandler.h"
#include "modes/ZombieSpawnPointDetector.h"
#include "platform/pathmove/PathMover.h"
#include "platform/pathmove/WaypointPath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Text.h"
#include "player/PlayerTest.h"
#include "scenes/prefabs/FreeCivilianPrefab.h"
#include "scenes/prefabs/ZombiePrefab.h"

namespace fs::test {
namespace {

// Clear of the range's own targets, so a ray at a zombie or civilian here meets only it.
constexpr glm::vec3 kSpot{40, 0, 30};

class EndlessModeTest : public RangeTest {
 protected:
  void SetUp() override {
    LoadRange();
    Constants::headShotCounter = 0;
    counter = &CreateObject("KillCounter").AddComponent<Text>();
    counter->text = std::to_string(0);
    auto& links = CreateObject("ModeLinks").AddComponent<ModeLinks>();
    links.killCounterText = *counter;
    links.player = player().transform();
    runtime().WakePending();
  }

  WeaponBehavior& rifle() { return *weapons().Slot(2); }
  /// One round of the rifle on `object`'s own collider.
  void Shoot(SceneObject& object, bool secondCast) { rifle().HitObject(RayOn(object), {0, 0, 1}, secondCast); }

  Text* counter = nullptr;
};

// What a shot does to a zombie or a free-mode civilian of 500 hit points, where it lands.
TEST_F(EndlessModeTest, RootBodyChildAndHeadHits) {
  struct Case {
    const char* name;
    bool zombie;
    bool head;        // the head collider (a child) rather than the root's body
    bool secondCast;  // a round passing through: the layer's share only
    int shotsToKill;
    int headShots;
  };
  const Case cases[] = {
      {"zombie body: 350 twice, dead at once", true, false, false, 1, 0},
      {"zombie child collider: 350, two needed", true, true, true, 2, 0},
      {"zombie head: 350 and 1000, a head shot", true, true, false, 1, 1},
      {"civilian body", false, false, false, 1, 0},
      {"civilian child collider", false, true, true, 2, 0},
      {"civilian head", false, true, false, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Constants::headShotCounter = 0;
    SceneObject& root = c.zombie ? MakeZombie(0) : MakeFreeCivilian(0);
    root.transform().SetPosition(kSpot);
    runtime().WakePending();
    auto* zombie = root.GetComponent<ZombieController>();
    auto* civilian = root.GetComponent<FreeModeCivilians>();
    if (civilian) civilian->health = 500;
    auto dead = [&] { return zombie ? zombie->once : civilian->once; };
    StepFrames(1);
    SceneObject& hit = c.head ? root.transform().Find("Head")->gameObject() : root;
    for (int shot = 1; shot <= c.shotsToKill; ++shot) {
      EXPECT_FALSE(dead()) << "before shot " << shot;
      Shoot(hit, c.secondCast);
    }
    EXPECT_TRUE(dead());
    EXPECT_EQ(Constants::headShotCounter, c.headShots);
    Destroy(root);
    StepFrames(1);
  }
}

TEST_F(EndlessModeTest, TheZombieKillCountsAndShowsAtDeathOnceWhateverHitsFollow) {
  auto& handler = CreateObject("ZombieModeHandler").AddComponent<ZombieModeHandler>();
  runtime().WakePending();
  handler.zombiesSpawned = 1;
  SceneObject& root = MakeZombie(1);
  root.transform().SetPosition(kSpot);
  runtime().WakePending();
  StepFrames(1);
  Shoot(root, false);
  EXPECT_EQ(handler.killCount, 1);
  EXPECT_EQ(handler.zombiesSpawned, 0);
  EXPECT_EQ(counter->text, "1");
  // Its dropped coin is out and free of it.
  auto* zombie = root.GetComponent<ZombieController>();
  ASSERT_TRUE(zombie->coin);
  EXPECT_TRUE(zombie->coin->activeSelf());
  EXPECT_EQ(zombie->coin->transform().parent(), nullptr);
  // The head still takes hits until the body goes; the kill stays one.
  Shoot(root.transform().Find("Head")->gameObject(), false);
  EXPECT_EQ(handler.killCount, 1);
  const Ref<SceneObject> body(&root);
  Step(zombie->destroyTime + 0.1);
  EXPECT_FALSE(body);
}

// One falls to a body shot and lies there until its removal; the next rises on the same spot,
// a little further off. A round aimed at the newcomer's head meets that head, not the head of
// the body on the ground, and the kill and the head shot are the newcomer's.
TEST_F(EndlessModeTest, TheHeadGoesDownWithTheBodySoARoundAtTheNextOneMeetsIt) {
  struct Case {
    const char* name;
    SceneObject& (*make)(int);
  };
  const Case cases[] = {{"zombie", MakeZombie}, {"civilian", MakeFreeCivilian}};
  auto health = [](SceneObject& root) -> float& {
    if (auto* zombie = root.GetComponent<ZombieController>()) return zombie->health;
    return root.GetComponent<FreeModeCivilians>()->health;
  };
  auto dead = [](SceneObject& root) {
    if (auto* zombie = root.GetComponent<ZombieController>()) return zombie->once;
    return root.GetComponent<FreeModeCivilians>()->once;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Constants::headShotCounter = 0;
    SceneObject& fallen = c.make(0);
    fallen.transform().SetPosition(kSpot);
    runtime().WakePending();
    health(fallen) = 500;
    StepFrames(1);
    Shoot(fallen, false);
    ASSERT_TRUE(dead(fallen));
    const Transform& fallenHead = *fallen.transform().Find("Head");
    const glm::vec3 standing = fallenHead.position();
    Step(1.2);
    EXPECT_LT(fallenHead.position().y, 0.5f) << "the head lies with the body";
    EXPECT_GT(glm::distance(fallenHead.position(), standing), 1.0f);

    SceneObject& next = c.make(1);
    next.transform().SetPosition(kSpot + glm::vec3(0, 0, 0.3f));
    runtime().WakePending();
    health(next) = 500;
    StepFrames(1);
    const glm::vec3 head = next.transform().Find("Head")->position();
    const glm::vec3 from = head - glm::vec3(0, 0, 5);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(from, {0, 0, 1}, hit, 10, WeaponBehavior::kShotMask, QueryTriggers::Ignore));
    ASSERT_NE(hit.gameObject(), nullptr);
    EXPECT_EQ(hit.gameObject()->name(), "Head");
    EXPECT_EQ(hit.gameObject()->transform().parent(), &next.transform()) << "the round stops in the body on the ground";
    const float fallenHealth = health(fallen);
    rifle().HitObject(hit, {0, 0, 1}, false);
    EXPECT_TRUE(dead(next));
    EXPECT_EQ(Constants::headShotCounter, 1);
    EXPECT_EQ(health(fallen), fallenHealth);
    Destroy(fallen);
    Destroy(next);
    StepFrames(1);
  }
}

TEST_F(EndlessModeTest, TheDetectorStopsAfterTheSixthSpawnPointAndSpawningWaitsForEnough) {
  auto& handler = CreateObject("ZombieModeHandler").AddComponent<ZombieModeHandler>();
  handler.zombies = {[]() -> SceneObject& { return MakeZombie(0); }};
  handler.reInstantiate_Time = 0.5f;
  handler.playerPositions.clear();
  SceneObject& detectorObject = CreateObject("Detector");
  detectorObject.AddComponent<BoxCollider>(glm::vec3(30, 10, 30)).SetTrigger(true);
  auto& detector = detectorObject.AddComponent<ZombieSpawnPointDetector>();
  detectorObject.SetActive(false);
  runtime().WakePending();
  // Two points known: fewer than the three zombies kept, so none is ordered.
  std::vector<SceneObject*> points;
  auto addPoint = [&](glm::vec3 at) {
    SceneObject& point = CreateObject("Point");
    point.SetTag(ZombieSpawnPointDetector::kSpawnPointTag);
    point.transform().SetPosition(at);
    point.AddComponent<SphereCollider>(0.5f).SetTrigger(true);
    points.push_back(&point);
  };
  const glm::vec3 centre = player().transform().position();
  addPoint(centre + glm::vec3(6, 0, 0));
  addPoint(centre + glm::vec3(-6, 0, 0));
  SceneObject& untagged = CreateObject("NotAPoint");
  untagged.transform().SetPosition(centre + glm::vec3(0, 0, 6));
  untagged.AddComponent<SphereCollider>(0.5f).SetTrigger(true);
  detectorObject.SetActive(true);
  Step(2);
  EXPECT_EQ(detector.zombiesSpawnPointList.size(), 2u);
  EXPECT_EQ(handler.zombiesSpawned, 0);
  // Six more come into reach one by one: the list stops at six, and the late ones are never used.
  for (int i = 0; i < 6; ++i) {
    addPoint(centre + glm::vec3(-8 + 3 * i, 0, 8));
    Step(0.1);
  }
  EXPECT_EQ(detector.zombiesSpawnPointList.size(), 6u);
  EXPECT_TRUE(detector.once);
  Step(2);
  EXPECT_EQ(handler.zombiesSpawned, 3);
  EXPECT_EQ(handler.alive(), 3);
  EXPECT_EQ(ModeStats::Current().maxAlive, 3);
  const std::vector<SceneObject*> late(points.end() - 2, points.end());
  for (ZombieController* zombie : FindObjectsOfType<ZombieController>()) {
    for (SceneObject* point : late) {
      EXPECT_GT(glm::distance(zombie->transform().position(), point->transform().position()), 0.01f);
    }
  }
  // A death orders exactly one replacement.
  FindObjectsOfType<ZombieController>().front()->ApplyDamage({.amount = 1000});
  Step(2);
  EXPECT_EQ(handler.zombiesSpawned, 3);
  EXPECT_EQ(handler.killCount, 1);
  EXPECT_EQ(ModeStats::Current().maxAlive, 3);
}

TEST_F(EndlessModeTest, ACoinIsCollectedOnlyByThePlayerOrTheBike) {
  // The handler whose coin text a collected coin shows.
  CreateObject("ZombieModeHandler").AddComponent<ZombieModeHandler>();
  runtime().WakePending();
  struct Case {
    const char* tag;
    bool collected;
  };
  const Case cases[] = {{"Player", true}, {"Bike", true}, {"Untagged", false}, {"Zombie", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    ModeStats::Begin();
    // A coin dropped at rest on the floor, and a body of the tag falling onto it.
    SceneObject& owner = MakeZombie(0);
    owner.transform().SetPosition(kSpot);
    runtime().WakePending();
    SceneObject& coin = owner.transform().GetChild(ZombieController::kCoinChild).gameObject();
    coin.transform().SetParent(nullptr, true);
    coin.SetActive(true);
    Destroy(owner);
    Step(2);
    ASSERT_TRUE(coin.activeSelf());
    SceneObject& toucher = CreateObject("Toucher");
    toucher.SetTag(c.tag);
    toucher.transform().SetPosition(coin.transform().position() + glm::vec3(0, 1.5f, 0));
    toucher.AddComponent<BoxCollider>(glm::vec3(1, 0.5f, 1));
    toucher.AddComponent<Rigidbody>(5.0f);
    Step(1.5);
    EXPECT_EQ(coin.activeSelf(), !c.collected);
    EXPECT_EQ(ModeStats::Current().coinsCollected, c.collected ? 1 : 0);
    Destroy(toucher);
    Destroy(coin);
    StepFrames(1);
  }
}

class FreeModeTest : public EndlessModeTest {
 protected:
  void SetUp() override {
    EndlessModeTest::SetUp();
    handler = &CreateObject("FreeModeHandler").AddComponent<FreeModeHandler>();
    handler->civilians = FreeCivilianTemplates();
    handler->reInstantiate_Time = 1;
    SceneObject& pathObject = CreateObject("Path");
    path = &pathObject.AddComponent<WaypointPath>();
    path->points = {kSpot, kSpot + glm::vec3(0, 0, 8), kSpot + glm::vec3(6, 0, 8)};
    runtime().WakePending();
  }

  FreeModeCivilians& Civilian(float health) {
    SceneObject& root = MakeFreeCivilian(2);
    root.transform().SetPosition(kSpot);
    auto* mover = root.GetComponent<PathMover>();
    mover->path = *path;
    mover->startPoint = 0;
    mover->speed = 0.5f;
    auto* civilian = root.GetComponent<FreeModeCivilians>();
    civilian->health = health;
    runtime().WakePending();
    return *civilian;
  }

  FreeModeHandler* handler = nullptr;
  WaypointPath* path = nullptr;
};

TEST_F(FreeModeTest, TheCountShowsAtRemovalAndOneReplacementTakesTheSamePath) {
  FreeModeCivilians& civilian = Civilian(100);
  StepFrames(2);
  const glm::vec3 start = civilian.startingPosition;
  // A head shot: the layer's share kills, the head rule hits again; still one kill.
  Shoot(civilian.transform().Find("Head")->gameObject(), false);
  EXPECT_TRUE(civilian.once);
  EXPECT_EQ(handler->killCount, 1);
  EXPECT_EQ(counter->text, "0") << "not before the removal";
  Step(civilian.destroyTime - 0.2);
  EXPECT_EQ(counter->text, "0");
  Step(0.4);
  EXPECT_EQ(counter->text, "1");
  // The replacement comes `reInstantiate_Time` later, at the old start, on the same path.
  Step(handler->reInstantiate_Time + 0.2);
  const std::vector<FreeModeCivilians*> now = FindObjectsOfType<FreeModeCivilians>();
  ASSERT_EQ(now.size(), 1u) << "one replacement for one civilian, however many killing hits";
  EXPECT_FALSE(now.front()->once);
  EXPECT_NEAR(glm::distance(now.front()->startingPosition, start), 0, 1e-3);
  const PathMover* mover = now.front()->GetComponent<PathMover>();
  ASSERT_NE(mover, nullptr);
  EXPECT_EQ(mover->path.get(), path);
  EXPECT_EQ(mover->startPoint, 0);
  Step(1);
  EXPECT_TRUE(mover->isMoving());
}

TEST_F(FreeModeTest, TheBikeKillsAtAnyHealthUpToAThousand) {
  struct Case {
    float health;
    bool killed;
  };
  const Case cases[] = {{1, true}, {350, true}, {1000, true}, {1000.5f, false}};
  int kills = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.health);
    FreeModeCivilians& civilian = Civilian(c.health);
    civilian.GetComponent<PathMover>()->playOnStart = false;
    StepFrames(1);
    // The bike's trigger rides into the civilian.
    SceneObject& bike = CreateObject("Bike");
    bike.SetTag(FreeModeCivilians::kBikeTag);
    bike.transform().SetPosition(kSpot + glm::vec3(0, 0.8f, -4));
    bike.AddComponent<BoxCollider>(glm::vec3(0.8f, 1.2f, 2)).SetTrigger(true);
    bike.AddComponent<Rigidbody>().SetKinematic(true);
    StepFrames(2);
    for (int i = 0; i < 30; ++i) {
      bike.transform().SetPosition(bike.transform().position() + glm::vec3(0, 0, 0.2f));
      StepFrames(1);
    }
    EXPECT_EQ(civilian.once, c.killed);
    if (c.killed) ++kills;
    EXPECT_EQ(handler->killCount, kills);
    Destroy(bike);
    Destroy(civilian.gameObject());
    StepFrames(1);
  }
}

}  // namespace
}  // namespace fs::test
