#pragma once
// Small steps the mission props share: a kill counted by a prop, and the completion asked of
// the mission controller when the count reaches the level's total.
#include <string>

namespace fs {

/// Adds one kill and asks the mission controller, if there is one, to complete the mission
/// when the count has reached the level's enemy total.
void CountPropKill();
/// Asks the mission controller, if there is one, to complete the mission when every enemy of
/// the level is down.
void CompleteIfAllDown();
/// The registered name of the scene that is playing.
const std::string& PlayingSceneName();

}  // namespace fs
