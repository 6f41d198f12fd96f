/*
 * Decodes a clip on a worker thread and hands its pictures and sound to a caller who takes them by
 * clip time. The constructor starts Run(), which opens the file and then loops: sleep until there
 * is room, read one packet, decode it, and push the result as an RGBA picture or as resampled
 * stereo. The FFmpeg objects are locals of Run() and belong to the worker alone. The two threads
 * meet only in Shared, under its mutex. Taking pictures or sound frees room and wakes the worker,
 * as do a restart and destruction.
 */
#include "platform/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/log/Log.h"

namespace fs {

// Rounds instead of truncating, because the product often falls just short of a whole number:
// 10.01 s at 29.97 is 299.9997, which gives 300 and not 299.
int64_t ClipInfo::expectedFrames() const { return static_cast<int64_t>(std::llround(length * frameRate)); }

namespace {

// The rate sound is resampled to, whatever the file holds. Every conversion between buffered
// samples and seconds relies on it.
constexpr int kSoundRate = 44100;

// The return code is ignored because av_strerror writes a generic message even for a code it does
// not know.
std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// FFmpeg's free functions take the address of a pointer so they can null it. The deleters pass the
// address of their own copy, which is enough because unique_ptr drops its pointer itself.
struct FormatCloser {
  void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecFreer {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScaleFreer {
  void operator()(SwsContext* s) const { sws_freeContext(s); }
};
struct ResampleFreer {
  void operator()(SwrContext* s) const { swr_free(&s); }
};
using Format = std::unique_ptr<AVFormatContext, FormatCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecFreer>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;
using Scale = std::unique_ptr<SwsContext, ScaleFreer>;
using Resample = std::unique_ptr<SwrContext, ResampleFreer>;

// Turns a timestamp into seconds: 1500 in a base of 1/1000 gives 1.5. A missing timestamp counts
// as 0, the start of the clip.
double Seconds(int64_t pts, AVRational base) {
  return pts == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(pts) * av_q2d(base);
}

}  // namespace

// State common to the worker and the caller. `file` and `options` are set before the thread starts
// and not changed after, so they are read without the lock; the flags, queues and times need the
// mutex.
struct VideoDecoder::Shared {
  std::filesystem::path file;
  Options options;

  mutable std::mutex mutex;
  std::condition_variable wake;
  bool stop = false;
  // Raised by Restart() and lowered by the worker. While it is up, PushPicture and PushSound throw
  // their results away, since those belong to the run before the restart.
  bool restart = false;
  bool ready = false;
  bool failed = false;
  bool atEnd = false;  // the worker read to the end of the data
  ClipInfo info;
  std::deque<VideoPicture> pictures;
  std::vector<VideoPicture> spare;  // buffers to reuse, so playing allocates nothing
  std::deque<float> sound;          // interleaved stereo
  double soundTime = 0;             // clip time of sound.front()
  // The furthest point reached by pictures or sound, so it does not fall back when the two arrive
  // out of step. Only a restart sets it back to 0.
  double lastDecoded = 0;
  std::thread worker;

  // Call with the mutex held. Either full buffer is enough to stop reading: four queued pictures,
  // or one second of sound, which is 44100 frames or 88200 floats. The limits are checked between
  // packets, so a packet that yields several frames can go somewhat past them.
  bool HasRoom() const {
    const bool picturesFull = options.pictures && static_cast<int>(pictures.size()) >= kQueuedPictures;
    const double soundAhead = static_cast<double>(sound.size() / 2) / kSoundRate;
    return !picturesFull && soundAhead < kBufferedSoundSeconds;
  }

  void Run();
  bool Open(Format& format, int& video, int& audio, Codec& picture, Codec& soundCodec, std::string& why);
  Codec OpenCodec(AVStream& stream, std::string& why);
  bool Decode(AVCodecContext& codec, const AVPacket* packet, AVFrame& frame, bool isPicture, AVRational base,
              Scale& scale, Resample& resample);
  void PushPicture(const AVFrame& frame, double time, Scale& scale);
  void PushSound(const AVFrame& frame, double time, Resample& resample);
  void Fail(const std::string& why);
};

// Sets all the flags in one locked step, so a caller who sees ready() also finds failed() settled.
// `info` is cleared because Open() may already have filled it when a later allocation fails. With
// `atEnd` set and no pictures queued, drained() holds as well.
void VideoDecoder::Shared::Fail(const std::string& why) {
  Log::Tracef("video: {}: {}", file.string(), why);
  std::lock_guard lock(mutex);
  failed = true;
  ready = true;
  atEnd = true;
  info = {};
}

// Returns null with `why` filled in on failure; the owning pointer frees a half-made context on
// those paths.
Codec VideoDecoder::Shared::OpenCodec(AVStream& stream, std::string& why) {
  const AVCodec* decoder = avcodec_find_decoder(stream.codecpar->codec_id);
  if (!decoder) {
    why = "no decoder for its stream";
    return nullptr;
  }
  Codec codec(avcodec_alloc_context3(decoder));
  if (!codec) {
    why = "out of memory";
    return nullptr;
  }
  int rc = avcodec_parameters_to_context(codec.get(), stream.codecpar);
  if (rc >= 0) {
    codec->thread_count = 1;  // one worker thread per clip is the budget
    // Tells the decoder the unit of the packet timestamps, which it needs to correct them when it
    // trims samples from the start of a sound track.
    codec->pkt_timebase = stream.time_base;
    rc = avcodec_open2(codec.get(), decoder, nullptr);
  }
  if (rc < 0) {
    why = "decoder: " + AvError(rc);
    return nullptr;
  }
  return codec;
}

// Opens and checks the file, then publishes what it found. A video stream is required even when
// pictures are not decoded, because size, rate and the fallback length come from it. `info` and
// `ready` are written together at the very end, so ready() is not seen with a half-filled `info`.
bool VideoDecoder::Shared::Open(Format& format, int& video, int& audio, Codec& picture, Codec& soundCodec,
                                std::string& why) {
  // The library's own chatter about a bad file would go to stderr; our one line says it.
  av_log_set_level(AV_LOG_QUIET);
  AVDictionary* settings = nullptr;
  // Only what our clips are made of is let near the file.
  av_dict_set(&settings, "format_whitelist", "matroska,webm", 0);
  av_dict_set(&settings, "codec_whitelist", "vp8,vp9,libvpx,libvpx-vp9,opus,libopus,vorbis", 0);
  av_dict_set(&settings, "protocol_whitelist", "file", 0);
  AVFormatContext* raw = nullptr;
  const int rc = avformat_open_input(&raw, file.c_str(), nullptr, &settings);
  // On return the dictionary holds the entries that were not used, so it has to be freed on
  // success and on failure alike.
  av_dict_free(&settings);
  if (rc < 0) {
    why = AvError(rc);
    return false;
  }
  // Ownership starts only here: when avformat_open_input fails it has already freed the context
  // itself.
  format.reset(raw);
  if (const int info_rc = avformat_find_stream_info(format.get(), nullptr); info_rc < 0) {
    why = "stream info: " + AvError(info_rc);
    return false;
  }
  video = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (video < 0) {
    why = "no picture stream";
    return false;
  }
  AVStream& vs = *format->streams[video];
  const int width = vs.codecpar->width;
  const int height = vs.codecpar->height;
  if (width <= 0 || height <= 0 || width > kMaxWidth || height > kMaxHeight) {
    why = "picture size " + std::to_string(width) + "x" + std::to_string(height) + " is out of bounds";
    return false;
  }
  // The average rate is preferred, with the stream's base rate as the fallback. If that has no
  // valid denominator, the rate becomes 0 and the check below refuses the clip.
  AVRational rate = vs.avg_frame_rate.num > 0 && vs.avg_frame_rate.den > 0 ? vs.avg_frame_rate : vs.r_frame_rate;
  const double fps = rate.den > 0 ? av_q2d(rate) : 0;
  if (!(fps >= 1 && fps <= 120)) {
    why = "picture rate is out of bounds";
    return false;
  }
  // The container's duration counts in units of AV_TIME_BASE, so 12500000 is 12.5 s. Without it
  // the video stream's own duration is used, and if that is missing too, the 0 is refused below.
  double length = format->duration != AV_NOPTS_VALUE && format->duration > 0
                      ? static_cast<double>(format->duration) / AV_TIME_BASE
                      : (vs.duration != AV_NOPTS_VALUE ? Seconds(vs.duration, vs.time_base) : 0);
  if (!(length > 0 && length <= kMaxSeconds)) {
    why = "length is unknown or out of bounds";
    return false;
  }
  if (options.pictures && !(picture = OpenCodec(vs, why))) return false;
  audio = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, video, nullptr, 0);
  if (audio >= 0 && options.sound) {
    std::string soundWhy;
    soundCodec = OpenCodec(*format->streams[audio], soundWhy);
    // A clip whose sound cannot be read still shows its pictures.
    if (!soundCodec) Log::Tracef("video: {}: sound track skipped: {}", file.string(), soundWhy);
  }
  std::lock_guard lock(mutex);
  info.width = width;
  info.height = height;
  info.frameRate = fps;
  info.length = length;
  // Says that the file has a sound track, even if the options leave it undecoded.
  info.hasSound = audio >= 0;
  ready = true;
  return true;
}

// Converts a frame to RGBA and queues it. The slow conversion runs without the lock, which is held
// only to fetch a spare buffer and to append. `info` is read unlocked because this same thread is
// its only writer.
void VideoDecoder::Shared::PushPicture(const AVFrame& frame, double time, Scale& scale) {
  if (frame.width != info.width || frame.height != info.height) return;  // a size change mid-clip is dropped
  // sws_getCachedContext either returns the context it was given or frees it and makes another.
  // The smart pointer must therefore let go first, or it would free the old one a second time.
  scale.reset(sws_getCachedContext(scale.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                   frame.width, frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!scale) return;
  VideoPicture picture;
  {
    std::lock_guard lock(mutex);
    if (!spare.empty()) {
      picture = std::move(spare.back());
      spare.pop_back();
    }
  }
  picture.time = time;
  picture.width = frame.width;
  picture.height = frame.height;
  // A recycled buffer already has this size, so the resize allocates nothing; at 1280x720 that
  // saves 3686400 bytes per picture.
  picture.rgba.resize(static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height) * 4);
  uint8_t* planes[4] = {picture.rgba.data(), nullptr, nullptr, nullptr};
  int strides[4] = {frame.width * 4, 0, 0, 0};
  if (sws_scale(scale.get(), frame.data, frame.linesize, 0, frame.height, planes, strides) != frame.height) return;
  std::lock_guard lock(mutex);
  // Restart() may have emptied the queue during the conversion. Checking under the same lock as
  // the append keeps a picture from before the restart out of the new run.
  if (restart) return;
  lastDecoded = std::max(lastDecoded, time);
  pictures.push_back(std::move(picture));
}

// Resamples a frame to interleaved stereo floats and appends it. The resampler is built from the
// first frame's layout, format and rate, then kept for the following frames. If it cannot be
// initialised it is dropped, so the next frame tries again.
void VideoDecoder::Shared::PushSound(const AVFrame& frame, double time, Resample& resample) {
  if (!resample) {
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* made = nullptr;
    // FFmpeg 5.1 takes the input layout without const; it only reads it.
    if (swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_FLT, kSoundRate, const_cast<AVChannelLayout*>(&frame.ch_layout),
                            static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr) < 0) {
      return;
    }
    resample.reset(made);
    if (swr_init(resample.get()) < 0) {
      resample.reset();
      return;
    }
  }
  // An upper bound that also counts samples the resampler still holds; only the `got` frames
  // really written are kept. For example, 960 frames at 48000 Hz come to about 882 at 44100 Hz.
  const int room = swr_get_out_samples(resample.get(), frame.nb_samples);
  if (room <= 0) return;
  std::vector<float> out(static_cast<size_t>(room) * 2);
  uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(out.data())};
  const int got = swr_convert(resample.get(), planes, room, const_cast<const uint8_t**>(frame.extended_data),
                              frame.nb_samples);
  if (got <= 0) return;
  std::lock_guard lock(mutex);
  if (restart) return;
  if (sound.empty()) soundTime = time;  // the buffer's front is always at its true clip time
  sound.insert(sound.end(), out.begin(), out.begin() + static_cast<std::ptrdiff_t>(got) * 2);
  // The time at the end of the buffer: with soundTime 2.0 and 44100 floats queued, that is 22050
  // frames, so 2.5 s.
  lastDecoded = std::max(lastDecoded, soundTime + static_cast<double>(sound.size() / 2) / kSoundRate);
}

// Feeds one packet and pushes every frame that comes out, which may be none or several. A null
// packet tells the decoder that the input is over and brings out what it still holds. Returns
// false only when receiving a frame fails, which Run() treats as the end of the clip.
bool VideoDecoder::Shared::Decode(AVCodecContext& codec, const AVPacket* packet, AVFrame& frame, bool isPicture,
                                  AVRational base, Scale& scale, Resample& resample) {
  // A damaged packet is skipped; the decoder picks up again at the next good one.
  if (avcodec_send_packet(&codec, packet) < 0 && packet) return true;
  for (;;) {
    const int rc = avcodec_receive_frame(&codec, &frame);
    // EAGAIN means the decoder wants more input, EOF that it is fully emptied. Reading up to this
    // point each time leaves it ready to accept the next packet.
    if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
    if (rc < 0) return false;
    const double time = Seconds(frame.best_effort_timestamp, base);
    if (isPicture) PushPicture(frame, time, scale);
    else PushSound(frame, time, resample);
    av_frame_unref(&frame);
  }
}

// The worker's whole life. It returns early when the file cannot be used or nothing is to be
// decoded; otherwise it runs until `stop`, staying alive at the end of the clip so that Restart()
// can play it again.
void VideoDecoder::Shared::Run() {
  Format format;
  Codec picture, soundCodec;
  int video = -1, audio = -1;
  std::string why;
  if (!Open(format, video, audio, picture, soundCodec, why)) {
    Fail(why);
    return;
  }
  if (!picture && !soundCodec) {
    std::lock_guard lock(mutex);
    atEnd = true;  // timing only: nothing is decoded
    return;
  }
  Packet packet(av_packet_alloc());
  Frame frame(av_frame_alloc());
  if (!packet || !frame) {
    Fail("out of memory");
    return;
  }
  Scale scale;
  Resample resample;
  const AVRational videoBase = format->streams[video]->time_base;
  // The 1/1 base only fills the gap when there is no sound stream; no sound decoder exists then,
  // so it goes unused.
  const AVRational audioBase = audio >= 0 ? format->streams[audio]->time_base : AVRational{1, 1};
  for (;;) {
    {
      std::unique_lock lock(mutex);
      // Stop and restart get through even when the buffers are full or the end was reached. Once
      // `atEnd` is set, nothing else wakes the worker to read.
      wake.wait(lock, [&] { return stop || restart || (!atEnd && HasRoom()); });
      if (stop) return;
      if (restart) {
        restart = false;
        atEnd = false;
        for (auto& p : pictures) spare.push_back(std::move(p));
        pictures.clear();
        sound.clear();
        soundTime = 0;
        lastDecoded = 0;
        // Seeking may touch the disk, so the lock is released first and the caller's short calls
        // are not held up. A further Restart() in the meantime raises the flag again and is
        // handled on the next turn.
        lock.unlock();
        if (av_seek_frame(format.get(), video, 0, AVSEEK_FLAG_BACKWARD) < 0) {
          Log::Tracef("video: {}: cannot go back to the start", file.string());
          std::lock_guard again(mutex);
          atEnd = true;
        }
        // The decoders still hold frames from the old position, and after the end was reached they
        // refuse input until flushed.
        if (picture) avcodec_flush_buffers(picture.get());
        if (soundCodec) avcodec_flush_buffers(soundCodec.get());
        continue;
      }
    }
    const int rc = av_read_frame(format.get(), packet.get());
    if (rc < 0) {
      // The end, or data that breaks off: what the decoders still hold comes out, then no more.
      if (picture) Decode(*picture, nullptr, *frame, true, videoBase, scale, resample);
      if (soundCodec) Decode(*soundCodec, nullptr, *frame, false, audioBase, scale, resample);
      if (picture) avcodec_flush_buffers(picture.get());
      if (soundCodec) avcodec_flush_buffers(soundCodec.get());
      std::lock_guard lock(mutex);
      // If Restart() was called while the last frames came out, it is not lost: the next turn sees
      // `restart` and clears this again.
      atEnd = true;
      continue;
    }
    bool ok = true;
    if (packet->stream_index == video && picture) {
      ok = Decode(*picture, packet.get(), *frame, true, videoBase, scale, resample);
    } else if (packet->stream_index == audio && soundCodec) {
      ok = Decode(*soundCodec, packet.get(), *frame, false, audioBase, scale, resample);
    }
    // Packets from other streams, or from a stream that is not decoded, also arrive here; each
    // must be released before the packet is read into again.
    av_packet_unref(packet.get());
    if (!ok) {
      Log::Tracef("video: {}: decoding stopped", file.string());
      std::lock_guard lock(mutex);
      // What was queued before the error can still be taken; the worker just reads no further.
      atEnd = true;
    }
  }
}

// File and options are stored before the thread starts, so the worker sees them complete. It holds
// a plain pointer to Shared, which stays valid because the destructor joins before Shared is
// freed.
VideoDecoder::VideoDecoder(std::filesystem::path file, Options options) : shared_(std::make_unique<Shared>()) {
  shared_->file = std::move(file);
  shared_->options = options;
  shared_->worker = std::thread([s = shared_.get()] { s->Run(); });
}

// The flag is set under the mutex so that the worker cannot miss it between testing its condition
// and falling asleep. The join waits for the packet in hand to finish.
VideoDecoder::~VideoDecoder() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stop = true;
  }
  shared_->wake.notify_all();
  shared_->worker.join();
}

bool VideoDecoder::ready() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->ready;
}

bool VideoDecoder::failed() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->failed;
}

ClipInfo VideoDecoder::info() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->info;
}

// Relies on the queue being in time order. With pictures at 0.00, 0.04 and 0.08 and a clip time of
// 0.05, the first two are taken, `out` ends up with 0.04, the buffer of 0.00 becomes a spare and
// 0.08 stays queued.
bool VideoDecoder::TakePicture(double clipSeconds, VideoPicture& out) {
  bool took = false;
  {
    std::lock_guard lock(shared_->mutex);
    auto& queue = shared_->pictures;
    while (!queue.empty() && queue.front().time <= clipSeconds) {
      // The picture `out` held goes back to be decoded into again.
      if (!out.rgba.empty()) shared_->spare.push_back(std::move(out));
      out = std::move(queue.front());
      queue.pop_front();
      took = true;
    }
  }
  if (took) shared_->wake.notify_one();
  return took;
}

size_t VideoDecoder::ReadSound(std::span<float> stereo) {
  size_t real = 0;
  {
    std::lock_guard lock(shared_->mutex);
    auto& sound = shared_->sound;
    // Rounded down to an even count so that a left and right pair is not split. With room for 1024
    // floats and 600 buffered, 600 are copied, 424 are zeroed and the result is 300 frames.
    const size_t n = std::min(stereo.size(), sound.size()) & ~size_t{1};
    std::copy_n(sound.begin(), n, stereo.begin());
    sound.erase(sound.begin(), sound.begin() + static_cast<std::ptrdiff_t>(n));
    real = n / 2;
    std::fill(stereo.begin() + static_cast<std::ptrdiff_t>(n), stereo.end(), 0.0f);
    // Silence given for sound not decoded yet moves no clock: the player sees the lag and skips.
    shared_->soundTime += static_cast<double>(real) / kSoundRate;
  }
  shared_->wake.notify_one();
  return real;
}

void VideoDecoder::SkipSound(size_t frames) {
  {
    std::lock_guard lock(shared_->mutex);
    auto& sound = shared_->sound;
    // The buffer grows in pairs, so this count is even as well. The clock moves only by what was
    // dropped: asking for 1000 frames with 400 buffered advances it by 400/44100 s.
    const size_t n = std::min(frames * 2, sound.size());
    sound.erase(sound.begin(), sound.begin() + static_cast<std::ptrdiff_t>(n));
    shared_->soundTime += static_cast<double>(n / 2) / kSoundRate;
  }
  shared_->wake.notify_one();
}

double VideoDecoder::soundPosition() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->soundTime;
}

// Empties the queues at once, so a take right after this call cannot return old pictures or sound.
// The seek itself is left to the worker, which also resets `atEnd` and `lastDecoded`.
void VideoDecoder::Restart() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->restart = true;
    for (auto& p : shared_->pictures) shared_->spare.push_back(std::move(p));
    shared_->pictures.clear();
    shared_->sound.clear();
    shared_->soundTime = 0;
  }
  shared_->wake.notify_one();
}

bool VideoDecoder::drained() const {
  std::lock_guard lock(shared_->mutex);
  // `atEnd` may still be left from the previous run until the worker handles a restart, hence the
  // test of `restart`. Only queued pictures count here, not buffered sound.
  return shared_->ready && shared_->atEnd && !shared_->restart && shared_->pictures.empty();
}

double VideoDecoder::lastDecodedTime() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->lastDecoded;
}

}  // namespace fs
