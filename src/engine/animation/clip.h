#pragma once

#include <memory>
#include <optional>

#include "engine/assets/data_node.h"
#include "engine/math/curve.h"
#include "engine/scene/argument.h"

namespace kerfu {

/// One animated property of a clip.
class Track {
public:
    struct Key {
        float time;
        DataNode value;
        /// Shapes the way from the key before. Without one the track runs smoothly through its
        /// keys.
        std::optional<Curve> ease;
    };

    explicit Track(const DataNode& node);

    /// Turns the keys into numbers. What they mean is known only once the track has a target.
    void Prepare(const std::function<Vec4(const DataNode&)>& readNumbers, bool loops);
    Vec4 Evaluate(float time) const;
    /// The last key at or before `time`, or the first.
    size_t KeyAt(float time) const;

    DataNode node;
    std::string path;
    /// Empty for the object's own "position", "rotation", "scale" and "active".
    std::string component;
    std::string field;
    std::vector<Key> keys;

private:
    std::vector<Curve> channels;
};

/// Keyed values and calls over time. In place, or in `<path>.clip.json`:
///
///     { "length": 2, "loop": true,                        // the length defaults to the last key
///       "tracks": {
///         "scale": [[0, 0.5], [0.3, 1, "overshoot"]],     // [time, value, ease]
///         "Body/Head:rotation": [10, 0, 0],               // a constant
///         "Panel:CanvasGroup.alpha": [[0, 0], [1, 1]],    // any declared field, or "enabled"
///         "Glow:active": [[0, false], [1, true]] },
///       "events": [[1, "PlaySound"], [2, "../Door:Open", 3]] }   // [time, call, argument]
struct Clip {
    struct Event {
        DataNode node;
        float time;
        std::string path;
        std::string method;
        Argument argument;
    };

    static std::shared_ptr<Clip> LoadResource(const std::string& path);
    static std::shared_ptr<Clip> FromData(const DataNode& node);

    float length = 0;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

}  // namespace kerfu
