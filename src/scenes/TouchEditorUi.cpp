/*
 * Builds the touch layout editor as a sheet that starts hidden, and wires the buttons that open,
 * use and close it. Opening and closing are mirror images: one handler hides the settings screen
 * and pause dialogue and shows the sheet, the other reverses all three. Nothing is destroyed
 * between uses, so the same editor serves each time.
 */
#include "scenes/TouchEditorUi.h"

#include "hud/TouchLayoutEditor.h"
#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "scenes/MenuBuilders.h"
#include "scenes/SettingsScreen.h"

namespace fs {

using namespace menu_style;

void MakeTouchLayoutEditor(Transform& canvas, const SettingsScreen& settings, Ref<SceneObject> pauseDialogue) {
  // Without a touch page there is nowhere to put the opening button, and without a root no screen
  // to return to, so nothing at all is built.
  if (!settings.touchPage || !settings.root) return;
  Image& sheet = CreatePanel(canvas, "TouchLayoutEditor", {0, 0, 0, 0.35f});
  auto& editor = sheet.gameObject().AddComponent<TouchLayoutEditor>();
  Transform& t = sheet.transform();
  const glm::vec2 top{0.5f, 1};
  PhraseText(t, "TouchEditorHint", "TouchEditorHint", top, {0, -40}, {900, 40}, 24);
  Button& smaller = MenuButton(t, "TouchEditorSmaller", "-", top, {-200, -100}, {90, 60}, kButton, 32);
  Button& bigger = MenuButton(t, "TouchEditorBigger", "+", top, {-90, -100}, {90, 60}, kButton, 32);
  Button& done = PhraseButton(t, "TouchEditorDone", "EditorDone", top, {90, -100}, {200, 60}, kAction, 26);
  // Both size buttons call Resize and differ only in the sign they pass.
  smaller.onClick.AddListener([self = Ref<TouchLayoutEditor>(&editor)] {
    if (self) self->Resize(-1);
  });
  bigger.onClick.AddListener([self = Ref<TouchLayoutEditor>(&editor)] {
    if (self) self->Resize(1);
  });
  // The handlers outlive this call, so they capture these Refs by value rather than `settings`,
  // and test each before use; a null `pauseDialogue` is simply skipped.
  const Ref<SceneObject> sheetObject(&sheet.gameObject());
  const Ref<SceneObject> screen(settings.root);
  done.onClick.AddListener([sheetObject, screen, pauseDialogue] {
    if (sheetObject) sheetObject->SetActive(false);
    if (pauseDialogue) pauseDialogue->SetActive(true);
    if (screen) screen->SetActive(true);
  });
  Button& edit = PhraseButton(*settings.touchPage, "EditTouchLayout", "EditTouchLayout", {0.5f, 0.5f}, {170, -112},
                              {300, 60}, kAction, 22);
  edit.onClick.AddListener([sheetObject, screen, pauseDialogue] {
    if (screen) screen->SetActive(false);
    if (pauseDialogue) pauseDialogue->SetActive(false);
    if (sheetObject) sheetObject->SetActive(true);
  });
  sheet.gameObject().SetActive(false);
}

}  // namespace fs
