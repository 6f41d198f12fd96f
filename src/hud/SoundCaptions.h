#pragma once
// Captions for the sounds that matter in a fight: gunfire of the enemy, an explosion, zombies'
// groans, the time bomb's beeping, a vehicle's engine near the player on foot, a grenade
// landing. Each kind shows one line ("[Gunfire]") in a column at the screen's left, clear of
// the controls, with an arrow around the reticle turned to where the nearest such sound came
// from, relative to the view; a line fades ~2 s after its sound was last heard, and the lines
// stack nearest first. Off unless the player's `Captions`
// setting is on.
//
// It listens to the audio system's started clips, so no sound's player needs to know about it:
// a one-shot of a kind lights its line once; a looping sound of a kind (a groan, an engine)
// keeps it lit while it plays within hearing. Only 3D sounds are captioned: the player's own
// guns and the menus' sounds are 2D.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/event/Event.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class AudioSource;
class Image;
struct PlayRecord;
class Text;
class Transform;

/// The caption phrase of a started clip, from its name and its source object's name; empty
/// when the sound is not captioned.
std::string_view CaptionOf(std::string_view clip, std::string_view objectName);

class SoundCaptions : public Behaviour {
 public:
  /// Seconds a line stays after its sound, the last `kFade` of them fading.
  static constexpr float kLifetime = 2, kFade = 0.6f;
  /// Metres beyond which no sound is captioned, whatever its own reach.
  static constexpr float kHearing = 80;

  /// The view the arrows are relative to (the player's camera).
  Ref<Transform> ears;
  /// Whether engines are captioned now: the player's on foot (a rider hears his own).
  std::function<bool()> hearsEngines;
  /// One per line, top first: the line's band (a dark strip, a child of this object, which is
  /// the column), the line's text stretched over it (the phrase in the current language), and
  /// the arrow's pivot (turned about its z axis, its tip at +y).
  std::vector<Ref<Image>> bands;
  std::vector<Ref<Text>> lines;
  std::vector<Ref<Transform>> arrows;
  /// The column's height and a line's size and font at HUD text size 1, canvas units; the
  /// column widens with the text, and a larger text shows fewer lines.
  float room = 124;
  glm::vec2 lineSize{300, 31};
  float fontSize = 22;

  struct Shown {
    std::string phrase;
    /// Where the sound came from: degrees clockwise from straight ahead (-180..180), in the
    /// view's own horizontal frame.
    float bearing;
    float distance;
    /// 0..1.
    float alpha;
  };
  /// The lines shown now, nearest first (as many as there is room for).
  std::vector<Shown> shown() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Caption {
    std::string phrase;
    glm::vec3 position;
    float distance;
    float age;
  };
  void Heard(const PlayRecord& record);
  void Light(std::string_view phrase, glm::vec3 position);
  float DistanceTo(glm::vec3 position) const;
  float Bearing(glm::vec3 position) const;
  void Draw();
  size_t LinesWithRoom() const;

  std::vector<Caption> captions_;
  std::vector<Ref<AudioSource>> loops_;
  Event<const PlayRecord&>::ListenerId listener_ = 0;
  bool listening_ = false;
};

}  // namespace fs
