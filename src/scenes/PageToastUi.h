#pragma once
// The note that an address did not open, over everything else of a scene that has buttons
// opening addresses (the menus and the missions).
namespace fs {

class PageToast;

/// A canvas of its own above the scene's others, with the hidden note at the foot of the
/// screen; it lets every touch and click through.
PageToast& MakePageToast();

}  // namespace fs
