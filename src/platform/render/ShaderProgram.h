#pragma once
// A linked GL program built from a vertex and a fragment source (without their `#version`
// line, which `GlslPrefix` supplies).
#include <string>
#include <string_view>

#include "platform/render/Gl.h"

namespace fs {

class ShaderProgram {
 public:
  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  /// Compiles and links; on failure returns false with the driver's log in `error`.
  bool Build(bool es, std::string_view vertexSource, std::string_view fragmentSource, std::string& error);
  GLuint id() const { return program_; }
  /// Location of a uniform, -1 when the program has none of that name.
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

 private:
  GLuint program_ = 0;
};

}  // namespace fs
