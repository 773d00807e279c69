#pragma once

#include "engine/animation/animated_property.h"
#include "engine/animation/state_graph.h"

namespace kerfu {

/// One state of a graph, bound to the objects that its clips drive.
class StatePose {
public:
    StatePose(SceneObject& root, const StateGraph::State& state);

    /// Notes the pose that is there now, to fade from.
    void Enter();

    /// `phase` runs from 0 to 1 through the clips; `presence` from 0 to 1 through the fade.
    void Write(float phase, Vec2 blendPosition, float presence);

private:
    struct Source {
        size_t point;
        const Track* track;
    };

    struct Target {
        AnimatedProperty property;
        std::vector<Source> sources;
        Vec4 fadeFrom;
        size_t writtenKey = 0;
    };

    float TimeIn(const Source& source, float phase) const;
    void WriteMixed(const Target& target, float phase, std::span<const float> weights,
                    float presence) const;

    const StateGraph::State& state;
    std::vector<Target> targets;
};

}  // namespace kerfu
