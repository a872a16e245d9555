// A soft dab of ink at a texture position.
uniform vec4 _PaintPosition;

const float RADIUS = 0.08;
const vec4 INK = vec4(0.9, 0.15, 0.35, 1.0);

vec4 Shade() {
    float ink = 1.0 - smoothstep(RADIUS * 0.7, RADIUS, distance(uv, _PaintPosition.xy));
    return mix(texture(_MainTex, uv) * tint, INK, ink);
}
