#pragma once
// Recipes of the sound effects: weapons, steps, impacts, blasts, mechanisms, interface blips
// and creature sounds. Each returns mono samples at 44.1 kHz, peak below 1, the same every
// time.
#include "platform/audio/Synth.h"

namespace fs::synth {

enum class Gun { Pistol, Rifle, Sniper, Shotgun, Silenced, MachineGun };
enum class Surface { Flesh, Concrete, Metal, Wood };

Buffer GunShot(Gun gun);
/// `variant` 0 to 3: heel-and-toe steps on grit, each a little different.
Buffer Footstep(int variant);
Buffer Impact(Surface surface);
Buffer Explosion();
Buffer RocketLaunch();
Buffer GrenadePin();
Buffer Reload();
Buffer EmptyClick();
Buffer WeaponSwitch();
Buffer UiClick();
Buffer Coin();
Buffer CountTick();
Buffer HeadShotDing();
Buffer Pickup();
Buffer MaxedOut();
/// `variant` 0 to 2: a voice through vowel formants, gliding from one vowel to another.
Buffer ZombieGroan(int variant);
Buffer Hurt();
/// One "lub-dub", exactly one loop long.
Buffer Heartbeat();

}  // namespace fs::synth
