#include "core/ColourPalette.h"

#include <array>

#include "core/GameSettings.h"

namespace fs {
namespace {

using Row = std::array<glm::vec4, 8>;  // by PaletteRole

// Okabe–Ito: orange, sky blue, bluish green, yellow, blue, vermillion, reddish purple.
constexpr glm::vec4 kOrange{0.90f, 0.62f, 0.00f, 1}, kSky{0.34f, 0.71f, 0.91f, 1}, kTeal{0.00f, 0.62f, 0.45f, 1},
    kYellow{0.94f, 0.89f, 0.26f, 1}, kBlue{0.00f, 0.45f, 0.70f, 1}, kVermillion{0.84f, 0.37f, 0.00f, 1},
    kPurple{0.80f, 0.47f, 0.65f, 1};

constexpr std::array<Row, 4> kPresets{{
    // Standard: the colours the game has always used.
    {glm::vec4{1, 0, 0, 1}, glm::vec4{0.45f, 0.85f, 0.25f, 1}, glm::vec4{0, 1, 0, 1}, glm::vec4{1, 0.15f, 0.1f, 1},
     glm::vec4{0.3f, 0.9f, 1, 1}, glm::vec4{0.2f, 0.8f, 0.3f, 1}, glm::vec4{1, 0.2f, 0.2f, 1},
     glm::vec4{0.3f, 0.9f, 0.3f, 1}},
    // Deuteranopia (no green cones): red and green merge; foes orange, friends blue.
    {kOrange, kOrange, kSky, kYellow, kSky, kBlue, kOrange, kBlue},
    // Protanopia (no red cones): red darkens toward black; foes the bright yellow.
    {kYellow, kYellow, kSky, kOrange, kSky, kBlue, kYellow, kBlue},
    // Tritanopia (no blue cones): blue and green merge, as do yellow and violet; foes
    // vermillion, friends teal, objectives purple.
    {kVermillion, kVermillion, kTeal, kPurple, kTeal, kTeal, kVermillion, kTeal},
}};

}  // namespace

glm::vec4 PaletteColour(PaletteRole role, ColourPreset preset) {
  return kPresets[static_cast<size_t>(preset)][static_cast<size_t>(role)];
}

glm::vec4 PaletteColour(PaletteRole role) {
  return PaletteColour(role, static_cast<ColourPreset>(static_cast<int>(GameSettings::Get(Setting::ColourPreset))));
}

}  // namespace fs
