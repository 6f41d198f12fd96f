#pragma once
// The settings screen: a dialog with a row of tabs over one page each (Controls, Keys, Touch
// layout, Audio, Video, Accessibility, and, where the language chooser lives, Language), built the same for the title panel's option
// button and the pause dialogue's SETTINGS button.
#include <string>

namespace fs {

class Button;
class SceneObject;
class SettingsTabs;
class Transform;

struct SettingsScreen {
  /// The dialog's backdrop: shown to open the screen, hidden to close it.
  SceneObject* root = nullptr;
  SettingsTabs* tabs = nullptr;
  Button* close = nullptr;
  /// The Language page, empty for the caller to fill; null without one.
  Transform* languagePage = nullptr;
  /// The Touch layout page, with its mirror, opacity and reset rows; room is left at its foot
  /// for the caller's own rows (the editor's button in a mission).
  Transform* touchPage = nullptr;
};

/// Builds the screen, closed, under `canvas`, named `name`, its close button `closeName`.
SettingsScreen MakeSettingsScreen(Transform& canvas, std::string name, std::string closeName, bool withLanguage);

}  // namespace fs
