/*
 * Plays short scripted scenes and mixes their soundtracks, both from the same static list of
 * scripts. `BuildCinematicScene` sets up the sun, camera, level, optional bridge and actors, then
 * hands them to a `CinematicDirector`, which each frame derives the camera and walkers from the
 * time since the level loaded and fires the events that have come due. `MixCinematicSound` works
 * apart from the scene: it renders the script's cues, and the sounds of its shots and blasts, into
 * a sample buffer. Actors are known by their index in the script, so that order has to hold
 * throughout.
 */
#include "scenes/Cinematics.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "mission/LevelData.h"
#include "mission/props/ExplosionEffect.h"
#include "platform/animation/Animation.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundBank.h"
#include "platform/object/Behaviour.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LightingPreset.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "scenes/LevelContent.h"
#include "scenes/prefabs/MissionProps.h"
#include "scenes/prefabs/Soldier.h"

namespace fs {
namespace {

using Kind = CinematicEvent::Kind;

// Chapter 1's place: the bridge over the river of levels 3 and 4 lies across it here.
constexpr glm::vec3 kBridge{22, 0, -5};
// The column of "bridge_down" walks along X, from about 38 to 16, and so passes over the bridge's
// centre at x = 22.
constexpr float kBridgeYaw = 90;

// Each script gives its name, level index, length in seconds and bridge flag, then camera keys,
// actors, walks, events, sounds and subtitles. Camera keys and events must be listed in rising
// time, because the director scans them in order; sounds are sorted later. Walks and events name
// an actor by its place in the actor list, so inserting an actor in the middle shifts the indices
// after it.
std::vector<CinematicScript> MakeScripts() {
  std::vector<CinematicScript> s;
  // The opening: over the valley, the enemy patrol, our squad moving up, the first blast.
  s.push_back({"opening", 0, 27, false,
               {{0, {-40, 30, -62}, {0, 0, 8}, 55},
                {7, {-14, 14, -34}, {0, 0, 10}, 55},
                {8, {-7, 2.2f, 2}, {0, 1.4f, 14}, 50},
                {14, {4, 2.6f, 0}, {1, 1.3f, 11}, 50},
                {15, {0.5f, 1.8f, -36}, {0, 1.2f, -20}, 60},
                {20, {0.5f, 2.2f, -22}, {3, 1.5f, 8}, 60},
                {21, {-10, 6, -14}, {5, 1, 14}, 55},
                {27, {-22, 24, -40}, {5, 1, 14}, 55}},
               {{2, {-9, 0, 22}, 140}, {2, {-6, 0, 24}, 150}, {2, {0.81f, 0, 10.95f}, 180},
                {1, {-2, 0, -32}, 0}, {1, {2, 0, -33}, 0}, {1, {0, 0, -35}, 0}},
               {{0, 6, 20, {7, 0, 9}}, {1, 6, 20, {9, 0, 11}}, {3, 14, 21, {-2, 0, -16}}, {4, 14, 21, {2, 0, -17}},
                {5, 14, 21, {0, 0, -19}}},
               {{Kind::Shot, 16.5, {}, 3}, {Kind::Shot, 17.2, {}, 0}, {Kind::Shot, 18, {}, 4}, {Kind::Shot, 18.6, {}, 1},
                {Kind::Explosion, 20.5, {6, 0.5f, 13}}, {Kind::Explosion, 22.5, {-3, 0.5f, 21}}},
               {{6, "footstep_1", 0.3f}, {6.5, "footstep_2", 0.3f}, {7, "footstep_3", 0.3f}, {14.2, "footstep_4", 0.4f},
                {14.6, "footstep_1", 0.4f}, {15, "footstep_2", 0.4f}, {15.4, "reload", 0.6f}},
               {{1.5, 6.5, "The enemy crossed the border at dawn."},
                {8.5, 13.5, "Our squad is the last line in this valley."},
                {21, 26, "The war begins today."}}});
  // The conversation: the captain briefs the player before the first mission.
  s.push_back({"conversation", 1, 17, false,
               {{0, {1.9f, 1.8f, -29.8f}, {0, 1.55f, -24}, 45},
                {8.5, {1.6f, 1.75f, -28.9f}, {0, 1.6f, -24}, 40},
                {9, {-3.2f, 1.6f, -25.8f}, {0, 1.4f, -25.8f}, 50},
                {12.5, {-3.0f, 1.7f, -26.4f}, {0, 1.4f, -25.6f}, 50},
                {13, {0.8f, 2.2f, -25.5f}, {0, 1.2f, 16}, 40},
                {17, {0.8f, 2.6f, -25.2f}, {0.24f, 1.2f, 16}, 30}},
               {{1, {0, 0, -24}, 180}, {1, {1.1f, 0, -27.2f}, 340}, {2, {0.24f, 0, 16.13f}, 180}},
               {},
               {{Kind::Talk, 0.5, {}, 0}, {Kind::Talk, 3, {}, 0}, {Kind::Talk, 5.5, {}, 0}, {Kind::Talk, 8, {}, 0},
                {Kind::Talk, 10.5, {}, 1}, {Kind::Talk, 13.5, {}, 0}},
               {{0.2, "ui_click", 0.2f}, {13, "objective", 0.5f}},
               {{0.5, 5, "Soldier, listen closely. The enemy holds the road north."},
                {5.5, 10.5, "Take them out one by one, and keep your head down."},
                {13, 16.8, "Their base lies beyond that ridge. Move out!"}}});
  // Level 2's: an enemy column crosses the bridge, the charge under it goes off, it falls.
  s.push_back({"bridge_down", 2, 40, true,
               {{0, {-6, 22, -40}, {22, 0, -5}, 55},
                {10, {8, 9, -22}, {22, 0, -5}, 55},
                {11, {14, 1.8f, -11}, {22, 1, -5}, 55},
                {24, {30, 2.2f, -12}, {20, 1, -5}, 55},
                {25, {18, 3, -16}, {22, 0.8f, -5}, 45},
                {31.5, {19, 2.2f, -13}, {22, 0.8f, -5}, 35},
                {32, {4, 9, -24}, {22, 0, -5}, 55},
                {40, {-2, 16, -32}, {22, 0, -5}, 55}},
               {{2, {38, 0, -5}, 270}, {2, {40, 0, -4}, 270}, {2, {42, 0, -6}, 270}, {1, {2.13f, 0, -12}, 60}},
               {{0, 11, 29, {16, 0, -5}}, {1, 12, 30, {18, 0, -4}}, {2, 13, 31, {20, 0, -6}}},
               {{Kind::Explosion, 32, {22, 1, -5}}, {Kind::BridgeDown, 32.1}, {Kind::Explosion, 32.6, {19, 0.5f, -5}},
                {Kind::Explosion, 33.1, {25, 0.5f, -4}}},
               {{11, "footstep_1", 0.3f}, {12, "footstep_2", 0.3f}, {13, "footstep_3", 0.3f}, {14, "footstep_4", 0.3f},
                {25, "grenade_pin", 0.6f}, {29, "heartbeat", 0.5f}},
               {{12, 17, "Their column is crossing the bridge."}, {26, 31, "Charge is set. Bring it down!"}}});
  // Level 3's: through the scope at the two enemies, then the charge.
  s.push_back({"final_charge", 3, 7, false,
               {{0, {0, 1.7f, -10}, {-4.23f, 1.5f, 15.1f}, 18},
                {3, {0, 1.7f, -10}, {-1, 1.5f, 14.6f}, 14},
                {3.5, {0, 1.7f, -10}, {2.7f, 1.5f, 14.09f}, 14},
                {7, {-6, 8, -18}, {0, 1, 14}, 50}},
               {{2, {-4.23f, 0, 15.1f}, 180}, {2, {2.7f, 0, 14.09f}, 180}},
               {{0, 0, 3, {-2.5f, 0, 13.5f}}},
               {{Kind::Shot, 1.5, {}, 1}, {Kind::Explosion, 5, {0, 0.5f, 14.5f}}},
               {{0.5, "heartbeat", 0.5f}, {3.2, "shot_sniper", 0.8f}},
               {{0.3, 4.5, "Two left. Make every shot count."}}});
  return s;
}

// Eases in and out: 0 at 0, 1 at 1, flat at both ends.
float Ease(float t) { return t * t * (3 - 2 * t); }

// Runs a script on the scaled clock from the scene's load: the camera between its keys (a key right after another
// is a cut), the walkers, the shots, blasts and the bridge.
class CinematicDirector final : public Behaviour {
 public:
  // Not owned: it points into the static list behind `Cinematics()`.
  const CinematicScript* script = nullptr;
  Ref<Camera> camera;
  // In the order of the script's actor list, which walks and events index.
  std::vector<Ref<Transform>> actors;
  // Set just for scripts whose `bridge` flag is on.
  Ref<Transform> bridge;

  // Camera and walkers are computed from the time itself, so a long frame doesn't make them drift.
  // Events fire once: `next_` only moves forward, and the loop catches up on all that came due
  // since the last frame.
  void Update() override {
    if (!script || !camera) return;
    const double t = Time::TimeSinceLevelLoad();
    PlaceCamera(t);
    MoveActors(t);
    while (next_ < script->events.size() && script->events[next_].time <= t) Fire(script->events[next_++]);
  }

 private:
  void PlaceCamera(double t) {
    const auto& keys = script->camera;
    // Finds the last key whose time has come; the list needs at least one key.
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= t) ++i;
    const CinematicKey& a = keys[i];
    const CinematicKey& b = keys[std::min(i + 1, keys.size() - 1)];
    const float span = static_cast<float>(b.time - a.time);
    // Past the last key `a` and `b` are the same, so the span is 0 and the camera holds there
    // without a division by zero. In "opening" at 3.5 s, halfway from key 0 to key 7, u is 0.5 and
    // the eye is at (-27, 22, -48).
    const float u = span > 0 ? Ease(std::clamp(static_cast<float>(t - a.time) / span, 0.0f, 1.0f)) : 0;
    Transform& c = camera->transform();
    c.SetPosition(glm::mix(a.eye, b.eye, u));
    c.LookAt(glm::mix(a.target, b.target, u));
    camera->fieldOfView = a.fieldOfView + (b.fieldOfView - a.fieldOfView) * u;
  }

  void MoveActors(double t) {
    for (const CinematicWalk& w : script->walks) {
      if (w.actor < 0 || w.actor >= static_cast<int>(actors.size()) || !actors[w.actor]) continue;
      Transform& a = *actors[w.actor];
      // The slot belongs to the actor, not to the walk, so a second walk for the same actor would
      // also start from the first one's origin. The scripts give an actor one walk at most.
      auto& from = starts_[static_cast<size_t>(w.actor)];
      if (t < w.start) continue;
      // The origin is taken once, on the first frame of the walk. Mixing from the current position
      // instead would add each frame's progress to the last.
      if (!from) from = a.position();
      // Linear, for a steady pace, and `end` must be later than `start`. The first walker of
      // "opening" goes from (-9, 0, 22) to (7, 0, 9) between 6 and 20 s, so at 13 s he is at (-1,
      // 0, 15.5).
      const float u = static_cast<float>(std::clamp((t - w.start) / (w.end - w.start), 0.0, 1.0));
      a.SetPosition(glm::mix(*from, w.to, u));
      const glm::vec3 d = w.to - *from;
      // Yaw is 0 along +Z and 90 along +X; the bridge column, heading along -X, gets -90, the same
      // as its starting 270. A walk of almost no length keeps the old heading, as it has no
      // direction to take one from.
      if (glm::length(d) > 0.01f) a.SetEulerAngles({0, glm::degrees(std::atan2(d.x, d.z)), 0});
      if (auto* anim = a.gameObject().GetComponent<Animation>()) anim->CrossFade(u < 1 ? "walk" : "idle", 0.2f);
    }
  }

  void Fire(const CinematicEvent& e) {
    // An index outside the list gives null, and the shot and talk events then do nothing.
    Transform* actor = e.actor >= 0 && e.actor < static_cast<int>(actors.size()) ? actors[e.actor].get() : nullptr;
    switch (e.kind) {
      case Kind::Shot:
        if (auto* anim = actor ? actor->gameObject().GetComponent<Animation>() : nullptr) anim->CrossFade("shoot", 0.1f);
        break;
      case Kind::Explosion:
        ExplosionEffect::Play(e.position).radius = 4;
        break;
      case Kind::BridgeDown:
        if (bridge) CollapseBridge(*bridge);
        break;
      // The turns add up: in "conversation" the captain starts at yaw 180, gains 4 degrees at each
      // of his four lines before 10 s to reach 196, then turns back 8 to 188 at 13.5 s.
      case Kind::Talk:
        // The speaker turns a little toward whoever he talks to.
        if (actor) actor->SetEulerAngles(actor->eulerAngles() + glm::vec3(0, e.time > 10 ? -8.0f : 4.0f, 0));
        break;
    }
  }

  // Index of the first event that has not fired.
  size_t next_ = 0;
  // Start of each actor's walk, empty until it begins. There are 16 slots, so a walking actor's
  // index must be below 16.
  std::vector<std::optional<glm::vec3>> starts_ = std::vector<std::optional<glm::vec3>>(16);
};

// A soldier of the level's look, only standing and walking: its fighting parts are switched off.
Transform& Actor(const CinematicActor& a) {
  SoldierSpec spec;
  spec.faction = a.faction;
  SceneObject& soldier = BuildSoldier(spec);
  // `Animation` stays on because the director plays the walk, idle and shoot clips through it; the
  // director also moves the transform itself.
  for (Behaviour* b : soldier.GetComponents<Behaviour>()) {
    if (!dynamic_cast<Animation*>(b)) b->SetEnabled(false);
  }
  soldier.transform().SetPositionAndRotation(a.position, Euler({0, a.yaw, 0}));
  return soldier.transform();
}

}  // namespace

// Built once, on the first call. Scene builders and directors keep references and pointers into
// the list, so it must not change afterwards.
std::span<const CinematicScript> Cinematics() {
  static const std::vector<CinematicScript> scripts = MakeScripts();
  return scripts;
}

// The name must match exactly; an unknown one gives null.
const CinematicScript* FindCinematic(std::string_view name) {
  for (const CinematicScript& s : Cinematics()) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

// For example "opening" becomes "Cinematic_opening".
std::string CinematicSceneName(const CinematicScript& script) { return "Cinematic_" + std::string(script.name); }

void BuildCinematicScene(Scene&, const CinematicScript& script) {
  SceneObject& sunObject = CreateObject("Sun");
  Light& sun = sunObject.AddComponent<Light>();
  sunObject.transform().SetEulerAngles({38, -30, 0});
  // If there is no "day" preset, the light and render settings stay as they are.
  if (const LightingPreset* day = LightingPreset::Find("day")) day->ApplyTo(RenderSettings::Current(), sun);
  SceneObject& cameraObject = CreateObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  Camera& camera = cameraObject.AddComponent<Camera>();

  const LevelData data = LoadLevelData("GamePlay", 21);
  // `level` counts from 0, and `at` throws when the level data has no such entry.
  BuildLevelPlace(data.levels.at(static_cast<size_t>(script.level)));
  SceneObject& director = CreateObject("Director");
  auto& d = director.AddComponent<CinematicDirector>();
  d.script = &script;
  d.camera = camera;
  if (script.bridge) {
    SceneObject& bridge = CreateObject("Bridge");
    bridge.transform().SetPositionAndRotation(kBridge, Euler({0, kBridgeYaw, 0}));
    MakeBridge(bridge.transform());
    d.bridge = bridge.transform();
  }
  // Added in script order, which keeps the indices in walks and events valid.
  for (const CinematicActor& a : script.actors) d.actors.emplace_back(Actor(a));
}

std::vector<float> MixCinematicSound(const CinematicScript& script) {
  // A copy, since the shot and blast sounds are added to it and the shared script must stay
  // unchanged.
  std::vector<CinematicSound> cues(script.sounds.begin(), script.sounds.end());
  for (const CinematicEvent& e : script.events) {
    if (e.kind == Kind::Shot) cues.push_back({e.time, "shot_rifle", 0.7f});
    if (e.kind == Kind::Explosion) cues.push_back({e.time, "explosion", 1.0f});
  }
  // The added cues come after the script's own, while the mixing loop stops at the first cue that
  // is not yet due; unsorted, an early shot would wait behind a later sound.
  std::sort(cues.begin(), cues.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  Mixer mixer;
  const VoiceId music = mixer.Start(SoundBank::Get("music_loop"), {0.3f, 0.3f, 1, true, false});
  const size_t total = static_cast<size_t>(std::llround(script.length * AudioClip::kSampleRate));
  // `total` counts sample frames, and each frame holds one float per channel.
  std::vector<float> out(total * Mixer::kChannels);
  constexpr size_t kBlock = 441;  // 10 ms: cues land within a block of their time
  size_t next = 0;
  for (size_t at = 0; at < total; at += kBlock) {
    const double now = static_cast<double>(at) / AudioClip::kSampleRate;
    // A cue starts with the first block that begins at or after its time, so it can be late by
    // less than one block but is never early.
    for (; next < cues.size() && cues[next].time <= now; ++next) {
      mixer.Start(SoundBank::Get(cues[next].clip), {cues[next].gain, cues[next].gain, 1, false, false});
    }
    // The music fades over the last second.
    const float fade = static_cast<float>(std::clamp(script.length - now, 0.0, 1.0)) * 0.3f;
    // Full gain is 0.3 until one second before the end: in the 40 s "bridge_down" it is still 0.3
    // at 39 s and 0.15 at 39.5 s.
    mixer.Set(music, {fade, fade, 1, true, false});
    // The last block may be shorter, which keeps the span inside `out` when the length is not a
    // whole number of blocks.
    const size_t n = std::min(kBlock, total - at);
    mixer.Mix(std::span<float>(out).subspan(at * Mixer::kChannels, n * Mixer::kChannels));
  }
  return out;
}

}  // namespace fs
