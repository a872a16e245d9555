#pragma once

#include <string>
#include <string_view>

namespace huevella {

enum class Blend { Alpha, Replace };
enum class Stencil { Ignore, Write, Match };
enum class Cull { None, Front, Back };

/// The asset shaders/<name>.glsl: one GLSL ES 3.0 function that gives a pixel's colour, multiplied
/// by its opacity.
///
///     #pragma stencil match
///     uniform float _Strength;
///     vec4 Shade() { return texture(_MainTex, uv) * tint * _Strength; }
///
/// It may use `uv`, `tint` ("_Color" times the vertex colour, multiplied by its opacity),
/// `gl_FragCoord`, `_MainTex`, `_Time` (game seconds) and `_TargetSize` (pixels). The pragmas, the
/// default first:
///
///     #pragma blend alpha | replace
///     #pragma stencil ignore | write | match      with the material's "_StencilRef"
///     #pragma cull none | front | back
///     #pragma edges hard | smooth                 smooth fades `tint` out over a pixel at the rim
struct Shader {
    std::string name;
    std::string source;
    Blend blend = Blend::Alpha;
    Stencil stencil = Stencil::Ignore;
    Cull cull = Cull::None;
    bool smoothEdges = false;

    /// It is read once and kept. Throws when it is missing or a pragma is not understood.
    static const Shader& Named(std::string_view name);
};

}  // namespace huevella
