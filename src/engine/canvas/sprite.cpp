/*
 * Wraps a texture as a sprite and reports its size in pixels. Loading by path goes through Of,
 * which also turns on the texture's mipmaps, for everything else that uses that texture too.
 */
#include "engine/canvas/sprite.h"

#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace kerfu {

void Sprite::Declare(Fields<Sprite>& type) {
    type.Field("texture", &Sprite::texture)
        .Field("uv", &Sprite::uv)
        .Field("border", &Sprite::border)
        .Field("padding", &Sprite::padding);
}

std::shared_ptr<Sprite> Sprite::LoadResource(const std::string& path) {
    return Of(Resources::Load<Texture>(path));
}

std::shared_ptr<Sprite> Sprite::Of(std::shared_ptr<Texture> texture) {
    if (!texture) return nullptr;
    // Icons are mostly drawn smaller than they are made.
    if (!std::exchange(texture->mipmaps, true)) texture->Changed();
    return std::make_shared<Sprite>(Sprite{std::move(texture)});
}

Vec2 Sprite::Size() const {
    // Half the width of a 256 pixel texture with paddings of 4 left and right measures 128 + 8 =
    // 136. Without a texture only the padding counts.
    const Vec2 pixels = texture ? Vec2(texture->width, texture->height) * uv.Size() : Vec2();
    return pixels + Vec2(padding.x + padding.z, padding.y + padding.w);
}

}  // namespace kerfu
