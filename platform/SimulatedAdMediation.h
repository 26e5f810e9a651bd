#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "platform/AdMediation.h"
#include "platform/SdkDelivery.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace platform {

class SdkCallLog;

// Simulates the phone's ad-mediation SDK on the desktop. Each ad unit goes idle, loading,
// then ready or failed after the load delay, as its format's fill script says; a shown ad
// covers the game with a full-screen panel above everything that takes all input and pauses
// game time until it closes. In the window the player closes it (a rewarded ad closed before
// its countdown ends pays nothing); headless it closes itself after its length with the
// configured outcome. The banner is a strip at the screen's edge; the consent flow and the
// mediation debugger are small dialogs. Settings come from SdkSettings::Current().ads at the
// moment they are needed; every call and outcome goes to the "ads" call log.
class SimulatedAdMediation : public AdMediation {
 public:
  // Error codes the simulation reports for its own refusals, as the phone's SDK does.
  static constexpr int kNotInitialized = -1;
  static constexpr int kFullscreenAdAlreadyShowing = -23;
  static constexpr int kFullscreenAdNotReady = -24;
  // Above the game's canvases: the banner, then the shown ad, then the dialogs.
  static constexpr int kBannerSortingOrder = 30000;
  static constexpr int kAdSortingOrder = 30010;
  static constexpr int kDialogSortingOrder = 30020;

  explicit SimulatedAdMediation(bool interactive = false);
  ~SimulatedAdMediation() override;

  void SetSdkKey(const std::string& key) override;
  void Initialize() override;
  bool IsInitialized() const override { return initialized_; }
  const AdMediationConfiguration& configuration() const override { return configuration_; }
  void SetVerboseLogging(bool on) override;
  void SetHasUserConsent(bool consent) override;
  void SetTargetingKeywords(const std::vector<std::string>& keywords) override;
  void ShowMediationDebugger() override;
  void ShowConsentFlowForExistingUser(ConsentFlowCallback callback) override;

  void Load(AdFormat format, const std::string& adUnitId) override;
  bool IsReady(AdFormat format, const std::string& adUnitId) const override;
  void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) override;

  void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) override;
  void UpdateBannerPosition(const std::string& adUnitId, BannerPosition position) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;

  // What is on screen, for the window and for tests.
  bool interactive() const { return interactive_; }
  bool isShowingAd() const { return showing_ != nullptr; }
  engine::GameObject* adPanel() const;
  engine::Button* adCloseButton() const;
  engine::GameObject* bannerStrip() const;
  engine::GameObject* dialog() const;
  // The dialog's buttons, left to right ("Allow", "Don't allow"; or "Close").
  std::vector<engine::Button*> dialogButtons() const;
  // What the game told the mediation.
  bool hasUserConsent() const { return hasUserConsent_; }
  const std::vector<std::string>& targetingKeywords() const { return keywords_; }

 private:
  enum class UnitState { Idle, Loading, Ready, Showing };
  struct Unit {
    AdFormat format = AdFormat::Interstitial;
    UnitState state = UnitState::Idle;
    bool failsToDisplay = false;
    int displayErrorCode = 0;
    AdInfo info;
    // Banners only.
    bool created = false;
    bool visible = false;
    BannerPosition position = BannerPosition::BottomCenter;
    engine::Color background{0.0f, 0.0f, 0.0f, 1.0f};
    int refreshGeneration = 0;
  };
  struct ShownAd;

  Unit& UnitFor(AdFormat format, const std::string& adUnitId);
  const AdFillStep& NextFill(AdFormat format);
  void FinishLoad(AdFormat format, const std::string& adUnitId, float seconds);
  void ScheduleBannerRefresh(const std::string& adUnitId);
  void PayImpression(Unit& unit);
  void Tick();
  void CloseAd();
  void RefreshBannerStrip(const std::string& adUnitId);
  void OpenDialog(const std::string& title, const std::vector<std::string>& lines,
                  const std::vector<std::string>& buttons, std::function<void(int)> chosen);
  void CloseDialog(int choice);
  void Post(std::function<void()> callback, double afterSeconds = 0.0) {
    delivery_.Post(std::move(callback), afterSeconds);
  }
  SdkCallLog& log() const;

  bool interactive_;
  bool sdkKeySet_ = false;
  bool initializing_ = false;
  bool initialized_ = false;
  bool verbose_ = false;
  bool hasUserConsent_ = false;
  AdMediationConfiguration configuration_;
  std::vector<std::string> keywords_;
  std::map<std::string, Unit> units_;
  std::map<AdFormat, std::size_t> fillPosition_;
  std::unique_ptr<ShownAd> showing_;
  engine::Ref<engine::GameObject> banner_;
  std::string bannerUnit_;
  engine::Ref<engine::GameObject> dialog_;
  std::vector<engine::Ref<engine::Button>> dialogButtons_;
  std::function<void(int)> dialogChosen_;
  SdkDelivery::Owner delivery_;
  // The screens' buttons may outlive the service by a frame; they check this first.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace platform
