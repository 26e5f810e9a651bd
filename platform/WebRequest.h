#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class WebRequestResult {
  Success,
  ConnectionError,  // no answer: refused, unreachable, name not found, timed out, TLS failed
  ProtocolError,    // the server answered with an HTTP error status or a reply that isn't HTTP
};

struct WebResponse {
  WebRequestResult result = WebRequestResult::ConnectionError;
  long statusCode = 0;  // the HTTP status of the answer, 0 when there was none
  std::string error;    // what went wrong, empty on success
};

// Small requests to the web that the game makes without waiting for them. The result comes to
// the callback on the main thread at the end of a later frame, never inside the call that
// started the request. After the static reset the active implementation is a
// RecordingWebRequest, so no test reaches the network by accident.
class WebRequest {
 public:
  using Callback = std::function<void(const WebResponse&)>;

  virtual ~WebRequest() = default;

  // A HEAD request to `url`; `timeoutSeconds` bounds the whole request (0 or less: no limit).
  void Head(const std::string& url, float timeoutSeconds, Callback callback);
  // Advances the requests and delivers finished results; the engine runs it every frame.
  virtual void Update() = 0;
  // Requests whose callback hasn't run yet.
  virtual std::size_t pendingCount() const = 0;

  static WebRequest& Current();
  // Makes `request` the active implementation (a null one puts a fresh recorder back). The
  // old implementation's requests are dropped without their callbacks.
  static void SetCurrent(std::unique_ptr<WebRequest> request);

 protected:
  virtual void StartHead(const std::string& url, float timeoutSeconds, Callback callback) = 0;
};

}  // namespace platform
