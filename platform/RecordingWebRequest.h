#pragma once

#include <string>
#include <vector>

#include "platform/WebRequest.h"

namespace platform {

// Answers every request itself on the next frame with a response the test chooses (success
// with status 200 unless told otherwise), and keeps the requests for inspection.
class RecordingWebRequest : public WebRequest {
 public:
  struct Request {
    std::string url;
    float timeoutSeconds;
    int frame;
  };

  void Update() override;
  std::size_t pendingCount() const override { return waiting_.size(); }

  // The answer given to requests started from now on.
  void SetResponse(WebResponse response) { response_ = std::move(response); }
  const std::vector<Request>& requests() const { return requests_; }

  // The active implementation when it is a recorder, else null.
  static RecordingWebRequest* Active();

 protected:
  void StartHead(const std::string& url, float timeoutSeconds, Callback callback) override;

 private:
  struct Waiting {
    Callback callback;
    WebResponse response;
    int frame;
  };
  WebResponse response_{WebRequestResult::Success, 200, ""};
  std::vector<Request> requests_;
  std::vector<Waiting> waiting_;
};

}  // namespace platform
