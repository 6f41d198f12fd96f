#pragma once
// The native exit dialog's widgets: a dimmed screen with the question and two buttons,
// "ExitDialogYes" and "ExitDialogNo", on a canvas above the game's. Made when the dialog opens
// and removed when it closes, and only in runs that have a UI.
#include <functional>

#include "platform/object/Ref.h"

namespace fs {

class SceneObject;

class ExitDialogView {
 public:
  static constexpr int kSortOrder = 900;

  /// `onAnswer(quit)` runs (main thread) when a button is pressed.
  explicit ExitDialogView(std::function<void(bool quit)> onAnswer);
  ~ExitDialogView();
  ExitDialogView(const ExitDialogView&) = delete;
  ExitDialogView& operator=(const ExitDialogView&) = delete;

  void Open();
  void Close();

 private:
  std::function<void(bool)> onAnswer_;
  Ref<SceneObject> root_;
};

}  // namespace fs
