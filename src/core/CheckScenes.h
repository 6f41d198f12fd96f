#pragma once
// A component that lives across every scene change and unloads additive scenes by name.
#include <string_view>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class CheckScenes : public Behaviour {
 public:
  static inline Ref<CheckScenes> instance;

  /// The first one to start stays for the rest of the run; later ones destroy their object.
  void Start() override;
  /// Unloads the named loaded scene at the end of this frame.
  void UnLoadScene(std::string_view sceneName);
};

}  // namespace fs
