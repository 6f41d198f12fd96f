/*
 * Picks the mission text in Start, then types it through two chained routines: BeginTyping waits,
 * then starts PlayText under a name so that Update can stop it. typedLanguage_ ties them together:
 * PlayText records the language it types in, and Update acts once that no longer matches the
 * current one.
 */
#include "hud/UITextTypeWriter.h"

#include "core/Constants.h"
#include "mission/SceneUIManager.h"
#include "platform/object/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/localization/LocalizationService.h"
#include "platform/text/Utf8.h"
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
    // A level outside the list leaves story as it was.
    if (level >= 0 && level < static_cast<int>(ui->briefing.missions.size())) story = ui->briefing.missions[level];
  }
  StartRoutine(BeginTyping());
}

Routine UITextTypeWriter::BeginTyping() {
  co_await RealSeconds(kStartDelay);
  StopRoutine("PlayText");
  StartRoutine("PlayText", PlayText());
}

void UITextTypeWriter::Update() {
  // Before typing starts there is nothing to replace; PlayText will read the language current at
  // that moment.
  if (typedLanguage_ < 0 || typedLanguage_ == Localization::CurrentLanguageIndex()) return;
  // Stopped before the full text is written, or its next step would put the old language's partial
  // text back.
  StopRoutine("PlayText");
  typedLanguage_ = Localization::CurrentLanguageIndex();
  if (txt) txt->text = Wording();
}

std::string UITextTypeWriter::Wording() {
  std::string wording = story.empty() ? std::string() : Localization::GetTranslation(story);
  // Going byte by byte cannot split a letter: in UTF-8 the "/" byte never occurs inside a
  // multi-byte character.
  for (char& c : wording) {
    if (c == '/') c = '\n';
  }
  return wording;
}

Routine UITextTypeWriter::PlayText() {
  if (txt) txt->text.clear();
  typedLanguage_ = Localization::CurrentLanguageIndex();
  const std::string wording = Wording();
  // Each step writes the typed part whole: the briefing opened again (the hint's skip) writes
  // the full text meanwhile, and typing on from there must not add to it.
  for (const CodePoint& c : DecodeUtf8(wording)) {
    // A two-byte letter at offset 3 writes the first 3 + 2 = 5 bytes.
    if (txt) txt->text.assign(wording, 0, c.offset + c.length);
    co_await RealSeconds(speed);
  }
}

}  // namespace fs
