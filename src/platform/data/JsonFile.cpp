#include "platform/data/JsonFile.h"

#include <fstream>

#include <fmt/format.h>

namespace fs {

JsonFile ReadJsonFile(const std::filesystem::path& path) {
  JsonFile out;
  std::ifstream in(path);
  if (!in) {
    out.error = fmt::format("{}: cannot be read", path.string());
    return out;
  }
  try {
    out.document = nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    // The parser's message says where ("line 1, column 13: ...") after its own preamble.
    const std::string what = e.what();
    const size_t at = what.find("parse error at ");
    const std::string where = at == std::string::npos ? what : what.substr(at + 15);
    out.error = fmt::format("{}: /: not valid JSON at {}", path.string(), where);
  }
  return out;
}

}  // namespace fs
