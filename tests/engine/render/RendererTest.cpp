/*
 * Draws small scenes off screen and judges them by single pixels and by the counts in DrawCost, on
 * the software and the hardware path alike. A test places squares before the fixture's camera,
 * changes the air or the overlay, and then calls colorAt, pixel or cost, each of which draws anew,
 * so that a change must show in the next call. Triangle and call counts are compared with an
 * earlier count from the same test, not with fixed totals. The tests outside the fixture cover
 * releasing file pages, choosing the path, portraits and the repainting of pictures.
 */
#include "engine/render/Renderer.h"

#include "engine/device/Device.h"
#include "engine/device/Window.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "engine/render/gl/Gl.h"
#include "support/WorldTest.h"

#include <sys/mman.h>
#include <unistd.h>

namespace pantry {
namespace {

constexpr Color blue{0, 0, 1, 1};

/// Two metres a side, facing -z.
MeshPtr square(Color color, float glow = 0) {
    // Both triangles run the same way round, so they face the same side, and the back is not
    // drawn. The first three indices make the upper left half, which the portrait test relies on.
    Mesh mesh{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec3& corner : {Vec3(-1, -1, 0), Vec3(-1, 1, 0), Vec3(1, 1, 0), Vec3(1, -1, 0)})
        mesh.vertices.push_back({.position = corner, .normal = -worldForward, .color = color, .glow = glow});
    return share(std::move(mesh));
}

bool looksLike(Color seen, Color wanted) {
    return glm::distance(Vec3(seen), Vec3(wanted)) < 0.08f;
}

/// A camera ten metres before the origin, against a plain blue sky. Each test runs on both paths.
struct RendererTest : WorldTest, testing::WithParamInterface<DrawPath> {
    RendererTest() { air.sky = {blue, blue, colors::clear, 0, colors::clear}; }

    MeshView& place(MeshPtr mesh, Vec3 position, bool isStatic = false) {
        auto& view = stage.add("thing", {position}).add<MeshView>(std::move(mesh));
        view.isStatic = isStatic;
        view.unlit = true;
        return view;
    }

    Color pixel(Vec2 point) { return renderer.photograph(overlay).at(int(point.x), int(point.y)); }
    Color colorAt(Vec3 point) { return pixel(camera.toScreen(point).value()); }
    DrawCost cost() { return renderer.draw(overlay); }

    Device machine;
    Atmosphere air;
    Window window{{.size = {640, 360}, .offscreen = true}};
    Renderer renderer{GetParam()};
    Overlay overlay;
    Camera& camera = stage.add("camera", {{0, 0, -10}}).add<Camera>();
};

TEST_P(RendererTest, ThingsAppearWhereTheCameraSaysAtEveryQuality) {
    place(square(colors::red), {4, 2, 0});
    place(square(colors::green), {-4, -2, 0}, true);
    // Turned by 180 degrees, this square shows the camera its back, so the sky is expected in its
    // place.
    place(square(colors::white), {-4, 2, 0}, true).object().setRotation(euler(0, 180, 0));
    for (const Quality quality : {Quality::Low, Quality::Medium, Quality::High}) {
        air.quality = quality;
        EXPECT_PRED2(looksLike, colorAt({4, 2, 0}), colors::red);
        EXPECT_PRED2(looksLike, colorAt({-4, -2, 0}), colors::green);
        EXPECT_PRED2(looksLike, colorAt({-4, 2, 0}), blue) << "the back of a face";
    }
}

/// Code and tables are dropped from memory at a new scene's first frame and mapped back as they are used, so that
/// nothing the loader relocated may be among them.
TEST_P(RendererTest, ANewSceneDrawsAsTheOldOneDidAfterIdleCodeIsLetGo) {
    const auto build = [this] {
        place(square(colors::red), {4, 2, 0});
        place(square(colors::green), {-4, -2, 0}, true);
        stage.add("camera", {{0, 0, -10}}).add<Camera>();
    };
    stage.addScene("again", build);
    for (int scene = 0; scene < 2; ++scene) {
        stage.loadScene("again");
        runFrames();
        gl::releaseIdleCode();
        // Goes through Camera::main(), since each load builds a camera of its own.
        EXPECT_PRED2(looksLike, pixel(Camera::main()->toScreen({4, 2, 0}).value()), colors::red);
        EXPECT_PRED2(looksLike, pixel(Camera::main()->toScreen({-4, -2, 0}).value()), colors::green);
        EXPECT_EQ(fmt::format("{:.2f} {}", 1.5, std::string("after")), "1.50 after");
    }
}

/// A page that the process has written, as a loader or a driver patching code in place does, is its own copy: letting
/// go of the pages of a mapping keeps it.
TEST(IdleCode, APageWrittenInAFilesMappingIsKeptWhenItsPagesAreLetGo) {
    char name[] = "/tmp/pantry-pages-XXXXXX";
    const int file = mkstemp(name);
    ASSERT_GE(file, 0);
    // With its name gone the file lives only as long as something holds it open or mapped, so
    // nothing is left behind even if an assertion ends the test early.
    unlink(name);
    const auto page = std::size_t(sysconf(_SC_PAGESIZE));
    // Filled with 'a' rather than zero, so that a page coming back blank would be noticed.
    const std::vector<char> zeros(4 * page, 'a');
    ASSERT_EQ(write(file, zeros.data(), zeros.size()), ssize_t(zeros.size()));
    auto* pages = static_cast<char*>(mmap(nullptr, 4 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE, file, 0));
    ASSERT_NE(pages, MAP_FAILED);
    close(file);
    volatile char touched = 0;
    // Reading one byte of each page brings them all into memory before the release; volatile keeps
    // the reads from being optimised away.
    for (std::size_t i = 0; i < 4; ++i)
        touched = touched + pages[i * page];
    // MAP_PRIVATE gives the process its own copy of a page at the first write, so these two
    // letters exist nowhere in the file. Pages 0 and 2 stay unwritten and can be read from it
    // again.
    pages[page] = 'b';
    pages[3 * page + 7] = 'c';
    mprotect(pages, 4 * page, PROT_READ);

    gl::releaseFilePages(std::uintptr_t(pages), std::uintptr_t(pages + 4 * page));
    EXPECT_EQ(pages[page], 'b');
    EXPECT_EQ(pages[3 * page + 7], 'c');
    EXPECT_EQ(pages[0], 'a');
    EXPECT_EQ(pages[2 * page], 'a');
    munmap(pages, 4 * page);
}

TEST_P(RendererTest, SceneryFollowsEveryChange) {
    place(square(colors::green), {-4, 0, 0}, true);
    MeshView& wall = place(square(colors::white), {}, true);
    EXPECT_PRED2(looksLike, colorAt({}), colors::white);
    wall.hide();
    EXPECT_PRED2(looksLike, colorAt({}), blue);

    // The tint changes while the wall is hidden, and another square then joins the scenery, so the
    // wall must come back with the new colour and not with what was taken in before.
    wall.tint = colors::red;
    place(square(colors::black), {0, 4, 0}, true);
    EXPECT_PRED2(looksLike, colorAt({0, 4, 0}), colors::black);
    wall.show();
    EXPECT_PRED2(looksLike, colorAt({}), colors::red);
    wall.object().setPosition({4, 0, 0});
    EXPECT_PRED2(looksLike, colorAt({}), blue);
    EXPECT_PRED2(looksLike, colorAt({4, 0, 0}), colors::red);

    wall.object().destroy();
    runFrames();
    EXPECT_PRED2(looksLike, colorAt({4, 0, 0}), blue);
    EXPECT_PRED2(looksLike, colorAt({-4, 0, 0}), colors::green);
}

TEST_P(RendererTest, CopiesAndSceneryShareDrawCallsAndTheUnseenCostsNothing) {
    const DrawCost empty = cost();
    const MeshPtr shared = square(colors::red);
    // Each round adds two squares in view and two out of it: one behind the camera at z = -10, and
    // one at least 30 away with a draw distance of 25. In view that makes 40 squares of 2
    // triangles, the 80 expected below. The 20 red ones in view share one call.
    for (int i = 0; i < 20; ++i) {
        place(shared, {-3, 0, i});
        place(square(colors::green), {3 + i, 0, i}, true);
        place(shared, {0, 0, -20 - i}, i % 2);
        place(shared, {0, 0, 20 + i}, i % 2).drawDistance = 25;
    }
    // On a graphics card the scenery's runs break where unseen blocks lie among those in view.
    const int sceneryCalls = GetParam() == DrawPath::Software ? 1 : 2;
    EXPECT_EQ(cost().drawCalls, empty.drawCalls + 1 + sceneryCalls);
    EXPECT_EQ(cost().triangles, empty.triangles + 80);
}

TEST_P(RendererTest, AWallSparesWhatIsBehindItButNotWhatPeepsOut) {
    MeshView& wall = place(square(colors::white), {}, true);
    // The wall now spans 3 to each side at a distance of 10, and so covers 6 to each side at z =
    // 10, twice as far off. The green square ends at 1 and is hidden; the red one reaches 5.2 + 1
    // = 6.2 and shows a strip 0.2 wide.
    wall.object().setLocalScale(3);
    const int bare = cost().triangles;
    place(square(colors::green), {0, 0, 10});
    EXPECT_EQ(cost().triangles, bare);

    place(square(colors::red), {5.2f, 0, 10});
    EXPECT_PRED2(looksLike, colorAt({6.1f, 0, 10}), colors::red);
    wall.seeThrough = true;
    wall.tint.a = 0;
    EXPECT_PRED2(looksLike, colorAt({0, 0, 10}), colors::green);
}

TEST_P(RendererTest, ASkinFollowsItsBoneAndAnOutlineSurroundsItWithoutCoveringIt) {
    Object& body = stage.add("body");
    Object& bone = body.addChild("bone", {0, 1, 0});
    Mesh mesh = *square(colors::red);
    // The normals lead away from the centre instead of towards the camera, past the edges where
    // the outline is looked for.
    for (Vertex& vertex : mesh.vertices)
        vertex.normal = glm::normalize(vertex.position);
    auto& skin = body.add<SkinnedMeshView>();
    skin.mesh = share(mesh);
    skin.bind({bone});
    // The bone was bound at (0, 1, 0), so this carries the skin 4 to the right: its centre goes to
    // (4, 0, 0) and its top edge stays at 1, with the outline sampled just above, at 1.12.
    bone.setLocalPosition({4, 1, 0});
    body.add<Outline>().width = 40;

    EXPECT_PRED2(looksLike, colorAt({}), blue);
    EXPECT_GT(colorAt({4, 0, 0}).r, 0.5f);
    EXPECT_PRED2(looksLike, colorAt({4, 1.12f, 0}), colors::green);
}

TEST_P(RendererTest, NightDarkensTheStreetLightsItsWindowsAndLeavesTheRoom) {
    place(square(colors::white), {-4, 0, 0}).unlit = false;
    place(square(colors::white), {4, 0, 0}).unlit = false;
    place(square(colors::black, 1), {}).unlit = false;
    stage.add("room", {{4, 0, 0}}).add<LitRoom>(Vec3(3));
    // Taken before night falls and compared exactly afterwards, as the square in the room must not
    // change at all.
    const Color roomByDay = colorAt({4, 0, 0});
    EXPECT_PRED2(looksLike, colorAt({}), colors::black);

    air.material->mainTexture = Picture::grading("night", {0.2f, 0.2f, 0.2f, 1}, colors::red);
    air.material->setTexture("_EmissionMap", air.material->mainTexture);
    air.material->enableKeyword("_EMISSION");
    EXPECT_LT(colorAt({-4, 0, 0}).r, 0.25f);
    EXPECT_PRED2(looksLike, colorAt({}), colors::red);
    EXPECT_EQ(colorAt({4, 0, 0}), roomByDay);
}

TEST_P(RendererTest, TheSunCastsShadowsOnlyOnceTheyAreSwitchedOn) {
    // The light runs level at 45 degrees, towards +x and +z, so the red square at (-3, 0, -3)
    // throws its shadow on the wall's centre and leaves (3, 0, 0) in the sun.
    auto& sun = stage.add("sun", poseAt({}, 45)).add<Sun>();
    MeshView& wall = place(square(colors::white), {}, true);
    wall.unlit = false;
    wall.object().setLocalScale(5);
    place(square(colors::red), {-3, 0, -3});
    const Color sunlit = colorAt({});
    EXPECT_EQ(colorAt({3, 0, 0}), sunlit);

    sun.shadows = Sun::Shadows::Soft;
    EXPECT_LT(colorAt({}).r, sunlit.r - 0.15f);
    EXPECT_PRED2(looksLike, colorAt({3, 0, 0}), sunlit);
}

TEST_P(RendererTest, AQuadIsRoundedBorderedAndClipped) {
    overlay.quads.push_back({.center = {300, 180},
                             .size = {400, 300},
                             .color = colors::red,
                             .radius = 60,
                             .border = 10,
                             .borderColor = colors::green,
                             .clip = {0, 0, 400, 360}});
    EXPECT_PRED2(looksLike, pixel({300, 180}), colors::red);
    EXPECT_PRED2(looksLike, pixel({105, 180}), colors::green);
    // The corner's circle is centred at (160, 90). This point is 52 away on both axes, about 73.5
    // in all, and so outside the radius of 60. The next one lies past the clip at x = 400, though
    // the quad runs on to 500.
    EXPECT_PRED2(looksLike, pixel({108, 38}), blue);
    EXPECT_PRED2(looksLike, pixel({405, 180}), blue);
}

TEST_P(RendererTest, AnOpaquePanelHidesTheWorldOnlyWhereItCoversIt) {
    place(square(colors::red), {}).object().setLocalScale(8);
    // Spans x from 60 to 260, so the sample at 262 is just past its edge.
    overlay.quads.push_back({.center = {160, 180}, .size = {200, 200}, .color = colors::white, .radius = 20});
    overlay.quads.push_back({.center = {480, 180}, .size = {200, 200}, .color = {0, 0, 0, 0.5f}});
    for (const Quality quality : {Quality::Low, Quality::Medium, Quality::High}) {
        air.quality = quality;
        EXPECT_PRED2(looksLike, pixel({160, 180}), colors::white);
        EXPECT_PRED2(looksLike, pixel({320, 180}), colors::red) << "between the panels";
        EXPECT_PRED2(looksLike, pixel({262, 180}), colors::red) << "just beside the opaque one";
        EXPECT_PRED2(looksLike, pixel({480, 180}), Color(0.5f, 0, 0, 1)) << "through the clear one";
    }
}

TEST_P(RendererTest, TheWorldWhollyBehindAnOpaquePanelIsNotSent) {
    place(square(colors::green), {-4, 0, 0});
    MeshView& behind = place(square(colors::red), {4, 0, 0}, true);
    overlay.quads.push_back({.center = camera.toScreen({4, 0, 0}).value(), .size = {220, 220}, .color = colors::white});
    const int withIt = cost().triangles;
    EXPECT_PRED2(looksLike, colorAt({-4, 0, 0}), colors::green);
    EXPECT_PRED2(looksLike, colorAt({4, 0, 0}), colors::white);
    // Had the square behind the panel been sent, hiding it would lower the count.
    behind.hide();
    EXPECT_EQ(cost().triangles, withIt);

    overlay.quads.back().color.a = 0.99f;
    // Counted anew while the square is still hidden, so that a change in the panel's own cost
    // cannot be taken for the square's 2 triangles.
    const int seen = cost().triangles;
    behind.show();
    EXPECT_EQ(cost().triangles, seen + 2) << "through a panel that is not quite opaque";
}

TEST_P(RendererTest, WhatAnOpaquePanelHidesCostsNothingButWhatPeepsOutShows) {
    air.quality = Quality::Medium;
    const Quad ground{.center = {320, 180}, .size = {600, 320}, .color = colors::red};
    // Lies at x 270 to 330 and y 150 to 190, well within the panel's 170 to 470 and 80 to 280, so
    // adding it must cost no triangles.
    const Quad hidden{.center = {300, 170}, .size = {60, 40}, .color = colors::green, .radius = 8};
    const Quad peeping{.center = {140, 180}, .size = {60, 40}, .color = colors::green, .radius = 8};
    const Quad panel{.center = {320, 180}, .size = {300, 200}, .color = colors::white, .radius = 12};
    overlay.quads = {ground, peeping, panel};
    const int withoutIt = cost().triangles;
    overlay.quads = {ground, hidden, peeping, panel};
    EXPECT_EQ(cost().triangles, withoutIt);

    EXPECT_PRED2(looksLike, pixel({320, 180}), colors::white);
    EXPECT_PRED2(looksLike, pixel({300, 170}), colors::white);
    EXPECT_PRED2(looksLike, pixel({150, 180}), colors::green) << "half under the panel";
    EXPECT_PRED2(looksLike, pixel({172, 180}), colors::white);
    EXPECT_PRED2(looksLike, pixel({320, 83}), colors::white) << "just inside the panel's edge";
    for (const Vec2& aside : {Vec2(160, 40), Vec2(160, 300), Vec2(40, 180), Vec2(600, 180), Vec2(320, 78)})
        EXPECT_PRED2(looksLike, pixel(aside), colors::red) << aside.x << ", " << aside.y;
}

TEST_P(RendererTest, MorePicturesThanTheAtlasHoldsAllShow) {
    for (int i = 0; i < 6; ++i) {
        // Captures i by value, because a picture can be painted later than this turn of the loop.
        const auto paint = [i] { return Pixels(500, 500, {float(i) / 5, 0, 0, 1}); };
        overlay.quads.push_back(
            {.center = {50 + 100 * i, 50}, .size = {80, 80}, .picture = Picture::painted("", paint)});
    }
    for (int i = 0; i < 6; ++i)
        EXPECT_PRED2(looksLike, pixel({50 + 100 * i, 50}), Color(float(i) / 5, 0, 0, 1));
}

TEST_P(RendererTest, OnlyTheSoftwarePathSendsTheSceneryAgainEachFrame) {
    place(square(colors::green), {-4, 0, 0}, true);
    place(square(colors::red), {4, 0, 0});
    EXPECT_GT(cost().sceneryBytesSent, 0u) << "taking it in";
    // The first draw took the scenery in, so only a second one tells whether it is sent again. The
    // red square is not static, and its place is sent on both paths.
    const DrawCost again = cost();
    EXPECT_EQ(again.sceneryBytesSent == 0, GetParam() == DrawPath::Hardware);
    EXPECT_GT(again.bytesSent, again.sceneryBytesSent) << "the props' places";
}

INSTANTIATE_TEST_SUITE_P(BothPaths, RendererTest, testing::Values(DrawPath::Software, DrawPath::Hardware),
                         [](const auto& path) { return path.param == DrawPath::Software ? "Software" : "Hardware"; });

TEST(DrawPath, TheEnvironmentChoosesOneUnlessTheGameAsks) {
    Device machine;
    Window window{{.size = {64, 64}, .offscreen = true}};
    for (const auto& [named, path, other] : {std::tuple("software", DrawPath::Software, DrawPath::Hardware),
                                             {"hardware", DrawPath::Hardware, DrawPath::Software}}) {
        setenv("PANTRY_DRAW_PATH", named, 1);
        EXPECT_EQ(Renderer().path(), path) << named;
        // A path given by the caller wins over the variable.
        EXPECT_EQ(Renderer(other).path(), other) << named;
    }
    // Removed so that later tests in this process do not inherit the choice.
    unsetenv("PANTRY_DRAW_PATH");
}

TEST(Portrait, ShowsTheModelUprightOnATransparentGround) {
    Mesh wedge = *square(colors::red);
    wedge.indices.resize(3); // The upper left half.
    const Pixels pixels = Picture::ofModel("wedge", share(wedge), {.size = 32, .yaw = 0, .pitch = 0})->pixels();
    // Row 0 is the top: (6, 6) lies in the half that was kept, (26, 26) in the lower right that
    // was cut away.
    EXPECT_PRED2(looksLike, pixels.at(6, 6), colors::red);
    EXPECT_EQ(pixels.at(26, 26).a, 0);
}

TEST(Picture, ALargeOneForgottenIsPaintedAgainOnlyWhenLookedAtAndASmallOneIsKept) {
    // The picture 100 pixels wide gives up its pixels and is painted twice in all; the one 4 wide
    // keeps them and is painted once. Asking for the size must not cause a painting in either
    // case.
    for (const auto& [side, paintsAfter] : {std::pair(100, 2), std::pair(4, 1)}) {
        int paints = 0;
        const auto picture = Picture::painted("", [&, side] { return ++paints, Pixels(side, side, colors::red); });
        picture->pixels();
        picture->forget();
        EXPECT_EQ(picture->size(), glm::ivec2(side)) << side;
        EXPECT_EQ(paints, 1) << side;
        EXPECT_PRED2(looksLike, picture->pixels().at(side - 1, side - 1), colors::red);
        EXPECT_EQ(paints, paintsAfter) << side;
    }
}

} // namespace
} // namespace pantry
