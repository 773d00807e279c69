#pragma once

#include "world/props/base_prop.h"

namespace kerfu {

/// Holds one prop, chosen once and without the seed, to be baked into the meshes around it. Such a
/// prop must not collide: it differs between launches while its baked mesh is cached.
class RuleProp : public BaseProp {
public:
    /// Generates every rule prop on or below the object, inactive ones too.
    static void GenerateAll(SceneObject& root);
    static void MarkAllBaked(SceneObject& root);

    void Generate();
    void TearDown();

    void OnCreate() override { Generate(); }
    void OnEnable() override;

    Handle<SceneObject> prop;
    bool isBaked = false;
};

}  // namespace kerfu
