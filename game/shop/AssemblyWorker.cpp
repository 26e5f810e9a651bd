#include "game/shop/AssemblyWorker.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(AssemblyWorker);

void AssemblyWorker::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_assemblyAnimator", _assemblyAnimator);
  v.Field("_filledImage", _filledImage);
}

void AssemblyWorker::OnEnable() {
  if (_filledImage) _filledImage->SetFillAmount(0.0f);
}

void AssemblyWorker::StartAssembly(float duration) {
  if (_assemblyAnimator) _assemblyAnimator->SetBool(ASSEMBLY, true);
  // A new toy while the last fill still runs restarts the ring, so the old timer cannot end
  // the new assembly early.
  if (fill_) StopCoroutine(fill_);
  fill_ = StartCoroutine(fillTimer_.FillOverTime(_filledImage.get(), duration, [this] { EndAssembly(); }));
}

void AssemblyWorker::EndAssembly() {
  fill_ = {};
  if (_assemblyAnimator) _assemblyAnimator->SetBool(ASSEMBLY, false);
}
