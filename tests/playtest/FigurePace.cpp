/*
 * Measures how fast each customer's figure moves relative to its walker, by comparing their places
 * with those kept from the previous call, and records the highest pace and the first fault.
 */
#include "playtest/FigurePace.h"

#include "engine/core/GameClock.h"
#include "engine/core/World.h"
#include "game/customers/Customer.h"

#include <fmt/format.h>

namespace pantry {

void FigurePace::record() {
    const float seconds = frameTime();
    std::vector<Seen> now;
    for (const Customer* person : world().findAll<Customer>()) {
        const Object& walker = person->object();
        const Object* figure = walker.findChild("Figure");
        if (!figure)
            continue;
        const Seen here{walker, level(figure->position()), level(walker.position())};
        const auto before = std::ranges::find_if(seen, [&](const Seen& each) { return each.walker.get() == &walker; });
        if (before != seen.end() && seconds > 0) {
            // Over the ground, beyond what the walker went: one that is set down somewhere else takes its figure along.
            const float pace =
                (glm::distance(here.figureWas, before->figureWas) - glm::distance(here.walkerWas, before->walkerWas)) /
                seconds;
            // If a figure moves 0.10 m and its walker 0.04 m in 0.02 s, the pace is 3 m/s, which
            // is above briskWalk.
            fastest = std::max(fastest, pace);
            if (pace > briskWalk && !fault)
                fault = fmt::format("{}'s figure went {:.1f} m/s beside its walker, {:.2f} m in a frame, at ({:.2f}, "
                                    "{:.2f})",
                                    walker.name, pace, glm::distance(here.figureWas, before->figureWas),
                                    here.figureWas.x, here.figureWas.z);
        }
        now.push_back(here);
    }
    // Replacing the whole list drops anyone gone or without a figure this time, so they start
    // afresh, unmeasured, on their return.
    seen = std::move(now);
}

} // namespace pantry
