#include "mission/LevelData.h"

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace fs {
namespace {

using nlohmann::json;

// Walks the document keeping the JSON pointer of the value at hand, so every complaint can
// say exactly where it is.
class Reader {
 public:
  Reader(const std::string& file) : file_(file) {}

  [[noreturn]] void Fail(const std::string& path, std::string_view reason) const {
    throw LevelDataError(fmt::format("{}: {}: {}", file_, path.empty() ? "/" : path, reason));
  }

  const json& Member(const json& object, const std::string& path, const char* key) const {
    if (!object.is_object()) Fail(path, "expected an object");
    auto it = object.find(key);
    if (it == object.end()) Fail(path, fmt::format("missing \"{}\"", key));
    return *it;
  }

  glm::vec3 Vec3(const json& object, const std::string& path, const char* key) const {
    const json& v = Member(object, path, key);
    const std::string at = path + "/" + key;
    if (!v.is_array() || v.size() != 3) Fail(at, "expected an array of 3 numbers");
    glm::vec3 out;
    for (int i = 0; i < 3; ++i) {
      if (!v[i].is_number()) Fail(fmt::format("{}/{}", at, i), "expected a number");
      out[i] = v[i].get<float>();
    }
    return out;
  }

  std::string String(const json& object, const std::string& path, const char* key) const {
    const json& v = Member(object, path, key);
    if (!v.is_string()) Fail(path + "/" + key, "expected a string");
    return v.get<std::string>();
  }

  bool Bool(const json& object, const std::string& path, const char* key) const {
    const json& v = Member(object, path, key);
    if (!v.is_boolean()) Fail(path + "/" + key, "expected true or false");
    return v.get<bool>();
  }

  int NonNegativeInt(const json& object, const std::string& path, const char* key) const {
    const json& v = Member(object, path, key);
    if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 3600) {
      Fail(path + "/" + key, "expected a whole number of seconds, 0 to 3600");
    }
    return v.get<int>();
  }

 private:
  std::string file_;
};

LevelEntry ReadLevel(const Reader& r, const json& level, const std::string& path) {
  LevelEntry e;
  const json& start = r.Member(level, path, "start");
  e.startPosition = r.Vec3(start, path + "/start", "position");
  e.startRotation = r.Vec3(start, path + "/start", "rotation");
  const json& objective = r.Member(level, path, "objective");
  e.objective.objectiveString = r.String(objective, path + "/objective", "objectiveString");
  e.objective.haveObjective = r.Bool(objective, path + "/objective", "haveObjective");
  e.levelWonWaitTime = r.NonNegativeInt(level, path, "levelWonWaitTime");
  e.isLootLevel = r.Bool(level, path, "isLootLevel");
  e.mission = r.String(level, path, "mission");
  e.inGameMission = r.String(level, path, "inGameMission");
  return e;
}

}  // namespace

std::filesystem::path LevelDataPath(std::string_view sceneName) {
  return std::filesystem::path(FS_ASSET_DIR) / "levels" / (std::string(sceneName) + ".json");
}

LevelData ParseLevelData(const json& document, const std::string& fileName, int levelCount) {
  const Reader r(fileName);
  const json& levels = r.Member(document, "", "levels");
  if (!levels.is_array()) r.Fail("/levels", "expected an array");
  if (static_cast<int>(levels.size()) != levelCount) {
    r.Fail("/levels", fmt::format("expected {} levels, found {}", levelCount, levels.size()));
  }
  LevelData data;
  for (size_t i = 0; i < levels.size(); ++i) {
    data.levels.push_back(ReadLevel(r, levels[i], fmt::format("/levels/{}", i)));
  }
  return data;
}

LevelData LoadLevelData(std::string_view sceneName, int levelCount) {
  return LoadLevelDataFile(LevelDataPath(sceneName), levelCount);
}

LevelData LoadLevelDataFile(const std::filesystem::path& path, int levelCount) {
  std::ifstream in(path);
  if (!in) throw LevelDataError(fmt::format("{}: cannot be read", path.string()));
  json document;
  try {
    document = json::parse(in);
  } catch (const json::parse_error& e) {
    // The parser's message says where ("line 1, column 13: ...") after its own preamble.
    const std::string what = e.what();
    const size_t at = what.find("parse error at ");
    const std::string where = at == std::string::npos ? what : what.substr(at + 15);
    throw LevelDataError(fmt::format("{}: /: not valid JSON at {}", path.string(), where));
  }
  return ParseLevelData(document, path.string(), levelCount);
}

}  // namespace fs
