/*
 * Builds a demonstration scene from primitives and plain materials, with one component that keeps
 * it moving. BuildShowcase places the sun, camera, props and figures once, and gives the director
 * references to the sun, the camera and the shapes to be named. From then on the director changes
 * the lighting on a repeating timer and turns the camera in Update. While enabled it is also
 * registered with the renderer as a UI source, and it rebuilds its draw list at each request. Sun
 * and camera are used unchecked, so both must be set before Start and the first Update.
 */
#include "scenes/Showcase.h"

#include <array>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "platform/object/Behaviour.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LightingPreset.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiDrawSource.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/localization/PhraseTables.h"
#include "platform/time/Time.h"

namespace fs {
namespace {

constexpr glm::vec4 kGround{0.34f, 0.46f, 0.27f, 1};
constexpr glm::vec4 kStone{0.62f, 0.60f, 0.56f, 1};
constexpr glm::vec4 kGunMetal{0.16f, 0.17f, 0.18f, 1};
constexpr glm::vec4 kSkin{0.86f, 0.68f, 0.54f, 1};

// The look of one kind of figure. `armed` decides pose and gear together: an armed figure holds a
// gun and wears a helmet, and an unarmed one has its arms hanging or reaching out, depending on
// its skin.
struct Faction {
  const char* name;
  glm::vec4 uniform;
  glm::vec4 skin;
  bool armed;
};
// The order counts: BuildShowcase lines the figures up in it and takes entry 1 for the highlighted
// one behind the wall.
constexpr std::array<Faction, 4> kFactions{{
    {"Player squad", {0.20f, 0.36f, 0.72f, 1}, kSkin, true},
    {"Enemy", {0.66f, 0.20f, 0.16f, 1}, kSkin, true},
    {"Zombie", {0.30f, 0.40f, 0.24f, 1}, {0.52f, 0.68f, 0.42f, 1}, false},
    {"Civilian", {0.90f, 0.74f, 0.22f, 1}, kSkin, false},
}};

// Position, scale and angles are relative to the parent, so a part moves and turns with its
// figure.
SceneObject& Part(const std::string& name, Transform& parent, PrimitiveKind kind, glm::vec3 position,
                  glm::vec3 scale, Material material, glm::vec3 euler = {0, 0, 0}) {
  SceneObject& part = CreateObject(name, &parent);
  part.transform().SetLocalPosition(position);
  part.transform().SetLocalScale(scale);
  part.transform().SetLocalEulerAngles(euler);
  part.AddComponent<MeshRenderer>(kind, material);
  return part;
}

// Unlike Part, this makes an object without a parent, so the values given are world values.
SceneObject& Prop(const std::string& name, PrimitiveKind kind, glm::vec3 position, glm::vec3 scale,
                  Material material, glm::vec3 euler = {0, 0, 0}) {
  SceneObject& prop = CreateObject(name);
  prop.transform().SetPosition(position);
  prop.transform().SetLocalScale(scale);
  prop.transform().SetLocalEulerAngles(euler);
  prop.AddComponent<MeshRenderer>(kind, material);
  return prop;
}

// A standing figure about 1.8 m tall, facing +Z at `position`, turned by `yaw` degrees.
SceneObject& Figure(const Faction& faction, glm::vec3 position, float yaw, bool highlighted) {
  SceneObject& root = CreateObject(faction.name);
  root.transform().SetPosition(position);
  root.transform().SetEulerAngles({0, yaw, 0});
  Transform& t = root.transform();
  // The figure's parts all get their material here, so a highlighted figure is outlined on its
  // limbs and gear as well as its body.
  auto look = [&](glm::vec4 colour) {
    const Material m = Material::Opaque(colour);
    return highlighted ? m.Outlined({1.0f, 0.25f, 0.15f, 1}, 0.035f) : m;
  };
  // The fourth factor is 1 so that the colour darkens while alpha stays as it was: the squad's
  // blue goes from 0.72 to 0.432 and its alpha remains 1.
  const glm::vec4 trousers = faction.uniform * glm::vec4(0.6f, 0.6f, 0.6f, 1);
  Part("LegL", t, PrimitiveKind::Capsule, {-0.12f, 0.45f, 0}, {0.16f, 0.23f, 0.16f}, look(trousers));
  Part("LegR", t, PrimitiveKind::Capsule, {0.12f, 0.45f, 0}, {0.16f, 0.23f, 0.16f}, look(trousers));
  SceneObject& body = Part("Body", t, PrimitiveKind::Capsule, {0, 1.12f, 0}, {0.46f, 0.36f, 0.30f}, look(faction.uniform));
  // Just the body and the head carry tags; limbs, gun and helmet have none.
  body.SetTag("Flesh");
  SceneObject& head = Part("Head", t, PrimitiveKind::Sphere, {0, 1.62f, 0}, {0.26f, 0.28f, 0.26f}, look(faction.skin));
  head.SetTag("Head");
  if (faction.armed) {
    Part("ArmL", t, PrimitiveKind::Capsule, {-0.2f, 1.18f, 0.2f}, {0.12f, 0.2f, 0.12f}, look(faction.uniform), {70, 0, 20});
    Part("ArmR", t, PrimitiveKind::Capsule, {0.22f, 1.16f, 0.18f}, {0.12f, 0.2f, 0.12f}, look(faction.uniform), {75, 0, -10});
    Part("Gun", t, PrimitiveKind::Box, {0.05f, 1.2f, 0.42f}, {0.07f, 0.1f, 0.62f}, look(kGunMetal));
    // Multiplying by 0.8 lowers alpha to 0.8 too, and the added 0.2 brings it back to 1.
    Part("Helmet", t, PrimitiveKind::Sphere, {0, 1.7f, 0}, {0.3f, 0.18f, 0.3f}, look(faction.uniform * 0.8f + glm::vec4(0, 0, 0, 0.2f)));
  } else {
    // An unarmed figure counts as a zombie when its skin differs from kSkin. The exact comparison
    // works because the others use that very constant; a skin typed in by hand, even a close one,
    // would raise the arms.
    const glm::vec3 reach = faction.skin == kSkin ? glm::vec3(0) : glm::vec3(75, 0, 0);  // zombies reach out
    Part("ArmL", t, PrimitiveKind::Capsule, {-0.3f, 1.05f, reach.x > 0 ? 0.22f : 0}, {0.12f, 0.24f, 0.12f}, look(faction.uniform), reach);
    Part("ArmR", t, PrimitiveKind::Capsule, {0.3f, 1.05f, reach.x > 0 ? 0.22f : 0}, {0.12f, 0.24f, 0.12f}, look(faction.uniform), reach);
  }
  return root;
}

// `preset` is the name looked up and `label` the text on screen. The lookup's result is
// dereferenced unchecked, so the name must be one LightingPreset::Find knows.
struct ShowcaseLighting {
  const char* preset;
  const char* label;
  glm::vec3 sunEuler;  // degrees
};
constexpr std::array<ShowcaseLighting, 3> kLightings{{
    {"day", "Day", {50, -35, 0}},
    {"evening", "Evening", {7, 205, 0}},
    {"night", "Night", {40, 30, 0}},
}};

// These must be names LanguageIndex recognises, because its result is dereferenced without a
// check. The text panel grows with the number of entries.
constexpr std::array<std::string_view, 6> kShowcaseLanguages{"Korean", "Arabic", "Hindi", "Chinese",
                                                              "Japanese", "Russian"};

// Cycles the lighting, sways the camera, and draws the scene's UI by hand.
class ShowcaseDirector final : public Behaviour, public UiDrawSource {
 public:
  static constexpr float kCycleSeconds = 2.5f;
  Ref<Light> sun;
  Ref<Camera> camera;
  std::vector<Ref<Transform>> labelled;  // primitives named on screen

  void Start() override {
    // The first lighting is applied at once, since the repeat does not fire until 2.5 seconds have
    // passed. The remainder wraps the index, so it runs 0, 1, 2 and then 0 again.
    Apply(0);
    InvokeRepeating("CycleLighting", kCycleSeconds, kCycleSeconds, [this] { Apply((current_ + 1) % kLightings.size()); });
  }
  void OnEnable() override {
    // Paired with the removal in OnDisable, so the renderer stops asking for a list once this is
    // disabled. Without a renderer both do nothing.
    if (auto* renderer = Runtime::Get().GetSystem<Renderer>()) renderer->AddUiSource(this);
  }
  void OnDisable() override {
    if (auto* renderer = Runtime::Get().GetSystem<Renderer>()) renderer->RemoveUiSource(this);
  }
  void Update() override {
    // The angle is worked out from the time and not added up frame by frame, so the frame rate
    // does not affect it. It swings 9 degrees to either side, and a full swing takes 2 pi / 0.35,
    // about 18 seconds.
    const float yaw = 9.0f * std::sin(static_cast<float>(Time::time()) * 0.35f);
    camera->transform().SetEulerAngles({7, yaw, 0});
  }

  // The list is a member, so the returned reference outlives the call, but its contents last only
  // until the next one, which clears and refills it. Panels are added ahead of the text that lies
  // on them.
  const UiDrawList& BuildDrawList(glm::vec2 screen) override {
    using Kind = UiDrawCommand::Kind;
    using Align = UiDrawCommand::Align;
    list_.screenSize = screen;
    list_.commands.clear();
    const float w = screen.x, h = screen.y;
    const glm::vec4 white{1, 1, 1, 1}, amber{0.95f, 0.62f, 0.18f, 1};
    // Title banner.
    Add(Kind::Rect, {0, 0}, {w, 64}, {0.05f, 0.07f, 0.1f, 0.55f});
    AddText("FIELDSTRIKE  renderer showcase", {0, 0}, {w, 64}, 34, Align::Center, white);
    // Lighting button: pressed by the timer, it names the preset on and shows when the next comes.
    const glm::vec2 bmin{w - 360, h - 96}, bmax{w - 24, h - 28};
    // True for the first quarter of a second after Apply last ran, which gives the button its
    // brief flash.
    const bool pressed = Time::time() - lastCycle_ < 0.25;
    Add(Kind::Rect, bmin, bmax, pressed ? amber : glm::vec4(0.12f, 0.16f, 0.22f, 0.85f)).rounding = 12;
    UiDrawCommand& border = Add(Kind::RectOutline, bmin, bmax, amber);
    border.thickness = 3;
    border.rounding = 12;
    // The text stops 64 short of the button's right edge, leaving 10 before the timer circle,
    // which starts 54 from that edge.
    AddText(fmt::format("Lighting: {}", kLightings[current_].label), bmin + glm::vec2(18, 0), bmax - glm::vec2(64, 0), 26,
            Align::Left, white);
    UiDrawCommand& timer = Add(Kind::Circle, {bmax.x - 54, bmin.y + 16}, {bmax.x - 18, bmin.y + 52}, pressed ? white : amber);
    // The share of the cycle already gone: one second after a change it is 1 / 2.5 = 0.4. The
    // limit holds it at 1 when the next change comes a little late.
    timer.fillAmount = std::min(static_cast<float>((Time::time() - lastCycle_) / kCycleSeconds), 1.0f);
    timer.fill = UiDrawCommand::Fill::Radial360;
    // Names under the primitives.
    for (const Ref<Transform>& t : labelled) {
      if (!t) continue;
      const glm::vec3 base = t->position();
      // The point lies on the ground, 0.9 nearer the camera than the shape's centre. The plinth is
      // 1.6 deep, so its front is 0.8 away and the name starts just clear of it.
      const glm::vec3 p = camera->WorldToScreenPoint({base.x, 0, base.z - 0.9f}, screen);
      // A depth of zero or less means the point is not in front of the camera, and its screen
      // position would be of no use.
      if (p.z <= 0) continue;
      AddText(t->gameObject().name(), {p.x - 80, p.y - 2}, {p.x + 80, p.y + 28}, 22, Align::Center, {1, 1, 1, 0.9f});
    }
    // Crosshair.
    const glm::vec2 c = screen * 0.5f;
    Add(Kind::Line, c - glm::vec2(14, 0), c + glm::vec2(14, 0), {1, 1, 1, 0.8f}).thickness = 2;
    Add(Kind::Line, c - glm::vec2(0, 14), c + glm::vec2(0, 14), {1, 1, 1, 0.8f}).thickness = 2;
    Add(Kind::CircleOutline, c - glm::vec2(24), c + glm::vec2(24), {1, 1, 1, 0.6f}).thickness = 2;
    // Text in the scripts the game ships, each language's own name and its exit question.
    const auto phrases = ShippedPhraseTables();
    // Six languages make the panel end at 84 + 264 + 16 = 364; the last row runs from 312 to 352.
    Add(Kind::Rect, {24, 84}, {500, 84 + 44.0f * kShowcaseLanguages.size() + 16}, {0.05f, 0.07f, 0.1f, 0.55f})
        .rounding = 8;
    for (size_t i = 0; i < kShowcaseLanguages.size(); ++i) {
      const int language = *LanguageIndex(kShowcaseLanguages[i]);
      const float top = 92 + 44.0f * static_cast<float>(i);
      AddText(std::string(kLanguages[language].nativeName), {36, top}, {150, top + 40}, 24,
              Align::Left, amber);
      AddText(phrases->byLanguage[language].at("Would You Like To Exit"), {150, top},
              {488, top + 40}, 24, Align::Left, white);
    }
    // A health bar in the corner.
    AddText("Health", {24, h - 96}, {344, h - 62}, 24, Align::Left, white);
    Add(Kind::Rect, {24, h - 60}, {344, h - 32}, {0, 0, 0, 0.5f}).rounding = 6;
    UiDrawCommand& health = Add(Kind::Rect, {28, h - 56}, {340, h - 36}, {0.3f, 0.85f, 0.35f, 1});
    health.rounding = 4;
    // A fixed fill for display; no health value is read.
    health.fillAmount = 0.72f;
    return list_;
  }

 private:
  // Use the returned reference before the next Add, because growing the list may move its
  // commands. The callers set thickness, rounding or fill straight away for that reason.
  UiDrawCommand& Add(UiDrawCommand::Kind kind, glm::vec2 min, glm::vec2 max, glm::vec4 colour) {
    UiDrawCommand& c = list_.commands.emplace_back();
    c.kind = kind;
    c.min = min;
    c.max = max;
    c.color = colour;
    return c;
  }
  void AddText(std::string text, glm::vec2 min, glm::vec2 max, float size, UiDrawCommand::Align align, glm::vec4 colour) {
    UiDrawCommand& c = Add(UiDrawCommand::Kind::Text, min, max, colour);
    c.text = std::move(text);
    c.fontSize = size;
    c.align = align;
  }

  // Index and time are recorded together, so the button's label, its flash and the timer circle
  // agree with the lighting in force. The sun's angles are set after the preset, so they hold
  // whatever the preset does to the sun.
  void Apply(size_t index) {
    current_ = index;
    lastCycle_ = Time::time();
    const ShowcaseLighting& l = kLightings[index];
    LightingPreset::Find(l.preset)->ApplyTo(RenderSettings::Current(), *sun);
    sun->transform().SetEulerAngles(l.sunEuler);
  }

  size_t current_ = 0;
  double lastCycle_ = 0;
  UiDrawList list_;
};

}  // namespace

void BuildShowcase(Scene&) {
  // 1. Sun and camera.
  SceneObject& sunObject = CreateObject("Sun");
  Light& sun = sunObject.AddComponent<Light>();
  SceneObject& cameraObject = CreateObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.transform().SetPosition({0, 2.1f, -2.5f});
  Camera& camera = cameraObject.AddComponent<Camera>();

  // 2. Ground and every primitive on a plinth, named on screen.
  Prop("Ground", PrimitiveKind::Plane, {0, 0, 40}, {16, 1, 16}, Material::Opaque(kGround));
  SceneObject& director = CreateObject("Showcase");
  ShowcaseDirector& d = director.AddComponent<ShowcaseDirector>();
  d.sun = sun;
  d.camera = camera;
  const std::array<std::pair<PrimitiveKind, glm::vec4>, 5> shapes{{
      {PrimitiveKind::Box, {0.85f, 0.33f, 0.22f, 1}},
      {PrimitiveKind::Sphere, {0.25f, 0.55f, 0.85f, 1}},
      {PrimitiveKind::Capsule, {0.9f, 0.78f, 0.25f, 1}},
      {PrimitiveKind::Cylinder, {0.55f, 0.3f, 0.7f, 1}},
      {PrimitiveKind::Quad, {0.9f, 0.9f, 0.92f, 1}},
  }};
  for (size_t i = 0; i < shapes.size(); ++i) {
    // Gives -6, -3, 0, 3 and 6, a row centred in front of the camera.
    const float x = -6.0f + 3.0f * static_cast<float>(i);
    const auto [kind, colour] = shapes[i];
    Prop(fmt::format("Plinth{}", i), PrimitiveKind::Box, {x, 0.2f, 6}, {1.6f, 0.4f, 1.6f}, Material::Opaque(kStone));
    // The shape is scaled by 0.7, so its height is too. Its centre goes half that height above the
    // plinth's top at 0.4: a primitive 1 tall is centred at 0.4 + 0.35 = 0.75.
    const float height = PrimitiveSize(kind).y * 0.7f;
    const float sink = kind == PrimitiveKind::Quad ? -0.1f : 0;  // stands the quad on its edge
    SceneObject& shape = Prop(std::string(PrimitiveName(kind)), kind, {x, 0.4f + height * 0.5f + sink, 6}, glm::vec3(0.7f),
                              Material::Opaque(colour), kind == PrimitiveKind::Box ? glm::vec3(0, 30, 0) : glm::vec3(0));
    d.labelled.push_back(shape.transform());
  }

  // 3. Figures in faction colours; the enemy behind the wall is a highlighted target.
  for (size_t i = 0; i < kFactions.size(); ++i) {
    const float x = -4.5f + 3.0f * static_cast<float>(i);
    // Figures face +Z when unturned, so about 180 degrees turns them to the camera. The yaws are
    // 162, 174, 186 and 198, fanned evenly around that.
    Figure(kFactions[i], {x, 0, 10}, 180 + 12.0f * (static_cast<float>(i) - 1.5f), false);
  }
  Prop("Wall", PrimitiveKind::Box, {6.8f, 1.1f, 8.6f}, {3.2f, 2.2f, 0.4f}, Material::Opaque(kStone * 0.85f + glm::vec4(0, 0, 0, 0.15f)));
  // The wall covers x from 5.2 to 8.4, is 2.2 high and ends at z = 8.8, so a figure at x = 7, z =
  // 10 stands behind it.
  Figure(kFactions[1], {7.0f, 0, 10.0f}, 200, true);

  // 4. Glass, a lamp, and a row of trees fading into the fog.
  Prop("Glass", PrimitiveKind::Box, {-6.5f, 1.2f, 9}, {1.4f, 2.4f, 1.4f}, Material::Transparent({0.55f, 0.8f, 0.95f, 0.35f}));
  Prop("LampPost", PrimitiveKind::Cylinder, {-8.5f, 1.5f, 15}, {0.15f, 1.5f, 0.15f}, Material::Opaque(kGunMetal));
  Prop("Lamp", PrimitiveKind::Sphere, {-8.5f, 3.2f, 15}, {0.55f, 0.55f, 0.55f}, Material::Emissive({1.0f, 0.9f, 0.55f, 1}));
  for (int i = 0; i < 24; ++i) {
    // Three rows of eight trees, scattered by remainders and not by random numbers, so the layout
    // is the same on every run. For i = 9, x is -40 + 11.4 + 3 = -25.6, z is 24 + 22 + 5 = 51 and
    // the height is 3 + 1 = 4.
    const float x = -40.0f + 80.0f * static_cast<float>(i % 8) / 7.0f + static_cast<float>((i * 7) % 5);
    const float z = 24.0f + 22.0f * static_cast<float>(i / 8) + static_cast<float>((i * 13) % 7);
    const float height = 3.0f + static_cast<float>((i * 5) % 4);
    Prop(fmt::format("Trunk{}", i), PrimitiveKind::Cylinder, {x, height * 0.25f, z}, {0.4f, height * 0.25f, 0.4f},
         Material::Opaque({0.36f, 0.25f, 0.16f, 1}));
    // The crown is centred 1.2 above half the tree's height, so a height of 4 puts it at 3.2.
    Prop(fmt::format("Crown{}", i), PrimitiveKind::Sphere, {x, height * 0.5f + 1.2f, z}, {2.6f, 3.0f, 2.6f},
         Material::Opaque({0.18f, 0.42f, 0.2f, 1}));
  }
}

}  // namespace fs
