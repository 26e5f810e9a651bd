/*
 * Begin either runs the caller's callback at once or puts up the panel and keeps the callback
 * until Accept, which records the consent, removes the panel and then runs it. One panel and one
 * callback are held at a time.
 */
#include "game/monetization/TermsAndATT.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "platform/AdMediation.h"
#include "platform/Browser.h"
#include "platform/PlayerPrefs.h"

namespace Adwright {

ENGINE_REGISTER_COMPONENT(TermsAndATT);

namespace {
// Keeps the last match, so it relies on the list running from back to front; null when there are
// only world-space canvases or none.
engine::Canvas* TopScreenCanvas() {
  engine::Canvas* top = nullptr;
  for (engine::Canvas* c : engine::Canvas::SortedRootCanvases())
    if (c->renderMode != engine::RenderMode::WorldSpace) top = c;
  return top;
}
}  // namespace

void TermsAndATT::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("termsPanelPrefab", termsPanelPrefab);
  v.Field("panelCanvas", panelCanvas);
  v.Field("privacyPolicyUrl", privacyPolicyUrl);
  v.Field("termsOfUseUrl", termsOfUseUrl);
}

void TermsAndATT::Begin(std::function<void()> accepted) {
  if (platform::PlayerPrefs::GetInt(kAcceptedKey) != 0) {
    if (accepted) accepted();
    return;
  }
  engine::Canvas* canvas = panelCanvas ? panelCanvas.get() : TopScreenCanvas();
  if (!canvas || !termsPanelPrefab) {
    engine::Log::Error("Adwright: Unable to find proper canvas for Terms panel!");
    return;
  }
  // Calling Begin again while a panel is up replaces both that panel and its callback.
  if (panel_) engine::Object::Destroy(panel_->gameObject());
  accepted_ = std::move(accepted);
  panel_.Reset(engine::Instantiate(termsPanelPrefab.get(), canvas->transform()));
  TermsPanel* p = panel_.get();
  if (!p) return;
  p->gameObject()->SetActive(true);
  if (p->acceptButton) p->acceptButton->onClick.Add(this, &TermsAndATT::Accept);
  const engine::Object* owner = this;
  if (p->privacyButton)
    p->privacyButton->onClick.AddLambda([this] { platform::Browser::Current().OpenURL(privacyPolicyUrl); },
                                        owner);
  if (p->termsButton)
    p->termsButton->onClick.AddLambda([this] { platform::Browser::Current().OpenURL(termsOfUseUrl); }, owner);
}

void TermsAndATT::Accept() {
  // Acceptance and consent are recorded before the callback runs, so whatever it starts already
  // finds them set.
  platform::PlayerPrefs::SetInt(kAcceptedKey, 1);
  platform::AdMediation::Current().SetHasUserConsent(true);
  if (panel_) engine::Object::Destroy(panel_->gameObject());
  panel_.Reset();
  // The member is emptied before the call, so the callback can't be run twice from here.
  auto accepted = std::move(accepted_);
  accepted_ = nullptr;
  if (accepted) accepted();
}

}  // namespace Adwright
