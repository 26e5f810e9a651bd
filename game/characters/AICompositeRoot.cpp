/*
 * Builds both spawners in ComposeRoot from the visited references, which therefore have to be
 * filled in before it runs. Afterwards the customer spawner is ticked each frame, while the
 * carrier spawner gets no tick.
 */
#include "game/characters/AICompositeRoot.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(AICompositeRoot);

void AICompositeRoot::Fields(engine::FieldVisitor& v) {
  CompositeRoot::Fields(v);
  v.Field("_customersSpawnPoints", _customersSpawnPoints);
  v.Field("_customerBOT", _customerBOT);
  v.Field("_carrierBOT", _carrierBOT);
  v.Field("_carriersParent", _carriersParent);
}

void AICompositeRoot::ComposeRoot() {
  customerSpawner = std::make_unique<CustomerSpawner>(_customersSpawnPoints, _customerBOT.get());
  carrierSpawner = std::make_unique<CarrierSpawner>(_carrierBOT.get(), _carriersParent.get());
}

void AICompositeRoot::Update() {
  // Until ComposeRoot has run the pointer is null and the frame does nothing.
  if (customerSpawner) customerSpawner->Tick(engine::Time::deltaTime);
}
