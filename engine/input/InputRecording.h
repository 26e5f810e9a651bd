#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

class Engine;

enum class PointerAction { Down, Move, Up };

// One pointer event at a screen point (pixels from the bottom left).
struct PointerEvent {
  PointerAction action = PointerAction::Down;
  Vector2 position;
  bool operator==(const PointerEvent&) const = default;
};

// A played run's input: for every frame, the pointer events delivered before it and the frame
// and real time it ran with, plus the screen size and seed the run started from. Replaying
// it steps an engine through the same frames with the same input, so the run repeats exactly
// whether the replay has a window or not.
//
// The file is text, one line each: a header "toyshop-input 1", "screen W H", "seed N", then
// for every frame "frame N FRAME_TIME REAL_TIME" followed by its events
// ("down X Y", "move X Y", "up X Y"). Frames are numbered from 1.
class InputRecording {
 public:
  struct Frame {
    float frameTime = 0.0f;
    float realTime = 0.0f;
    std::vector<PointerEvent> events;
  };

  int screenWidth = 0;
  int screenHeight = 0;
  std::uint64_t seed = 0;
  std::vector<Frame> frames;

  // While recording: events go with the next frame recorded.
  void AddEvent(PointerEvent e) { pending_.push_back(e); }
  void AddFrame(float frameTime, float realTime);

  bool Save(const std::filesystem::path& file, std::string& error) const;
  // Null with the file, line and reason in `error` when it can't be read.
  static std::optional<InputRecording> Load(const std::filesystem::path& file, std::string& error);

  // Delivers frame `index`'s events to `deliver`, then steps the engine with its times.
  void PlayFrame(Engine& engine, std::size_t index,
                 const std::function<void(const PointerEvent&)>& deliver) const;

 private:
  std::vector<PointerEvent> pending_;
};

}  // namespace engine
