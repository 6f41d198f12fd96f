#pragma once
// Tells the player, once, when their progress cannot be saved: the preference store's report
// turned into a short notice on screen, in the current language.
namespace fs {

class Runtime;

/// The phrase key of the notice.
inline constexpr const char* kCannotSavePhrase = "Progress can't be saved right now";

/// Shows the notice now if the store already could not save while it opened, else as soon as
/// it first cannot.
void WatchSaving(Runtime& runtime);

}  // namespace fs
