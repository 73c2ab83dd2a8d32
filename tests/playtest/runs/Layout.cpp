#include "engine/ui/Layout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Text.h"
#include "game/hud/GameplayUI.h"
#include "playtest/LayoutAudit.h"
#include "playtest/Run.h"
#include "playtest/Saves.h"
#include "playtest/Shopkeeping.h"

#include <fmt/ranges.h>

namespace pantry {
namespace {

/// A canvas, or anything that makes an entrance. The lessons' markers are no panels, and no rule offers "Check in".
bool isPanel(const Object& object) {
    if (object.name == "Marker" || object.name == "EdgeArrow" || object.name == "Check in")
        return false;
    return object.find<Canvas>() || object.find<Appear>();
}

/// Looks over a player's shoulder in every frame, and audits the screen whenever it has changed, as it will look at
/// rest: a panel may be dismissed in the frame after it shows, or the moment it stops moving.
class Inspector {
public:
    void watch() {
        std::vector<const Object*> showing;
        std::size_t look = 0;
        for (const Object* object : world().allObjects()) {
            if (!object->isActive() || !object->find<Widget>())
                continue;
            showing.push_back(object);
            const auto* text = object->find<Text>();
            look = look * 31 + std::hash<const void*>()(object) + (text ? text->text.size() : 0);
        }
        if (std::exchange(lastLook, look) == look)
            return;
        for (const Object* object : world().allObjects())
            if (object->find<Widget>() && isPanel(*object))
                built.insert(pathOf(*object));
        audit(showing);
    }

    std::vector<std::string> neverOpened() const {
        std::vector<std::string> missed;
        std::ranges::set_difference(built, opened, std::back_inserter(missed));
        return missed;
    }

    std::set<std::string> faults;
    std::set<std::string> opened;
    int audits = 0;
    int mostLeftLaidOut = 0; ///< Of the widgets, after an audit, those not where the real screen puts them.

private:
    void audit(const std::vector<const Object*>& showing) {
        ++audits;
        for (const Object* object : showing)
            if (isPanel(*object))
                opened.insert(pathOf(*object));
        for (std::string& fault : auditLayout())
            faults.insert(std::move(fault));
        expectTheRealLayout();
        auditUnderTheBanner();
    }

    /// The audit must leave every widget where the real screen puts it, as laying it out again now does.
    void expectTheRealLayout() {
        std::vector<std::pair<const Widget*, Widget::Layout>> left;
        for (const Widget* widget : world().findAll<Widget>())
            left.emplace_back(widget, widget->layout);
        interface().layOut();
        const auto moved = std::ranges::count_if(left, [](const auto& each) {
            const auto& [widget, layout] = each;
            const Widget::Layout& real = widget->layout;
            const auto same = [](const Rect& a, const Rect& b) { return a.min == b.min && a.max == b.max; };
            return !same(layout.bounds(), real.bounds()) || !same(layout.clip, real.clip) ||
                   layout.opacity != real.opacity;
        });
        mostLeftLaidOut = std::max(mostLeftLaidOut, int(moved));
    }

    /// The information banner can come up at any moment, so each screen is judged as it would be with the banner up
    /// and saying the longest tip. The interface supposes it, and nothing is shown or changed.
    void auditUnderTheBanner() {
        if (!GameplayUI::instance || !hud().InformationPanel)
            return;
        const Object& banner = *hud().InformationPanel;
        if (banner.isShown() || !banner.parent()->isActive())
            return;
        const Supposition up{.shown = &banner, .text = hud().txt_infoPanel.get(), .says = longestTip};
        for (const std::string& fault : auditLayout(&up))
            faults.insert(fault + " (with the information banner up)");
    }

    static constexpr const char* longestTip =
        "Looks like we're out of stock already! Use your computer  to order more products.";

    std::set<std::string> built;
    std::size_t lastLook = 0;
};

/// The offers down the side of the shop take turns at random, and the runs above may not have stayed long enough to
/// see each: a person who waits a while in an open, stocked shop does.
void waitForEveryOffer(Player& host, Inspector& inspector) {
    const auto anyUnseen = [&] {
        return std::ranges::any_of(inspector.neverOpened(), [](const std::string& path) {
            return path.find("/Promotions/") != std::string::npos;
        });
    };
    if (!anyUnseen())
        return;
    host.step("wait in the shop for every offer");
    host.quit();
    PlayerOptions options = host.options();
    options.saveFolder.clear();
    if (!options.shotsFolder.empty())
        options.shotsFolder /= "offers";
    Player guest(options);
    guest.narrates = host.narrates;
    guest.afterFrame = [&] { inspector.watch(); };
    guest.prepareSave([] {
        saveTutorialDone();
        saveLevel(3);
        saveStockedShelf("Shelf_Pantry", {ShopItem::Flour, ShopItem::Cookies});
    });
    launchIntoShop(guest);
    setShopOpen(guest, true);
    guest.waitUntil("every offer down the side has shown", [&] { return !anyUnseen(); }, 300);
    guest.quit();
}

void playLayout(Player& host) {
    Inspector inspector;
    for (const char* run : {"crowded", "growth", "tutorial", "lessons", "menus", "ads"})
        Run::playAfresh(host, run, [&](Player& player) { player.afterFrame = [&] { inspector.watch(); }; });
    waitForEveryOffer(host, inspector);

    host.step("judge the screens");
    host.expect(inspector.faults.empty(),
                fmt::format("none has a fault, unlike\n  {}", fmt::join(inspector.faults, "\n  ")));
    host.expect(inspector.mostLeftLaidOut == 0,
                fmt::format("the audits leave the real screen's layout, not {} widgets laid out for another",
                            inspector.mostLeftLaidOut));
    host.expect(inspector.neverOpened().empty(),
                fmt::format("every panel was opened, unlike\n  {}", fmt::join(inspector.neverOpened(), "\n  ")));
    host.note("panels", double(inspector.opened.size()));
    host.note("audits", inspector.audits);
}

const Run layout{"layout", "Opens every panel of every scene, and audits each screen at five sizes", playLayout};

} // namespace
} // namespace pantry
