// The parts of the renderer's look that need no GL: the shadow map's fit, the surfaces'
// textures and choice, the quality levels and the particle pool.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/random/Random.h"
#include "platform/render/Particles.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/SurfaceChoice.h"
#include "platform/render/SurfaceTextures.h"

namespace fs {
namespace {

// Drops w without dividing by it, so the result is a place on the map only for a matrix that
// leaves w at 1, as an orthographic fit does.
glm::vec3 Project(const glm::mat4& m, glm::vec3 p) { return glm::vec3(m * glm::vec4(p, 1)); }

TEST(ShadowFitTest, TheViewNearTheCameraLandsOnTheMapAndNearerTheSunIsShallower) {
  const glm::vec3 eye(10, 2, -5);
  const glm::vec3 forward(0, 0, 1);
  const glm::vec3 toSun = glm::normalize(glm::vec3(0.3f, 1, -0.2f));
  const glm::mat4 m = FitShadowMatrix(eye, forward, toSun, 40, 1024);
  for (const glm::vec3 p : {eye, eye + forward * 20.0f, eye + forward * 34.0f + glm::vec3(10, 0, 0),
                            eye + glm::vec3(-12, -2, 5)}) {  // all within 20 m of the fit's centre
    const glm::vec3 t = Project(m, p);
    // Open bounds of 0 and 1 on all three axes mean the matrix already maps into texture and depth
    // range, not the -1 to 1 of clip space.
    EXPECT_GT(t.x, 0);
    EXPECT_LT(t.x, 1);
    EXPECT_GT(t.y, 0);
    EXPECT_LT(t.y, 1);
    EXPECT_GT(t.z, 0);
    EXPECT_LT(t.z, 1);
  }
  const glm::vec3 ground = eye + forward * 10.0f;
  EXPECT_LT(Project(m, ground + toSun * 5.0f).z, Project(m, ground).z);
  // A point straight up the sun's ray from another falls on the same texel.
  const glm::vec3 a = Project(m, ground), b = Project(m, ground + toSun * 5.0f);
  // Moving along the sun's ray may change the depth only. The tolerance is about a tenth of a
  // texel, as one texel of 1024 is about 0.00098 of the map.
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
}

// Fits the map for two camera positions and projects one fixed world point through both. If the
// point moved by a fraction of a texel, shadow edges would shimmer as the camera moves.
TEST(ShadowFitTest, TheFitMovesInWholeTexels) {
  const glm::vec3 toSun = glm::normalize(glm::vec3(0.4f, 1, 0.1f));
  const glm::vec3 world(3, 0, 12);
  const float texel = 1.0f / 1024;
  for (const float step : {0.013f, 0.21f, 1.7f}) {
    const glm::vec3 before = Project(FitShadowMatrix({0, 2, 0}, {0, 0, 1}, toSun, 40, 1024), world);
    const glm::vec3 after = Project(FitShadowMatrix({step, 2, step * 0.5f}, {0, 0, 1}, toSun, 40, 1024), world);
    // Dividing by 1/1024 turns map units into texels: a shift of 0.00293 is 3 texels. A step too
    // small to move the fit gives 0, which is whole too.
    const glm::vec2 moved = (glm::vec2(after) - glm::vec2(before)) / texel;
    EXPECT_NEAR(moved.x, std::round(moved.x), 1e-2) << step;
    EXPECT_NEAR(moved.y, std::round(moved.y), 1e-2) << step;
  }
}

TEST(SurfaceTest, EveryLayerTilesAndAveragesNearItsGain) {
  // Stops before the bullet hole, which is a single mark with clear corners and is checked apart
  // below.
  for (int layer = 0; layer < kBulletHoleLayer; ++layer) {
    SCOPED_TRACE(layer);
    const int n = 64;
    const std::vector<uint8_t> t = BuildSurfaceLayer(layer, n);
    ASSERT_EQ(t.size(), static_cast<size_t>(n * n * 4));
    double sum = 0;
    // Takes byte 1 of each 4-byte texel, green, as its brightness. A mean of 204 is exact, since
    // 204 / 255 * 1.25 = 1, and the tolerance lets the mean lie between about 180 and 228.
    for (size_t i = 0; i < t.size(); i += 4) sum += t[i + 1];
    // The shader's 1.25 gain brings the average back to the material's colour, within 12%.
    EXPECT_NEAR(sum / (n * n) / 255.0 * 1.25, 1.0, 0.12);
    // Opposite edges meet: the left column is close to the right one.
    double seam = 0;
    // The bytes widen to int before the subtraction, so a darker left texel gives a negative
    // difference and not a wrapped one. The limit is a mean step of 40 out of 255 per row.
    for (int y = 0; y < n; ++y) seam += std::abs(t[(y * n) * 4 + 1] - t[(y * n + n - 1) * 4 + 1]);
    EXPECT_LT(seam / n, 40);
  }
  const std::vector<uint8_t> hole = BuildSurfaceLayer(kBulletHoleLayer, 64);
  // The index is the alpha byte of texel (32, 32), the middle of a 64 by 64 layer. Index 3 is the
  // alpha of texel (0, 0).
  EXPECT_EQ(hole[(32 * 64 + 32) * 4 + 3], 255);  // the hole itself is solid
  EXPECT_EQ(hole[3], 0);                         // its corners show the surface
}

TEST(SurfaceTest, TheSurfaceFollowsTheTagThenTheShape) {
  using S = Material::Surface;
  using K = PrimitiveKind;
  // One call to ChooseSurface and its answer. The height is that of the shape's centre: the house
  // is 4.6 tall at height 2.3, so it stands on zero.
  struct Row {
    S asked;
    const char* tag;
    K kind;
    glm::vec3 size;
    float height;
    S expected;
  };
  // The order of the rows follows the order of precedence: a surface set on the material, then the
  // tag, then for untagged objects the kind, size and height. The ground and the roof are both
  // thin, wide boxes, yet one lies at -0.1 and the other at 4.7.
  const Row rows[] = {
      {S::Metal, "Wood", K::Box, {1, 1, 1}, 0, S::Metal},           // the material's own wins
      {S::Auto, "Wood", K::Box, {1, 1, 1}, 0, S::Wood},
      {S::Auto, "Metal", K::Cylinder, {1, 1, 1}, 0, S::Metal},
      {S::Auto, "Stone", K::Box, {1, 1, 1}, 0, S::Stone},
      {S::Auto, "Dirt", K::Box, {1, 1, 1}, 0, S::Ground},
      {S::Auto, "Flesh", K::Capsule, {1, 2, 1}, 1, S::Cloth},
      {S::Auto, "Untagged", K::Box, {120, 0.2f, 120}, -0.1f, S::Ground},  // the level's ground
      {S::Auto, "Untagged", K::Box, {9.3f, 0.3f, 6.9f}, 4.7f, S::Wood},   // a roof
      {S::Auto, "Untagged", K::Box, {8.7f, 4.6f, 6.3f}, 2.3f, S::Plaster},  // a house
      {S::Auto, "Untagged", K::Box, {1, 2, 92}, 1, S::Plaster},           // the boundary wall
      {S::Auto, "Untagged", K::Cylinder, {0.5f, 3, 0.5f}, 1.5f, S::Wood}, // a trunk
      {S::Auto, "Untagged", K::Sphere, {3, 3, 3}, 4, S::Plain},
      {S::Auto, "Untagged", K::Box, {0.5f, 0.5f, 0.5f}, 1, S::Plain},
      {S::Auto, "Untagged", K::Plane, {10, 0, 10}, 0, S::Ground},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ChooseSurface(r.asked, r.tag, r.kind, r.size, r.height), r.expected)
        << r.tag << " " << r.size.x << "x" << r.size.y << "x" << r.size.z;
  }
}

TEST(RenderQualityTest, NamesReadBackAndHighCostsMostOfAll) {
  for (const RenderQuality q : {RenderQuality::Low, RenderQuality::Medium, RenderQuality::High}) {
    EXPECT_EQ(ParseRenderQuality(RenderQualityName(q)), q);
  }
  // Case is ignored when reading a name, while an unknown or empty one gives a result that tests
  // false instead of falling back to some level.
  EXPECT_EQ(ParseRenderQuality("MEDIUM"), RenderQuality::Medium);
  EXPECT_FALSE(ParseRenderQuality("ultra"));
  EXPECT_FALSE(ParseRenderQuality(""));
  const QualityProfile& low = QualityProfile::Of(RenderQuality::Low);
  const QualityProfile& high = QualityProfile::Of(RenderQuality::High);
  EXPECT_EQ(low.shadowMapSize, 0);  // low draws as the renderer did before shadows
  EXPECT_FALSE(low.smoothEdges);
  EXPECT_GT(high.shadowMapSize, 0);
  EXPECT_GT(high.maxParticles, low.maxParticles);
}

TEST(ParticlePoolTest, EffectsStayWithinCapacityAgeAndGo) {
  ParticlePool pool(50);
  for (int i = 0; i < 10; ++i) pool.Emit(ParticleEffect::Explosion, {0, 1, 0}, {0, 1, 0});
  // Ten explosions ask for more than 50 particles between them, so the pool ends exactly full and
  // drops the surplus instead of growing.
  EXPECT_EQ(pool.particles().size(), 50u);
  EXPECT_FALSE(pool.lights().empty());
  pool.Update(0.1f);
  EXPECT_TRUE(std::all_of(pool.particles().begin(), pool.particles().end(), [](const Particle& p) { return p.age > 0; }));
  // Sixty steps of 0.1 s after the first make 6.1 s in all, which has to outlast the longest-lived
  // particle and light of an explosion.
  for (int i = 0; i < 60; ++i) pool.Update(0.1f);
  EXPECT_TRUE(pool.particles().empty());
  EXPECT_TRUE(pool.lights().empty());
  pool.SetCapacity(5);
  pool.Emit(ParticleEffect::Dust, {0, 0, 0}, {0, 1, 0});
  EXPECT_EQ(pool.particles().size(), 5u);
}

TEST(ParticlePoolTest, CasingsFallAndSparksFlyOffTheSurface) {
  ParticlePool pool;
  pool.Emit(ParticleEffect::ShellCasing, {0, 1, 0}, {1, 0, 0});
  ASSERT_EQ(pool.particles().size(), 1u);
  // Thirty steps of 1/60 s are half a second. The casing must still be alive then, because the
  // next lines index particle 0.
  for (int i = 0; i < 30; ++i) pool.Update(1.0f / 60);
  EXPECT_LT(pool.particles()[0].velocity.y, 0);  // on its way down
  EXPECT_GT(pool.particles()[0].position.x, 0);  // thrown to the side it was sent
  pool.Clear();
  // The direction is the way the struck surface faces, here -Z, so a spark with positive z
  // velocity would be flying into the wall.
  pool.Emit(ParticleEffect::Sparks, {0, 0, 0}, {0, 0, -1});
  for (const Particle& p : pool.particles()) EXPECT_LE(p.velocity.z, 0) << "into the wall";
}

// Draws the first number after seed 7, seeds again, and emits before drawing. Had the effects used
// the shared generator, the last draw would be a later number of the sequence, and visual effects
// could change how a seeded game plays out.
TEST(ParticlePoolTest, EffectsLeaveTheGamesRandomSequenceAlone) {
  Random::Seed(7);
  const float expected = Random::Value();
  Random::Seed(7);
  ParticlePool pool;
  pool.Emit(ParticleEffect::Explosion, {0, 0, 0}, {0, 1, 0});
  pool.EmitTracer({0, 0, 0}, {0, 0, 50});
  EXPECT_EQ(Random::Value(), expected);
}

}  // namespace
}  // namespace fs
