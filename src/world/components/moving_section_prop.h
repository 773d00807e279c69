#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace kerfu {

class SeededRandom;
class WorldSection;

/// Shuttles `prop` along this object's children during a run. The section's seed picks the end
/// that it starts from.
class MovingSectionProp : public Component {
public:
    static void Declare(Fields<MovingSectionProp>& type);

    void Spawn(SeededRandom& rng);
    void Advance(float seconds);

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    Handle<SceneObject> prop;
    /// Metres a second.
    float moveSpeed = 1;
    /// Scales the speed by the progress along the whole path. At 0 the prop would never move on.
    Curve easeCurve = Curve::Constant(1);

private:
    void StartLeg(int from);
    void PlaceProp();

    std::vector<Handle<SceneObject>> movePath;
    std::vector<float> nodeDists;
    float systemLength = 0;
    Handle<WorldSection> section;

    int lastNode = 0;
    int moveDirection = 1;
    float nodeDist = 0;
    float t = 0;
    float travelledNodesLength = 0;
    float systemProgression = 0;
};

}  // namespace kerfu
