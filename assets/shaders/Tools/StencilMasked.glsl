// Shows only where a mesh with the same stencil reference was drawn.
#pragma stencil match

vec4 Shade() {
    return texture(_MainTex, uv) * tint;
}
