#pragma once
// A behaviour that writes each lifecycle call it receives into a shared journal.
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/runtime/System.h"

namespace fs::test {

using Journal = std::vector<std::string>;

class Recorder : public Behaviour {
 public:
  explicit Recorder(Journal& journal, std::string label = "") : journal_(journal), label_(std::move(label)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const std::string& what) { journal_.push_back(label_.empty() ? what : label_ + ":" + what); }

 private:
  Journal& journal_;
  std::string label_;
};

/// A system that notes the frame steps it is called at.
class RecordingSystem : public System {
 public:
  explicit RecordingSystem(Journal& journal) : journal_(journal) {}
  void PollInput() override { journal_.push_back("PollInput"); }
  void FixedStep(float) override { journal_.push_back("PhysicsStep"); }
  void Animate(float) override { journal_.push_back("Animate"); }
  void Render() override { journal_.push_back("Render"); }

 private:
  Journal& journal_;
};

}  // namespace fs::test
