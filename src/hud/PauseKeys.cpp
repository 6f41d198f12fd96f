#include "hud/PauseKeys.h"

#include "platform/input/Input.h"
#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UiSystem.h"

namespace fs {

void PauseKeys::Update() {
  const bool pause = Input::GetButtonDown("Pause");
  const bool back = Input::GetButtonDown("Cancel");
  if (!pause && !back) return;
  UiSystem* ui = Runtime::Get().GetSystem<UiSystem>();
  if (!ui) return;
  const bool paused = pauseDialogue && pauseDialogue->activeInHierarchy();
  // One press, one move: the screen that opens now waits for the next press to close.
  if (paused) {
    ui->PressButton(resumeButton);
  } else if (ui->Locate(pauseButton)) {
    ui->PressButton(pauseButton);
  }
}

}  // namespace fs
