/*
 * Spawns the sprites and brief point lights of the game's effects and runs them until they expire.
 * The free functions find the renderer's pool and forward to it; Emit picks a recipe and passes
 * its particles through Add, which enforces the capacity. The renderer sets the capacity and calls
 * Update before its cameras draw from the two lists.
 */
#include "platform/render/Particles.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"

namespace fs {
namespace {

ParticlePool* Pool() {
  if (!Runtime::Exists()) return nullptr;
  Renderer* renderer = Runtime::Get().GetSystem<Renderer>();
  return renderer ? &renderer->particles() : nullptr;
}

// Vectors of length 1e-5 or less become straight up, since normalising a zero vector would give
// NaN.
glm::vec3 Unit(glm::vec3 v) { return glm::length(v) > 1e-5f ? glm::normalize(v) : glm::vec3(0, 1, 0); }

}  // namespace

void EmitEffect(ParticleEffect effect, glm::vec3 position, glm::vec3 direction) {
  if (ParticlePool* pool = Pool()) pool->Emit(effect, position, direction);
}

void EmitTracer(glm::vec3 from, glm::vec3 to) {
  if (ParticlePool* pool = Pool()) pool->EmitTracer(from, to);
}

// Shrinking cuts the tail, which holds the newest particles; lights are not counted.
void ParticlePool::SetCapacity(size_t capacity) {
  capacity_ = capacity;
  if (particles_.size() > capacity_) particles_.resize(capacity_);
}

// Xorshift generator: a nonzero seed never reaches zero, where it would stick. The low 24 bits fit
// a float exactly, so 0 maps to lo and 0xFFFFFF to hi.
float ParticlePool::Random(float lo, float hi) {
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  return lo + (hi - lo) * static_cast<float>(seed_ & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// A unit direction within `cone` (0: exactly `direction`, 1: anywhere in its hemisphere).
glm::vec3 ParticlePool::Spread(glm::vec3 direction, float cone) {
  const glm::vec3 jitter(Random(-1, 1), Random(-1, 1), Random(-1, 1));
  glm::vec3 d = Unit(direction) + jitter * cone;
  // Mirrors a direction that fell behind the plane back to the front: about +Y, (0.2, -0.3, 0)
  // becomes (0.2, 0.3, 0).
  if (glm::dot(d, direction) < 0) d -= 2 * glm::dot(d, Unit(direction)) * Unit(direction);
  return Unit(d);
}

// A full pool drops the newcomer, so an effect may appear only in part.
void ParticlePool::Add(const Particle& p) {
  if (particles_.size() < capacity_) particles_.push_back(p);
}

// The brace lists follow Particle's field order, ending in size, endSize, life, age, gravity,
// drag, stretch, additive; reordering the floats there would silently change every effect.
void ParticlePool::Emit(ParticleEffect effect, glm::vec3 at, glm::vec3 direction) {
  const glm::vec3 dir = Unit(direction);
  switch (effect) {
    case ParticleEffect::MuzzleFlash:
      for (int i = 0; i < 3; ++i) {
        Add({at + dir * (0.05f * i), dir * 2.0f, {1.0f, 0.85f, 0.45f, 1}, {1.0f, 0.4f, 0.1f, 0}, 0.22f - 0.05f * i,
             0.3f, 0.06f, 0, 0, 0, 0, true});
      }
      // Lights bypass Add, so a full pool still flashes.
      lights_.push_back({at, {2.4f, 1.7f, 0.8f}, 7, 0.07f});
      break;
    case ParticleEffect::MuzzleSmoke:
      // Negative gravity makes the smoke rise.
      for (int i = 0; i < 4; ++i) {
        Add({at, Spread(dir, 0.4f) * Random(0.3f, 0.9f) + glm::vec3(0, 0.3f, 0), {0.75f, 0.75f, 0.72f, 0.25f},
             {0.8f, 0.8f, 0.8f, 0}, 0.04f, Random(0.15f, 0.3f), Random(0.5f, 0.9f), 0, -0.1f, 1.5f, 0, false});
      }
      break;
    case ParticleEffect::ShellCasing:
      Add({at, Spread(dir, 0.3f) * Random(1.5f, 2.5f) + glm::vec3(0, 1.2f, 0), {0.85f, 0.65f, 0.25f, 1},
           {0.7f, 0.5f, 0.2f, 1}, 0.025f, 0.025f, 0.7f, 0, 9.8f, 0.2f, 0.012f, false});
      break;
    case ParticleEffect::Dust:
      for (int i = 0; i < 7; ++i) {
        Add({at, Spread(dir, 0.7f) * Random(0.4f, 1.6f), {0.62f, 0.56f, 0.46f, 0.8f}, {0.65f, 0.6f, 0.52f, 0}, 0.18f,
             Random(0.5f, 0.9f), Random(0.8f, 1.4f), 0, 1.0f, 2.5f, 0, false});
      }
      // Heavier grit: constant size and colour, faster, and pulled down at 9.8.
      for (int i = 0; i < 4; ++i) {
        Add({at, Spread(dir, 0.6f) * Random(2, 4), {0.35f, 0.3f, 0.25f, 1}, {0.35f, 0.3f, 0.25f, 1}, 0.035f, 0.035f,
             0.45f, 0, 9.8f, 0.3f, 0, false});
      }
      break;
    case ParticleEffect::Sparks:
      for (int i = 0; i < 10; ++i) {
        Add({at, Spread(dir, 0.8f) * Random(3, 8), {1.0f, 0.85f, 0.4f, 1}, {1.0f, 0.35f, 0.05f, 0}, 0.02f, 0.012f,
             Random(0.15f, 0.4f), 0, 9.8f, 0.5f, 0.025f, true});
      }
      lights_.push_back({at + dir * 0.1f, {1.2f, 0.9f, 0.5f}, 3, 0.06f});
      break;
    case ParticleEffect::Blood:
      for (int i = 0; i < 6; ++i) {
        Add({at, Spread(dir, 0.6f) * Random(0.5f, 2.0f), {0.55f, 0.02f, 0.02f, 0.9f}, {0.35f, 0.0f, 0.0f, 0}, 0.07f,
             Random(0.25f, 0.4f), Random(0.3f, 0.55f), 0, 4.0f, 2.0f, 0, false});
      }
      break;
    case ParticleEffect::Splash:
      for (int i = 0; i < 8; ++i) {
        Add({at, Spread(dir, 0.35f) * Random(1.5f, 3.5f), {0.8f, 0.88f, 0.95f, 0.8f}, {0.9f, 0.95f, 1.0f, 0}, 0.05f,
             0.18f, Random(0.4f, 0.7f), 0, 9.8f, 0.5f, 0, false});
      }
      break;
    case ParticleEffect::Explosion:
      for (int i = 0; i < 18; ++i) {
        Add({at + Spread(dir, 1.0f) * Random(0, 0.6f), Spread(dir, 1.0f) * Random(1, 4), {1.0f, 0.75f, 0.3f, 1},
             {0.8f, 0.2f, 0.05f, 0}, Random(0.8f, 1.4f), Random(2.2f, 3.2f), Random(0.45f, 0.8f), 0, -1.0f, 2.5f, 0,
             true});
      }
      // Smoke lives 2 to 3.5 s and so outlasts the fire, which is gone after 0.8 s at most.
      for (int i = 0; i < 16; ++i) {
        Add({at + Spread(dir, 1.0f) * Random(0, 1.0f), Spread(dir, 0.8f) * Random(0.6f, 2.2f), {0.22f, 0.2f, 0.18f, 0.75f},
             {0.35f, 0.33f, 0.3f, 0}, Random(1.0f, 1.6f), Random(3.5f, 5.5f), Random(2.0f, 3.5f), 0, -0.4f, 0.8f, 0,
             false});
      }
      for (int i = 0; i < 20; ++i) {
        Add({at, Spread(dir, 1.0f) * Random(6, 14), {1.0f, 0.8f, 0.4f, 1}, {1.0f, 0.3f, 0.05f, 0}, 0.05f, 0.03f,
             Random(0.4f, 0.9f), 0, 9.8f, 0.3f, 0.03f, true});
      }
      lights_.push_back({at + glm::vec3(0, 1, 0), {6.0f, 3.2f, 1.0f}, 18, 0.6f});
      break;
  }
}

void ParticlePool::EmitTracer(glm::vec3 from, glm::vec3 to) {
  constexpr float kSpeed = 250;  // metres per second: a visible streak, not the round's true speed
  const glm::vec3 path = to - from;
  const float length = glm::length(path);
  // Skips very short paths and keeps the division by length below away from zero.
  if (length < 0.5f) return;
  // The life equals the flight time, so the streak ends at `to`: 50 m at 250 m/s lasts 0.2 s.
  // Gravity or drag would make it miss.
  Add({from, path / length * kSpeed, {1.0f, 0.9f, 0.55f, 1}, {1.0f, 0.7f, 0.3f, 0.6f}, 0.03f, 0.03f,
       length / kSpeed, 0, 0, 0, 0.012f, true});
}

void ParticlePool::Update(float dt) {
  if (dt <= 0) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= p.gravity * dt;
    // Clamped so a long step stops a particle instead of reversing it: drag 2.5 over 0.5 s would
    // give a factor of -0.25.
    p.velocity *= std::max(0.0f, 1 - p.drag * dt);
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  for (FlashLight& l : lights_) l.age += dt;
  // Lights left here have age below life, which keeps the renderer's fade, 1 - age / life, above
  // zero.
  std::erase_if(lights_, [](const FlashLight& l) { return l.age >= l.life; });
}

void ParticlePool::Clear() {
  particles_.clear();
  lights_.clear();
}

}  // namespace fs
