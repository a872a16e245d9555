// Shows the paint texture inside the marked area. The texture only says where the paint is.
#pragma stencil match

vec4 Shade() {
    return tint * texture(_MainTex, uv).a;
}
