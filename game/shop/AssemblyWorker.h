#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/framework/ImageFillTimer.h"

// The worker beside a production line's assembly point: works the toy while the line is
// stopped for it and shows the time left as a filling ring.
class AssemblyWorker : public engine::Behaviour {
 public:
  static constexpr const char* ASSEMBLY = "IsAssembly";

  void Fields(engine::FieldVisitor& v) override;
  void OnEnable() override;

  void StartAssembly(float duration);

  engine::Ref<engine::Animator> _assemblyAnimator;
  engine::Ref<engine::Image> _filledImage;

 private:
  void EndAssembly();
  ImageFillTimer fillTimer_;
  engine::RoutineHandle fill_;
};
