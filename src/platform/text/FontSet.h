#pragma once
// The fonts text is drawn with: one face per family of scripts, opened from the system's font
// directory, each usable by HarfBuzz (shaping, in font units) and FreeType (rasterising at a
// pixel size).
//
// A character is drawn with its script's own face when that face has it, otherwise with the
// first face of the set that has it; so a Korean label with Latin digits, or an Arabic one with
// a Latin word, takes each run from the face that can draw it.
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <hb.h>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace fs {

/// A face to open: its file name under the font directory, the Debian package that installs
/// it (named in the error when it is missing), the face index inside a collection, and the
/// scripts it is the first choice for (the first face of a set is the choice for the rest).
struct FontSpec {
  std::string_view file;
  std::string_view package;
  unsigned faceIndex = 0;
  std::vector<hb_script_t> scripts;
};

/// Latin, Greek and Cyrillic; Arabic; Devanagari; Chinese, Japanese and Korean.
std::vector<FontSpec> DefaultFontSpecs();

/// A font file that cannot be used; `what()` names it, where it was looked for and the
/// package that provides it.
class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One opened face.
class Font {
 public:
  Font(FT_LibraryRec_* library, const std::filesystem::path& path, unsigned faceIndex);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  hb_font_t* hbFont() const { return hbFont_; }
  FT_FaceRec_* ftFace() const { return ftFace_; }
  const std::filesystem::path& path() const { return path_; }
  /// Font units per em: shaping results divided by this and multiplied by the pixel size
  /// give pixels.
  float unitsPerEm() const { return unitsPerEm_; }
  /// Above and below the baseline, in font units (both positive).
  float ascender() const { return ascender_; }
  float descender() const { return descender_; }
  /// The glyph of `c`, or 0 (.notdef) when the face has none.
  uint32_t GlyphOf(char32_t c) const;
  bool Has(char32_t c) const { return GlyphOf(c) != 0; }

 private:
  std::filesystem::path path_;
  FT_FaceRec_* ftFace_ = nullptr;
  hb_font_t* hbFont_ = nullptr;
  float unitsPerEm_ = 1000;
  float ascender_ = 800;
  float descender_ = 200;
};

class FontSet {
 public:
  static constexpr const char* kDefaultRoot = "/usr/share/fonts";

  /// Finds every spec's file by name anywhere under `root` and opens it; throws `FontError`
  /// for the first one that is missing or unreadable.
  explicit FontSet(std::span<const FontSpec> specs, const std::filesystem::path& root = kDefaultRoot);
  /// The default faces under the system's font directory.
  FontSet();
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  int size() const { return static_cast<int>(fonts_.size()); }
  const Font& font(int index) const { return *fonts_[index]; }

  /// The face of `script`'s first choice.
  int PreferredFor(hb_script_t script) const;
  /// The face that should draw `c` in a run of `script`: the script's own face when it has
  /// the character, else the first face that has it, else the script's own (which draws its
  /// .notdef box).
  int Pick(hb_script_t script, char32_t c) const;

 private:
  FT_LibraryRec_* library_ = nullptr;
  std::vector<std::unique_ptr<Font>> fonts_;
  std::vector<std::vector<hb_script_t>> scripts_;  // per face, the scripts it is first for
};

}  // namespace fs
