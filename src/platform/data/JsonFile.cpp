#include "platform/data/JsonFile.h"

#include <fstream>
#include <sstream>
#include <vector>

#include <fmt/format.h>

namespace fs {
namespace {

// Follows the parser through the document, so a fault found inside a value (a number too
// large for a double) can name the value's JSON path, as the readers' own faults do.
class PathTracker {
 public:
  template <class Json>
  void Follow(nlohmann::json::parse_event_t event, const Json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    switch (event) {
      case Event::object_start: steps_.push_back(Step{false, {}, 0}); break;
      case Event::array_start: steps_.push_back(Step{true, {}, 0}); break;
      case Event::key: steps_.back().key = parsed.template get<std::string>(); break;
      case Event::object_end:
      case Event::array_end:
        steps_.pop_back();
        Done();
        break;
      case Event::value: Done(); break;
    }
  }

  /// The pointer of the value being parsed.
  std::string Current() const {
    std::string out;
    for (const Step& s : steps_) out += "/" + (s.array ? std::to_string(s.index) : JsonPointerStep(s.key));
    return out.empty() ? "/" : out;
  }

 private:
  struct Step {
    bool array = false;
    std::string key;   // of an object: the member being parsed
    size_t index = 0;  // of an array: the element being parsed
  };
  // A value ended: the enclosing array moves on to its next element.
  void Done() {
    if (!steps_.empty() && steps_.back().array) ++steps_.back().index;
  }
  std::vector<Step> steps_;
};

// The library's message without its "[json.exception.<kind>.<id>] " tag.
std::string WithoutTag(std::string_view message) {
  if (!message.empty() && message.front() == '[') {
    const size_t close = message.find("] ");
    if (close != std::string_view::npos) message.remove_prefix(close + 2);
  }
  return std::string(message);
}

// Containers nested deeper than this are refused: the library parses any depth, but copying or
// printing a value recurses once per level, and 200,000 levels (a 400 KB file) overflow the
// stack. The game's files nest six deep.
constexpr int kMaxDepth = 128;
struct TooDeep {};

template <class Json>
std::optional<JsonFault> ParseInto(std::string_view text, Json& out) {
  using Event = nlohmann::json::parse_event_t;
  PathTracker tracker;
  try {
    out = Json::parse(text, [&](int depth, Event event, Json& parsed) {
      // `depth` counts the containers already open around this one.
      if ((event == Event::object_start || event == Event::array_start) && depth >= kMaxDepth) throw TooDeep{};
      tracker.Follow(event, parsed);
      return true;
    });
  } catch (const TooDeep&) {
    return JsonFault{tracker.Current(), fmt::format("nested deeper than {} levels", kMaxDepth)};
  } catch (const nlohmann::json::parse_error& e) {
    // "parse error at line 1, column 13: ..." says where on its own.
    const std::string reason = WithoutTag(e.what());
    constexpr std::string_view kAt = "parse error at ";
    if (reason.starts_with(kAt)) return JsonFault{"/", "not valid JSON at " + reason.substr(kAt.size())};
    return JsonFault{"/", "not valid JSON: " + reason};
  } catch (const nlohmann::json::exception& e) {
    return JsonFault{tracker.Current(), WithoutTag(e.what())};
  }
  return std::nullopt;
}

}  // namespace

std::optional<JsonFault> ParseJson(std::string_view text, nlohmann::json& out) { return ParseInto(text, out); }

std::optional<JsonFault> ParseJson(std::string_view text, nlohmann::ordered_json& out) {
  return ParseInto(text, out);
}

std::string JsonPointerStep(std::string_view key) {
  std::string out;
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

JsonFile ParseJsonFile(std::string_view text, const std::string& fileName) {
  JsonFile out;
  if (auto fault = ParseJson(text, out.document)) {
    out.error = fmt::format("{}: {}: {}", fileName, fault->path, fault->reason);
  }
  return out;
}

}  // namespace fs
