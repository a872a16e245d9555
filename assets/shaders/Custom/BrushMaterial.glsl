// Strokes on their way into the paint texture, whose multisampling smooths their edges.
#pragma blend replace

vec4 Shade() {
    return tint;
}
