/*
 * Plays states over time. Each frame UpdateAll evaluates the enabled animators, and Evaluate takes
 * at most one transition, moves the phase on, writes the pose and then fires the events that the
 * step passed. Bind makes one pose for each state, in the graph's order, so that a state's index
 * finds its pose. Writing a pose or calling an event can lead back into Enter or OnDisable; both
 * raise entries, which tells the running step to fire nothing more.
 */
#include "engine/animation/animator.h"

#include <fmt/core.h>

#include "engine/animation/clip.h"
#include "engine/animation/state_pose.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/lifecycle.h"

namespace kerfu {
namespace {

// Seconds. A hitch, such as loading a scene, must not swallow an unscaled animation whole.
constexpr float MAX_UNSCALED_STEP = 0.1f;

std::vector<Handle<Animator>> enabledAnimators;

}  // namespace

KERFU_COMPONENT(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Declare(Fields<Animator>& type) {
    type.Order(-1000)
        .Field("graph", &Animator::graph)
        .Field("clip", &Animator::clip)
        .Field("speed", &Animator::speed)
        .Field("unscaledTime", &Animator::unscaledTime)
        .Method("Play", &Animator::PlayFromStart)
        .Method("SetTrigger", &Animator::SetTrigger);
}

void Animator::OnCreate() {
    Bind();
}

void Animator::OnEnable() {
    // An entry stays listed until the next sweep in UpdateAll, so disabling and enabling in
    // between doesn't add the animator twice.
    if (!std::exchange(listed, true)) enabledAnimators.emplace_back(this);
    poseIsFinal = false;
}

void Animator::OnDisable() {
    // While the object is still active, only the component was switched off, and the state is kept
    // to go on from.
    if (Object()->IsActive()) return;
    current = nullptr;
    ++entries;
    parameters.clear();
    triggers.clear();
}

void Animator::UpdateAll() {
    std::erase_if(enabledAnimators, [](Animator* animator) {
        if (animator) animator->listed = animator->IsActiveAndEnabled();
        return !animator || !animator->listed;
    });
    // By index: an animator that another one wakes gets its first pose in the same frame.
    for (size_t i = 0; i < enabledAnimators.size(); ++i) {
        Animator& animator = *enabledAnimators[i];
        if (!animator.IsActiveAndEnabled()) continue;
        const float seconds = animator.unscaledTime
                                  ? std::min(Time::UnscaledDelta(), MAX_UNSCALED_STEP)
                                  : Time::Delta();
        Lifecycle::Protected(animator, [&] { animator.Evaluate(seconds); });
    }
}

// Can be called again at any time, since it returns once there are poses. A graph wins over a clip
// when both are set.
void Animator::Bind() {
    if (!graph && clip) graph = StateGraph::OfClip(clip);
    if (!graph || !poses.empty()) return;
    try {
        for (const State& state : graph->states) poses.emplace_back(*Object(), state);
    } catch (...) {
        // Reported once; from then on the animator has nothing to play.
        poses.clear();
        graph = nullptr;
        clip = nullptr;
        throw;
    }
}

void Animator::Play(std::string_view name, float startPhase) {
    Bind();
    const State* state = graph ? graph->Find(name) : nullptr;
    if (!state) {
        throw ResourceError(fmt::format("\"{}\" has no state \"{}\"", Object()->Path(), name));
    }
    Enter(*state);
    // Enter sets the phase to 0 and starts the fade, so both are overwritten only after it.
    phase = startPhase;
    fadeLeft = 0;
}

std::string_view Animator::CurrentState() const {
    return current ? std::string_view(current->name) : std::string_view();
}

void Animator::SetFloat(std::string_view name, float value) {
    parameters[std::string(name)] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
}

void Animator::SetTrigger(const std::string& name) {
    triggers.insert(name);
}

StatePose& Animator::Pose() {
    return poses[current - graph->states.data()];
}

void Animator::Enter(const State& state) {
    current = &state;
    ++entries;
    phase = 0;
    fadeLeft = state.fade;
    playedThrough = poseIsFinal = false;
    Pose().Enter();
}

bool Animator::Allows(const StateGraph::Transition& transition) const {
    const auto& from = transition.from;
    if (!from.empty() && std::ranges::find(from, current->name) == from.end()) return false;
    // Without a trigger, a transition into the current state is refused, or it would restart that
    // state at every evaluation. With one, a state can restart itself.
    if (transition.trigger.empty() ? transition.to == current->name
                                   : !triggers.contains(transition.trigger)) {
        return false;
    }
    return std::ranges::all_of(transition.when, [this](const auto& condition) {
        return GetBool(condition.first) == condition.second;
    });
}

void Animator::TakeTransition() {
    for (const StateGraph::Transition& transition : graph->transitions) {
        if (!Allows(transition)) continue;
        triggers.erase(transition.trigger);
        return Enter(*graph->Find(transition.to));
    }
    for (const std::string& trigger : triggers) {
        const auto& transitions = graph->transitions;
        if (std::ranges::count(transitions, trigger, &StateGraph::Transition::trigger)) continue;
        const State* state = graph->Find(trigger);
        // The state is looked up first and the name copied, because trigger refers to the very
        // element that is erased.
        triggers.erase(std::string(trigger));
        if (state) Enter(*state);
        return;
    }
    if (playedThrough && !current->next.empty()) Enter(*graph->Find(current->next));
}

void Animator::Evaluate(float seconds) {
    Bind();
    if (!graph) return;
    if (!current) Enter(graph->states.front());
    TakeTransition();
    // A state without clips is through at once, but its next state follows only at the coming
    // evaluation, because TakeTransition has already run.
    if (current->blend.empty()) playedThrough = poseIsFinal = true;
    if (poseIsFinal) return;

    const Clip& timing = *current->blend.front().clip;
    const float step = seconds * speed * current->speed;
    const float from = phase;
    const bool wasPlayedThrough = playedThrough;
    if (step > 0) {
        // A step of 0.5 seconds in a looping clip of 2 seconds takes the phase from 0.9 to 1.15,
        // which is written as 0.15. A clip without length is through after one step.
        phase = timing.length > 0 ? phase + step / timing.length : 1;
        if (!timing.loops) phase = std::min(phase, 1.0f);
        playedThrough = phase >= 1;
    }
    fadeLeft = std::max(fadeLeft - seconds, 0.0f);
    // A blend of several clips is never final, because its parameters can still change the pose.
    poseIsFinal = playedThrough && !timing.loops && fadeLeft == 0 && current->blend.size() == 1;

    const uint32_t entry = entries;
    Pose().Write(timing.loops ? Repeat(phase, 1) : phase,
                 {GetFloat(current->blendX), GetFloat(current->blendY)},
                 fadeLeft > 0 ? SmoothStep(1, 0, fadeLeft / current->fade) : 1);
    // Without the last check, a finished clip that doesn't loop would fire the events at its end
    // again.
    if (entry == entries && step > 0 && (timing.loops || !wasPlayedThrough)) {
        FireEvents(timing, from, phase);
    }
}

// Takes in `from` but not `to`, so that an event on the border between two steps fires once. At
// the end of a clip that doesn't loop no step follows, so there an event at phase 1 is let in.
void Animator::FireEvents(const Clip& timing, float from, float to) {
    const uint32_t entry = entries;
    const bool reachedEnd = !timing.loops && to >= 1;
    const int lastRound = timing.loops ? FloorToInt(to) : 0;
    // An event at the full length of a loop lies at round + 1, so the round before is searched
    // too: in a step from 2.0 to 2.1, round 1 has it at 2.0. Round -1 is skipped, or that event
    // would fire at the very start.
    for (int round = timing.loops ? FloorToInt(from) - 1 : 0; round <= lastRound; ++round) {
        for (const Clip::Event& event : timing.events) {
            const float at = static_cast<float>(round) + InverseLerp(0, timing.length, event.time);
            if (round < 0 || at < from || (at >= to && !reachedEnd)) continue;
            if (SceneObject* receiver = Object()->Find(event.path)) {
                receiver->SendMessage(event.method, event.argument);
            }
            if (entry != entries) return;
        }
    }
}

}  // namespace kerfu
