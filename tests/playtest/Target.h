#pragma once

#include "engine/core/Object.h"

namespace pantry {

/// Says which widget is meant: an object, a component on it, or a name. "PricePanel/Close" is a "Close" anywhere below
/// a "PricePanel". A name is looked up afresh each time, among the widgets that are showing.
class Target {
public:
    Target(const char* path) : path(path) {}
    Target(std::string path) : path(std::move(path)) {}
    Target(Object& object) : known(object), path(object.name) {}
    Target(const Component& component) : Target(component.object()) {}
    template <class T>
    Target(const Ref<T>& handle) : Target(*handle) {}

    /// The active objects that fit, the frontmost first.
    std::vector<Object*> matches() const;
    const std::string& name() const { return path; }

private:
    std::optional<Ref<Object>> known;
    std::string path;
};

/// "Canvas/Panel/Button", leaving out the rows and columns between.
std::string pathOf(const Object& object);

} // namespace pantry
