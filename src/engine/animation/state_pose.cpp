/*
 * Binds the clips of one state to properties and writes them. The constructor gathers all tracks
 * that drive the same property under one target, Enter prepares the targets for a new run, and
 * Write then poses them for a given phase. Stepped properties take the value of a key when it
 * changes, while the others are blended and faded by WriteMixed at each call.
 */
#include "engine/animation/state_pose.h"

#include "engine/animation/clip.h"

namespace kerfu {
namespace {

constexpr size_t NO_KEY = SIZE_MAX;

}  // namespace

// Keeps a reference to the state and pointers to the tracks of its clips, so the graph must
// outlive the pose and neither may be changed.
StatePose::StatePose(SceneObject& root, const StateGraph::State& state) : state(state) {
    for (size_t point = 0; point < state.blend.size(); ++point) {
        Clip& clip = *state.blend[point].clip;
        for (Track& track : clip.tracks) {
            const AnimatedProperty property(root, track);
            if (!property.IsStepped()) {
                track.Prepare([&](const DataNode& key) { return property.ReadKey(key); },
                              clip.loops);
            }
            auto target = std::ranges::find_if(
                targets, [&](const Target& known) { return known.property.IsSameAs(property); });
            if (target == targets.end()) target = targets.insert(target, Target{property});
            target->sources.push_back({point, &track});
        }
        for (const Clip::Event& event : clip.events) {
            // Checked while binding, so that a wrong event fails at once and not in the middle of
            // playing.
            const SceneObject* receiver = root.Find(event.path);
            if (!receiver || !receiver->Understands(event.method)) {
                event.node.Fail("nothing there, seen from \"" + root.Path() +
                                "\", has this method");
            }
        }
    }
}

void StatePose::Enter() {
    for (Target& target : targets) {
        // No index equals NO_KEY, so the first Write after entering sets the property even if the
        // key is the same as before.
        target.writtenKey = NO_KEY;
        if (state.fade > 0 && !target.property.IsStepped()) target.fadeFrom = target.property.Get();
    }
}

void StatePose::Write(float phase, Vec2 blendPosition, float presence) {
    const std::vector<float> weights =
        state.blend.size() > 1 ? state.Weights(blendPosition) : std::vector<float>();
    for (Target& target : targets) {
        if (!target.property.IsStepped()) {
            WriteMixed(target, phase, weights, presence);
            continue;
        }
        // Stepped values can't be mixed, so the first clip of the blend that drives the property
        // decides, whatever the weights.
        const Source& source = target.sources.front();
        const size_t key = source.track->KeyAt(TimeIn(source, phase));
        // Written only when the key changes, which leaves alone what other code sets in between.
        if (std::exchange(target.writtenKey, key) != key) {
            target.property.Step(source.track->keys[key].value);
        }
    }
}

float StatePose::TimeIn(const Source& source, float phase) const {
    // Clips of a blend share the phase and not the time: at 0.5, a clip of 1 second is read at 0.5
    // and one of 2 seconds at 1.
    return phase * state.blend[source.point].clip->length;
}

void StatePose::WriteMixed(const Target& target, float phase, std::span<const float> weights,
                           float presence) const {
    const AnimatedProperty& property = target.property;
    const auto valueOf = [&](const Source& source) {
        return property.ToMixable(source.track->Evaluate(TimeIn(source, phase)));
    };
    Vec4 sum;
    float total = 0;
    for (const Source& source : target.sources) {
        const float weight = weights.empty() ? 1 : weights[source.point];
        sum += property.Aligned(valueOf(source), sum) * weight;
        // Clips that don't drive the property add nothing here. If only one of weight 0.25 does,
        // dividing by 0.25 gives back its full value.
        total += weight;
    }
    // What only some of the clips drive is still posed where the blend has left them all.
    const Vec4 value = total > 0 ? sum / total : valueOf(target.sources.front());
    property.Set(presence < 1 ? Lerp(property.Aligned(target.fadeFrom, value), value, presence)
                              : value);
}

}  // namespace kerfu
