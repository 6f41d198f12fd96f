#pragma once
// Short-lived sprites for the game's effects: muzzle flashes and smoke, shell casings, dust
// and sparks where a round lands, blood puffs, explosion fire and smoke, tracers. Game code
// calls `EmitEffect` / `EmitTracer`; without a renderer (headless runs) they do nothing, so
// the simulation never pays for the look. The particles draw their own random numbers, so
// effects never change what the game's random sequence gives.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace fs {

enum class ParticleEffect {
  MuzzleFlash,    // direction: the barrel's
  MuzzleSmoke,
  ShellCasing,    // direction: the side the casing is thrown to
  Dust,           // direction: the surface's normal
  Sparks,
  Blood,
  Splash,
  Explosion,      // fire, smoke and sparks together; direction: up
};

/// Adds an effect's particles at `position` (metres, world).
void EmitEffect(ParticleEffect effect, glm::vec3 position, glm::vec3 direction = {0, 1, 0});
/// A glowing streak flying from `from` toward `to`.
void EmitTracer(glm::vec3 from, glm::vec3 to);

struct Particle {
  glm::vec3 position;
  glm::vec3 velocity;  // metres per second
  glm::vec4 colour;    // at birth; alpha fades to 0 over the life
  glm::vec4 endColour;
  float size;          // metres across at birth
  float endSize;
  float life;          // seconds in all
  float age = 0;
  float gravity = 0;   // metres per second squared, downward
  float drag = 0;      // fraction of speed lost per second
  float stretch = 0;   // seconds of travel the sprite is drawn along its velocity (0: round)
  bool additive = false;
};

/// A point light a flash or a fire leaves for a moment.
struct FlashLight {
  glm::vec3 position;
  glm::vec3 colour;  // times intensity
  float range;       // metres
  float life;
  float age = 0;
};

class ParticlePool {
 public:
  explicit ParticlePool(size_t capacity = 900) : capacity_(capacity) {}

  void SetCapacity(size_t capacity);
  size_t capacity() const { return capacity_; }
  void Emit(ParticleEffect effect, glm::vec3 position, glm::vec3 direction);
  void EmitTracer(glm::vec3 from, glm::vec3 to);
  /// Ages, moves and retires particles by `dt` seconds.
  void Update(float dt);
  void Clear();

  const std::vector<Particle>& particles() const { return particles_; }
  const std::vector<FlashLight>& lights() const { return lights_; }

 private:
  float Random(float lo, float hi);
  glm::vec3 Spread(glm::vec3 direction, float cone);
  void Add(const Particle& p);

  size_t capacity_;
  uint32_t seed_ = 0x9E3779B9u;
  std::vector<Particle> particles_;
  std::vector<FlashLight> lights_;
};

}  // namespace fs
