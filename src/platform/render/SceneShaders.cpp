#include "platform/render/SceneShaders.h"

namespace fs::shaders {

#define FS_GLSL(...) #__VA_ARGS__ "\n"

// Shared by both fragment shaders: the night-vision look goes last, over fog and sky alike.
#define FS_NIGHT_VISION                                                                    \
  FS_GLSL(uniform int uNightVision;                                                       \
          vec3 NightVision(vec3 c) {                                                      \
            float lum = dot(c, vec3(0.30, 0.59, 0.11));                                   \
            return vec3(0.15, 1.0, 0.25) * clamp(lum * 2.6 + 0.04, 0.0, 1.0);            \
          })

// Skinning: a model's vertex is moved by up to four joints of the palette (each the joint's
// pose times its inverse bind matrix); primitives leave uJointCount at 0 and go unbent.
#define FS_SKINNING                                                                   \
  FS_GLSL(layout(location = 2) in vec4 aJoints;                                      \
          layout(location = 3) in vec4 aWeights;                                     \
          uniform int uJointCount;                                                   \
          uniform mat4 uJoints[32];                                                  \
          mat4 Skin() {                                                              \
            if (uJointCount == 0) return mat4(1.0);                                  \
            return uJoints[int(aJoints.x)] * aWeights.x + uJoints[int(aJoints.y)] * aWeights.y + \
                   uJoints[int(aJoints.z)] * aWeights.z + uJoints[int(aJoints.w)] * aWeights.w;  \
          })

const char* const kMeshVertex = FS_SKINNING FS_GLSL(
    layout(location = 0) in vec3 aPosition;
    layout(location = 1) in vec3 aNormal;
    layout(location = 4) in vec4 aColor;  // a model's vertex colour; white for primitives
    layout(location = 5) in vec2 aUv;     // a model's texture coordinates
    uniform mat4 uModel;
    uniform mat3 uNormalMatrix;
    uniform mat4 uViewProjection;
    uniform vec3 uObjectScale;   // lengths of the model matrix's axes
    uniform mat4 uShadowMatrix;  // world to the shadow map's texture space
    out vec3 vWorld;
    out vec3 vNormal;
    out vec3 vLocal;        // object space, in metres
    out vec3 vLocalNormal;
    out vec2 vDecalUv;      // across the unit mesh, for decals
    out vec3 vShadow;
    out vec4 vColor;
    out vec2 vUv;
    void main() {
      mat4 skin = Skin();
      vec4 world = uModel * (skin * vec4(aPosition, 1.0));
      vWorld = world.xyz;
      vNormal = uNormalMatrix * (mat3(skin) * aNormal);
      vColor = aColor;
      vUv = aUv;
      vLocal = aPosition * uObjectScale;
      vLocalNormal = aNormal;
      vDecalUv = aPosition.xy + 0.5;
      vShadow = (uShadowMatrix * world).xyz;
      gl_Position = uViewProjection * world;
    });

const char* const kMeshFragment = FS_NIGHT_VISION FS_GLSL(
    in vec3 vWorld;
    in vec3 vNormal;
    in vec3 vLocal;
    in vec3 vLocalNormal;
    in vec2 vDecalUv;
    in vec3 vShadow;
    in vec4 vColor;
    in vec2 vUv;
    uniform vec4 uColor;
    uniform int uLit;            // 0: the colour as it is
    uniform vec3 uSunDirection;  // unit, toward the sun
    uniform vec3 uSunColor;      // colour times intensity; black without a sun
    uniform vec3 uAmbientSky;
    uniform vec3 uAmbientEquator;
    uniform vec3 uAmbientGround;
    uniform vec3 uCameraPosition;
    uniform int uFogMode;     // 0 none, 1 linear, 2 exponential, 3 exponential squared
    uniform vec3 uFogParams;  // start, end (metres), density (per metre)
    uniform vec3 uFogColor;
    uniform highp sampler2DArray uSurfaces;
    uniform float uLayer;      // detail layer; below 0 none
    uniform float uTile;       // repeats per metre; 0: the decal's picture across the mesh
    uniform float uRoughness;  // 1: no highlight
    uniform highp sampler2D uBase;  // a model part's baked base-colour image
    uniform int uHasBase;           // 0: none, the colour alone
    uniform highp sampler2DShadow uShadowMap;
    uniform int uShadowTaps;   // 0: no shadows this frame
    uniform float uShadowTexel;
    uniform int uLampCount;
    uniform vec4 uLampPosition[8];  // xyz, range
    uniform vec3 uLampColor[8];
    out vec4 outColor;

    vec3 Ambient(vec3 n) {
      return n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y) : mix(uAmbientEquator, uAmbientGround, -n.y);
    }
    // How much of the surface's own colour survives the fog at distance d.
    float FogKeep(float d) {
      if (uFogMode == 1) return clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 0.0001), 0.0, 1.0);
      if (uFogMode == 2) return exp(-uFogParams.z * d);
      if (uFogMode == 3) { float x = uFogParams.z * d; return exp(-x * x); }
      return 1.0;
    }
    // The detail texel (one of kMeshSunlit's bodies gives it).
    vec4 Detail();
    // The base image's texel, about 0.8 on average like the detail layers (one of kMeshSunlit).
    vec4 BaseTexel();
    // The share of the sun that reaches the point (one of kMeshSunlit).
    float Sunlit();
    void main() {
      vec4 base = uColor * vColor;
      if (uHasBase != 0) {
        vec4 t = BaseTexel();
        base *= vec4(t.rgb * 1.25, t.a);
      } else if (uLayer >= 0.0) {
        vec4 t = Detail();
        base.rgb *= t.rgb * 1.25;
        if (uTile == 0.0) base.a *= t.a;
      }
      vec3 c = base.rgb;
      if (uLit != 0) {
        vec3 n = normalize(vNormal);
        float facing = dot(n, uSunDirection);
        float sun = facing > 0.0 ? facing * Sunlit() : 0.0;
        vec3 light = Ambient(n) + uSunColor * sun;
        for (int i = 0; i < uLampCount; ++i) {
          vec3 toLamp = uLampPosition[i].xyz - vWorld;
          float d = length(toLamp);
          float fade = clamp(1.0 - d / uLampPosition[i].w, 0.0, 1.0);
          light += uLampColor[i] * fade * fade * max(dot(n, toLamp / max(d, 0.001)), 0.0);
        }
        c *= light;
        if (uRoughness < 0.99 && sun > 0.0) {
          vec3 h = normalize(uSunDirection + normalize(uCameraPosition - vWorld));
          float shininess = mix(96.0, 8.0, uRoughness);
          c += uSunColor * sun * pow(max(dot(n, h), 0.0), shininess) * (1.0 - uRoughness) * 0.6;
        }
      }
      c = mix(uFogColor, c, FogKeep(length(vWorld - uCameraPosition)));
      if (uNightVision != 0) c = NightVision(c);
      outColor = vec4(c, base.a);
    });

// The software rasteriser runs a shader's texture lookups even where a branch skips them, so
// each quality level gets its own body with only the lookups it uses.
#define FS_DETAIL                                                                          \
  FS_GLSL(vec4 Detail() {                                                                  \
    vec3 a = abs(vLocalNormal);                                                            \
    vec2 uv = a.y >= a.x && a.y >= a.z ? vLocal.xz : (a.x >= a.z ? vLocal.zy : vLocal.xy); \
    return texture(uSurfaces, vec3(uTile == 0.0 ? vDecalUv : uv * uTile, uLayer));         \
  }                                                                                        \
  vec4 BaseTexel() { return texture(uBase, vUv); })
// Low draws flat colours as the renderer always did: no detail lookup either.
const char* const kMeshSunlit[3] = {
    FS_GLSL(float Sunlit() { return 1.0; } vec4 Detail() { return vec4(0.8); } vec4 BaseTexel() { return vec4(0.8, 0.8, 0.8, 1.0); }),
    FS_DETAIL FS_GLSL(float Sunlit() {
      vec3 p = vShadow;
      if (uShadowTaps == 0 || p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
      return texture(uShadowMap, p);
    }),
    FS_DETAIL FS_GLSL(float Sunlit() {
      vec3 p = vShadow;
      if (uShadowTaps == 0 || p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
      float d = uShadowTexel * 1.5;
      float s = texture(uShadowMap, p) * 2.0;
      s += texture(uShadowMap, p + vec3(d, d * 0.5, 0.0));
      s += texture(uShadowMap, p + vec3(-d, -d * 0.5, 0.0));
      s += texture(uShadowMap, p + vec3(-d * 0.5, d, 0.0));
      s += texture(uShadowMap, p + vec3(d * 0.5, -d, 0.0));
      return s / 6.0;
    }),
};
#undef FS_DETAIL

// Depth only, from the sun's side.
const char* const kShadowVertex = FS_SKINNING FS_GLSL(
    layout(location = 0) in vec3 aPosition;
    uniform mat4 uLightModel;  // the light's clip space from the object's
    void main() { gl_Position = uLightModel * (Skin() * vec4(aPosition, 1.0)); });

const char* const kShadowFragment = FS_GLSL(void main() {});

// Camera-facing sprites built on the CPU: a soft disc, or a streak for sparks and tracers.
const char* const kParticleVertex = FS_GLSL(
    layout(location = 0) in vec3 aPosition;
    layout(location = 1) in vec2 aCorner;  // -1..1 across the sprite
    layout(location = 2) in vec4 aColor;
    uniform mat4 uViewProjection;
    out vec2 vCorner;
    out vec4 vColor;
    out vec3 vWorld;
    void main() {
      vCorner = aCorner;
      vColor = aColor;
      vWorld = aPosition;
      gl_Position = uViewProjection * vec4(aPosition, 1.0);
    });

const char* const kParticleFragment = FS_NIGHT_VISION FS_GLSL(
    in vec2 vCorner;
    in vec4 vColor;
    in vec3 vWorld;
    uniform vec3 uCameraPosition;
    uniform int uFogMode;
    uniform vec3 uFogParams;
    uniform vec3 uFogColor;
    uniform int uAdditive;
    out vec4 outColor;
    void main() {
      float r = length(vCorner);
      float a = vColor.a * clamp((1.0 - r) * 2.0, 0.0, 1.0);
      float d = length(vWorld - uCameraPosition);
      float keep = 1.0;
      if (uFogMode == 1) keep = clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 0.0001), 0.0, 1.0);
      if (uFogMode >= 2) keep = exp(-uFogParams.z * d);
      vec3 c = uAdditive != 0 ? vColor.rgb * keep : mix(uFogColor, vColor.rgb, keep);
      if (uNightVision != 0) c = NightVision(c);
      outColor = vec4(c, a);
    });

// The view ray through each corner of the far plane; without the view's translation the ray
// is a linear function of the screen position, so interpolating it is exact.
const char* const kSkyVertex = FS_GLSL(
    uniform mat4 uInverseViewProjection;  // of the view's rotation only
    out vec3 vRay;
    void main() {
      vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
      vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
      vRay = far.xyz / far.w;
      gl_Position = vec4(p, 1.0, 1.0);  // on the far plane, behind everything drawn
    });

const char* const kSkyFragment = FS_NIGHT_VISION FS_GLSL(
    in vec3 vRay;
    uniform vec3 uTop;
    uniform vec3 uHorizon;
    uniform vec3 uBottom;
    uniform float uExponent;
    uniform vec3 uSunDirection;  // unit, toward the sun
    uniform vec3 uSunDisc;       // colour of the disc
    uniform vec3 uSunGlow;       // colour of the halo around it
    uniform vec2 uSunEdge;       // cosines of the disc's outer and inner radius
    out vec4 outColor;
    void main() {
      vec3 dir = normalize(vRay);
      float t = dir.y;
      vec3 c = t >= 0.0 ? mix(uHorizon, uTop, pow(t, uExponent)) : mix(uHorizon, uBottom, pow(-t, uExponent));
      if (uSunEdge.x < 1.0) {
        float s = dot(dir, uSunDirection);
        c += uSunDisc * smoothstep(uSunEdge.x, uSunEdge.y, s) + uSunGlow * pow(max(s, 0.0), 48.0);
      }
      if (uNightVision != 0) c = NightVision(c);
      outColor = vec4(c, 1.0);
    });

// FXAA on a full-screen triangle: find an edge's direction from the corners' luma, blend
// along it, and keep the narrower blend where the wider one overshoots the neighbourhood.
const char* const kEdgeSmoothingVertex = FS_GLSL(
    out vec2 vUv;
    void main() {
      vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
      vUv = p;
      gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
    });

const char* const kEdgeSmoothingFragment = FS_GLSL(
    in vec2 vUv;
    uniform highp sampler2D uFrame;
    uniform vec2 uTexel;
    out vec4 outColor;
    float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
    vec3 At(vec2 uv) { return texture(uFrame, uv).rgb; }
    void main() {
      vec3 m = At(vUv);
      float lNW = Luma(At(vUv + vec2(-1.0, -1.0) * uTexel));
      float lNE = Luma(At(vUv + vec2(1.0, -1.0) * uTexel));
      float lSW = Luma(At(vUv + vec2(-1.0, 1.0) * uTexel));
      float lSE = Luma(At(vUv + vec2(1.0, 1.0) * uTexel));
      float lM = Luma(m);
      float lMin = min(lM, min(min(lNW, lNE), min(lSW, lSE)));
      float lMax = max(lM, max(max(lNW, lNE), max(lSW, lSE)));
      if (lMax - lMin < max(0.0312, lMax * 0.125)) { outColor = vec4(m, 1.0); return; }
      vec2 dir = vec2(-((lNW + lNE) - (lSW + lSE)), (lNW + lSW) - (lNE + lSE));
      float reduce = max((lNW + lNE + lSW + lSE) * 0.03125, 1.0 / 128.0);
      float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
      dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
      vec3 a = 0.5 * (At(vUv + dir * (1.0 / 3.0 - 0.5)) + At(vUv + dir * (2.0 / 3.0 - 0.5)));
      vec3 b = a * 0.5 + 0.25 * (At(vUv - dir * 0.5) + At(vUv + dir * 0.5));
      float lB = Luma(b);
      outColor = vec4(lB < lMin || lB > lMax ? a : b, 1.0);
    });

#undef FS_NIGHT_VISION
#undef FS_GLSL

}  // namespace fs::shaders
