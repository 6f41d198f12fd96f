/*
 * Writes a WebM file with VP9 pictures and Opus sound from RGBA images and 44.1 kHz stereo floats.
 * Create() sets up both encoders and writes the header. AddPicture() scales and converts an image,
 * while AddSound() resamples into a FIFO from which DrainSound() cuts frames of the encoder's
 * size; both end in Send(), which passes packets to the muxer. Finish() has to come last, since it
 * empties the encoders and writes the trailer, which destruction alone does not. There is no
 * locking, so calls on one encoder must not overlap.
 */
#include "platform/video/VideoEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <vector>

namespace fs {
namespace {

constexpr int kSoundIn = 44100;
constexpr int kSoundOut = 48000;  // Opus's own rate

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

}  // namespace

// Owns the FFmpeg objects as plain pointers that start out null. The free calls in the destructor
// accept null, so Create() can give up at any step and leave the cleanup to it.
struct VideoEncoder::State {
  Settings settings;
  AVFormatContext* format = nullptr;
  AVCodecContext* picture = nullptr;
  AVCodecContext* sound = nullptr;
  // Both streams belong to `format` and are freed with it.
  AVStream* pictureStream = nullptr;
  AVStream* soundStream = nullptr;
  SwsContext* scale = nullptr;
  SwrContext* resample = nullptr;
  AVAudioFifo* fifo = nullptr;
  AVFrame* frame = nullptr;
  AVFrame* soundFrame = nullptr;
  AVPacket* packet = nullptr;
  // Pictures numbered so far, used directly as the timestamp: at 30 pictures per second, number 30
  // is shown at 1 s.
  int64_t pictures = 0;
  // Timestamp of the next sound frame, in samples at 48000 Hz.
  int64_t soundSamples = 0;
  bool headerWritten = false;
  bool finished = false;

  ~State() {
    av_packet_free(&packet);
    av_frame_free(&frame);
    av_frame_free(&soundFrame);
    av_audio_fifo_free(fifo);
    swr_free(&resample);
    sws_freeContext(scale);
    avcodec_free_context(&picture);
    avcodec_free_context(&sound);
    if (format) {
      // Freeing the format context does not close its file, so that is done first, and only if
      // Create() got as far as opening it.
      if (format->pb) avio_closep(&format->pb);
      avformat_free_context(format);
    }
  }

  // Sends `f` (nullptr: the end) and writes every packet that comes out.
  bool Send(AVCodecContext* codec, AVStream* stream, AVFrame* f) {
    if (avcodec_send_frame(codec, f) < 0) return false;
    for (;;) {
      const int rc = avcodec_receive_packet(codec, packet);
      if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
      if (rc < 0) return false;
      // The encoder counts in its own units, but the muxer may have chosen others when the header
      // was written. WebM normally uses milliseconds, so picture 15 at 30 per second becomes 500.
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      // Takes over the packet's data and leaves the packet blank, so it can be reused without
      // releasing it here.
      if (av_interleaved_write_frame(format, packet) < 0) return false;
    }
  }

  // Encodes whole Opus frames from the buffer; at the end, the remainder padded with silence.
  bool DrainSound(bool end) {
    // The fallback when the encoder names no frame size, 20 ms at 48000 Hz. Create() sizes
    // soundFrame by the same rule, and the two must agree because whole frames are written into
    // that buffer.
    const int size = sound->frame_size > 0 ? sound->frame_size : 960;
    while (av_audio_fifo_size(fifo) >= size || (end && av_audio_fifo_size(fifo) > 0)) {
      // The encoder may still refer to the previous frame's data; this gives the frame a buffer of
      // its own before it is overwritten.
      if (av_frame_make_writable(soundFrame) < 0) return false;
      const int n = std::min(size, av_audio_fifo_size(fifo));
      if (av_audio_fifo_read(fifo, reinterpret_cast<void**>(soundFrame->data), n) != n) return false;
      // With 400 frames left of 960, floats 800 to 1919 are zeroed, so nothing from the previous
      // frame is heard again.
      for (int i = n * 2; i < size * 2; ++i) reinterpret_cast<float*>(soundFrame->data[0])[i] = 0;
      soundFrame->pts = soundSamples;
      soundSamples += size;
      if (!Send(sound, soundStream, soundFrame)) return false;
    }
    return true;
  }
};

VideoEncoder::VideoEncoder(std::unique_ptr<State> state) : state_(std::move(state)) {}
VideoEncoder::~VideoEncoder() = default;

// Returns null with `error` filled in when any step fails. The output file is opened only after
// the encoders and buffers are ready, so earlier failures leave an existing file untouched.
std::unique_ptr<VideoEncoder> VideoEncoder::Create(const std::filesystem::path& file, const Settings& settings,
                                                   std::string& error) {
  av_log_set_level(AV_LOG_ERROR);
  auto s = std::make_unique<State>();
  s->settings = settings;
  const std::string name = file.string();
  auto fail = [&](const std::string& why) {
    error = name + ": " + why;
    return nullptr;
  };
  // The 4:2:0 format used below stores colour at half the width and height, which calls for even
  // sizes.
  if (settings.width <= 0 || settings.height <= 0 || settings.width % 2 || settings.height % 2) {
    return fail("picture size must be even and positive");
  }
  if (avformat_alloc_output_context2(&s->format, nullptr, "webm", name.c_str()) < 0 || !s->format) {
    return fail("no WebM writer");
  }
  const AVCodec* vp9 = avcodec_find_encoder_by_name("libvpx-vp9");
  const AVCodec* opus = avcodec_find_encoder_by_name("libopus");
  if (!vp9 || !opus) return fail("this FFmpeg has no libvpx-vp9 or libopus encoder");

  s->pictureStream = avformat_new_stream(s->format, nullptr);
  s->picture = avcodec_alloc_context3(vp9);
  if (!s->pictureStream || !s->picture) return fail("out of memory");
  AVCodecContext& p = *s->picture;
  p.width = settings.width;
  p.height = settings.height;
  p.pix_fmt = AV_PIX_FMT_YUV420P;
  // One tick per picture, which is what lets AddPicture() use a plain count as the timestamp.
  p.time_base = AVRational{1, settings.frameRate};
  p.framerate = AVRational{settings.frameRate, 1};
  p.bit_rate = settings.pictureBitRate;
  // Allows at most four seconds between key frames, 120 pictures at 30 per second.
  p.gop_size = settings.frameRate * 4;
  p.thread_count = 4;
  // Some containers keep the codec's setup data in the file header instead of the packets. The
  // flag has to be set before the encoder is opened.
  if (s->format->oformat->flags & AVFMT_GLOBALHEADER) p.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  av_opt_set(p.priv_data, "deadline", "good", 0);
  av_opt_set_int(p.priv_data, "cpu-used", 5, 0);
  av_opt_set_int(p.priv_data, "row-mt", 1, 0);
  if (int rc = avcodec_open2(&p, vp9, nullptr); rc < 0) return fail("VP9 encoder: " + AvError(rc));
  // Copied after opening, because the encoder fills in its setup data only then.
  if (avcodec_parameters_from_context(s->pictureStream->codecpar, &p) < 0) return fail("VP9 parameters");
  s->pictureStream->time_base = p.time_base;
  s->pictureStream->avg_frame_rate = p.framerate;

  s->soundStream = avformat_new_stream(s->format, nullptr);
  s->sound = avcodec_alloc_context3(opus);
  if (!s->soundStream || !s->sound) return fail("out of memory");
  AVCodecContext& a = *s->sound;
  a.sample_rate = kSoundOut;
  a.sample_fmt = AV_SAMPLE_FMT_FLT;
  a.ch_layout = AV_CHANNEL_LAYOUT_STEREO;
  a.bit_rate = settings.soundBitRate;
  a.time_base = AVRational{1, kSoundOut};
  if (s->format->oformat->flags & AVFMT_GLOBALHEADER) a.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (int rc = avcodec_open2(&a, opus, nullptr); rc < 0) return fail("Opus encoder: " + AvError(rc));
  if (avcodec_parameters_from_context(s->soundStream->codecpar, &a) < 0) return fail("Opus parameters");
  s->soundStream->time_base = a.time_base;

  AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
  if (swr_alloc_set_opts2(&s->resample, &stereo, AV_SAMPLE_FMT_FLT, kSoundOut, &stereo, AV_SAMPLE_FMT_FLT, kSoundIn,
                          0, nullptr) < 0 ||
      swr_init(s->resample) < 0) {
    return fail("sound resampler");
  }
  // Starts with room for one second; the FIFO grows by itself when more is written.
  s->fifo = av_audio_fifo_alloc(AV_SAMPLE_FMT_FLT, 2, kSoundOut);
  s->frame = av_frame_alloc();
  s->soundFrame = av_frame_alloc();
  s->packet = av_packet_alloc();
  if (!s->fifo || !s->frame || !s->soundFrame || !s->packet) return fail("out of memory");
  s->frame->format = p.pix_fmt;
  s->frame->width = p.width;
  s->frame->height = p.height;
  s->soundFrame->format = a.sample_fmt;
  s->soundFrame->sample_rate = kSoundOut;
  s->soundFrame->nb_samples = a.frame_size > 0 ? a.frame_size : 960;
  if (av_channel_layout_copy(&s->soundFrame->ch_layout, &a.ch_layout) < 0 || av_frame_get_buffer(s->frame, 0) < 0 ||
      av_frame_get_buffer(s->soundFrame, 0) < 0) {
    return fail("out of memory");
  }
  if (int rc = avio_open(&s->format->pb, name.c_str(), AVIO_FLAG_WRITE); rc < 0) return fail(AvError(rc));
  if (int rc = avformat_write_header(s->format, nullptr); rc < 0) return fail("header: " + AvError(rc));
  s->headerWritten = true;
  return std::unique_ptr<VideoEncoder>(new VideoEncoder(std::move(s)));
}

// Images may be of any size: each is scaled to the size in the settings without keeping its
// proportions. An image with fewer bytes than its dimensions need is refused before anything reads
// it.
bool VideoEncoder::AddPicture(const RgbaImage& image) {
  State& s = *state_;
  if (s.finished || image.empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) return false;
  s.scale = sws_getCachedContext(s.scale, image.width, image.height, AV_PIX_FMT_RGBA, s.settings.width,
                                 s.settings.height, AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr);
  if (!s.scale || av_frame_make_writable(s.frame) < 0) return false;
  const uint8_t* planes[1] = {image.rgba.data()};
  const int strides[1] = {image.width * 4};
  if (sws_scale(s.scale, planes, strides, 0, image.height, s.frame->data, s.frame->linesize) != s.settings.height) {
    return false;
  }
  // Numbered only after the conversion worked, so a picture that fails earlier leaves no gap in
  // the timing.
  s.frame->pts = s.pictures++;
  return s.Send(s.picture, s.pictureStream, s.frame);
}

// Resamples the block and encodes as many full frames as the FIFO then holds; the rest waits for
// the next call or for Finish(). An odd float at the end is ignored, so 5 floats count as 2
// frames.
bool VideoEncoder::AddSound(std::span<const float> stereo) {
  State& s = *state_;
  if (s.finished) return false;
  const int in = static_cast<int>(stereo.size() / 2);
  const int room = swr_get_out_samples(s.resample, in);
  if (room < 0) return false;
  // The extra pair keeps the buffer from being empty when the resampler expects no output.
  std::vector<float> out(static_cast<size_t>(room) * 2 + 2);
  uint8_t* outPlanes[1] = {reinterpret_cast<uint8_t*>(out.data())};
  const uint8_t* inPlanes[1] = {reinterpret_cast<const uint8_t*>(stereo.data())};
  const int got = swr_convert(s.resample, outPlanes, room, in > 0 ? inPlanes : nullptr, in);
  if (got < 0) return false;
  void* data[1] = {out.data()};
  if (got > 0 && av_audio_fifo_write(s.fifo, data, got) != got) return false;
  return s.DrainSound(false);
}

bool VideoEncoder::Finish(std::string& error) {
  State& s = *state_;
  if (s.finished) return true;
  // Set before the work starts, so pictures and sound are refused from here on even if a step
  // below fails.
  s.finished = true;
  // The FIFO's remainder must reach the sound encoder before the null frame closes it. The first
  // failure skips the steps after it.
  const bool ok = s.DrainSound(true) && s.Send(s.sound, s.soundStream, nullptr) &&
                  s.Send(s.picture, s.pictureStream, nullptr);
  // Written even when emptying the encoders failed, so that the muxer can still complete the file
  // with what it received.
  const int trailer = av_write_trailer(s.format);
  if (!ok || trailer < 0) {
    error = "encoding failed" + (trailer < 0 ? ": " + AvError(trailer) : std::string());
    return false;
  }
  return true;
}

}  // namespace fs
