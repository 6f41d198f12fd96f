#pragma once
// Fuzz targets that read files hand each input to the reader as a file in a private
// temporary directory, removed when the process ends normally.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace fs::fuzz {

/// The process's scratch directory, made on first use.
const std::filesystem::path& ScratchDirectory();

/// Writes `size` bytes to `file` (replacing it) and returns `file`.
std::filesystem::path WriteBytes(const std::filesystem::path& file, const uint8_t* data, size_t size);

/// The input as text: a view of the same bytes, no copy.
inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fs::fuzz
