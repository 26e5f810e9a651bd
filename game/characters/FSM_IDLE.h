#pragma once

#include "engine/animation/StateMachineBehaviour.h"

// A state in which the bot does nothing of its own.
class FSM_IDLE : public engine::StateMachineBehaviour {};
