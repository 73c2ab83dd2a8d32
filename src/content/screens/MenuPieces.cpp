/*
 * Builds the pieces that the menus share: the logo, the title page around it, the character
 * portraits and tiles, and the cash pill. Each function hangs its widgets under the parent it is
 * given and returns the one its caller goes on with, such as a text to fill in. The only state
 * kept between calls is the set of portraits.
 */
#include "content/screens/MenuScreens.h"

#include "content/models/Person.h"
#include "game/menus/PanelBehaviours.h"

namespace pantry {
namespace {

void addTitleWords(const Holder& line, std::string words, float size, Color color) {
    const Label text = line.caption(std::move(words), size, color);
    text->outline = size * 0.1f;
    text->outlineColor = palette::darker(palette::brandDark, 0.35f);
}

// Nineteen stripes of 52 make a canopy 988 wide that begins and ends in cream. Each is 84 high and
// the row is raised by 30, which puts the rounded tops, of radius 26, beyond the edge and leaves
// 54 in view.
void addAwning(const Panel& page) {
    constexpr float stripeWidth = 52, overhang = 30;
    const Panel awning = page.row(0).named("Awning").at(anchors::top, {0, -overhang});
    for (int i = 0; i < 19; ++i) {
        const Color color = i % 2 ? palette::accent : palette::cream;
        awning.plate({stripeWidth, overhang + 54}, color, stripeWidth / 2)->lip = 3;
    }
}

} // namespace

// Every length is multiplied by the scale, so a logo at 1.6 keeps its proportions: its emblem
// measures 80 instead of 50.
Panel addLogo(const Holder& parent, float scale) {
    const Panel logo = parent.column(0).named("Logo");
    const Panel top = logo.row(5 * scale).align(anchors::bottom);
    const Piece<Image> emblem = top.badge(Icon::Bicycle, 50 * scale, palette::accent);
    emblem->border = 3 * scale;
    emblem->borderColor = palette::cream;
    emblem->shadow = 3 * scale;
    emblem.widget().angle = -12;
    addTitleWords(top, "Pedal", 42 * scale, palette::cream);

    const Panel bottom = logo.row(5 * scale);
    addTitleWords(bottom, "&", 34 * scale, palette::coral);
    addTitleWords(bottom, "Pantry", 42 * scale, palette::yellow);
    return logo;
}

Panel addTitlePage(const Panel& page) {
    const Piece<Image> ground = page.plate({}, palette::brand, 0).named("Ground").blocking();
    ground->sheen = 0.16f;
    ground.widget().coversScreen = true;
    ground.object().add<IPointerClick>();
    addAwning(ground);

    const Panel middle = page.column(22).at(anchors::centre, {0, 18});
    addLogo(middle, 1.6f);
    return middle;
}

Piece<Image> addPortrait(const Holder& parent, int character, float size) {
    // Runs once, on the first call, and later calls share its pictures. The index is captured by
    // value, since it is gone once the loop ends.
    static const std::array portraits = [] {
        std::array<PicturePtr, 3> pictures;
        for (int i = 0; i < std::ssize(pictures); ++i)
            pictures[i] = Picture::ofModel("Large portrait", [i] { return personMesh(cast::player(i)); },
                                           {.size = 224, .yaw = 195, .pitch = 6, .frame = portraitFrame});
        return pictures;
    }();
    return parent.picture(portraits.at(character), size);
}

Piece<Button> addCharacterTile(const Holder& parent, int character, float size) {
    constexpr Color grounds[] = {palette::sky, palette::mint, palette::peach};
    const Piece<Button> tile = parent.tileButton(std::string(cast::player(character).name), grounds[character]);
    tile.size(size, size).padding(0, 0);
    addPortrait(tile, character, size - 6).at(anchors::bottom, {0, -2.5f});

    // addGenderChoice looks this frame up by its name, so the two must change together.
    const Piece<Image> frame =
        tile.plate({}, colors::clear, 13).named("Highlight").at(anchors::centre).fill(-3).hidden();
    frame->border = 4.5f;
    frame->borderColor = theme::orange;
    return tile;
}

Label addCashPill(const Holder& parent) {
    const Panel pill = parent.pill().named("Cash").size(116, 32).padding(4, 0);
    pill.badge(Icon::Cash, 25, theme::gold).object().child("Icon").get<Image>().color =
        theme::darker(theme::gold, 0.55f);
    return pill.label("", theme::body + 1, theme::white).named("Amount").grow();
}

} // namespace pantry
