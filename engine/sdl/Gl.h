#pragma once

// OpenGL 3.3 core entry points straight from the system library: Mesa and GLVND export
// them, so no loader is needed.
#define GL_GLEXT_PROTOTYPES 1
#include <SDL_opengl.h>

#include <cstddef>
#include <string>

namespace engine::sdl {

// Compiles and links a vertex and a fragment shader; 0 with the compiler's message in
// `error` when either fails.
GLuint LinkProgram(const char* vertexSource, const char* fragmentSource, std::string& error);

// Makes a vertex array with its vertex and index buffers and leaves all three bound, ready for
// the caller's attribute layout.
void MakeVertexArray(GLuint& vao, GLuint& vbo, GLuint& ibo);

// Attribute `index` as `size` floats at `offset` into each vertex of `stride` bytes.
void FloatAttribute(GLuint index, GLint size, GLsizei stride, std::size_t offset);

}  // namespace engine::sdl
