// For the tools: what a mesh is shown with when nothing else has been chosen.
#pragma edges smooth

vec4 Shade() {
    return texture(_MainTex, uv) * tint;
}
