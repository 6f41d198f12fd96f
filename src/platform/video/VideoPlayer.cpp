#include "platform/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"

namespace fs {
namespace {

// How far the sound track may wander from the pictures before it is pulled back, as a part
// of one picture's time.
constexpr double kSoundSlack = 0.25;

}  // namespace

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() { Detach(); }

void VideoPlayer::Detach() {
  if (!streaming_) return;
  if (auto* audio = AudioSystem::Find()) audio->RemoveStream(this);
  streaming_ = false;
}

double VideoPlayer::length() const { return decoder_ ? decoder_->info().length : 0; }

void VideoPlayer::Play() {
  if (playing_ && paused_) {
    paused_ = false;
    return;
  }
  Stop();
  const bool window = Runtime::Get().GetSystem<Renderer>() != nullptr;
  const VideoDecoder::Options options = decoding.value_or(VideoDecoder::Options{window, window});
  decodesPictures_ = options.pictures;
  decodesSound_ = options.sound;
  uploads_ = window;
  decoder_ = std::make_unique<VideoDecoder>(clip, options);
  playing_ = true;
  paused_ = false;
  clock_ = 0;
  framesShown_ = 0;
  soundDrift_ = 0;
  if (decodesSound_) {
    if (auto* audio = AudioSystem::Find()) {
      audio->AddStream(this);
      streaming_ = true;
    }
  }
}

void VideoPlayer::Pause() {
  if (playing_) paused_ = true;
}

void VideoPlayer::Stop() {
  Detach();
  decoder_.reset();
  playing_ = false;
  paused_ = false;
  clock_ = 0;
  if (targetImage) targetImage->texture = 0;
}

void VideoPlayer::OnDisable() { Stop(); }

bool VideoPlayer::AtEnd() const {
  if (!decoder_->ready()) return false;
  if (decoder_->failed()) return true;
  const ClipInfo info = decoder_->info();
  if (clock_ >= info.length) return true;
  // A clip that breaks off: the decoder has given all it could, and its last picture has had
  // its time on screen.
  if ((decodesPictures_ || decodesSound_) && decoder_->drained()) {
    return clock_ >= decoder_->lastDecodedTime() + 1.0 / info.frameRate;
  }
  return false;
}

void VideoPlayer::Update() {
  if (!playing_ || paused_ || !decoder_) return;
  clock_ += Runtime::Get().time().unscaledDeltaTime;
  if (AtEnd()) {
    if (isLooping && !decoder_->failed() && decoder_->info().length > 0) {
      clock_ = std::fmod(clock_, std::max(decoder_->info().length, 1e-3));
      decoder_->Restart();
      framesShown_ = 0;
    } else {
      // The last picture stays on the image, as a finished clip holds its last frame.
      Detach();
      playing_ = false;
      loopPointReached.Invoke();
      return;
    }
  }
  if (decodesPictures_) ShowPicture();
}

void VideoPlayer::ShowPicture() {
  if (!decoder_->TakePicture(clock_, picture_)) return;
  ++framesShown_;
  if (!uploads_) return;
  texture_.Upload(picture_);
  if (targetImage) {
    targetImage->texture = texture_.name();
    if (picture_.height > 0) targetImage->aspectRatio = static_cast<float>(picture_.width) / picture_.height;
  }
}

void VideoPlayer::AddInto(std::span<float> stereo) {
  if (!playing_ || paused_ || !decoder_ || !decoder_->ready() || decoder_->failed()) return;
  const size_t frames = stereo.size() / 2;
  // The mix runs after this frame's update: it covers the real time that ended at `clock_`.
  const double start = clock_ - static_cast<double>(frames) / AudioClip::kSampleRate;
  const double slack = kSoundSlack / std::max(decoder_->info().frameRate, 1.0);
  double lead = decoder_->soundPosition() - std::max(start, 0.0);
  if (lead < -slack) {
    decoder_->SkipSound(static_cast<size_t>(-lead * AudioClip::kSampleRate));
    lead = decoder_->soundPosition() - std::max(start, 0.0);
  }
  // Ahead of the pictures (the track starts late, or pictures were held): silence first.
  size_t wait = 0;
  if (lead > slack) wait = std::min(frames, static_cast<size_t>(lead * AudioClip::kSampleRate));
  sound_.resize((frames - wait) * 2);
  decoder_->ReadSound(sound_);
  for (size_t i = 0; i < sound_.size(); ++i) stereo[wait * 2 + i] += sound_[i] * volume;
  soundDrift_ = lead;
}

}  // namespace fs
