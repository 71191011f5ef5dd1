/*
 * Checks how long tasks, references, listeners and tweens live when the nodes that own them are
 * destroyed, hidden or paused. Actor offers small coroutines that write to a shared journal, and
 * the tests compare that journal with the exact order expected. Destroy takes effect at the end of
 * the frame, so most tests step on before they look.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "support/runtime_test.h"
#include "support/trees.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Journal = std::vector<std::string>;

class Actor : public Component {
 public:
  Journal* Notes = nullptr;
  Event<> OnPoked;

  // Writes one note a frame, starting with the frame after the call, so the journal shows how far
  // the task got and in which order tasks resumed.
  Task<int> Count(int steps) {
    for (int i = 0; i < steps; ++i) {
      co_await NextFrame();
      Notes->push_back(GetNode().Name);
    }
    co_return steps;
  }

  Task<> Follow(Task<int> other) {
    const int steps = co_await other;
    Notes->push_back(GetNode().Name + " saw " + std::to_string(steps));
  }

  Task<> Fail() {
    co_await NextFrame();
    throw std::runtime_error("it broke");
  }

  Task<> Survive() {
    try {
      co_await Fail();
    } catch (const std::runtime_error&) {
      Notes->push_back("caught");
    }
  }

  // The unnamed parameter lives in the coroutine's frame. Its use count therefore tells whether
  // that frame was freed once the node was gone.
  Task<> DestroySelf(std::shared_ptr<int>) {
    co_await NextFrame();
    GetNode().Destroy();
    co_await NextFrame();
    Notes->push_back("too late");
  }

  Task<> WaitInTurn() {
    co_await EndOfFrame();
    Notes->push_back("end of frame");
    co_await Delay(500ms);
    Notes->push_back("delay");
  }

 protected:
  // Raised in the middle of tearing down, so that a test can see which listeners are still
  // reached.
  void OnDestroy() override { OnPoked.Raise(); }
};

class LifetimeTest : public Testing::RuntimeTest {
 protected:
  Actor& MakeActor(std::string name = "actor") {
    Actor& actor = MakeNode(std::move(name)).Add<Actor>();
    actor.Notes = &Notes;
    return actor;
  }

  Journal Notes;
};

TEST_F(LifetimeTest, ARefReadsNullFromTheEndOfTheFrameAndIsNotFooledByAReusedSlot) {
  const Ref<Actor> ref = MakeActor();
  ref->GetNode().Destroy();
  EXPECT_TRUE(ref);
  Step();
  // The new actor may take the slot of the old one. The old reference must stay null all the same,
  // and so must one from before a relaunch.
  const Ref<Actor> successor = MakeActor();
  EXPECT_FALSE(ref);
  EXPECT_THROW((void)ref->GetNode(), std::logic_error);

  Relaunch();
  const Ref<Actor> reborn = MakeActor();
  EXPECT_FALSE(successor);
}

TEST_F(LifetimeTest, ANodeMayBeDestroyedInsideItsOwnTaskTweenClipOrEvent) {
  auto token = std::make_shared<int>();
  MakeActor().DestroySelf(token);

  Node& tweened = MakeNode();
  // The tween's callback and the animator's listener each hold a copy of the token, like the task
  // above. All copies must be gone for the count to fall back to 1.
  Tween::Value(tweened, 0, 1, 1s, [&tweened, token](float) { tweened.Destroy(); }).OnComplete([&] {
    Notes.push_back("completed");
  });

  auto& animator = MakeNode().Add<Engine::Animator>();
  animator.Clips = Testing::MakeAsset<Engine::ClipSet>(
      R"({"Go": {"Duration": 1, "Events": {"Now": 0, "Later": 0.5}, "Tracks": {"X": [[0, 0], [1, 9]]}}})");
  animator.OnEvent.Add(&animator, [&, token](const std::string& name) {
    Notes.push_back(name);
    animator.GetNode().Destroy();
  });
  animator.Play("Go");

  Event<> event;
  Actor& listener = MakeActor();
  event.Add(&listener, [&] { listener.GetNode().Destroy(); });
  event.Raise();

  // Long enough for the tween to end and for the event at 0.5 s, neither of which may be noted
  // once the nodes are destroyed.
  Run(2s);
  // The listener's node is gone, so this must not call the lambda, which holds a reference to it.
  event.Raise();
  EXPECT_THAT(Notes, ElementsAre("Now"));
  EXPECT_EQ(token.use_count(), 1) << "a frame or a callback was kept";
  EXPECT_THAT(Engine::Scenes::SceneRoot().Children(), IsEmpty());
  EXPECT_THAT(Logged.Problems(), IsEmpty());
}

TEST_F(LifetimeTest, TasksRunInAStableOrderHiddenOrNotAndHandOverInTheSameFrame) {
  Actor& hidden = MakeActor("a");
  hidden.GetNode().SetActive(false);
  // In the second frame a's task ends and its awaiter c goes on at once, before b, which was
  // started later, gets its turn.
  MakeActor("c").Follow(hidden.Count(2));
  MakeActor("b").Count(2);
  Step(2);
  EXPECT_THAT(Notes, ElementsAre("a", "b", "a", "c saw 2", "b"));
}

TEST_F(LifetimeTest, AwaitedWorkOutlivesItsAwaiterButNotTheOtherWayRound) {
  Actor &service = MakeActor("service"), &caller = MakeActor("caller");
  const Task<int> work = service.Count(2);
  caller.Follow(work);
  // The work belongs to service, so it runs to its end although the only actor awaiting it is
  // gone.
  caller.GetNode().Destroy();
  EXPECT_EQ(Await(work), 2);

  const Task<> orphan = MakeActor("orphan").Follow(service.Count(5));
  // Count still gets its turn in the frame in which its node is destroyed, which gives the third
  // note. The orphan then ends without one, since its result can never come.
  service.GetNode().Destroy();
  Step(4);
  EXPECT_FALSE(orphan.IsRunning());
  EXPECT_THAT(Notes, ElementsAre("service", "service", "service"));
}

// A free function, so no component owns its task. Such a task depends on whoever awaits it.
Task<int> PassOn(Task<int> inner) { co_return co_await inner; }

TEST_F(LifetimeTest, AChainOfOwnerlessTasksEndsWithTheOwnerAtItsTop) {
  const Task<int> innermost = Engine::Signal<int>().Wait();
  Actor& actor = MakeActor();
  // Only Follow at the top has an owner. Destroying the actor has to end the tasks below it, down
  // to the innermost, whose signal is never raised.
  actor.Follow(PassOn(PassOn(innermost)));
  actor.GetNode().Destroy();
  Step(2);
  EXPECT_FALSE(innermost.IsRunning());
}

TEST_F(LifetimeTest, AnExceptionIsLoggedOnlyWhenNobodyAwaitsIt) {
  MakeActor().Survive();
  Step(2);
  EXPECT_THAT(Notes, ElementsAre("caught"));
  EXPECT_THAT(Logged.Problems(), IsEmpty());

  // The returned task is dropped, so the exception has nobody to reach and goes to the log.
  MakeActor().Fail();
  Step(2);
  EXPECT_THAT(Logged.Problems(), ElementsAre("Exception: it broke"));
}

TEST_F(LifetimeTest, DelaysCountGameTimeWhichStandsStillWhilePaused) {
  MakeActor().WaitInTurn();
  Step();
  EXPECT_THAT(Notes, ElementsAre("end of frame"));
  Runtime->SetFocus(false);
  Run(5s);
  Runtime->SetFocus(true);
  // The 500 ms delay takes thirty default steps. The 5 s without focus count for nothing, so the
  // 29th is still too early and the 30th is due.
  Step(29);
  EXPECT_EQ(Notes.size(), 1u);
  Step();
  EXPECT_EQ(Notes.back(), "delay");
}

TEST_F(LifetimeTest, ListenersMayChangeTheListWhileItIsRaised) {
  Event<> event;
  Actor &removed = MakeActor(), &added = MakeActor();
  event.AddOnce(this, [&] {
    Notes.push_back("first");
    // This listener has not been called yet in the current raise and must now be skipped. The one
    // added next waits for the second raise, in which the one-time listener no longer takes part.
    event.Remove(&removed);
    event.Add(&added, [&] { Notes.push_back("added"); });
  });
  event.Add(&removed, [&] { Notes.push_back("removed"); });
  event.Raise();
  event.Raise();
  EXPECT_THAT(Notes, ElementsAre("first", "added"));
}

TEST_F(LifetimeTest, WhatIsTornDownTogetherHearsNoMoreEvents) {
  Actor &dying = MakeActor(), &sibling = MakeActor(), &kept = MakeActor();
  kept.GetNode().KeepAcrossScenes();
  dying.OnPoked.Add(&sibling, [&] { Notes.push_back("sibling"); });
  dying.OnPoked.Add(&kept, [&] { Notes.push_back("kept"); });
  // Ends the whole runtime. The sibling goes together with the dying actor and hears nothing; the
  // kept actor is not part of that group and is still called.
  Runtime.reset();
  EXPECT_THAT(Notes, ElementsAre("kept"));
}

}  // namespace
