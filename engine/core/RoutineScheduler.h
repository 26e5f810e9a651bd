#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Behaviour;
struct ObjectLife;

struct RoutineTask {
  std::uint64_t id = 0;
  Routine::Handle root;
  Routine::Handle leaf;  // the innermost routine now running or waiting
  RoutineWait wait;
  Behaviour* owner = nullptr;
  std::shared_ptr<ObjectLife> ownerLife;
  bool running = false;
  bool finished = false;
  bool stopped = false;
};

// Runs the routines of one engine. Owned by the Engine.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Behaviour* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Behaviour* owner);
  // Frame step: resume every routine whose wait is over.
  void ResumeReady();
  bool IsRunning(RoutineHandle handle) const;
  std::size_t Count() const;
  void Clear();

 private:
  void Resume(RoutineTask& task);
  bool Ready(const RoutineTask& task) const;
  void Destroy(RoutineTask& task);
  void Compact();

  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  std::uint64_t nextId_ = 1;
  int depth_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
