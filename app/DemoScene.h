#pragma once

#include "engine/render/InputRecording.h"

// A small stand-in scene until the shop's scene data exists: a floor, a few boxes and
// primitives, a camera looking down at them and a screen overlay. The same scene is built in
// window and headless runs, so a recorded run replays the same way in both.
void BuildDemoScene();

// Hands one pointer event to the game's input.
void DeliverPointer(const engine::PointerEvent& event);

// A line summing up the scene's state, so a replay can be compared with its recording.
const char* DemoSceneState();
