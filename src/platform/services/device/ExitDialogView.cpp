/*
 * Builds the dialog under one canvas root and treats a set root reference as meaning it is open.
 * The buttons only pass true or false to the callback, so the owner must call Close to remove the
 * dialog.
 */
#include "platform/services/device/ExitDialogView.h"

#include "platform/runtime/Runtime.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widgets.h"

namespace fs {
namespace {
const glm::vec4 kDim{0, 0, 0, 0.6f};
const glm::vec4 kBox{0.12f, 0.13f, 0.16f, 1};
}  // namespace

ExitDialogView::ExitDialogView(std::function<void(bool)> onAnswer) : onAnswer_(std::move(onAnswer)) {}

ExitDialogView::~ExitDialogView() {
  if (Runtime::Exists() && root_) Destroy(*root_);
}

void ExitDialogView::Open() {
  // A second Open keeps the existing dialog, and without a UI system nothing is built.
  if (root_ || !Runtime::Get().GetSystem<UiSystem>()) return;
  Canvas& canvas = CreateCanvas("ExitDialog", kSortOrder);
  SceneObject& root = canvas.gameObject();
  KeepAcrossScenes(root);
  root_ = root;

  CreatePanel(root.transform(), "ExitDialogDim", kDim);
  Image& box = CreateImage(root.transform(), "ExitDialogBox", kBox, Image::Shape::RoundedRect);
  box.rectTransform().Place({0.5f, 0.5f}, {0, 0}, {560, 280});
  Text& question = CreateText(box.transform(), "ExitDialogText", "Do you want to exit the game?", 32);
  question.rectTransform().Place({0.5f, 1}, {0, -80}, {520, 80});
  Button& yes = CreateButton(box.transform(), "ExitDialogYes", "Yes");
  // Offsets of -120 and 120 with widths of 200 leave a gap of 40 between the two buttons.
  yes.rectTransform().Place({0.5f, 0}, {-120, 70}, {200, 64});
  yes.onClick.AddListener([this] { onAnswer_(true); });
  Button& no = CreateButton(box.transform(), "ExitDialogNo", "No");
  no.rectTransform().Place({0.5f, 0}, {120, 70}, {200, 64});
  no.onClick.AddListener([this] { onAnswer_(false); });
}

void ExitDialogView::Close() {
  if (root_) Destroy(*root_);
  // Clearing the reference lets the next Open build a new dialog.
  root_.Reset();
}

}  // namespace fs
