/*
 * Checks the two records kept of a purchase: the receipt passed around as JSON text, and the file
 * of owned products. Receipts go through ToJson and Parse in memory, while the ownership tests
 * write real files, each in a temporary directory of its own. In both, bad input has to end in a
 * false result with a reason, not in an exception.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TempDir.h"
#include "platform/StoreOwnership.h"
#include "platform/StoreReceipt.h"

namespace {

using platform::StoreOwnership;
using platform::StoreReceipt;

TEST(StoreReceiptTest, RoundTripsThroughTheStoresJsonForm) {
  // The purchase data is JSON text inside JSON, so its quotes must survive being escaped and read
  // back.
  StoreReceipt r{"DesktopStore", "DESKTOP.3", "{\"orderId\":\"DESKTOP.3\"}", "sig.42"};
  auto back = StoreReceipt::Parse(r.ToJson());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->store, "DesktopStore");
  EXPECT_EQ(back->transactionId, "DESKTOP.3");
  EXPECT_EQ(back->purchaseData, "{\"orderId\":\"DESKTOP.3\"}");
  EXPECT_EQ(back->signature, "sig.42");
}

// A bad receipt must never throw out of the purchase path: each gives nothing and a reason.
TEST(StoreReceiptTest, BadReceiptsGiveNothingAndSayWhy) {
  const struct {
    const char* text;
    // Only a part of the message, searched for in the reason, so the full wording may change.
    const char* why;
  } cases[] = {
      {"", "empty"},
      {"not json", "not a JSON object"},
      {"[1,2]", "not a JSON object"},
      {"{\"Store\":\"S\",\"TransactionID\":\"T\"}", "\"Payload\""},
      {"{\"Store\":\"S\",\"TransactionID\":\"T\",\"Payload\":\"{broken\"}", "payload is not"},
      {"{\"Store\":\"S\",\"TransactionID\":\"T\",\"Payload\":\"{\\\"json\\\":\\\"x\\\"}\"}", "\"signature\""},
      {"{\"Store\":\"S\",\"TransactionID\":7,\"Payload\":\"{}\"}", "\"TransactionID\""},
      {"{\"Store\":\"\xff\xfe\"}", "not a JSON object"},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_FALSE(StoreReceipt::Parse(c.text, &why)) << c.text;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.text << " -> " << why;
  }
}

TEST(StoreOwnershipTest, SurvivesAReopenAndLeavesNoTemporaryFile) {
  platform_test::TempDir dir;
  const auto file = dir.path() / "owned.json";
  {
    // The block ends the first object, so the second can know the purchases only from the disk.
    StoreOwnership own(file);
    // A file that doesn't exist yet is a successful load with no purchases.
    ASSERT_TRUE(own.Load());
    EXPECT_TRUE(own.purchases().empty());
    own.Add({"no.ads", "DESKTOP.1", "tok", false});
    own.Add({"coins", "DESKTOP.2", "tok2", false});
    // Acknowledging goes by transaction id, while Find below goes by product id.
    own.Acknowledge("DESKTOP.1");
    ASSERT_TRUE(own.Save());
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "owned.json.tmp"));
  StoreOwnership again(file);
  ASSERT_TRUE(again.Load());
  ASSERT_EQ(again.purchases().size(), 2u);
  ASSERT_TRUE(again.Find("no.ads"));
  EXPECT_TRUE(again.Find("no.ads")->acknowledged);
  EXPECT_FALSE(again.Find("coins")->acknowledged);
  EXPECT_EQ(again.Find("coins")->purchaseToken, "tok2");
}

TEST(StoreOwnershipTest, AnUnreadableFileIsReportedAndKept) {
  platform_test::TempDir dir;
  const auto file = dir.path() / "owned.json";
  for (const char* text : {"{oops", "{\"purchases\":[{\"productId\":1}]}", "[]"}) {
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // Load. Each pass overwrites the last.
    std::ofstream(file) << text;
    StoreOwnership own(file);
    std::string why;
    EXPECT_FALSE(own.Load(&why)) << text;
    EXPECT_FALSE(why.empty());
    EXPECT_TRUE(own.purchases().empty());
    EXPECT_TRUE(std::filesystem::exists(file));
  }
}

}  // namespace
