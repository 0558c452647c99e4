#pragma once

#include "world/plan/landmarks.h"

namespace world {

/// Walks the whole monastery, at every moment of the story, by the rules of the engine's route search.
/// Returns a line for each thing that would stop the story or derail a walker; none if the plan is sound.
std::vector<std::string> survey(const std::vector<Area>& areas, const Landmarks& landmarks);

}  // namespace world
