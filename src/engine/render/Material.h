#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace huevella {

class Texture;
struct Shader;

/// A shader and values for its properties, shared as a `std::shared_ptr<Material>`. A copy is
/// independent of its original. See Shader.h for how to write a shader.
///
/// Four properties mean the same for every shader:
///   "_Color"       tints the mesh; white unless set. Materials that differ only in it share a draw
///                  call.
///   "_MainTex"     the main texture; plain white unless set.
///   "_StencilRef"  the mark that the shader writes to the stencil or looks for. Any number will
///                  do, 0 too; numbers 255 apart are the same mark.
///   "_Cull"        overrides the shader's culling: 0 none, 1 front faces, 2 back faces.
/// Any other goes to the shader's uniform of that name, if it has one.
class Material {
public:
    using Value = std::variant<int, float, Vec4, Color, std::shared_ptr<Texture>>;
    using Properties = std::map<std::string, Value, std::less<>>;

    /// "Flat" (one colour, smooth edges) and "Textured" are the engine's own. Throws when there is
    /// no such shader.
    explicit Material(std::string_view shaderName);

    std::string name;

    void SetInt(std::string_view property, int value) { Set(property, value); }
    void SetFloat(std::string_view property, float value) { Set(property, value); }
    void SetVector(std::string_view property, Vec4 value) { Set(property, value); }
    void SetColor(std::string_view property, Color value) { Set(property, value); }
    void SetTexture(std::string_view property, std::shared_ptr<Texture> value) {
        Set(property, std::move(value));
    }
    void SetMainTexture(std::shared_ptr<Texture> value) { Set("_MainTex", std::move(value)); }

    // A property that was never set reads as zero, white or null.

    int GetInt(std::string_view property) const { return Get(property, 0); }
    Vec4 GetVector(std::string_view property) const { return Get(property, Vec4(0)); }
    Color GetColor(std::string_view property) const { return Get(property, WHITE); }
    std::shared_ptr<Texture> GetTexture(std::string_view property) const {
        return Get(property, std::shared_ptr<Texture>());
    }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }

    const Shader& GetShader() const { return *shader; }
    const Properties& AllProperties() const { return properties; }

private:
    void Set(std::string_view property, Value value);

    template <class T>
    T Get(std::string_view property, T fallback) const {
        const auto found = properties.find(property);
        const T* value = found == properties.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    const Shader* shader;
    Properties properties;
};

}  // namespace huevella
