/*
 * Builds a canvas holding one dark note with a line of text, and gives the PageToast component on
 * the canvas object its references to both.
 */
#include "scenes/PageToastUi.h"

#include "hud/PageToast.h"
#include "platform/object/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace fs {
namespace {

// Above the menus' and the missions' canvases, their dialogs included.
constexpr int kToastSortOrder = 50;

}  // namespace

PageToast& MakePageToast() {
  Canvas& canvas = CreateCanvas("PageToastCanvas", kToastSortOrder);
  auto& toast = canvas.gameObject().AddComponent<PageToast>();
  Image& note = CreateImage(canvas.transform(), "PageToast", {0.08f, 0.08f, 0.08f, 0.85f}, Image::Shape::RoundedRect);
  note.raycastTarget = false;
  note.rectTransform().Place({0.5f, 0}, {0, 210}, {560, 64});
  Text& text = CreateText(note.transform(), "Text", PageToast::kPhrase, 26);
  text.raycastTarget = false;
  // Best fit lets a long phrase shrink to stay inside the note, while the cap keeps a short one
  // from growing past 26.
  text.bestFit = true;
  text.maxSize = 26;
  text.color = {1, 1, 1, 1};
  text.rectTransform().Stretch();
  toast.note = note.gameObject();
  toast.text = text;
  return toast;
}

}  // namespace fs
