#pragma once
// The scene's finishing shot: a `KillCamera` flying the slow bullet prefab, holding the rig's
// look, body mover and HUD while the bullet has the view.
namespace fs {

class KillCamera;
struct PlayerRig;

/// `lastEnemyOfAnyKind`: the last enemy of any kind gets the slow bullet, not only the last
/// path enemy.
KillCamera& MakeKillCamera(const PlayerRig& rig, bool lastEnemyOfAnyKind);

}  // namespace fs
