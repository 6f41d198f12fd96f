/*
 * Opens a list of font files and chooses which one draws a character. `FontSet` looks the files up
 * in one walk of the font directory, then builds a `Font` for each, opened once by FreeType and
 * once by HarfBuzz. `fonts_` and `scripts_` run in parallel, and their shared index is what
 * `PreferredFor` and `Pick` return. The FreeType library belongs to the set and has to outlive its
 * faces, which fixes the order of teardown.
 */
#include "platform/text/FontSet.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace fs {

// Order matters: index 0 serves scripts no spec lists, and `Pick` searches from the front. Arabic
// gives 1, Hangul 3, and Latin, listed nowhere, 0.
std::vector<FontSpec> DefaultFontSpecs() {
  return {
      {"DejaVuSans.ttf", "fonts-dejavu-core", 0, {}},
      {"NotoSansArabicUI-Regular.ttf", "fonts-noto-ui-core", 0, {HB_SCRIPT_ARABIC}},
      {"NotoSansDevanagariUI-Regular.ttf", "fonts-noto-ui-core", 0, {HB_SCRIPT_DEVANAGARI}},
      {"wqy-microhei.ttc",
       "fonts-wqy-microhei",
       0,
       {HB_SCRIPT_HAN, HB_SCRIPT_HIRAGANA, HB_SCRIPT_KATAKANA, HB_SCRIPT_HANGUL,
        HB_SCRIPT_BOPOMOFO}},
  };
}

// ---- Font ------------------------------------------------------------------------------------

Font::Font(FT_LibraryRec_* library, const std::filesystem::path& path, unsigned faceIndex)
    : path_(path) {
  if (FT_New_Face(library, path.c_str(), static_cast<FT_Long>(faceIndex), &ftFace_) != 0) {
    ftFace_ = nullptr;
    throw FontError(fmt::format("font {}: FreeType cannot open face {} of it", path.string(),
                                faceIndex));
  }
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
  if (!blob) {
    // The destructor does not run when a constructor throws, so the FreeType face is closed by
    // hand.
    FT_Done_Face(ftFace_);
    throw FontError(fmt::format("font {}: the file cannot be read", path.string()));
  }
  hb_face_t* face = hb_face_create(blob, faceIndex);
  // HarfBuzz objects are reference counted: the face keeps the blob and the font keeps the face,
  // so after both local references are dropped `hbFont_` holds them all.
  hb_blob_destroy(blob);
  hbFont_ = hb_font_create(face);
  unitsPerEm_ = static_cast<float>(hb_face_get_upem(face));
  hb_face_destroy(face);
  // Shaping stays in font units (the default scale is the em size), so one shaping face serves
  // every pixel size.
  hb_font_extents_t extents{};
  if (hb_font_get_h_extents(hbFont_, &extents)) {
    ascender_ = static_cast<float>(extents.ascender);
    // HarfBuzz gives the descender as negative below the baseline, so -480 is stored as 480.
    descender_ = static_cast<float>(-extents.descender);
  }
}

Font::~Font() {
  hb_font_destroy(hbFont_);
  if (ftFace_) FT_Done_Face(ftFace_);
}

uint32_t Font::GlyphOf(char32_t c) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(hbFont_, c, &glyph) ? glyph : 0;
}

// ---- FontSet ---------------------------------------------------------------------------------

namespace {

// Every file under `root` whose name is one of `names`, found in one walk of the tree.
std::map<std::string, std::filesystem::path> FindFiles(const std::filesystem::path& root,
                                                       std::span<const FontSpec> specs) {
  std::map<std::string, std::filesystem::path> found;
  std::error_code ec;
  // With an error code the walk does not throw: an unreadable root gives an empty map, and the
  // constructor then reports the first font as not found.
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const bool wanted = std::any_of(specs.begin(), specs.end(),
                                    [&](const FontSpec& s) { return s.file == name; });
    // When a name occurs in several directories, the first one met is kept.
    if (wanted && !found.contains(name)) found.emplace(name, it->path());
  }
  return found;
}

}  // namespace

// The temporary vector lives until the delegated constructor returns, so the span over it stays
// valid throughout.
FontSet::FontSet() : FontSet(DefaultFontSpecs()) {}

FontSet::FontSet(std::span<const FontSpec> specs, const std::filesystem::path& root) {
  // `PreferredFor` falls back to index 0 and `Pick` uses it unchecked, so an empty set is refused
  // here.
  if (specs.empty()) throw FontError("a font set needs at least one font");
  if (FT_Init_FreeType(&library_) != 0) throw FontError("FreeType cannot start");
  const auto found = FindFiles(root, specs);
  try {
    for (const FontSpec& spec : specs) {
      auto it = found.find(std::string(spec.file));
      if (it == found.end()) {
        throw FontError(fmt::format("font {} not found under {}: install the package {}",
                                    spec.file, root.string(), spec.package));
      }
      fonts_.push_back(std::make_unique<Font>(library_, it->second, spec.faceIndex));
      scripts_.push_back(spec.scripts);
    }
  } catch (...) {
    // The destructor will not run after this throw. The faces go first, because closing the
    // library frees any face still open and `~Font` would then close it again.
    fonts_.clear();
    FT_Done_FreeType(library_);
    throw;
  }
}

FontSet::~FontSet() {
  // Left to member destruction, the fonts would go only after this body, when the library is
  // already closed.
  fonts_.clear();
  FT_Done_FreeType(library_);
}

int FontSet::PreferredFor(hb_script_t script) const {
  for (size_t i = 0; i < scripts_.size(); ++i) {
    // If two faces list the same script, the earlier one wins.
    if (std::find(scripts_[i].begin(), scripts_[i].end(), script) != scripts_[i].end()) {
      return static_cast<int>(i);
    }
  }
  return 0;
}

int FontSet::Pick(hb_script_t script, char32_t c) const {
  const int preferred = PreferredFor(script);
  if (fonts_[preferred]->Has(c)) return preferred;
  for (int i = 0; i < size(); ++i) {
    if (fonts_[i]->Has(c)) return i;
  }
  return preferred;
}

}  // namespace fs
