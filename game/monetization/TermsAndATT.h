#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "game/monetization/TermsPanel.h"

namespace Adwright {

// Puts the terms panel in front of the ads' start: a player who has not accepted the terms
// yet sees the panel, and the ads start once they accept. Acceptance is kept in
// "UserAcceptTerms", so later runs start at once.
class TermsAndATT : public engine::Behaviour {
 public:
  static constexpr const char* kAcceptedKey = "UserAcceptTerms";

  void Fields(engine::FieldVisitor& v) override;

  // Runs `accepted` now if the terms were accepted before, else once the player accepts.
  void Begin(std::function<void()> accepted);

  TermsPanel* panel() const { return panel_.get(); }

  engine::Ref<TermsPanel> termsPanelPrefab;
  // The canvas the panel goes on; when unset, the topmost screen canvas.
  engine::Ref<engine::Canvas> panelCanvas;
  std::string privacyPolicyUrl;
  std::string termsOfUseUrl;

 private:
  void Accept();

  engine::Ref<TermsPanel> panel_;
  std::function<void()> accepted_;
};

}  // namespace Adwright
