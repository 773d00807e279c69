#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/sprite.h"

namespace kerfu {

/// A sprite, or a plain rectangle without one. A sprite with a border is stretched in nine slices.
class Image : public Graphic {
public:
    /// From where a partly filled image grows.
    enum class Fill { Left, Bottom, Right, Top, Clockwise, Anticlockwise };

    static void Declare(Fields<Image>& type);

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> newSprite) { Change(sprite, newSprite); }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { Change(fillAmount, Clamp01(amount)); }

    /// The part of the area that the sprite's visible pixels cover.
    Rect GetDrawingDimensions(bool shouldPreserveAspect) const;
    Texture* MainTexture() const override { return sprite ? sprite->texture.get() : nullptr; }

    bool preserveAspect = false;
    Fill fill = Fill::Left;

protected:
    void PopulateMesh(UIMesh& mesh) override;

private:
    void AddSlices(UIMesh& mesh) const;

    std::shared_ptr<Sprite> sprite;
    float fillAmount = 1;
};

}  // namespace kerfu
