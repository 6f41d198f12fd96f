/*
 * Checks the glTF loader and what is built from its result: nodes, skins, clips, materials,
 * images, bone matrices and the shipped game models. Most tests write a small model to a temporary
 * folder, load it with LoadModel and compare the outcome with values worked out by hand. Faulty
 * input is made by editing one piece of the valid text. A broken structure must make the load fail
 * with an error, while an image that cannot be decoded must cost the part just its texture.
 * GameModel is tested apart, by model name, against the asset folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/animation/Animation.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/data/AssetFolder.h"
#include "platform/log/Log.h"
#include "platform/model/Model.h"
#include "platform/object/SceneObject.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/Png.h"
#include "platform/runtime/Runtime.h"
#include "support/RuntimeTest.h"
#include "support/TempDir.h"

namespace fs::test {
namespace {

constexpr float kTol = 1e-4f;

// Two joints in a row, "Rig/Root" and its child "Tip" a metre above, and three vertices: two
// on Root, one two metres up on Tip. Clip "bend" (1 s) turns Tip a quarter turn about glTF's
// +Z and slides Root 2 m along glTF's +X; clip "lift" (2 s) raises Root a metre.
constexpr char kBend[] = R"gltf(
{
"asset":{"version":"2.0"},
"scene":0,
"scenes":[{"nodes":[0,3]}],
"nodes":[{"name":"Rig","children":[1]},{"name":"Root","children":[2]},{"name":"Tip","translation":[0,1,0]},{"name":"Mesh","mesh":0,"skin":0}],
"skins":[{"joints":[1,2],"inverseBindMatrices":4}],
"materials":[{"name":"Paint","pbrMetallicRoughness":{"baseColorFactor":[0.5,0.25,1,1],"roughnessFactor":0.3}}],
"meshes":[{"primitives":[{"attributes":{"POSITION":0,"NORMAL":1,"JOINTS_0":2,"WEIGHTS_0":3},"material":0}]}],
"animations":[{"name":"bend","samplers":[{"input":5,"output":6,"interpolation":"LINEAR"},{"input":5,"output":7,"interpolation":"LINEAR"}],"channels":[{"sampler":0,"target":{"node":2,"path":"rotation"}},{"sampler":1,"target":{"node":1,"path":"translation"}}]},{"name":"lift","samplers":[{"input":8,"output":9}],"channels":[{"sampler":0,"target":{"node":1,"path":"translation"}}]}],
"accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[0.5,2,0]},{"bufferView":1,"componentType":5126,"count":3,"type":"VEC3"},{"bufferView":2,"componentType":5121,"count":3,"type":"VEC4"},{"bufferView":3,"componentType":5126,"count":3,"type":"VEC4"},{"bufferView":4,"componentType":5126,"count":2,"type":"MAT4"},{"bufferView":5,"componentType":5126,"count":2,"type":"SCALAR","min":[0],"max":[1]},{"bufferView":6,"componentType":5126,"count":2,"type":"VEC4"},{"bufferView":7,"componentType":5126,"count":2,"type":"VEC3"},{"bufferView":8,"componentType":5126,"count":2,"type":"SCALAR","min":[0],"max":[2]},{"bufferView":9,"componentType":5126,"count":2,"type":"VEC3"}],
"bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":36},{"buffer":0,"byteOffset":72,"byteLength":12},{"buffer":0,"byteOffset":84,"byteLength":48},{"buffer":0,"byteOffset":132,"byteLength":128},{"buffer":0,"byteOffset":260,"byteLength":8},{"buffer":0,"byteOffset":268,"byteLength":32},{"buffer":0,"byteOffset":300,"byteLength":24},{"buffer":0,"byteOffset":324,"byteLength":8},{"buffer":0,"byteOffset":332,"byteLength":24}],
"buffers":[{"byteLength":356,"uri":"data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAAAAPwAAAAAAAAAAAAAAAAAAAEAAAAAAAAAAAAAAAAAAAIA/AAAAAAAAAAAAAIA/AAAAAAAAAAAAAIA/AAAAAAAAAAABAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAAAAAAAAAAAAAAAIA/AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAAAAAAIA/AAAAAAAAAAAAAAAAAAAAAAAAgD8AAAAAAAAAAAAAAAAAAAAAAACAPwAAgD8AAAAAAAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAAAAAAIA/AAAAAAAAAAAAAIC/AAAAAAAAgD8AAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAAAAAAAPMENT/zBDU/AAAAAAAAAAAAAAAAAAAAQAAAAAAAAAAAAAAAAAAAAEAAAAAAAAAAAAAAAAAAAAAAAACAPwAAAAA="}]
}
)gltf";

// Replaces the first occurrence and no other, so `from` has to be long enough to hit the right
// spot. If the text is not found the test is marked as failed, since an unedited model would load
// and prove nothing.
std::string Edited(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

class ModelTest : public RuntimeTest {
 protected:
  // Clips move forward through this system when a test steps the runtime, so it is added before
  // any object is made.
  ModelTest() { runtime().AddSystem(std::make_unique<AnimationSystem>()); }

  std::filesystem::path Write(const std::string& name, const std::string& text) {
    const std::filesystem::path file = dir.path() / name;
    // Writing the same name again replaces the file. Binary mode keeps the bytes as they are,
    // which cut or embedded data needs.
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  TempDir dir;
};

TEST_F(ModelTest, SkinnedModelLoadsInTheGameAxesWithItsClipsAndMaterial) {
  std::string error;
  const auto model = LoadModel(Write("bend.gltf", kBend), error);
  ASSERT_TRUE(model) << error;
  ASSERT_EQ(model->nodes.size(), 4u);
  // Found by name, because the loader may order nodes differently from the file.
  const auto tip = std::find_if(model->nodes.begin(), model->nodes.end(), [](const ModelNode& n) { return n.name == "Tip"; });
  ASSERT_NE(tip, model->nodes.end());
  const int tipIndex = static_cast<int>(tip - model->nodes.begin());
  EXPECT_EQ(model->PathOf(tipIndex), "Rig/Root/Tip");
  // With parents first, one pass from front to back can work out world poses, each node finding
  // its parent already done.
  EXPECT_LT(tip->parent, tipIndex) << "parents come before children";
  EXPECT_NEAR(tip->position.y, 1, kTol);
  ASSERT_EQ(model->skins.size(), 1u);
  ASSERT_EQ(model->parts.size(), 1u);
  const ModelPart& part = model->parts[0];
  EXPECT_EQ(part.material, "Paint");
  EXPECT_NEAR(part.roughness, 0.3f, kTol);
  EXPECT_NEAR(part.color.b, 1, kTol);
  ASSERT_EQ(part.vertices.size(), 3u);
  // glTF's +X is the game's -X; the winding is kept, which flips it to the game's clockwise.
  EXPECT_NEAR(part.vertices[1].position.x, -0.5f, kTol);
  // A vertex refers to a place in the skin's joint list, not to a node. The list is [1,2], so Tip,
  // node 2 in the file, is joint 1.
  EXPECT_EQ(part.vertices[2].joints.x, 1);
  EXPECT_NEAR(part.vertices[2].weights.x, 1, kTol);
  // The primitive has no index accessor, so the loader has to number the vertices itself.
  EXPECT_EQ(part.indices, (std::vector<uint32_t>{0, 1, 2}));
  ASSERT_EQ(model->clips.size(), 2u);
  EXPECT_EQ(model->clips[0]->name(), "bend");
  EXPECT_NEAR(model->clips[0]->length(), 1, kTol);
  ASSERT_TRUE(model->Clip("lift"));
  EXPECT_NEAR(model->Clip("lift")->length(), 2, kTol);
  // An unknown clip name gives nothing back; it does not fall back to another clip.
  EXPECT_FALSE(model->Clip("walk"));
}

TEST_F(ModelTest, BoneMatricesHalfWayThroughAClipMatchTheHandComputedPose) {
  std::string error;
  const auto model = LoadModel(Write("bend.gltf", kBend), error);
  ASSERT_TRUE(model) << error;
  SceneObject& look = SpawnModel(model);
  auto& anim = look.AddComponent<Animation>();
  // Both clips are added to the same component, so the cross-fade later on can move from one to
  // the other.
  for (const auto& clip : model->clips) anim.AddClip(clip);
  anim.clip = "bend";
  ASSERT_TRUE(anim.Play("bend"));
  // Half of the one-second clip, where linear blending gives values that are easy to work out:
  // half of 2 m and half of 90 degrees.
  Step(0.5);
  std::vector<glm::mat4> palette;
  ASSERT_TRUE(look.GetComponent<ModelRenderer>()->AppendSkinPalette(0, palette));
  // One matrix per joint of the skin, in the order of its joint list: Root, then Tip.
  ASSERT_EQ(palette.size(), 2u);
  // At 0.5 s Root has slid 1 m (glTF +X, the game's -X) and Tip has turned 45 degrees; the game
  // sees glTF's turn about +Z mirrored, as -45 degrees about its own Z.
  const glm::mat4 root = glm::translate(glm::mat4(1), {-1, 0, 0});
  // Tip hangs from Root, so Root's slide comes first, then Tip's own metre up, then the turn about
  // Tip's joint.
  const glm::mat4 tipWorld = glm::rotate(glm::translate(root, {0, 1, 0}), glm::radians(-45.0f), {0, 0, 1});
  // A skin matrix takes a vertex from the rest pose into the joint's space before moving it. Tip
  // rests a metre up, so its inverse bind shifts down by one; Root rests at the origin and needs
  // no such step.
  const glm::mat4 tip = tipWorld * glm::translate(glm::mat4(1), {0, -1, 0});
  for (int c = 0; c < 4; ++c) {
    // The first index of a glm matrix is the column, so `c` comes before `r` and column 3 holds
    // the translation.
    for (int r = 0; r < 4; ++r) {
      EXPECT_NEAR(palette[0][c][r], root[c][r], kTol) << "root " << c << r;
      EXPECT_NEAR(palette[1][c][r], tip[c][r], kTol) << "tip " << c << r;
    }
  }
  // The vertex on Tip, two metres up at rest: a metre above Tip's joint, leaning 45 degrees
  // toward the game's +X.
  const glm::vec3 top = glm::vec3(palette[1] * glm::vec4(model->parts[0].vertices[2].position, 1));
  // The rest position (0, 2, 0) lies (0, 1, 0) from Tip's joint. Turned by -45 degrees that is
  // about (0.707, 0.707, 0), and adding the joint at (-1, 1, 0) gives (-0.293, 1.707, 0).
  EXPECT_NEAR(top.x, -1 + std::sqrt(0.5f), kTol);
  EXPECT_NEAR(top.y, 1 + std::sqrt(0.5f), kTol);

  // A fade of zero length switches at once, so no trace of "bend" should remain in the pose.
  anim.CrossFade("lift", 0);
  Step(1.0);
  // AppendSkinPalette adds to the end; without clearing, index 0 would still be the earlier pose.
  palette.clear();
  ASSERT_TRUE(look.GetComponent<ModelRenderer>()->AppendSkinPalette(0, palette));
  // One second is half of the two-second clip, so Root stands at half of its one metre rise.
  EXPECT_NEAR(palette[0][3].y, 0.5f, 0.02f) << "the second clip plays on the same joints";
}

TEST_F(ModelTest, BrokenFilesAreRefusedWithOneLineNamingTheFileAndTheFault) {
  struct Case {
    const char* what;
    std::string text;
    const char* fault;
  };
  const std::string bend = kBend;
  // Each row breaks the valid model in one place. Accessors run from 0 to 9, so index 10 is just
  // past them. The position view holds 36 bytes, three vertices of 12, while a count of 300 would
  // need 3600. Listing one joint leaves it at odds with the two inverse bind matrices. Putting Rig
  // under Tip closes a loop of parents. A cubic spline takes three values for each time, so two
  // times would need six values where the file has two.
  const Case cases[] = {
      {"not JSON", "{\"asset\":", ""},
      {"indices in no accessor", Edited(bend, "\"meshes\":[{\"primitives\":[{\"attributes\"",
                                         "\"meshes\":[{\"primitives\":[{\"indices\":10,\"attributes\""), "accessor"},
      {"accessor past its buffer", Edited(bend, "\"count\":3,\"type\":\"VEC3\",\"min\"", "\"count\":300,\"type\":\"VEC3\",\"min\""),
       "runs past its buffer"},
      {"vertex on a joint the skin lacks", Edited(bend, "\"joints\":[1,2]", "\"joints\":[1]"), "bind matrices"},
      {"node with two parents", Edited(bend, "{\"name\":\"Rig\",\"children\":[1]}", "{\"name\":\"Rig\",\"children\":[1,2]}"),
       "more than one parent"},
      {"node under itself", Edited(bend, "{\"name\":\"Tip\",", "{\"name\":\"Tip\",\"children\":[0],"), ""},
      {"child not there", Edited(bend, "{\"name\":\"Root\",\"children\":[2]}", "{\"name\":\"Root\",\"children\":[9]}"), ""},
      {"animation on a missing node", Edited(bend, "\"target\":{\"node\":2", "\"target\":{\"node\":7"), "no node 7"},
      {"times against values", Edited(bend, "\"interpolation\":\"LINEAR\"},{\"input\"", "\"interpolation\":\"CUBICSPLINE\"},{\"input\""),
       "times but"},
  };
  for (const Case& c : cases) {
    std::string error;
    // Each case writes over the same file, so the name looked for in the error stays the same.
    const std::filesystem::path file = Write("broken.gltf", c.text);
    EXPECT_FALSE(LoadModel(file, error)) << c.what;
    EXPECT_NE(error.find("broken.gltf"), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.what << ": " << error;
  }
  std::string error;
  EXPECT_FALSE(LoadModel(dir.path() / "none.glb", error));
  EXPECT_NE(error.find("no such file"), std::string::npos) << error;
  // A binary cut short, as a copy interrupted half way leaves it.
  std::ifstream in(AssetFolder() / "models" / "soldier.glb", std::ios::binary);
  // Reads the whole file as raw bytes, going through the stream buffer so that whitespace is not
  // skipped.
  std::string glb((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Guards the next step: if the shipped model could not be read, half of nothing would be refused
  // for the wrong reason.
  ASSERT_GT(glb.size(), 1000u);
  // The header of a binary glTF states the full length, which half a file no longer matches.
  EXPECT_FALSE(LoadModel(Write("cut.glb", glb.substr(0, glb.size() / 2)), error));
  EXPECT_NE(error.find("cut.glb"), std::string::npos) << error;
}

TEST_F(ModelTest, AMissingGameModelLogsOneLineOnceAndGivesNothing) {
  Log::ClearRecent();
  EXPECT_FALSE(GameModel("no-such-model"));
  // Asked for a second time on purpose: the count below must stay at one, so the failure has to be
  // remembered, not reported again.
  EXPECT_FALSE(GameModel("no-such-model"));
  // A name with a path in it is turned down for its form, with a message of its own.
  EXPECT_FALSE(GameModel("../config/services"));
  int lines = 0;
  // Counts lines for this one name, so the message about the other name does not disturb the
  // result.
  for (const std::string& line : Log::Recent()) lines += line.find("model no-such-model:") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(Log::Contains("model ../config/services: not a model name"));
  // With no model the spawned object still stands, drawing nothing, for callers that check.
  SceneObject& look = SpawnModel(GameModel("no-such-model"));
  EXPECT_TRUE(look.GetComponent<ModelRenderer>());
  EXPECT_TRUE(look.transform().childCount() == 0);
}

TEST_F(ModelTest, EveryShippedModelLoadsWithTheClipsItsPrefabPlays) {
  // Maps a model's name to the clips it must contain. Models that are not listed are still loaded
  // and checked below, just not for clips.
  const std::map<std::string, std::vector<std::string>> clips = {
      {"soldier", {"idle", "walk", "run", "aim", "shoot", "hit", "die"}},
      {"zombie", {"idle", "walk", "attack", "dead"}},
      {"civilian", {"idle", "walk", "run", "dead"}},
      {"gun_pistol", {"fire", "reload"}},
      {"gun_rifle", {"fire", "reload"}},
      {"gun_shotgun", {"fire", "reload"}},
      {"gun_sniper", {"fire", "reload"}},
      {"gun_smg", {"fire", "reload"}},
      {"gun_lmg", {"fire", "reload"}},
  };
  int models = 0;
  for (const auto& entry : std::filesystem::directory_iterator(AssetFolder() / "models")) {
    // Other files may lie beside the models; they are neither loaded nor counted.
    if (entry.path().extension() != ".glb") continue;
    ++models;
    // GameModel takes the bare name, so "soldier.glb" is asked for as "soldier".
    const std::string name = entry.path().stem().string();
    const auto model = GameModel(name);
    ASSERT_TRUE(model) << name;
    EXPECT_FALSE(model->parts.empty()) << name;
    // A skin with more joints than this limit would not fit the space the renderer's joint
    // constant allows.
    for (const ModelSkin& skin : model->skins) EXPECT_LE(skin.joints.size(), static_cast<size_t>(kMaxSkinJoints)) << name;
    const auto wanted = clips.find(name);
    if (wanted == clips.end()) continue;
    for (const std::string& clip : wanted->second) EXPECT_TRUE(model->Clip(clip)) << name << " " << clip;
  }
  // An empty or thinned-out folder would otherwise pass, as the loop would have little or nothing
  // to check.
  EXPECT_GE(models, static_cast<int>(clips.size()));
}

// Encodes bytes as base64 so that images and vertex data can sit inside the glTF text as data
// URIs. Three bytes make a 24-bit number that is cut into four 6-bit digits: "Man" becomes "TWFu".
std::string Base64(const std::string& bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    uint32_t v = 0;
    // A missing byte at the end counts as zero, which keeps the others in their place. The cast to
    // uint8_t matters where char is signed: a byte of 0x80 or more would otherwise set the high
    // bits of `v`.
    for (size_t k = 0; k < 3; ++k) v = (v << 8) | (k < n ? static_cast<uint8_t>(bytes[i + k]) : 0u);
    // `n` bytes fill n + 1 digits and "=" pads the rest: the single byte "M" gives "TQ==".
    for (size_t k = 0; k < 4; ++k) out += k <= n ? kDigits[(v >> (18 - 6 * k)) & 63] : '=';
  }
  return out;
}

// One triangle with texture coordinates whose material's base colour is `factor` over the
// image given as PNG (or any) bytes.
std::string TexturedTriangle(const std::string& imageBytes) {
  // Positions (0,0,0) (1,0,0) (0,1,0), then the coordinates (0,0) (1,0) (0,1): 60 bytes.
  const float values[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1};
  // Copies the floats exactly as they lie in memory. glTF buffers are little-endian, so this
  // relies on the tests running on a little-endian machine.
  const std::string buffer(reinterpret_cast<const char*>(values), sizeof values);
  // Accessor 0 reads the first 36 bytes as three positions and accessor 1 the other 24 as three
  // texture coordinates. The byte counts below must change along with the value list. There is one
  // image, so a log line about it speaks of image 0.
  return R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],"nodes":[{"name":"Plate","mesh":0}],)"
         R"("meshes":[{"primitives":[{"attributes":{"POSITION":0,"TEXCOORD_0":1},"material":0}]}],)"
         R"("materials":[{"name":"Wood","pbrMetallicRoughness":{"baseColorFactor":[0.5,0.4,0.3,1],"baseColorTexture":{"index":0}}}],)"
         R"("textures":[{"source":0}],"images":[{"uri":"data:image/png;base64,)" +
         Base64(imageBytes) + R"("}],)"
         R"("accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[1,1,0]},)"
         R"({"bufferView":1,"componentType":5126,"count":3,"type":"VEC2"}],)"
         R"("bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":24}],)"
         R"("buffers":[{"byteLength":60,"uri":"data:application/octet-stream;base64,)" +
         Base64(buffer) + R"("}]})";
}

TEST_F(ModelTest, AModelsImageDecodesToItsSizeAndTexelsOverItsColour) {
  // 4 by 2 texels, each of its own colour, so a row or column read the wrong way round shows.
  RgbaImage picture{4, 2, {}};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      // Red tells the column and green the row: x = 3, y = 1 gives 120 and 200. The largest values
      // still fit in a byte.
      const uint8_t texel[] = {static_cast<uint8_t>(40 * x), static_cast<uint8_t>(100 + 100 * y), 7, 255};
      picture.rgba.insert(picture.rgba.end(), texel, texel + 4);
    }
  }
  std::string error;
  ASSERT_TRUE(WritePng(dir.path() / "picture.png", picture, error)) << error;
  std::ifstream in(dir.path() / "picture.png", std::ios::binary);
  // The file's bytes are read back whole to be embedded in the model, so the loader decodes a real
  // PNG and not raw texels.
  const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  const auto model = LoadModel(Write("plate.gltf", TexturedTriangle(png)), error);
  ASSERT_TRUE(model) << error;
  ASSERT_EQ(model->parts.size(), 1u);
  const ModelPart& part = model->parts[0];
  // Has to hold before the size and the texels are read through the pointer.
  ASSERT_TRUE(part.texture);
  EXPECT_EQ(part.texture->width, 4);
  EXPECT_EQ(part.texture->height, 2);
  ASSERT_EQ(part.texture->rgba.size(), 4u * 2u * 4u);
  // Texel (3, 1): the last of the second row.
  const uint8_t* texel = &part.texture->rgba[(1 * 4 + 3) * 4];
  // The offset is (1 * 4 + 3) * 4 = 28: four texels to a row, four bytes to a texel. If rows or
  // columns were swapped or mirrored, other values would stand here.
  EXPECT_EQ(texel[0], 120);
  EXPECT_EQ(texel[1], 200);
  EXPECT_EQ(texel[2], 7);
  EXPECT_EQ(texel[3], 255);
  // The factor must not be multiplied into the texels or reset to white because there is an image.
  EXPECT_NEAR(part.color.r, 0.5f, kTol) << "the colour stays the factor the image is multiplied by";
  ASSERT_EQ(part.vertices.size(), 3u);
  EXPECT_NEAR(part.vertices[1].uv.x, 1, kTol);
  // Vertex 2 was given the coordinates (0, 1); a loader that flipped the vertical one would yield
  // 0 here.
  EXPECT_NEAR(part.vertices[2].uv.y, 1, kTol);
}

TEST_F(ModelTest, AnImageThatWillNotDecodeLogsOneLineAndLeavesThePartItsColour) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // A PNG signature and header claiming 100000 texels a side: refused before any are made.
  const unsigned char huge[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                0, 1, 0x86, 0xa0, 0, 1, 0x86, 0xa0, 8, 6, 0, 0, 0, 0, 0, 0, 0};
  // The header is passed with its length because it contains zero bytes; built from a plain C
  // string, it would end at the first of them.
  const Case cases[] = {
      {"not an image", "this is not a picture"},
      {"too large", std::string(reinterpret_cast<const char*>(huge), sizeof huge)},
      {"cut short", std::string("\x89PNG\r\n\x1a\n", 8)},
  };
  for (const Case& c : cases) {
    // Each case uses the same file name, so lines left from the one before would be counted again.
    Log::ClearRecent();
    std::string error;
    const auto model = LoadModel(Write("spoilt.gltf", TexturedTriangle(c.bytes)), error);
    // Unlike a fault in the structure, a bad image must not refuse the model; the part stays,
    // without a texture.
    ASSERT_TRUE(model) << c.what << ": " << error;
    ASSERT_EQ(model->parts.size(), 1u) << c.what;
    EXPECT_FALSE(model->parts[0].texture) << c.what;
    // The green of the material's base colour, 0.4, shows that the part can still be drawn in its
    // plain colour.
    EXPECT_NEAR(model->parts[0].color.g, 0.4f, kTol) << c.what;
    int lines = 0;
    // Looks for the file and the image's number together, so the line tells a reader which picture
    // to mend.
    for (const std::string& line : Log::Recent()) lines += line.find("spoilt.gltf: image 0") != std::string::npos;
    EXPECT_EQ(lines, 1) << c.what;
  }
}

}  // namespace
}  // namespace fs::test
