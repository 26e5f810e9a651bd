/*
 * Links one StorageZone to the cash-full popup and to the save data. While the component is
 * enabled, a StockChanged from the zone reaches OnCashCountChanged, which turns the popup on or
 * off by the zone's IsFull and stores the new count under the zone's index. Attendance comes from
 * a flag that stays set or from the player standing in that zone.
 */
#include "game/shop/CashMachineMarker.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "game/framework/SaveWriter.h"
#include "game/shop/StorageZone.h"

ENGINE_REGISTER_COMPONENT(CashMachineMarker);

void CashMachineMarker::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_pointToPickFromBot", _pointToPickFromBot);
  v.Field("_cashMachineZone", _cashMachineZone);
  v.Field("_cashierStandPoint", _cashierStandPoint);
  v.Field("_fullCashPopup", _fullCashPopup);
}

void CashMachineMarker::OnEnable() {
  if (StorageZone* zone = _cashMachineZone.get())
    zone->StockChanged.Add(this, &CashMachineMarker::OnCashCountChanged);
}

void CashMachineMarker::OnDisable() {
  if (StorageZone* zone = _cashMachineZone.get())
    zone->StockChanged.Remove(this, &CashMachineMarker::OnCashCountChanged);
}

bool CashMachineMarker::IsAttended() {
  StorageZone* zone = _cashMachineZone.get();
  // The flag is never cleared in this class, so after SetAttended the player's presence no longer
  // matters.
  return attended || (zone && zone->IsPlayerInside());
}

void CashMachineMarker::OnCashCountChanged(int count) {
  StorageZone* zone = _cashMachineZone.get();
  if (!zone) return;
  ShowFullCash(zone->IsFull());
  SaveWriter::SetCashMachine(zone->Index(), count);
}

void CashMachineMarker::ShowFullCash(bool full) {
  engine::Transform* popup = _fullCashPopup.get();
  if (!popup) return;
  if (!full) {
    popup->gameObject()->SetActive(false);
    return;
  }
  auto* animation = popup->gameObject()->GetComponent<engine::TweenAnimation>();
  if (animation) animation->Pause();
  popup->SetLocalScale({0.0f, 0.0f, 0.0f});
  popup->gameObject()->SetActive(true);
  // The popup may be destroyed before the scale tween ends, so the callback holds a Ref and checks
  // it; the Ref is also empty when the popup has no animation.
  engine::Ref<engine::TweenAnimation> own(animation);
  engine::Tween::Scale(popup, 1.0f, 0.5f).OnComplete([own] {
    if (engine::TweenAnimation* a = own.get()) a->Play();
  });
}
