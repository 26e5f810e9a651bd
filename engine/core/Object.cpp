/*
 * Numbers objects from 1 and marks their shared life record dead on destruction.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
std::int64_t nextId = 1;
}

Object::Object() : id_(nextId++), life_(std::make_shared<ObjectLife>()) {}

Object::~Object() {
  life_->alive = false;
}

}  // namespace engine
