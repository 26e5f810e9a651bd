#include "engine/sdl/Window.h"

#include <SDL.h>
#include <dlfcn.h>

#include "engine/application/Application.h"
#include "engine/core/Screen.h"
#include "engine/sdl/Gl.h"

// The GL drivers keep some allocations until the process ends and are unloaded before leak
// checking runs, which leaves those reports unnamed. Pinned (below), they are named, and these
// drivers' own allocations are not ours to report.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libgallium\nleak:libLLVM\n"
         "leak:libglapi.so\nleak:libdrm\nleak:libX11.so\nleak:libxcb\nleak:libdbus\n";
}

namespace engine::sdl {

namespace {
void PinGlDrivers() {
  for (const char* lib : {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "libglapi.so.0", "libEGL.so.1",
                          "libGL.so.1", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
    // NOLOAD: only libraries already in use are pinned; nothing new is loaded.
    dlopen(lib, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
  }
}
}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("can't start the video system: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  std::unique_ptr<Window> w(new Window());
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.width, options.height, flags);
  if (!w->window_) {
    error = std::string("can't open the window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    error = std::string("can't create an OpenGL 3.3 core context: ") + SDL_GetError();
    return nullptr;  // the destructor closes the window
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  PinGlDrivers();
  w->UpdateSize();
  return w;
}

Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

void Window::SetVSync(bool on) {
  SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::UpdateSize() {
  SDL_GL_GetDrawableSize(window_, &width_, &height_);
  if (width_ > 0 && height_ > 0) {
    Screen::width = width_;
    Screen::height = height_;
  }
}

PointerEvent Window::ToPointer(PointerAction action, int x, int y) const {
  // Mouse coordinates are in window points from the top left; the game's screen points are
  // drawable pixels from the bottom left.
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  float sx = ww > 0 ? static_cast<float>(width_) / static_cast<float>(ww) : 1.0f;
  float sy = wh > 0 ? static_cast<float>(height_) / static_cast<float>(wh) : 1.0f;
  return {action, {static_cast<float>(x) * sx, static_cast<float>(height_) - static_cast<float>(y) * sy}};
}

bool Window::PollEvents() {
  SDL_Event e;
  auto send = [this](const PointerEvent& p) {
    lastPointer_ = p.position;
    if (onPointer) onPointer(p);
  };
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        closeRequested_ = true;
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            closeRequested_ = true;
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED:
            UpdateSize();
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            // A finger that left with the focus must not stay down for ever.
            if (pressed_) {
              pressed_ = false;
              send({PointerAction::Up, lastPointer_});
            }
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            Application::SetPaused(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_MAXIMIZED:
            Application::SetPaused(false);
            break;
          default:
            break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && !pressed_) {
          pressed_ = true;
          send(ToPointer(PointerAction::Down, e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        // A finger only exists while it touches the glass.
        if (pressed_) send(ToPointer(PointerAction::Move, e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && pressed_) {
          pressed_ = false;
          send(ToPointer(PointerAction::Up, e.button.x, e.button.y));
        }
        break;
      default:
        break;
    }
  }
  return !closeRequested_;
}

void Window::Present() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace engine::sdl
