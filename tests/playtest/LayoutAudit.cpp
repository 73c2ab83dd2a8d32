#include "playtest/LayoutAudit.h"

#include "content/screens/Theme.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Motion.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchControls.h"
#include "playtest/Target.h"

#include <map>

namespace pantry {
namespace {

constexpr float tolerance = 0.5f;
/// Corners are round and lines of text have air above and below, so boxes may touch this much.
constexpr float allowedOverlap = 4;

/// The layout being judged: the one the interface has just made, or one it supposes.
struct Judged {
    const Supposition* supposed = nullptr;
    Layouts layouts;

    const Widget::Layout& of(const Widget& widget) const {
        const auto found = layouts.find(&widget);
        return found == layouts.end() ? widget.layout : found->second;
    }
    const Widget* shown(const Object& child) const {
        if (!supposed)
            return shownWidget(child);
        const auto* widget = child.find<Widget>();
        return widget && !child.find<Canvas>() && layouts.contains(widget) ? widget : nullptr;
    }
    Text::Fit fit(const Text& text) const {
        const std::string words(supposed ? supposed->says : "");
        return text.fitIn(of(text.object().get<Widget>()).size, supposed && &text == supposed->text ? &words : nullptr);
    }
    std::string words(const Text& text) const {
        return supposed && &text == supposed->text ? std::string(supposed->says) : text.plainText();
    }
};

/// A text or a touch target.
struct Item {
    const Widget* widget = nullptr;
    const Text* text = nullptr;
    Rect whole;
    Rect visible;
    Rect drawn; ///< What a card lying over it would hide: for a stick, its pad rather than the whole region.
    const Object* coveredBy = nullptr; ///< A card that hides a part of it.

    const Object& object() const { return widget->object(); }
};

bool intrudes(const Rect& a, const Rect& b) {
    const Vec2 shared = a.overlap(b).size();
    return std::min(shared.x, shared.y) > allowedOverlap;
}

bool isTarget(const Object& object) {
    const auto* control = object.find<Control>();
    return control && control->isRunning() && !object.find<LookArea>() && !object.find<ScrollView>();
}

bool isOpaque(const Widget& widget, const Judged& judged) {
    const auto* image = widget.object().find<Image>();
    return image && image->isEnabled() && !image->pictureOnly && image->color.a * judged.of(widget).opacity > 0.8f;
}

bool hasWords(const Text& text, const Judged& judged) {
    return text.isEnabled() &&
           !(judged.supposed && &text == judged.supposed->text ? judged.supposed->says.empty() : text.text.empty());
}

void collect(const Widget& widget, std::vector<Item>& items, const Judged& judged) {
    const Widget::Layout& layout = judged.of(widget);
    if (layout.opacity <= 0)
        return;
    const Object& object = widget.object();
    const Rect cover = layout.bounds().overlap(layout.clip).grown(tolerance);
    // A curtain over the whole screen hides all behind it, as a dialog's backdrop does.
    const bool opaque = isOpaque(widget, judged);
    const bool curtain = opaque && cover.contains(interface().safeArea());
    if (widget.blocksInput || opaque)
        std::erase_if(items, [&](const Item& behind) {
            return (widget.blocksInput || curtain || behind.text) && cover.contains(behind.visible) &&
                   !object.isAtOrBelow(behind.object());
        });

    // A card that is not itself a control may lie over neither words nor a control that are not its own.
    if (opaque && !isTarget(object))
        for (Item& behind : items)
            if (intrudes(cover, behind.drawn) && !object.isAtOrBelow(behind.object()))
                behind.coveredBy = &object;

    const auto add = [&](const Text* text, const Rect& whole) {
        const Rect visible = whole.overlap(layout.clip);
        const auto* stick = text ? nullptr : object.find<Stick>();
        const Rect drawn = stick && stick->base ? judged.of(*stick->base).bounds().overlap(visible) : visible;
        items.push_back({&widget, text, whole, visible, drawn});
    };
    if (isTarget(object))
        add(nullptr, layout.bounds());
    if (const auto* text = object.find<Text>(); text && hasWords(*text, judged))
        add(text, layout.placement.bounds(judged.fit(*text).ink));

    for (const Object* child : object.children())
        if (const Widget* inner = judged.shown(*child))
            collect(*inner, items, judged);
}

std::string label(const Item& item, const Judged& judged) {
    return item.text ? fmt::format("{} (\"{:.24}\")", pathOf(item.object()), judged.words(*item.text))
                     : pathOf(item.object());
}

std::string faultOf(const Item& item, const Judged& judged) {
    const Vec2 size = judged.of(*item.widget).size;
    if (item.text && judged.fit(*item.text).overflows)
        return "overflows its box";
    if (item.text && judged.fit(*item.text).size < theme::small)
        return "is too small to read";
    if (!item.text && std::min(size.x, size.y) < theme::touch - tolerance)
        return "is too small to touch";
    if (item.coveredBy)
        return "is partly hidden by " + pathOf(*item.coveredBy);
    const auto* list = item.object().findAbove<ScrollView>();
    const bool scrolls = list != nullptr;
    if (!scrolls && !interface().safeArea().grown(tolerance).contains(item.whole))
        return "is off the screen";
    // What a list at rest has scrolled out of sight is hidden whole; what it shows, it shows whole.
    if (scrolls && list->isAtRest() && item.visible.size().y > 0 &&
        item.whole.size().y - item.visible.size().y > allowedOverlap)
        return "is cut off by the edge of its list";
    if (item.whole.size().x - item.visible.size().x > allowedOverlap)
        return "is cut off at the side";
    return {};
}

bool collide(const Item& a, const Item& b) {
    // The stick's region is far larger than the stick, and words may lie in it.
    const bool wordsByStick = (a.text || b.text) && (a.object().find<Stick>() || b.object().find<Stick>());
    return intrudes(a.visible, b.visible) && !b.object().isAtOrBelow(a.object()) && !wordsByStick;
}

std::vector<std::string> faultsOnThisScreen(const Supposition* supposed) {
    Judged judged{supposed};
    std::vector<Item> items;
    if (supposed) {
        judged.layouts = interface().layOutSupposing(*supposed);
        std::vector<const Canvas*> canvases;
        for (const auto& [widget, layout] : judged.layouts)
            if (const auto* canvas = widget->object().find<Canvas>())
                canvases.push_back(canvas);
        std::ranges::sort(canvases, {}, [](const Canvas* each) { return std::pair(each->order, each->birthOrder); });
        for (const Canvas* canvas : canvases)
            collect(canvas->object().get<Widget>(), items, judged);
    } else {
        for (const Canvas* canvas : interface().layOut())
            collect(canvas->object().get<Widget>(), items, judged);
    }

    std::vector<std::string> faults;
    for (auto item = items.begin(); item != items.end(); ++item) {
        if (const std::string fault = faultOf(*item, judged); !fault.empty())
            faults.push_back(label(*item, judged) + " " + fault);
        for (auto behind = items.begin(); behind != item; ++behind)
            if (collide(*behind, *item))
                faults.push_back(label(*item, judged) + " overlaps " + label(*behind, judged));
    }
    return faults;
}

/// While it lives, every entrance that is still playing is posed as it will be once it has come to rest; then
/// whatever that changed is put back as it was.
class EntrancesAtRest {
public:
    EntrancesAtRest() {
        for (const Appear* entrance : world().findAll<Appear>()) {
            if (!entrance->isPlaying())
                continue;
            Object& object = entrance->object();
            auto& widget = object.get<Widget>();
            kept.push_back({&object, widget.offset, widget.opacity, object.localScale()});
            widget.offset -= entrance->displacement();
            widget.opacity = 1;
            if (entrance->fromScale != 1)
                object.setLocalScale(1);
        }
    }
    ~EntrancesAtRest() {
        for (const Kept& each : kept) {
            auto& widget = each.object->get<Widget>();
            widget.offset = each.offset;
            widget.opacity = each.opacity;
            if (each.object->localScale() != each.scale)
                each.object->setLocalScale(each.scale);
        }
    }
    EntrancesAtRest(const EntrancesAtRest&) = delete;
    EntrancesAtRest& operator=(const EntrancesAtRest&) = delete;

private:
    struct Kept {
        Object* object;
        Vec2 offset;
        float opacity;
        Vec3 scale;
    };
    std::vector<Kept> kept;
};

} // namespace

std::vector<std::string> auditLayout(const Supposition* supposed) {
    const Vec2 actual = device().screenSize;
    std::map<std::string, std::string> screensByFault;
    {
        // A panel may be dismissed the moment it stops moving, while another still eases in: each screen is judged
        // as it will look at rest, whenever it is audited.
        const EntrancesAtRest atRest;
        for (const Vec2& size :
             {Vec2(1024, 768), Vec2(1280, 720), Vec2(1560, 720), Vec2(2340, 1080), Vec2(2560, 1080)}) {
            device().screenSize = size;
            const std::string screen = fmt::format(" {}x{}", size.x, size.y);
            for (const std::string& fault : faultsOnThisScreen(supposed))
                if (!screensByFault[fault].ends_with(screen))
                    screensByFault[fault] += screen;
        }
    }
    device().screenSize = actual;
    // Judging laid the widgets out for the last size: they are laid out again for the real one, which is what the
    // rest of the frame, and whoever reads a widget's place, must find.
    if (!supposed)
        interface().layOut();

    std::vector<std::string> lines;
    lines.reserve(screensByFault.size());
    for (const auto& [fault, screens] : screensByFault)
        lines.push_back(fmt::format("{} at{}", fault, screens));
    return lines;
}

} // namespace pantry
