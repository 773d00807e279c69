#pragma once

#include <memory>
#include <string>

#include "engine/math/rect.h"

namespace kerfu {

class Texture;

template <class T>
class Fields;

/// A picture for an `Image`. In resources: a texture's path, or {"texture", "border"}.
struct Sprite {
    static void Declare(Fields<Sprite>& type);
    static std::shared_ptr<Sprite> LoadResource(const std::string& path);
    /// The whole texture; null for none.
    static std::shared_ptr<Sprite> Of(std::shared_ptr<Texture> texture);

    /// In pixels, padding included.
    Vec2 Size() const;

    std::shared_ptr<Texture> texture;
    /// The part of the texture that is shown.
    Rect uv{0, 0, 1, 1};
    /// Left, bottom, right and top pixels that keep their size when the rest is stretched.
    Vec4 border;
    /// Clear pixels that were trimmed from the left, bottom, right and top.
    Vec4 padding;
};

}  // namespace kerfu
