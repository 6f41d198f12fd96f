#pragma once
// The controller of the splash scene: the maker's logo screen, then the game's title screen,
// 3 s each, the first-run gun flags, then an app-open ad and the main menu.
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class AudioSource;

class SplashScene : public Behaviour {
 public:
  static inline Ref<SplashScene> instance;

  /// The maker's logo screen and the game's title screen.
  Ref<SceneObject> corvaneSplash;
  Ref<SceneObject> gameSplash;
  /// The splash animation's sounds (played through `SplashMusic`).
  Ref<AudioSource> firstSound;
  Ref<AudioSource> secondSound;
  Ref<AudioSource> logoSound;

  void Awake() override;
  void Start() override;

  /// Logo for 3 s, title for 3 s (scaled time), then the app-open ad (when the ad facade has
  /// one) and the main menu.
  Routine LoadMenu();
};

}  // namespace fs
