#pragma once

#include <map>
#include <set>

#include "engine/animation/state_graph.h"
#include "engine/scene/component.h"

namespace kerfu {

class StatePose;

/// Plays a `StateGraph` ("graph") or a single `Clip` ("clip") on its object and those below it,
/// between the updates and the late updates.
///
/// A state that has played through stops writing, and a property keeps its value when the next
/// state doesn't drive it. Deactivating the object resets state and parameters; disabling only
/// halts.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;
    static void Declare(Fields<Animator>& type);

    bool HasController() const { return graph || clip; }

    /// Jumps into a state, without a fade; `phase` runs from 0 to 1 through it. The pose follows at
    /// the next evaluation.
    void Play(std::string_view state, float phase = 0);

    /// Advances now and writes the pose. With 0 seconds no event fires.
    void Evaluate(float seconds);

    std::string_view CurrentState() const;
    /// 1 when the current state has played through; a loop counts on.
    float Phase() const { return phase; }

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    /// Stays set until a transition takes it.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name) { triggers.erase(name); }

    /// Evaluates every enabled animator for this frame.
    static void UpdateAll();

    float speed = 1;
    /// Keeps playing while the game is paused or slowed.
    bool unscaledTime = false;

private:
    using State = StateGraph::State;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void PlayFromStart(const std::string& state) { Play(state); }
    void Bind();
    void Enter(const State& state);
    void TakeTransition();
    bool Allows(const StateGraph::Transition& transition) const;
    void FireEvents(const Clip& timing, float from, float to);
    StatePose& Pose();

    std::shared_ptr<StateGraph> graph;
    std::shared_ptr<Clip> clip;

    std::vector<StatePose> poses;
    const State* current = nullptr;
    float phase = 0;
    float fadeLeft = 0;
    bool playedThrough = false;
    bool poseIsFinal = false;
    /// Counts changes of state, so that a step notices when one of its own events caused one.
    uint32_t entries = 0;
    bool listed = false;
    std::map<std::string, float, std::less<>> parameters;
    std::set<std::string> triggers;
};

}  // namespace kerfu
