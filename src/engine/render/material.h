#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace kerfu {

class CubeTexture;
class DataNode;
class Texture;

/// How a surface is drawn: a shader (resources/Shaders/<name>.glsl), its properties, and the
/// blending around it. Loaded by path from JSON; copy one to change it for a single object.
class Material {
public:
    enum class Blend { Opaque, Alpha, Additive };

    static constexpr std::string_view EXTENSION = ".material.json";
    static constexpr std::string_view TILING_SUFFIX = "_Tiling";
    static constexpr const char* MAIN_TEXTURE = "_MainTex";
    static constexpr const char* MAIN_COLOR = "_Color";

    /// A shader whose name ends in "Transparent" starts out alpha-blended.
    explicit Material(std::string shader);

    static std::shared_ptr<Material> LoadResource(const std::string& path);
    /// {"shader" or "base": a material to start from, "blend", "twoSided", "fog", "order",
    /// "repeat": its textures tile}, and properties: "_NameColor", "_NameTex" (a path),
    /// "_NameTex_Tiling", or numbers.
    static std::shared_ptr<Material> FromData(const DataNode& node);
    /// Vertex colours, blended and two-sided: what particles and trails start with.
    static const std::shared_ptr<Material>& PlainTransparent();

    void SetColor(const std::string& property, Color color);
    /// White when the property is not set.
    Color GetColor(const std::string& property) const;
    void SetTexture(const std::string& property, std::shared_ptr<Texture> texture);
    void SetTextureOffset(const std::string& property, Vec2 offset);
    Vec2 GetTextureOffset(const std::string& property) const;
    Vec2 GetTextureScale(const std::string& property) const;
    /// A sky without one is still loading.
    bool HasCube() const { return Cube() != nullptr; }
    /// The first cube among the textures, or null.
    const CubeTexture* Cube() const;

    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        std::shared_ptr<CubeTexture> cube;
        /// The shader gets both as the vec4 `<property>_Tiling`, scale first.
        Vec2 scale{1};
        Vec2 offset{0};
    };

    std::string name;
    std::string shader;
    Blend blend = Blend::Opaque;
    bool twoSided = false;
    bool fog = true;
    /// Never changed once drawn, such as the interface's own: what it drew in one frame from the
    /// same corners and picture it draws the same in the next.
    bool unchanging = false;
    /// Among see-through materials, higher orders are drawn later whatever their distance.
    int order = 0;
    /// Colours, vectors and numbers; the shader's declaration says how many components count.
    std::map<std::string, Vec4, std::less<>> values;
    std::map<std::string, TextureSlot, std::less<>> textures;
};

}  // namespace kerfu
