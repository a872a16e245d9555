/*
 * Finds the shader by name once, on construction; setting a property again replaces its value and
 * type.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"

namespace huevella {

Material::Material(std::string_view shaderName) : shader(&Shader::Named(shaderName)) {}

void Material::Set(std::string_view property, Value value) {
    properties.insert_or_assign(std::string(property), std::move(value));
}

}  // namespace huevella
