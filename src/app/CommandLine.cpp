/*
 * Turns the program's arguments into an AppOptions, supplies the help text and picks the default
 * data directory. Parsing is one pass from left to right that checks each value as it is read and
 * stops at the first fault, which comes back as a one-line message in the result. Options that
 * were not given keep their defaults or stay unset, so later code can fall back on stored
 * settings. Nothing here prints, exits or touches the disk.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "core/Session.h"
#include "platform/services/localization/Languages.h"

namespace fs {
namespace {

// The longest run the command line asks for, about 11.6 days of game time: far past any test
// or soak, and short of where the game clock's doubles lose their frame resolution.
constexpr double kMaxRunSeconds = 1e6;
// 1,000,000 seconds at 60 frames each make 60,000,000 frames. The help text spells out both limits
// by hand, so they change together.
constexpr int64_t kMaxRunFrames = static_cast<int64_t>(kMaxRunSeconds) * 60;
// `currentLevel` counts modulo `kLevelCounterWrap` in the game (a mission plays the level of
// its mode, `Constants::LevelOfMode`).
constexpr int kLevelCount = kLevelCounterWrap;

// Succeeds only when the whole text is one number that fits T. std::from_chars takes no leading
// space or plus sign, reports overflow through ec, and on "12x" stops at the x, so ptr falls short
// of end. In that last case out has already been written, so callers must not use it after a false
// return.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Joins the names with commas for the --lang error, so the message follows kLanguages by itself.
std::string LanguageNames() {
  std::string names;
  for (const Language& language : kLanguages) names += fmt::format("{}{}", names.empty() ? "" : ", ", language.name);
  return names;
}

}  // namespace

// The ranges and limits in this text are typed in, not taken from the constants, so a changed
// check in ParseCommandLine needs the matching line changed here.
const char* CommandLineHelp() {
  return "usage: fieldstrike [options]\n"
         "  --headless            no window or audio device; fixed 60 Hz clock, as fast as it can\n"
         "  --data-dir DIR        where saved progress and the debug log live\n"
         "  --assets DIR          read levels, phrases and settings from DIR instead of the\n"
         "                        assets/ beside the program or its prefix's share/fieldstrike\n"
         "  --scene NAME          start in this scene instead of the splash\n"
         "  --mode N              mode index 0-6 (used by --autoplay and mission scenes)\n"
         "  --level N             level index 0-24 (used by --autoplay and mission scenes)\n"
         "  --gun N               gun index (a mission scene starts with it; --autoplay picks it)\n"
         "  --autoplay            let the built-in playtester drive the inputs\n"
         "  --seconds S           stop after S seconds of game time (at most 1000000)\n"
         "  --frames N            stop after N frames (at most 60000000)\n"
         "  --seed N              seed of the random generator (default 1)\n"
         "  --lang NAME           language, e.g. English, Korean\n"
         "  --report FILE|-       write a JSON summary at exit (- for stdout)\n"
         "  --screenshot FILE     write the last frame as PNG\n"
         "  --script FILE         replay input from FILE, lines '<seconds> <command> <args>':\n"
         "                        key down|up KEY, mouse move DX DY, mouse down|up left|right,\n"
         "                        wheel N, pad attach, pad button down|up BUTTON,\n"
         "                        pad axis AXIS V, pad gyro X Y Z (degrees a second),\n"
         "                        touch down|move|up ID X Y (0..1 of the window),\n"
         "                        press BUTTON_NAME, shot NAME.png (windowed only; a new file in\n"
         "                        the data directory's screenshots folder); # comments\n"
         "  --windowed            play in a window (default: the stored setting)\n"
         "  --fullscreen          play full screen\n"
         "  --width W --height H  window size (default 1280x720)\n"
         "  --quality NAME        render quality: low, medium or high (default: the stored setting)\n"
         "  --trace               echo the debug log to stderr\n"
         "  --render-clip NAME FILE  draw story clip NAME (opening, conversation, bridge_down,\n"
         "                        final_charge) in a hidden window and write it as WebM to FILE\n"
         "  --help                show this text\n";
}

// A repeated option overrides its earlier value. --help does not end the pass, so a bad option
// after it still sets the error. When there is an error, the options read before it remain filled
// in, so callers have to look at error first.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine out;
  AppOptions& o = out.options;
  auto fail = [&](std::string message) {
    out.error = std::move(message);
    return out;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like: "--scene --headless" names a scene
    // "--headless" and does not turn headless on. Moving i makes the loop skip the value, while
    // the reference a still names the option for the error messages.
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) return false;
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a == "--quality") {
      if (!value(v)) return fail("--quality needs a value");
      const std::optional<RenderQuality> quality = ParseRenderQuality(v);
      if (!quality) return fail(fmt::format("--quality: '{}' is not low, medium or high", v));
      o.quality = *quality;
    } else if (a == "--windowed") {
      // This and --fullscreen write the same optional, so the later one wins, and with neither it
      // stays unset.
      o.fullscreen = false;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--data-dir" || a == "--assets" || a == "--scene" || a == "--lang" || a == "--report" ||
               a == "--screenshot" || a == "--script") {
      // An empty value is refused because an empty string in AppOptions means that the option was
      // not given.
      if (!value(v) || v.empty()) return fail(fmt::format("{} needs a value", a));
      if (a == "--data-dir") o.dataDirectory = v;
      if (a == "--assets") o.assetDirectory = v;
      if (a == "--scene") o.scene = v;
      if (a == "--lang") {
        if (!LanguageIndex(v)) return fail(fmt::format("--lang: no language named '{}' ({})", v, LanguageNames()));
        o.language = v;
      }
      if (a == "--report") o.report = v;
      if (a == "--screenshot") o.screenshot = v;
      if (a == "--script") o.script = v;
    } else if (a == "--mode" || a == "--level" || a == "--gun" || a == "--width" || a == "--height") {
      int n = 0;
      if (!value(v)) return fail(fmt::format("{} needs a number", a));
      // A number too large for int fails in ParseNumber and gets the same message as text or a
      // negative number.
      if (!ParseNumber(v, n) || n < 0) return fail(fmt::format("{}: '{}' is not a number of 0 or more", a, v));
      if (a == "--mode") {
        if (n > 6) return fail(fmt::format("--mode: '{}' is not a mode (0 to 6)", v));
        o.mode = n;
      }
      if (a == "--level") {
        if (n >= kLevelCount) return fail(fmt::format("--level: '{}' is not a level (0 to {})", v, kLevelCount - 1));
        o.level = n;
      }
      // The gun index has no upper bound here, unlike the mode and level.
      if (a == "--gun") o.gun = n;
      if (a == "--width" || a == "--height") {
        if (n < 160 || n > 16384) return fail(fmt::format("{}: '{}' is not a size in pixels (160 to 16384)", a, v));
        (a == "--width" ? o.width : o.height) = n;
      }
    } else if (a == "--seconds") {
      double s = 0;
      if (!value(v)) return fail("--seconds needs a number");
      // std::from_chars reads "inf" and "nan" as doubles, hence the test for a finite value. The
      // limit itself is allowed: "1e6" passes and "1000001" does not.
      if (!ParseNumber(v, s) || !std::isfinite(s) || !(s > 0) || s > kMaxRunSeconds) {
        return fail(fmt::format("--seconds: '{}' is not a positive number of seconds up to {}", v, kMaxRunSeconds));
      }
      o.seconds = s;
    } else if (a == "--frames") {
      int64_t n = 0;
      if (!value(v)) return fail("--frames needs a number");
      if (!ParseNumber(v, n) || n <= 0 || n > kMaxRunFrames) {
        return fail(fmt::format("--frames: '{}' is not a positive whole number up to {}", v, kMaxRunFrames));
      }
      o.frames = n;
    } else if (a == "--render-clip") {
      std::string file;
      // The || chain reads the name first and then the file, and stops at the first one that is
      // missing or empty. Both are stored only after both have been read.
      if (!value(v) || v.empty() || !value(file) || file.empty()) return fail("--render-clip needs a clip name and a file");
      o.renderClip = v;
      o.renderClipFile = file;
    } else if (a == "--seed") {
      uint32_t n = 0;
      if (!value(v)) return fail("--seed needs a number");
      // For an unsigned type std::from_chars accepts no minus sign, so "-1" is refused instead of
      // wrapping round to 4294967295.
      if (!ParseNumber(v, n)) return fail(fmt::format("--seed: '{}' is not a whole number of 0 or more", v));
      o.seed = n;
    } else {
      return fail(fmt::format("unknown option '{}' (see --help)", a));
    }
  }
  return out;
}

// A variable that is set but empty counts as unset. With neither variable the data goes under the
// current directory, so the place then depends on where the program was started. The path is only
// built here, not created.
std::filesystem::path DefaultDataDirectory() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "fieldstrike";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "fieldstrike";
  }
  return std::filesystem::current_path() / "fieldstrike-data";
}

}  // namespace fs
