#pragma once
// The frame-rate readout: the average frame rate over each interval, coloured red below 10,
// yellow below 30 and green from 30 up. One lives for the whole run.
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Text;

class FPSDisplay : public Behaviour {
 public:
  static inline Ref<FPSDisplay> instance;

  /// Seconds between readings.
  float updateInterval = 0.5f;
  Ref<Text> fpsText;
  float accum = 0;
  int frames = 0;
  float timeleft = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace fs
