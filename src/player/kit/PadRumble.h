#pragma once
// The pad's rumble when the player is hit or a blast goes off near him, while his
// `PadVibration` setting is on: short (a tenth to three tenths of a second), stronger the harder
// the hit or the nearer the blast. The view's shake hands both in (`CameraShake::Blast` and
// `CameraShake::HeavyHit`), so a blast is felt where it is seen; the input facility gives it to
// the pad in use and to nothing else (not the mouse, not a phone).
namespace fs::pad_rumble {

/// A hit of `amount` hit points on the player.
void Hit(float amount);
/// A blast felt at `closeness`: 1 at its centre, 0 at the edge of its reach and beyond.
void Blast(float closeness);

/// Hit points that rumble at full strength, and the strength and time of the lightest.
constexpr float kFullHit = 50, kLeastStrength = 0.25f, kShortest = 0.1f, kLongest = 0.3f;

}  // namespace fs::pad_rumble
