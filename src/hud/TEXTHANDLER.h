#pragma once
// The rotating tips line of the loading and pause screens; it follows game time, so it holds
// still while the game is frozen.
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Text;

class TEXTHANDLER : public Behaviour {
 public:
  Ref<Text> text;

  void Start() override;

 private:
  Routine ShowTips();
};

}  // namespace fs
