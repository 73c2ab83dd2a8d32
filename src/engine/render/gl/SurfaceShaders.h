/*
 * Holds the GLSL for drawing surfaces, as one vertex and one fragment shader that the defines cut
 * into variants. The vertex shader places the point and works out its light and fog; the fragment
 * shader takes away the shadowed sunlight, then mixes in the fog. Names and locations must match
 * what the drawing code sets.
 */
#pragma once

// All the lighting is done for each vertex: pixels are what software rendering and cheap phones pay most for.
// The variants are SEE_THROUGH, SHADOWED and DEPTH_ONLY.
namespace pantry::gl::shaders {

// Each column of `rows` is a row of the transform, hence the vector on the left. The room test
// probes 3 cm off the surface, so a wall counts for the side it faces; it gives 1 up to 6 cm
// outside the box, 0.6 at 10 cm and 0 from 16 cm. `sunShare` repeats exactly the sun's part of
// `shade`, so a full shadow removes that and nothing else.
inline constexpr const char* surfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 light; // glow, indoor
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec2 ownLight; // even light, rounding

uniform mat4 worldToClip, worldToShadow;
uniform vec3 eye, toSun, sunColor, skyLight, groundLight, outdoorTint;
uniform vec3 roomLow[2], roomHigh[2];
uniform vec4 emission;
uniform vec2 fogRamp;
uniform float unlit, shadowLift;

out vec4 shade; // colour, and fog not yet clamped
#ifdef SEE_THROUGH
out float opacity;
#endif
#ifdef SHADOWED
out vec3 sunShare, shadowPoint;
#endif

float insideRoom(vec3 point, vec3 low, vec3 high) {
    vec3 depth = min(point - low, high - point);
    return clamp(min(depth.x, min(depth.y, depth.z)) * 10.0 + 1.6, 0.0, 1.0);
}

vec3 roomLight(vec3 facing) {
    float key = dot(facing, vec3(-0.025, 0.045, -0.02));
    return vec3(1.0, 0.985, 0.955) * (0.985 + key);
}

void main() {
    vec3 point = vec4(position, 1.0) * rows;
    gl_Position = worldToClip * vec4(point, 1.0);
#ifndef DEPTH_ONLY
    vec3 facing = normalize(vec4(normal.xyz, 0.0) * rows);
    vec4 paint = color * tint;

    vec3 probe = point + facing * 0.03;
    float inRoom = max(insideRoom(probe, roomLow[0], roomHigh[0]), insideRoom(probe, roomLow[1], roomHigh[1]));
    float indoor = max(max(light.y, ownLight.x), inRoom);
    float form = 1.0 + ownLight.y * (dot(facing, normalize(eye - point)) - 0.78);
    vec3 ambient = mix(groundLight, skyLight, facing.y * 0.5 + 0.5) * outdoorTint;
    ambient = mix(mix(ambient, roomLight(facing), indoor) * form, vec3(1.0), unlit);
    vec3 sun = sunColor * outdoorTint * max(dot(facing, toSun), 0.0) * (1.0 - max(indoor, unlit));

    float glow = light.x * emission.a;
    shade = vec4(mix(paint.rgb * (ambient + sun), emission.rgb, glow), gl_Position.w * fogRamp.x + fogRamp.y);
#endif
#ifdef SEE_THROUGH
    opacity = paint.a;
#endif
#ifdef SHADOWED
    sunShare = paint.rgb * sun * (1.0 - glow);
    shadowPoint = (worldToShadow * vec4(point + facing * shadowLift, 1.0)).xyz;
#endif
}
)";

// Fog is clamped here and not per vertex, since clamped ends would bend the ramp across a long
// triangle. Shadows fade out over the outer twelfth of the map, so its edge does not show. The
// colour comes out already multiplied by opacity, which the blending has to expect.
inline constexpr const char* surfaceFragment = R"(
#ifdef DEPTH_ONLY
void main() {}
#else
uniform vec3 fogColor;
in vec4 shade;
out vec4 pixel;

#ifdef SEE_THROUGH
in float opacity;
#else
const float opacity = 1.0;
#endif

#ifdef SHADOWED
uniform highp sampler2DShadow shadowMap;
uniform float shadowBlur;
in vec3 sunShare, shadowPoint;

float shadow() {
    vec3 aside = vec3(shadowBlur, shadowBlur, 0.0);
    float lit = texture(shadowMap, shadowPoint + aside) + texture(shadowMap, shadowPoint - aside);
    vec2 offCenter = abs(shadowPoint.xy - 0.5);
    return (1.0 - lit * 0.5) * clamp((0.5 - max(offCenter.x, offCenter.y)) * 12.0, 0.0, 1.0);
}
#endif

void main() {
    vec3 color = shade.rgb;
#ifdef SHADOWED
    color -= sunShare * shadow();
#endif
    pixel = vec4(mix(color, fogColor, clamp(shade.a, 0.0, 1.0)), 1.0) * opacity;
}
#endif
)";

} // namespace pantry::gl::shaders
