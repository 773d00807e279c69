#pragma once

#include "engine/render/gl/shader_program.h"

namespace kerfu {
class Material;
class Texture;
}  // namespace kerfu

namespace kerfu::gl {

/// Fills the properties of the program in use. A `mainTexture` stands in for the material's own.
void SetProperties(const ShaderProgram& program, const Material& material, Texture* mainTexture,
                   GLint firstTextureUnit);

void SetBlendingAndCulling(const Material& material);

}  // namespace kerfu::gl
