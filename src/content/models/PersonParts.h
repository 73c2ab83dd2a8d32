#pragma once

#include "content/models/ModelBuilder.h"
#include "content/models/Person.h"

/// The pieces that `personMesh` puts together, each modelled on the skeleton at rest.
namespace pantry::person {

void addHead(ModelBuilder& model, const Look& look);
void addHairAndHat(ModelBuilder& model, const Look& look);
void addBody(ModelBuilder& model, const Look& look);
void addArms(ModelBuilder& model, const Look& look);

} // namespace pantry::person
