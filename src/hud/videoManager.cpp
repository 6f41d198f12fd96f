/*
 * Plays clips by index on a shared surface and runs what follows them. `PlayClip` records the
 * index in `playing_`, from which `Update` picks the subtitle; hiding the surface makes `Update`
 * pause the player. A level's clip is closed by the `Closing` routine after a table time, not by
 * the player reporting its end. The opening video is left through the skip methods, which end in
 * `onSkipped`.
 */
#include "hud/videoManager.h"

#include "core/Constants.h"
#include "core/_GameManager.h"
#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/localization/LocalizationService.h"
#include "platform/ui/Text.h"
#include "platform/video/VideoPlayer.h"
#include "services/AdsManagerWrapper.h"

namespace fs {
namespace {

constexpr const char* kSkipped = "Skipped";

void Show(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void HideBanners() {
  if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->HideBannerAds();
}

}  // namespace

void videoManager::Awake() {
  if (!videoPlayer) Log::Trace("videoManager: no video player");
  instance = Ref<videoManager>(this);
  WriteCaptainsOrders();
}

void videoManager::WriteCaptainsOrders() {
  // Recorded even when no text is written; otherwise `Update` would see a changed language on
  // every frame and call this again.
  captainsLanguage_ = Localization::CurrentLanguageIndex();
  const int level = Constants::levelSelected;
  if (isGameplay && Captains_Text && level >= 0 && level < static_cast<int>(Captain_Orders.size())) {
    Captains_Text->text =
        Localization::GetTranslation(kCaptainsPraise) + Localization::GetTranslation(Captain_Orders[static_cast<size_t>(level)]);
  }
}

void videoManager::OnDestroy() {
  // A newer manager may have taken `instance` in its `Awake`; this one then leaves it alone.
  if (instance.get() == this) instance = {};
}

void videoManager::Update() {
  // A clip whose surface was taken away (a skip, the back key, the end of the story) is not
  // heard on.
  const bool surfaceShown = RawImage && RawImage->activeInHierarchy();
  if (!surfaceShown && videoPlayer && videoPlayer->isPlaying()) videoPlayer->Pause();
  if (captainsLanguage_ != Localization::CurrentLanguageIndex()) WriteCaptainsOrders();
  // The subtitle line of the moment, in the current language.
  if (!subtitleText) return;
  std::string line;
  if (surfaceShown && videoPlayer && playing_ >= 0 && playing_ < static_cast<int>(Subtitles.size())) {
    const double t = videoPlayer->time();
    for (const SubtitleCue& cue : Subtitles[static_cast<size_t>(playing_)]) {
      // The end time is excluded: with cues 0 to 2 and 2 to 4, the second shows at exactly 2.
      // Where cues overlap, the later one in the list wins.
      if (t >= cue.from && t < cue.to) line = Localization::GetTranslation(cue.key);
    }
  }
  // The two are equal just when the band is in the wrong state: shown without a line, or hidden
  // with one. So `SetActive` is called on changes, not every frame.
  if (subtitleBand && subtitleBand->activeSelf() == line.empty()) subtitleBand->SetActive(!line.empty());
  if (subtitleText->text != line) subtitleText->text = std::move(line);
}

void videoManager::PlayClip(int index) {
  // Stored before the range check; a bad index is harmless to the subtitles because `Update`
  // checks it against `Subtitles` again.
  playing_ = index;
  Show(Blur_Image, false);
  if (!videoPlayer) return;
  if (index < 0 || index >= static_cast<int>(Videos.size())) {
    Log::Tracef("videoManager: no clip {}", index);
    videoPlayer->Stop();
    return;
  }
  videoPlayer->clip = Videos[static_cast<size_t>(index)];
  videoPlayer->Stop();
  videoPlayer->Play();
}

void videoManager::HideSurface() {
  Show(RawImage, false);
  // No clip has index -1, so the subtitle goes too.
  playing_ = -1;
}

void videoManager::LevelsVideo() {
  const int level = Constants::levelSelected;
  isVideo = false;
  // The upper bound matches the four entries of `kLevelVideoSeconds`, which is indexed by `level`
  // below.
  if (level < 0 || level > 3) {
    Show(RawImage, false);
    return;
  }
  Show(RawImage, true);
  PlayClip(level);
  // A closing still waiting from an earlier clip would hide the new clip's surface at the old
  // clip's time.
  StopRoutine("Closing");
  StartRoutine("Closing", Closing(level, kLevelVideoSeconds[level]));
}

Routine videoManager::Closing(int level, double seconds) {
  // 1. The clip plays out in real time.
  HideBanners();
  co_await RealSeconds(seconds);
  // 2. The blur over its last picture.
  Show(Blur_Image, true);
  co_await RealSeconds(kBlurSeconds);
  // 3. The surface goes; after level 3's clip the bridge lies broken and the player's hands
  // are empty while the banner's delay runs.
  HideSurface();
  if (videoPlayer) videoPlayer->Stop();
  // `level` counts from 0, so 2 is level 3. Its surface goes 40 + 1.5 = 41.5 real seconds after
  // the start.
  if (level == 2) {
    Show(Broken_Bridge, true);
    Show(fps_Weapons, false);
    Show(Visible_Body, false);
    // Runs as a routine of its own, so its wait overlaps the hold below instead of following it.
    StartRoutine("BannerDelay", BannerDelay());
    co_await RealSeconds(kBridgeHoldSeconds);
  }
}

Routine videoManager::BannerDelay() {
  co_await Seconds(kBannerDelaySeconds);
  HideBanners();
  if (AdsManagerWrapper::Instance) {
    AdsManagerWrapper::Instance->ShowRectBanner(AdSize::MediumRectangle(), AdPosition::BottomLeft);
  }
}

void videoManager::ShowBeginingVideo() {
  Show(RawImage, true);
  PlayClip(0);
  if (isGameplay) return;
  _GameManager* gm = _GameManager::Instance.get();
  if (!gm) return;
  Show(gm->WatchVideoSkip, false);
  Show(gm->skipVideo, false);
  // Both buttons are hidden and an earlier timer is stopped first, so a replay waits its full
  // delay before a button appears.
  StopRoutine("SkipButton");
  if (Prefs::GetInt(kSkipped, 0) == 0) {
    StartRoutine("SkipButton", gm->Timer_To_Activate_Object(kWatchSkipDelay, gm->WatchVideoSkip));
  } else {
    StartRoutine("SkipButton", gm->Timer_To_Activate_Object(kFreeSkipDelay, gm->skipVideo));
  }
}

void videoManager::Conversation() { PlayClip(1); }

void videoManager::WatchVideoSkipVideo() {
  if (Prefs::GetInt(kSkipped, 0) != 0) {
    HideSurface();
    if (videoPlayer) videoPlayer->Pause();
    onSkipped.Invoke();
    return;
  }
  if (!AdsManagerWrapper::Instance) {
    Log::Trace("videoManager: no ad facade for the skip");
    return;
  }
  // An ad closed early grants nothing: the clip plays on and the skip stays paid.
  AdsManagerWrapper::Instance->ShowRewardedVideo([self = Ref<videoManager>(this)] {
    if (self) self->SkipVideo();
  });
}

void videoManager::SkipVideo() {
  Prefs::SetInt(kSkipped, 1);
  HideSurface();
  if (videoPlayer) videoPlayer->Pause();
  onSkipped.Invoke();
}

}  // namespace fs
