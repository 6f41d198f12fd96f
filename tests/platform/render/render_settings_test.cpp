/*
 * Checks the lighting presets as data, then their effect on live scenes. Presets are looked up by
 * name and must satisfy relations between their colours and fog values. The fixture's cases then
 * write through RenderSettings::Current and read back with Peek, which names the scene it looks
 * at. That pair shows which scene a write landed in while another is being built, shown or
 * replaced.
 */
#include <gtest/gtest.h>

#include "platform/render/Light.h"
#include "platform/render/LightingPreset.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/Runtime.h"
#include "support/RuntimeTest.h"

namespace fs {
namespace {

// The weights add up to 1, so white gives 1 and the result stays on the scale of the colour's own
// channels.
float Luminance(const glm::vec4& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

TEST(LightingPreset, EveryNamedPresetIsFoundIgnoringCase) {
  for (const char* name : {"day", "Evening", "NIGHT", "desert", "Snow"}) {
    SCOPED_TRACE(name);
    const LightingPreset* preset = LightingPreset::Find(name);
    ASSERT_NE(preset, nullptr);
    // The sky has its own lookup by name, which must lead to the same sky as the full preset does.
    ASSERT_NE(SkyMaterial::Preset(name), nullptr);
    EXPECT_EQ(SkyMaterial::Preset(name)->name, preset->sky.name);
  }
  EXPECT_EQ(LightingPreset::Find("noon"), nullptr);
  EXPECT_EQ(SkyMaterial::Preset(""), nullptr);
}

// What the looks rely on: fog that melts into the sky's horizon (else fogged objects stand out
// as silhouettes against it), fog that actually thickens with distance, and a night that is
// darker than the day.
TEST(LightingPreset, FogBlendsIntoTheHorizonAndNightIsDark) {
  for (const LightingPreset& p : LightingPreset::All()) {
    SCOPED_TRACE(p.name);
    // The largest single channel difference counts and alpha is left out. A limit of 0.15 is about
    // 38 steps of 255.
    const glm::vec4 gap = glm::abs(p.fogColor - p.sky.horizonColor);
    EXPECT_LT(std::max({gap.r, gap.g, gap.b}), 0.15f);
    if (p.fogMode == FogMode::Linear) {
      EXPECT_LT(p.fogStartDistance, p.fogEndDistance);
    } else {
      EXPECT_GT(p.fogDensity, 0);
    }
  }
  const LightingPreset& day = *LightingPreset::Find("day");
  const LightingPreset& night = *LightingPreset::Find("night");
  // Intensity times luminance compares the light that arrives, so a dim colour with a high
  // intensity cannot pass for night.
  EXPECT_LT(night.lightIntensity * Luminance(night.lightColor), 0.5f * day.lightIntensity * Luminance(day.lightColor));
  EXPECT_LT(Luminance(night.ambientSkyColor), 0.5f * Luminance(day.ambientSkyColor));
  EXPECT_LT(Luminance(night.sky.horizonColor), 0.5f * Luminance(day.sky.horizonColor));
}

class RenderSettingsTest : public test::RuntimeTest {};

TEST_F(RenderSettingsTest, ApplyingAPresetSetsTheSceneAndTheSun) {
  Light& sun = CreateObject("Sun").AddComponent<Light>();
  const LightingPreset& evening = *LightingPreset::Find("evening");
  evening.ApplyTo(RenderSettings::Current(), sun);
  const RenderSettings& s = RenderSettings::Peek(runtime().scenes().GetActiveScene());
  EXPECT_EQ(s.ambientEquatorColor, evening.ambientEquatorColor);
  EXPECT_EQ(s.skybox.name, "evening");
  EXPECT_TRUE(s.fog);
  EXPECT_EQ(sun.color, evening.lightColor);
  EXPECT_EQ(sun.intensity, evening.lightIntensity);
}

// A scene built in the background sets its own lighting without relighting the scene on
// screen, and a scene loaded afresh starts from the defaults again.
TEST_F(RenderSettingsTest, EachSceneKeepsItsOwnSettings) {
  // The builder writes to Current while its scene is being built, so the name must land in "Lit"
  // and not in the scene on screen.
  runtime().scenes().Register("Lit", [](Scene&) { RenderSettings::Current().skybox.name = "built"; });
  runtime().scenes().Register("Other", [](Scene&) {});
  RenderSettings::Current().nightVision = true;

  auto load = runtime().scenes().LoadSceneAsync("Lit");
  // Holding activation back parks the load at 0.9: the scene is built but not active, which is the
  // moment when a leak between the two would show.
  load->allowSceneActivation = false;
  StepFrames(10);
  ASSERT_FLOAT_EQ(load->progress(), 0.9f);
  const Scene& onScreen = runtime().scenes().GetActiveScene();
  EXPECT_TRUE(RenderSettings::Peek(onScreen).nightVision);
  EXPECT_EQ(RenderSettings::Peek(onScreen).skybox.name, "day");

  load->allowSceneActivation = true;
  StepFrames(1);
  // Fetched again, because the active scene is now a different object from onScreen.
  const Scene& lit = runtime().scenes().GetActiveScene();
  ASSERT_EQ(lit.name(), "Lit");
  EXPECT_EQ(RenderSettings::Peek(lit).skybox.name, "built");
  EXPECT_FALSE(RenderSettings::Peek(lit).nightVision);

  // Changes the live scene only. Loading "Lit" again after "Other" runs its builder afresh, so
  // "built" must return and this name must be gone.
  RenderSettings::Current().skybox.name = "changed while playing";
  runtime().scenes().LoadScene("Other");
  StepFrames(1);
  EXPECT_EQ(RenderSettings::Peek(runtime().scenes().GetActiveScene()).skybox.name, "day");
  runtime().scenes().LoadScene("Lit");
  StepFrames(1);
  EXPECT_EQ(RenderSettings::Peek(runtime().scenes().GetActiveScene()).skybox.name, "built");
}

}  // namespace
}  // namespace fs
