#pragma once

#include "world/plan/landmarks.h"

namespace world {

/// mapas.png: the three storeys in ink and wash, as the novice draws them on his parchment.
tools::Picture inkPlans(const Model& model, const Landmarks& landmarks);

/// One storey from above, for whoever is furnishing it: lighter is higher, with a green dot wherever one can
/// stand and a red one on each landmark.
tools::Picture surveyorsPlan(const Model& model, const std::vector<Area>& areas, const Landmarks& landmarks,
                             int storey);

}  // namespace world
