/*
 * Draws small scenes with the real renderer into a hidden window and judges them by the pixels of
 * the finished frame. Each case calls Fresh, or Overhead which wraps it, for a new runtime, camera
 * and sun, then adds objects, steps frames and reads colours back through Pixel and Centre.
 * Objects and settings have to be in place before the step, because the picture is the one kept
 * from the last frame. The quality and resolution scale are static and outlive a runtime, so
 * LookTest puts them back after each test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "platform/render/Camera.h"
#include "platform/render/Lamp.h"
#include "platform/render/Light.h"
#include "platform/render/Particles.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "support/RuntimeTest.h"

// The session-bus connection SDL's video opens is never closed by SDL 2.26; it is not ours to
// free, so the leak checker leaves it out.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace fs {
namespace {

using Rgb = glm::ivec3;

// This and kRed have the same green and blue, so red alone tells a box from the background: about
// 230 against about 26.
constexpr glm::vec4 kBackground{0.1f, 0.1f, 0.1f, 1};
constexpr glm::vec4 kRed{0.9f, 0.1f, 0.1f, 1};

// Renders into a hidden window: needs a display (Xvfb will do), else the test is skipped.
class RendererTest : public test::RuntimeTest {
 protected:
  // An empty DISPLAY counts as none, just like an unset one.
  static bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
  }
  // Holds one display connection across the cases: an X server resets when its last client
  // leaves, and a window asked for during the reset is refused.
  //
  // The connection lasts until the process ends, so the libraries SDL loads stay mapped and
  // what they keep for good can be told apart by name (see the leak suppression below).
  static void SetUpTestSuite() {
    if (HasDisplay()) SDL_InitSubSystem(SDL_INIT_VIDEO);
  }
  // Skipping here keeps the test's body from running at all, so no case tries to open a window
  // without a display.
  void SetUp() override {
    if (!HasDisplay()) GTEST_SKIP() << "no DISPLAY: GL rendering is checked under a display server (xvfb-run)";
  }

  // A fresh runtime with a renderer, a camera at the origin looking along +Z over a plain
  // background, and a sun shining the way the camera looks; nullptr (and a failure) when no
  // window can be had.
  Renderer* Fresh() {
    // Throws away the previous case's scene and renderer, so camera_, sun_ and any Renderer
    // pointer from an earlier call must not be used past this point.
    Restart();
    WindowOptions options;
    options.width = 320;
    options.height = 240;
    options.hidden = true;
    // With no wait for the display's refresh, frames run as fast as they can be drawn.
    options.vSyncCount = 0;
    std::string error;
    std::unique_ptr<Renderer> made = Renderer::Create(options, error);
    if (!made) {
      ADD_FAILURE() << error;
      return nullptr;
    }
    // Needed before the first step: Pixel and Centre read the kept frame.
    made->SetKeepLastFrame(true);
    // The runtime takes ownership here, and the pointer returned at the end only borrows the
    // renderer.
    Renderer& renderer = runtime().AddSystem(std::move(made));
    SceneObject& cameraObject = CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    camera_ = &cameraObject.AddComponent<Camera>();
    camera_->clearFlags = Camera::ClearFlags::SolidColor;
    camera_->backgroundColor = kBackground;
    SceneObject& sunObject = CreateObject("Sun");
    sunObject.transform().SetEulerAngles({0, 0, 0});
    sun_ = &sunObject.AddComponent<Light>();
    sun_->color = {1, 1, 1, 1};
    RenderSettings& s = RenderSettings::Current();
    s.fog = false;
    // Equal light from above, the side and below makes the ambient part the same whichever way a
    // face points: 0.2 of white, or 51 of 255.
    s.ambientSkyColor = s.ambientEquatorColor = s.ambientGroundColor = {0.2f, 0.2f, 0.2f, 1};
    return &renderer;
  }

  // The object belongs to the scene. The returned reference lets a case change its layer, material
  // or rotation before the frame is drawn.
  static MeshRenderer& Mesh(PrimitiveKind kind, glm::vec3 position, Material material, glm::vec3 scale = glm::vec3(1)) {
    SceneObject& o = CreateObject("Mesh");
    o.transform().SetPosition(position);
    o.transform().SetLocalScale(scale);
    return o.AddComponent<MeshRenderer>(kind, material);
  }

  // Row 0 is the top of the picture. The coordinates are not checked, so they must lie inside the
  // frame: pixel (160, 120) of a 320 wide frame starts at byte (120 * 320 + 160) * 4 = 154240.
  Rgb Pixel(const Renderer& renderer, int x, int y) const {
    const RgbaImage& image = renderer.lastFrame();
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2]};
  }
  Rgb Centre(const Renderer& renderer) const {
    return Pixel(renderer, renderer.lastFrame().width / 2, renderer.lastFrame().height / 2);
  }
  // Drops alpha and rounds to the nearest byte, so 0.2 becomes 51 and 0.6 becomes 153.
  static Rgb Bytes(glm::vec4 c) { return Rgb(glm::round(glm::vec3(c) * 255.0f)); }

 public:  // the cases' set-up functions adjust them
  Camera* camera_ = nullptr;
  Light* sun_ = nullptr;
};

// Compares channel by channel, so a failure names the one that is off. Rgb holds signed ints,
// which lets a difference go below zero before abs.
void ExpectNear(Rgb actual, Rgb expected, int tolerance) {
  EXPECT_LE(std::abs(actual.r - expected.r), tolerance) << "red " << actual.r << " vs " << expected.r;
  EXPECT_LE(std::abs(actual.g - expected.g), tolerance) << "green " << actual.g << " vs " << expected.g;
  EXPECT_LE(std::abs(actual.b - expected.b), tolerance) << "blue " << actual.b << " vs " << expected.b;
}

TEST_F(RendererTest, CentrePixelShowsWhatStandsBeforeTheCamera) {
  // A scene and the verdict on its centre pixel. The build function runs after Fresh and before
  // the only frame, so it may also move the sun, change the camera or edit the current settings.
  struct Case {
    const char* what;
    std::function<void(RendererTest&)> build;
    std::function<void(Rgb)> check;
  };
  const Case cases[] = {
      {"a lit red box is red",
       [](RendererTest&) { Mesh(PrimitiveKind::Box, {0, 0, 5}, Material::Opaque(kRed)); },
       [](Rgb c) {
         EXPECT_GT(c.r, 150);
         EXPECT_LT(c.g, 60);
         EXPECT_LT(c.b, 60);
       }},
      {"an emissive box keeps its own colour",
       [](RendererTest&) { Mesh(PrimitiveKind::Box, {0, 0, 5}, Material::Emissive({0.2f, 0.6f, 0.8f, 1})); },
       [](Rgb c) { ExpectNear(c, Bytes({0.2f, 0.6f, 0.8f, 1}), 2); }},
      {"ambient alone lights a face the sun does not reach",
       [](RendererTest& t) {
         // Turned half round, the sun lights only the far side, which leaves the visible face with
         // the ambient 0.2 of white, or 51.
         t.sun_->transform().SetEulerAngles({0, 180, 0});  // shining back at the camera
         Mesh(PrimitiveKind::Box, {0, 0, 5}, Material::Opaque({1, 1, 1, 1}));
       },
       [](Rgb c) { ExpectNear(c, Bytes({0.2f, 0.2f, 0.2f, 1}), 2); }},
      {"every primitive faces the camera",
       [](RendererTest&) {
         Mesh(PrimitiveKind::Sphere, {0, 0, 5}, Material::Emissive(kRed));
       },
       [](Rgb c) { ExpectNear(c, Bytes(kRed), 2); }},
      {"a quad faces a camera looking along +Z",
       [](RendererTest&) { Mesh(PrimitiveKind::Quad, {0, 0, 5}, Material::Emissive(kRed)); },
       [](Rgb c) { ExpectNear(c, Bytes(kRed), 2); }},
      {"half-transparent blue over red mixes them",
       [](RendererTest&) {
         Mesh(PrimitiveKind::Box, {0, 0, 6}, Material::Emissive({1, 0, 0, 1}));
         // Half of the red behind comes through, 255 * 0.5, or about 128. The blue is a lit
         // material, so the next line raises the ambient light to bring it near its full colour.
         Mesh(PrimitiveKind::Box, {0, 0, 3}, Material::Transparent({0, 0, 1, 0.5f}), glm::vec3(0.5f));
         RenderSettings::Current().ambientSkyColor = RenderSettings::Current().ambientEquatorColor = {1, 1, 1, 1};
       },
       [](Rgb c) {
         EXPECT_NEAR(c.r, 128, 8);
         EXPECT_NEAR(c.b, 128, 40);  // blue is lit, so a little more or less than its colour
         EXPECT_LT(c.g, 20);
       }},
      {"dense fog hides the box in the fog colour",
       [](RendererTest&) {
         Mesh(PrimitiveKind::Box, {0, 0, 20}, Material::Emissive(kRed));
         RenderSettings& s = RenderSettings::Current();
         s.fog = true;
         s.fogMode = FogMode::Exponential;
         // At density 1 and some 20 units away, exponential fog leaves about exp(-20) of the box's
         // colour, far less than one step of a byte.
         s.fogDensity = 1;
         s.fogColor = {0.5f, 0.6f, 0.7f, 1};
       },
       [](Rgb c) { ExpectNear(c, Bytes({0.5f, 0.6f, 0.7f, 1}), 2); }},
      {"linear fog half way mixes half",
       [](RendererTest&) {
         // A flat quad lies at exactly 10, midway between the fog's start at 5 and its end at 15:
         // (15 - 10) / (15 - 5) = 0.5, so red and blue both come out near 128.
         Mesh(PrimitiveKind::Quad, {0, 0, 10}, Material::Emissive({1, 0, 0, 1}), glm::vec3(4));
         RenderSettings& s = RenderSettings::Current();
         s.fog = true;
         s.fogMode = FogMode::Linear;
         s.fogStartDistance = 5;
         s.fogEndDistance = 15;
         s.fogColor = {0, 0, 1, 1};
       },
       [](Rgb c) {
         EXPECT_NEAR(c.r, 128, 6);
         EXPECT_NEAR(c.b, 128, 6);
       }},
      {"night vision turns the scene green",
       [](RendererTest&) {
         Mesh(PrimitiveKind::Box, {0, 0, 5}, Material::Opaque(kRed));
         RenderSettings::Current().nightVision = true;
       },
       [](Rgb c) {
         EXPECT_GT(c.g, 100);
         EXPECT_LT(c.r, c.g / 2);
         EXPECT_LT(c.b, c.g / 2);
       }},
      {"a layer the camera does not see is not drawn",
       [](RendererTest& t) {
         Mesh(PrimitiveKind::Box, {0, 0, 5}, Material::Emissive(kRed)).gameObject().SetLayer(8);
         // Clears bit 8 alone, so the other layers stay visible and only the box's layer is left
         // out.
         t.camera_->cullingMask = ~(1u << 8);
       },
       [](Rgb c) { ExpectNear(c, Bytes(kBackground), 2); }},
      {"a disabled renderer is not drawn",
       [](RendererTest&) { Mesh(PrimitiveKind::Box, {0, 0, 5}, Material::Emissive(kRed)).enabled = false; },
       [](Rgb c) { ExpectNear(c, Bytes(kBackground), 2); }},
      {"nearer opaque hides farther",
       [](RendererTest&) {
         Mesh(PrimitiveKind::Box, {0, 0, 3}, Material::Emissive({0, 1, 0, 1}));
         // Three times as large as the green box, so that its being hidden comes from depth and
         // not from missing the centre.
         Mesh(PrimitiveKind::Box, {0, 0, 8}, Material::Emissive(kRed), glm::vec3(3));
       },
       [](Rgb c) { ExpectNear(c, {0, 255, 0}, 2); }},
      {"an outlined target shows through a wall",
       [](RendererTest&) {
         // The wall covers the centre and stands nearer, so ordinary depth testing would give
         // white. The check wants the target's own red there, not the yellow of its outline.
         Mesh(PrimitiveKind::Box, {0, 0, 3}, Material::Emissive({1, 1, 1, 1}), {4, 4, 0.2f});
         Mesh(PrimitiveKind::Box, {0, 0, 8}, Material::Emissive(kRed).Outlined({1, 1, 0, 1}));
       },
       [](Rgb c) { ExpectNear(c, Bytes(kRed), 2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new runtime for each row keeps one row's fog, night vision or turned sun from reaching the
    // next.
    Renderer* renderer = Fresh();
    ASSERT_NE(renderer, nullptr);
    c.build(*this);
    StepFrames(1);
    ASSERT_EQ(renderer->lastFrame().width, 320);
    ASSERT_EQ(renderer->lastFrame().height, 240);
    c.check(Centre(*renderer));
  }
}

TEST_F(RendererTest, SkyIsAGradientFromTheHorizonUp) {
  Renderer* made = Fresh();
  ASSERT_NE(made, nullptr);
  Renderer& renderer = *made;
  camera_->clearFlags = Camera::ClearFlags::Skybox;
  SkyMaterial& sky = RenderSettings::Current().skybox;
  sky.topColor = {0, 0, 1, 1};
  sky.horizonColor = {1, 0.5f, 0, 1};
  sky.bottomColor = {0, 1, 0, 1};
  // With exponent 1 the blend follows the sine of the angle above the horizon directly, which
  // makes the half-way values below exact. A sun size of 0 keeps the sun's disc out of the sampled
  // pixels.
  sky.exponent = 1;
  sky.sunSize = 0;
  StepFrames(1);
  ExpectNear(Centre(renderer), Bytes(sky.horizonColor), 3);
  // The top row looks 30 degrees up: half way (sin 30) from the horizon to the top colour.
  ExpectNear(Pixel(renderer, 160, 0), Bytes(glm::mix(sky.horizonColor, sky.topColor, 0.5f)), 4);
  // The bottom row looks 30 degrees down, so it is half horizon and half bottom colour: (0.5,
  // 0.75, 0), or about (128, 191, 0).
  ExpectNear(Pixel(renderer, 160, 239), Bytes(glm::mix(sky.horizonColor, sky.bottomColor, 0.5f)), 4);
}

TEST_F(RendererTest, BoxIsSolidFromEverySide) {
  struct Side {
    const char* what;
    glm::vec3 cameraPosition;
    glm::vec3 cameraEuler;
  };
  // Each camera stands 5 units from the origin and is turned to look back at it. A pitch of 90
  // looks straight down and a yaw of 90 looks along +X.
  const Side sides[] = {
      {"front", {0, 0, -5}, {0, 0, 0}},  {"back", {0, 0, 5}, {0, 180, 0}},   {"left", {-5, 0, 0}, {0, 90, 0}},
      {"right", {5, 0, 0}, {0, -90, 0}}, {"top", {0, 5, 0}, {90, 0, 0}},     {"bottom", {0, -5, 0}, {-90, 0, 0}},
  };
  // Only closed shapes are listed. If a near face were wound the wrong way it would be culled, and
  // the background would show through, since the far faces are seen from behind and culled as
  // well.
  for (const PrimitiveKind kind : {PrimitiveKind::Box, PrimitiveKind::Sphere, PrimitiveKind::Capsule, PrimitiveKind::Cylinder}) {
    for (const Side& side : sides) {
      SCOPED_TRACE(std::string(PrimitiveName(kind)) + " from the " + side.what);
      Renderer* renderer = Fresh();
      ASSERT_NE(renderer, nullptr);
      Mesh(kind, {0, 0, 0}, Material::Emissive(kRed));
      camera_->transform().SetPosition(side.cameraPosition);
      camera_->transform().SetEulerAngles(side.cameraEuler);
      StepFrames(1);
      ExpectNear(Centre(*renderer), Bytes(kRed), 2);
    }
  }
}

TEST_F(RendererTest, TheScopeMakesTheTargetFillMoreOfTheScreen) {
  Renderer* made = Fresh();
  ASSERT_NE(made, nullptr);
  Renderer& renderer = *made;
  Mesh(PrimitiveKind::Box, {0, 0, 20}, Material::Emissive(kRed), glm::vec3(3));
  // Counts the red pixels along the middle row, each true comparison adding 1. It captures by
  // reference, so a call after another step measures the new frame.
  auto redColumns = [&] {
    int n = 0;
    for (int x = 0; x < renderer.lastFrame().width; ++x) n += Pixel(renderer, x, 120).r > 200;
    return n;
  };
  StepFrames(1);
  const int wide = redColumns();
  camera_->fieldOfView = 15;
  StepFrames(1);
  // A count this large keeps the ratio below meaningful, as one column more or less at the box's
  // edge then changes it little.
  EXPECT_GT(wide, 20);
  // Size on screen goes with 1 / tan(half the field of view). From 60 to 15 degrees that is 0.577
  // / 0.132, so the box should look about 4.4 times as wide.
  const float expected = std::tan(glm::radians(30.0f)) / std::tan(glm::radians(7.5f));
  EXPECT_NEAR(static_cast<float>(redColumns()) / static_cast<float>(wide), expected, 0.2f);
}

// A UI of one white rectangle in the middle of the screen that also records the size it was asked
// for. The list is returned by reference and lives in this object, so the object has to outlast
// the frame that draws it.
class OneRect final : public UiDrawSource {
 public:
  glm::vec2 askedFor{0};
  const UiDrawList& BuildDrawList(glm::vec2 screen) override {
    askedFor = screen;
    list_.screenSize = screen;
    list_.commands.resize(1);
    // On a 320 by 240 screen the rectangle runs from (128, 96) to (192, 144), which covers the
    // centre but not the pixel at (150, 60).
    list_.commands[0].min = screen * 0.4f;
    list_.commands[0].max = screen * 0.6f;
    list_.commands[0].color = {1, 1, 1, 1};
    return list_;
  }

 private:
  UiDrawList list_;
};

TEST_F(RendererTest, UiIsDrawnOverTheSceneAtTheScreenSize) {
  Renderer* made = Fresh();
  ASSERT_NE(made, nullptr);
  Renderer& renderer = *made;
  Mesh(PrimitiveKind::Box, {0, 0, 5}, Material::Emissive(kRed));
  OneRect ui;
  renderer.AddUiSource(&ui);
  StepFrames(1);
  EXPECT_EQ(ui.askedFor, glm::vec2(320, 240));
  EXPECT_EQ(renderer.stats().uiCommands, 1);
  ExpectNear(Centre(renderer), {255, 255, 255}, 1);
  ExpectNear(Pixel(renderer, 150, 60), Bytes(kBackground), 2);

  // The source is a local object known to the renderer by its address, so it is taken out before
  // it goes away. The next frame must then show the box again.
  renderer.RemoveUiSource(&ui);
  StepFrames(1);
  ExpectNear(Centre(renderer), Bytes(kRed), 2);
}

}  // namespace
}  // namespace fs

namespace fs {
namespace {

// A camera looking straight down at a white floor, with a block above the camera between the
// floor and a sun overhead: the floor under the centre of the view is in the block's shadow.
class LookTest : public RendererTest {
 protected:
  // The quality is set before Fresh, so the renderer is created with it already in force. Returns
  // nullptr, with the failure already recorded, when there is no window.
  Renderer* Overhead(RenderQuality quality) {
    RenderSettings::quality = quality;
    Renderer* renderer = Fresh();
    if (!renderer) return nullptr;
    camera_->transform().SetPosition({0, 5, 0});
    camera_->transform().SetEulerAngles({90, 0, 0});
    sun_->transform().SetEulerAngles({90, 0, 0});
    Mesh(PrimitiveKind::Plane, {0, 0, 0}, Material::Opaque({1, 1, 1, 1}));
    return renderer;
  }
  // Fresh does not reset these two values, so without this the next test would inherit the last
  // quality and scale used here.
  void TearDown() override {
    RenderSettings::quality = RenderQuality::Medium;
    RenderSettings::resolutionScale = 1;
  }
};

TEST_F(LookTest, TheSunCastsShadowsAboveLowQuality) {
  for (const RenderQuality quality : {RenderQuality::Low, RenderQuality::Medium, RenderQuality::High}) {
    SCOPED_TRACE(std::string(RenderQualityName(quality)));
    Renderer* renderer = Overhead(quality);
    ASSERT_NE(renderer, nullptr);
    // At height 7 the block is behind the camera, which looks down from 5, so it can darken the
    // floor without appearing in the picture.
    Mesh(PrimitiveKind::Box, {0, 7, 0}, Material::Opaque({1, 1, 1, 1}), glm::vec3(3, 0.5f, 3));
    StepFrames(1);
    const Rgb centre = Centre(*renderer);
    const Rgb edge = Pixel(*renderer, 5, 5);  // beyond the block's shadow
    EXPECT_GT(edge.r, 170);
    if (quality == RenderQuality::Low) {
      // Low quality has no shadow map, so the floor under the block is as bright as the floor at
      // the edge.
      EXPECT_GT(centre.r, 170);
    } else {
      EXPECT_LT(centre.r, 90);  // the ambient light only
    }
  }
}

TEST_F(LookTest, ALampLightsTheFloorAroundIt) {
  Renderer* renderer = Overhead(RenderQuality::Low);
  ASSERT_NE(renderer, nullptr);
  sun_->enabled = false;
  RenderSettings& s = RenderSettings::Current();
  // With the sun off and the ambient light at 0.05, about 13 of 255, nearly all the brightness at
  // the centre has to come from the lamp.
  s.ambientSkyColor = s.ambientEquatorColor = s.ambientGroundColor = {0.05f, 0.05f, 0.05f, 1};
  SceneObject& lampObject = CreateObject("Lamp");
  lampObject.transform().SetPosition({0, 1, 0});
  Lamp& lamp = lampObject.AddComponent<Lamp>();
  lamp.color = {1, 0.5f, 0.25f, 1};
  lamp.intensity = 2;
  // The lamp hangs 1 above the floor, and the floor seen at pixel (5, 5) is about 4.7 away from
  // it, just past this range.
  lamp.range = 4;
  StepFrames(1);
  const Rgb centre = Centre(*renderer);
  EXPECT_GT(centre.r, 120);
  // The lamp is twice as strong in red as in green, so white paint under it must take on that
  // tint.
  EXPECT_GT(centre.r, centre.g);
  EXPECT_LT(Pixel(*renderer, 5, 5).r, 30);  // beyond its range
}

TEST_F(LookTest, ABulletHoleIsDarkAtItsMiddleAndSeeThroughAtItsRim) {
  Renderer* renderer = Overhead(RenderQuality::Medium);
  ASSERT_NE(renderer, nullptr);
  // Lying on the floor, its face toward the camera above.
  MeshRenderer& hole = Mesh(PrimitiveKind::Box, {0, 0.01f, 0}, {}, glm::vec3(1.5f, 1.5f, 0.004f));
  // The mark is 1.5 across and so reaches 0.75 from the centre, while row 30, sampled below, looks
  // at floor about 2.2 out. Its height of 0.01 keeps the thin box clear of the floor, so the two
  // do not fight over depth.
  hole.transform().SetEulerAngles({-90, 0, 0});
  hole.material.color = {0.2f, 0.2f, 0.2f, 1};
  hole.material.mode = Material::Mode::Decal;
  StepFrames(1);
  const RgbaImage& image = renderer->lastFrame();
  EXPECT_LT(Centre(*renderer).r, 40);
  // The floor shows around the mark (a quarter of the way from the centre to the side is
  // past the mark's rim at this size and height).
  EXPECT_GT(Pixel(*renderer, image.width / 2, image.height / 8).r, 170);
}

// A slanted edge of a glowing box over the background: only the high level leaves pixels
// between the two colours along it.
TEST_F(LookTest, HighQualitySmoothsEdges) {
  for (const RenderQuality quality : {RenderQuality::Low, RenderQuality::High}) {
    SCOPED_TRACE(std::string(RenderQualityName(quality)));
    RenderSettings::quality = quality;
    Renderer* renderer = Fresh();
    ASSERT_NE(renderer, nullptr);
    // The tilt makes the box's edges cut across pixels. Upright edges could fall between pixels
    // and leave nothing to smooth at any quality.
    Mesh(PrimitiveKind::Box, {0, 0, 5}, Material::Emissive({1, 1, 1, 1}), glm::vec3(2)).transform().SetEulerAngles({0, 0, 30});
    StepFrames(1);
    int between = 0;
    for (int y = 0; y < renderer->lastFrame().height; ++y) {
      for (int x = 0; x < renderer->lastFrame().width; ++x) {
        const int r = Pixel(*renderer, x, y).r;
        // Counts pixels that are clearly neither colour: the background is about 26 and the box
        // 255, so red between about 56 and 225 can only come from blending along an edge.
        between += r > Bytes(kBackground).r + 30 && r < 225;
      }
    }
    if (quality == RenderQuality::Low) {
      EXPECT_EQ(between, 0);
    } else {
      EXPECT_GT(between, 40);
    }
  }
}

TEST_F(LookTest, AScaledViewIsDrawnSmallerAndStretchedOverTheWholeWindow) {
  struct Row {
    RenderQuality quality;
    float scale;
    glm::ivec2 view;
  };
  // The view is the window's size times the scale, and scales under 0.5 are raised to it, so 0.2
  // gives the same 160 by 120 as 0.5.
  const Row rows[] = {{RenderQuality::Low, 1, {320, 240}},
                      {RenderQuality::Low, 0.5f, {160, 120}},
                      {RenderQuality::High, 0.5f, {160, 120}},  // smoothed and stretched in one pass
                      {RenderQuality::Low, 0.2f, {160, 120}}};  // below the range: half
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(RenderQualityName(r.quality)) + " at " + std::to_string(r.scale));
    RenderSettings::quality = r.quality;
    RenderSettings::resolutionScale = r.scale;
    Renderer* renderer = Fresh();
    ASSERT_NE(renderer, nullptr);
    // A red box filling the middle of the view, the background around it.
    Mesh(PrimitiveKind::Box, {0, 0, 5}, Material::Emissive(kRed), glm::vec3(2));
    StepFrames(1);
    EXPECT_EQ(renderer->stats().viewWidth, r.view.x);
    EXPECT_EQ(renderer->stats().viewHeight, r.view.y);
    ASSERT_EQ(renderer->lastFrame().width, 320);
    ASSERT_EQ(renderer->lastFrame().height, 240);
    // The frame keeps the window's size whatever the view's. An unstretched 160 by 120 picture
    // would cover only a quarter of it and miss the centre or a corner. The tolerance is wider
    // than elsewhere because stretching resamples the colours.
    ExpectNear(Centre(*renderer), Bytes(kRed), 12);
    ExpectNear(Pixel(*renderer, 4, 4), Bytes(kBackground), 12);
    ExpectNear(Pixel(*renderer, 315, 235), Bytes(kBackground), 12);
  }
}

TEST_F(LookTest, EffectsDrawOnlyWithARendererAndFadeAway) {
  // Headless: nothing to emit into, nothing happens.
  EmitEffect(ParticleEffect::Explosion, {0, 0, 5});
  Renderer* renderer = Fresh();
  ASSERT_NE(renderer, nullptr);
  EmitEffect(ParticleEffect::Explosion, {0, 0, 5});
  EmitTracer({0, 0, 1}, {0, 0, 60});
  StepFrames(1);
  EXPECT_GT(renderer->stats().particles, 20);
  const Rgb lit = Centre(*renderer);
  EXPECT_GT(lit.r, Bytes(kBackground).r + 60);  // the fire glows over the background
  // Runs 360 frames, enough for the fire, its glow and the tracer to end, after which the centre
  // must be plain background again.
  StepFrames(60 * 6);
  EXPECT_EQ(renderer->stats().particles, 0);
  ExpectNear(Centre(*renderer), Bytes(kBackground), 2);
}

// A model's square facing up under the camera, white, its texture (when given) all red.
void SpawnPlate(bool textured) {
  // Builds the model in memory: one root node, marked by parent -1, and one part attached to it by
  // index 0.
  auto model = std::make_shared<Model>();
  model->nodes.push_back({.name = "Plate", .parent = -1});
  ModelPart part;
  part.node = 0;
  for (const glm::vec2 corner : {glm::vec2(-3, -3), glm::vec2(3, -3), glm::vec2(3, 3), glm::vec2(-3, 3)}) {
    ModelVertex v;
    v.position = {corner.x, 0, corner.y};
    v.normal = {0, 1, 0};
    // Maps the corners onto the whole image: (-3, -3) goes to (0, 0) and (3, 3) to (1, 1).
    v.uv = (corner + 3.0f) / 6.0f;
    part.vertices.push_back(v);
  }
  // The last two triangles repeat the first two in reverse winding, so one pair survives face
  // culling from either side.
  part.indices = {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2};  // both sides
  if (textured) {
    auto image = std::make_shared<ModelImage>();
    image->width = image->height = 4;
    // One RGBA entry for each of the 4 by 4 pixels; the buffer's length must agree with the width
    // and height set above.
    for (int i = 0; i < 16; ++i) image->rgba.insert(image->rgba.end(), {204, 0, 0, 255});
    part.texture = image;
  }
  model->parts.push_back(std::move(part));
  SpawnModel(std::move(model));
}

TEST_F(LookTest, AModelsImageColoursItAboveLowQualityAndWithoutOneItsColourShows) {
  struct Case {
    RenderQuality quality;
    bool textured;
    bool red;  // else the plain white colour
  };
  const Case cases[] = {
      {RenderQuality::Medium, true, true},
      {RenderQuality::High, true, true},
      {RenderQuality::Low, true, false},  // low draws flat colours
      {RenderQuality::Medium, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(RenderQualityName(c.quality)) + (c.textured ? " textured" : " plain"));
    RenderSettings::quality = c.quality;
    Renderer* renderer = Fresh();
    ASSERT_NE(renderer, nullptr);
    // The view is set up here because Overhead would also add a white plane at height 0, the same
    // height as the plate.
    camera_->transform().SetPosition({0, 5, 0});
    camera_->transform().SetEulerAngles({90, 0, 0});
    sun_->transform().SetEulerAngles({90, 0, 0});
    SpawnPlate(c.textured);
    StepFrames(1);
    const Rgb centre = Centre(*renderer);
    // Red is high for the red image and the white colour alike, so the green channel decides which
    // of the two was drawn.
    EXPECT_GT(centre.r, 170);
    if (c.red) {
      EXPECT_LT(centre.g, 60);
    } else {
      EXPECT_GT(centre.g, 170);
    }
  }
}

}  // namespace
}  // namespace fs
