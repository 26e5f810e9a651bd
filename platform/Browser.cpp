/*
 * Checks outbound links and passes the accepted ones to the active browser. OpenURL does the check
 * for every implementation, so a Launch override sees only accepted addresses: the recorder stores
 * them, the desktop one spawns an opener process. One slot owns the active browser; SetCurrent
 * destroys the previous one, so a reference from Current() must not be kept across it.
 */
#include "platform/Browser.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "platform/DesktopBrowser.h"
#include "platform/RecordingBrowser.h"

extern char** environ;

namespace platform {

namespace {

std::unique_ptr<Browser>& Slot() {
  static std::unique_ptr<Browser> active = std::make_unique<RecordingBrowser>();
  return active;
}

engine::StaticReset reset([] { Browser::SetCurrent(nullptr); });

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// The address as it may appear in a log line: control characters would garble the log.
std::string Printable(std::string_view url) {
  std::string out(url);
  // Where char is signed, the bytes of UTF-8 text are negative and would count as below 0x20
  // without the cast.
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return out;
}

}  // namespace

bool Browser::IsOpenable(std::string_view url) {
  std::size_t rest;
  if (StartsWithNoCase(url, "http://"))
    rest = 7;
  else if (StartsWithNoCase(url, "https://"))
    rest = 8;
  else
    return false;
  // Spaces and quotes are the opener's business; control characters have no place in a link.
  for (char c : url)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  std::string_view authority = url.substr(rest, url.find_first_of("/?#", rest) - rest);
  std::size_t at = authority.rfind('@');
  std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
  return !host.empty() && host[0] != ':' && host.find(' ') == std::string_view::npos;
}

bool Browser::OpenURL(std::string_view url) {
  if (!IsOpenable(url)) {
    engine::Log::Warning("Browser: refused to open '" + Printable(url) +
                         "': only http and https addresses are opened");
    return false;
  }
  return Launch(std::string(url));
}

Browser& Browser::Current() {
  return *Slot();
}

void Browser::SetCurrent(std::unique_ptr<Browser> browser) {
  Slot() = browser ? std::move(browser) : std::make_unique<RecordingBrowser>();
}

RecordingBrowser* RecordingBrowser::Active() {
  return dynamic_cast<RecordingBrowser*>(&Browser::Current());
}

bool RecordingBrowser::Launch(const std::string& url) {
  opened_.push_back(url);
  return true;
}

bool DesktopBrowser::Launch(const std::string& url) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attr);
  // The opener must not read the game's terminal, nor inherit the game's blocked signals or
  // handlers; in its own session a Ctrl-C to the game leaves the browser alone.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
#ifdef POSIX_SPAWN_SETSID
  flags |= POSIX_SPAWN_SETSID;
#endif
  posix_spawnattr_setflags(&attr, flags);

  // The argument vector needs writable char pointers, hence the local copies; they only have to
  // live until the spawn call returns.
  std::string program = opener_;
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = -1;
  int rc = posix_spawnp(&pid, program.c_str(), &actions, &attr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  // posix_spawnp returns the error number itself instead of setting errno, so `rc` is what
  // strerror gets.
  if (rc != 0) {
    engine::Log::Warning("Browser: can't start '" + opener_ + "' to open " + Printable(url) + ": " +
                         std::strerror(rc));
    return false;
  }
  lastPid_ = pid;
  // The thread holds the pid by value and nothing of this object, so the browser may be replaced
  // while the opener still runs. A wait interrupted by a signal is tried again.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace platform
