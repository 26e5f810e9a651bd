/*
 * Builds a modal dialog from plain UI objects: a dimmed full-screen layer, a box sized to its
 * text, and a row of buttons. Open returns a reference to the canvas, which survives scene loads,
 * so the dialog stays until a button is pressed or the caller passes that reference to Close. The
 * buttons of one dialog share the callback and an answered flag, so at most one choice is
 * reported.
 */
#include "platform/SdkDialog.h"

#include "platform/SdkScreenParts.h"

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform {

namespace {
constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kBack{0.96f, 0.96f, 0.96f, 1.0f};
constexpr engine::Color kText{0.12f, 0.12f, 0.12f, 1.0f};
constexpr engine::Color kButton{0.16f, 0.45f, 0.85f, 1.0f};

using Parts = SdkScreenParts;
}  // namespace

engine::Ref<engine::GameObject> SdkDialog::Open(const std::string& title,
                                                const std::vector<std::string>& lines,
                                                const std::vector<std::string>& buttons,
                                                std::function<void(int)> chosen) {
  engine::GameObject* canvas = engine::GameObject::Create("Service Dialog");
  canvas->ReplaceTransform<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
  if (engine::Engine* e = engine::Engine::Current()) e->DontDestroyOnLoad(canvas);
  // The dim layer catches the taps meant for the game behind.
  Parts::Fill(Parts::Element("Dim", canvas->transform(), {0, 0}, {1, 1}, {}, {}), kDim);
  // Each line adds 64 units, and a dialog without buttons gives up the 120 of their row: two lines
  // make a box 428 high with buttons and 308 without.
  const float height = 300.0f + 64.0f * static_cast<float>(lines.size()) + (buttons.empty() ? -120.0f : 0.0f);
  engine::RectTransform* box =
      Parts::Element("Box", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {900, height});
  Parts::Fill(box, kBack);
  Parts::Label(Parts::Element("Title", box, {0, 1}, {1, 1}, {0, -70}, {-60, 90}), title, 60, kText);
  for (std::size_t i = 0; i < lines.size(); ++i)
    Parts::Label(
        Parts::Element("Line", box, {0, 1}, {1, 1}, {0, -150.0f - 64.0f * static_cast<float>(i)}, {-80, 60}),
        lines[i], 42, kText);
  engine::Ref<engine::GameObject> dialog(canvas);
  // Shared by the handlers of all buttons, as is the flag below, so pressing one button also
  // silences the others.
  auto onChosen = std::make_shared<std::function<void(int)>>(std::move(chosen));
  auto answered = std::make_shared<bool>(false);
  // The buttons divide 780 of the box's 900 units. Two buttons get 390 each, with centres at -195
  // and 195, and are drawn 360 wide to leave a gap of 30.
  const float width = 780.0f / static_cast<float>(buttons.empty() ? 1 : buttons.size());
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const float x = -390.0f + width * (static_cast<float>(i) + 0.5f);
    engine::RectTransform* rt = Parts::Element(buttons[i] + " Button", box, {0.5f, 0.5f}, {0.5f, 0.5f},
                                               {x, -height / 2 + 90}, {width - 30, 120});
    engine::Image* back = Parts::Fill(rt, kButton);
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(back);
    Parts::Label(Parts::Element("Label", rt, {0, 0}, {1, 1}, {}, {}), buttons[i], 50, engine::Color::white());
    const int choice = static_cast<int>(i);
    button->onClick.AddLambda(
        [dialog, onChosen, answered, choice]() mutable {
          if (*answered) return;  // a second press before the dialog has gone
          *answered = true;
          // Closed before the callback runs, so the callback can open another dialog without this
          // one in the way.
          Close(dialog);
          if (*onChosen) (*onChosen)(choice);
        },
        button);
  }
  return dialog;
}

void SdkDialog::Close(engine::Ref<engine::GameObject>& dialog) {
  if (engine::GameObject* go = dialog.get()) engine::Object::Destroy(go);
  dialog.Reset();
}

}  // namespace platform
