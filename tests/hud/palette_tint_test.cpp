// The colour presets: a marker takes its role's colour in the preset the player picks, on the
// next frame; in every preset a foe's colour stays well apart from a friend's; the preset is
// kept across a relaunch.
#include <glm/glm.hpp>

#include "core/ColourPalette.h"
#include "core/GameSettings.h"
#include "hud/PaletteTint.h"
#include "platform/kits/minimap/MinimapItem.h"
#include "platform/object/SceneObject.h"
#include "support/GameTest.h"

namespace fs::test {
namespace {

class PaletteTintTest : public GameTest {};

TEST_F(PaletteTintTest, AMarkerTakesItsRolesColourInThePickedPresetAtOnce) {
  SceneObject& zombie = CreateObject("ZombieMarker");
  auto& item = zombie.AddComponent<MinimapItem>();
  zombie.AddComponent<PaletteTint>().role = PaletteRole::Zombie;
  const ColourPreset presets[] = {ColourPreset::Deuteranopia, ColourPreset::Protanopia, ColourPreset::Tritanopia,
                                  ColourPreset::Standard};
  for (ColourPreset preset : presets) {
    GameSettings::Set(Setting::ColourPreset, static_cast<float>(preset));
    StepFrames(1);
    EXPECT_EQ(item.color, PaletteColour(PaletteRole::Zombie, preset)) << static_cast<int>(preset);
  }
  // The standard set keeps the zombies' own green; the presets mark them as the foes they are.
  EXPECT_EQ(item.color, glm::vec4(0.45f, 0.85f, 0.25f, 1));
  EXPECT_EQ(PaletteColour(PaletteRole::Zombie, ColourPreset::Protanopia),
            PaletteColour(PaletteRole::Enemy, ColourPreset::Protanopia));

  GameSettings::Set(Setting::ColourPreset, 3);
  Relaunch();
  EXPECT_EQ(PaletteColour(PaletteRole::Enemy), PaletteColour(PaletteRole::Enemy, ColourPreset::Tritanopia));
}

TEST_F(PaletteTintTest, InEveryPresetAFoeStaysApartFromAFriend) {
  const PaletteRole foes[] = {PaletteRole::Enemy, PaletteRole::Soldier, PaletteRole::Zombie};
  const PaletteRole friends[] = {PaletteRole::Pickup, PaletteRole::Player, PaletteRole::Health, PaletteRole::Objective,
                                 PaletteRole::Companion};
  for (int p = 1; p <= 3; ++p) {
    const auto preset = static_cast<ColourPreset>(p);
    for (PaletteRole foeRole : foes) {
      const glm::vec3 foe = PaletteColour(foeRole, preset);
      for (PaletteRole role : friends) {
        EXPECT_GT(glm::distance(foe, glm::vec3(PaletteColour(role, preset))), 0.3f)
            << "preset " << p << " foe " << static_cast<int>(foeRole) << " role " << static_cast<int>(role);
      }
    }
  }
}

}  // namespace
}  // namespace fs::test
