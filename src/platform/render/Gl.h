#pragma once
// The OpenGL entry points of the renderer: the desktop 3.3 core profile through Mesa's
// libGL, or OpenGL ES 3.0 on phones. Only functions both have are used, and every shader is
// written in the subset of GLSL 3.30 and GLSL ES 3.00 they share; `GlslPrefix` gives the
// first lines that make a source one or the other.
#if defined(__ANDROID__)
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
#endif

namespace fs {

/// `#version` line and default precision for a shader of the given GL flavour.
inline const char* GlslPrefix(bool es) {
  return es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
            : "#version 330 core\nprecision highp float;\nprecision highp int;\n";
}

}  // namespace fs
