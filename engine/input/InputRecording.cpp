/*
 * Collects pointer events and frame times into frames, writes them as text, reads them back
 * strictly and steps an engine through them. Events wait in pending_ until AddFrame closes their
 * frame, so events added after the last AddFrame are not saved. PlayFrame handles one frame and
 * reads neither the screen size nor the seed, so its caller applies those and walks the indices in
 * order from 0.
 */
#include "engine/input/InputRecording.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"

namespace engine {

namespace {
const char* ActionName(PointerAction a) {
  switch (a) {
    case PointerAction::Down:
      return "down";
    case PointerAction::Move:
      return "move";
    case PointerAction::Up:
      return "up";
  }
  return "?";
}

// Enough digits that a float read back is the same float: replay must step with exactly the
// recorded times.
std::string Exact(float f) {
  char buf[32];
  // Nine significant digits identify a float uniquely: 0.1f is written as 0.100000001.
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(f));
  return buf;
}
}  // namespace

void InputRecording::AddFrame(float frameTime, float realTime) {
  frames.push_back({frameTime, realTime, std::move(pending_)});
  // A moved-from vector is valid but its content is unspecified; clearing it makes sure the next
  // frame starts without old events.
  pending_.clear();
}

bool InputRecording::Save(const std::filesystem::path& file, std::string& error) const {
  std::ofstream out(file, std::ios::trunc);
  if (!out) {
    error = "can't write the input recording '" + file.string() + "'";
    return false;
  }
  out << "toyshop-input 1\nscreen " << screenWidth << ' ' << screenHeight << "\nseed " << seed << '\n';
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Frame& f = frames[i];
    out << "frame " << i + 1 << ' ' << Exact(f.frameTime) << ' ' << Exact(f.realTime) << '\n';
    for (const PointerEvent& e : f.events)
      out << ActionName(e.action) << ' ' << Exact(e.position.x) << ' ' << Exact(e.position.y) << '\n';
  }
  // Pushes the buffered text out now, so that a write error such as a full disk shows in the
  // stream state tested next. Left to the destructor, it would go unnoticed.
  out.flush();
  if (!out) {
    error = "can't write the input recording '" + file.string() + "'";
    return false;
  }
  return true;
}

std::optional<InputRecording> InputRecording::Load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "can't read the input recording '" + file.string() + "'";
    return std::nullopt;
  }
  InputRecording rec;
  std::string line;
  int lineNo = 0;
  // Captures lineNo by reference, so a message names the line being read at the time of the call.
  auto fail = [&](const std::string& why) {
    error = file.string() + ":" + std::to_string(lineNo) + ": " + why;
    return std::nullopt;
  };
  bool header = false, screen = false, seed = false;
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.empty()) continue;
    std::istringstream ls(line);
    std::string word;
    ls >> word;
    // True when only whitespace is left on the line. It consumes a word, so call it after the last
    // value has been read.
    auto rest = [&]() {
      std::string extra;
      return !(ls >> extra);
    };
    if (!header) {
      int version = 0;
      if (word != "toyshop-input" || !(ls >> version) || !rest()) return fail("not an input recording");
      if (version != 1) return fail("unknown recording version " + std::to_string(version));
      header = true;
    } else if (word == "screen") {
      if (!(ls >> rec.screenWidth >> rec.screenHeight) || !rest() || rec.screenWidth <= 0 ||
          rec.screenHeight <= 0)
        return fail("'screen' takes a width and a height in pixels");
      screen = true;
    } else if (word == "seed") {
      // Read as text: a stream would take "-1" for an unsigned number and wrap it.
      std::string n;
      ls >> n;
      // The whole word must be consumed: "12x" stops at the x and is refused, as are "-1" and
      // numbers too large for the seed's type.
      auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), rec.seed);
      if (n.empty() || ec != std::errc() || end != n.data() + n.size() || !rest())
        return fail("'seed' takes a whole number of 0 or more");
      seed = true;
    } else if (word == "frame") {
      std::size_t n = 0;
      Frame f;
      if (!(ls >> n >> f.frameTime >> f.realTime) || !rest() || f.frameTime < 0.0f || f.realTime < 0.0f)
        return fail("'frame' takes its number, frame time and real time");
      // With two frames loaded the next must be number 3, so a missing, repeated or reordered
      // frame is caught here.
      if (n != rec.frames.size() + 1)
        return fail("frame " + std::to_string(n) + " where frame " + std::to_string(rec.frames.size() + 1) +
                    " was expected");
      rec.frames.push_back(std::move(f));
    } else if (word == "down" || word == "move" || word == "up") {
      // An event belongs to the latest frame line above it, so one before the first frame has no
      // owner.
      if (rec.frames.empty()) return fail("pointer event before the first frame");
      PointerEvent e;
      e.action = word == "down"   ? PointerAction::Down
                 : word == "move" ? PointerAction::Move
                                  : PointerAction::Up;
      if (!(ls >> e.position.x >> e.position.y) || !rest())
        return fail("'" + word + "' takes a screen point x y");
      rec.frames.back().events.push_back(e);
    } else {
      return fail("unknown line '" + line + "'");
    }
  }
  // Reached without a header when the file has no lines or only blank ones.
  if (!header) return fail("empty file, not an input recording");
  if (!screen || !seed) return fail("the recording lacks its 'screen' or 'seed' line");
  return rec;
}

void InputRecording::PlayFrame(Engine& engine, std::size_t index,
                               const std::function<void(const PointerEvent&)>& deliver) const {
  // at() throws std::out_of_range for a bad index, before an event is delivered or the engine is
  // stepped.
  const Frame& f = frames.at(index);
  if (deliver)
    for (const PointerEvent& e : f.events) deliver(e);
  engine.Step(f.frameTime, f.realTime);
}

}  // namespace engine
