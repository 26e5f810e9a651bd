#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// What the simulated store remembers of the account's purchases, in a file of its own in the
// data directory, apart from the game's preferences: wiping the game's progress must not
// take away what the player paid for, which is what a restore brings back.
class StoreOwnership {
 public:
  struct Purchase {
    std::string productId;
    std::string transactionId;
    std::string purchaseToken;
    // False until the game has completed the purchase; such a purchase is delivered again.
    bool acknowledged = false;
  };

  // An empty path keeps the purchases in memory only (tests, a run without a data directory).
  explicit StoreOwnership(std::filesystem::path file = {}) : file_(std::move(file)) {}

  // Reads the file; a missing file is an empty account. False, with the reason, when the file
  // exists but can't be read; the account then starts empty and the bad file is left alone.
  bool Load(std::string* error = nullptr);
  // Writes a temporary file beside the real one and renames it over, so a crash leaves either
  // the old or the new file, never half of one.
  bool Save(std::string* error = nullptr) const;

  const std::vector<Purchase>& purchases() const { return purchases_; }
  const Purchase* Find(const std::string& productId) const;
  void Add(Purchase purchase);
  void Acknowledge(const std::string& transactionId);
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  std::vector<Purchase> purchases_;
};

}  // namespace platform
