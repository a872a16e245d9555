// Stamps a texture at a texture position. The size is a share of the whole surface.
uniform vec4 _DrawPosition;
uniform sampler2D _DrawTex;
uniform float _DrawSize;

vec4 Shade() {
    vec4 surface = texture(_MainTex, uv) * tint;
    vec2 offset = uv - _DrawPosition.xy;
    if (max(abs(offset.x), abs(offset.y)) * 2.0 >= _DrawSize) return surface;
    vec4 stamp = textureLod(_DrawTex, offset / _DrawSize + 0.5, 0.0);
    return stamp + surface * (1.0 - stamp.a);
}
