/*
 * Runs coroutines as tasks: Start runs a routine to its first suspension at once, and ResumeReady
 * resumes it each time its wait is over. Resume, ResumeReady and StopAll raise depth_ while they
 * work on tasks, so Destroy only marks the list dirty and Compact frees the finished tasks once
 * depth_ is back at zero. That is how code inside a routine can start or stop routines, itself
 * included.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  Clear();
}

void RoutineScheduler::Clear() {
  for (auto& t : tasks_) {
    if (t->root) t->root.destroy();
    t->root = {};
  }
  tasks_.clear();
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
  if (!routine) return {};
  auto task = std::make_unique<RoutineTask>();
  task->id = nextId_++;
  task->root = routine.Release();
  task->leaf = task->root;
  task->owner = owner;
  if (owner) task->ownerLife = owner->life();
  task->root.promise().task = task.get();
  RoutineTask& ref = *task;
  tasks_.push_back(std::move(task));
  // Copied before Resume, which at depth 0 frees the task if the routine ends in its first step.
  RoutineHandle handle{ref.id};
  Resume(ref);
  return handle;
}

void RoutineScheduler::Resume(RoutineTask& task) {
  task.running = true;
  ++depth_;
  task.leaf.resume();
  --depth_;
  task.running = false;
  // An exception that reached the root ends only this task: it is logged and the other routines go
  // on.
  if (task.root && task.root.done()) {
    if (auto ex = task.root.promise().exception) {
      try {
        std::rethrow_exception(ex);
      } catch (const std::exception& e) {
        Log::Error(std::string("Exception in routine: ") + e.what());
      } catch (...) {
        Log::Error("Exception in routine");
      }
    }
    task.finished = true;
  }
  if (task.finished || task.stopped) Destroy(task);
}

void RoutineScheduler::Destroy(RoutineTask& task) {
  if (task.running) {
    task.stopped = true;  // destroyed once it is suspended again
    return;
  }
  if (task.root) task.root.destroy();
  task.root = {};
  task.leaf = {};
  task.finished = true;
  dirty_ = true;
  if (depth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
  if (!dirty_) return;
  dirty_ = false;
  tasks_.erase(
      std::remove_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return t->finished && !t->root; }),
      tasks_.end());
}

bool RoutineScheduler::Ready(const RoutineTask& task) const {
  const RoutineWait& w = task.wait;
  // A wait is not over in the frame stored in it, so even a zero-length wait lasts until a later
  // frame.
  if (Time::frameCount <= w.frame) return false;
  // A small tolerance so that sums of frame times land on the expected frame.
  constexpr double eps = 1e-6;
  switch (w.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::Scaled:
      // With until at 0.5 and the clock at 0.4999995, the sum 0.5000005 passes.
      return Time::timeAsDouble + eps >= w.until;
    case RoutineWait::Kind::Realtime:
      return Time::realtimeSinceStartupAsDouble + eps >= w.until;
    case RoutineWait::Kind::Until:
      return !w.predicate || w.predicate();
  }
  return true;
}

void RoutineScheduler::ResumeReady() {
  ++depth_;
  // Routines started during this pass land past n and wait for the next one. Their push_back may
  // reallocate tasks_, but the tasks themselves stay put on the heap, so t remains valid.
  const std::size_t n = tasks_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineTask& t = *tasks_[i];
    if (t.finished || t.stopped || !t.root) continue;
    // Asks ownerLife and not the owner pointer, which may dangle by now.
    if (t.ownerLife && !t.ownerLife->alive) {
      Destroy(t);
      continue;
    }
    bool ready = false;
    try {
      ready = Ready(t);
    } catch (const std::exception& e) {
      Log::Error(std::string("Exception in routine: ") + e.what());
      Destroy(t);
      continue;
    }
    if (ready) Resume(t);
  }
  --depth_;
  if (depth_ == 0) Compact();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!handle) return;
  for (auto& t : tasks_) {
    if (t->id == handle.id && !t->finished) {
      t->stopped = true;
      // Destroy may compact tasks_, so the loop must not go on after it.
      Destroy(*t);
      return;
    }
  }
}

// A null owner stops the routines started without one.
void RoutineScheduler::StopAll(const Behaviour* owner) {
  ++depth_;
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask& t = *tasks_[i];
    if (t.owner == owner && !t.finished) {
      t.stopped = true;
      Destroy(t);
    }
  }
  --depth_;
  if (depth_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  for (auto& t : tasks_)
    if (t->id == handle.id) return !t->finished && !t->stopped;
  return false;
}

std::size_t RoutineScheduler::Count() const {
  std::size_t n = 0;
  for (auto& t : tasks_) n += (!t->finished && !t->stopped) ? 1 : 0;
  return n;
}

}  // namespace engine
