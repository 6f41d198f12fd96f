// The mission's accessibility settings in a real mission: captions of the sounds that matter
// with their arrows on the side the sound came from, the HUD text size, and the view's shake on
// blasts and heavy hits that never moves the aim; each kept across a relaunch.
#include <cmath>
#include <string>
#include <vector>

#include "core/GameSettings.h"
#include "hud/HudTextSize.h"
#include "hud/SoundCaptions.h"
#include "mission/MissionTest.h"
#include "npc/CharacterDamage.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/object/SceneObject.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/kit/CameraShake.h"
#include "player/kit/FPSPlayer.h"
#include "player/kit/LandingSound.h"
#include "scenes/prefabs/PlayerPrefab.h"

namespace fs::test {
namespace {

class HudAccessibilityTest : public MissionTest {
 protected:
  Transform& View() { return Camera::main()->transform(); }
  SoundCaptions& Captions() { return *FindObjectOfType<SoundCaptions>(true); }

  /// A source of `clip` at `offset` metres in the view's own frame (x right, z ahead).
  AudioSource& SoundAt(const char* clip, glm::vec3 offset, bool loop, float spatialBlend = 1) {
    const Transform& view = View();
    SceneObject& object = CreateObject("TestSound");
    object.transform().SetPosition(view.position() + view.right() * offset.x + view.up() * offset.y +
                                   view.forward() * offset.z);
    auto& source = object.AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.clip = SoundBank::Get(clip);
    source.loop = loop;
    source.spatialBlend = spatialBlend;
    source.maxDistance = 40;
    source.Play();
    return source;
  }
  std::vector<SoundCaptions::Shown> Shown() { return Captions().shown(); }
  /// A mission with its soldiers put away, so only the test's sounds are heard.
  void QuietMission(int level) {
    StartMission(0, level);
    for (CharacterDamage* npc : FindObjectsOfType<CharacterDamage>()) npc->gameObject().SetActive(false);
  }
};

TEST_F(HudAccessibilityTest, ACaptionNamesTheSoundAndItsArrowPointsWhereItCameFrom) {
  GameSettings::Set(Setting::Captions, 1);
  Relaunch();
  ASSERT_TRUE(GameSettings::On(Setting::Captions));
  QuietMission(2);
  struct Row {
    const char* what;
    glm::vec3 offset;
    bool right, ahead;
  };
  const Row rows[] = {{"behind-left", {-6, 0, -6}, false, false}, {"ahead-right", {6, 0, 6}, true, true},
                      {"ahead-left", {-3, 0, 8}, false, true}, {"behind-right", {8, 0, -2}, true, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    AudioSource& groan = SoundAt("zombie_groan_1", r.offset, true);
    StepFrames(2);
    const std::vector<SoundCaptions::Shown> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].phrase, "CaptionZombie");
    EXPECT_EQ(shown[0].bearing > 0, r.right);
    EXPECT_EQ(std::abs(shown[0].bearing) < 90, r.ahead);
    // The arrow's tip as drawn: right of the reticle for a sound on the right, above it for one
    // ahead (the screen's y grows downward).
    SceneObject* centre = FindObject("Centre");
    ASSERT_TRUE(centre);
    const glm::vec2 middle = RectTransform::Of(*centre).screenRect().center();
    const Transform& arrow = *Captions().arrows[0];
    ASSERT_TRUE(arrow.gameObject().activeInHierarchy());
    const glm::vec2 tip = arrow.gameObject().GetComponentsInChildren<Image>()[0]->rectTransform().screenRect().center();
    EXPECT_EQ(tip.x > middle.x, r.right);
    EXPECT_EQ(tip.y < middle.y, r.ahead);
    EXPECT_EQ(FindObject("CaptionLine0")->GetComponentInChildren<Text>()->text, "[Zombie groans]");
    // Gone about two seconds after the sound stops.
    Destroy(groan.gameObject());
    Step(SoundCaptions::kLifetime + 0.1);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(arrow.gameObject().activeSelf());
  }
}

TEST_F(HudAccessibilityTest, OnlyTheSoundsThatMatterAreCaptionedNearestFirstAndNoneWhenOff) {
  QuietMission(2);
  struct Row {
    const char* clip;
    bool loop;
    float spatialBlend;
    const char* phrase;  // empty: none
  };
  const Row rows[] = {{"shot_rifle", false, 1, "CaptionGunfire"},   {"explosion", false, 1, "CaptionExplosion"},
                      {"count_tick", false, 1, "CaptionBomb"},     {"engine_loop", true, 1, "CaptionVehicle"},
                      {"shot_rifle", false, 0, ""},  // the player's own gun is 2D
                      {"count_tick", false, 0, ""},  // the score's tick
                      {"footstep_1", false, 1, ""},  {"impact_metal", false, 1, ""}};
  for (const bool on : {false, true}) {
    GameSettings::Set(Setting::Captions, on ? 1.0f : 0.0f);
    for (const Row& r : rows) {
      SCOPED_TRACE(testing::Message() << r.clip << " blend " << r.spatialBlend << (on ? " on" : " off"));
      AudioSource& source = SoundAt(r.clip, {0, 0, 10}, r.loop, r.spatialBlend);
      StepFrames(2);
      const std::vector<SoundCaptions::Shown> shown = Shown();
      if (on && *r.phrase) {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].phrase, r.phrase);
      } else {
        EXPECT_TRUE(shown.empty());
      }
      Destroy(source.gameObject());
      Step(SoundCaptions::kLifetime + 0.1);
    }
  }
  // Several at once stack nearest first; a sound beyond hearing is left out.
  SoundAt("shot_rifle", {0, 0, 30}, false);
  SoundAt("explosion", {-5, 0, 0}, false);
  SoundAt("zombie_groan_2", {0, 0, -12}, true);
  SoundAt("zombie_groan_3", {0, 0, 35}, true);  // past half a groan's reach
  StepFrames(2);
  const std::vector<SoundCaptions::Shown> shown = Shown();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].phrase, "CaptionExplosion");
  EXPECT_EQ(shown[1].phrase, "CaptionZombie");
  EXPECT_NEAR(std::abs(shown[1].bearing), 180, 1) << "the nearer groan, behind";
  EXPECT_EQ(shown[2].phrase, "CaptionGunfire");
}

TEST_F(HudAccessibilityTest, AThrownGrenadeIsCaptionedWhereItLandsAndAgainWhenItBlows) {
  GameSettings::Set(Setting::Captions, 1);
  QuietMission(2);
  const Transform& view = View();
  SceneObject& grenade = MakeGrenade();
  grenade.transform().SetPosition(view.position() - view.right() * 4.0f + glm::vec3(0, 0.5f, 0));
  LandingSound& thud = *grenade.GetComponent<LandingSound>();
  for (int i = 0; i < 120 && !thud.landed(); ++i) StepFrames(1);
  ASSERT_TRUE(thud.landed());
  StepFrames(1);
  std::vector<SoundCaptions::Shown> shown = Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].phrase, "CaptionGrenade");
  EXPECT_NEAR(shown[0].bearing, -90, 15) << "on the left";
  Step(2.5);
  shown = Shown();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0].phrase, "CaptionExplosion");
}

TEST_F(HudAccessibilityTest, TheTextSizeScalesTheHudsLabelsAndIsKeptAcrossARelaunch) {
  StartMission(0, 2);
  // The size a label is drawn at; its text's measured width grows with it (the controller may
  // write a new count meanwhile, so both are measured on the text it shows at the end).
  const auto drawnSize = [](const Text& text) { return text.FittedFontSize(text.rectTransform().sizeDelta); };
  struct Row {
    const char* what;
    Text* text;
    float least, most;  // of the measured width's growth at 1.5
  };
  Text& reloading = *ui().reloadImage->gameObject().GetComponentInChildren<Text>(true);
  Text& kills = *ui().killCounterText;
  // The banner has room to grow all the way; the kill count's place at the top leaves less, so
  // it grows past its rectangle's growth only as far as it still fits.
  const Row rows[] = {{"reload banner", &reloading, 1.5f, 1.5f}, {"kill count", &kills, 1.3f, 1.5f}};
  std::vector<float> atOne;
  for (const Row& r : rows) atOne.push_back(drawnSize(*r.text));
  GameSettings::Set(Setting::HudTextSize, 1.5f);
  StepFrames(1);
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].what);
    const std::string& shown = rows[i].text->text;
    ASSERT_FALSE(shown.empty());
    const float growth = Text::Measure(shown, drawnSize(*rows[i].text)).x / Text::Measure(shown, atOne[i]).x;
    EXPECT_GE(growth, rows[i].least - 0.01f);
    EXPECT_LE(growth, rows[i].most + 0.01f);
    const glm::vec2 needed = Text::Measure(rows[i].text->text, rows[i].text->FittedFontSize(rows[i].text->rectTransform().sizeDelta));
    EXPECT_LE(needed.x, rows[i].text->rectTransform().sizeDelta.x + 0.5f) << "fits its rectangle";
    EXPECT_LE(needed.y, rows[i].text->rectTransform().sizeDelta.y + 0.5f) << "fits its rectangle";
  }

  Relaunch();
  EXPECT_FLOAT_EQ(GameSettings::Get(Setting::HudTextSize), 1.5f);
  StartMission(0, 2);
  EXPECT_FLOAT_EQ(FindObjectOfType<HudTextSize>()->applied(), 1.5f);
  EXPECT_FLOAT_EQ(ui().reloadImage->gameObject().GetComponentInChildren<Text>(true)->FittedFontSize(
                      ui().reloadImage->gameObject().GetComponentInChildren<Text>(true)->rectTransform().sizeDelta),
                  24 * 1.5f);
  // The captions' lines follow it too.
  GameSettings::Set(Setting::Captions, 1);
  SoundAt("explosion", {0, 0, 5}, false);
  StepFrames(2);
  EXPECT_FLOAT_EQ(FindObject("CaptionLine0")->GetComponentInChildren<Text>()->fontSize, Captions().fontSize * 1.5f);

  // Smaller than laid out, and back.
  GameSettings::Set(Setting::HudTextSize, 0.8f);
  StepFrames(1);
  EXPECT_FLOAT_EQ(ui().killCounterText->fontSize, 34 * 0.8f);
  GameSettings::Set(Setting::HudTextSize, 1);
  StepFrames(1);
  EXPECT_FLOAT_EQ(ui().killCounterText->fontSize, 34);
  EXPECT_FALSE(ui().killCounterText->bestFit);
}

TEST_F(HudAccessibilityTest, ABlastNearThePlayerShakesTheViewButNeverTheAim) {
  QuietMission(2);
  Camera& camera = *Camera::main();
  ASSERT_TRUE(CameraShake::instance);
  struct Row {
    const char* what;
    float setting;
    float distance;  // metres from the view
    bool shakes;
  };
  const Row rows[] = {{"near", 1, 3, true},
                      {"near, shake off", 0, 3, false},
                      {"far beyond four radii", 1, 60, false},
                      {"half the setting", 0.5f, 3, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    GameSettings::Set(Setting::CameraShake, r.setting);
    StepFrames(1);
    const glm::vec3 eye = camera.transform().position();
    const glm::vec3 aim = camera.transform().forward();
    CameraShake::Blast(eye + glm::vec3(r.distance, 0, 0), 7);
    StepFrames(3);
    const float angle = glm::length(camera.shakeAngles);
    EXPECT_EQ(angle > 0.01f, r.shakes) << angle;
    EXPECT_LE(angle, CameraShake::instance->maxAngle * r.setting * 1.5f);
    // The drawn view moves; the camera's transform, which the shots are aimed along, does not.
    const glm::mat4 drawn = glm::inverse(camera.ViewMatrix());
    const glm::vec3 drawnForward = glm::normalize(glm::vec3(drawn * glm::vec4(0, 0, 1, 0)));
    EXPECT_EQ(glm::length(drawnForward - camera.transform().forward()) > 1e-4f, r.shakes);
    EXPECT_LT(glm::length(camera.transform().forward() - aim), 1e-4f);
    EXPECT_LT(glm::length(camera.transform().position() - eye), 1e-3f);
    Step(2);
    EXPECT_FLOAT_EQ(glm::length(camera.shakeAngles), 0) << "it wears off";
  }
}

TEST_F(HudAccessibilityTest, HeavyHitsShakeTheViewAndTheSettingIsKeptAcrossARelaunch) {
  GameSettings::Set(Setting::CameraShake, 0.4f);
  Relaunch();
  EXPECT_FLOAT_EQ(GameSettings::Get(Setting::CameraShake), 0.4f);
  GameSettings::Set(Setting::CameraShake, 1);
  QuietMission(2);
  FPSPlayer& player = *FindObjectOfType<FPSPlayer>();
  player.ApplyDamage({.amount = 5});
  StepFrames(1);
  EXPECT_FLOAT_EQ(CameraShake::instance->trauma(), 0) << "a light hit";
  player.ApplyDamage({.amount = 40});
  EXPECT_GT(CameraShake::instance->trauma(), 0.3f);
  StepFrames(1);
  EXPECT_GT(glm::length(Camera::main()->shakeAngles), 0);
}

}  // namespace
}  // namespace fs::test
