#pragma once

// Starts the game in the current engine: loads the boot scene, whose framework object then
// initialises the services and loads the shop behind the load screen. Both the window and the
// headless driver call it once the engine exists. False (with the reason logged) when the boot
// scene can't be loaded.
bool StartGame();
