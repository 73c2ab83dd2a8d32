/*
 * Hands out and retires the slot-and-generation pairs by which a handle knows whether its target
 * still exists, and words the errors about empty handles, absent services and failures. Ending a
 * life raises the generation of its slot, so copies of the old pair stop matching before the slot
 * is handed out again.
 */
#include "engine/core/Ref.h"

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"

#include <cxxabi.h>
#include <stdexcept>

namespace pantry {
namespace {

struct LifeTable {
    std::vector<std::uint32_t> generations{0}; // Slot 0 stands for "nothing".
    std::vector<std::uint32_t> freeSlots;
};

/// Never destroyed, so that a static may still test its handles while the program ends.
LifeTable& lifeTable() {
    static auto* table = new LifeTable;
    return *table;
}

} // namespace

Life Life::begin() {
    LifeTable& table = lifeTable();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(std::uint32_t(table.generations.size()));
        table.generations.push_back(0);
        // Growth may have moved the numbers, and `alive` reads them through this pointer.
        generations = table.generations.data();
    }
    Life life;
    life.slot = table.freeSlots.back();
    life.generation = generations[life.slot];
    table.freeSlots.pop_back();
    return life;
}

void Life::end() const {
    // `expire` may run ahead of the destructor; a second end would list the slot as free twice,
    // and two objects would share it.
    if (!alive())
        return;
    // A life born as slot 1, generation 0 leaves the slot at 1: old handles still hold 0 and read
    // as empty, and the next owner gets 1.
    ++generations[slot];
    lifeTable().freeSlots.push_back(slot);
}

std::string Tracked::describe() const {
    return readableName(typeid(*this));
}

std::string readableName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `free`. It returns null on failure, and the raw
    // name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string_view name = demangled ? demangled.get() : type.name();
    if (constexpr std::string_view ours = "pantry::"; name.starts_with(ours))
        name.remove_prefix(ours.size());
    return std::string(name);
}

void throwEmptyRef(const std::type_info& pointer) {
    throw std::logic_error("used an empty handle to " + readableName(pointer));
}

void throwMissingService(const std::type_info& type) {
    throw std::logic_error("there is no " + readableName(type));
}

void logFailure(Ref<const Tracked> owner, const std::exception& failure) {
    logError("{}: {}", owner ? owner->describe() : "(destroyed)", failure.what());
}

} // namespace pantry
