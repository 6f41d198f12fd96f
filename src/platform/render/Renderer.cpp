#include "platform/render/Renderer.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/norm.hpp>

#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawUi.h"
#include "platform/render/EdgeSmoothing.h"
#include "platform/render/GlyphTextures.h"
#include "platform/render/Gl.h"
#include "platform/render/Lamp.h"
#include "platform/render/Light.h"
#include "platform/render/MeshCache.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelMeshes.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/ParticleDraw.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SceneShaders.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/SurfaceChoice.h"
#include "platform/render/SurfaceTextures.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/TextShaper.h"

namespace fs {
namespace {

// Mesh draws handed to the GL between flushes. A software rasteriser starts on a batch only
// when it is flushed, so flushing as we go lets it shade earlier batches while later ones are
// still being submitted; a hardware driver barely notices a few flushes a frame.
constexpr int kFlushBatch = 64;

struct DrawItem {
  glm::mat4 model;
  glm::mat3 normalMatrix;
  glm::vec4 color;
  glm::vec3 scale;   // lengths of the model's axes
  float distance2;   // squared metres from the camera, the sort key
  float layer;       // detail texture layer, -1 none
  float tile;        // repeats per metre; 0 the decal's picture
  float roughness;
  PrimitiveKind kind;
  bool lit;
  bool castsShadow;  // lit and not the ground, which has nothing under it to shade
  const GpuModelPart* part;  // a model's part drawn instead of the primitive, or nullptr
  int jointOffset;           // its skin's first matrix in the frame's palette; -1 unbent
  int jointCount;
};

// What the mesh and shadow programs are drawing with: the bound vertex array and the skin
// palette in the program, so runs of one mesh or one skin set them once.
struct MeshBinding {
  int bound = -1;  // primitive kind, or -2 for a model part
  const GpuModelPart* part = nullptr;
  GLsizei indexCount = 0;
  GLenum indexType = GL_UNSIGNED_SHORT;
  int jointOffset = -1;
};

struct LampItem {
  glm::vec4 positionRange;
  glm::vec3 color;
  float distance2;
};

// Samplers of the mesh program.
constexpr int kSurfaceUnit = 0;
constexpr int kShadowUnit = 1;

struct OutlineItem {
  DrawItem body;
  glm::mat4 shell;  // the body's matrix grown by the outline width
  glm::vec4 rim;
  // A model's part cannot be grown about a box's centre (a skinned one is already in world
  // space), so it shows as a flat silhouette in the rim colour with no body drawn over it.
  bool bodyOver = true;
};

// The body's matrix scaled about its centre so each side grows by `width` metres.
glm::mat4 ShellMatrix(const glm::mat4& model, PrimitiveKind kind, float width) {
  const glm::vec3 size = PrimitiveSize(kind);
  glm::vec3 grow(1);
  for (int axis = 0; axis < 3; ++axis) {
    const float extent = size[axis] * glm::length(glm::vec3(model[axis]));
    if (extent > 0) grow[axis] = 1 + 2 * width / extent;
  }
  return glm::scale(model, grow);
}

glm::vec3 Rgb(const glm::vec4& c) { return glm::vec3(c); }

int FogModeCode(const RenderSettings& s) {
  if (!s.fog) return 0;
  switch (s.fogMode) {
    case FogMode::Linear: return 1;
    case FogMode::Exponential: return 2;
    case FogMode::ExponentialSquared: return 3;
  }
  return 0;
}

std::filesystem::path NewScreenshotPath(const std::filesystem::path& directory) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::filesystem::path path = directory / fmt::format("screenshot-{}.png", stamp);
  for (int n = 2; std::filesystem::exists(path); ++n) {
    path = directory / fmt::format("screenshot-{}-{}.png", stamp, n);
  }
  return path;
}

}  // namespace

// Everything that needs the GL context: it is made after the window and goes before it.
struct Renderer::Gpu {
  explicit Gpu(Window& window);
  ~Gpu();

  void BeginFrame(glm::ivec2 size, const RenderSettings& settings, const Light* sun);
  void DrawCamera(const Camera& camera, glm::ivec2 size, const ParticlePool& particles, FrameStats& stats);
  int DrawUiFrame(const std::vector<UiDrawSource*>& sources);
  void ReadBack(glm::ivec2 size, RgbaImage& image);

 private:
  void DrawSky(const glm::mat4& view, const glm::mat4& projection);
  void Collect(const Camera& camera, glm::vec3 eye);
  void DrawShadowMap(const Camera& camera, glm::vec3 eye);
  void SetLamps(const ParticlePool& particles, glm::vec3 eye);
  void CollectModel(const ModelRenderer& model, glm::vec3 eye);
  void Bind(const DrawItem& d, MeshBinding& binding, GLint jointCount, GLint joints);
  void DrawItems(const std::vector<DrawItem>& items, FrameStats& stats);
  void DrawOutlines(FrameStats& stats);

  MeshCache meshes_;
  ModelMeshes models_;
  std::vector<glm::mat4> palette_;  // this camera's skin matrices, in world space
  SurfaceTextures surfaces_;
  ShadowMap shadowMap_;
  ShaderProgram meshPrograms_[3];  // by shadow lookups: none, one, five
  ShaderProgram* meshProgram_ = nullptr;
  void UseMeshProgram(int variant);
  ShaderProgram skyProgram_;
  ShaderProgram shadowProgram_;
  std::unique_ptr<ParticleDraw> particleDraw_;
  std::unique_ptr<EdgeSmoothing> edgeSmoothing_;
  GLint shadowLightModel_ = -1;
  GLint shadowJointCount_ = -1;
  GLint shadowJoints_ = -1;
  GLuint emptyVertexArray_ = 0;
  struct {
    GLint model, normalMatrix, viewProjection, color, lit, sunDirection, sunColor, ambientSky, ambientEquator,
        ambientGround, cameraPosition, fogMode, fogParams, fogColor, nightVision, objectScale, shadowMatrix,
        surfaces, layer, tile, roughness, shadowMap, shadowTaps, shadowTexel, lampCount, lampPosition, lampColor,
        jointCount, joints, base, hasBase;
  } mesh_{};
  struct {
    GLint inverseViewProjection, top, horizon, bottom, exponent, sunDirection, sunDisc, sunGlow, sunEdge,
        nightVision;
  } sky_{};
  int fogMode_ = 0;
  QualityProfile profile_ = QualityProfile::Of(RenderQuality::Low);
  const RenderSettings* settings_ = nullptr;
  glm::vec3 toSun_{0, 1, 0};
  bool hasSun_ = false;
  ImGuiContext* imgui_ = nullptr;
  TextShaper text_;
  GlyphTextures glyphTextures_;
  UiTextPath textPath_{text_, [this](int page) -> void* {
                         return reinterpret_cast<void*>(static_cast<intptr_t>(glyphTextures_.TextureOf(page)));
                       }};

  // Reused every frame, so drawing allocates nothing once the scene has been seen.
  std::vector<Camera*> cameras_;
  std::vector<DrawItem> opaque_;
  std::vector<DrawItem> transparent_;
  std::vector<OutlineItem> outlined_;
  std::vector<DrawItem> decals_;
  std::vector<LampItem> lamps_;
  std::vector<uint8_t> readback_;

  friend class Renderer;
};

Renderer::Gpu::Gpu(Window& window) {
  std::string error;
  for (int v = 0; v < 3; ++v) {
    const std::string fragment = std::string(shaders::kMeshFragment) + shaders::kMeshSunlit[v];
    if (!meshPrograms_[v].Build(window.isEs(), shaders::kMeshVertex, fragment, error)) throw std::runtime_error(error);
  }
  if (!skyProgram_.Build(window.isEs(), shaders::kSkyVertex, shaders::kSkyFragment, error) ||
      !shadowProgram_.Build(window.isEs(), shaders::kShadowVertex, shaders::kShadowFragment, error)) {
    throw std::runtime_error(error);
  }
  particleDraw_ = std::make_unique<ParticleDraw>(window.isEs());
  edgeSmoothing_ = std::make_unique<EdgeSmoothing>(window.isEs());
  shadowLightModel_ = shadowProgram_.Uniform("uLightModel");
  shadowJointCount_ = shadowProgram_.Uniform("uJointCount");
  shadowJoints_ = shadowProgram_.Uniform("uJoints");
  UseMeshProgram(0);
  const ShaderProgram& s = skyProgram_;
  sky_ = {s.Uniform("uInverseViewProjection"), s.Uniform("uTop"),       s.Uniform("uHorizon"),
          s.Uniform("uBottom"),                s.Uniform("uExponent"),  s.Uniform("uSunDirection"),
          s.Uniform("uSunDisc"),               s.Uniform("uSunGlow"),   s.Uniform("uSunEdge"),
          s.Uniform("uNightVision")};
  glGenVertexArrays(1, &emptyVertexArray_);

  IMGUI_CHECKVERSION();
  imgui_ = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the UI is ours, there are no ImGui windows to remember
  io.LogFilename = nullptr;
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;  // the input facility owns the cursor
  ImGui_ImplSDL2_InitForOpenGL(window.sdlWindow(), window.glContext());
  ImGui_ImplOpenGL3_Init(window.isEs() ? "#version 300 es" : "#version 330 core");
}

Renderer::Gpu::~Gpu() {
  ImGui::SetCurrentContext(imgui_);
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext(imgui_);
  glDeleteVertexArrays(1, &emptyVertexArray_);
}

// Switches to the mesh program of a shadow variant and looks its uniforms up.
void Renderer::Gpu::UseMeshProgram(int variant) {
  if (meshProgram_ == &meshPrograms_[variant]) return;
  meshProgram_ = &meshPrograms_[variant];
  const ShaderProgram& m = *meshProgram_;
  mesh_ = {m.Uniform("uModel"),          m.Uniform("uNormalMatrix"),   m.Uniform("uViewProjection"),
           m.Uniform("uColor"),          m.Uniform("uLit"),            m.Uniform("uSunDirection"),
           m.Uniform("uSunColor"),       m.Uniform("uAmbientSky"),     m.Uniform("uAmbientEquator"),
           m.Uniform("uAmbientGround"),  m.Uniform("uCameraPosition"), m.Uniform("uFogMode"),
           m.Uniform("uFogParams"),      m.Uniform("uFogColor"),       m.Uniform("uNightVision"),
           m.Uniform("uObjectScale"),    m.Uniform("uShadowMatrix"),   m.Uniform("uSurfaces"),
           m.Uniform("uLayer"),          m.Uniform("uTile"),           m.Uniform("uRoughness"),
           m.Uniform("uShadowMap"),      m.Uniform("uShadowTaps"),     m.Uniform("uShadowTexel"),
           m.Uniform("uLampCount"),      m.Uniform("uLampPosition"),   m.Uniform("uLampColor"),
           m.Uniform("uJointCount"),     m.Uniform("uJoints"),         m.Uniform("uBase"),
           m.Uniform("uHasBase")};
  glUseProgram(m.id());
  glUniform1i(mesh_.surfaces, kSurfaceUnit);
  glUniform1i(mesh_.shadowMap, kShadowUnit);
  glUniform1i(mesh_.base, kBaseTextureUnit);
}

void Renderer::Gpu::BeginFrame(glm::ivec2 size, const RenderSettings& settings, const Light* sun) {
  glViewport(0, 0, size.x, size.y);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // see Primitive.h: faces wind clockwise seen from the front

  const glm::vec3 toSun = sun ? -sun->direction() : glm::vec3(0, 1, 0);
  const glm::vec3 sunColor = sun ? Rgb(sun->color) * sun->intensity : glm::vec3(0);
  fogMode_ = FogModeCode(settings);
  profile_ = QualityProfile::Of(RenderSettings::quality);
  UseMeshProgram(profile_.shadowMapSize <= 0 ? 0 : (profile_.shadowTaps > 1 ? 2 : 1));
  settings_ = &settings;
  toSun_ = toSun;
  hasSun_ = sun != nullptr;

  glUseProgram(meshProgram_->id());
  glUniform1i(mesh_.shadowTaps, 0);
  glUniform1i(mesh_.lampCount, 0);
  // Primitives have no vertex colours: they read this constant instead.
  glVertexAttrib4f(kColorAttribute, 1, 1, 1, 1);
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
  glActiveTexture(GL_TEXTURE0 + kSurfaceUnit);
  glBindTexture(GL_TEXTURE_2D_ARRAY, surfaces_.id());
  glUniform3fv(mesh_.sunDirection, 1, &toSun[0]);
  glUniform3fv(mesh_.sunColor, 1, &sunColor[0]);
  const glm::vec3 ambient[3] = {Rgb(settings.ambientSkyColor), Rgb(settings.ambientEquatorColor),
                                Rgb(settings.ambientGroundColor)};
  glUniform3fv(mesh_.ambientSky, 1, &ambient[0][0]);
  glUniform3fv(mesh_.ambientEquator, 1, &ambient[1][0]);
  glUniform3fv(mesh_.ambientGround, 1, &ambient[2][0]);
  glUniform1i(mesh_.fogMode, fogMode_);
  const glm::vec3 fogParams(settings.fogStartDistance, settings.fogEndDistance, settings.fogDensity);
  glUniform3fv(mesh_.fogParams, 1, &fogParams[0]);
  const glm::vec3 fogColor = Rgb(settings.fogColor);
  glUniform3fv(mesh_.fogColor, 1, &fogColor[0]);
  glUniform1i(mesh_.nightVision, settings.nightVision ? 1 : 0);

  const SkyMaterial& sky = settings.skybox;
  glUseProgram(skyProgram_.id());
  const glm::vec3 gradient[3] = {Rgb(sky.topColor), Rgb(sky.horizonColor), Rgb(sky.bottomColor)};
  glUniform3fv(sky_.top, 1, &gradient[0][0]);
  glUniform3fv(sky_.horizon, 1, &gradient[1][0]);
  glUniform3fv(sky_.bottom, 1, &gradient[2][0]);
  glUniform1f(sky_.exponent, std::max(sky.exponent, 0.01f));
  glUniform3fv(sky_.sunDirection, 1, &toSun[0]);
  const glm::vec3 disc = sun ? Rgb(sun->color) * std::max(sun->intensity, 0.8f) : glm::vec3(0);
  const glm::vec3 glow = sunColor * 0.35f;
  glUniform3fv(sky_.sunDisc, 1, &disc[0]);
  glUniform3fv(sky_.sunGlow, 1, &glow[0]);
  // An outer cosine above 1 never matches: no disc without a sun or a size.
  const float radius = glm::radians(sky.sunSize);
  const glm::vec2 edge = sun && sky.sunSize > 0 ? glm::vec2(std::cos(radius), std::cos(radius * 0.75f)) : glm::vec2(2, 3);
  glUniform2fv(sky_.sunEdge, 1, &edge[0]);
  glUniform1i(sky_.nightVision, settings.nightVision ? 1 : 0);
}

// Drawn after the opaque meshes on the far plane, so only the pixels they left are shaded.
void Renderer::Gpu::DrawSky(const glm::mat4& view, const glm::mat4& projection) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);  // the full-screen triangle has no front to speak of
  glUseProgram(skyProgram_.id());
  const glm::mat4 inverse = glm::inverse(projection * glm::mat4(glm::mat3(view)));
  glUniformMatrix4fv(sky_.inverseViewProjection, 1, GL_FALSE, &inverse[0][0]);
  glBindVertexArray(emptyVertexArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glEnable(GL_CULL_FACE);
}

void Renderer::Gpu::Collect(const Camera& camera, glm::vec3 eye) {
  opaque_.clear();
  transparent_.clear();
  outlined_.clear();
  decals_.clear();
  lamps_.clear();
  palette_.clear();
  for (const auto& object : Runtime::Get().objects()) {
    if (object->isDestroying() || !object->activeInHierarchy()) continue;
    if (!(camera.cullingMask & (1u << object->layer()))) continue;
    for (const auto& component : object->components()) {
      if (const auto* lamp = dynamic_cast<const Lamp*>(component.get())) {
        if (lamp->enabled && lamp->range > 0) {
          const glm::vec3 at = object->transform().position();
          lamps_.push_back({glm::vec4(at, lamp->range), Rgb(lamp->color) * lamp->intensity, glm::distance2(eye, at)});
        }
        continue;
      }
      if (const auto* model = dynamic_cast<const ModelRenderer*>(component.get())) {
        if (model->enabled && model->model) CollectModel(*model, eye);
        continue;
      }
      const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
      if (!renderer || !renderer->enabled) continue;
      const Material& material = renderer->material;
      const glm::mat4& model = object->transform().localToWorldMatrix();
      const glm::vec3 scale(glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                            glm::length(glm::vec3(model[2])));
      const bool decal = material.mode == Material::Mode::Decal;
      const Material::Surface surface = ChooseSurface(material.surface, object->tag(), renderer->primitive,
                                                      scale * PrimitiveSize(renderer->primitive), model[3].y);
      const bool textured = material.mode != Material::Mode::Emissive;
      const DrawItem item{model,
                          glm::inverseTranspose(glm::mat3(model)),
                          material.color,
                          scale,
                          glm::distance2(eye, glm::vec3(model[3])),
                          decal ? static_cast<float>(kBulletHoleLayer)
                                : (textured ? static_cast<float>(SurfaceLayer(surface)) : -1.0f),
                          decal ? 0.0f : 1.0f / SurfaceTileMetres(surface),
                          material.roughness >= 0 ? material.roughness : SurfaceRoughness(surface),
                          renderer->primitive,
                          textured,
                          textured && surface != Material::Surface::Ground,
                          nullptr,
                          -1,
                          0};
      if (material.outline) {
        outlined_.push_back({item, ShellMatrix(model, item.kind, material.outlineWidth), material.outlineColor});
      } else if (decal) {
        decals_.push_back(item);
      } else if (material.mode == Material::Mode::Transparent) {
        transparent_.push_back(item);
      } else {
        opaque_.push_back(item);
      }
    }
  }
  // Near opaque meshes first so the depth test rejects what they hide; blended ones far first.
  std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) { return a.distance2 < b.distance2; });
  std::sort(transparent_.begin(), transparent_.end(),
            [](const DrawItem& a, const DrawItem& b) { return a.distance2 > b.distance2; });
}

// A model's parts: skinned ones in world space through their skin's palette, rigid ones with
// their node's matrix.
void Renderer::Gpu::CollectModel(const ModelRenderer& r, glm::vec3 eye) {
  const Model& model = *r.model;
  const std::vector<GpuModelPart>& gpu = models_.Parts(r.model);
  if (r.nodes.size() != model.nodes.size() || r.materials.size() != model.parts.size() ||
      r.shown.size() != model.parts.size()) {
    return;
  }
  int skinOffsets[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
  for (size_t skin = 0; skin < model.skins.size() && skin < 8; ++skin) {
    const size_t first = palette_.size();
    if (r.AppendSkinPalette(static_cast<int>(skin), palette_)) skinOffsets[skin] = static_cast<int>(first);
  }
  for (size_t i = 0; i < model.parts.size(); ++i) {
    if (!r.shown[i]) continue;
    const ModelPart& part = model.parts[i];
    const Transform* node = r.nodes[static_cast<size_t>(part.node)].get();
    // A node may hang under another object (a wheel under its pivot): switched off with it.
    if (!node || !node->gameObject().activeInHierarchy()) continue;
    const Material& material = r.materials[i];
    const int offset = part.skin >= 0 && part.skin < 8 ? skinOffsets[part.skin] : -1;
    const glm::mat4 matrix = offset >= 0 ? glm::mat4(1) : node->localToWorldMatrix();
    const glm::vec3 scale(glm::length(glm::vec3(matrix[0])), glm::length(glm::vec3(matrix[1])), glm::length(glm::vec3(matrix[2])));
    const Material::Surface surface = material.surface == Material::Surface::Auto ? Material::Surface::Plain : material.surface;
    const bool textured = material.mode != Material::Mode::Emissive;
    const DrawItem item{matrix,
                        glm::inverseTranspose(glm::mat3(matrix)),
                        material.color,
                        scale,
                        glm::distance2(eye, node->position()),
                        textured ? static_cast<float>(SurfaceLayer(surface)) : -1.0f,
                        1.0f / SurfaceTileMetres(surface),
                        material.roughness >= 0 ? material.roughness : SurfaceRoughness(surface),
                        PrimitiveKind::Box,
                        textured,
                        textured,
                        &gpu[i],
                        offset,
                        offset >= 0 ? static_cast<int>(model.skins[static_cast<size_t>(part.skin)].joints.size()) : 0};
    if (material.outline) {
      outlined_.push_back({item, item.model, material.outlineColor, false});
    } else {
      (material.mode == Material::Mode::Transparent ? transparent_ : opaque_).push_back(item);
    }
  }
}

// Binds the item's mesh and, for a skinned part, loads its palette into the program whose
// uniforms are given.
void Renderer::Gpu::Bind(const DrawItem& d, MeshBinding& b, GLint jointCount, GLint joints) {
  if (d.part) {
    if (b.part != d.part) {
      glBindVertexArray(d.part->vertexArray);
      b.part = d.part;
      b.bound = -2;
      b.indexCount = d.part->indexCount;
      b.indexType = GL_UNSIGNED_INT;
    }
  } else if (static_cast<int>(d.kind) != b.bound) {
    b.indexCount = meshes_.Bind(d.kind);
    b.bound = static_cast<int>(d.kind);
    b.part = nullptr;
    b.indexType = GL_UNSIGNED_SHORT;
  }
  if (d.jointOffset != b.jointOffset) {
    glUniform1i(jointCount, d.jointOffset >= 0 ? d.jointCount : 0);
    if (d.jointOffset >= 0) {
      glUniformMatrix4fv(joints, d.jointCount, GL_FALSE, &palette_[static_cast<size_t>(d.jointOffset)][0][0]);
    }
    b.jointOffset = d.jointOffset;
  }
}

void Renderer::Gpu::DrawItems(const std::vector<DrawItem>& items, FrameStats& stats) {
  MeshBinding binding;
  binding.jointOffset = -2;  // unknown: the first item sets it
  GLint boundBase = -1;      // unknown: the first item sets it
  for (const DrawItem& d : items) {
    Bind(d, binding, mesh_.jointCount, mesh_.joints);
    // A model part's own image, where it has one and is drawn with its surface (not as an
    // outline's flat shell or a glow).
    const GLint base = d.part && d.layer >= 0 ? static_cast<GLint>(d.part->texture) : 0;
    if (base != boundBase) {
      if (base) {
        glActiveTexture(GL_TEXTURE0 + kBaseTextureUnit);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(base));
        glActiveTexture(GL_TEXTURE0 + kSurfaceUnit);
      }
      glUniform1i(mesh_.hasBase, base ? 1 : 0);
      boundBase = base;
    }
    glUniformMatrix4fv(mesh_.model, 1, GL_FALSE, &d.model[0][0]);
    glUniformMatrix3fv(mesh_.normalMatrix, 1, GL_FALSE, &d.normalMatrix[0][0]);
    glUniform4fv(mesh_.color, 1, &d.color[0]);
    glUniform1i(mesh_.lit, d.lit ? 1 : 0);
    glUniform3fv(mesh_.objectScale, 1, &d.scale[0]);
    glUniform1f(mesh_.layer, d.layer);
    glUniform1f(mesh_.tile, d.tile);
    glUniform1f(mesh_.roughness, d.roughness);
    glDrawElements(GL_TRIANGLES, binding.indexCount, binding.indexType, nullptr);
    if (++stats.meshes % kFlushBatch == 0) glFlush();
  }
}

// Outlined targets show through whatever stands in front: on a fresh depth buffer, first
// their grown shells in the flat rim colour, then the bodies over them.
void Renderer::Gpu::DrawOutlines(FrameStats& stats) {
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glUniform1i(mesh_.fogMode, 0);
  opaque_.clear();
  for (const OutlineItem& o : outlined_) {
    DrawItem shell = o.body;
    shell.model = o.shell;
    shell.color = o.rim;
    shell.lit = false;
    shell.layer = -1;
    opaque_.push_back(shell);
  }
  DrawItems(opaque_, stats);
  glUniform1i(mesh_.fogMode, fogMode_);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  opaque_.clear();
  for (const OutlineItem& o : outlined_) {
    if (o.bodyOver) opaque_.push_back(o.body);
  }
  DrawItems(opaque_, stats);
}

// The sun's depth over the part of the view near the camera, from what this camera sees
// (a camera that keeps the earlier view, the gun's, keeps that view's shadows too).
void Renderer::Gpu::DrawShadowMap(const Camera& camera, glm::vec3 eye) {
  if (profile_.shadowMapSize <= 0 || !hasSun_ || toSun_.y <= 0.05f) {
    glUseProgram(meshProgram_->id());
    glUniform1i(mesh_.shadowTaps, 0);
    return;
  }
  const glm::mat4 shadowMatrix =
      FitShadowMatrix(eye, camera.transform().forward(), toSun_, profile_.shadowDistance, profile_.shadowMapSize);
  // Texture space back to the light's clip space, for drawing into the map.
  const glm::mat4 toClip = glm::scale(glm::mat4(1), glm::vec3(2)) * glm::translate(glm::mat4(1), glm::vec3(-0.5f));
  const glm::mat4 lightViewProjection = toClip * shadowMatrix;
  GLint drawFramebuffer = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawFramebuffer);
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  shadowMap_.BeginDepthPass(profile_.shadowMapSize);
  glUseProgram(shadowProgram_.id());
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);  // planes and quads cast shadows from either side
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
  MeshBinding binding;
  binding.jointOffset = -2;
  for (const DrawItem& d : opaque_) {
    if (!d.castsShadow) continue;  // nor do glowing things (flashes, lamps' bulbs)
    Bind(d, binding, shadowJointCount_, shadowJoints_);
    const glm::mat4 lightModel = lightViewProjection * d.model;
    glUniformMatrix4fv(shadowLightModel_, 1, GL_FALSE, &lightModel[0][0]);
    glDrawElements(GL_TRIANGLES, binding.indexCount, binding.indexType, nullptr);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_CULL_FACE);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawFramebuffer));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);

  glUseProgram(meshProgram_->id());
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
  glActiveTexture(GL_TEXTURE0 + kSurfaceUnit);
  glUniformMatrix4fv(mesh_.shadowMatrix, 1, GL_FALSE, &shadowMatrix[0][0]);
  glUniform1i(mesh_.shadowTaps, profile_.shadowTaps);
  glUniform1f(mesh_.shadowTexel, 1.0f / static_cast<float>(profile_.shadowMapSize));
}

// The lamps nearest the camera and the flashes of the moment, as many as the level allows.
void Renderer::Gpu::SetLamps(const ParticlePool& particles, glm::vec3 eye) {
  for (const FlashLight& f : particles.lights()) {
    const float fade = 1 - f.age / f.life;
    lamps_.push_back({glm::vec4(f.position, f.range), f.colour * fade, glm::distance2(eye, f.position)});
  }
  const size_t count = std::min(lamps_.size(), static_cast<size_t>(std::min(profile_.maxLamps, 8)));
  std::partial_sort(lamps_.begin(), lamps_.begin() + static_cast<std::ptrdiff_t>(count), lamps_.end(),
                    [](const LampItem& a, const LampItem& b) { return a.distance2 < b.distance2; });
  glm::vec4 positions[8];
  glm::vec3 colors[8];
  for (size_t i = 0; i < count; ++i) {
    positions[i] = lamps_[i].positionRange;
    colors[i] = lamps_[i].color;
  }
  glUseProgram(meshProgram_->id());
  glUniform1i(mesh_.lampCount, static_cast<GLint>(count));
  if (count > 0) {
    glUniform4fv(mesh_.lampPosition, static_cast<GLsizei>(count), &positions[0][0]);
    glUniform3fv(mesh_.lampColor, static_cast<GLsizei>(count), &colors[0][0]);
  }
}

void Renderer::Gpu::DrawCamera(const Camera& camera, glm::ivec2 size, const ParticlePool& particles,
                               FrameStats& stats) {
  const glm::mat4 view = camera.ViewMatrix();
  const glm::mat4 projection = camera.ProjectionMatrix(static_cast<float>(size.x) / static_cast<float>(size.y));
  const glm::vec3 eye = camera.transform().position();

  // 1. Clear as the camera asks (the sky is drawn after the opaque meshes).
  glDepthMask(GL_TRUE);
  switch (camera.clearFlags) {
    case Camera::ClearFlags::Skybox:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case Camera::ClearFlags::SolidColor: {
      const glm::vec4& c = camera.backgroundColor;
      glClearColor(c.r, c.g, c.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    case Camera::ClearFlags::Depth:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case Camera::ClearFlags::Nothing:
      break;
  }

  // 2. Gather what this camera sees, sorted for drawing; the sun's shadows and the lamps.
  Collect(camera, eye);
  const bool freshView = camera.clearFlags == Camera::ClearFlags::Skybox ||
                         camera.clearFlags == Camera::ClearFlags::SolidColor;
  if (freshView) DrawShadowMap(camera, eye);
  SetLamps(particles, eye);

  // 3. Opaque and emissive meshes, then the sky around them.
  glUseProgram(meshProgram_->id());
  const glm::mat4 viewProjection = projection * view;
  glUniformMatrix4fv(mesh_.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
  glUniform3fv(mesh_.cameraPosition, 1, &eye[0]);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  DrawItems(opaque_, stats);
  if (camera.clearFlags == Camera::ClearFlags::Skybox) DrawSky(view, projection);

  // Bullet holes over the surfaces they sit on.
  if (!decals_.empty()) {
    glUseProgram(meshProgram_->id());
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);
    DrawItems(decals_, stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }

  // 4. Transparent meshes, blended over what is behind them without hiding each other.
  glUseProgram(meshProgram_->id());
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  DrawItems(transparent_, stats);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  if (freshView) stats.particles += particleDraw_->Draw(particles, view, viewProjection, eye, *settings_, fogMode_);

  // 5. Outlined targets over everything.
  if (!outlined_.empty()) DrawOutlines(stats);
  glBindVertexArray(0);
}

int Renderer::Gpu::DrawUiFrame(const std::vector<UiDrawSource*>& sources) {
  ImGui::SetCurrentContext(imgui_);
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  int commands = 0;
  for (UiDrawSource* source : sources) {
    const UiDrawList& list = source->BuildDrawList({display.x, display.y});
    DrawUi(list, textPath_);
    commands += static_cast<int>(list.commands.size());
  }
  glyphTextures_.Upload(text_.atlas());  // the glyphs this frame's text added
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  return commands;
}

void Renderer::Gpu::ReadBack(glm::ivec2 size, RgbaImage& image) {
  const size_t row = static_cast<size_t>(size.x) * 4;
  readback_.resize(row * size.y);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, readback_.data());
  image.width = size.x;
  image.height = size.y;
  image.rgba.resize(readback_.size());
  // GL's rows run bottom up; the framebuffer's alpha is whatever blending left, so it is
  // made opaque for the picture.
  for (int y = 0; y < size.y; ++y) {
    uint8_t* out = image.rgba.data() + row * y;
    std::memcpy(out, readback_.data() + row * (size.y - 1 - y), row);
    for (size_t a = 3; a < row; a += 4) out[a] = 255;
  }
}

std::unique_ptr<Renderer> Renderer::Create(const WindowOptions& options, std::string& error) {
  std::unique_ptr<Window> window = Window::Open(options, error);
  if (!window) return nullptr;
  try {
    return std::unique_ptr<Renderer>(new Renderer(std::move(window)));
  } catch (const std::runtime_error& e) {
    error = fmt::format("cannot prepare drawing: {}", e.what());
    return nullptr;
  }
}

Renderer::Renderer(std::unique_ptr<Window> window)
    : window_(std::move(window)), gpu_(std::make_unique<Gpu>(*window_)) {}

Renderer::~Renderer() = default;

void Renderer::Render() {
  // 1. Frame set-up: the framebuffer's size (it follows resizes), vertical sync, the active
  // scene's lighting.
  stats_ = {};
  const glm::ivec2 size = window_->drawableSize();
  if (size.x <= 0 || size.y <= 0) return;  // minimised: nothing to draw on
  Runtime& runtime = Runtime::Get();
  window_->SetVSyncCount(runtime.time().vSyncCount);
  const RenderSettings& settings = RenderSettings::Peek(runtime.scenes().GetActiveScene());
  const QualityProfile& profile = QualityProfile::Of(RenderSettings::quality);
  particles_.SetCapacity(static_cast<size_t>(profile.maxParticles));
  particles_.Update(runtime.time().deltaTime);
  // The 3D view at the player's share of the window (or the automatic one), off screen when
  // it is smaller or its edges are to be smoothed.
  const auto begun = std::chrono::steady_clock::now();
  const float ceiling = std::clamp(RenderSettings::resolutionScale, ResolutionGovernor::kMinimum, 1.0f);
  const float scale = RenderSettings::automaticResolution ? std::min(governor_.scale(), ceiling) : ceiling;
  const glm::ivec2 scaled = glm::max(glm::ivec2(1), glm::ivec2(glm::round(glm::vec2(size) * scale)));
  const bool offscreen = (profile.smoothEdges || scaled != size) && gpu_->edgeSmoothing_->Begin(scaled);
  const glm::ivec2 view = offscreen ? scaled : size;
  stats_.viewWidth = view.x;
  stats_.viewHeight = view.y;
  gpu_->BeginFrame(view, settings, Light::Sun());

  // 2. Every camera's view, in depth order; black when there is none.
  Camera::CollectDrawOrder(gpu_->cameras_);
  if (gpu_->cameras_.empty()) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (const Camera* camera : gpu_->cameras_) {
    gpu_->DrawCamera(*camera, view, particles_, stats_);
    ++stats_.cameras;
  }
  if (offscreen) gpu_->edgeSmoothing_->Resolve(size, profile.smoothEdges);

  // 3. The UI on top.
  if (!uiSources_.empty()) stats_.uiCommands = gpu_->DrawUiFrame(uiSources_);

  // 4. Screenshots: the frame kept for --screenshot, and F12 into the data directory.
  const bool f12Down = SDL_GetKeyboardState(nullptr)[SDL_SCANCODE_F12] != 0;
  const bool f12Pressed = f12Down && !f12WasDown_;
  f12WasDown_ = f12Down;
  if (keepLastFrame_ || f12Pressed) gpu_->ReadBack(size, lastFrame_);
  if (f12Pressed) {
    const std::filesystem::path file = NewScreenshotPath(runtime.options().dataDirectory);
    std::string error;
    if (WritePng(file, lastFrame_, error)) {
      Log::Tracef("screenshot: {}", file.string());
    } else {
      Log::Tracef("screenshot: {}", error);
    }
  }

  // 5. Present. With vertical sync the wait for the display is counted too, so a frame that
  // misses its vertical blank reads as long; one that makes it holds the scale.
  window_->Present();
  if (RenderSettings::automaticResolution) {
    const int target = runtime.time().targetFrameRate;
    const double budget = 1.0 / (target > 0 && target < 60 ? target : 60);
    governor_.Update(std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count(), budget, ceiling);
  }
}

// A new scene starts with a clear sky: no smoke or sparks of the last one hang over it.
void Renderer::OnSceneUnloading(Scene& /*scene*/) { particles_.Clear(); }

void Renderer::AddUiSource(UiDrawSource* source) {
  if (source && std::find(uiSources_.begin(), uiSources_.end(), source) == uiSources_.end()) {
    uiSources_.push_back(source);
  }
}

void Renderer::RemoveUiSource(const UiDrawSource* source) { std::erase(uiSources_, source); }

bool Renderer::WriteScreenshot(const std::filesystem::path& file, std::string& error) const {
  if (lastFrame_.empty()) {
    error = fmt::format("no frame was kept to write to {}", file.string());
    return false;
  }
  return WritePng(file, lastFrame_, error);
}

}  // namespace fs
