/*
 * Runs a belt as four coroutines that share lineRunning_ and toysOnBelt_. One spawns copies of
 * currentToy_, one moves their common parent, one scrolls the belt texture, and the last waits for
 * a toy at the assembly point. That last one clears lineRunning_ while it assembles a toy and
 * hands it to the basket, which pauses the other three. Both RunProduction and the chooser's start
 * action set currentToy_ before they call StartLine.
 */
#include "game/shop/ConveyorProducting.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "game/framework/EnumText.h"
#include "game/monetization/Analytics.h"
#include "game/shop/ChoosedToy.h"
#include "game/ui/ConstructorPopup.h"

ENGINE_REGISTER_COMPONENT(ConveyorProducting);

namespace {
constexpr float kToyScaleOnBelt = 0.7f;
// Reach and kLookAgain work together with _lineSpeed: at speed 1 the line moves about 0.1 between
// two looks, while the reach covers 0.1 on either side of the point. Change one only with the
// others in mind, or a toy can ride past unseen.
constexpr float kAssemblyReach = 0.1f;
constexpr float kLookAgain = 0.1f;
constexpr float kBeltScrollPerUnit = -6.5f;
}  // namespace

void ConveyorProducting::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_invisibleToysLine", _invisibleToysLine);
  v.Field("_spawnPoint", _spawnPoint);
  v.Field("_assemblyPoint", _assemblyPoint);
  v.Field("_beltMeshRenderer", _beltMeshRenderer);
  v.Field("_basketToPut", _basketToPut);
  v.Field("_assemblyWorker", _assemblyWorker);
  v.Field("_assemblyDelay", _assemblyDelay, {0, 3600});
  // Sets how many toys a line makes: a toy every frame would flood the belt.
  v.Field("_productionDelay", _productionDelay, {0.1f, 3600});
  v.Field("_lineSpeed", _lineSpeed, {0, 100});
}

void ConveyorProducting::StartLine() {
  // A second set of coroutines would move the line and spawn toys twice, so later calls only
  // profit from the new currentToy_.
  if (productionStarted_) return;
  productionStarted_ = true;
  StartCoroutine(SpawnRoutine());
  StartCoroutine(LineRoutine());
  StartCoroutine(BeltScrollRoutine());
  StartCoroutine(AssemblyRoutine());
}

void ConveyorProducting::RunProduction(ToyREF* toyTemplate) {
  currentToy_.Reset(toyTemplate);
  StartLine();
}

void ConveyorProducting::ArmConstructorStart(std::function<void()> onStarted) {
  onProductionStarted_ = std::move(onStarted);
  if (ConstructorPopup* popup = ConstructorPopup::Instance.get()) {
    // The popup may still hold this action after the line is destroyed, hence the Ref instead of a
    // bare `this`.
    engine::Ref<ConveyorProducting> self(this);
    popup->SetStartAction([self] {
      if (self) self->OnConstructorStart();
    });
  }
}

void ConveyorProducting::OnConstructorStart() {
  ChoosedToy* catalogue = ChoosedToy::Instance.get();
  ToyREF* chosen = catalogue ? catalogue->chosenToy() : nullptr;
  // With nothing chosen the line keeps its toy, and neither the callback nor analytics runs.
  if (!chosen) return;
  currentToy_.Reset(chosen);
  StartLine();
  if (onProductionStarted_) onProductionStarted_();
  if (auto* analytics = Refactoring::analytics::Analytics::Instance.get())
    analytics->SendProductionStarted(EnumText(chosen->portableType()));
}

bool ConveyorProducting::IsAtAssemblyPoint(const ToyREF* toy) const {
  if (!toy || !_assemblyPoint) return false;
  // Full 3D distance: an assembly point set off in height or depth by 0.1 or more is never
  // reached.
  return engine::Vector3::Distance(toy->transform()->position(), _assemblyPoint->position()) < kAssemblyReach;
}

void ConveyorProducting::SpawnToy() {
  if (!currentToy_ || !_spawnPoint) return;
  ToyREF* toy =
      engine::Instantiate(currentToy_.get(), _spawnPoint->position(), engine::Quaternion::identity());
  // The catalogue keeps models other than the chosen one inactive, so the copy is switched on
  // explicitly.
  toy->gameObject()->SetActive(true);
  toy->transform()->SetLocalScale({kToyScaleOnBelt, kToyScaleOnBelt, kToyScaleOnBelt});
  toy->LayApart();
  // LineRoutine moves only this parent; a toy rides along by being its child.
  if (_invisibleToysLine) toy->transform()->SetParent(_invisibleToysLine.get(), true);
  toysOnBelt_.emplace_back(toy);
}

engine::Routine ConveyorProducting::SpawnRoutine() {
  // Starts full, so the first toy appears at once and not after a whole delay. The timer counts
  // only while the line runs, so assembly stops lengthen the gap between toys.
  float passed = _productionDelay;
  while (true) {
    if (lineRunning_) {
      passed += engine::Time::deltaTime;
      if (passed >= _productionDelay) {
        SpawnToy();
        passed = 0.0f;
      }
    }
    co_await engine::NextFrame{};
  }
}

engine::Routine ConveyorProducting::LineRoutine() {
  while (true) {
    if (lineRunning_ && _invisibleToysLine) {
      engine::Vector3 p = _invisibleToysLine->localPosition();
      p.x -= _lineSpeed * engine::Time::deltaTime;
      _invisibleToysLine->SetLocalPosition(p);
    }
    co_await engine::NextFrame{};
  }
}

engine::Routine ConveyorProducting::BeltScrollRoutine() {
  while (true) {
    // Adds 1 / 9 * -6.5, about -0.72, to the offset per second of running time.
    if (lineRunning_ && _beltMeshRenderer)
      _beltMeshRenderer->textureOffset.y += engine::Time::deltaTime / BeltScrollSpeed * kBeltScrollPerUnit;
    co_await engine::NextFrame{};
  }
}

engine::Routine ConveyorProducting::AssemblyRoutine() {
  while (true) {
    // Toys taken off the belt some other way (destroyed) are forgotten.
    std::erase_if(toysOnBelt_, [](const engine::Ref<ToyREF>& t) { return !t; });
    if (toysOnBelt_.empty()) {
      co_await engine::NextFrame{};
      continue;
    }
    auto at = std::find_if(toysOnBelt_.begin(), toysOnBelt_.end(),
                           [this](const engine::Ref<ToyREF>& t) { return IsAtAssemblyPoint(t.get()); });
    if (at == toysOnBelt_.end()) {
      co_await engine::WaitForSeconds{kLookAgain};
      continue;
    }
    // Copied out first, because erasing below invalidates `at`; the Ref also shows after the wait
    // whether the toy still exists.
    engine::Ref<ToyREF> toy = *at;
    lineRunning_ = false;
    toy->Assemble(_assemblyDelay);
    toysOnBelt_.erase(at);
    if (_assemblyWorker) _assemblyWorker->StartAssembly(_assemblyDelay);
    co_await engine::WaitForSeconds{_assemblyDelay};
    // Taken off the moving parent before the hand-over. The loop below ends early if the toy is
    // destroyed; with no basket set, the line stays stopped while the toy exists.
    if (toy) toy->transform()->SetParent(nullptr, true);
    // A full basket holds the line here until a taker makes room.
    while (toy && !(_basketToPut && _basketToPut->Put(toy.get(), false))) co_await engine::NextFrame{};
    lineRunning_ = true;
    co_await engine::WaitForSeconds{kLookAgain};
  }
}
