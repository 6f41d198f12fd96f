#include "platform/data/JsonFile.h"

#include <gtest/gtest.h>

namespace fs {
namespace {

// The parser's own faults come back as a place and a reason, never as an exception: a syntax
// fault at "/" with its line and column, a number no double holds at the number's path.
TEST(JsonFileTest, EveryFaultOfTheParserIsNamedWithItsPath) {
  struct Row {
    const char* text;
    const char* error;
  };
  const Row rows[] = {
      {"1e400", "f.json: /: number overflow parsing '1e400'"},
      {R"([1, 2, -1e400])", "f.json: /2: number overflow parsing '-1e400'"},
      {R"({"a": [1, {"b": 2}, {"c/d~": [[], 5e999]}]})", "f.json: /a/2/c~1d~0/1: number overflow parsing '5e999'"},
      {R"({"a": {"b": [0]}, "c": 1e400})", "f.json: /c: number overflow parsing '1e400'"},
      {R"({"levels": [)",
       "f.json: /: not valid JSON at line 1, column 13: syntax error while parsing value - unexpected end of "
       "input; expected '[', '{', or a literal"},
      {"", "f.json: /: not valid JSON at line 1, column 1: syntax error while parsing value - unexpected end of "
           "input; expected '[', '{', or a literal"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ParseJsonFile(r.text, "f.json").error, r.error) << r.text;
    nlohmann::ordered_json ordered;
    const auto fault = ParseJson(r.text, ordered);
    ASSERT_TRUE(fault) << r.text;
    EXPECT_EQ("f.json: " + fault->path + ": " + fault->reason, r.error) << "ordered: " << r.text;
  }
}

// Copying or printing a value recurses once per level: 200,000 levels overflowed the stack.
TEST(JsonFileTest, NestingIsCappedAt128Levels) {
  auto nested = [](int depth) { return "{\"a\": " + std::string(depth, '[') + std::string(depth, ']') + "}"; };
  EXPECT_EQ(ParseJsonFile(nested(127), "f.json").error, "") << "the object and 127 arrays";
  std::string path = "/a";
  for (int i = 0; i < 127; ++i) path += "/0";
  EXPECT_EQ(ParseJsonFile(nested(128), "f.json").error, "f.json: " + path + ": nested deeper than 128 levels");
  EXPECT_EQ(ParseJsonFile(nested(200000), "f.json").error, "f.json: " + path + ": nested deeper than 128 levels");
}

TEST(JsonFileTest, AGoodTextParsesWhole) {
  const JsonFile file = ParseJsonFile(R"({"a": [1, 1.5e300, "x"]})", "f.json");
  EXPECT_EQ(file.error, "");
  EXPECT_EQ(file.document["a"][1].get<double>(), 1.5e300);
}

TEST(JsonFileTest, AFileThatCannotBeReadHasNoText) {
  EXPECT_FALSE(ReadTextFile("/nonexistent/f.json"));
}

}  // namespace
}  // namespace fs
