#include "platform/WebRequest.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "platform/CurlWebRequest.h"
#include "platform/RecordingWebRequest.h"

namespace {

using platform::WebRequest;
using platform::WebRequestResult;
using platform::WebResponse;
using Clock = std::chrono::steady_clock;

// A one-thread HTTP server on 127.0.0.1 that answers every connection with a fixed reply,
// or holds it without a word when the reply is empty.
class TinyServer {
 public:
  // The port is left at zero, so the system picks a free one and getsockname tells which.
  // Listening starts before the thread does, so a client may connect as soon as the constructor
  // returns.
  explicit TinyServer(std::string reply) : reply_(std::move(reply)) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    listen(fd_, 4);
    thread_ = std::thread([this] { Serve(); });
  }
  // The order matters: the thread uses the listening socket until it is joined, so the socket is
  // closed last. The thread sees the flag within one 20 ms poll.
  ~TinyServer() {
    stop_ = true;
    thread_.join();
    close(fd_);
  }
  int port() const { return port_; }
  std::string request() {
    std::lock_guard lock(mutex_);
    return request_;
  }

 private:
  // Waits in short slices so that stop_ is noticed even when nothing arrives. A closed connection
  // also counts as readable, and the read that follows then returns zero. False means the server
  // is stopping.
  bool WaitReadable(int fd) {
    pollfd p{fd, POLLIN, 0};
    while (!stop_)
      if (poll(&p, 1, 20) > 0) return true;
    return false;
  }
  void Serve() {
    while (WaitReadable(fd_)) {
      int c = accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      std::string got;
      char buf[1024];
      // The request may come in several pieces, so they are gathered until the blank line that
      // ends the headers. A HEAD request has no body after it.
      while (got.find("\r\n\r\n") == std::string::npos && WaitReadable(c)) {
        ssize_t n = read(c, buf, sizeof buf);
        if (n <= 0) break;
        got.append(buf, static_cast<std::size_t>(n));
      }
      {
        // Stored before the reply is written, so a client that has its answer finds its request
        // already here.
        std::lock_guard lock(mutex_);
        request_ = got;
      }
      if (reply_.empty()) {
        // Keeps the connection open until the client gives up and closes it, or the server stops.
        while (WaitReadable(c) && read(c, buf, sizeof buf) > 0) {
        }
      } else {
        (void)!write(c, reply_.data(), reply_.size());
      }
      close(c);
    }
  }

  std::string reply_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::string request_;
};

// A port on 127.0.0.1 that nothing listens on.
int ClosedPort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return ntohs(addr.sin_port);
}

// A frame of -1 means no answer came. The seconds are real time, not the world's.
struct Outcome {
  std::optional<WebResponse> response;
  int calls = 0;
  int frame = -1;
  double seconds = 0;
};

// Runs frames (as a real game would, a few ms apart) until the answer comes or `limit` passes.
Outcome RunRequest(engine::testing::World& world, const std::string& url, float timeout, double limit) {
  Outcome out;
  auto start = Clock::now();
  const int startFrame = engine::Time::frameCount;
  // The callback writes to locals of this function, so the answer must come before it returns.
  // Callers therefore choose a limit well above the time their answer needs.
  WebRequest::Current().Head(url, timeout, [&](const WebResponse& r) {
    out.response = r;
    ++out.calls;
    out.frame = engine::Time::frameCount;
    out.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  });
  EXPECT_EQ(out.calls, 0) << "answered inside the call";
  // The limit is measured in real time, as sockets don't follow the world's clock, and the short
  // sleep lets the transfer proceed between frames.
  while (!out.response && std::chrono::duration<double>(Clock::now() - start).count() < limit) {
    world.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Extra frames after the answer, so that a callback wrongly called twice shows up in calls.
  world.Step(3);
  EXPECT_GT(out.frame, startFrame) << "answered in the frame that asked";
  return out;
}

class CurlWebRequestTest : public ::testing::Test {
 protected:
  // The world is constructed before SetUp runs, so the curl client is installed last and stays the
  // current one.
  void SetUp() override { WebRequest::SetCurrent(std::make_unique<platform::CurlWebRequest>()); }
  engine::testing::World world;
};

TEST_F(CurlWebRequestTest, AClosedPortIsAConnectionErrorWithinTheTimeout) {
  const float timeout = 3.0f;
  Outcome out = RunRequest(world, "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", timeout, 10.0);
  ASSERT_TRUE(out.response);
  EXPECT_EQ(out.calls, 1);
  EXPECT_EQ(out.response->result, WebRequestResult::ConnectionError);
  EXPECT_EQ(out.response->statusCode, 0);
  EXPECT_FALSE(out.response->error.empty());
  EXPECT_LT(out.seconds, timeout);
  EXPECT_EQ(WebRequest::Current().pendingCount(), 0u);
}

TEST_F(CurlWebRequestTest, AServerThatNeverAnswersTimesOutAsAConnectionError) {
  TinyServer server("");
  Outcome out = RunRequest(world, "http://127.0.0.1:" + std::to_string(server.port()) + "/", 0.5f, 10.0);
  ASSERT_TRUE(out.response);
  EXPECT_EQ(out.response->result, WebRequestResult::ConnectionError);
  // The lower bound, a little under the 0.5 s time-out, shows that the request really waited and
  // didn't fail early.
  EXPECT_GE(out.seconds, 0.45);
  EXPECT_LT(out.seconds, 5.0) << "the time-out was not applied";
}

TEST_F(CurlWebRequestTest, TheServersAnswerDecidesTheResult) {
  struct Case {
    const char* reply;
    WebRequestResult result;
    long status;
  };
  // An answer with an error status is a ProtocolError that keeps its status, and one that isn't
  // HTTP is a ProtocolError with status 0. The first reply announces 1234 bytes and sends none,
  // which is right for HEAD and must not keep the client waiting.
  const Case cases[] = {
      {"HTTP/1.1 200 OK\r\nContent-Length: 1234\r\nConnection: close\r\n\r\n", WebRequestResult::Success,
       200},
      {"HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n", WebRequestResult::Success, 204},
      {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
       WebRequestResult::ProtocolError, 404},
      {"HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
       WebRequestResult::ProtocolError, 503},
      {"this is no http at all\r\n\r\n", WebRequestResult::ProtocolError, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    TinyServer server(c.reply);
    Outcome out =
        RunRequest(world, "http://127.0.0.1:" + std::to_string(server.port()) + "/check", 3.0f, 10.0);
    ASSERT_TRUE(out.response);
    EXPECT_EQ(out.calls, 1);
    EXPECT_EQ(out.response->result, c.result) << out.response->error;
    EXPECT_EQ(out.response->statusCode, c.status);
    EXPECT_EQ(out.response->error.empty(), c.result == WebRequestResult::Success);
    // Searching back from position 0 can match only at the start, so this tests that the request
    // begins with that line.
    EXPECT_EQ(server.request().rfind("HEAD /check HTTP/1.1\r\n", 0), 0u) << server.request();
  }
}

TEST_F(CurlWebRequestTest, OnlyWebAddressesAreFetched) {
  // The refusal comes through the callback on a later frame, like any other failure.
  Outcome out = RunRequest(world, "file:///etc/hostname", 1.0f, 5.0);
  ASSERT_TRUE(out.response);
  EXPECT_EQ(out.response->result, WebRequestResult::ConnectionError);
}

TEST(RecordingWebRequest, AnswersOnTheNextFrameWithTheChosenResponse) {
  engine::testing::World world;
  auto* rec = platform::RecordingWebRequest::Active();
  ASSERT_NE(rec, nullptr);
  Outcome ok = RunRequest(world, "https://example.com", 3.0f, 1.0);
  ASSERT_TRUE(ok.response);
  EXPECT_EQ(ok.response->result, WebRequestResult::Success);
  EXPECT_EQ(ok.response->statusCode, 200);

  // Takes effect for the next request; the one before got the default success with status 200.
  rec->SetResponse({WebRequestResult::ConnectionError, 0, "offline"});
  Outcome offline = RunRequest(world, "https://example.org", 2.0f, 1.0);
  ASSERT_TRUE(offline.response);
  EXPECT_EQ(offline.response->result, WebRequestResult::ConnectionError);
  ASSERT_EQ(rec->requests().size(), 2u);
  EXPECT_EQ(rec->requests()[1].url, "https://example.org");
  EXPECT_EQ(rec->requests()[1].timeoutSeconds, 2.0f);
}

TEST(RecordingWebRequest, ACallbackMayStartTheNextRequest) {
  engine::testing::World world;
  int answers = 0;
  // The lambda passes itself on by reference, so it needs a named std::function that outlives the
  // frames below. Answers 1 and 2 each start another request from inside the callback, and the
  // third starts none, so ten frames still end at 3.
  std::function<void(const WebResponse&)> again = [&](const WebResponse&) {
    if (++answers < 3) WebRequest::Current().Head("https://example.com", 1.0f, again);
  };
  WebRequest::Current().Head("https://example.com", 1.0f, again);
  world.Step(10);
  EXPECT_EQ(answers, 3);
}

}  // namespace
