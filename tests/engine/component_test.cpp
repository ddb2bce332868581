/*
 * Checks the life cycle of a component and what becomes of its routines, tweens, handlers and
 * delayed calls when it is disabled or destroyed. Probe writes each callback and routine step into
 * one static string, and the tests compare that string after stepping frames. It is static so that
 * it can still be read after the probe is gone. Started() gives a probe whose start-up entries
 * have been cleared, and Trace() empties the string as it reads it.
 */
#include "engine/component.h"

#include "support/client_test.h"

namespace Corvane {
namespace {

class Probe : public Component, public SceneInstance<Probe> {
public:
    static inline std::string trace;

    // Writes before it waits, so Count(5) shows "12" after 1.5 seconds, and Count(0) ends without
    // waiting at all.
    Routine Count(int upTo) {
        for (int i = 1; i <= upTo; ++i) {
            trace += std::to_string(i);
            co_await Seconds(1);
        }
    }
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("a misdeal");
    }
    // "end" appears only if the routine outlives after(), so its absence shows that the routine
    // was stopped there.
    Routine Run(std::function<Routine()> inner, Action after) {
        co_await inner();
        after();
        co_await NextFrame();
        trace += "end";
    }

    Action onEnable;

protected:
    void Awake() override { trace += "awake "; }
    void OnEnable() override {
        trace += "enable ";
        if (onEnable) onEnable();
    }
    void Start() override { trace += "start "; }
    void OnDisable() override { trace += "disable "; }
    void OnDestroy() override { trace += "destroy "; }
};

class Components : public ClientTest {
protected:
    Components() { Probe::trace.clear(); }

    Probe* Started() {
        auto* probe = Component::Create<Probe>(parent);
        // Start() runs on the frame after creation, so one frame has to pass before the trace is
        // cleared.
        StepFrame();
        Probe::trace.clear();
        return probe;
    }
    static std::string Trace() { return std::exchange(Probe::trace, {}); }

    QQuickItem* parent = Component::Create<Component>(Stage::Instance().SceneLayer());
};

// Under a hidden parent just Awake runs. Enabling follows at once when the parent is shown, Start
// waits for the next frame and is not repeated after hiding and showing. Destroy makes its
// callbacks immediately, but the object itself stays until the next frame.
TEST_F(Components, FollowTheirParentThroughTheirLife) {
    parent->setVisible(false);
    const QPointer probe = Component::Create<Probe>(parent);
    StepFrame();
    EXPECT_EQ(Trace(), "awake ");

    parent->setVisible(true);
    EXPECT_EQ(Trace(), "enable ");
    StepFrame();
    parent->setVisible(false);
    parent->setVisible(true);
    StepFrame();
    EXPECT_EQ(Trace(), "start disable enable ");

    Component::Destroy(parent);
    EXPECT_EQ(Trace(), "disable destroy ");
    EXPECT_FALSE(Probe::IsActive());
    EXPECT_TRUE(probe);
    StepFrame();
    EXPECT_FALSE(probe);
}

TEST_F(Components, MayHideThemselvesWhileBeingEnabled) {
    Probe* probe = Started();
    probe->SetActive(false);
    // Set after the first SetActive(false), so the nested call happens inside the OnEnable of the
    // next line.
    probe->onEnable = [=] { probe->SetActive(false); };
    probe->SetActive(true);
    EXPECT_EQ(Trace(), "disable enable disable ");
    EXPECT_FALSE(probe->IsActiveInHierarchy());
}

// The routine writes 1 and 2 before it is stopped at 1.5 seconds. The event goes unheard, while
// the call due at 3 seconds still arrives.
TEST_F(Components, DisablingStopsRoutinesAndEnabledHandlersButNotDelayedCalls) {
    Probe* probe = Started();
    Event<> event;
    event.AddWhileEnabled(probe, [] { Probe::trace += "heard "; });
    probe->StartRoutine(probe->Count(5));
    probe->Invoke("Late", 3, [] { Probe::trace += "late"; });
    Step(1.5);
    probe->SetActive(false);
    event.Raise();
    Step(5);
    EXPECT_EQ(Trace(), "12disable late");
}

// The destroying call comes from a routine, a tween update and a repeating call in turn. The probe
// must stay usable until that call returns, hence the setX afterwards. "on " appears once and
// "end" not at all, so nothing resumes or repeats.
TEST_F(Components, MayBeDestroyedInsideTheirOwnCalls) {
    const std::function<void(Probe*, Action)> ways[] = {
        [](Probe* probe, Action die) { probe->StartRoutine(probe->Run([=] { return probe->Count(0); }, die)); },
        [](Probe* probe, Action die) { probe->Animate(probe).Fade(0, 1).OnUpdate(die).OnComplete([] { FAIL(); }); },
        [](Probe* probe, Action die) { probe->InvokeRepeating("Tick", 0.1, 0.1, die); },
    };
    for (const auto& way : ways) {
        Probe* probe = Started();
        way(probe, [probe] {
            Component::Destroy(probe);
            probe->setX(1);
            Probe::trace += "on ";
        });
        Step(2);
        EXPECT_EQ(Trace(), "disable destroy on ");
    }
}

// The caller itself is alive, but the routine it awaits belongs to the card. With the card
// destroyed, the caller's routine ends too instead of waiting forever or going on to after().
TEST_F(Components, ARoutineEndsWithTheObjectWhoseRoutineItAwaits) {
    Probe* caller = Started();
    Probe* card = Started();
    const TaskHandle routine = caller->StartRoutine(caller->Run([=] { return card->Count(5); }, [] { FAIL(); }));
    Step(1.5);
    Component::Destroy(card);
    Step(5);
    EXPECT_EQ(Trace(), "12disable destroy ");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Components, ARoutineMayStopItself) {
    Probe* probe = Started();
    probe->StartRoutine(probe->Run([=] { return probe->Count(2); }, [=] { probe->StopAllRoutines(); }));
    Step(5);
    EXPECT_EQ(Trace(), "12");
}

// One failure comes from a routine and one from a delayed call, so two are logged, and the
// counting routine still finishes.
TEST_F(Components, AFailureEndsItsOwnRoutineAndNothingElse) {
    AllowError("a misdeal");
    Probe* probe = Started();
    probe->StartRoutine(probe->Run([=] { return probe->Fail(); }, [] { FAIL(); }));
    probe->Invoke("Fail", 0, [] { throw std::runtime_error("a misdeal"); });
    probe->StartRoutine(probe->Count(2));
    Step(3);
    EXPECT_EQ(Trace(), "12");
    EXPECT_EQ(CountLogged("a misdeal"), 2);
}

TEST_F(Components, DelayedCallsRunInOrderOfTimeAndKeepTheirBeat) {
    Probe* probe = Started();
    probe->Invoke("B", 0.002, [] { Probe::trace += "b"; });
    probe->Invoke("A", 0.001, [] { Probe::trace += "a"; });
    probe->Invoke("Never", 0.5, [] { FAIL(); });
    int beats = 0;
    probe->InvokeRepeating("Beat", 1, 1, [&] { ++beats; });
    probe->CancelInvoke("Never");
    // A beat timed from the frame in which it ran, not from when it was due, would slip a little
    // each time. Over 6260 frames that would cost a beat, so exactly 100 are expected.
    for (int frame = 0; frame < 6260; ++frame) StepFrame();
    EXPECT_EQ(Trace(), "ab");
    EXPECT_EQ(beats, 100);
    EXPECT_FALSE(probe->IsInvoking("A"));
    EXPECT_TRUE(probe->IsInvoking("Beat"));
}

}  // namespace
}  // namespace Corvane
