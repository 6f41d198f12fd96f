/*
 * Turns started sounds into a few caption lines with direction arrows. Heard filters each play
 * record: one-shots light a line at once, while loops are remembered and tested again every
 * Update. Light keeps one caption per phrase, Update ages and drops them, and shown() turns the
 * survivors into sorted, faded lines that Draw writes to the widgets. Positions are stored in the
 * world and bearings worked out on each draw, so arrows keep pointing at the spot as the player
 * turns.
 */
#include "hud/SoundCaptions.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/GameSettings.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/object/SceneObject.h"
#include "platform/object/Transform.h"
#include "platform/services/localization/LocalizationService.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace fs {
namespace {

// A rule matches when the clip name starts with the prefix and the object name, if given, is
// equal.
struct CaptionRule {
  std::string_view clipPrefix;
  /// The source object's name, or empty for any.
  std::string_view object;
  std::string_view phrase;
};

constexpr std::string_view kEngine = "CaptionVehicle";

// Order matters, since the first match wins: a clip starting with "explosion" on a "ThrownGrenade"
// object reads as an explosion. The last rule's empty prefix accepts every clip, so there the
// object name alone decides.
constexpr std::array kRules{
    CaptionRule{"shot_", "", "CaptionGunfire"},
    CaptionRule{"explosion", "", "CaptionExplosion"},
    CaptionRule{"zombie_groan", "", "CaptionZombie"},
    // The score's tick is 2D; a 3D tick is the time bomb's beep.
    CaptionRule{"count_tick", "", "CaptionBomb"},
    CaptionRule{"engine_loop", "", kEngine},
    CaptionRule{"", "ThrownGrenade", "CaptionGrenade"},
};

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

// The result views a string literal from the rule table, so callers may keep it without copying.
std::string_view CaptionOf(std::string_view clip, std::string_view objectName) {
  for (const CaptionRule& rule : kRules) {
    if (!rule.object.empty() && rule.object != objectName) continue;
    if (clip.starts_with(rule.clipPrefix)) return rule.phrase;
  }
  return {};
}

void SoundCaptions::OnEnable() {
  if (AudioSystem* audio = AudioSystem::Find()) {
    listener_ = audio->onStarted.AddListener([self = Ref<SoundCaptions>(this)](const PlayRecord& record) {
      if (self) self->Heard(record);
    });
    listening_ = true;
  }
  // Nothing may be captioned yet, so this puts away bands and arrows left visible by the layout.
  Draw();
}

// Clearing the captions before drawing hides every line at once, as Update no longer runs to fade
// them.
void SoundCaptions::OnDisable() {
  if (AudioSystem* audio = AudioSystem::Find(); audio && listening_) audio->onStarted.RemoveListener(listener_);
  listening_ = false;
  captions_.clear();
  Draw();
}

void SoundCaptions::Heard(const PlayRecord& record) {
  const AudioSource* source = record.source.get();
  // A blend of zero or less marks a 2D sound, which has no direction to show.
  if (!source || record.spatialBlend <= 0 || record.mute) return;
  const std::string_view phrase = CaptionOf(record.clip, source->gameObject().name());
  if (phrase.empty()) return;
  // Loops are remembered even while captions are off, so switching the setting on can light one
  // already playing.
  if (record.loop) {
    // Lit each frame it is heard (see Update).
    if (std::find(loops_.begin(), loops_.end(), record.source) == loops_.end()) loops_.push_back(record.source);
    return;
  }
  // The shorter reach counts: a source with a maxDistance of 60 is captioned up to 60 m, one with
  // 200 only up to 80 m.
  if (DistanceTo(source->transform().position()) <= std::min(kHearing, source->maxDistance)) {
    Light(phrase, source->transform().position());
  }
}

void SoundCaptions::Light(std::string_view phrase, glm::vec3 position) {
  if (!GameSettings::On(Setting::Captions)) return;
  const float distance = DistanceTo(position);
  for (Caption& c : captions_) {
    // A shot at 10 m followed 0.1 s later by one at 30 m leaves the arrow on the nearer. After
    // more than 0.25 s of silence the farther one takes over. Either way the age restarts, so the
    // line stays lit.
    if (c.phrase != phrase) continue;
    // One line a kind: it points at the nearest of them heard just now.
    if (distance <= c.distance || c.age > 0.25f) {
      c.position = position;
      c.distance = distance;
    }
    c.age = 0;
    return;
  }
  captions_.push_back({std::string(phrase), position, distance, 0});
}

// Without ears every distance is 0, so each sound passes the hearing test.
float SoundCaptions::DistanceTo(glm::vec3 position) const {
  return ears ? glm::length(position - ears->position()) : 0.0f;
}

float SoundCaptions::Bearing(glm::vec3 position) const {
  if (!ears) return 0;
  const glm::vec3 offset = Flat(position - ears->position());
  const glm::vec3 forward = Flat(ears->forward());
  const glm::vec3 right = Flat(ears->right());
  // A sound straight above or below has no horizontal direction, so it counts as dead ahead.
  if (glm::dot(offset, offset) < 1e-8f) return 0;
  // The sideways part goes first, which makes angles clockwise from ahead: a sound directly to the
  // right gives atan2(1, 0), or 90 degrees, and one to the left -90.
  return glm::degrees(std::atan2(glm::dot(offset, right), glm::dot(offset, forward)));
}

// Ageing comes before relighting, so a loop still heard is back at age 0 when drawn. Unscaled time
// lets lines fade even when the game is slowed or frozen.
void SoundCaptions::Update() {
  const float dt = Time::UnscaledDeltaTime();
  for (Caption& c : captions_) c.age += dt;
  std::erase_if(captions_, [](const Caption& c) { return c.age >= kLifetime; });
  // The loops heard now: a groan or an engine within its hearing keeps its line lit.
  std::erase_if(loops_, [](const Ref<AudioSource>& ref) { return !ref; });
  // With no callback set, engines are captioned.
  const bool engines = !hearsEngines || hearsEngines();
  for (const Ref<AudioSource>& ref : loops_) {
    const AudioSource& source = *ref.get();
    // A silent loop is skipped but stays listed, so it can light its line again without a new
    // start event.
    if (!source.isActiveAndEnabled() || !source.isPlaying() || source.mute || source.volume <= 0) continue;
    const std::string_view phrase = CaptionOf(source.clip.name(), source.gameObject().name());
    if (phrase.empty() || (phrase == kEngine && !engines)) continue;
    // Half its reach: where the loop is plainly heard, not a murmur at the edge.
    const glm::vec3 at = source.transform().position();
    if (DistanceTo(at) <= std::min(kHearing, source.maxDistance * 0.5f)) Light(phrase, at);
  }
  // Switching the setting off removes the lines at once instead of letting them fade.
  if (!GameSettings::On(Setting::Captions)) captions_.clear();
  Draw();
}

std::vector<SoundCaptions::Shown> SoundCaptions::shown() const {
  std::vector<Shown> out;
  for (const Caption& c : captions_) {
    // Full strength lasts until age 1.4; at 1.7 the alpha is 0.3 / 0.6 = 0.5.
    const float alpha = std::clamp((kLifetime - c.age) / kFade, 0.0f, 1.0f);
    out.push_back({c.phrase, Bearing(c.position), DistanceTo(c.position), alpha});
  }
  // The stable sort keeps equally distant lines from swapping places. Cutting after it drops the
  // farthest.
  std::stable_sort(out.begin(), out.end(), [](const Shown& a, const Shown& b) { return a.distance < b.distance; });
  if (out.size() > LinesWithRoom()) out.resize(LinesWithRoom());
  return out;
}

size_t SoundCaptions::LinesWithRoom() const {
  const float step = lineSize.y * GameSettings::Get(Setting::HudTextSize);
  // At scale 1, 124 / 31 gives 4 lines; at 1.5 a line is 46.5 high and 2 fit. One line is allowed
  // even when the text is taller than the room.
  const size_t fit = static_cast<size_t>(std::max(1.0f, std::floor(room / step)));
  // The shortest widget list caps the count, so each shown line has a slot for its band, text and
  // arrow.
  return std::min({fit, lines.size(), bands.size(), arrows.size()});
}

// Every band and arrow is visited, not just those in use, so slots past the last caption are
// hidden.
void SoundCaptions::Draw() {
  const std::vector<Shown> now = shown();
  const float scale = GameSettings::Get(Setting::HudTextSize);
  RectTransform& column = RectTransform::Of(gameObject());
  column.sizeDelta = {lineSize.x * scale, room};
  for (size_t i = 0; i < bands.size(); ++i) {
    const bool on = i < now.size();
    Image* band = bands[i].get();
    if (!band) continue;
    band->gameObject().SetActive(on);
    if (!on) continue;
    const glm::vec2 size = lineSize * scale;
    // Each band sits one scaled height below the one before: at scale 1 the third is at y -62.
    band->rectTransform().Place({0, 1}, {0, -size.y * static_cast<float>(i)}, size);
    band->color.a = 0.55f * now[i].alpha;
    if (i < lines.size() && lines[i]) {
      Text& text = *lines[i].get();
      text.text = Localization::GetTranslation(now[i].phrase);
      text.fontSize = fontSize * scale;
      text.color.a = now[i].alpha;
    }
  }
  for (size_t i = 0; i < arrows.size(); ++i) {
    Transform* arrow = arrows[i].get();
    if (!arrow) continue;
    const bool on = i < now.size();
    arrow->gameObject().SetActive(on);
    if (!on) continue;
    // The pivot's +y is straight ahead on the screen; a bearing clockwise turns it clockwise.
    arrow->SetLocalEulerAngles({0, 0, -now[i].bearing});
    for (Image* dot : arrow->gameObject().GetComponentsInChildren<Image>()) dot->color.a = now[i].alpha;
  }
}

}  // namespace fs
