#pragma once

namespace engine {

// The engine's clocks, written by the frame loop and read by everything else.
// Scaled time follows timeScale; unscaled and real time do not.
struct Time {
  // Settings.
  static inline float timeScale = 1.0f;
  static inline float maximumDeltaTime = 1.0f / 3.0f;
  static inline float fixedDeltaTime = 0.02f;
  // Frames per second the app aims for; -1 means as fast as possible.
  static inline int targetFrameRate = -1;

  // Read-only from the game's point of view.
  static inline float deltaTime = 0.0f;  // fixedDeltaTime inside fixed steps
  static inline float unscaledDeltaTime = 0.0f;
  static inline float time = 0.0f;
  static inline double timeAsDouble = 0.0;
  static inline float unscaledTime = 0.0f;
  static inline double unscaledTimeAsDouble = 0.0;
  static inline float fixedTime = 0.0f;
  static inline float realtimeSinceStartup = 0.0f;
  static inline double realtimeSinceStartupAsDouble = 0.0;
  static inline int frameCount = 0;
  static inline bool inFixedTimeStep = false;

  static void Reset();
};

}  // namespace engine
