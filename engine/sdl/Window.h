#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/input/InputRecording.h"

struct SDL_Window;

namespace engine::sdl {

struct WindowOptions {
  std::string title = "Toy Shop";
  // Portrait, like the phone the game is laid out for.
  int width = 540;
  int height = 960;
  bool resizable = true;
};

// The game's window with its OpenGL 3.3 core context. It owns SDL's video subsystem while it
// lives. The mouse acts as the finger: the left button presses, dragging moves, releasing
// lifts, at screen points from the bottom left of the drawable area. Its size goes to
// engine::Screen; minimising or hiding it pauses engine::Application.
class Window {
 public:
  // Null with SDL's reason in `error` when there is no display or no suitable context.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles every pending event. Returns false once the player has asked to close the window.
  bool PollEvents();
  void Present();
  // Vertical sync when the driver offers it; the frame pacer limits the rate otherwise.
  void SetVSync(bool on);

  int width() const { return width_; }
  int height() const { return height_; }
  bool closeRequested() const { return closeRequested_; }
  SDL_Window* handle() const { return window_; }

  // Receives the finger's events as they happen.
  std::function<void(const PointerEvent&)> onPointer;

 private:
  Window() = default;
  void UpdateSize();
  PointerEvent ToPointer(PointerAction action, int x, int y) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool pressed_ = false;
  Vector2 lastPointer_;
  bool closeRequested_ = false;
};

}  // namespace engine::sdl
