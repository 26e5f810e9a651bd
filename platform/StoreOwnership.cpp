/*
 * Keeps a list of purchases in memory and mirrors it in a JSON file. Load replaces the list from
 * the file and Save writes the whole list back, while Add and Acknowledge change memory only, so a
 * change reaches disk only with a later Save. With an empty path both Load and Save succeed
 * without touching the disk.
 */
#include "platform/StoreOwnership.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

namespace platform {

namespace {
using Json = nlohmann::json;

bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}
}  // namespace

bool StoreOwnership::Load(std::string* error) {
  // Cleared up front, so a failed load leaves an empty list, not the previous one.
  purchases_.clear();
  if (file_.empty()) return true;
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return true;
  std::ifstream in(file_, std::ios::binary);
  if (!in) return Fail(error, "can't open " + file_.string());
  std::stringstream text;
  text << in.rdbuf();
  // The false turns parse exceptions off; malformed text comes back as a discarded value, tested
  // next.
  Json doc = Json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("purchases") || !doc["purchases"].is_array())
    return Fail(error, file_.string() + " is not a purchase list");
  // Entries gather here first, so one bad entry rejects the file without leaving half a list in
  // purchases_.
  std::vector<Purchase> read;
  for (const Json& p : doc["purchases"]) {
    // A missing id falls back to a null Json, which fails is_string just as a wrong type does.
    if (!p.is_object() || !p.value("productId", Json()).is_string() ||
        !p.value("transactionId", Json()).is_string())
      return Fail(error, file_.string() + " holds a purchase without product or transaction id");
    Purchase purchase;
    purchase.productId = p["productId"].get<std::string>();
    purchase.transactionId = p["transactionId"].get<std::string>();
    if (p.contains("purchaseToken") && p["purchaseToken"].is_string())
      purchase.purchaseToken = p["purchaseToken"].get<std::string>();
    purchase.acknowledged = p.value("acknowledged", false);
    read.push_back(std::move(purchase));
  }
  purchases_ = std::move(read);
  return true;
}

bool StoreOwnership::Save(std::string* error) const {
  if (file_.empty()) return true;
  Json list = Json::array();
  for (const Purchase& p : purchases_)
    list.push_back({{"productId", p.productId},
                    {"transactionId", p.transactionId},
                    {"purchaseToken", p.purchaseToken},
                    {"acknowledged", p.acknowledged}});
  // The replace handler swaps invalid UTF-8 for a substitute character, where the default would
  // throw.
  const std::string text =
      Json{{"purchases", list}}.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  // Writing beside the target and renaming keeps the old file intact if writing fails.
  std::filesystem::path tmp = file_;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return Fail(error, "can't write " + tmp.string());
    out << text;
    // Flushing brings out write errors while they can still stop the rename.
    out.flush();
    if (!out) return Fail(error, "can't write " + tmp.string());
  }
  std::filesystem::rename(tmp, file_, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    return Fail(error, "can't replace " + file_.string());
  }
  return true;
}

// Returns the first match, or null. The pointer goes stale once Add or Load changes the vector.
const StoreOwnership::Purchase* StoreOwnership::Find(const std::string& productId) const {
  for (const Purchase& p : purchases_)
    if (p.productId == productId) return &p;
  return nullptr;
}

// Doesn't check for duplicates: adding a product twice keeps both entries.
void StoreOwnership::Add(Purchase purchase) {
  purchases_.push_back(std::move(purchase));
}

// Marks every entry with this id; an unknown id changes nothing.
void StoreOwnership::Acknowledge(const std::string& transactionId) {
  for (Purchase& p : purchases_)
    if (p.transactionId == transactionId) p.acknowledged = true;
}

}  // namespace platform
