#pragma once
// The physical controls game code may name: keyboard keys (by position on a US layout, so
// W A S D stay where the fingers expect on any layout), mouse axes, game-pad buttons and axes.
#include <cstdint>

namespace fs {

enum class KeyCode : uint8_t {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, Escape, Backspace, Tab,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Minus, Equals, Comma, Period, Slash,
  Count
};

/// Mouse buttons as game code numbers them.
inline constexpr int kMouseLeft = 0;
inline constexpr int kMouseRight = 1;
inline constexpr int kMouseMiddle = 2;
inline constexpr int kMouseButtonCount = 5;

/// Mouse axes: X and Y are this frame's motion (Y positive upward), Wheel is this frame's
/// scroll (positive away from the user).
enum class MouseAxis : uint8_t { X, Y, Wheel };

/// Game-pad buttons in the usual controller layout (A bottom, B right, X left, Y top).
enum class PadButton : uint8_t {
  A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight,
  Count
};

/// Game-pad axes, each in -1..1 (triggers 0..1). Stick Y is positive upward.
enum class PadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

}  // namespace fs
