// The area that is being painted: white, and marked so that the paint shows there and nowhere else.
#pragma stencil write
#pragma edges smooth

vec4 Shade() {
    return tint;
}
