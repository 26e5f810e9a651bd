#pragma once

#include <string>

#include "engine/input/InputRecording.h"

// Starts the game in the current engine: loads the boot scene, whose framework object then
// initialises the services and loads the shop behind the load screen. Both the window and the
// headless driver call it once the engine exists. False (with the reason logged) when the boot
// scene can't be loaded.
bool StartGame();

// True when a scene of the game failed to load since the start (the shop behind the load
// screen, or a reload), with the first failure's message in `error`: the game can't go on.
bool GameFailedToLoad(std::string& error);

// Hands one pointer event (the mouse, or a recorded finger) to the game's input.
void DeliverPointer(const engine::PointerEvent& event);

// One line on where the game is, printed at the end of a run, so that a replay can be
// compared with the run it recorded.
std::string GameStateSummary();
