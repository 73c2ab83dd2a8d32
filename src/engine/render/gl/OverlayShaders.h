/*
 * Works out the shapes of flat overlay quads pixel by pixel, so that round corners, borders and
 * glyphs need no extra triangles. The vertex stage hands on a quad's measures, and the fragment
 * stage turns them into coverage and a border. Neither text has a #version line, so whoever
 * compiles them must put one in front, along with the variant's define.
 */
#pragma once

// The variants are FILL, RECTANGLE, PICTURE and GLYPH. A shader that did all four would cost every pixel of a panel
// two texture reads.
namespace pantry::gl::shaders {

// Colours are premultiplied here, so that the fragment stage can scale all four channels by
// coverage.
inline constexpr const char* overlayVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 placeIn;
layout(location = 2) in vec4 shapeIn;
layout(location = 3) in vec2 edgeIn;
layout(location = 4) in vec4 fillIn;
layout(location = 5) in vec4 rimIn;

out vec4 fill, place;
flat out vec4 shape, rim;
flat out vec2 edge;

void main() {
    gl_Position = position;
    fill = vec4(fillIn.rgb * fillIn.a, fillIn.a);
    rim = vec4(rimIn.rgb * rimIn.a, rimIn.a);
    place = placeIn;
    shape = shapeIn;
    edge = edgeIn;
}
)";

// `outside` is the distance past the shape's edge, negative within. With a pixel size of 1 and no
// softness, coverage is 1 at -0.5, 0.5 at the edge and 0 at 0.5. A glyph's border grows outwards
// from its outline, a rectangle's inwards.
inline constexpr const char* overlayFragment = R"(
uniform sampler2D atlas;
in vec4 fill;
in vec4 place;      // offset from the centre, texture coordinates
flat in vec4 shape; // half size, corner radius, border
flat in vec2 edge;  // softness, how far a glyph's distances reach
flat in vec4 rim;
out vec4 pixel;

void main() {
    pixel = fill;
#ifdef PICTURE
    pixel *= texture(atlas, place.zw, -0.4); // Leans to the sharper level.
#endif
#ifndef FILL
    float pixelSize = dot(fwidth(place.xy), vec2(0.5));
    float fade = pixelSize + 2.0 * edge.x;
#ifdef GLYPH
    float outside = (0.5 - texture(atlas, place.zw).r) * 2.0 * edge.y - shape.w;
    fade = min(fade, 2.0 * (edge.y - shape.w));
#else
    vec2 beyond = abs(place.xy) - shape.xy + shape.z;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - shape.z;
#endif
    float covered = clamp(0.5 - outside / fade, 0.0, 1.0);
    covered = edge.x > 0.0 ? smoothstep(0.0, 1.0, covered) : covered;
    float onRim = shape.w > 0.0 ? clamp(0.5 + (outside + shape.w) / pixelSize, 0.0, 1.0) : 0.0;
    pixel = mix(pixel, rim, onRim) * covered;
#endif
}
)";

} // namespace pantry::gl::shaders
