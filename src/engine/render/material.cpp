/*
 * Builds materials from data and gives access to their properties by name. LoadResource opens the
 * file and FromData fills the material, starting from a copy of its base or from a bare shader,
 * then applying the members over it. Numbers and colours share one map, while textures, cubes,
 * scales and offsets share slots in another.
 */
#include "engine/render/material.h"

#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

// A single number fills all four parts, so 0.5 gives (0.5, 0.5, 0.5, 0.5); a shorter array leaves
// zeros, so [1, 2] gives (1, 2, 0, 0).
Vec4 ReadNumbers(const DataNode& node) {
    if (!node.IsArray()) return Vec4(node.AsFloat());
    Vec4 numbers(0);
    int count = 0;
    for (const DataNode& item : node.Items(1, 4)) numbers[count++] = item.AsFloat();
    return numbers;
}

// The ending of the key alone decides how the value is read; whatever matches no ending is kept as
// plain numbers.
void ReadProperty(const DataNode& member, Material& material) {
    const std::string key(member.Key());
    if (key.ends_with("Color")) {
        material.SetColor(key, ReadAs<Color>(member));
    } else if (key.ends_with("Tex")) {
        material.SetTexture(key, ReadAs<std::shared_ptr<Texture>>(member));
    } else if (key.ends_with(Material::TILING_SUFFIX)) {
        const Vec4 tiling = ReadAs<Vec4>(member);
        // The slot is made if the texture hasn't been read yet, so the two keys may come in either
        // order.
        auto& slot = material.textures[key.substr(0, key.size() - Material::TILING_SUFFIX.size())];
        slot.scale = {tiling.x, tiling.y};
        slot.offset = {tiling.z, tiling.w};
    } else {
        material.values[key] = ReadNumbers(member);
    }
}

}  // namespace

// The blend is chosen from the member, as the parameter has been moved from by then; this needs
// shader to be declared before blend.
Material::Material(std::string shader)
    : shader(std::move(shader)),
      blend(this->shader.ends_with("Transparent") ? Blend::Alpha : Blend::Opaque) {}

std::shared_ptr<Material> Material::LoadResource(const std::string& path) {
    const auto file = DataNode::Open(path + std::string(EXTENSION));
    if (!file) return nullptr;
    auto material = FromData(*file);
    // "Props/Wood" is named "Wood"; without a slash, rfind gives npos, which plus one wraps to 0
    // and keeps the whole path.
    material->name = path.substr(path.rfind('/') + 1);
    return material;
}

std::shared_ptr<Material> Material::FromData(const DataNode& node) {
    const auto base = node.Find("base");
    auto material = base ? std::make_shared<Material>(*ReadAs<std::shared_ptr<Material>>(*base))
                         : std::make_shared<Material>(node["shader"].AsString());
    for (const DataNode& member : node.Members()) {
        const std::string_view key = member.Key();
        if (key == "shader") {
            // Only the constructor derives the blend from the shader's name, so a shader set over
            // a base keeps the base's blend unless the data gives one.
            material->shader = member.AsString();
            if (!Resources::Find("Shaders/" + material->shader + ".glsl")) {
                member.Fail("there is no such shader");
            }
        } else if (key == "blend") {
            ReadValue(member, material->blend);
        } else if (key == "twoSided") {
            ReadValue(member, material->twoSided);
        } else if (key == "fog") {
            ReadValue(member, material->fog);
        } else if (key == "order") {
            ReadValue(member, material->order);
        } else if (key.starts_with('_')) {
            ReadProperty(member, *material);
        } else if (key != "base" && key != "repeat") {
            member.Fail("unknown field");
        }
    }
    // Done after all members are read, so it reaches textures given after it and those of the
    // base. The texture itself changes, for everyone who shares it.
    if (const auto repeats = node.Find("repeat"); repeats && repeats->AsBool()) {
        for (auto& [property, slot] : material->textures) {
            if (slot.texture) slot.texture->MakeRepeating();
        }
    }
    return material;
}

// One instance serves all callers, so a change made through it shows everywhere.
const std::shared_ptr<Material>& Material::PlainTransparent() {
    static const auto PLAIN = [] {
        auto material = std::make_shared<Material>("Unlit/Transparent");
        material->twoSided = true;
        return material;
    }();
    return PLAIN;
}

void Material::SetColor(const std::string& property, Color color) {
    values[property] = color.Rgba();
}

Color Material::GetColor(const std::string& property) const {
    const auto found = values.find(property);
    if (found == values.end()) return Color::White();
    return {found->second.r, found->second.g, found->second.b, found->second.a};
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
    textures[property].texture = std::move(texture);
}

// Makes a slot without a texture where there is none, so users of the slots must allow for a null
// one.
void Material::SetTextureOffset(const std::string& property, Vec2 offset) {
    textures[property].offset = offset;
}

Vec2 Material::GetTextureOffset(const std::string& property) const {
    const auto found = textures.find(property);
    return found == textures.end() ? Vec2(0) : found->second.offset;
}

// The slot keeps ownership; the pointer lasts only as long as something holds the cube.
const CubeTexture* Material::Cube() const {
    const auto found =
        std::ranges::find_if(textures, [](const auto& slot) { return bool(slot.second.cube); });
    return found == textures.end() ? nullptr : found->second.cube.get();
}

Vec2 Material::GetTextureScale(const std::string& property) const {
    const auto found = textures.find(property);
    return found == textures.end() ? Vec2(1) : found->second.scale;
}

}  // namespace kerfu
