#pragma once
// The phrase lookup of the localisation service, for the texts the front end translates.
//
// The localisation service is not part of this build yet: until it is, a phrase reads as its
// key, which is the English text of every key the front end asks for.
#include <string>
#include <string_view>

namespace fs {

inline std::string Translation(std::string_view key) { return {key.begin(), key.end()}; }

}  // namespace fs
