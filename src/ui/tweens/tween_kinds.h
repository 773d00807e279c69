/*
 * Declares the kinds of tween, each of which turns a curve value into one property through Apply,
 * while BaseTween keeps the time. Most build on ValueTween, which holds the two ends and blends
 * them. Kinds that may move a physics body switch their update phase in OnInit, which BaseTween
 * calls once before the first Apply.
 */
#pragma once

#include "engine/math/color.h"
#include "ui/tweens/base_tween.h"

namespace kerfu {

/// A tween that blends between two values.
template <class Value>
class ValueTween : public BaseTween {
public:
    static void Declare(Fields<ValueTween>& type);

    Value from;
    Value to;

protected:
    // Both ends start equal, so a tween whose ends nobody sets holds that one value throughout.
    explicit ValueTween(Value initial) : from(initial), to(initial) {}
    // Not clamped, so a curve can overshoot: from 0 to 10, a value of 1.2 gives 12.
    Value Blend(float value) const { return LerpUnclamped(from, to, value); }
};

/// The anchored position of a rectangle, or else the local position.
class TweenPosition : public ValueTween<Vec3> {
public:
    static void Declare(Fields<TweenPosition>& type);
    TweenPosition() : ValueTween(Vec3(0)) {}

    /// That end is measured from the other.
    bool fromIsOffset = false;
    // From (100, 0, 0) to an offset of (0, 50, 0), the move ends at (100, 50, 0).
    bool toIsOffset = false;

private:
    void OnInit() override { FollowPhysicsIfBody(); }
    void Apply(float value) override;
};

/// Between Euler angles, so it can make whole turns.
class TweenRotation : public ValueTween<Vec3> {
public:
    TweenRotation() : ValueTween(Vec3(0)) {}

private:
    void OnInit() override { FollowPhysicsIfBody(); }
    // The angles are blended as plain numbers and converted afterwards: from 0 to 720 degrees, a
    // value of 0.25 stands at 180.
    void Apply(float value) override { Object()->SetLocalRotation(FromEuler(Blend(value))); }
};

// Keeps its chosen update phase even when the object has a body.
class TweenScale : public ValueTween<Vec3> {
public:
    TweenScale() : ValueTween(Vec3(1)) {}

private:
    void Apply(float value) override { Object()->SetLocalScale(Blend(value)); }
};

class TweenColor : public ValueTween<Color> {
public:
    TweenColor() : ValueTween(Color::White()) {}

private:
    void Apply(float value) override;
};

// Has no two ends to blend; the curve value itself picks the colour from the gradient.
class TweenGradient : public BaseTween {
public:
    static void Declare(Fields<TweenGradient>& type);

    Gradient gradient;

private:
    void Apply(float value) override;
};

class TweenGroupAlpha : public ValueTween<float> {
public:
    TweenGroupAlpha() : ValueTween(1) {}

private:
    void Apply(float value) override;
};

class TweenImageFill : public ValueTween<float> {
public:
    TweenImageFill() : ValueTween(1) {}

private:
    void Apply(float value) override;
};

class TweenSizeDelta : public ValueTween<Vec2> {
public:
    TweenSizeDelta() : ValueTween(Vec2(1)) {}

private:
    void Apply(float value) override;
};

/// Never overshoots.
class TweenUIPivot : public ValueTween<Vec2> {
public:
    TweenUIPivot() : ValueTween(Vec2(0)) {}

private:
    void Apply(float value) override;
};

/// Each end is the lower and then the upper anchor.
class TweenAnchors : public ValueTween<Vec4> {
public:
    TweenAnchors() : ValueTween(Vec4(0)) {}

private:
    void OnInit() override { FollowPhysicsIfBody(); }
    void Apply(float value) override;
};

// Its ends are groups of values, so it extends BaseTween directly and blends them member by
// member.
class TweenLayoutElement : public BaseTween {
public:
    struct Sizes {
        static void Declare(Fields<Sizes>& type);

        // A size left at -1 in both ends stays -1 all the way; if only one end is set, the blend
        // passes through the values between.
        Vec2 minSize{-1};
        Vec2 preferredSize{-1};
        Vec2 flexibleSize{-1};
        // A float so that it can be blended; Apply cuts it to a whole number.
        float priority = 1;
    };

    static void Declare(Fields<TweenLayoutElement>& type);

    Sizes from;
    Sizes to;

private:
    void Apply(float value) override;
};

// The handle below needs only the name; the source file includes the full type.
class BlendShapeMesh;

/// From 0 to 10 is the whole of the shape.
class TweenBlendShape : public ValueTween<float> {
public:
    static void Declare(Fields<TweenBlendShape>& type);
    TweenBlendShape() : ValueTween(0) {}

    // Set from outside, so the mesh may belong to another object.
    Handle<BlendShapeMesh> blendShape;
    int blendShapeIndex = 0;

private:
    void Apply(float value) override;
};

}  // namespace kerfu
