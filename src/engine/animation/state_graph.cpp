/*
 * Loads the states and transitions of an animator and works out how a state's clips are blended.
 * FromData brings a state with a single clip into the form of a blend and checks clips and names,
 * so that the code that plays a graph can use them without checks of its own. OfClip builds the
 * same form directly.
 */
#include "engine/animation/state_graph.h"

#include <numeric>

#include "engine/animation/clip.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

// Animator dereferences what Find returns for `to` and `next`, so a wrong name has to fail while
// loading. Triggers aren't checked, as they may be called anything.
void CheckStateNames(const StateGraph& graph, const DataNode& node) {
    const auto check = [&](const std::string& name) {
        if (!graph.Find(name)) node.Fail("there is no state \"" + name + "\"");
    };
    for (const StateGraph::State& state : graph.states) {
        if (!state.next.empty()) check(state.next);
    }
    for (const StateGraph::Transition& transition : graph.transitions) {
        std::ranges::for_each(transition.from, check);
        check(transition.to);
    }
}

}  // namespace

void StateGraph::BlendPoint::Declare(Fields<BlendPoint>& type) {
    type.Field("at", &BlendPoint::at).Field("clip", &BlendPoint::clip);
}

void StateGraph::State::Declare(Fields<State>& type) {
    type.Field("name", &State::name)
        .Field("clip", &State::clip)
        .Field("blend", &State::blend)
        .Field("blendX", &State::blendX)
        .Field("blendY", &State::blendY)
        .Field("speed", &State::speed)
        .Field("fade", &State::fade)
        .Field("next", &State::next);
}

void StateGraph::Transition::Declare(Fields<Transition>& type) {
    type.Field("from", &Transition::from)
        .Field("to", &Transition::to)
        .Field("trigger", &Transition::trigger)
        .Field("when", &Transition::when);
}

std::vector<float> StateGraph::State::Weights(Vec2 position) const {
    // Each point's weight falls from 1 to 0 on the way to any other; the steepest fall counts.
    std::vector<float> weights;
    for (const BlendPoint& point : blend) {
        float weight = 1;
        for (const BlendPoint& other : blend) {
            const Vec2 way = other.at - point.at;
            // Points at the same place have no way between them, and its length of zero would be
            // divided by.
            if (way == Vec2(0)) continue;
            // With points at (0, 0) and (1, 0) and the position (0.25, 0), the first point gets 1
            // - 0.25 = 0.75 and the second 1 - 0.75 = 0.25.
            weight = std::min(weight, 1 - glm::dot(position - point.at, way) / LengthSquared(way));
        }
        weights.push_back(std::max(weight, 0.0f));
    }
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    // The total is not zero when there are points: the one nearest to the position is at most
    // halfway to any other, so it keeps a weight of at least 0.5.
    for (float& weight : weights) weight /= total;
    return weights;
}

std::shared_ptr<StateGraph> StateGraph::LoadResource(const std::string& path) {
    const auto file = DataNode::Open(path + ".animator.json");
    return file ? FromData(*file) : nullptr;
}

std::shared_ptr<StateGraph> StateGraph::FromData(const DataNode& node) {
    node.AllowOnly({"states", "transitions"});
    auto graph = std::make_shared<StateGraph>();
    ReadValue(node["states"], graph->states);
    if (const auto transitions = node.Find("transitions"))
        ReadValue(*transitions, graph->transitions);
    if (graph->states.empty()) node.Fail("there must be a state");
    for (State& state : graph->states) {
        // A clip replaces any blend given beside it. A state with neither is valid and keeps an
        // empty blend.
        if (state.clip) state.blend = {{{}, state.clip}};
        for (const BlendPoint& point : state.blend) {
            if (!point.clip) node.Fail("a blend point of \"" + state.name + "\" has no clip");
        }
    }
    CheckStateNames(*graph, node);
    return graph;
}

std::shared_ptr<StateGraph> StateGraph::OfClip(std::shared_ptr<Clip> clip) {
    auto graph = std::make_shared<StateGraph>();
    graph->states.push_back({.name = "Default", .clip = clip, .blend = {{{}, clip}}});
    return graph;
}

// Of several states with the same name the first is found. The pointer leads into `states`, so it
// holds only while that vector is unchanged.
const StateGraph::State* StateGraph::Find(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? nullptr : &*found;
}

}  // namespace kerfu
