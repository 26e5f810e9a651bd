#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/WebRequest.h"

namespace platform {

// Real requests through libcurl's multi interface: every frame's Update lets the transfers
// make progress without blocking (the name lookups run on curl's own threads), so a frame
// never waits for the network.
class CurlWebRequest : public WebRequest {
 public:
  CurlWebRequest();
  ~CurlWebRequest() override;
  CurlWebRequest(const CurlWebRequest&) = delete;
  CurlWebRequest& operator=(const CurlWebRequest&) = delete;

  void Update() override;
  std::size_t pendingCount() const override { return transfers_.size(); }

 protected:
  void StartHead(const std::string& url, float timeoutSeconds, Callback callback) override;

 private:
  struct Transfer;
  void Finish(Transfer& t, int curlCode);

  void* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform
