/*
 * Turns two GLSL bodies into one linked program: Build compiles each stage through Compile, which
 * puts the version prefix in front, then links them. A failed stage or link deletes the GL objects
 * made so far and leaves the driver's log in the error string.
 */
#include "platform/render/ShaderProgram.h"

#include <fmt/format.h>

namespace fs {
namespace {

GLuint Compile(GLenum stage, bool es, std::string_view body, std::string& error) {
  const std::string source = std::string(GlslPrefix(es)) + std::string(body);
  const GLuint shader = glCreateShader(stage);
  // With no length array given, GL reads up to the terminating zero, which c_str() guarantees and
  // a string_view does not.
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  char log[2048] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  error = fmt::format("{} shader: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::Build(bool es, std::string_view vertexSource, std::string_view fragmentSource,
                          std::string& error) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, es, vertexSource, error);
  if (!vs) return false;
  const GLuint fsh = Compile(GL_FRAGMENT_SHADER, es, fragmentSource, error);
  if (!fsh) {
    glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fsh);
  glLinkProgram(program_);
  // Still attached, the shaders are only marked for deletion here; GL frees them when the program
  // goes.
  glDeleteShader(vs);
  glDeleteShader(fsh);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return true;
  char log[2048] = {};
  glGetProgramInfoLog(program_, sizeof log, nullptr, log);
  error = fmt::format("shader link: {}", log);
  // Zeroed after deletion so the destructor does not delete the same name again.
  glDeleteProgram(program_);
  program_ = 0;
  return false;
}

}  // namespace fs
