/*
 * Builds the mode selection screen, the level screens and the story video player that the level
 * screens share. MakeModePanel lays out the cards from kModes, and a click passes the mode number
 * to ModeSelection. MakeLevelPanels creates the player first, because the level panels take
 * references to its images and raise events that start its videos. A skip travels back through the
 * menu to the level panel of the current mode. ModeSelection::kBarModes decides which modes get a
 * progress bar and a level panel.
 */
#include <algorithm>

#include <fmt/format.h>

#include "core/Constants.h"
#include "core/_GameManager.h"
#include "hud/videoManager.h"
#include "frontend/LevelSelection_ViewPresenter.h"
#include "frontend/MenuManager.h"
#include "frontend/ModeSelection.h"
#include "frontend/PhraseLabel.h"
#include "frontend/Phrases.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Widgets.h"
#include "scenes/MenuBuilders.h"
#include "scenes/VideoUi.h"

namespace fs {
namespace {

using namespace menu_style;

// Each card's title and subtitle are phrase keys; a chapter's title takes its number.
struct ModeCard {
  const char* title;
  // Goes into the {} of the title, so "Chapter {}" with "2" becomes Chapter 2. It is empty for
  // titles without a placeholder.
  const char* number;
  const char* subtitle;
  glm::vec4 color;
};
// The position in this array is the mode number. The switch in MakeModeEmblem follows the same
// order and the loop in MakeModePanel runs over seven modes, so adding or moving a row means
// changing those too.
constexpr ModeCard kModes[] = {
    {"Chapter {}", "1", "Forest Ops", {0.25f, 0.45f, 0.2f, 1}},
    {"Chapter {}", "2", "Desert Storm", {0.7f, 0.55f, 0.25f, 1}},
    {"Chapter {}", "3", "Night Raid", {0.15f, 0.2f, 0.4f, 1}},
    {"Dirty Soldier", "", "Free Mode", {0.45f, 0.3f, 0.2f, 1}},
    {"Zombie", "", "Shooting", {0.35f, 0.5f, 0.3f, 1}},
    {"Bike", "", "Shooting", {0.55f, 0.2f, 0.2f, 1}},
    {"Car", "", "Shooting", {0.3f, 0.3f, 0.35f, 1}},
};

// The picture on a mode card, drawn from upright shapes in a 110-unit circle: a reticle with
// the chapter's numeral, a soldier's dog tag, a skull, a bike and a car.
void MakeModeEmblem(Transform& emblem, int mode) {
  const glm::vec4 ink{0.96f, 0.94f, 0.86f, 0.95f};
  const glm::vec4 dark{0.08f, 0.08f, 0.08f, 0.9f};
  // Shapes are placed by their centres from the middle of the emblem, and later ones lie over
  // earlier ones. An outline of 0 gives a filled shape, a larger one a ring of that width.
  auto part = [&](const char* name, Image::Shape shape, glm::vec4 color, glm::vec2 at, glm::vec2 size,
                  float outline = 0) -> Image& {
    Image& image = CreateImage(emblem, name, color, shape);
    image.raycastTarget = false;
    image.outlineWidth = outline;
    // A quarter of the shorter side keeps the rounding in proportion: 11.5 for the 46 by 62 tag, 2
    // for the 48 by 8 bike frame.
    image.cornerRadius = std::min(size.x, size.y) / 4;
    image.rectTransform().Place({0.5f, 0.5f}, at, size);
    return image;
  };
  switch (mode) {
    case 0:
    case 1:
    case 2: {
      part("Ring", Image::Shape::Circle, ink, {0, 0}, {80, 80}, 4);
      for (int i = 0; i < 4; ++i) {
        // The ticks go top, right, bottom, left for i = 0 to 3. Even ones are upright and odd ones
        // lie flat. A tick centred at 38 and 22 long runs from 27 to 49, so it crosses the ring's
        // edge at 40.
        const glm::vec2 at = i % 2 == 0 ? glm::vec2{0, i == 0 ? 38 : -38} : glm::vec2{i == 1 ? 38 : -38, 0};
        part("Tick", Image::Shape::Rect, ink, at, i % 2 == 0 ? glm::vec2{4, 22} : glm::vec2{22, 4});
      }
      const char* numerals[] = {"I", "II", "III"};
      // The case labels limit mode to 0, 1 or 2 here, which keeps the index inside the three
      // numerals.
      Text& numeral = MenuLabel(emblem, "Numeral", numerals[mode], {0.5f, 0.5f}, {0, 0}, {70, 50}, 34);
      numeral.color = kGold;
      break;
    }
    case 3:
      part("Chain", Image::Shape::Circle, ink, {0, 30}, {22, 22}, 2);
      part("Tag", Image::Shape::RoundedRect, ink, {0, -4}, {46, 62});
      part("Hole", Image::Shape::Circle, dark, {0, 20}, {8, 8});
      for (int line = 0; line < 3; ++line) {
        // The lines stand at y 4, -7 and -18, and the last is shorter, like the end of a
        // paragraph.
        part("Line", Image::Shape::Rect, dark, {0, 4.0f - 11 * line}, {line == 2 ? 20.0f : 30.0f, 4});
      }
      break;
    case 4:
      part("Skull", Image::Shape::Circle, ink, {0, 8}, {64, 60});
      part("Jaw", Image::Shape::RoundedRect, ink, {0, -24}, {40, 24});
      // The eyes and nose have to follow the skull, or it would cover them.
      part("EyeL", Image::Shape::Circle, dark, {-13, 10}, {17, 19});
      part("EyeR", Image::Shape::Circle, dark, {13, 10}, {17, 19});
      part("Nose", Image::Shape::Rect, dark, {0, -6}, {6, 9});
      break;
    case 5:
      part("WheelB", Image::Shape::Circle, ink, {-26, -14}, {36, 36}, 5);
      part("WheelF", Image::Shape::Circle, ink, {26, -14}, {36, 36}, 5);
      part("Frame", Image::Shape::RoundedRect, ink, {0, 0}, {48, 8});
      part("Seat", Image::Shape::RoundedRect, ink, {-12, 10}, {26, 8});
      part("Bars", Image::Shape::RoundedRect, ink, {22, 12}, {6, 28});
      break;
    // Mode 6 lands here, and so would any number without a case of its own.
    default:
      part("Cabin", Image::Shape::RoundedRect, ink, {-4, 10}, {44, 22});
      part("Body", Image::Shape::RoundedRect, ink, {0, -6}, {80, 24});
      part("WheelB", Image::Shape::Circle, dark, {-22, -20}, {22, 22});
      part("WheelF", Image::Shape::Circle, dark, {22, -20}, {22, 22});
      break;
  }
}

// The story videos' cut-scene player, the game manager's two skip buttons of the opening
// video on its surface: the one that asks for an ad, and the free one.
videoManager& MakeStoryVideoPlayer(Transform& canvas, MenuManager& menu, _GameManager& gm) {
  videoManager& video = MakeCutscenePlayer(canvas, false);
  Transform& surface = video.RawImage->transform();
  // Both skip buttons take the same corner and start hidden. The game manager gets a reference to
  // each, and showing one at a time keeps them from overlapping.
  Button& watch = PhraseButton(surface, "WatchVideoSkip", "Skip", {1, 0}, {-20, 20}, {220, 64}, kAction, 26);
  MenuLabel(watch.transform(), "Ad", "AD", {0, 1}, {28, -14}, {40, 22}, 16).color = kGold;
  Button& free = PhraseButton(surface, "skipVideo", "Skip", {1, 0}, {-20, 20}, {220, 64}, kButton, 26);
  for (Button* skip : {&watch, &free}) {
    // Both buttons run the same method. The listener keeps a Ref and tests it, so a click does
    // nothing if the player is gone.
    skip->onClick.AddListener([v = Ref<videoManager>(&video)] {
      if (v) v->WatchVideoSkipVideo();
    });
    skip->gameObject().SetActive(false);
  }
  gm.WatchVideoSkip = watch.gameObject();
  gm.skipVideo = free.gameObject();
  video.onSkipped.AddListener([&menu] {
    // The mode index is read when the skip happens, not when the listener is added, so one
    // listener serves all the level panels. A mode without a level panel is passed over.
    if (auto level = menu.LevelPanelOfMode(Constants::modeSelection_Index)) level->SkipStoryVideos();
  });
  video.gameObject().SetActive(true);
  return video;
}

// A small padlock: the shackle over the body.
Image& MakePadlock(Transform& parent) {
  Image& body = CreateImage(parent, "Lock", {0.75f, 0.72f, 0.62f, 1}, Image::Shape::RoundedRect);
  body.cornerRadius = 3;
  body.raycastTarget = false;
  body.rectTransform().Place({1, 1}, {-12, -26}, {22, 17});
  // The shackle is a child of the body, so hiding or moving the returned image takes the whole
  // padlock along. It reaches from 6 above the body's top edge to 10 below it.
  Image& shackle = CreateImage(body.transform(), "Shackle", {0.75f, 0.72f, 0.62f, 1}, Image::Shape::RoundedRect);
  shackle.outlineWidth = 3;
  shackle.cornerRadius = 6;
  shackle.raycastTarget = false;
  shackle.rectTransform().Place({0.5f, 1}, {0, 6}, {14, 16});
  return body;
}

// One level button: the number, the hidden text holding its 0-based index, its lock, its
// borders and its watch-video button.
void MakeLevelButton(LevelSelection_ViewPresenter& panel, Transform& grid, int index, SceneObject& backdrop,
                     SceneObject& popUp) {
  // Levels fill rows of seven from the top left. Index 9 gives column 2 and row 1, so it stands at
  // x -480 + 320 = -160 and y 140 - 135 = 5, and its label reads 10.
  const int column = index % 7;
  const int row = index / 7;
  Button& button = MenuButton(grid, fmt::format("Level_{}", index), fmt::format("{}", index + 1), {0.5f, 0.5f},
                              {-480.0f + 160 * column, 140.0f - 135 * row}, {130, 105}, kButton, 40);
  // A level starts in its locked look: the button is disabled, the red border and padlock show,
  // and the passed border and unlock button are hidden.
  button.SetInteractable(false);
  button.disabledColor = {0.45f, 0.45f, 0.45f, 0.9f};
  Transform& b = button.transform();
  Text& indexText = CreateText(b, "Index", std::to_string(index));
  indexText.gameObject().SetActive(false);
  // The click hands over the text object, not a number, so the level chosen depends on what this
  // hidden text says. It must keep the plain index and not the number on the label.
  button.onClick.AddListener([&panel, text = Ref<Text>(indexText)] { panel.Select_Level_Random(text.get()); });

  Image& passed = CreateImage(b, "Passed", kPassed, Image::Shape::RoundedRect);
  passed.outlineWidth = 5;
  passed.raycastTarget = false;
  // The negative inset puts this border 4 units outside the button, beyond the red one at 2.
  passed.rectTransform().Stretch(-4);
  passed.gameObject().SetActive(false);
  Image& red = CreateImage(b, "RedBorder", kLocked, Image::Shape::RoundedRect);
  red.outlineWidth = 3;
  red.raycastTarget = false;
  red.rectTransform().Stretch(-2);
  Image& lock = MakePadlock(b);

  Button& watch = PhraseButton(b, fmt::format("WatchVideo_{}", index), "Unlock", {0.5f, 0}, {0, 0}, {120, 36}, kAction, 18);
  // The dialog card is a child of the backdrop, so it shows only when both are active. That is why
  // both are switched on.
  watch.onClick.AddListener([shade = Ref<SceneObject>(backdrop), dialog = Ref<SceneObject>(popUp)] {
    if (shade) shade->SetActive(true);
    if (dialog) dialog->SetActive(true);
  });
  watch.gameObject().SetActive(false);

  // These six lists grow together, once per button, so position i in each belongs to level i. That
  // holds as long as the buttons are made in index order and no push is left out.
  panel.btn_levelSelection.push_back(button);
  panel.lockbuttons.push_back(lock);
  panel.Button_Borders.push_back(passed.gameObject());
  panel.Button_Red_Borders.push_back(red.gameObject());
  panel.watchVideo_Buttons.push_back(watch.gameObject());
  panel.img_levelsSprites.push_back(kButton);
}

LevelSelection_ViewPresenter& MakeLevelPanel(Transform& canvas, int mode, SceneObject& music, videoManager& video) {
  SceneObject& root = CreateObject(fmt::format("LevelPanel_{}", mode), &canvas);
  RectTransform::Of(root).Stretch();
  auto& panel = root.AddComponent<LevelSelection_ViewPresenter>();
  Transform& t = root.transform();
  Text& title = MenuLabel(t, "Title", "", {0.5f, 1}, {0, -118}, {900, 56}, 40);
  title.color = kAction;
  // The key is empty because the function composes the text from two phrases. For mode 0, with the
  // phrases left as their keys, it gives "Chapter 1 - Forest Ops". The card is captured by value,
  // so the function can run again later.
  Translate(title, "").compose = [card = kModes[mode]] {
    return PhraseLabel::Fill(card.title, card.number) + " - " + Translation(card.subtitle);
  };

  // The watch-video dialog on its backdrop.
  Transform& card = MenuDialog(t, "WatchVideoPanel", {620, 320}, "Unlock The Next Level");
  SceneObject& backdrop = card.parent()->gameObject();
  PhraseText(card, "Question", "Watch a video to open the next level now?", {0.5f, 0.5f}, {0, 20}, {560, 50}, 24).bestFit =
      true;
  Button& confirm = PhraseButton(card, "WatchVideoConfirm", "Watch", {0.5f, 0.5f}, {-120, -80}, {200, 70}, kAction);
  confirm.onClick.AddListener([&panel] { panel.UnlockLevel_By_WatchVideo(); });
  Button& cancel = PhraseButton(card, "WatchVideoCancel", "Later", {0.5f, 0.5f}, {120, -80}, {200, 70});
  // Hiding the backdrop is enough, as the card lies under it.
  cancel.onClick.AddListener([shade = Ref<SceneObject>(backdrop)] {
    if (shade) shade->SetActive(false);
  });

  SceneObject& grid = CreateObject("Grid", &t);
  RectTransform::Of(grid).Stretch();
  // The shift has to follow Stretch, which lays out the same rectangle. It lowers the whole grid,
  // so the first row ends up at 140 - 38 = 102 from the centre.
  RectTransform::Of(grid).anchoredPosition = {0, -38};
  for (int i = 0; i < kLevelsPerMode; ++i) MakeLevelButton(panel, grid.transform(), i, backdrop, card.gameObject());

  // The language chooser rewrites the first panel's back label; the others follow it.
  Button& back = PhraseButton(t, "LevelBack", "LevelSelectionBack", {0, 0}, {20, 20}, {160, 60});
  back.onClick.AddListener([&panel] { panel.On_Back_Pressed(); });
  // Without this the grid and back button, created later, would lie over the dialog.
  backdrop.transform().SetAsLastSibling();
  backdrop.SetActive(false);
  panel.watchVideo_PopUp = card.gameObject();
  panel.panel = backdrop;

  // The music object and the player's images are the same for every level panel, so a change made
  // through one panel shows in the others.
  panel.Audio = music;
  panel.videoImage = video.RawImage;
  panel.blurImage = video.Blur_Image;
  // The panel raises events and does not hold the player itself. The listeners test their Ref
  // before the call.
  panel.playOpeningVideo.AddListener([v = Ref<videoManager>(&video)] {
    if (v) v->ShowBeginingVideo();
  });
  panel.playConversationVideo.AddListener([v = Ref<videoManager>(&video)] {
    if (v) v->Conversation();
  });
  root.SetActive(false);
  return panel;
}

}  // namespace

void MakeModePanel(Transform& canvas, MenuManager& menu) {
  SceneObject& root = CreateObject("ModeSelectionPanel", &canvas);
  RectTransform::Of(root).Stretch();
  auto& modes = root.AddComponent<ModeSelection>();
  Transform& t = root.transform();
  PhraseText(t, "Title", "Select Mode", {0.5f, 1}, {0, -130}, {800, 60}, 48).color = kAction;

  // Counts just the modes with a progress bar, so the chapter arrays fill without gaps. Slot i
  // belongs to kBarModes[i] as long as that list is in ascending order.
  size_t bar = 0;
  for (int mode = 0; mode < 7; ++mode) {
    // Cards stand 174 apart around the centre: mode 0 at -522, mode 3 at 0, mode 6 at 522. A width
    // of 160 leaves 14 between them.
    Button& card = MenuButton(t, fmt::format("Mode_{}", mode), "", {0.5f, 0.5f}, {-522.0f + 174 * mode, -45},
                              {160, 380}, kModes[mode].color);
    // The mode is captured by value, since the loop variable changes and is gone by the time of a
    // click.
    card.onClick.AddListener([&modes, mode] { modes.SetModeSelectionIndex(mode); });
    Transform& c = card.transform();
    // Room for a name of two lines; a short one sits in the middle of it.
    Text& name = PhraseText(c, "Name", kModes[mode].title, {0.5f, 1}, {0, -22}, {150, 54}, 22, kModes[mode].number);
    name.bestFit = true;
    Text& kind = PhraseText(c, "Kind", kModes[mode].subtitle, {0.5f, 1}, {0, -78}, {150, 24}, 16);
    kind.color = {0.95f, 0.93f, 0.85f, 0.75f};  // readable on the light cards too
    kind.bestFit = true;
    kind.maxSize = 16;
    Image& emblem = CreateImage(c, "Emblem", {0, 0, 0, 0.25f}, Image::Shape::Circle);
    emblem.raycastTarget = false;
    emblem.rectTransform().Place({0.5f, 0.5f}, {0, 20}, {110, 110});
    MakeModeEmblem(emblem.transform(), mode);
    if (mode == 1) {
      // Each entry pairs a name and a colour with the address of the field to fill. Both glows
      // take the same place around the card, so the green one is switched off after the loop and
      // the red one stays on.
      for (auto [name, color, field] : {std::tuple{"RedGlow", kLocked, &modes.redGlow_CH2},
                                        std::tuple{"GreenGlow", kPassed, &modes.greenGlow_CH2}}) {
        Image& glow = CreateImage(c, name, color, Image::Shape::RoundedRect);
        glow.outlineWidth = 5;
        glow.raycastTarget = false;
        glow.rectTransform().Stretch(-5);
        *field = glow.gameObject();
      }
      modes.greenGlow_CH2->SetActive(false);
    }
    // One image and one button are pushed for each of modes 1 to 3, so position i in these lists
    // belongs to mode i + 1.
    if (mode >= 1 && mode <= 3) {
      // Every mode is open: the layout's locks and unlock buttons stay hidden.
      Image& lock = CreateImage(c, "Locked", {0, 0, 0, 0.6f}, Image::Shape::RoundedRect);
      lock.rectTransform().Stretch();
      modes.lockedImages.push_back(lock.gameObject());
      modes.watchvideoBTNS.push_back(PhraseButton(c, "UnlockMode", "Watch", {0.5f, 0}, {0, 40}, {130, 50}, kAction).gameObject());
    }
    // A mode missing from kBarModes is endless: it gets a caption in place of the bar, and the
    // `continue` leaves `bar` where it is for the next mode.
    const auto* levelled = std::find(ModeSelection::kBarModes.begin(), ModeSelection::kBarModes.end(), mode);
    if (levelled == ModeSelection::kBarModes.end()) {
      PhraseText(c, "Endless", "Endless", {0.5f, 0}, {0, 60}, {150, 30}, 20).color = kGold;
      continue;
    }
    modes.chapter_FillImage[bar] = MenuBar(c, "Progress", {0.5f, 0}, {0, 40}, {130, 16});
    Text& percent = MenuLabel(c, "Percent", "0%", {0.5f, 0}, {0, 75}, {130, 30}, 22);
    percent.color = kGold;
    modes.chapter_Text[bar] = percent;
    ++bar;
  }
  Button& back = PhraseButton(t, "ModeBack", "LevelSelectionBack", {0, 0}, {20, 20}, {160, 60});
  back.onClick.AddListener([&modes] { modes.On_Back_Pressed(); });
  root.SetActive(false);
  // The menu keeps both the presenter and its root object.
  menu.modeSelectionPanel = modes;
  menu.modeSelection = root;
}

void MakeLevelPanels(Transform& canvas, MenuManager& menu, SceneObject& music, _GameManager& gameManager) {
  videoManager& video = MakeStoryVideoPlayer(canvas, menu, gameManager);
  // Position i here receives the panel of kBarModes[i]. There are five fields, so a sixth entry in
  // kBarModes would write past the end of this array.
  Ref<LevelSelection_ViewPresenter>* panels[] = {&menu._levelSelection_Panel_1, &menu._levelSelection_Panel_2,
                                                 &menu._levelSelection_Panel_3, &menu._levelSelection_Panel_4,
                                                 &menu._levelSelection_Panel_5};
  for (size_t i = 0; i < ModeSelection::kBarModes.size(); ++i) {
    *panels[i] = MakeLevelPanel(canvas, ModeSelection::kBarModes[i], music, video);
  }
  // The story videos cover every panel.
  video.RawImage->transform().SetAsLastSibling();
}

}  // namespace fs
