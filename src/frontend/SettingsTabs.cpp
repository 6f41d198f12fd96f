/*
 * Switches one page on and the others off and recolours their tabs, keeping the index so that
 * enabling the screen again shows the same page.
 */
#include "frontend/SettingsTabs.h"

#include "platform/object/SceneObject.h"
#include "platform/ui/Image.h"

namespace fs {

void SettingsTabs::OnEnable() { Show(shown_); }

void SettingsTabs::Show(int index) {
  if (index < 0 || static_cast<size_t>(index) >= pages.size()) return;
  shown_ = index;
  for (size_t i = 0; i < pages.size(); ++i) {
    const bool lit = static_cast<int>(i) == index;
    if (pages[i]) pages[i]->SetActive(lit);
    if (i < tabs.size() && tabs[i]) tabs[i]->color = lit ? litColor : restColor;
  }
}

}  // namespace fs
