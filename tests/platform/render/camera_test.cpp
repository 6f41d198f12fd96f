/*
 * Checks how a Camera turns world points into pixels and clip depth, which camera counts as the
 * main one, and in what order cameras draw. Each test places its cameras through MakeCamera, which
 * hangs each on a scene object of its own. The projection cases set no field of view, so they also
 * hold a new camera to 60 degrees. Camera::main and CollectDrawOrder are static and take no
 * camera, so what they return depends on whichever cameras are alive at that moment.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"
#include "support/RuntimeTest.h"

namespace fs {
namespace {

// The centre is (640, 360), where a point straight ahead must land.
constexpr glm::vec2 kScreen{1280, 720};

class CameraTest : public test::RuntimeTest {
 protected:
  // The angles are in degrees. The camera belongs to the new object, so the returned reference is
  // good only until that object is destroyed.
  Camera& MakeCamera(glm::vec3 position, glm::vec3 euler, std::string name = "Camera") {
    SceneObject& o = CreateObject(std::move(name));
    o.transform().SetPosition(position);
    o.transform().SetEulerAngles(euler);
    return o.AddComponent<Camera>();
  }
};

TEST_F(CameraTest, ProjectsKnownPointsOntoTheScreen) {
  struct Case {
    const char* what;
    glm::vec3 cameraPosition;
    glm::vec3 cameraEuler;
    glm::vec3 world;
    glm::vec3 expected;  // pixels from the top left, then metres in front
  };
  // At 60 degrees of vertical field of view a point at height d * tan(30) is on the top edge.
  const float edge = 10 * std::tan(glm::radians(30.0f));
  // The vertical field of view fixes the height, and the width follows from the aspect. At depth
  // 10 the top edge is 5.77 up, so the right edge is 5.77 * 1.78 = 10.26 across.
  const float aspect = kScreen.x / kScreen.y;
  const Case cases[] = {
      {"straight ahead", {0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {640, 360, 10}},
      {"top edge", {0, 0, 0}, {0, 0, 0}, {0, edge, 10}, {640, 0, 10}},
      {"bottom edge", {0, 0, 0}, {0, 0, 0}, {0, -edge, 10}, {640, 720, 10}},
      {"right edge", {0, 0, 0}, {0, 0, 0}, {edge * aspect, 0, 10}, {1280, 360, 10}},
      {"camera moved", {5, 2, -3}, {0, 0, 0}, {5, 2, 7}, {640, 360, 10}},
      {"yawed right: +X is ahead", {0, 0, 0}, {0, 90, 0}, {10, 0, 0}, {640, 360, 10}},
      {"pitched down: below is ahead", {0, 0, 0}, {90, 0, 0}, {0, -10, 0}, {640, 360, 10}},
      {"behind", {0, 0, 0}, {0, 0, 0}, {0, 0, -4}, {640, 360, -4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cameras of earlier cases stay alive, which does no harm as each case asks its own camera.
    const Camera& camera = MakeCamera(c.cameraPosition, c.cameraEuler);
    const glm::vec3 p = camera.WorldToScreenPoint(c.world, kScreen);
    EXPECT_NEAR(p.x, c.expected.x, 0.5f);
    EXPECT_NEAR(p.y, c.expected.y, 0.5f);
    // The depth is signed: a point 4 behind the camera gives -4, which is how a caller can tell it
    // from one in front with the same pixel.
    EXPECT_NEAR(p.z, c.expected.z, 1e-3f);
  }
}

TEST_F(CameraTest, NarrowerFieldOfViewMakesObjectsLarger) {
  Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
  // Screen y grows downwards, so the lower point minus the upper one gives a positive height for a
  // post one unit tall.
  auto onScreenHeight = [&](float fov) {
    camera.fieldOfView = fov;
    return camera.WorldToScreenPoint({0, -0.5f, 20}, kScreen).y - camera.WorldToScreenPoint({0, 0.5f, 20}, kScreen).y;
  };
  const float wide = onScreenHeight(60);
  const float scoped = onScreenHeight(15);
  EXPECT_GT(wide, 0);
  // Size on screen goes with 1 / tan(fov / 2). At distance 20 the post is about 31 pixels tall at
  // 60 degrees and 137 at 15, a ratio of about 4.39.
  EXPECT_NEAR(scoped / wide, std::tan(glm::radians(30.0f)) / std::tan(glm::radians(7.5f)), 1e-3f);
}

TEST_F(CameraTest, ProjectionKeepsNearAndFarInsideTheDepthRange) {
  Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
  camera.nearClipPlane = 0.5f;
  camera.farClipPlane = 200;
  const glm::mat4 clip = camera.ProjectionMatrix(16.0f / 9.0f) * camera.ViewMatrix();
  // The camera sits at the origin looking along +Z, so z is the distance ahead. Dividing by w
  // gives the normalised depth, -1 at the near plane and 1 at the far one.
  auto depth = [&](float z) {
    const glm::vec4 p = clip * glm::vec4(0, 0, z, 1);
    return p.z / p.w;
  };
  EXPECT_NEAR(depth(0.5f), -1, 1e-4f);
  EXPECT_NEAR(depth(200), 1, 1e-4f);
  EXPECT_LT(depth(10), depth(20));  // farther is deeper
}

TEST_F(CameraTest, MainCameraIsTheEnabledTaggedOneElseTheFirst) {
  struct CameraSpec {
    bool tagged;
    bool enabled;
    bool active;
  };
  struct Case {
    const char* what;
    std::vector<CameraSpec> cameras;
    int expected;  // index, -1 for none
  };
  const Case cases[] = {
      {"none", {}, -1},
      {"the only one", {{false, true, true}}, 0},
      {"tagged wins over earlier", {{false, true, true}, {true, true, true}}, 1},
      {"first untagged when none tagged", {{false, true, true}, {false, true, true}}, 0},
      {"disabled tagged is skipped", {{true, false, true}, {false, true, true}}, 1},
      {"inactive tagged is skipped", {{true, true, false}, {false, true, true}}, 1},
      {"all disabled", {{true, false, true}, {false, false, true}}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Camera*> made;
    std::vector<SceneObject*> objects;
    for (const CameraSpec& spec : c.cameras) {
      Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
      camera.enabled = spec.enabled;
      if (spec.tagged) camera.gameObject().SetTag("MainCamera");
      // The object's active flag is separate from the camera's own enabled flag, and either one
      // being off rules the camera out.
      camera.gameObject().SetActive(spec.active);
      made.push_back(&camera);
      objects.push_back(&camera.gameObject());
    }
    EXPECT_EQ(Camera::main(), c.expected < 0 ? nullptr : made[c.expected]);
    // A camera left over from this case could be picked as main in the next, so the objects are
    // destroyed and a frame is run before going on.
    for (SceneObject* o : objects) Destroy(*o);
    StepFrames(1);
  }
}

TEST_F(CameraTest, CamerasDrawInIncreasingDepth) {
  Camera& world = MakeCamera({0, 0, 0}, {0, 0, 0}, "World");
  Camera& gun = MakeCamera({0, 0, 0}, {0, 0, 0}, "Gun");
  Camera& off = MakeCamera({0, 0, 0}, {0, 0, 0}, "Off");
  // World is made first but has the higher depth, so an order by creation would fail here. The
  // disabled camera must be missing from the list, not merely last.
  world.depth = 0;
  gun.depth = -1;
  off.enabled = false;
  std::vector<Camera*> order;
  Camera::CollectDrawOrder(order);
  EXPECT_EQ(order, (std::vector<Camera*>{&gun, &world}));
}

}  // namespace
}  // namespace fs
