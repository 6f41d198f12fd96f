#pragma once
// The ad facade's object tree, for the scene that starts the game: a root "AdsManager" with
// the facade, one child per ad unit holding its waterfall of identifiers (configured in
// assets/config/services.json), and the countdown panel on its own canvas, inactive, with its
// texts "RewardMsg" and "Msg" and its button "Nothanks".
namespace fs {

class SceneObject;

SceneObject& BuildAdsManager();

}  // namespace fs
