#pragma once

#include "engine/render/gl/shader_program.h"

namespace kerfu {
class Material;
class Texture;
}  // namespace kerfu

namespace kerfu::gl {

/// Fills the properties of the program in use. A `mainTexture` stands in for the material's own;
/// it is drawn flat on the screen when `flatOnScreen` (see Bind).
void SetProperties(const ShaderProgram& program, const Material& material, Texture* mainTexture,
                   GLint firstTextureUnit, bool flatOnScreen = false);

void SetBlendingAndCulling(const Material& material);

}  // namespace kerfu::gl
