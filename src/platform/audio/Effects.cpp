/*
 * Synthesizes the sound effects from arithmetic alone: a function of time mixes noise, oscillators
 * and filters under envelopes, and `Render` turns it into a buffer. Longer recipes lay several
 * such buffers over each other at fixed offsets with `Add`. Generators and filters are locals
 * captured by reference, so their state runs on from sample to sample but never from one call to
 * the next. Noise seeds are fixed or derived from the argument, so adding, removing or reordering
 * draws changes how a recipe sounds. Each recipe sets its peak with `Normalize` after its layers
 * are in, which makes layer levels matter only relative to each other.
 */
#include "platform/audio/Effects.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fs::synth {
namespace {

// ---- parts shared by several recipes --------------------------------------------------------

/// A dry mechanical click: a resonant burst of noise at `hz` dying with `tau` seconds.
Buffer Clack(float hz, float tau, uint32_t seed) {
  // The length follows the decay at eight times `tau`: 0.005 gives a 0.04 s click. The level is
  // not normalized, so callers scale it when they add it.
  Noise noise(seed);
  Filter f;
  return Render(tau * 8,
                [&](float t) { return f.BandPass(noise.Next(), hz, 4) * Decay(t, tau) * 3; });
}

/// Metal sliding on metal for `seconds`, centred on `hz`.
Buffer Slide(float seconds, float hz, uint32_t seed) {
  Noise noise(seed);
  Filter f;
  // The centre rises by a fifth over the length, from 1400 to 1680 Hz for instance, which makes
  // the slide sound like movement rather than steady hiss.
  return Render(seconds, [&](float t) {
    return f.BandPass(noise.Next(), hz * (1 + 0.2f * t / seconds), 1.5f) *
           Swell(t, 0.01f, seconds * 0.4f, seconds);
  });
}

/// A heavy part seating home: a click with a low knock under it.
Buffer Clunk(float hz, uint32_t seed) {
  Buffer out = Clack(hz, 0.012f, seed);
  Osc knock;
  // The knock lasts 0.15 s against 0.096 s for the click, so it is what remains at the end.
  Add(out, 0,
      Render(0.15f, [&](float t) { return knock.Sine(170) * Hit(t, 0.001f, 0.03f) * 0.8f; }));
  return out;
}

/// A struck bar or bell: inharmonic partials (`ratios` of `hz`), each decaying on its own.
template <size_t N>
Buffer Partials(float seconds, float hz, const std::array<float, N>& ratios,
                const std::array<float, N>& levels, const std::array<float, N>& taus,
                uint32_t seed) {
  // The noise is not heard here; it only gives each partial its own start phase, so that they
  // don't all begin in step. The same seed gives the same phases.
  Noise phases(seed);
  std::array<Osc, N> osc;
  for (Osc& o : osc) o = Osc(phases.Uniform());
  return Render(seconds, [&](float t) {
    float sum = 0;
    for (size_t k = 0; k < N; ++k)
      sum += osc[k].Sine(hz * ratios[k]) * levels[k] * Hit(t, 0.0005f, taus[k]);
    return sum;
  });
}

/// A simple repeating-echo: what a yard or a street gives back of a loud bang.
void Echo(Buffer& buffer, float delaySeconds, float gain) {
  // Works in place and forwards, so `buffer[i - d]` already holds earlier echoes and each repeat
  // is fed back into the next. At gain 0.2 the repeats come at 0.2, then 0.04, before the filter
  // dulls them further. Starting at `d` keeps the index from going below zero; a buffer shorter
  // than the delay is left unchanged.
  const size_t d = SamplesIn(delaySeconds);
  Filter dull;
  for (size_t i = d; i < buffer.size(); ++i) buffer[i] += dull.LowPass(buffer[i - d], 1500) * gain;
}

// Settings that make one `ShapedShot` differ from another. `crack`, `thump` and `tail` are levels
// relative to the muzzle blast, which is mixed in at full level and so has no level of its own.
// Designated initializers must name the fields in this order.
struct ShotShape {
  float length;
  float crack;     // level of the supersonic snap
  float bodyTau;   // decay of the muzzle blast, seconds
  float bodyFrom;  // blast brightness at the shot, Hz ...
  float bodyTo;    // ... and as it dies
  float thumpHz;   // low punch
  float thumpTau;
  float thump;
  float tailTau;  // the air ringing after it
  float tail;
  float tailCutoff;  // Hz
  float drive;
  float peak;
  uint32_t seed;
};

// Builds a shot from four layers: snap, blast, low punch and tail. One noise value per sample
// feeds the three noisy layers through separate filters, so they sound like parts of one event.
Buffer ShapedShot(const ShotShape& s) {
  Noise noise(s.seed);
  Filter crackFilter, bodyFilter, tailFilter;
  Osc thump;
  Buffer out = Render(s.length, [&](float t) {
    const float w = noise.Next();
    const float crack = crackFilter.HighPass(w, 3000) * Decay(t, 0.0015f) * s.crack;
    // The cutoff glides from `bodyFrom` to `bodyTo` half again as slowly as the blast itself
    // fades, so the blast darkens as it dies; for the pistol that is from 5000 towards 900 Hz.
    const float cutoff = s.bodyTo + (s.bodyFrom - s.bodyTo) * Decay(t, s.bodyTau * 1.5f);
    const float body = bodyFilter.LowPass(w, cutoff) * Hit(t, 0.0005f, s.bodyTau);
    // The punch starts at 2.5 times its pitch and drops quickly: 110 Hz begins at 275 Hz.
    const float punch = thump.Sine(s.thumpHz * (1 + 1.5f * Decay(t, 0.012f))) *
                        Hit(t, 0.001f, s.thumpTau) * s.thump;
    // The `1 - Decay` factor holds the tail back during the first milliseconds, leaving the snap
    // clear.
    const float tail =
        tailFilter.LowPass(w, s.tailCutoff) * (1 - Decay(t, 0.015f)) * Decay(t, s.tailTau) * s.tail;
    return crack + body + punch + tail;
  });
  // The echo comes before the saturation so that both are driven together, and the peak is set
  // afterwards because saturation alters it. In the 0.4 s machine gun shot the 0.11 s delay leaves
  // room for three repeats.
  Echo(out, 0.11f, 0.2f);
  Saturate(out, s.drive);
  Normalize(out, s.peak);
  FadeEdges(out, 0, 0.03f);
  return out;
}

Buffer SilencedShot() {
  Noise noise(55);
  Filter puff, low;
  Osc thump;
  Buffer out = Render(0.3f, [&](float t) {
    // One noise value feeds both the puff and the body. The puff's centre falls from 1800 towards
    // 1100 Hz as it fades.
    const float w = noise.Next();
    const float pfft =
        puff.BandPass(w, 1800 - 700 * (1 - Decay(t, 0.03f)), 1.2f) * Hit(t, 0.001f, 0.02f);
    const float body = low.LowPass(w, 600) * Hit(t, 0.001f, 0.03f) * 0.6f;
    return pfft * 1.5f + body + thump.Sine(160) * Hit(t, 0.001f, 0.02f) * 0.4f;
  });
  // The slide cycling is most of what is heard of a suppressed pistol.
  Add(out, SamplesIn(0.012f), Clack(3500, 0.005f, 56), 0.35f);
  // The slide noise runs from 0.03 to 0.11 s, so the closing clack at 0.1 s lands on its end.
  Add(out, SamplesIn(0.03f), Slide(0.08f, 2200, 57), 0.15f);
  Add(out, SamplesIn(0.1f), Clack(2600, 0.006f, 58), 0.25f);
  // Pins the length at 0.3 s whatever the additions did to it; the last layer is over by 0.148 s.
  out.resize(SamplesIn(0.3f));
  Normalize(out, 0.6f);
  FadeEdges(out, 0, 0.02f);
  return out;
}

}  // namespace

// ---- weapons --------------------------------------------------------------------------------

Buffer GunShot(Gun gun) {
  // A pistol barks, a rifle cracks brighter and rings longer, a sniper rifle booms and rolls
  // away, a shotgun is a darker, heavier blast.
  // clang-format off
  static constexpr ShotShape kPistol{.length = 0.5f, .crack = 0.8f,
      .bodyTau = 0.035f, .bodyFrom = 5000, .bodyTo = 900,
      .thumpHz = 110, .thumpTau = 0.04f, .thump = 0.8f,
      .tailTau = 0.18f, .tail = 0.18f, .tailCutoff = 1800,
      .drive = 2.0f, .peak = 0.9f, .seed = 11};
  static constexpr ShotShape kRifle{.length = 0.7f, .crack = 1.0f,
      .bodyTau = 0.045f, .bodyFrom = 7000, .bodyTo = 1200,
      .thumpHz = 90, .thumpTau = 0.05f, .thump = 0.9f,
      .tailTau = 0.3f, .tail = 0.22f, .tailCutoff = 2500,
      .drive = 2.5f, .peak = 0.95f, .seed = 12};
  static constexpr ShotShape kSniper{.length = 1.6f, .crack = 1.0f,
      .bodyTau = 0.07f, .bodyFrom = 8000, .bodyTo = 700,
      .thumpHz = 65, .thumpTau = 0.09f, .thump = 1.0f,
      .tailTau = 0.55f, .tail = 0.3f, .tailCutoff = 1400,
      .drive = 3.0f, .peak = 0.97f, .seed = 13};
  static constexpr ShotShape kShotgun{.length = 1.0f, .crack = 0.7f,
      .bodyTau = 0.08f, .bodyFrom = 3500, .bodyTo = 500,
      .thumpHz = 60, .thumpTau = 0.1f, .thump = 1.1f,
      .tailTau = 0.35f, .tail = 0.3f, .tailCutoff = 1100,
      .drive = 3.0f, .peak = 0.97f, .seed = 14};
  // A mounted machine gun: a short, heavy chop with little tail, so a burst stays distinct.
  static constexpr ShotShape kMachineGun{.length = 0.4f, .crack = 0.9f,
      .bodyTau = 0.03f, .bodyFrom = 4500, .bodyTo = 700,
      .thumpHz = 75, .thumpTau = 0.05f, .thump = 1.1f,
      .tailTau = 0.12f, .tail = 0.15f, .tailCutoff = 1500,
      .drive = 3.0f, .peak = 0.95f, .seed = 15};
  // clang-format on
  switch (gun) {
    // Only the silenced shot has a recipe of its own; the others differ by their `ShotShape`
    // alone.
    case Gun::Pistol: return ShapedShot(kPistol);
    case Gun::Rifle: return ShapedShot(kRifle);
    case Gun::Sniper: return ShapedShot(kSniper);
    case Gun::Shotgun: return ShapedShot(kShotgun);
    case Gun::Silenced: return SilencedShot();
    case Gun::MachineGun: return ShapedShot(kMachineGun);
  }
  // Reached only by a value outside the enumerators, which yields an empty buffer. With no
  // `default` in the switch, compilers can warn about a `Gun` that has no case.
  return {};
}

Buffer Reload() {
  // The buffer starts at its full length and the parts are laid in at absolute times. The last one
  // starts at 0.86 s and lasts 0.15 s, so it ends at 1.01 s, inside the 1.1 s; a later or longer
  // part would be cut by the resize.
  Buffer out(SamplesIn(1.1f));
  Add(out, SamplesIn(0.0f), Clack(2400, 0.006f, 21), 0.6f);   // magazine catch
  Add(out, SamplesIn(0.03f), Slide(0.12f, 1400, 22), 0.35f);  // magazine out
  Add(out, SamplesIn(0.42f), Clunk(1200, 23), 0.9f);          // magazine in
  Add(out, SamplesIn(0.46f), Clack(3000, 0.004f, 24), 0.5f);  // it latches
  Add(out, SamplesIn(0.72f), Clack(2800, 0.005f, 25), 0.7f);  // bolt back
  Add(out, SamplesIn(0.74f), Slide(0.08f, 2000, 26), 0.3f);
  Add(out, SamplesIn(0.86f), Clunk(2000, 27), 0.8f);  // bolt home
  out.resize(SamplesIn(1.1f));
  Normalize(out, 0.8f);
  FadeEdges(out, 0, 0.02f);
  return out;
}

Buffer EmptyClick() {
  Buffer out = Clack(2600, 0.005f, 31);
  Osc spring;
  Add(out, 0,
      Render(0.06f, [&](float t) { return spring.Sine(4200) * Hit(t, 0.0005f, 0.012f) * 0.2f; }));
  // The click takes 0.04 s and the spring 0.06 s, so this lengthens the buffer to 0.15 s and the
  // closing fade falls well after both.
  out.resize(SamplesIn(0.15f));
  Normalize(out, 0.6f);
  FadeEdges(out, 0, 0.01f);
  return out;
}

Buffer WeaponSwitch() {
  Buffer out(SamplesIn(0.4f));
  Add(out, 0, Slide(0.15f, 1600, 41), 0.4f);
  Add(out, SamplesIn(0.12f), Clack(2200, 0.006f, 42), 0.6f);
  // The heavy clunk ends at 0.35 s, leaving a little room before the 0.4 s cut.
  Add(out, SamplesIn(0.2f), Clunk(1500, 43), 0.8f);
  out.resize(SamplesIn(0.4f));
  Normalize(out, 0.65f);
  FadeEdges(out, 0, 0.02f);
  return out;
}

Buffer GrenadePin() {
  Noise noise(61);
  Filter scrape;
  Buffer out = Render(0.45f, [&](float t) {
    // The scrape climbs as the pin is drawn, from 2600 to 3000 Hz at 0.05 s, where its swell is
    // over.
    return scrape.BandPass(noise.Next(), 2600 + 8000 * t, 3) * Swell(t, 0.005f, 0.02f, 0.05f) *
           0.5f;
  });
  // The pin comes free with a bright ring of the lever's spring steel.
  Buffer ring =
      Partials<3>(0.39f, 3150, {1.0f, 1.5f, 2.03f}, {1.0f, 0.6f, 0.4f}, {0.15f, 0.09f, 0.05f}, 62);
  // The ring starts at 0.06 s, just after the scrape, and its 0.39 s fill the buffer exactly to
  // 0.45 s. Moving it later means shortening it too, or the resize cuts its end.
  Add(out, SamplesIn(0.06f), ring, 0.5f);
  Add(out, SamplesIn(0.06f), Clack(5000, 0.002f, 63), 0.4f);
  out.resize(SamplesIn(0.45f));
  Normalize(out, 0.7f);
  FadeEdges(out, 0, 0.02f);
  return out;
}

// ---- steps and impacts ------------------------------------------------------------------------

Buffer Footstep(int variant) {
  static constexpr std::array<float, 4> kBrightness{900, 1300, 1100, 1600};
  static constexpr std::array<float, 4> kThudHz{75, 85, 70, 90};
  static constexpr std::array<float, 4> kToeAt{0.045f, 0.05f, 0.04f, 0.055f};
  // Out-of-range variants take the nearest valid one, so 7 plays as 3. The clamped value also
  // picks the seeds, which keeps the table lookups and the noise in step.
  const auto v = static_cast<size_t>(std::clamp(variant, 0, 3));
  Noise noise(100 + static_cast<uint32_t>(v));
  // Grains have a generator of their own, so their rhythm is independent of the hiss they
  // modulate.
  Noise grains(200 + static_cast<uint32_t>(v));
  Filter grit, gritLow, grainShape;
  Osc thud;
  Buffer out = Render(0.22f, [&](float t) {
    const float heel = Hit(t, 0.002f, 0.025f);
    // Until the toe lands this passes a negative time, so it depends on `Hit` being silent before
    // zero. The toe comes 40 to 55 ms after the heel, at 0.6 of its level.
    const float toe = Hit(t - kToeAt[v], 0.004f, 0.03f) * 0.6f;
    // Gravel: the noise comes in uneven grains rather than as a smooth hiss.
    const float grain = 0.4f + 4 * std::fabs(grainShape.LowPass(grains.Next(), 300));
    // The low-pass sets how bright this variant is and the high-pass at 150 Hz clears the bottom
    // for the thud, which is synthesized separately.
    const float g = gritLow.HighPass(grit.LowPass(noise.Next(), kBrightness[v]), 150) * grain;
    const float low = thud.Sine(kThudHz[v] * (1 + 0.5f * Decay(t, 0.01f))) * heel * 0.7f;
    return g * (heel + toe) * 0.8f + low;
  });
  Normalize(out, 0.7f);
  FadeEdges(out, 0.001f, 0.02f);
  return out;
}

// Each surface has its own recipe and peak level; only the closing fade is shared. The filters
// `a`, `b` and `c` serve different layers from case to case. The seed comes from the enumerator's
// value, so reordering `Surface` changes the noise in these sounds.
Buffer Impact(Surface surface) {
  Noise noise(300 + static_cast<uint32_t>(surface));
  Filter a, b, c;
  Osc tone;
  Buffer out;
  switch (surface) {
    case Surface::Flesh:
      out = Render(0.25f, [&](float t) {
        const float w = noise.Next();
        const float slap = a.HighPass(w, 2000) * Decay(t, 0.002f) * 0.4f;
        // The cutoff closes from 2000 towards 500 Hz while the sound lasts, which gives the wet
        // character.
        const float squelch = b.LowPass(w, 500 + 1500 * Decay(t, 0.02f), 2) * Hit(t, 0.001f, 0.05f);
        const float thud = tone.Sine(60 + 80 * Decay(t, 0.015f)) * Hit(t, 0.001f, 0.05f) * 0.9f;
        return slap + squelch + thud;
      });
      Normalize(out, 0.8f);
      break;
    case Surface::Concrete: {
      // Chips patter down after the hit.
      std::array<float, 6> chipAt{};
      // Chip times are drawn from the same noise before rendering, so moving this loop or changing
      // the number of chips also changes the hiss that follows.
      for (size_t k = 0; k < chipAt.size(); ++k) chipAt[k] = 0.03f + 0.3f * noise.Uniform();
      out = Render(0.4f, [&](float t) {
        const float w = noise.Next();
        const float crack = a.HighPass(w, 3500) * Decay(t, 0.003f);
        const float body = b.BandPass(w, 1800, 1) * Hit(t, 0.0005f, 0.035f) * 0.8f;
        float chips = 0;
        // Each chip is weaker than the one before it in the array, from 1 down to 0.4 for the
        // sixth. The times are random, so a later chip can still be the louder one.
        for (size_t k = 0; k < chipAt.size(); ++k)
          chips += Hit(t - chipAt[k], 0.0005f, 0.008f) * (1 - 0.12f * k);
        const float debris = c.BandPass(w, 3000, 2) * chips * 0.5f;
        return crack + body + debris + tone.Sine(120) * Hit(t, 0.001f, 0.02f) * 0.3f;
      });
      Normalize(out, 0.85f);
      break;
    }
    case Surface::Metal: {
      out = Partials<5>(0.8f, 1150, {1.0f, 1.63f, 2.36f, 3.17f, 3.9f},
                        {1.0f, 0.7f, 0.5f, 0.35f, 0.25f}, {0.35f, 0.28f, 0.2f, 0.14f, 0.1f}, 310);
      // Halving the ring leaves room for the strike added next; after `Normalize` only the ratio
      // between the two counts.
      for (float& x : out) x *= 0.5f;
      Add(out, 0, Render(0.1f, [&](float t) {
            const float w = noise.Next();
            return a.HighPass(w, 4000) * Decay(t, 0.002f) * 0.8f +
                   b.BandPass(w, 3000, 3) * Decay(t, 0.02f) * 0.3f;
          }));
      Normalize(out, 0.8f);
      break;
    }
    case Surface::Wood:
      out = Render(0.3f, [&](float t) {
        const float w = noise.Next();
        const float knock = a.BandPass(w, 700, 2.5f) * Hit(t, 0.0005f, 0.03f);
        const float click = b.HighPass(w, 2500) * Decay(t, 0.0015f) * 0.5f;
        return knock + click;
      });
      // The partials at 320, 544 and 912 Hz give the knock a pitch. Their short decays, 0.06 s at
      // the longest, are what separates wood from the ringing metal above.
      Add(out, 0,
          Partials<3>(0.3f, 320, {1.0f, 1.7f, 2.85f}, {1.0f, 0.6f, 0.35f}, {0.06f, 0.045f, 0.03f},
                      320),
          0.4f);
      Normalize(out, 0.85f);
      break;
  }
  FadeEdges(out, 0, 0.02f);
  return out;
}

// ---- blasts -----------------------------------------------------------------------------------

Buffer Explosion() {
  // Two generators keep the blast's noise apart from the draws that control its rolling and its
  // debris.
  Noise noise(401);
  Noise wobble(402);
  Filter body, rumble, tail, crackle;
  Osc sub;
  float pebble = 0;  // envelope of the grain of debris sounding now
  Buffer out = Render(3.0f, [&](float t) {
    const float w = noise.Next();
    const float crack = w * Decay(t, 0.005f);
    // The roar rolls: its loudness wanders slowly, as a real blast's does.
    const float roll = std::clamp(0.6f + 12 * rumble.LowPass(wobble.Next(), 12), 0.2f, 1.4f);
    // The roar closes from 4150 towards 150 Hz, losing its brightness well before its loudness.
    const float roar = body.LowPass(w, 150 + 4000 * Decay(t, 0.25f)) * Hit(t, 0.004f, 0.7f) * roll;
    const float boom = sub.Sine(30 + 35 * Decay(t, 0.25f)) * Hit(t, 0.003f, 0.6f) * 1.2f;
    // Debris patters down after the blast: sparse little grains of bright noise.
    const float grain = wobble.Uniform() < 0.0008f && t > 0.2f ? Decay(t - 0.2f, 0.5f) : 0.0f;
    // The envelope falls by 0.7 % per sample and halves in about 99 samples, some 2 ms. Taking the
    // maximum lets a new grain lift it but never cut a louder one short.
    pebble = std::max(pebble * 0.993f, grain);
    const float debris = crackle.BandPass(w, 3500, 1.5f) * pebble * 0.8f;
    const float air = tail.LowPass(w, 350) * Decay(t, 1.3f) * 0.25f;
    return crack + roar + boom + debris + air;
  });
  // Saturation thickens the sum of the layers and must come before the peak is set. The long 0.3 s
  // fade hides the end of the slower layers.
  Saturate(out, 2.5f);
  Normalize(out, 0.97f);
  FadeEdges(out, 0, 0.3f);
  return out;
}

Buffer RocketLaunch() {
  Noise noise(411);
  Filter whoosh, roar;
  Osc thump;
  Buffer out = Render(2.0f, [&](float t) {
    const float w = noise.Next();
    // The ignition peaks within a few milliseconds while the rush takes 0.08 s to build, so the
    // thump is heard first and the rocket seems to leave after it.
    const float ignition =
        thump.Sine(70 + 60 * Decay(t, 0.03f)) * Hit(t, 0.002f, 0.08f) + w * Decay(t, 0.004f) * 0.8f;
    // The centre climbs from 500 towards 3000 Hz, the opposite of the explosion's darkening.
    const float rush =
        whoosh.BandPass(w, 500 + 2500 * (1 - Decay(t, 0.35f)), 1.2f) * Hit(t, 0.08f, 0.6f) * 1.5f;
    const float burn = roar.LowPass(w, 900) * Hit(t, 0.03f, 0.5f) * 0.6f;
    return ignition + rush + burn;
  });
  Saturate(out, 1.5f);
  Normalize(out, 0.9f);
  FadeEdges(out, 0, 0.2f);
  return out;
}

// ---- interface --------------------------------------------------------------------------------

Buffer UiClick() {
  Osc blip;
  Buffer out = Render(0.07f, [&](float t) {
    // The blip drops from 1400 towards 900 Hz within a few milliseconds, which is heard as a tick
    // more than as a note.
    return blip.Sine(900 + 500 * Decay(t, 0.005f)) * Hit(t, 0.0005f, 0.012f);
  });
  Add(out, 0, Clack(5000, 0.001f, 501), 0.3f);
  out.resize(SamplesIn(0.07f));
  Normalize(out, 0.5f);
  FadeEdges(out, 0, 0.01f);
  return out;
}

Buffer Coin() {
  Osc square, sine;
  Filter soften;
  Buffer out = Render(0.55f, [&](float t) {
    const bool first = t < 0.08f;
    const float hz = first ? 988 : 1319;  // B5, then E6
    // The first note's slow decay keeps it nearly level until it is cut at 0.08 s. The second
    // restarts the envelope from zero time, hence the subtraction, and rings out by itself.
    const float env = first ? Hit(t, 0.002f, 0.5f) : Hit(t - 0.08f, 0.002f, 0.15f);
    return soften.LowPass(0.6f * square.Square(hz) + 0.4f * sine.Sine(hz), 6000) * env;
  });
  Normalize(out, 0.55f);
  FadeEdges(out, 0, 0.02f);
  return out;
}

Buffer CountTick() {
  Osc a, b;
  Buffer out = Render(0.045f, [&](float t) {
    // The overtone an octave up dies sooner than the fundamental, so the tick starts bright and
    // ends plain.
    return a.Sine(2200) * Hit(t, 0.0005f, 0.007f) + b.Sine(4400) * Hit(t, 0.0005f, 0.004f) * 0.3f;
  });
  Normalize(out, 0.45f);
  FadeEdges(out, 0, 0.005f);
  return out;
}

Buffer HeadShotDing() {
  // The higher a partial, the faster it dies, from 0.8 s down to 0.12 s, so the bell mellows as it
  // rings.
  Buffer out =
      Partials<5>(1.3f, 1568, {1.0f, 2.0f, 2.76f, 4.07f, 5.4f}, {1.0f, 0.45f, 0.35f, 0.2f, 0.12f},
                  {0.8f, 0.5f, 0.35f, 0.2f, 0.12f}, 601);
  Add(out, 0, Clack(6000, 0.0015f, 602), 0.3f);
  Normalize(out, 0.7f);
  FadeEdges(out, 0, 0.1f);
  return out;
}

Buffer Pickup() {
  Osc sine, tri;
  Buffer out = Render(0.3f, [&](float t) {
    const bool first = t < 0.09f;
    // The second note is 1.5 times the first, a fifth up. Both use the same oscillators, with the
    // triangle an octave above the sine for some edge.
    const float hz = first ? 880 : 1320;
    const float env = first ? Hit(t, 0.003f, 0.3f) : Hit(t - 0.09f, 0.003f, 0.08f);
    return (0.7f * sine.Sine(hz) + 0.3f * tri.Triangle(hz * 2)) * env;
  });
  Normalize(out, 0.55f);
  FadeEdges(out, 0, 0.02f);
  return out;
}

Buffer MaxedOut() {
  Osc buzz;
  Filter soften;
  Buffer out = Render(0.3f, [&](float t) {
    // Two equal buzzes, the second starting at 0.13 s, 0.04 s after the first has ended. It is
    // over by 0.22 s of the 0.3 s, so the buffer ends in silence and no edge fade is applied.
    const float env = Swell(t, 0.005f, 0.02f, 0.09f) + Swell(t - 0.13f, 0.005f, 0.02f, 0.09f);
    return soften.LowPass(buzz.Square(196), 1500) * env;
  });
  Normalize(out, 0.5f);
  return out;
}

// ---- voices and bodies -------------------------------------------------------------------------

namespace {

struct Vowel {
  float f1, f2, f3;  // formant centres, Hz
};

/// A voiced sound: a buzzing source at `pitchHz(t)` through three formant filters gliding from
/// vowel `from` to vowel `to`, with a breath of noise.
template <class Pitch, class Envelope>
Buffer Voice(float seconds, Vowel from, Vowel to, uint32_t seed, float roughness, Pitch&& pitchHz,
             Envelope&& envelope) {
  // `pitchHz` and `envelope` are called once per sample in time order, so a caller's function may
  // keep state, as the groan's jitter filter does.
  Noise noise(seed);
  Filter f1, f2, f3, breath;
  Osc glottis, sub;
  return Render(seconds, [&](float t) {
    // Runs from 0 to 1 over the sound and moves all three formants together: from 700 to 500 Hz,
    // the first one is at 600 halfway.
    const float k = t / seconds;
    const float hz = pitchHz(t);
    // A subharmonic wobble makes the voice rasp.
    const float rasp = 1 + roughness * sub.Sine(hz * 0.5f);
    // The rasp modulates the buzz at half its pitch, so every other cycle differs; a roughness of
    // 0.5 swings its level between 0.5 and 1.5.
    const float source = glottis.Saw(hz) * rasp;
    const float voiced = f1.BandPass(source, from.f1 + (to.f1 - from.f1) * k, 5) +
                         0.5f * f2.BandPass(source, from.f2 + (to.f2 - from.f2) * k, 6) +
                         0.25f * f3.BandPass(source, from.f3 + (to.f3 - from.f3) * k, 8);
    // The breath bypasses the formants and stays the same through the glide, but shares the
    // envelope, so it stops with the voice.
    const float air = breath.BandPass(noise.Next(), 1600, 0.8f) * 0.25f;
    return (voiced + air) * envelope(t);
  });
}

}  // namespace

Buffer ZombieGroan(int variant) {
  static constexpr Vowel kAh{700, 1100, 2450}, kOh{500, 850, 2400}, kEh{550, 1770, 2490},
      kUh{600, 1000, 2400}, kOo{320, 800, 2300};
  struct Shape {
    float length, hz;
    Vowel from, to;
  };
  static constexpr std::array<Shape, 3> kShapes{
      {{1.6f, 85, kAh, kOh}, {1.3f, 100, kEh, kAh}, {1.9f, 72, kUh, kOo}}};
  const Shape& s = kShapes[static_cast<size_t>(std::clamp(variant, 0, 2))];
  Noise jitterNoise(700 + static_cast<uint32_t>(variant));
  Filter jitter;
  Buffer out = Voice(
      s.length, s.from, s.to, 710 + static_cast<uint32_t>(variant), 0.5f,
      [&](float t) {
        // A regular 6 % vibrato at 4.5 Hz is joined by slow random drift, which keeps the pitch
        // from sounding mechanical.
        const float wander =
            1 + 0.06f * std::sin(2 * kPi * 4.5f * t) + 3 * jitter.LowPass(jitterNoise.Next(), 20);
        // The pitch also sinks by 15 % over the groan, from 85 to 72.25 Hz in the first shape.
        return s.hz * wander * (1 - 0.15f * t / s.length);
      },
      [&](float t) {
        // The loudness throbs between 0.6 and 1 of the swell, at a rate unrelated to the vibrato
        // so the two don't move together.
        return Swell(t, 0.25f, 0.45f, s.length) * (0.8f + 0.2f * std::sin(2 * kPi * 2.3f * t));
      });
  Normalize(out, 0.8f);
  return out;
}

Buffer Hurt() {
  // The vowel hardly moves; the cry comes from the pitch, which falls from 150 towards 110 Hz. The
  // swell's 0.35 s must match the length given to `Voice`.
  Buffer out = Voice(
      0.35f, Vowel{600, 1000, 2400}, Vowel{550, 950, 2400}, 801, 0.3f,
      [](float t) { return 110 + 40 * Decay(t, 0.1f); },
      [](float t) { return Swell(t, 0.02f, 0.15f, 0.35f); });
  Normalize(out, 0.7f);
  return out;
}

Buffer Heartbeat() {
  constexpr float kLoop = 0.8f;  // seconds: a racing heart at 75 beats a minute
  auto beat = [](float hz, float tau, uint32_t seed) {
    Osc o;
    Noise noise(seed);
    Filter thick;
    return Render(0.4f, [&](float t) {
      // Each thump falls 30 Hz to its resting pitch, from 78 to 48 Hz for the first beat.
      return o.Sine(hz + 30 * Decay(t, 0.02f)) * Hit(t, 0.006f, tau) +
             thick.LowPass(noise.Next(), 120) * Hit(t, 0.005f, 0.04f) * 0.3f;
    });
  };
  // The buffer's length is the beat's period, so it must stay at exactly `kLoop` samples. The
  // second beat ends at 0.66 s, leaving the loop's seam in silence, and no edge fade is needed.
  Buffer out(SamplesIn(kLoop));
  Add(out, 0, beat(48, 0.06f, 901), 1.0f, true);                 // lub
  Add(out, SamplesIn(0.26f), beat(58, 0.05f, 902), 0.7f, true);  // dub
  Normalize(out, 0.8f);
  return out;
}

}  // namespace fs::synth
