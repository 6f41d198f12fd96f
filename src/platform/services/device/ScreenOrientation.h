#pragma once

namespace fs {

/// How the screen is held. Unknown is what a request carries when it names none.
enum class ScreenOrientation { Unknown, Portrait, Landscape };

}  // namespace fs
