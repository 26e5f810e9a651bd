#pragma once

// What kind of build is running. A build without NDEBUG is a debug build; running inside the
// editor never happens in this app, but stays a setting so the debug panel's rule can be
// exercised. Both are reset to these defaults between tests.
struct BuildInfo {
#ifdef NDEBUG
  static constexpr bool kDebugBuildDefault = false;
#else
  static constexpr bool kDebugBuildDefault = true;
#endif
  static inline bool isDebugBuild = kDebugBuildDefault;
  static inline bool isEditor = false;
  // The version players see in the store; the ad targeting reports it.
  static constexpr const char* applicationVersion = "1.0.0";
};
