/*
 * Runs HEAD requests on one curl multi handle, driven by Update. StartHead adds a Transfer, Finish
 * stores its outcome and releases its curl handle, and the end of Update calls the callbacks that
 * are due. A Transfer stays in the list until then, so pendingCount also counts finished requests
 * whose answer is still held back.
 */
#include "platform/CurlWebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/core/Time.h"

namespace platform {

namespace {

CURLM* Multi(void* p) {
  return static_cast<CURLM*>(p);
}

// A finished exchange is judged by its status, so 404 is a protocol error and 302 a success. Codes
// not listed, a timeout among them, count as connection errors.
WebRequestResult Classify(CURLcode code, long status, bool connected) {
  if (code == CURLE_OK) return status >= 400 ? WebRequestResult::ProtocolError : WebRequestResult::Success;
  switch (code) {
    // What curl says of a reply without an HTTP status line; before any connection it means
    // an address of another scheme.
    case CURLE_UNSUPPORTED_PROTOCOL:
      return connected ? WebRequestResult::ProtocolError : WebRequestResult::ConnectionError;
    // The server was reached but what came back isn't a usable HTTP answer.
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_HTTP3:
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_RANGE_ERROR:
      return WebRequestResult::ProtocolError;
    default:
      return WebRequestResult::ConnectionError;
  }
}

}  // namespace

// Curl keeps pointers to this object and to its error buffer, so it must not move while the
// transfer runs; the list holds it through a unique_ptr for that reason. `easy` is null once the
// handle is released.
struct CurlWebRequest::Transfer {
  CURL* easy = nullptr;
  Callback callback;
  int startFrame = 0;
  bool done = false;
  WebResponse response;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

CurlWebRequest::CurlWebRequest() {
  static std::once_flag once;
  // Curl's global set-up has to precede its other calls and is done once per process, however many
  // instances are made.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi_ = curl_multi_init();
}

CurlWebRequest::~CurlWebRequest() {
  // Easy handles must leave the multi handle before either is cleaned up. Requests still pending
  // are dropped without their callback being called.
  for (auto& t : transfers_) {
    if (!t->easy) continue;
    curl_multi_remove_handle(Multi(multi_), t->easy);
    curl_easy_cleanup(t->easy);
  }
  if (multi_) curl_multi_cleanup(Multi(multi_));
}

void CurlWebRequest::StartHead(const std::string& url, float timeoutSeconds, Callback callback) {
  auto t = std::make_unique<Transfer>();
  t->callback = std::move(callback);
  t->startFrame = engine::Time::frameCount;
  t->easy = curl_easy_init();
  // A request that can't start is queued as already done, so the caller hears of it through the
  // callback on a later frame and never from inside StartHead.
  if (!t->easy || !multi_) {
    t->done = true;
    t->response = {WebRequestResult::ConnectionError, 0, "libcurl could not start a request"};
    transfers_.push_back(std::move(t));
    return;
  }
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 32L);
  curl_easy_setopt(e, CURLOPT_USERAGENT, "toyshop");
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
  // Curl reads 0 ms as no limit, so 0.0004 seconds, which rounds to 0, is raised to 1 ms. A zero
  // or negative timeout leaves the option unset.
  if (timeoutSeconds > 0.0f)
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(timeoutSeconds * 1000.0f)));
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  CURLMcode mc = curl_multi_add_handle(Multi(multi_), e);
  if (mc != CURLM_OK) {
    curl_easy_cleanup(e);
    t->easy = nullptr;
    t->done = true;
    t->response = {WebRequestResult::ConnectionError, 0, curl_multi_strerror(mc)};
  }
  transfers_.push_back(std::move(t));
}

void CurlWebRequest::Finish(Transfer& t, int curlCode) {
  auto code = static_cast<CURLcode>(curlCode);
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  // A non-empty peer address shows that a connection was made. The string belongs to the easy
  // handle, so it is read before the clean-up below.
  char* ip = nullptr;
  curl_easy_getinfo(t.easy, CURLINFO_PRIMARY_IP, &ip);
  t.response.result = Classify(code, status, ip && *ip);
  t.response.statusCode = status;
  if (code != CURLE_OK)
    t.response.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
  else if (status >= 400)
    t.response.error = "HTTP status " + std::to_string(status);
  curl_multi_remove_handle(Multi(multi_), t.easy);
  curl_easy_cleanup(t.easy);
  t.easy = nullptr;
  t.done = true;
}

void CurlWebRequest::Update() {
  if (transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(Multi(multi_), &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
    // Removing the handle in Finish invalidates `msg`, so the result is passed by value and `msg`
    // isn't used again.
    if (t) Finish(*t, msg->data.result);
  }
  // A request that ends in the frame it was started in still answers on a later one.
  std::vector<std::unique_ptr<Transfer>> ready;
  // Started and finished in frame 10, a transfer is kept back during frame 10 and answers from
  // frame 11 on. The stable partition keeps answers in starting order.
  auto split = std::stable_partition(transfers_.begin(), transfers_.end(), [](const auto& t) {
    return !t->done || t->startFrame >= engine::Time::frameCount;
  });
  std::move(split, transfers_.end(), std::back_inserter(ready));
  transfers_.erase(split, transfers_.end());
  // The due transfers have already left the list, so a callback may start a new request without
  // disturbing this loop.
  for (auto& t : ready)
    if (t->callback) t->callback(t->response);
}

}  // namespace platform
