#pragma once

#include "world/props/base_prop.h"

namespace kerfu {

/// Holds one prop, chosen once and without the seed, to be baked into the meshes around it. Such a
/// prop must not collide: it differs between launches while its baked mesh is cached.
///
/// Once marked baked it makes no copy of a prop that is one mesh renderer alone: the bake reads the
/// prop's template in its place, and a copy is made only where the bake could not take it.
class RuleProp : public BaseProp {
public:
    /// Generates every rule prop on or below the object, inactive ones too.
    static void GenerateAll(SceneObject& root);
    static void MarkAllBaked(SceneObject& root);

    /// Chooses its prop, and places a copy of it unless the bake is to read it from the template.
    void Generate();
    /// Places a copy of the template that the bake was to read, for a bake that could not take it.
    void Place();
    void TearDown();

    void OnCreate() override { Generate(); }
    void OnEnable() override;

    Handle<SceneObject> prop;
    /// The template chosen, when the bake reads it in place of a copy.
    Handle<const SceneObject> readFromTemplate;
    bool isBaked = false;

private:
    /// The template that the rules give it; null when they give none or it is missing.
    const SceneObject* Choice() const;
    void PlaceCopy(const SceneObject& original);
};

}  // namespace kerfu
