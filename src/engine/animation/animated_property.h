#pragma once

#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace kerfu {

class Track;

/// What a track drives, found below an animator's object.
class AnimatedProperty {
public:
    /// Fails, naming the track, when its object, component or field is not there.
    AnimatedProperty(SceneObject& root, const Track& track);

    bool IsSameAs(const AnimatedProperty& other) const;
    bool IsStepped() const;

    /// Takes a key's value as it stands.
    void Step(const DataNode& value) const;

    Vec4 ReadKey(const DataNode& value) const;
    /// From a track's numbers to a value that can be mixed with others: angles become a rotation.
    Vec4 ToMixable(const Vec4& numbers) const;
    /// `value` or its equal that lies nearer to `other`, since each rotation has two spellings.
    Vec4 Aligned(const Vec4& value, const Vec4& other) const;
    Vec4 Get() const;
    void Set(const Vec4& value) const;

private:
    enum class Kind { Position, Rotation, Scale, Active, Enabled, Field };

    Kind kind = Kind::Field;
    Handle<SceneObject> object;
    Handle<Component> component;
    TypeInfo::BoundField bound;
};

}  // namespace kerfu
