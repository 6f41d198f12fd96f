#include "hud/UITextTypeWriter.h"

#include "core/Constants.h"
#include "mission/SceneUIManager.h"
#include "platform/object/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"

namespace fs {

void UITextTypeWriter::Awake() {
  txt = GetComponent<Text>();
  if (txt) txt->text.clear();
}

void UITextTypeWriter::Start() {
  const int mode = Prefs::GetInt("ChapterSelected");
  if (mode == 3) {
    story = "Eliminate All Dirty Soldiers";
  } else if (mode == 4) {
    story = "Eliminate All Zombies";
  } else if (SceneUIManager* ui = SceneUIManager::instance.get()) {
    const int level = Constants::levelSelected;
    if (level >= 0 && level < static_cast<int>(ui->briefing.missions.size())) story = ui->briefing.missions[level];
  }
  StartRoutine(BeginTyping());
}

Routine UITextTypeWriter::BeginTyping() {
  co_await RealSeconds(kStartDelay);
  StopRoutine("PlayText");
  StartRoutine("PlayText", PlayText());
}

Routine UITextTypeWriter::PlayText() {
  if (txt) txt->text.clear();
  for (const char c : story) {
    if (txt) txt->text += c == '/' ? '\n' : c;
    co_await RealSeconds(speed);
  }
}

}  // namespace fs
