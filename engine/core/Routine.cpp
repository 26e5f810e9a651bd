/*
 * Runs nested routines as one task: awaiting a child moves the task's leaf down to it, and the
 * child's end moves the leaf back up to its parent. The wait awaiters resume nothing themselves;
 * they record the wait in the task and suspend.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (p.continuation) {
    if (p.task) p.task->leaf = p.continuation;
    return p.continuation;
  }
  // With no continuation this is the outermost routine, so its end is the task's end.
  if (p.task) p.task->finished = true;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  RoutineTask* task = parent.promise().task;
  child.promise().task = task;
  child.promise().continuation = parent;
  if (task) task->leaf = child;
  return child;
}

void Routine::ChildAwaiter::await_resume() {
  // Rethrowing here makes a child's exception surface at the parent's co_await, where the parent
  // can catch it.
  if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
}

namespace {
void SetWait(Routine::Handle h, RoutineWait wait) {
  if (RoutineTask* task = h.promise().task) {
    wait.frame = Time::frameCount;
    task->wait = std::move(wait);
  }
}
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const {
  SetWait(h, {RoutineWait::Kind::NextFrame, 0, 0.0, {}});
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  // A wait of 1.5 s begun at time 10 ends at 11.5.
  SetWait(h, {RoutineWait::Kind::Scaled, 0, Time::timeAsDouble + seconds, {}});
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  SetWait(h, {RoutineWait::Kind::Realtime, 0, Time::realtimeSinceStartupAsDouble + seconds, {}});
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  SetWait(h, {RoutineWait::Kind::Until, 0, 0.0, predicate});
}

}  // namespace engine
