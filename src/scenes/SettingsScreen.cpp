/*
 * Builds a tabbed settings dialog on one card and hands it back hidden, with its first page
 * chosen. MakeSettingsScreen walks a table of pages, makes a tab button and an empty page for each
 * entry, and calls the entry's function to fill the page. The setting rows place a label and a
 * control, then bind a component to one Setting; from there on that component has the control, and
 * nothing here writes a setting. Positions are offsets from the card's centre, given for ordinary
 * rows in row units that RowY converts.
 */
#include "scenes/SettingsScreen.h"

#include <array>
#include <string>
#include <vector>

#include "core/ControlBindings.h"
#include "core/TouchLayout.h"
#include "frontend/KeyBindingsPage.h"
#include "frontend/PhraseLabel.h"
#include "frontend/SettingControls.h"
#include "frontend/SettingsTabs.h"
#include "frontend/TouchLayoutRows.h"
#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "scenes/MenuBuilders.h"

namespace fs {
namespace {

using namespace menu_style;

// The card reaches 500 to either side of its centre and 300 above and below it, which bounds the
// offsets used on the pages.
constexpr glm::vec2 kCardSize{1000, 600};
constexpr glm::vec2 kMiddle{0.5f, 0.5f};
constexpr float kRowTop = 80;
// Row 2, for example, is centred at 80 - 64 * 2 = -48.
constexpr float kRowStep = 64;

// A page: an empty object over the card, below the tabs.
Transform& Page(Transform& card, std::string name) {
  SceneObject& page = CreateObject(std::move(name), &card);
  // Stretched over the card, the page has the same centre as the card, so offsets from kMiddle
  // mean the same on both.
  RectTransform::Of(page).Stretch();
  return page.transform();
}

// A row may sit between the whole rows (a page with more rows than the card has room for).
float RowY(float row) { return kRowTop - kRowStep * row; }

// The setting's key serves twice: with "Label" added it names the object, and alone it is the
// phrase to show. A new setting therefore needs a phrase under its key.
Text& RowLabel(Transform& page, const SettingInfo& info, float row) {
  return PhraseText(page, std::string(info.key) + "Label", std::string(info.key), kMiddle, {-250, RowY(row)}, {420, 50}, 26);
}

// Range, whole-number stepping and starting value come from the setting itself, so its limits are
// kept in one place. The value text is made empty and passed to SettingSlider along with the
// slider, which is why both exist before Bind.
void SliderRow(Transform& page, Setting setting, float row, float height = 40) {
  const SettingInfo& info = GameSettings::Info(setting);
  RowLabel(page, info, row);
  Slider& slider = CreateSlider(page, std::string(info.key), info.minimum, info.maximum, GameSettings::Get(setting));
  slider.SetWholeNumbers(info.whole);
  // The parts of a row lie side by side: the label from -460 to -40, the slider from -10 to 350
  // and the value from 355 to 465. Widening one means moving its neighbour.
  slider.rectTransform().Place(kMiddle, {170, RowY(row)}, {360, height});
  Text& value = MenuLabel(page, std::string(info.key) + "Value", "", kMiddle, {410, RowY(row)}, {110, 50}, 26);
  slider.gameObject().AddComponent<SettingSlider>().Bind(setting, slider, &value);
}

// "Off" is just the phrase the button is made with; SettingSwitch gets the button and its label.
// The label's PhraseLabel is dereferenced unchecked, so the button has to come from a helper that
// puts one there, as PhraseButton does.
void SwitchRow(Transform& page, Setting setting, float row, float height = 60) {
  const SettingInfo& info = GameSettings::Info(setting);
  RowLabel(page, info, row);
  Button& button = PhraseButton(page, std::string(info.key), "Off", kMiddle, {170, RowY(row)}, {200, height}, kButton, 24);
  button.gameObject().AddComponent<SettingSwitch>().Bind(setting, button, *LabelOf(button).GetComponent<PhraseLabel>());
}

// The options are phrase keys and there must be at least one, because the first is read for the
// button's text. That read comes before the list is moved into Bind, which leaves `options`
// unusable.
void ChoiceRow(Transform& page, Setting setting, float row, std::vector<std::string> options, float height = 60) {
  const SettingInfo& info = GameSettings::Info(setting);
  RowLabel(page, info, row);
  Button& button =
      PhraseButton(page, std::string(info.key), options.front(), kMiddle, {170, RowY(row)}, {300, height}, kButton, 24);
  button.gameObject().AddComponent<SettingChoice>().Bind(setting, button, *LabelOf(button).GetComponent<PhraseLabel>(),
                                                         std::move(options));
}

// Eleven rows, 36 apart from 100 above the card's centre (the tabs end at 155), their controls
// lower than elsewhere so they fit on the card.
float ControlsRow(int i) { return (kRowTop - 100 + 36 * static_cast<float>(i)) / kRowStep; }
// A height of 30 leaves 6 between rows that are 36 apart. ControlsRow works back from the wanted
// offset to row units: i = 0 gives -0.3125, which RowY turns into 100, and i = 10 gives 5.3125,
// which becomes -260.
constexpr float kControlsHeight = 30;

// The page is full with these rows: the last control ends at -275, and one more row would be
// centred at -296 and cross the card's lower edge at -300.
void ControlsPage(Transform& page) {
  SliderRow(page, Setting::LookSensitivity, ControlsRow(0), kControlsHeight);
  SliderRow(page, Setting::ZoomSensitivity, ControlsRow(1), kControlsHeight);
  SwitchRow(page, Setting::InvertLook, ControlsRow(2), kControlsHeight);
  SliderRow(page, Setting::FieldOfView, ControlsRow(3), kControlsHeight);
  SliderRow(page, Setting::StickDeadZone, ControlsRow(4), kControlsHeight);
  SliderRow(page, Setting::StickCurve, ControlsRow(5), kControlsHeight);
  SwitchRow(page, Setting::GyroAiming, ControlsRow(6), kControlsHeight);
  SliderRow(page, Setting::GyroSensitivity, ControlsRow(7), kControlsHeight);
  ChoiceRow(page, Setting::ZoomToggle, ControlsRow(8), {"ModeHold", "ModeToggle"}, kControlsHeight);
  ChoiceRow(page, Setting::CrouchToggle, ControlsRow(9), {"ModeHold", "ModeToggle"}, kControlsHeight);
  SwitchRow(page, Setting::PadVibration, ControlsRow(10), kControlsHeight);
}

// Two columns of actions, each with its key and its pad button, over the reset button of the
// group; the on-foot and the vehicle's actions take turns on the page.
KeyBindingsPage& ActionRows(Transform& page, std::string name, ActionGroup group, std::string resetName, Text& status) {
  // The rows get an object of their own, so one SetActive shows or hides a whole group while the
  // status text and the group switch stay on the page.
  SceneObject& rowsObject = CreateObject(std::move(name), &page);
  RectTransform::Of(rowsObject).Stretch();
  Transform& rows = rowsObject.transform();
  auto& bindings = rowsObject.AddComponent<KeyBindingsPage>();
  bindings.group = group;
  bindings.status = status.GetComponent<PhraseLabel>();
  constexpr int kPerColumn = 8;
  constexpr float kTop = 85, kStep = 42, kColumn = 480;
  int i = 0;
  for (const BindableAction& action : ControlBindings::Group(group)) {
    // A column fills from top to bottom before the next begins: i = 10 falls in column 1, row 2,
    // so x = 480 and y = 85 - 84 = 1. The card has room for two columns; a seventeenth action
    // would start a third at x = 960, off the card.
    const float x = static_cast<float>(i / kPerColumn) * kColumn;
    const float y = kTop - kStep * static_cast<float>(i % kPerColumn);
    const std::string actionName(action.name);
    Text& label = PhraseText(rows, "Action_" + actionName + "Label", "Action_" + actionName, kMiddle, {x - 385, y}, {200, 38}, 18);
    label.alignment = TextAnchor::MiddleRight;
    Button& key = MenuButton(rows, "BindKey_" + actionName, "", kMiddle, {x - 215, y}, {110, 36}, kButton, 18);
    // Both buttons of a row are registered under the same action name and told apart by the slot,
    // so the name must be unique within the group.
    bindings.AddButton(actionName, KeyBindingsPage::Slot::Key, key);
    Button& pad = MenuButton(rows, "BindPad_" + actionName, "", kMiddle, {x - 95, y}, {110, 36}, kButton, 18);
    bindings.AddButton(actionName, KeyBindingsPage::Slot::Pad, pad);
    ++i;
  }
  Button& reset = PhraseButton(rows, std::move(resetName), "ResetControls", kMiddle, {-130, -252}, {240, 50}, kButton, 20);
  // The listener holds a Ref and tests it, so a press after the component is gone does nothing.
  reset.onClick.AddListener([self = Ref<KeyBindingsPage>(&bindings)] {
    if (self) self->ResetAll();
  });
  return bindings;
}

void KeysPage(Transform& page) {
  Text& status = MenuLabel(page, "BindingStatus", "", kMiddle, {250, -252}, {460, 50}, 18);
  // Called before ActionRows, which fetches this text's PhraseLabel and gives the same one to both
  // groups.
  Translate(status, "");
  KeyBindingsPage& onFoot = ActionRows(page, "OnFootKeys", ActionGroup::OnFoot, "ResetControls", status);
  KeyBindingsPage& vehicle = ActionRows(page, "VehicleKeys", ActionGroup::Vehicle, "ResetVehicleControls", status);
  // The vehicle's rows start hidden to match the switch's first phrase, KeysOnFoot. The listener
  // below judges by the on-foot rows alone, so the two groups must start out opposite.
  vehicle.gameObject().SetActive(false);
  // The switch names the group shown and, pressed, shows the other.
  Button& group = PhraseButton(page, "KeysGroup", "KeysOnFoot", kMiddle, {-355, -252}, {180, 50}, kButton, 20);
  group.onClick.AddListener([foot = Ref<SceneObject>(&onFoot.gameObject()), car = Ref<SceneObject>(&vehicle.gameObject()),
                             label = Ref<PhraseLabel>(LabelOf(group).GetComponent<PhraseLabel>())] {
    if (!foot || !car) return;
    // The rows' own state serves as the memory, with no separate flag. While the on-foot rows
    // show, a press makes showVehicle true, hides them, shows the vehicle's and sets the key to
    // KeysVehicle; the next press turns all of that round.
    const bool showVehicle = foot->activeSelf();
    foot->SetActive(!showVehicle);
    car->SetActive(showVehicle);
    if (label) {
      label->key = showVehicle ? "KeysVehicle" : "KeysOnFoot";
      label->Refresh();
    }
  });
}

// These controls are bound together through TouchLayoutRows and not through the setting rows,
// since their limits and default come from TouchLayout and there is no Setting for them. The last
// row ends at -48 - 30 = -78, with the space below it free.
void TouchPage(Transform& page) {
  auto& rows = page.gameObject().AddComponent<TouchLayoutRows>();
  PhraseText(page, "TouchMirroredLabel", "TouchMirrored", kMiddle, {-250, RowY(0)}, {420, 50}, 26);
  Button& mirror = PhraseButton(page, "TouchMirrored", "Off", kMiddle, {170, RowY(0)}, {200, 60}, kButton, 24);
  PhraseText(page, "TouchOpacityLabel", "TouchOpacity", kMiddle, {-250, RowY(1)}, {420, 50}, 26);
  Slider& opacity = CreateSlider(page, "TouchOpacity", TouchLayout::kMinOpacity, 1, TouchLayout::kDefaultOpacity);
  opacity.rectTransform().Place(kMiddle, {170, RowY(1)}, {360, 40});
  Button& reset = PhraseButton(page, "TouchReset", "ResetControls", kMiddle, {170, RowY(2)}, {300, 60}, kButton, 22);
  rows.Bind(mirror, *LabelOf(mirror).GetComponent<PhraseLabel>(), opacity, reset);
}

void AudioPage(Transform& page) {
  SliderRow(page, Setting::MasterVolume, 0);
  SliderRow(page, Setting::MusicVolume, 1);
  SliderRow(page, Setting::EffectsVolume, 2);
  SwitchRow(page, Setting::PauseWhenUnfocused, 3);
}

// Six whole rows are as many as fit: row 5 is centred at -240 and its switch ends at -270, while
// row 6 would be centred at -304, beyond the card.
void VideoPage(Transform& page) {
  ChoiceRow(page, Setting::Quality, 0, {"QualityLow", "QualityMedium", "QualityHigh"});
  ChoiceRow(page, Setting::FrameCap, 1, {"FrameCap30", "FrameCap60", "FrameCapNone"});
  SwitchRow(page, Setting::VerticalSync, 2);
  SwitchRow(page, Setting::FullScreen, 3);
  SliderRow(page, Setting::ResolutionScale, 4);
  SwitchRow(page, Setting::AutoResolution, 5);
}

void AccessibilityPage(Transform& page) {
  ChoiceRow(page, Setting::ColourPreset, 0, {"ColourStandard", "ColourDeuteranopia", "ColourProtanopia", "ColourTritanopia"});
  ChoiceRow(page, Setting::AimAssist, 1, {"AssistOff", "AssistLow", "AssistHigh"});
  SliderRow(page, Setting::RecoilKick, 2);
  SwitchRow(page, Setting::Captions, 3);
  SliderRow(page, Setting::HudTextSize, 4);
  SliderRow(page, Setting::CameraShake, 5);
}

}  // namespace

// The pointers returned are plain ones into the objects built here; they do not keep the dialog
// alive, so a caller that holds them must not outlive it.
SettingsScreen MakeSettingsScreen(Transform& canvas, std::string name, std::string closeName, bool withLanguage) {
  Transform& card = MenuDialog(canvas, std::move(name), kCardSize, "Settings");
  SettingsScreen screen;
  // MenuDialog returns the card, and the card's parent is the backdrop. The screen is shown and
  // hidden by the backdrop, which takes the card with it.
  screen.root = &card.parent()->gameObject();
  auto& tabs = screen.root->AddComponent<SettingsTabs>();
  tabs.litColor = kAction;
  tabs.restColor = kButton;
  screen.tabs = &tabs;

  struct Tab {
    const char* key;
    void (*fill)(Transform&);
  };
  // Language has to stay last, because leaving it out is done by stopping one entry early; an
  // entry added after it would be dropped in its place. Its null function marks a page that is
  // left empty.
  std::array<Tab, 7> pages{{{"Controls", ControlsPage},
                            {"Keys", KeysPage},
                            {"TouchLayout", TouchPage},
                            {"Audio", AudioPage},
                            {"Video", VideoPage},
                            {"Accessibility", AccessibilityPage},
                            {"Language", nullptr}}};
  const size_t count = withLanguage ? pages.size() : pages.size() - 1;
  constexpr float kGap = 12;
  // The tabs share the card's width less 20 at either side. Six tabs get (1000 - 40 - 60) / 6 =
  // 150 each, and the first is centred at -2.5 * 162 = -405, so it starts at -480.
  const float tabWidth = (kCardSize.x - 40 - kGap * static_cast<float>(count - 1)) / static_cast<float>(count);
  for (size_t i = 0; i < count; ++i) {
    const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * (tabWidth + kGap);
    Button& tab = PhraseButton(card, std::string("SettingsTab_") + pages[i].key, pages[i].key, {0.5f, 1}, {x, -115},
                              {tabWidth, 60}, kButton, 17);
    const int index = static_cast<int>(i);
    tab.onClick.AddListener([self = Ref<SettingsTabs>(tabs), index] {
      if (self) self->Show(index);
    });
    Transform& page = Page(card, std::string(pages[i].key) + "Page");
    // Found by its function, so the page may move within the table without a change here.
    if (pages[i].fill == TouchPage) screen.touchPage = &page;
    if (pages[i].fill) {
      pages[i].fill(page);
    } else {
      screen.languagePage = &page;
    }
    // Page and tab are added in the same pass, which keeps their positions in the two lists equal
    // to the index the tab's listener passes to Show.
    tabs.pages.emplace_back(&page.gameObject());
    tabs.tabs.emplace_back(tab.GetComponent<Image>());
  }

  Button& close = MenuButton(card, std::move(closeName), "X", {1, 1}, {-35, -35}, {50, 50}, kButton);
  close.onClick.AddListener([root = Ref<SceneObject>(screen.root)] {
    if (root) root->SetActive(false);
  });
  screen.close = &close;
  // Comes after the loop so that Show has the complete lists to work on.
  tabs.Show(0);
  screen.root->SetActive(false);
  return screen;
}

}  // namespace fs
