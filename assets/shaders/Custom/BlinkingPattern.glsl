// The area that waits for a colour: a tile that drifts, and pales and deepens in turn.
#pragma edges smooth

const float TILES_ACROSS = 22.0;
const float TILES_PER_SECOND = 0.4;
const float BLINK_RADIANS_PER_SECOND = 4.5;

vec4 Shade() {
    vec2 tile = gl_FragCoord.xy * (TILES_ACROSS / _TargetSize.x);
    tile.x -= fract(_Time * TILES_PER_SECOND);
    vec3 pattern = textureLod(_MainTex, fract(tile), 0.0).rgb;
    float strength = 1.4 + 0.5 * sin(_Time * BLINK_RADIANS_PER_SECOND);
    return vec4(mix(vec3(1.0), pattern, strength), 1.0) * tint;
}
