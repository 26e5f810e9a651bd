#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class Asset;
class Component;
class Transform;

// Creates components, transforms and assets by the type name that scene data uses, and gives
// the name of a live object's type for saving. Types register themselves from their .cpp:
//   ENGINE_REGISTER_COMPONENT(Image)      // name "Image"
//   ENGINE_REGISTER_TRANSFORM(RectTransform)
//   ENGINE_REGISTER_ASSET(AnimationCurve)
// Assets that live in binary files (WAV, PNG) register a loader for their file extension.
class TypeRegistry {
 public:
  enum class Kind { Component, Transform, Asset };
  using ComponentFactory = std::function<std::unique_ptr<Component>()>;
  using TransformFactory = std::function<std::unique_ptr<Transform>()>;
  using AssetFactory = std::function<std::unique_ptr<Asset>()>;
  // Loads an asset from a file; on failure returns null and says why in `error`.
  using FileAssetLoader =
      std::function<std::unique_ptr<Asset>(const std::filesystem::path&, std::string& error)>;

  struct Entry {
    std::string name;
    Kind kind;
    const std::type_info* type;
    ComponentFactory component;
    TransformFactory transform;
    AssetFactory asset;
  };

  static void RegisterComponent(std::string name, const std::type_info& type, ComponentFactory f);
  static void RegisterTransform(std::string name, const std::type_info& type, TransformFactory f);
  static void RegisterAsset(std::string name, const std::type_info& type, AssetFactory f);
  // `extension` with its dot, lower case (".wav").
  static void RegisterFileAsset(std::string extension, FileAssetLoader loader);

  static const Entry* Find(const std::string& name);
  static const Entry* Find(const std::type_info& type);
  // The registered name of a type, or empty.
  static std::string NameOf(const std::type_info& type);
  static const FileAssetLoader* FindFileLoader(const std::string& extension);
  static std::vector<std::string> FileExtensions();
  static std::vector<const Entry*> All();
};

template <class T>
struct ComponentRegistrar {
  explicit ComponentRegistrar(const char* name) {
    TypeRegistry::RegisterComponent(name, typeid(T), [] {
      auto c = std::make_unique<T>();
      if constexpr (std::is_base_of_v<Behaviour, T>) static_cast<Behaviour*>(c.get())->TakeStepsOf<T>();
      return c;
    });
  }
};
template <class T>
struct TransformRegistrar {
  explicit TransformRegistrar(const char* name) {
    TypeRegistry::RegisterTransform(name, typeid(T), [] { return std::make_unique<T>(); });
  }
};
template <class T>
struct AssetRegistrar {
  explicit AssetRegistrar(const char* name) {
    TypeRegistry::RegisterAsset(name, typeid(T), [] { return std::make_unique<T>(); });
  }
};

}  // namespace engine

#define ENGINE_REGISTRY_CAT2(a, b) a##b
#define ENGINE_REGISTRY_CAT(a, b) ENGINE_REGISTRY_CAT2(a, b)
// Registers T under its unqualified name as written.
#define ENGINE_REGISTER_COMPONENT(T) \
  static const ::engine::ComponentRegistrar<T> ENGINE_REGISTRY_CAT(componentRegistrar_, __LINE__)(#T)
#define ENGINE_REGISTER_COMPONENT_AS(T, NAME) \
  static const ::engine::ComponentRegistrar<T> ENGINE_REGISTRY_CAT(componentRegistrar_, __LINE__)(NAME)
#define ENGINE_REGISTER_TRANSFORM(T) \
  static const ::engine::TransformRegistrar<T> ENGINE_REGISTRY_CAT(transformRegistrar_, __LINE__)(#T)
#define ENGINE_REGISTER_ASSET(T) \
  static const ::engine::AssetRegistrar<T> ENGINE_REGISTRY_CAT(assetRegistrar_, __LINE__)(#T)
