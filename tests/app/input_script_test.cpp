/*
 * Covers input scripts from text to effect: parsing single lines, refusing bad ones with a message
 * that names the place, loading from disk, and replaying on a runtime. The parser yields either a
 * list of steps or an error with no steps. For replay, the steps move into a ScriptPlayer, which
 * feeds them to the input system as game time passes. The tests then read the result through
 * Input, as game code would.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>

#include "app/InputScript.h"
#include "app/ScriptPlayer.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"
#include "support/RuntimeTest.h"
#include "support/TempDir.h"

namespace fs::test {
namespace {

using K = ScriptStep::Kind;

ScriptStep ParseOne(const std::string& line) {
  const ParsedInputScript p = ParseInputScript("0 pad attach\n" + line + "\n", "s.txt");
  EXPECT_EQ(p.error, "") << line;
  if (p.script.steps.size() != 2) {
    ADD_FAILURE() << line << ": " << p.script.steps.size() << " steps";
    return {};
  }
  return p.script.steps[1];
}

TEST(InputScriptTest, GoodLinesAreRead) {
  struct Row {
    std::string line;
    K kind;
    std::function<void(const ScriptStep&)> check;
  };
  // Key, button and axis names are matched without regard to case, as "leftshift" and "dpup" show.
  // The 3.4e38 row lies just under the largest float, about 3.4028e38, and must survive unchanged.
  const Row rows[] = {
      {"0.5 key down W", K::Key, [](const ScriptStep& s) { EXPECT_TRUE(s.down); EXPECT_EQ(s.key, KeyCode::W); }},
      {"1 key up leftshift  # sprint ends", K::Key,
       [](const ScriptStep& s) { EXPECT_FALSE(s.down); EXPECT_EQ(s.key, KeyCode::LeftShift); }},
      {"1 key down 3", K::Key, [](const ScriptStep& s) { EXPECT_EQ(s.key, KeyCode::Alpha3); }},
      {"1 key down F12", K::Key, [](const ScriptStep& s) { EXPECT_EQ(s.key, KeyCode::F12); }},
      {"1 key down Space", K::Key, [](const ScriptStep& s) { EXPECT_EQ(s.key, KeyCode::Space); }},
      {"1 mouse move -12.5 40", K::MouseMove, [](const ScriptStep& s) { EXPECT_EQ(s.point, glm::vec2(-12.5f, 40)); }},
      {"1 mouse move 3.4e38 0", K::MouseMove, [](const ScriptStep& s) { EXPECT_EQ(s.point.x, 3.4e38f); }},
      {"1 mouse down right", K::MouseButton,
       [](const ScriptStep& s) { EXPECT_TRUE(s.down); EXPECT_EQ(s.mouseButton, kMouseRight); }},
      {"1 mouse up left", K::MouseButton, [](const ScriptStep& s) { EXPECT_EQ(s.mouseButton, kMouseLeft); }},
      {"1 wheel -1", K::Wheel, [](const ScriptStep& s) { EXPECT_EQ(s.value, -1); }},
      {"1 pad button down leftshoulder", K::PadButton,
       [](const ScriptStep& s) { EXPECT_EQ(s.padButton, PadButton::LeftShoulder); }},
      {"1 pad button up dpup", K::PadButton,
       [](const ScriptStep& s) { EXPECT_FALSE(s.down); EXPECT_EQ(s.padButton, PadButton::DpadUp); }},
      {"1 pad axis lefty -0.75", K::PadAxis,
       [](const ScriptStep& s) { EXPECT_EQ(s.padAxis, PadAxis::LeftY); EXPECT_EQ(s.value, -0.75f); }},
      {"1 pad axis righttrigger 1", K::PadAxis, [](const ScriptStep& s) { EXPECT_EQ(s.padAxis, PadAxis::RightTrigger); }},
      {"1 touch down 2 0.1 0.9", K::Touch, [](const ScriptStep& s) {
         EXPECT_EQ(s.fingerId, 2);
         EXPECT_EQ(s.touch, InputSystem::TouchEvent::Down);
         EXPECT_EQ(s.point, glm::vec2(0.1f, 0.9f));
       }},
      {"1 press FireButton", K::Press, [](const ScriptStep& s) { EXPECT_EQ(s.text, "FireButton"); }},
      {"1 shot fire.png", K::Shot, [](const ScriptStep& s) { EXPECT_EQ(s.text, "fire.png"); }},
      {"1 shot ..fire..png", K::Shot, [](const ScriptStep& s) { EXPECT_EQ(s.text, "..fire..png"); }},
      // Degrees a second in the file, radians a second on the way to the input system.
      {"1 pad gyro 90 -180 2000", K::PadGyro, [](const ScriptStep& s) {
         // 90 degrees is pi / 2, or 1.5707963 radians. The tolerance for z is wider because floats
         // are spaced further apart near 35 than near 1.
         EXPECT_NEAR(s.rate.x, 1.5707963f, 1e-5);
         EXPECT_NEAR(s.rate.y, -3.1415927f, 1e-5);
         EXPECT_NEAR(s.rate.z, 34.906586f, 1e-4);
       }},
      {"1 pad gyro 0 0 0", K::PadGyro, [](const ScriptStep& s) { EXPECT_EQ(s.rate, glm::vec3(0)); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    const ScriptStep s = ParseOne(r.line);
    EXPECT_EQ(s.kind, r.kind);
    EXPECT_EQ(s.line, 2);
    r.check(s);
  }
}

TEST(InputScriptTest, BlankLinesCommentsAndTouchSequencesAreAccepted) {
  // A finger may go down again once it has been lifted, even at the same time stamp, here 1.
  const ParsedInputScript p = ParseInputScript(
      "# a comment\n\n   \n0 touch down 0 0.2 0.8\n0 touch move 0 0.25 0.7\n1 touch up 0 0.25 0.7\n"
      "1 touch down 0 0.5 0.5   # the same finger again\n2 shot out.png\n",
      "s.txt");
  ASSERT_EQ(p.error, "");
  ASSERT_EQ(p.script.steps.size(), 5u);
  EXPECT_EQ(p.script.steps[0].line, 4);
  EXPECT_EQ(p.script.steps[4].text, "out.png");
  EXPECT_TRUE(p.script.HasShots());
}

TEST(InputScriptTest, BadLinesNameTheFileLineAndFault) {
  struct Row {
    std::string text;
    std::string mentions;
  };
  // Later rows put control characters in the script, which the message must show in escaped form.
  // The bytes c2 9b are UTF-8 for the control character U+009B; that literal is split in two so
  // that the digits of "31m" are not read as part of the hex escape. The overlong row is mostly
  // comment, which shows that comments count towards the line limit.
  const Row rows[] = {
      {"x key down W", "s.txt:1: 'x' is not a time"},
      {"-1 key down W", "'-1' is not a time"},
      {"1", "a command must follow"},
      {"1 jump", "unknown command 'jump'"},
      {"1 key down", "key down|up <KeyName>"},
      {"1 key press W", "'press' is not down or up"},
      {"1 key down Hyper", "no key named 'Hyper'"},
      {"1 mouse move 3", "mouse move <dx> <dy>"},
      {"1 mouse move a b", "not two numbers"},
      {"1 mouse down thumb", "'thumb' is not left"},
      {"1 wheel many", "'many' is not a number"},
      {"1 pad button down a", "s.txt:1: pad input before 'pad attach'"},
      {"0 pad attach\n1 pad button down z", "s.txt:2: pad button: no button named 'z'"},
      {"0 pad attach\n1 pad axis leftz 0", "no axis named 'leftz'"},
      {"0 pad attach\n1 pad axis leftx 1.5", "'1.5' is not a value from -1 to 1"},
      {"0 pad attach\n1 pad axis lefttrigger -0.5", "from 0 to 1"},
      {"0 pad wiggle", "'pad' takes attach, button, axis or gyro"},
      {"1 pad gyro 0 0 1", "s.txt:1: pad input before 'pad attach'"},
      {"0 pad attach\n1 pad gyro 1 2", "pad gyro <x> <y> <z>"},
      {"0 pad attach\n1 pad gyro 1 two 3", "'1 two 3' is not three turn rates from -2000 to 2000 degrees a second"},
      {"0 pad attach\n1 pad gyro 0 -2001 0", "not three turn rates"},
      {"0 pad attach\n1 pad gyro 0 0 nan", "not three turn rates"},
      {"1 touch down 0 1.2 0.5", "not a point"},
      {"1 touch down 11 0.5 0.5", "not a finger id"},
      {"1 touch move 0 0.5 0.5", "finger 0 is not down"},
      {"1 touch down 0 0.5 0.5\n2 touch down 0 0.5 0.5", "s.txt:2: finger 0 is already down"},
      {"1 touch down 0 0.5 0.5\n2 touch up 0 0.5 0.5\n3 touch up 0 0.5 0.5", "s.txt:3: finger 0 is not down"},
      {"1 press", "press <ButtonName>"},
      {"1 shot a.png b.png", "shot <name.png>"},
      {"1 shot /tmp/fire.png", "shot: '/tmp/fire.png' is not a plain file name"},
      {"1 shot ../fire.png", "not a plain file name"},
      {"1 shot shots/fire.png", "not a plain file name"},
      {"1 shot ..", "not a plain file name"},
      {"1 shot .", "not a plain file name"},
      {"1 shot a\\b.png", "not a plain file name"},
      {"1 shot a\x7f.png", "not a plain file name"},
      {"0 key down W # " + std::string(kMaxInputScriptLine, 'x'), "s.txt:1: the line is longer than the limit of 4096 bytes"},
      {"1 jump\x1b[2J\x1b]0;owned\x07", "unknown command 'jump\\x1b[2J\\x1b]0;owned\\x07'"},
      {"1 key down \xc2\x9b" "31m", "no key named '\\u009b31m'"},
      {"2 key down W\n1 key up W", "s.txt:2: time 1 comes before"},
      // Numbers a float cannot hold would reach the clock, the mouse or a stick as infinity.
      {"066666666666666666666666666666666666666666666666666666 key up W", "is not a time"},
      {"1e39 key down W", "'1e39' is not a time"},
      {"1 mouse move 1e39 0", "not two numbers"},
      {"1 mouse move 0 -4e38", "not two numbers"},
      {"1 wheel -1e300", "'-1e300' is not a number"},
  };
  for (const Row& r : rows) {
    const ParsedInputScript p = ParseInputScript(r.text, "s.txt");
    EXPECT_NE(p.error.find(r.mentions), std::string::npos) << r.text.substr(0, 80) << " -> " << p.error.substr(0, 200);
    // One bad line discards the whole script, including good lines before it such as "0 pad
    // attach".
    EXPECT_TRUE(p.script.steps.empty()) << r.text.substr(0, 80);
    // Checks the raw bytes of the message, since script text is quoted in it and could otherwise
    // drive the terminal.
    EXPECT_TRUE(std::ranges::none_of(p.error, [](char c) { return c == '\x1b' || c == '\x07' || c == '\x7f'; }))
        << "control characters reach the terminal: " << r.text.substr(0, 80);
  }
}

TEST(InputScriptTest, OnlyARegularFileWithinTheLimitIsRead) {
  TempDir dir;
  const auto fifo = dir.path() / "pipe";
  // Opening a pipe for reading normally blocks until a writer appears, and this one has none. A
  // loader that opened the file before checking its type would hang here.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const auto big = dir.path() / "big.txt";
  {
    std::ofstream out(big);
    const std::string line = "0 key down W  # " + std::string(80, '.') + "\n";
    // The loop writes one line more than fits. A line is 97 bytes, so 4194304 / 97 gives 43240
    // whole lines, and the 43241 written come to 4194377 bytes. The enclosing block closes the
    // stream, so everything is on disk before the load.
    for (size_t n = 0; n <= kMaxInputScriptBytes / line.size(); ++n) out << line;
  }
  // This file is never created: the row checks that an unreadable path is escaped in the message
  // as script text is.
  const auto odd = dir.path() / "moves\x1b[2J.txt";
  struct Row {
    std::filesystem::path file;
    std::string mentions;
  };
  const Row rows[] = {
      {"/nonexistent/moves.txt", "/nonexistent/moves.txt: the script cannot be read"},
      {dir.path(), dir.path().string() + ": the script is a directory"},
      {"/dev/zero", "/dev/zero: the script is not a regular file"},
      {fifo, "pipe: the script is not a regular file"},
      {big, "big.txt: the script is larger than the limit of 4194304 bytes"},
      {odd, "moves\\x1b[2J.txt: the script cannot be read"},
  };
  for (const Row& r : rows) {
    const ParsedInputScript p = LoadInputScript(r.file);
    EXPECT_NE(p.error.find(r.mentions), std::string::npos) << r.file << ": " << p.error;
    EXPECT_TRUE(p.script.steps.empty()) << r.file;
  }
  const auto fits = dir.path() / "fits.txt";
  // The temporary stream is closed at the end of the statement, which flushes the text before it
  // is loaded.
  std::ofstream(fits) << "0 key down W\n0.5 key up W\n";
  const ParsedInputScript p = LoadInputScript(fits);
  EXPECT_EQ(p.error, "");
  EXPECT_EQ(p.script.steps.size(), 2u);
}

// Headless, the script reaches the input system through the scripted source, on time.
class ScriptReplayTest : public RuntimeTest {
 protected:
  // The UI size of 1000 by 500 must match the one given to ScriptPlayer in Play, because touch
  // points in a script are fractions of the screen.
  ScriptReplayTest() {
    runtime().AddSystem(std::make_unique<InputSystem>(false));
    runtime().AddSystem(std::make_unique<UiSystem>(glm::vec2(1000, 500)));
  }
  // The runtime takes ownership of the player, so the returned reference is good only while the
  // runtime keeps it. Call this before stepping, so that the script's times count from the start
  // of the test.
  ScriptPlayer& Play(const std::string& text) {
    ParsedInputScript p = ParseInputScript(text, "replay.txt");
    EXPECT_EQ(p.error, "");
    return runtime().AddSystem(std::make_unique<ScriptPlayer>(runtime(), std::move(p.script), glm::vec2(1000, 500)));
  }
};

TEST_F(ScriptReplayTest, DeviceInputArrivesAtItsTime) {
  ScriptPlayer& player = Play(
      "0.5 key down W\n"
      "0.5 mouse move 30 -10\n"
      "0.5 pad attach\n"
      "0.5 pad axis righttrigger 1\n"
      "0.5 pad button down a\n"
      "0.5 touch down 1 0.25 0.5\n"
      "1.0 key up W\n"
      "1.0 pad button up a\n"
      "1.0 touch up 1 0.25 0.5\n"
      "1.0 wheel 1\n"
      "1.0 press NoSuchButton\n");
  // Stops at 0.45 s, short of the first steps; the next call passes 0.5 s, while those for 1.0 s
  // are still to come.
  Step(0.45);
  EXPECT_FALSE(Input::GetKey(KeyCode::W));
  Step(0.1);
  EXPECT_TRUE(Input::GetKey(KeyCode::W));
  // W, the right trigger and the pad's a button are read here through the named buttons they are
  // bound to.
  EXPECT_TRUE(Input::GetButton("Forward"));
  EXPECT_TRUE(Input::GetButton("Fire1"));
  EXPECT_TRUE(Input::GetButton("Jump"));
  ASSERT_EQ(Input::touchCount(), 1);
  // The point 0.25, 0.5 on a 1000 by 500 screen is 250, 250 in pixels.
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(250, 250));
  EXPECT_EQ(Input::mousePosition(), glm::vec2(30, -10));
  EXPECT_FALSE(player.failed());
  EXPECT_FALSE(player.finished());

  bool scrolled = false;
  // A wheel notch shows as a button press for a single frame, so the test looks after each frame;
  // one long step could run past it. The 40 frames are a bound that ends the loop if the notch
  // never arrives.
  for (int i = 0; i < 40 && !scrolled; ++i) {
    StepFrames(1);
    scrolled = Input::GetButtonDown("Select Next Weapon");
  }
  EXPECT_TRUE(scrolled);
  EXPECT_FALSE(Input::GetKey(KeyCode::W));
  EXPECT_FALSE(Input::GetButton("Jump"));
  EXPECT_TRUE(Input::GetButton("Fire1"));  // the trigger stays pulled
  // A press that finds no button marks the replay as failed but does not hold it up, so both flags
  // are set at the end.
  EXPECT_TRUE(player.finished());
  EXPECT_TRUE(player.failed());  // nothing named NoSuchButton to press
}

}  // namespace
}  // namespace fs::test
