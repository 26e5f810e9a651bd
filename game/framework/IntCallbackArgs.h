/*
 * Carries one integer as callback arguments; being const, it can't change after construction.
 */
#pragma once

#include <cstdint>

#include "game/framework/CallbackArgs.h"

class IntCallbackArgs : public CallbackArgs {
 public:
  explicit IntCallbackArgs(std::int32_t value) : IntValue(value) {}
  const std::int32_t IntValue;
};
