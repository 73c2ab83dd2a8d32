/*
 * Builds the pause card: a page of options, a page of keys, and a foot of buttons. The controls
 * made here are handed to GameSettings by reference, while `keepWritten` pairs each heading's text
 * with a function that words the current setting. UISliderMAnager holds the two pages, and must
 * have them before the page buttons are made, since those look their page up at once. The button
 * in the scene's "SettingsSlot" opens the card; Resume and the cross hide it, and both call the
 * same handler.
 */
#include "content/scenes/Gameplay.h"
#include "content/screens/MenuScreens.h"
#include "content/screens/Wiring.h"
#include "engine/render/Atmosphere.h"
#include "game/menus/GameSettings.h"
#include "game/menus/PanelBehaviours.h"

namespace pantry {
namespace {

// Two cells and their gap of 5 take 415 of the 416 units inside the card, which is 440 wide with
// 12 of padding a side.
constexpr Vec2 cellSize{205, 60};
constexpr float loudestMusic = 0.25f;

Pixels paintSwitch(bool on) {
    constexpr float radius = 44, travel = 72;
    Pixels image(int(2 * radius + travel), int(2 * radius));
    const Color track = on ? theme::green : theme::darker(theme::sand, 0.18f);
    const Vec2 knob{on ? radius + travel : radius, radius};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Vec2 point = Vec2(x, y) + 0.5f;
            // Measured to the nearest point of the middle line from x = 44 to 116, which gives the
            // track its round ends.
            const float fromAxis = glm::distance(point, {glm::clamp(point.x, radius, radius + travel), radius});
            // The amount passes from 0 to 1 over the last pixel inside the knob's radius of 34.3,
            // which smooths its edge.
            const Color color = blend(track, theme::white, radius * 0.78f - glm::distance(point, knob));
            // Opaque up to 42 from the middle line and clear from 43, so the outermost pixel stays
            // empty.
            image.set(x, y, theme::faded(color, clamp01(radius - 1 - fromAxis)));
        }
    }
    return image;
}

/// Returns the text on the right, which says what the setting is.
Label addHeading(const Panel& line, const std::string& name, Icon icon) {
    line.icon(icon, 18, theme::teal);
    line.label(name, 14).grow().align(anchors::left);
    return line.label("", 14, theme::muted).named("Value");
}

struct Scale {
    float min = 0, max = 1, step = 0;
    std::function<std::string(const Slider&)> wording;
};

Piece<Slider> addSlider(const Panel& grid, const std::string& name, Icon icon, const Scale& scale) {
    const Panel cell = grid.tile().size(cellSize.x, cellSize.y).padding(8, 0);
    const Label value = addHeading(cell.row(4).wide(8).at(anchors::top, {0, 3}), name, icon);
    // Heading and slider both float, so they may overlap: the slider is 44 high and hangs 3 below
    // the cell, which starts it 19 from the top of the 60.
    const Piece<Slider> slider =
        cell.slider(name, scale.min, scale.max, scale.step).wide(5).at(anchors::bottom, {0, 3});
    keepWritten(*value, [slider, wording = scale.wording] { return wording(*slider); });
    return slider;
}

std::string asVolume(const Slider& slider) {
    // The share makes each range read alike: Music at 0.125 of its 0.25 is "50%".
    return slider.share() > 0 ? fmt::format("{:.0f}%", 100 * slider.share()) : "Off";
}

std::string asQuality(const Slider& slider) {
    // `at` throws outside 0 to 2, so the slider's range has to match the three words.
    return std::array{"Low", "Medium", "High"}.at(int(slider.value()));
}

std::string asFrameRate(const Slider& slider) {
    return fmt::format("{} FPS", GameSettings::frameRateFor(slider.value()));
}

std::string asNumber(const Slider& slider) {
    return fmt::format("{:.0f}", slider.value());
}

void addShadowSwitch(GameSettings& settings, const Panel& grid) {
    static const std::array faces{Picture::painted("Switch on", [] { return paintSwitch(true); }),
                                  Picture::painted("Switch off", [] { return paintSwitch(false); })};
    const Piece<Button> cell = grid.tileButton("Shadows").size(cellSize.x, cellSize.y).flow(Flow::Row);
    keepWritten(*addHeading(cell, "Shadows", Icon::Shadow), [&settings] { return settings.isShadow ? "On" : "Off"; });
    settings.btn_Shadow = cell;
    settings.sprite_Shadow = faces;
    // `picture` makes a square of 30; the width of 54 brings back the painted shape of 160 by 88.
    settings.img_Shadow = cell.picture(faces[1], 30).width(54);
}

Panel addOptions(GameSettings& settings, const Panel& body) {
    const Panel grid = body.grid(2, 5).named("Options");
    settings.slider_Sound = addSlider(grid, "Sound", Icon::Sound, {0, 1, 0.05f, asVolume});
    settings.slider_Music = addSlider(grid, "Music", Icon::Music, {0, loudestMusic, loudestMusic / 20, asVolume});
    settings.slider_graphics = addSlider(grid, "Graphics", Icon::Quality, {0, 2, 1, asQuality});
    settings.slider_fps = addSlider(grid, "Frame rate", Icon::Speed, {0, 2, 1, asFrameRate});
    settings.slider_sensitivity = addSlider(grid, "Look speed", Icon::Eye, {2, 30, 1, asNumber});
    addShadowSwitch(settings, grid);
    return grid;
}

Panel addKeyReference(const Panel& body) {
    constexpr std::pair<const char*, const char*> mirrors[] = {
        {"W A S D", "Walk and ride"},
        {"Drag", "Look around"},
        {"Shift", "Sprint"},
        {"Space", "Jump"},
        {"E", "Use, pick up, place"},
        {"F", "Open or close a box"},
        {"Q", "Throw"},
        {"V", "Switch the view"},
        {"P", "Pause"},
        {"Esc", "Close or leave"},
    };
    const Panel grid = body.grid(2, 5).named("KeyReference").hidden();
    for (const auto& [key, meaning] : mirrors) {
        // Five rows of 34 with four gaps of 5 make 190, the same as the three rows of 60 on the
        // options page, so the card keeps its height when the page changes.
        const Panel line = grid.tile().size(cellSize.x, 34).flow(Flow::Row).padding(5, 0).gap(7);
        const Piece<Image> cap = line.plate({62, 25}, theme::sand, 6);
        cap->lip = 2;
        cap.label(key, 13).widget().offset.y = -1;
        line.label(meaning, 13, theme::muted).grow().align(anchors::left);
    }
    return grid;
}

void addPageButton(const Panel& foot, UISliderMAnager& pages, int page, std::string words, Icon icon) {
    const Piece<Button> button = foot.button(std::move(words), icon, theme::blue).width(124);
    button.bind(pages, [&pages, page] { pages.GetButtontopanal(page); });
    showInPlaceOf(*pages.Panals[page], button.object());
}

} // namespace

void buildSettings(Gameplay& scene) {
    auto& settings = scene.managers.add<GameSettings>();
    settings.DirectionalLight = scene.named("Sun").get<Sun>();

    // The Screen is only a handle; the canvas it made stays in the world after the handle is gone.
    const Dialog card = Screen("SettingsScreen", theme::order::menus).dialog("SettingsPanel", "Paused", 440);
    card.body().gap(7);
    card.body().padding(12, 12)->offset.y = 24; // Clear of the banner ad.
    card.closeButton().bind(settings, &GameSettings::offsetting);

    auto& pages = card.object().add<UISliderMAnager>();
    pages.Panals = {addOptions(settings, card.body()), addKeyReference(card.body())};

    const Panel foot = card.row().wide();
    foot.button("Home", Icon::Home, theme::orange).width(124).bind(settings, &GameSettings::Home);
    addPageButton(foot, pages, 0, "Options", Icon::Settings);
    addPageButton(foot, pages, 1, "Keys", Icon::Computer);
    foot.button("Resume", Icon::Play).grow().key('p').hides(card).bind(settings, &GameSettings::offsetting);

    // Each press goes back to page 0, so the card opens on the options even if the keys were
    // showing last.
    Holder(scene.named("SettingsSlot"))
        .iconButton("SettingsButton", Icon::Settings)
        .key('p')
        .bind(pages, [&pages] { pages.GetButtontopanal(0); })
        .shows(card)
        .bind(settings, &GameSettings::OnSetting);
}

} // namespace pantry
