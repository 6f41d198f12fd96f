/*
 * Loads a glTF file through tinygltf and rebuilds it as a `Model` in the game's left-handed axes:
 * nodes, skins, drawable parts and animation clips. `LoadModel` runs the loader, whose image
 * callback decodes pictures as it goes, then hands the result to a `Reader`, which throws a
 * `Fault` at the first index or size that does not fit. `LoadModel` turns that into a null model
 * and an error line, so no half-built model gets out. `GameModel` sits on top as a cache by name,
 * shared between threads under a mutex.
 */
#include "platform/model/Model.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

#include "platform/data/AssetFolder.h"
#include "platform/log/Log.h"
#include "platform/model/ImageDecode.h"
#include "platform/object/Transform.h"

namespace fs {
namespace {

// A fault in the file; caught once at the top and turned into the error line.
struct Fault {
  std::string what;
};

// Throws, so the code after a check can rely on what was checked. `Fault` does not derive from
// std::exception, which is why `LoadModel` has a catch of its own for it.
[[noreturn]] void Fail(std::string what) { throw Fault{std::move(what)}; }

// glTF's right-handed axes into the game's left-handed ones: X mirrored.
glm::vec3 Mirror(glm::vec3 v) { return {-v.x, v.y, v.z}; }
// Mirroring X keeps a turn about X and reverses turns about Y and Z: 90 degrees about Y, (w 0.707,
// y 0.707), becomes (w 0.707, y -0.707).
glm::quat Mirror(glm::quat q) { return {q.w, q.x, -q.y, -q.z}; }
// Mirrors on both sides, so the matrix takes mirrored points to mirrored points. The mirror undoes
// itself, so Mirror(a) * Mirror(b) equals Mirror(a * b) and chains of node and bind matrices still
// agree. A move of (2, 0, 0) becomes (-2, 0, 0).
glm::mat4 Mirror(const glm::mat4& m) {
  const glm::mat4 s = glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1));
  return s * m * s;
}

// Every element of an accessor as floats (integers as their values, normalised ones scaled to
// 0..1 or -1..1), after checking it lies inside its buffer.
std::vector<float> ReadAccessor(const tinygltf::Model& m, int index, int wantComponents, const char* what) {
  if (index < 0 || index >= static_cast<int>(m.accessors.size())) Fail(fmt::format("{}: no accessor {}", what, index));
  const tinygltf::Accessor& a = m.accessors[static_cast<size_t>(index)];
  const int components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type));
  const int size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
  // Callers step through the result by `wantComponents`, so another count would shift every
  // element after the first.
  if (components != wantComponents) Fail(fmt::format("{}: accessor {} has {} components, not {}", what, index, components, wantComponents));
  if (size <= 0) Fail(fmt::format("{}: accessor {} has an unknown component type", what, index));
  if (a.sparse.isSparse) Fail(fmt::format("{}: sparse accessor {} is not supported", what, index));
  std::vector<float> out(a.count * static_cast<size_t>(components), 0.0f);
  if (a.bufferView < 0) return out;  // all zeros, as the format says
  if (a.bufferView >= static_cast<int>(m.bufferViews.size())) Fail(fmt::format("{}: no buffer view {}", what, a.bufferView));
  const tinygltf::BufferView& view = m.bufferViews[static_cast<size_t>(a.bufferView)];
  if (view.buffer < 0 || view.buffer >= static_cast<int>(m.buffers.size())) Fail(fmt::format("{}: no buffer {}", what, view.buffer));
  const std::vector<unsigned char>& data = m.buffers[static_cast<size_t>(view.buffer)].data;
  const size_t element = static_cast<size_t>(components) * static_cast<size_t>(size);
  // A stride of 0 means the elements are packed end to end.
  const size_t stride = view.byteStride ? view.byteStride : element;
  if (a.count > 0) {
    // The last element needs only its own bytes, not a whole stride: 10 elements of 12 bytes, 16
    // apart from offset 0, end at 16 * 9 + 12 = 156.
    const size_t end = a.byteOffset + stride * (a.count - 1) + element;
    if (view.byteOffset + view.byteLength > data.size() || end > view.byteLength || stride < element) {
      Fail(fmt::format("{}: accessor {} runs past its buffer", what, index));
    }
  }
  const unsigned char* base = data.data() + view.byteOffset + a.byteOffset;
  for (size_t i = 0; i < a.count; ++i) {
    const unsigned char* e = base + stride * i;
    for (int c = 0; c < components; ++c) {
      const unsigned char* p = e + static_cast<size_t>(c) * static_cast<size_t>(size);
      float v = 0;
      switch (a.componentType) {
        // Copied bytewise, here and below, because the data need not be aligned for its type.
        case TINYGLTF_COMPONENT_TYPE_FLOAT: std::memcpy(&v, p, 4); break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: v = a.normalized ? *p / 255.0f : *p; break;
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
          const auto s = static_cast<int8_t>(*p);
          // -128 / 127 is slightly below -1, so it is clamped; -127 and -128 both give -1.
          v = a.normalized ? std::max(s / 127.0f, -1.0f) : s;
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
          uint16_t s;
          std::memcpy(&s, p, 2);
          v = a.normalized ? s / 65535.0f : s;
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
          int16_t s;
          std::memcpy(&s, p, 2);
          v = a.normalized ? std::max(s / 32767.0f, -1.0f) : s;
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
          uint32_t s;
          std::memcpy(&s, p, 4);
          v = static_cast<float>(s);
          break;
        }
        // Reached by types whose size is known but which are not read here, such as double.
        default: Fail(fmt::format("{}: accessor {} has an unknown component type", what, index));
      }
      // Comparisons with a NaN are false, so one let through here would also pass later checks
      // such as `sum <= 0`.
      if (!std::isfinite(v)) Fail(fmt::format("{}: accessor {} holds a value that is not a number", what, index));
      out[i * static_cast<size_t>(components) + static_cast<size_t>(c)] = v;
    }
  }
  return out;
}

// Floats hold every index below 2^24 exactly, and a larger one stays past the vertex count
// (refused above that size), so the range check below still catches it.
std::vector<uint32_t> ReadIndices(const tinygltf::Model& m, int index, const char* what) {
  std::vector<uint32_t> out;
  for (float v : ReadAccessor(m, index, 1, what)) out.push_back(static_cast<uint32_t>(v));
  return out;
}

// An unnamed node takes its index in the file, such as "node7", not its place in the model. A name
// "arm/left" becomes "arm_left", so that it stays one step of a path.
std::string CleanName(const std::string& name, int index) {
  std::string out = name.empty() ? fmt::format("node{}", index) : name;
  std::replace(out.begin(), out.end(), '/', '_');  // paths are split at slashes
  return out;
}

// Euler angles (the clips' rotation keys) of a key, turned by whole circles to lie nearest the
// previous key's so interpolation takes the short way.
glm::vec3 NearestAngles(glm::vec3 angles, glm::vec3 previous) {
  // Each axis is handled alone. With a previous angle of 170 and a new one of -170, round(340 /
  // 360) is 1, so the key becomes 190 and the turn is 20 degrees instead of 340.
  for (int i = 0; i < 3; ++i) angles[i] += 360.0f * std::round((previous[i] - angles[i]) / 360.0f);
  return angles;
}

// Keeps a reference to the glTF model, which must outlive the reader. What the result needs is
// copied out, so the finished `Model` depends on neither.
class Reader {
 public:
  explicit Reader(const tinygltf::Model& m) : m_(m) {}

  // The order matters: skins, parts and clips translate node numbers through `newIndex_`, which
  // `OrderNodes` fills; parts need the decoded images and the joint counts of the skins; clips
  // need the final node names for their paths.
  std::shared_ptr<Model> Read() {
    auto model = std::make_shared<Model>();
    ReadImages();
    OrderNodes(*model);
    ReadSkins(*model);
    ReadParts(*model);
    ReadClips(*model);
    return model;
  }

 private:
  // The images the loader decoded (see DecodeEmbeddedImage); one that did not decode stays
  // empty and its parts untextured.
  void ReadImages() {
    for (const tinygltf::Image& image : m_.images) {
      std::shared_ptr<ModelImage> decoded;
      // Accepts just the layout `DecodeEmbeddedImage` writes: four 8-bit channels and a byte count
      // that matches the size.
      if (image.width > 0 && image.height > 0 && image.component == 4 && image.bits == 8 &&
          image.image.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        decoded = std::make_shared<ModelImage>();
        decoded->width = image.width;
        decoded->height = image.height;
        decoded->rgba = image.image;
      }
      // Pushed even when null, so that a texture's image number still picks the right entry.
      images_.push_back(std::move(decoded));
    }
  }

  // The base-colour image of a material, if it has one that decoded and reads the first
  // texture coordinates.
  std::shared_ptr<const ModelImage> BaseImage(const tinygltf::Material& mat) const {
    const tinygltf::TextureInfo& info = mat.pbrMetallicRoughness.baseColorTexture;
    // An index of -1 means no texture. Parts carry a single set of texture coordinates, so an
    // image laid out for another set would be mapped wrongly.
    if (info.index < 0 || info.texCoord != 0) return nullptr;
    if (info.index >= static_cast<int>(m_.textures.size())) Fail(fmt::format("no texture {}", info.index));
    const int source = m_.textures[static_cast<size_t>(info.index)].source;
    // A texture may name no image; the part is then untextured and the file is still accepted.
    if (source < 0) return nullptr;
    if (source >= static_cast<int>(images_.size())) Fail(fmt::format("texture {} names no image {}", info.index, source));
    return images_[static_cast<size_t>(source)];
  }

  int NewIndex(int gltfNode, const char* what) const {
    // An entry is -1 until its node is placed, so this works only after `OrderNodes`. The -1 of an
    // absent node is refused too.
    if (gltfNode < 0 || gltfNode >= static_cast<int>(newIndex_.size()) || newIndex_[static_cast<size_t>(gltfNode)] < 0) {
      Fail(fmt::format("{}: no node {}", what, gltfNode));
    }
    return newIndex_[static_cast<size_t>(gltfNode)];
  }

  // Parents before children, each node once: a node named as the child of two nodes, or of
  // itself through its descendants, is refused.
  void OrderNodes(Model& model) {
    const size_t count = m_.nodes.size();
    std::vector<int> parent(count, -1);
    for (size_t i = 0; i < count; ++i) {
      for (int child : m_.nodes[i].children) {
        if (child < 0 || static_cast<size_t>(child) >= count) Fail(fmt::format("node {} names a child {} that is not there", i, child));
        // Also catches a child listed twice by the same node, since its parent is already set the
        // second time.
        if (parent[static_cast<size_t>(child)] >= 0 || static_cast<size_t>(child) == i) {
          Fail(fmt::format("node {} has more than one parent", child));
        }
        parent[static_cast<size_t>(child)] = static_cast<int>(i);
      }
    }
    newIndex_.assign(count, -1);
    std::vector<int> queue;
    for (size_t i = 0; i < count; ++i) {
      if (parent[i] < 0) queue.push_back(static_cast<int>(i));
    }
    // The queue grows while it is walked, hence the index instead of iterators. If the file has 2
    // as the parent of 0 and 0 as the parent of 1, the queue becomes 2, 0, 1 and `newIndex_` ends
    // as {1, 2, 0}.
    for (size_t q = 0; q < queue.size(); ++q) {
      const int old = queue[q];
      const tinygltf::Node& n = m_.nodes[static_cast<size_t>(old)];
      ModelNode node;
      // A child is queued only when its parent is placed, so the parent's new index is already set
      // here.
      node.parent = parent[static_cast<size_t>(old)] < 0 ? -1 : newIndex_[static_cast<size_t>(parent[static_cast<size_t>(old)])];
      node.name = UniqueName(model, node.parent, CleanName(n.name, old));
      if (n.matrix.size() == 16) {
        // The temporary vector narrows the file's doubles to floats and lives to the end of the
        // statement, by which time make_mat4 has copied it.
        glm::mat4 matrix = Mirror(glm::make_mat4(std::vector<float>(n.matrix.begin(), n.matrix.end()).data()));
        glm::vec3 skew;
        glm::vec4 perspective;
        // A node keeps only position, rotation and scale; skew and perspective are split off and
        // dropped.
        glm::decompose(matrix, node.scale, node.rotation, node.position, skew, perspective);
      } else {
        if (n.translation.size() == 3) node.position = Mirror(glm::vec3(n.translation[0], n.translation[1], n.translation[2]));
        if (n.rotation.size() == 4) {
          // glTF stores a quaternion as x, y, z, w while glm's constructor takes w first, hence
          // element 3 leads.
          node.rotation = glm::normalize(Mirror(glm::quat(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                                                          static_cast<float>(n.rotation[1]), static_cast<float>(n.rotation[2]))));
        }
        // Scale needs no mirroring: the two sign changes along X cancel.
        if (n.scale.size() == 3) node.scale = glm::vec3(n.scale[0], n.scale[1], n.scale[2]);
      }
      newIndex_[static_cast<size_t>(old)] = static_cast<int>(model.nodes.size());
      model.nodes.push_back(node);
      for (int child : n.children) queue.push_back(child);
    }
    // Nodes in a ring all have a parent, so none is queued as a root: with 0 and 1 each the child
    // of the other, the queue stays empty and 0 nodes are placed instead of 2.
    if (model.nodes.size() != count) Fail("the node tree loops back on itself");
  }

  // Paths need names to differ only among siblings, so only nodes under the same parent are
  // compared; roots share the parent -1 and count as siblings. A second "wheel" becomes "wheel#2",
  // a third "wheel#3".
  static std::string UniqueName(const Model& model, int parent, std::string name) {
    auto taken = [&](const std::string& candidate) {
      return std::any_of(model.nodes.begin(), model.nodes.end(),
                         [&](const ModelNode& n) { return n.parent == parent && n.name == candidate; });
    };
    if (!taken(name)) return name;
    for (int n = 2;; ++n) {
      const std::string candidate = fmt::format("{}#{}", name, n);
      if (!taken(candidate)) return candidate;
    }
  }

  void ReadSkins(Model& model) {
    for (size_t s = 0; s < m_.skins.size(); ++s) {
      const tinygltf::Skin& in = m_.skins[s];
      ModelSkin skin;
      // Keeps the file's joint order, because a vertex's joint number is a place in this list, not
      // a node index.
      for (int joint : in.joints) skin.joints.push_back(NewIndex(joint, "skin joint"));
      if (skin.joints.empty()) Fail(fmt::format("skin {} has no joints", s));
      if (in.inverseBindMatrices >= 0) {
        const std::vector<float> values = ReadAccessor(m_, in.inverseBindMatrices, 16, "inverse bind matrices");
        // Matrices pair with joints by position, 16 floats each, so 3 joints need exactly 48
        // values.
        if (values.size() != skin.joints.size() * 16) Fail(fmt::format("skin {} has {} joints but {} bind matrices", s, skin.joints.size(), values.size() / 16));
        for (size_t j = 0; j < skin.joints.size(); ++j) skin.inverseBind.push_back(Mirror(glm::make_mat4(&values[j * 16])));
      } else {
        // With no matrices given, glTF takes each as the identity, which mirroring would leave
        // unchanged.
        skin.inverseBind.assign(skin.joints.size(), glm::mat4(1));
      }
      // Every skin is pushed in file order, so a node's skin number indexes `model.skins` without
      // translation.
      model.skins.push_back(std::move(skin));
    }
  }

  void ReadParts(Model& model) {
    // Walks the file's nodes, so `n` goes through `newIndex_` below. A mesh named by two nodes is
    // read once for each, giving each node its own parts.
    for (size_t n = 0; n < m_.nodes.size(); ++n) {
      const tinygltf::Node& node = m_.nodes[n];
      if (node.mesh < 0) continue;
      if (node.mesh >= static_cast<int>(m_.meshes.size())) Fail(fmt::format("node {} names a mesh {} that is not there", n, node.mesh));
      // The -1 of a node without a skin passes this test and reaches `ReadPart` unchanged.
      if (node.skin >= static_cast<int>(m_.skins.size())) Fail(fmt::format("node {} names a skin {} that is not there", n, node.skin));
      for (const tinygltf::Primitive& p : m_.meshes[static_cast<size_t>(node.mesh)].primitives) {
        // A mode left at -1 counts as triangles.
        if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) continue;  // lines and points are not drawn
        model.parts.push_back(ReadPart(model, p, newIndex_[n], node.skin));
      }
    }
  }

  // Gathers the separate attribute arrays into one array of vertices. The positions set the vertex
  // count and every other attribute read must match it; indices and material are resolved
  // afterwards.
  ModelPart ReadPart(const Model& model, const tinygltf::Primitive& p, int node, int skin) const {
    ModelPart part;
    part.node = node;
    part.skin = skin;
    const auto attribute = [&](const char* name) {
      const auto found = p.attributes.find(name);
      return found == p.attributes.end() ? -1 : found->second;
    };
    if (attribute("POSITION") < 0) Fail("a mesh primitive has no positions");
    const std::vector<float> positions = ReadAccessor(m_, attribute("POSITION"), 3, "positions");
    const size_t count = positions.size() / 3;
    if (count > (1u << 24)) Fail(fmt::format("a mesh primitive of {} vertices is too large", count));
    // An absent attribute gives an empty vector, which the vertex loop tests for. One that is
    // present must have an entry for each vertex, so indexing by `v` stays inside it.
    const auto optional = [&](const char* name, int components) {
      std::vector<float> values;
      if (attribute(name) >= 0) {
        values = ReadAccessor(m_, attribute(name), components, name);
        if (values.size() != count * static_cast<size_t>(components)) Fail(fmt::format("{} has {} entries for {} vertices", name, values.size() / components, count));
      }
      return values;
    };
    const std::vector<float> normals = optional("NORMAL", 3);
    const std::vector<float> uvs = optional("TEXCOORD_0", 2);
    std::vector<float> colors;
    int colorComponents = 4;
    if (attribute("COLOR_0") >= 0) {
      // The type is looked up before the data because `ReadAccessor` wants an exact component
      // count. `at` throws on a bad accessor number, and `LoadModel` catches that as a
      // std::exception.
      colorComponents = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(m_.accessors.at(static_cast<size_t>(attribute("COLOR_0"))).type));
      if (colorComponents != 3 && colorComponents != 4) Fail("COLOR_0 is neither RGB nor RGBA");
      colors = optional("COLOR_0", colorComponents);
    }
    // Without a skin these are not read at all, so even a bad accessor there does not refuse the
    // file.
    const std::vector<float> joints = skin >= 0 ? optional("JOINTS_0", 4) : std::vector<float>{};
    const std::vector<float> weights = skin >= 0 ? optional("WEIGHTS_0", 4) : std::vector<float>{};
    if (skin >= 0 && (joints.empty() || weights.empty())) Fail("a skinned mesh primitive has no joints or weights");
    // Relies on `ReadSkins` having run, and on `ReadParts` having checked the skin number.
    const size_t jointCount = skin >= 0 ? model.skins[static_cast<size_t>(skin)].joints.size() : 0;
    part.vertices.resize(count);
    for (size_t v = 0; v < count; ++v) {
      ModelVertex& out = part.vertices[v];
      out.position = Mirror(glm::vec3(positions[v * 3], positions[v * 3 + 1], positions[v * 3 + 2]));
      out.normal = normals.empty() ? glm::vec3(0, 1, 0) : Mirror(glm::vec3(normals[v * 3], normals[v * 3 + 1], normals[v * 3 + 2]));
      // A zero normal is left as it is, since normalising it would divide by zero.
      if (glm::length(out.normal) > 0) out.normal = glm::normalize(out.normal);
      if (!uvs.empty()) out.uv = glm::vec2(uvs[v * 2], uvs[v * 2 + 1]);
      if (!colors.empty()) {
        const size_t c = v * static_cast<size_t>(colorComponents);
        // RGB colours get an alpha of 1.
        out.color = glm::vec4(colors[c], colors[c + 1], colors[c + 2], colorComponents == 4 ? colors[c + 3] : 1.0f);
      }
      if (skin >= 0) {
        float sum = 0;
        for (int i = 0; i < 4; ++i) {
          out.joints[i] = joints[v * 4 + static_cast<size_t>(i)];
          out.weights[i] = weights[v * 4 + static_cast<size_t>(i)];
          // Only a joint that carries weight is checked; the number in a slot of zero weight does
          // not refuse the file.
          if (out.weights[i] > 0 && out.joints[i] >= static_cast<float>(jointCount)) {
            Fail(fmt::format("a vertex is bound to joint {} of a skin of {}", out.joints[i], jointCount));
          }
          sum += out.weights[i];
        }
        if (sum <= 0) Fail("a skinned vertex has no weight");
        // Makes the weights sum to 1, so (0.5, 0.25, 0, 0) becomes about (0.667, 0.333, 0, 0). The
        // check above keeps the divisor over zero.
        out.weights /= sum;
      }
    }
    if (p.indices >= 0) {
      part.indices = ReadIndices(m_, p.indices, "indices");
    } else {
      // Without indices the vertices are taken in order, three to a triangle.
      for (size_t i = 0; i < count; ++i) part.indices.push_back(static_cast<uint32_t>(i));
    }
    if (part.indices.size() % 3 != 0) Fail("a mesh primitive's indices are not whole triangles");
    for (uint32_t i : part.indices) {
      if (i >= count) Fail(fmt::format("an index {} is past the {} vertices", i, count));
    }
    if (p.material >= 0) {
      if (p.material >= static_cast<int>(m_.materials.size())) Fail(fmt::format("no material {}", p.material));
      const tinygltf::Material& mat = m_.materials[static_cast<size_t>(p.material)];
      part.material = mat.name;
      const auto& c = mat.pbrMetallicRoughness.baseColorFactor;
      if (c.size() == 4) part.color = glm::vec4(c[0], c[1], c[2], c[3]);
      part.roughness = static_cast<float>(std::clamp(mat.pbrMetallicRoughness.roughnessFactor, 0.0, 1.0));
      // With no texture coordinates an image could not be mapped, so none is looked up.
      if (!uvs.empty()) part.texture = BaseImage(mat);
    }
    return part;
  }

  // Reads all of an animation's channels into tracks before making the clip, because the clip is
  // constructed with its length, and that is the latest key time over every track.
  void ReadClips(Model& model) {
    for (size_t a = 0; a < m_.animations.size(); ++a) {
      const tinygltf::Animation& anim = m_.animations[a];
      float length = 0;
      struct Track {
        std::string path;
        CurveProperty property;
        std::vector<float> times;
        std::vector<glm::vec3> values;
      };
      std::vector<Track> tracks;
      for (const tinygltf::AnimationChannel& ch : anim.channels) {
        if (ch.target_path != "translation" && ch.target_path != "rotation" && ch.target_path != "scale") continue;  // morph weights
        if (ch.sampler < 0 || ch.sampler >= static_cast<int>(anim.samplers.size())) Fail(fmt::format("animation {} names a sampler {} that is not there", a, ch.sampler));
        const tinygltf::AnimationSampler& s = anim.samplers[static_cast<size_t>(ch.sampler)];
        const int node = NewIndex(ch.target_node, "animation target");
        const bool rotation = ch.target_path == "rotation";
        const int components = rotation ? 4 : 3;
        const std::vector<float> times = ReadAccessor(m_, s.input, 1, "animation times");
        const std::vector<float> raw = ReadAccessor(m_, s.output, components, "animation values");
        // A cubic spline stores (in-tangent, value, out-tangent) per key: its values alone,
        // joined by straight lines, are close enough at the rates models are sampled at.
        const bool cubic = s.interpolation == "CUBICSPLINE";
        const size_t stride = cubic ? 3 : 1;
        // For 5 rotation keys a cubic spline must hold 5 * 4 * 3 = 60 floats and any other kind
        // 20.
        if (raw.size() != times.size() * static_cast<size_t>(components) * stride) Fail(fmt::format("animation {} has {} times but {} values", a, times.size(), raw.size() / components));
        Track track{model.PathOf(node),
                    rotation ? CurveProperty::LocalRotation
                             : (ch.target_path == "scale" ? CurveProperty::LocalScale : CurveProperty::LocalPosition),
                    {},
                    {}};
        glm::vec3 previous{0};
        for (size_t k = 0; k < times.size(); ++k) {
          if (k > 0 && times[k] < times[k - 1]) Fail(fmt::format("animation {} has times out of order", a));
          // Skips the in-tangent of a cubic key: for rotation key 2 the offset is (2 * 3 + 1) * 4
          // = 28, so floats 28 to 31 are the value.
          const float* v = &raw[(k * stride + (cubic ? 1 : 0)) * static_cast<size_t>(components)];
          glm::vec3 value;
          if (rotation) {
            glm::quat q = Mirror(glm::quat(v[3], v[0], v[1], v[2]));
            if (glm::length(q) <= 0) Fail(fmt::format("animation {} has a rotation of no length", a));
            value = EulerAngles(glm::normalize(q));
            // Compares with the key before as already turned, so a full circle keeps counting: 0,
            // 120, -120, 0 becomes 0, 120, 240, 360.
            if (k > 0) value = NearestAngles(value, previous);
            previous = value;
          } else {
            value = glm::vec3(v[0], v[1], v[2]);
            if (track.property == CurveProperty::LocalPosition) value = Mirror(value);
          }
          // A stepped key holds until the next one.
          if (s.interpolation == "STEP" && k > 0) {
            // Repeats the old value just before the change, so interpolation has almost no time to
            // blend. Keys A at 0 and B at 0.5 become A at 0, A at 0.4999 and B at 0.5. The max
            // keeps the times in order when two keys lie closer than that.
            track.times.push_back(std::max(times[k] - 1e-4f, times[k - 1]));
            track.values.push_back(track.values.back());
          }
          track.times.push_back(times[k]);
          track.values.push_back(value);
          length = std::max(length, times[k]);
        }
        tracks.push_back(std::move(track));
      }
      // An animation with no keys, or with all of them at 0, still gets a length above zero. An
      // unnamed one is called by its number, such as "clip0".
      auto clip = std::make_shared<AnimationClip>(anim.name.empty() ? fmt::format("clip{}", a) : anim.name,
                                                  std::max(length, 1e-3f), WrapMode::Loop);
      for (const Track& t : tracks) {
        for (size_t k = 0; k < t.times.size(); ++k) clip->AddKey(t.path, t.property, t.times[k], t.values[k]);
      }
      model.clips.push_back(std::move(clip));
    }
  }

  const tinygltf::Model& m_;
  std::vector<std::shared_ptr<const ModelImage>> images_;
  std::vector<int> newIndex_;  // glTF node index to ours
};

// The loader's image callback: decodes an embedded image into the tinygltf image. A fault is
// noted in `faults` (the first one kept) and the image left empty, so the model still loads and
// its parts draw with their colour.
bool DecodeEmbeddedImage(tinygltf::Image* image, const int index, std::string*, std::string*, int, int,
                         const unsigned char* bytes, int size, void* faults) {
  ModelImage decoded;
  std::string why;
  // A negative size is passed as 0, which `DecodeImage` reports as no image bytes, instead of
  // turning into a huge unsigned number.
  if (!DecodeImage(bytes, size > 0 ? static_cast<size_t>(size) : 0, decoded, why)) {
    // The pointer is the `imageFault` string that `LoadModel` registered with the callback.
    auto& first = *static_cast<std::string*>(faults);
    if (first.empty()) first = fmt::format("image {}: {}", index, why);
    return true;
  }
  image->width = decoded.width;
  image->height = decoded.height;
  // These fields must agree with the test in `ReadImages`, or the image is ignored there.
  image->component = 4;
  image->bits = 8;
  image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
  image->image = std::move(decoded.rgba);
  return true;
}

}  // namespace

std::string Model::PathOf(int node) const {
  std::string path;
  // Climbs from the node to its root, putting each name in front: a "hand" under "arm" under
  // "body" gives "body/arm/hand". A negative index gives an empty path.
  for (int n = node; n >= 0; n = nodes[static_cast<size_t>(n)].parent) {
    path = path.empty() ? nodes[static_cast<size_t>(n)].name : nodes[static_cast<size_t>(n)].name + "/" + path;
  }
  return path;
}

// If several clips share a name, the first in file order is returned; an unknown name gives
// nullptr.
std::shared_ptr<const AnimationClip> Model::Clip(const std::string& name) const {
  for (const auto& clip : clips) {
    if (clip->name() == name) return clip;
  }
  return nullptr;
}

std::shared_ptr<const Model> LoadModel(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  // The overload with an error code does not throw, so a path that cannot be examined is reported
  // like a missing file.
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = fmt::format("{}: no such file", file.string());
    return nullptr;
  }
  tinygltf::TinyGLTF loader;
  std::string imageFault;
  // Must be set before loading, because the images are decoded during the parse; `imageFault` has
  // to live at least that long.
  loader.SetImageLoader(DecodeEmbeddedImage, &imageFault);
  tinygltf::Model gltf;
  std::string err;
  std::string warn;
  const bool binary = file.extension() == ".glb";
  const bool ok = binary ? loader.LoadBinaryFromFile(&gltf, &err, &warn, file.string())
                         : loader.LoadASCIIFromFile(&gltf, &err, &warn, file.string());
  if (!ok) {
    // The loader's message can run over several lines; they are joined and the trailing spaces
    // cut, so the caller gets one line.
    std::string line = err.empty() ? "cannot be read" : err;
    std::replace(line.begin(), line.end(), '\n', ' ');
    while (!line.empty() && line.back() == ' ') line.pop_back();
    error = fmt::format("{}: {}", file.string(), line);
    return nullptr;
  }
  try {
    std::shared_ptr<const Model> model = Reader(gltf).Read();
    // A failed image does not fail the model, so it goes to the log and `error` is left untouched.
    if (!imageFault.empty()) Log::Tracef("model {}: {}; its parts are drawn with their colour", file.string(), imageFault);
    return model;
  } catch (const Fault& fault) {
    error = fmt::format("{}: {}", file.string(), fault.what);
  } catch (const std::exception& e) {  // tinygltf's containers: out of range
    error = fmt::format("{}: {}", file.string(), e.what());
  }
  return nullptr;
}

// The lock is held through the load, so two threads asking for the same new name load it once,
// while requests for other names wait. The cache keeps its own pointers, so a loaded model stays
// in memory after its users let go.
std::shared_ptr<const Model> GameModel(const std::string& name) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const Model>> cache;
  const std::lock_guard<std::mutex> lock(mutex);
  const auto found = cache.find(name);
  if (found != cache.end()) return found->second;
  std::shared_ptr<const Model> model;
  // Dots and slashes are not accepted, so the name cannot lead out of the models folder; capitals
  // are refused as well.
  const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
  std::string error = "not a model name";
  if (plain) model = LoadModel(AssetFolder() / "models" / (name + ".glb"), error);
  if (!model) Log::Tracef("model {}: {}", name, error);
  // Failures are stored too, as null, so a missing model is looked for and logged once, not at
  // every request. A file added later is therefore not noticed while the program runs.
  cache[name] = model;
  return model;
}

}  // namespace fs
