#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace kerfu {

class DataNode;
struct Clip;

template <class T>
class Fields;

/// The states of an `Animator` and the ways between them. In place, or in `<path>.animator.json`:
///
///     { "states": [                                       // it starts in the first
///         { "name": "Idle" },
///         { "name": "Wave", "clip": "Clips/Wave", "speed": 2, "fade": 0.1, "next": "Idle" },
///         { "name": "Fly", "blendX": "GlideX", "blendY": "GlideY",
///           "blend": [{ "at": [0, 0], "clip": ... }, { "at": [1, 0], "clip": ... }] } ],
///       "transitions": [
///         { "to": "Wave", "trigger": "Hello" },           // from any state
///         { "from": ["Idle", "Wave"], "to": "Fly", "when": { "Airborne": true } } ] }
///
/// A trigger that no transition names goes to the state of that name.
struct StateGraph {
    struct BlendPoint {
        static void Declare(Fields<BlendPoint>& type);

        Vec2 at;
        std::shared_ptr<Clip> clip;
    };

    struct State {
        static void Declare(Fields<State>& type);

        /// The weight of each blend point, summing to 1.
        std::vector<float> Weights(Vec2 position) const;

        std::string name;
        std::shared_ptr<Clip> clip;
        /// After loading, a state with a `clip` has it here as its only point. The first point's
        /// clip gives the state its length and its events.
        std::vector<BlendPoint> blend;
        std::string blendX;
        std::string blendY;
        float speed = 1;
        /// Seconds over which the pose found on entering gives way to this state's.
        float fade = 0;
        /// The state that follows when this one has played through.
        std::string next;
    };

    struct Transition {
        static void Declare(Fields<Transition>& type);

        std::vector<std::string> from;
        std::string to;
        std::string trigger;
        std::map<std::string, bool> when;
    };

    static std::shared_ptr<StateGraph> LoadResource(const std::string& path);
    static std::shared_ptr<StateGraph> FromData(const DataNode& node);
    /// One state, "Default", that plays the clip.
    static std::shared_ptr<StateGraph> OfClip(std::shared_ptr<Clip> clip);

    const State* Find(std::string_view name) const;

    std::vector<State> states;
    std::vector<Transition> transitions;
};

}  // namespace kerfu
