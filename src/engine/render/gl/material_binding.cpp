/*
 * Turns a material into GL state for the program in use, driven by the properties that the program
 * declares rather than by what the material holds. Samplers take consecutive texture units, while
 * other properties are looked up by name with fallbacks, so a property that the material lacks
 * still gets a value. Uniforms go to the current program, so it must be in use first.
 */
#include "engine/render/gl/material_binding.h"

#include "engine/render/gl/uploads.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"

namespace kerfu::gl {
namespace {

// The material's own value wins, then a texture's tiling (scale in x and y, offset in z and w),
// then a global colour. A property found nowhere gets all ones if its name ends in "Color", else
// zeros.
Vec4 ValueOf(const Material& material, const std::string& property) {
    if (const auto own = material.values.find(property); own != material.values.end()) {
        return own->second;
    }
    if (property.ends_with(Material::TILING_SUFFIX)) {
        const std::string texture =
            property.substr(0, property.size() - Material::TILING_SUFFIX.size());
        return {material.GetTextureScale(texture), material.GetTextureOffset(texture)};
    }
    const auto& globals = RenderSettings::GlobalColors();
    if (const auto global = globals.find(property); global != globals.end()) {
        return global->second.Rgba();
    }
    // Colours multiply, so white leaves things as they are; anything else starts at zero.
    return Vec4(property.ends_with("Color") ? 1 : 0);
}

void BindSampler(const ShaderProgram::Uniform& sampler, const Material& material,
                 Texture* mainTexture, bool flatOnScreen) {
    const auto slot = material.textures.find(sampler.name);
    const bool isSet = slot != material.textures.end();
    if (sampler.type == GL_SAMPLER_CUBE) {
        if (isSet && slot->second.cube) Bind(*slot->second.cube);
    } else if (mainTexture && sampler.name == Material::MAIN_TEXTURE) {
        Bind(*mainTexture, flatOnScreen);
    } else {
        // White multiplies to no change, so shaders needn't know that a texture is missing.
        Bind(isSet && slot->second.texture ? *slot->second.texture : *Texture::White());
    }
}

}  // namespace

void SetProperties(const ShaderProgram& program, const Material& material, Texture* mainTexture,
                   GLint firstTextureUnit, bool flatOnScreen) {
    GLint unit = firstTextureUnit;
    for (const ShaderProgram::Uniform& property : program.Properties()) {
        if (property.type == GL_SAMPLER_2D || property.type == GL_SAMPLER_CUBE) {
            // The unit has to be active before BindSampler, which binds to whichever one is.
            // Starting from 3, three samplers take 3, 4 and 5, so units below the first stay free
            // for the caller's own textures.
            glActiveTexture(GL_TEXTURE0 + unit);
            BindSampler(property, material, mainTexture, flatOnScreen);
            glUniform1i(property.location, unit++);
            continue;
        }
        const Vec4 value = ValueOf(material, property.name);
        // Narrower types read only the leading components: a GL_FLOAT_VEC2 gets x and y.
        switch (property.type) {
            case GL_FLOAT: glUniform1fv(property.location, 1, &value.x); break;
            case GL_FLOAT_VEC2: glUniform2fv(property.location, 1, &value.x); break;
            case GL_FLOAT_VEC3: glUniform3fv(property.location, 1, &value.x); break;
            default: glUniform4fv(property.location, 1, &value.x); break;
        }
    }
}

void SetBlendingAndCulling(const Material& material) {
    const bool opaque = material.blend == Material::Blend::Opaque;
    (opaque ? glDisable : glEnable)(GL_BLEND);
    (material.twoSided ? glDisable : glEnable)(GL_CULL_FACE);
    // See-through surfaces are still depth tested but leave no depth, so they don't hide what is
    // drawn behind them later. The mask also holds back depth clears until it is set again.
    glDepthMask(opaque);
    // Coverage adds up separately, so that an off-screen picture keeps a true alpha.
    if (material.blend == Material::Blend::Alpha) {
        // Over an empty picture, alpha 0.5 stays 0.5 * 1 = 0.5; with the colour's factor it would
        // become 0.25.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else if (material.blend == Material::Blend::Additive) {
        // Added light leaves the destination's alpha as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    }
}

}  // namespace kerfu::gl
