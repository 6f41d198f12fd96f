// The player learns, on screen and in their language, that progress can't be saved.
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/SaveNotice.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/localization/LocalizationService.h"
#include "platform/ui/Text.h"
#include "support/GameTest.h"
#include "support/PrefsFiles.h"
#include "support/TempDir.h"

namespace fs::test {
namespace {

// Looks the object up by name on each call, so a test that lets frames pass asks again instead of
// trusting an old pointer. Null covers both a missing object and one without a Text.
const Text* Notice() {
  SceneObject* object = FindObject("ToastText");
  return object ? object->GetComponent<Text>() : nullptr;
}

TEST(SaveNoticeTest, AStoreThatCannotSaveIsToldOnScreenInTheCurrentLanguageForAFewSeconds) {
  TempDir dir;
  SeedProgress(dir.path() / "prefs.sqlite");
  // Seeding comes before the lock because it has to write to the same store. The lock is then held
  // while the runtime starts, so the notice must already be up before the first frame.
  LockHolder lock(dir.path() / "prefs.sqlite");
  ASSERT_TRUE(lock.held());
  ResetSession();
  Runtime runtime(RuntimeOptions{dir.path()});
  AppOptions options;
  options.headless = true;
  options.language = "Korean";
  InstallFacilities(runtime, options);

  const Text* notice = Notice();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->text, "지금은 진행 상황을 저장할 수 없습니다");
  ASSERT_NE(LocalizationService::Find(), nullptr);
  LocalizationService::Find()->SetCurrentLanguage("German");
  runtime.Frame(1.0 / 60);
  EXPECT_EQ(Notice()->text, "Der Fortschritt kann gerade nicht gespeichert werden") << "it follows the language";
  runtime.time().timeScale = 0;  // a paused game still sees the notice go
  // 300 frames of 1/60 s make 5 s. With the time scale at 0, scaled time stands still throughout,
  // so the notice has to count its life in unscaled time.
  for (int frame = 0; frame < 60 * 5; ++frame) runtime.Frame(1.0 / 60);
  EXPECT_EQ(Notice(), nullptr);
}

class SaveNoticeGameTest : public GameTest {};

TEST_F(SaveNoticeGameTest, AHealthyStoreShowsNothingUntilItFirstCannotSave) {
  StepFrames(2);
  EXPECT_EQ(Notice(), nullptr);
  // Raises the event by hand, so no real write has to fail here.
  runtime().prefs().onCannotSave.Invoke();
  const Text* notice = Notice();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->text, kCannotSavePhrase);
}

}  // namespace
}  // namespace fs::test
