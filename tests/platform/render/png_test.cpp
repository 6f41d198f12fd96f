/*
 * Writes small images to a temporary folder and checks the files from outside the writer, by their
 * raw header bytes and by decoding them with stb_image. WritePng is held to a correct round trip
 * and to failures that explain themselves. WriteNewPng is held to more: it takes a folder and a
 * bare name, and must refuse rather than replace a file, follow a link or leave the folder. The
 * refusals are judged both by their message and by what is on disk afterwards.
 */
#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/render/Png.h"
#include "support/TempDir.h"

namespace fs {
namespace {

// The casts come before the shifts because a byte of 0x80 or more, moved up 24 bits as a plain
// int, would not fit. The bytes 0, 0, 0, 5 give 5.
uint32_t BigEndian(const unsigned char* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

TEST(Png, WrittenImageReadsBackWithItsSizeAndPixels) {
  test::TempDir dir;
  RgbaImage image;
  image.width = 5;
  image.height = 3;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Red grows with x and green with y, so a flipped or transposed picture cannot compare
      // equal. The largest values, 4 * 50 and 2 * 100, still fit a byte.
      image.rgba.insert(image.rgba.end(), {uint8_t(x * 50), uint8_t(y * 100), uint8_t(255 - x), 255});
    }
  }
  const auto file = dir.path() / "shot.png";
  std::string error;
  ASSERT_TRUE(WritePng(file, image, error)) << error;

  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The signature takes 8 bytes and the IHDR chunk 25, so the fixed offsets read below, up to byte
  // 23, lie inside the file.
  ASSERT_GE(bytes.size(), 33u);
  const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_EQ(std::memcmp(bytes.data(), signature, 8), 0);
  EXPECT_EQ(std::memcmp(bytes.data() + 12, "IHDR", 4), 0);
  EXPECT_EQ(BigEndian(bytes.data() + 16), 5u);
  EXPECT_EQ(BigEndian(bytes.data() + 20), 3u);

  int w = 0, h = 0, channels = 0;
  unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(std::vector<uint8_t>(pixels, pixels + w * h * 4), image.rgba);  // row 0 is the top
  stbi_image_free(pixels);
}

TEST(Png, FailuresSayWhy) {
  test::TempDir dir;
  RgbaImage one{1, 1, {1, 2, 3, 255}};
  std::string error;
  EXPECT_FALSE(WritePng(dir.path() / "missing" / "shot.png", one, error));
  EXPECT_NE(error.find("shot.png"), std::string::npos);
  // Emptied so that the next search can only match text from the next failure.
  error.clear();
  EXPECT_FALSE(WritePng(dir.path() / "empty.png", RgbaImage{}, error));
  EXPECT_NE(error.find("no image"), std::string::npos);
  // A 2 by 2 image needs 16 bytes and this one holds 4, so trusting its width and height would
  // read past the end.
  RgbaImage truncated{2, 2, {1, 2, 3, 255}};
  EXPECT_FALSE(WritePng(dir.path() / "short.png", truncated, error));
}

// A file that cannot be opened reads as an empty string.
std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(Png, ANewFileIsWrittenOnlyUnderAPlainNameAndNeverOverOrThroughAnother) {
  test::TempDir dir;
  const auto folder = dir.path() / "screenshots";
  std::filesystem::create_directories(folder);
  const auto victim = dir.path() / "victim.txt";
  // The unnamed stream is closed at the end of the statement, so the text is on disk before
  // anything reads it.
  std::ofstream(victim) << "keep me";
  std::ofstream(folder / "old.png") << "an older shot";
  std::filesystem::create_symlink(victim, folder / "link.png");
  // The link's target does not exist, so an existence test that follows links would find nothing
  // here and a plain open would create the target.
  std::filesystem::create_symlink(dir.path() / "made-through-link.png", folder / "dangling.png");
  std::filesystem::create_directory_symlink(dir.path(), dir.path() / "linked-folder");
  const RgbaImage one{1, 1, {1, 2, 3, 255}};

  struct Row {
    std::filesystem::path folder;
    std::string name;
    std::string mentions;
  };
  // The name with a zero byte is given its length, 7, since a plain literal would end at the "a"
  // and become an ordinary name.
  const Row refused[] = {
      {folder, "old.png", "exists already and is not written over"},
      {folder, "link.png", "exists already"},
      {folder, "dangling.png", "exists already"},
      {folder, "../escape.png", "not a plain file name"},
      {folder, "..", "not a plain file name"},
      {folder, "", "not a plain file name"},
      {folder, std::string("a\0b.png", 7), "not a plain file name"},
      {dir.path() / "linked-folder", "via-folder-link.png", "cannot open the folder"},
      {dir.path() / "missing", "shot.png", "cannot open the folder"},
  };
  for (const Row& r : refused) {
    std::string error;
    EXPECT_FALSE(WriteNewPng(r.folder, r.name, one, error)) << r.name;
    EXPECT_NE(error.find(r.mentions), std::string::npos) << r.name << ": " << error;
  }
  EXPECT_EQ(Contents(victim), "keep me");
  EXPECT_EQ(Contents(folder / "old.png"), "an older shot");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "made-through-link.png"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "escape.png"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "via-folder-link.png"));

  std::string error;
  ASSERT_TRUE(WriteNewPng(folder, "new.png", one, error)) << error;
  // Skips the first signature byte, 0x89, to compare the three letters after it.
  EXPECT_EQ(Contents(folder / "new.png").substr(1, 3), "PNG");
  EXPECT_FALSE(WriteNewPng(folder, "new.png", one, error)) << "a second shot of the same name";
}

}  // namespace
}  // namespace fs
