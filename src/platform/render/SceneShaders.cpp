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

const char* const kMeshVertex = FS_GLSL(
    layout(location = 0) in vec3 aPosition;
    layout(location = 1) in vec3 aNormal;
    uniform mat4 uModel;
    uniform mat3 uNormalMatrix;
    uniform mat4 uViewProjection;
    out vec3 vWorld;
    out vec3 vNormal;
    void main() {
      vec4 world = uModel * vec4(aPosition, 1.0);
      vWorld = world.xyz;
      vNormal = uNormalMatrix * aNormal;
      gl_Position = uViewProjection * world;
    });

const char* const kMeshFragment = FS_NIGHT_VISION FS_GLSL(
    in vec3 vWorld;
    in vec3 vNormal;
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
    void main() {
      vec3 c = uColor.rgb;
      if (uLit != 0) {
        vec3 n = normalize(vNormal);
        c *= Ambient(n) + uSunColor * max(dot(n, uSunDirection), 0.0);
      }
      c = mix(uFogColor, c, FogKeep(length(vWorld - uCameraPosition)));
      if (uNightVision != 0) c = NightVision(c);
      outColor = vec4(c, uColor.a);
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

#undef FS_NIGHT_VISION
#undef FS_GLSL

}  // namespace fs::shaders
