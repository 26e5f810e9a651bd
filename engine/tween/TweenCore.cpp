/*
 * Runs the clock of a tween and the timeline of a sequence. Update uses up the delay, advances the
 * position and calls Goto, which reads the start value once and writes the eased value; Complete
 * follows at the end. A sequence overrides Goto to move its steps through their own Goto, so their
 * pause flag and auto-kill have no effect there. Setters and callbacks may kill a tween while it
 * is being moved, which is why killed is tested again after such calls.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::tween_detail {

void TweenCore::SetTarget(const Object* target) {
  if (!target) {
    targetLife_.reset();
    targetId_ = 0;
    return;
  }
  // Keeps the shared life record instead of the object pointer, so TargetDead can be asked after
  // the object is gone.
  targetLife_ = target->life();
  targetId_ = target->GetInstanceID();
}

void TweenCore::Update(float dt) {
  if (killed || complete || !playing) return;
  if (TargetDead()) {
    killed = true;
    return;
  }
  if (delayElapsed < delay) {
    delayElapsed += dt;
    if (delayElapsed < delay) return;
    // Only the time beyond the delay moves the tween: delay 0.5, 0.49 elapsed and a 0.02 step
    // leave 0.01.
    dt = delayElapsed - delay;
  }
  const double full = FullDuration();
  double next = position + dt;
  if (next >= full) {
    next = full;
  } else if (Endless() && duration > 0.0f) {
    // Keep the clock small on endless loops; two loops keep the yoyo direction.
    const double period = 2.0 * duration;
    // With a duration of 1, a position of 2.3 becomes 0.3; the floor also covers a step longer
    // than several periods.
    if (next >= period) next -= period * std::floor(next / period);
  }
  Goto(next);
  if (!killed && !Endless() && next >= full) Complete();
}

void TweenCore::Goto(double pos) {
  if (!started) {
    started = true;
    Startup();
  }
  position = pos;
  if (duration <= 0.0f) {
    Apply(Evaluate(ease, 1.0f));
    return;
  }
  long long loop;
  double local;
  if (!Endless() && pos >= FullDuration()) {
    // The exact end belongs to the last loop; the division below would place it at the start of
    // one loop more.
    loop = loops - 1;
    local = duration;
  } else {
    loop = static_cast<long long>(std::floor(pos / duration));
    local = pos - static_cast<double>(loop) * duration;
  }
  float t = static_cast<float>(local / duration);
  // Odd loops run backwards: duration 1 and position 1.25 give loop 1 and t = 0.75.
  if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
  Apply(Evaluate(ease, t));
}

void TweenCore::Complete() {
  complete = true;
  // Set before the callback, so a Restart or Kill called from it on a self-killing tween does
  // nothing.
  if (autoKill) killed = true;
  if (onComplete) {
    auto callback = onComplete;  // the callback may replace it
    callback();
  }
}

void TweenCore::Finish() {
  if (killed || complete) return;
  if (Endless()) loops = 1;  // completing an endless loop ends it at the end of a forward loop
  delayElapsed = delay;
  Goto(FullDuration());
  if (!killed) Complete();
}

void TweenCore::Kill(bool completeIt) {
  if (killed) return;
  if (completeIt && !complete) Finish();
  killed = true;
}

void TweenCore::Restart() {
  if (killed) return;
  complete = false;
  playing = true;
  delayElapsed = 0.0f;
  position = 0.0;
  // The start value read the first time is kept, since started stays true. A tween that never
  // moved has nothing to put back.
  if (started) {
    Rewind();
    Goto(0.0);
  }
}

int TweenCore::KillTweensOf(std::int64_t id, bool completeIt) {
  if (!AnimatesTarget(id)) return 0;
  Kill(completeIt);
  return 1;
}

void SequenceCore::Add(double at, std::shared_ptr<TweenCore> tween) {
  if (!tween) return;
  if (started) {
    Log::Warning("Tween: a sequence can't take new steps once it has started");
    return;
  }
  if (tween->nested) {
    Log::Warning("Tween: a tween can be a step of one sequence only");
    return;
  }
  if (tween->Endless()) {
    Log::Warning("Tween: endless loops can't be a step of a sequence; the step plays once");
    tween->loops = 1;
  }
  tween->nested = true;
  // Goto ignores delays, so the delay becomes part of the step's place: at 1.0 with delay 0.25 and
  // duration 0.5, the step runs from 1.25 to 1.75.
  at += tween->delay;
  tween->delay = 0.0f;
  duration = std::max(duration, static_cast<float>(at + tween->FullDuration()));
  items.push_back({at, std::move(tween), {}, false});
}

void SequenceCore::AddCallback(double at, std::function<void()> callback) {
  if (started) {
    Log::Warning("Tween: a sequence can't take new steps once it has started");
    return;
  }
  items.push_back({at, nullptr, std::move(callback), false});
}

void SequenceCore::Goto(double pos) {
  // Closes the sequence to new items, so the item references held in Render stay valid while
  // callbacks run.
  started = true;
  position = pos;
  if (duration <= 0.0f) {
    Render(0.0);
    return;
  }
  long long loop;
  double local;
  if (!Endless() && pos >= FullDuration()) {
    loop = loops - 1;
    local = duration;
  } else {
    loop = static_cast<long long>(std::floor(pos / duration));
    local = pos - static_cast<double>(loop) * duration;
  }
  if (loop != loopShown_) {
    if (loopType == LoopType::Restart) {
      // Finish the loop that ended, then start the steps over.
      Render(duration);
      if (killed) return;
      Rewind();
    }
    // Has to follow Rewind, which sets loopShown_ back to 0.
    loopShown_ = loop;
  }
  if (loopType == LoopType::Yoyo && loop % 2 == 1) local = duration - local;
  Render(local);
}

void SequenceCore::Render(double q) {
  const bool backwards = q < lastRendered_;
  lastRendered_ = q;
  const std::size_t n = items.size();
  for (std::size_t k = 0; k < n && !killed; ++k) {
    Item& item = items[backwards ? n - 1 - k : k];
    if (!item.tween) {
      // A callback fires only while time runs forwards, and once until Rewind clears the flag.
      if (!item.fired && !backwards && q >= item.at) {
        item.fired = true;
        if (item.callback) item.callback();
      }
      continue;
    }
    TweenCore& t = *item.tween;
    if (t.killed || t.TargetDead()) continue;
    const double full = t.FullDuration();
    if (q >= item.at) {
      const double local = std::min(q - item.at, full);
      t.Goto(local);
      if (local >= full) {
        if (!t.complete) {
          // Set directly instead of through Complete, which would kill an auto-killing step and
          // leave it out of later loops.
          t.complete = true;
          if (t.onComplete) {
            auto callback = t.onComplete;
            callback();
          }
        }
      } else {
        t.complete = false;
      }
    } else if (t.started) {
      t.Goto(0.0);
      t.complete = false;
    }
  }
}

void SequenceCore::Rewind() {
  // Goes from last to first, so when several steps drive the same value, the start value of the
  // first one is written last and stays.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    it->fired = false;
    if (it->tween && it->tween->started && !it->tween->killed && !it->tween->TargetDead()) {
      it->tween->Rewind();
      it->tween->Goto(0.0);
      it->tween->complete = false;
    }
  }
  loopShown_ = 0;
  lastRendered_ = 0.0;
}

bool SequenceCore::AnimatesTarget(std::int64_t id) const {
  if (killed) return false;
  if (TweenCore::AnimatesTarget(id)) return true;
  for (const Item& item : items)
    if (item.tween && item.tween->AnimatesTarget(id)) return true;
  return false;
}

int SequenceCore::KillTweensOf(std::int64_t id, bool completeIt) {
  if (killed) return 0;
  // A match on the sequence's own target kills it whole and counts as one. Otherwise only the
  // matching steps die, each adding to the count, and the rest play on.
  if (TweenCore::AnimatesTarget(id)) {
    Kill(completeIt);
    return 1;
  }
  int n = 0;
  for (Item& item : items)
    if (item.tween) n += item.tween->KillTweensOf(id, completeIt);
  return n;
}

}  // namespace engine::tween_detail
