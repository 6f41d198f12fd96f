/*
 * Checks how routines wait, nest and stop, and how delayed calls follow their owner. Each test
 * puts a behaviour on an object, starts coroutines on it and steps the runtime by frames or
 * seconds, then compares counters or a trace that the coroutines wrote. Routines belong to the
 * behaviour that started them, so deactivating or destroying its object ends them too. The
 * expected counts rest on a fixed frame of 1/60 second.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"
#include "support/RuntimeTest.h"

namespace fs::test {
namespace {

class RoutineTest : public RuntimeTest {};

struct Host : Behaviour {
  int scaledTicks = 0;
  int realTicks = 0;
  int steps = 0;
  std::vector<std::string> trace;

  Routine Scaled() {
    co_await Seconds(1);
    ++scaledTicks;
  }
  Routine Real() {
    co_await RealSeconds(1);
    ++realTicks;
  }
  // Has no end of its own, so its count rises by one a frame until something stops it; a stop that
  // fails shows up as extra steps.
  Routine Counter() {
    for (;;) {
      co_await NextFrame();
      ++steps;
    }
  }
  // The label is taken by value because it is read again after the wait. A reference would dangle
  // once the caller's temporary string was gone.
  Routine Child(std::string label) {
    trace.push_back(label + " begins");
    co_await Seconds(0.5);
    trace.push_back(label + " ends");
  }
  Routine Parent() {
    trace.push_back("parent begins");
    co_await Child("child");
    trace.push_back("parent goes on");
  }
};

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroWhileRealWaitsEnd) {
  auto& h = CreateObject("host").AddComponent<Host>();
  StepFrames(1);
  h.StartRoutine(h.Scaled());
  h.StartRoutine(h.Real());
  Time::SetTimeScale(0);
  // Three real seconds pass while scaled time stands still, so only the one-second real wait can
  // end.
  Step(3);
  EXPECT_EQ(h.scaledTicks, 0);
  EXPECT_EQ(h.realTicks, 1);
  Time::SetTimeScale(1);
  // The scaled wait still has its whole second to go; the extra 0.05 is a margin of three frames.
  Step(1.05);
  EXPECT_EQ(h.scaledTicks, 1);
}

TEST_F(RoutineTest, SecondsEndOnTheFrameTheTimeIsReached) {
  auto& h = CreateObject("host").AddComponent<Host>();
  StepFrames(1);
  h.StartRoutine(h.Scaled());
  // 59 frames make 59/60 of a second, just short of the wait; the 60th frame reaches it.
  StepFrames(59);
  EXPECT_EQ(h.scaledTicks, 0);
  StepFrames(1);
  EXPECT_EQ(h.scaledTicks, 1);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItToItsEnd) {
  auto& h = CreateObject("host").AddComponent<Host>();
  StepFrames(1);
  h.StartRoutine(h.Parent());
  // No frame has passed since the start: the body runs at once up to its first real wait, which
  // lies inside the awaited child.
  EXPECT_EQ(h.trace, (std::vector<std::string>{"parent begins", "child begins"}));
  Step(0.6);
  EXPECT_EQ(h.trace, (std::vector<std::string>{"parent begins", "child begins", "child ends", "parent goes on"}));
}

TEST_F(RoutineTest, StopByHandleByNameAndAll) {
  auto& h = CreateObject("host").AddComponent<Host>();
  StepFrames(1);
  RoutineHandle a = h.StartRoutine(h.Counter());
  h.StartRoutine("named", h.Counter());
  StepFrames(2);
  // Two counters over two frames give 4. After the first is stopped, one more frame adds 1 from
  // the named one, giving 5.
  EXPECT_EQ(h.steps, 4);
  h.StopRoutine(a);
  EXPECT_FALSE(a.IsRunning());
  StepFrames(1);
  EXPECT_EQ(h.steps, 5);
  EXPECT_TRUE(h.IsRoutineRunning("named"));
  h.StopRoutine("named");
  StepFrames(1);
  EXPECT_EQ(h.steps, 5);
  h.StartRoutine(h.Counter());
  h.StartRoutine(h.Counter());
  h.StopAllRoutines();
  StepFrames(2);
  EXPECT_EQ(h.steps, 5);
}

TEST_F(RoutineTest, DeactivationStopsTheObjectsRoutinesAndRunsOnDisable) {
  struct Watched : Host {
    int disabled = 0;
    void OnDisable() override { ++disabled; }
  };
  SceneObject& parent = CreateObject("parent");
  auto& h = CreateObject("child", &parent.transform()).AddComponent<Watched>();
  StepFrames(1);
  h.StartRoutine(h.Counter());
  StepFrames(2);
  parent.SetActive(false);  // the parent's deactivation reaches the child
  EXPECT_EQ(h.disabled, 1);
  StepFrames(3);
  parent.SetActive(true);
  StepFrames(3);
  EXPECT_EQ(h.steps, 2);  // stopped routines do not come back with the object
  // A default handle stands for no routine, so a differing one shows that the reactivated object
  // accepts new routines.
  EXPECT_FALSE(h.StartRoutine(h.Counter()) == RoutineHandle{});
}

TEST_F(RoutineTest, RoutineCanStopItselfAndItsOwnerMidStep) {
  struct SelfStopper : Behaviour {
    int after = 0;
    Routine Run() {
      co_await NextFrame();
      gameObject().SetActive(false);  // stops this very routine while it runs
      ++after;                        // the rest of this step still runs ...
      co_await NextFrame();
      ++after;                        // ... but it never resumes
    }
  };
  auto& s = CreateObject("s").AddComponent<SelfStopper>();
  StepFrames(1);
  s.StartRoutine(s.Run());
  StepFrames(3);
  EXPECT_EQ(s.after, 1);
  // The stopped routine must also leave the runtime's own list, not merely cease to resume.
  EXPECT_EQ(Runtime::Get().routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, UntilAndWaitFor) {
  auto& h = CreateObject("host").AddComponent<Host>();
  StepFrames(1);
  bool ready = false;
  int resumed = 0;
  struct Waiter : Behaviour {};
  auto& w = CreateObject("w").AddComponent<Waiter>();
  StepFrames(1);
  // The captures live in the lambda object, not in the coroutine frame. The lambda therefore has
  // to be a named local that outlives the routine; called as a temporary, it would leave the
  // resumed body with dangling captures.
  auto waitReady = [&]() -> Routine {
    co_await Until([&] { return ready; });
    ++resumed;
  };
  w.StartRoutine(waitReady());
  RoutineHandle child = h.StartRoutine(h.Child("c"));
  auto waitChild = [&]() -> Routine {
    // Waits through a handle for a routine that already runs on another behaviour, instead of
    // starting one by awaiting it.
    co_await WaitFor(child);
    ++resumed;
  };
  w.StartRoutine(waitChild());
  // Five frames are about 0.08 seconds, too short for the child's half second, and the flag is
  // still false, so neither waiter moves.
  StepFrames(5);
  EXPECT_EQ(resumed, 0);
  ready = true;
  StepFrames(1);
  EXPECT_EQ(resumed, 1);
  Step(0.5);
  EXPECT_EQ(resumed, 2);
}

TEST_F(RoutineTest, DelayedCallsRepeatAndCancelByName) {
  struct Caller : Behaviour {};
  auto& c = CreateObject("c").AddComponent<Caller>();
  StepFrames(1);
  int once = 0, repeated = 0, cancelled = 0;
  c.Invoke("once", 0.5f, [&] { ++once; });
  // The first number is the delay before the first call and the second the interval after it. A
  // fifth call would be due at 1.1, beyond the second stepped below.
  c.InvokeRepeating("tick", 0.1f, 0.25f, [&] { ++repeated; });
  c.Invoke("never", 0.5f, [&] { ++cancelled; });
  EXPECT_TRUE(c.IsInvoking("never"));
  c.CancelInvoke("never");
  EXPECT_FALSE(c.IsInvoking("never"));
  Step(1.0);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(repeated, 4);  // 0.1, 0.35, 0.6, 0.85
  // Without a name this cancels every pending call of the behaviour, the repeating one included.
  c.CancelInvoke();
  Step(1.0);
  EXPECT_EQ(repeated, 4);
}

TEST_F(RoutineTest, DelayedCallsDieWithTheirOwner) {
  struct Caller : Behaviour {};
  SceneObject& o = CreateObject("c");
  auto& c = o.AddComponent<Caller>();
  StepFrames(1);
  int fired = 0;
  c.Invoke("later", 0.2f, [&] { ++fired; });
  // The call is still 0.2 seconds away here, so a count of zero shows that destroying the owner
  // dropped it.
  Destroy(o);
  Step(0.5);
  EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace fs::test
