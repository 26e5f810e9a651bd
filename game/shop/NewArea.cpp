#include "game/shop/NewArea.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/SaveLoader.h"
#include "game/framework/SaveWriter.h"
#include "game/monetization/Analytics.h"

ENGINE_REGISTER_COMPONENT(NewArea);

void NewArea::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_areaNumber", _areaNumber);
}

void NewArea::OnEnable() {
  if (_areaNumber == 1) return;
  if (SaveLoader::IsAreaReported(_areaNumber)) return;
  // Re-enabled inside the report's wait: that report is already on its way.
  if (reportPending) return;
  AreaOpened.Invoke(_areaNumber);
  if (auto* analytics = Refactoring::analytics::Analytics::Instance.get()) analytics->SetLevel(_areaNumber);
  reportPending = true;
  StartCoroutine(MarkReportedWhenSent(_areaNumber));
}

engine::Routine NewArea::MarkReportedWhenSent(int area) {
  co_await engine::WaitForSecondsRealtime{kReportDelaySeconds};
  // The level report goes out when the analytics' wait ends, which may come a frame later.
  engine::Ref<Refactoring::analytics::Analytics> analytics(Refactoring::analytics::Analytics::Instance);
  while (analytics && !analytics->canReport) co_await engine::NextFrame{};
  SaveWriter::SetAreaReported(area);
  reportPending = false;
}
