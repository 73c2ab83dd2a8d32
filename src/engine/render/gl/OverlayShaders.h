#pragma once

// One shader draws rectangles, glyphs and pictures alike, so they need no sorting into batches.
// The PLAIN variant only fills, for the inside of a large panel.
namespace pantry::gl::shaders {

inline constexpr const char* overlayVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 placeIn;
layout(location = 2) in vec4 shapeIn;
layout(location = 3) in vec3 styleIn;
layout(location = 4) in vec4 fillIn;
layout(location = 5) in vec4 rimIn;

out vec4 fill;
#ifndef PLAIN
out vec4 place;
flat out vec4 shape, rim;
flat out vec3 style;
#endif

void main() {
    gl_Position = position;
    fill = vec4(fillIn.rgb * fillIn.a, fillIn.a);
#ifndef PLAIN
    place = placeIn;
    shape = shapeIn;
    style = styleIn;
    rim = vec4(rimIn.rgb * rimIn.a, rimIn.a);
#endif
}
)";

inline constexpr const char* overlayFragment = R"(
in vec4 fill;
out vec4 pixel;

#ifdef PLAIN
void main() { pixel = fill; }
#else
uniform sampler2D glyphs, pictures;
in vec4 place;      // offset from the centre, texture coordinates
flat in vec4 shape; // half size, corner radius, border
flat in vec3 style; // softness, reach of a glyph's distances, is a picture
flat in vec4 rim;

void main() {
    float glyph = texture(glyphs, place.zw).r;
    vec4 paint = fill * mix(vec4(1.0), texture(pictures, place.zw), style.z);

    vec2 beyond = abs(place.xy) - shape.xy + shape.z;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - shape.z;
    vec2 step = fwidth(place.xy);
    float blur = (step.x + step.y) * 0.5;
    float fade = blur + 2.0 * style.x;
    if (style.y > 0.0) {
        outside = (0.5 - glyph) * 2.0 * style.y - shape.w;
        fade = min(fade, 2.0 * (style.y - shape.w));
    }

    float covered = clamp(0.5 - outside / fade, 0.0, 1.0);
    covered = style.x > 0.0 ? smoothstep(0.0, 1.0, covered) : covered;
    float onRim = shape.w > 0.0 ? clamp(0.5 + (outside + shape.w) / blur, 0.0, 1.0) : 0.0;
    pixel = mix(paint, rim, onRim) * covered;
}
#endif
)";

} // namespace pantry::gl::shaders
