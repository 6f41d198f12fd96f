/*
 * Saves RGBA images as PNG files in two ways, both refusing an image whose buffer does not match
 * its size. WritePng lets stb write straight to a path, while WriteNewPng encodes in memory and
 * then creates the file relative to an opened folder.
 */
#include "platform/render/Png.h"

#include <fcntl.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "platform/data/Strings.h"
#include "platform/data/WriteAll.h"

namespace fs {
namespace {

// The encoder gets only a pointer and dimensions, so a short buffer would be read past its end.
// The cast comes first so the product is computed in size_t, not int.
bool HasImage(const RgbaImage& image) {
  return !image.empty() && image.rgba.size() == static_cast<size_t>(image.width) * image.height * 4;
}

void Append(void* context, void* data, int size) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(context);
  bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

}  // namespace

bool WritePng(const std::filesystem::path& file, const RgbaImage& image, std::string& error) {
  if (!HasImage(image)) {
    error = fmt::format("no image to write to {}", file.string());
    return false;
  }
  if (!stbi_write_png(file.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    error = fmt::format("cannot write {}", file.string());
    return false;
  }
  return true;
}

bool WriteNewPng(const std::filesystem::path& folder, const std::string& name, const RgbaImage& image,
                 std::string& error) {
  const std::string shown = (folder / name).string();
  if (!IsPlainFileName(name)) {
    error = fmt::format("'{}' is not a plain file name", name);
    return false;
  }
  if (!HasImage(image)) {
    error = fmt::format("no image to write to {}", shown);
    return false;
  }
  // Encoding comes before any file is created, so a failure here leaves nothing on disk.
  std::vector<uint8_t> bytes;
  if (!stbi_write_png_to_func(Append, &bytes, image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    error = fmt::format("cannot encode {}", shown);
    return false;
  }
  // This descriptor pins the folder: creation and removal below act on the same one even if its
  // path is changed meanwhile.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dir < 0) {
    error = fmt::format("cannot open the folder {}: {}", folder.string(), std::strerror(errno));
    return false;
  }
  // O_EXCL: a name already taken, a symbolic link included, is an error, never a target.
  const int fd = ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    // The message is built before close, which may change errno.
    error = errno == EEXIST ? fmt::format("{} exists already and is not written over", shown)
                            : fmt::format("cannot create {}: {}", shown, std::strerror(errno));
    ::close(dir);
    return false;
  }
  bool written = WriteAll(fd, bytes.data(), bytes.size());
  int reason = errno;
  // Close can report a late write error; it counts only if the write succeeded, so the first
  // failure's reason is kept.
  if (::close(fd) != 0 && written) {
    written = false;
    reason = errno;
  }
  if (!written) {
    error = fmt::format("cannot write {}: {}", shown, std::strerror(reason));
    ::unlinkat(dir, name.c_str(), 0);  // no half-written picture is left behind
  }
  ::close(dir);
  return written;
}

}  // namespace fs
