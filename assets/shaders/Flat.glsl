// One colour, or those of the vertices.
#pragma edges smooth

vec4 Shade() {
    return tint;
}
