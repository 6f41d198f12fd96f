#pragma once
// The story clips as scripted cinematics on our own levels: where the camera flies, who walks
// where, what blows up and what is heard, second by second. `--render-clip NAME FILE` draws
// one of them frame by frame and writes the clip file the game plays (scripts/make_clips makes
// them all).
#include <span>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace fs {

class Scene;

struct CinematicKey {
  double time;        // seconds into the clip
  glm::vec3 eye;      // camera position, metres
  glm::vec3 target;   // where it looks, metres
  float fieldOfView;  // degrees
};

struct CinematicActor {
  int faction;  // 1 our squad (the captain among them), 2 the enemy
  glm::vec3 position;
  float yaw;  // degrees
};

/// Actor `actor` walks from where it stands to `to` between `start` and `end`.
struct CinematicWalk {
  int actor;
  double start, end;
  glm::vec3 to;
};

struct CinematicEvent {
  enum class Kind { Shot, Explosion, BridgeDown, Talk };
  Kind kind;
  double time;
  glm::vec3 position{0};  // Explosion: where; Shot and Talk: ignored
  int actor = -1;         // Shot and Talk: who
};

struct CinematicSound {
  double time;
  std::string_view clip;  // a SoundBank name
  float gain;
};

/// A subtitle line: phrase-table key shown from `from` to `to` (seconds into the clip).
struct CinematicLine {
  double from, to;
  std::string_view key;
};

struct CinematicScript {
  std::string_view name;  // also the clip's file name: assets/video/<name>.webm
  int level;              // index of the chapter 1 level whose place is filmed
  double length;          // seconds
  bool bridge;            // the level's bridge stands in the picture
  std::vector<CinematicKey> camera;
  std::vector<CinematicActor> actors;
  std::vector<CinematicWalk> walks;
  std::vector<CinematicEvent> events;
  /// Heard beside the events' own sounds (shots, blasts) and the music under it all.
  std::vector<CinematicSound> sounds;
  std::vector<CinematicLine> lines;
};

/// Every story clip, in the order the cut-scene player holds them (opening, conversation,
/// level 2's, level 3's).
std::span<const CinematicScript> Cinematics();
/// The script of `name`, or nullptr.
const CinematicScript* FindCinematic(std::string_view name);
/// The name of the scene that films `script`.
std::string CinematicSceneName(const CinematicScript& script);
/// Builds the scene that films `script`: the level's place, the actors, the camera and the
/// director that runs the script on the scaled clock.
void BuildCinematicScene(Scene& scene, const CinematicScript& script);
/// The clip's sound track: music under it and every cue, mixed at 44.1 kHz stereo.
std::vector<float> MixCinematicSound(const CinematicScript& script);

}  // namespace fs
