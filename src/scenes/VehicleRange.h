#pragma once
// The vehicle range: a test track (a straight with a strip of bumps, two bends, a ramp beside
// it), a parking bay (trigger tagged "RFPSTRIGGER"), a parked bike and car to board from foot,
// an enemy jeep on a path with soldiers in the back who get down and fight at its end, and
// targets for the car's guns. The player starts on foot between the parked vehicles.
#include <glm/glm.hpp>

namespace fs {

class Scene;

/// Where things stand, metres (the player starts at the origin facing +Z).
inline constexpr glm::vec3 kRangeParkedBike{3, 0, 6};
inline constexpr glm::vec3 kRangeParkedCar{-4, 0, 6};
inline constexpr glm::vec3 kRangeParkingBay{4, 0, 26};
/// The jeep's path ends here, a little way from the player's start.
inline constexpr glm::vec3 kRangeJeepStop{-7, 0, 24};

void BuildVehicleRange(Scene& scene);

}  // namespace fs
