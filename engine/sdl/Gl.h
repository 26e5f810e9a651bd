#pragma once

// OpenGL 3.3 core entry points straight from the system library: Mesa and GLVND export
// them, so no loader is needed.
#define GL_GLEXT_PROTOTYPES 1
#include <SDL_opengl.h>

#include <string>

namespace engine::sdl {

// Compiles and links a vertex and a fragment shader; 0 with the compiler's message in
// `error` when either fails.
GLuint LinkProgram(const char* vertexSource, const char* fragmentSource, std::string& error);

}  // namespace engine::sdl
