#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CallbackSystem.h"
#include "game/framework/FrameworkInstance.h"
#include "game/framework/FrameworkServices.h"
#include "game/framework/SceneController.h"

// Registers a framework instance by hand, with an event bus, an audio manager and a scene
// controller, for tests of the services that reach each other through FrameworkServices.
struct FrameworkFixture {
  FrameworkFixture() {
    auto* go = engine::GameObject::Create("Framework");
    // Built inactive so that the instance does not run its own start-up.
    go->SetActive(false);
    instance = go->AddComponent<FrameworkInstance>();
    bus = engine::GameObject::Create("Bus")->AddComponent<CallbackSystem>();
    for (const char* n :
         {"onDebugNextLevel", "onDebugPreviosLevel", "onDebugRestartLevel", "onDebugResetGame"})
      bus->events.emplace_back(n);
    bus->InitEvents();
    auto* tpl = engine::GameObject::Create("SourceTemplate");
    auto* src = tpl->AddComponent<engine::AudioSource>();
    src->SetPlayOnAwake(false);
    auto* ctl = tpl->AddComponent<AudioController>();
    ctl->source.Reset(src);
    audio = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
    audio->audioControllerPrefab.Reset(ctl);
    audio->sourceParent.Reset(engine::GameObject::Create("Sources")->transform());
    audio->Init();
    controller = engine::GameObject::Create("Scenes")->AddComponent<SceneController>();
    instance->callbackSystem.Reset(bus);
    instance->audioManager.Reset(audio);
    instance->sceneController.Reset(controller);
    FrameworkServices::RegisterFramework(instance);
  }
  FrameworkInstance* instance = nullptr;
  CallbackSystem* bus = nullptr;
  AudioManager* audio = nullptr;
  SceneController* controller = nullptr;
};
