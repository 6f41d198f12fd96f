#pragma once
// The pieces of the menu scene ("MainMenu", and "GunSelection", which opens on the gun panel):
// each builds one panel under the menu canvas and hands its components to the controller.
#include <string>

#include <glm/glm.hpp>

namespace fs {

class _GameManager;

class Button;
class GDRPPopupCallbacks;
class SceneObject;
class Image;
class MenuManager;
class Text;
class Transform;

/// Colours of the menu.
namespace menu_style {
inline constexpr glm::vec4 kBackground{0.09f, 0.11f, 0.08f, 1};
inline constexpr glm::vec4 kPanel{0.16f, 0.19f, 0.13f, 0.96f};
inline constexpr glm::vec4 kStrip{0.05f, 0.06f, 0.04f, 0.92f};
inline constexpr glm::vec4 kAction{0.86f, 0.52f, 0.12f, 1};
inline constexpr glm::vec4 kButton{0.3f, 0.36f, 0.24f, 1};
inline constexpr glm::vec4 kText{0.95f, 0.93f, 0.85f, 1};
inline constexpr glm::vec4 kDim{0.65f, 0.66f, 0.58f, 1};
inline constexpr glm::vec4 kBarBack{0.05f, 0.05f, 0.05f, 0.8f};
inline constexpr glm::vec4 kGold{1.0f, 0.8f, 0.2f, 1};
inline constexpr glm::vec4 kPassed{0.35f, 0.85f, 0.35f, 1};
inline constexpr glm::vec4 kLocked{0.85f, 0.2f, 0.15f, 1};
}  // namespace menu_style

/// A button placed at `position` from `anchor`, `size` canvas units, coloured `color`.
Button& MenuButton(Transform& parent, std::string name, std::string label, glm::vec2 anchor, glm::vec2 position,
                   glm::vec2 size, glm::vec4 color = menu_style::kButton, float fontSize = 26);
Text& MenuLabel(Transform& parent, std::string name, std::string text, glm::vec2 anchor, glm::vec2 position,
                glm::vec2 size, float fontSize = 24);
/// The label of a button made by `MenuButton`.
Text& LabelOf(Button& button);
/// `MenuButton` and `MenuLabel` whose text is the phrase `key` in the current language, kept
/// in step with the language chooser; "{}" in the phrase takes `argument`.
Button& PhraseButton(Transform& parent, std::string name, std::string key, glm::vec2 anchor, glm::vec2 position,
                     glm::vec2 size, glm::vec4 color = menu_style::kButton, float fontSize = 26);
Text& PhraseText(Transform& parent, std::string name, std::string key, glm::vec2 anchor, glm::vec2 position,
                 glm::vec2 size, float fontSize = 24, std::string argument = {});
/// A horizontal bar: a dark back and a filled image over it, returned.
Image& MenuBar(Transform& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
               glm::vec4 fill = menu_style::kGold);
/// A centred dialog card over a dimmed backdrop (the dialog's root, its parent), titled with the
/// phrase `titleKey`; returns the card.
Transform& MenuDialog(Transform& canvas, std::string name, glm::vec2 size, std::string titleKey);

/// The consent dialog of the splash and menu scenes, showing: its text, the privacy link and
/// the two-step accept and OK controls ("AcceptButton", then "OkButton").
GDRPPopupCallbacks& MakeConsentDialog(Transform& canvas);

// The panels, each hidden or shown as the controller starts.
void MakeTopPanel(Transform& canvas, MenuManager& menu);
void MakeTitlePanel(Transform& canvas, MenuManager& menu);
void MakeModePanel(Transform& canvas, MenuManager& menu);
/// `music`: the object holding the menu music, silenced while the story videos play.
/// The level panels with the story videos' player; `gameManager` holds the opening's skip buttons.
void MakeLevelPanels(Transform& canvas, MenuManager& menu, SceneObject& music, _GameManager& gameManager);
void MakeGunPanel(Transform& canvas, MenuManager& menu);
/// The consent dialog, the withdraw question, the coins-for-video dialog and the settings
/// panel with the language chooser (built last: it takes the other panels' labels).
void MakeMenuDialogs(Transform& canvas, MenuManager& menu);

}  // namespace fs
