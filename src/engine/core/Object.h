#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layer.h"

#include <memory>
#include <string_view>
#include <vector>

namespace pantry {

/// A node of the scene: a place, ordered children and components. The `World` owns it.
class Object final : public Tracked {
public:
    std::string name;
    std::string tag;
    LayerMask layer = defaultLayer;

    // Family

    Object& addChild(std::string childName, Vec3 localPosition = {}, Quat localRotation = noRotation);
    Object* parent() const { return above; }
    Object& root();
    const std::vector<Object*>& children() const { return below; }
    /// Throws if there is none.
    Object& child(int index) const { return *below.at(index); }
    Object& child(std::string_view childName) const;
    /// A direct child, or a path such as "Panel/Title". Null if there is none.
    Object* findChild(std::string_view path) const;
    /// The first of that name at any depth, this one included.
    Object* findBelow(std::string_view wanted);
    /// This object and all below it, each before its children.
    std::vector<Object*> subtree();
    bool isAtOrBelow(const Object& ancestor) const;

    /// Becomes the last child of `newParent`, or a root, and stays where it is in the world.
    void setParent(Object* newParent);
    /// Becomes the last child of `anchor`, exactly on it, with its local scale unchanged.
    void attachTo(Object& anchor);

    // Activity

    void setShown(bool shown);
    void show() { setShown(true); }
    void hide() { setShown(false); }
    /// Its own flag.
    bool isShown() const { return ownFlag; }
    /// It and all its ancestors are shown.
    bool isActive() const { return active; }
    /// Changes whenever it stops being active.
    std::uint32_t deactivations() const { return deactivationCount; }

    /// Destroys it and all below it at the end of the frame.
    void destroy();
    bool isDoomed() const { return doomed; }
    /// Makes it a root that outlives scene loads.
    void keepAcrossScenes();

    // Components

    template <std::derived_from<Component> T, class... Args>
    T& add(Args&&... args) {
        auto* component = new T(std::forward<Args>(args)...);
        adopt(std::unique_ptr<Component>(component), Component::hooksOf<T>());
        return *component;
    }

    template <class T>
    T* find() const {
        for (const auto& component : parts)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    /// Throws if there is none.
    template <class T>
    T& get() const {
        if (T* component = find<T>())
            return *component;
        throwMissing(typeid(T));
    }

    /// On this object or the nearest above it.
    template <class T>
    T* findAbove() const {
        T* component = find<T>();
        return component || !above ? component : above->findAbove<T>();
    }

    /// On this object or the first below it, active or not.
    template <class T>
    T* findBelow() const {
        T* component = find<T>();
        for (auto next = below.begin(); !component && next != below.end(); ++next)
            component = (*next)->findBelow<T>();
        return component;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return parts; }

    /// Calls `call(component)`, guarded, on each running component.
    template <class Call>
    void notify(Call&& call) {
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (Component& component = *parts[i]; component.isRunning())
                guarded(component, [&] { call(component); });
    }

    // Place, relative to the parent

    Vec3 localPosition() const { return local.position; }
    Quat localRotation() const { return local.rotation; }
    Vec3 localScale() const { return ownScale; }
    void setLocalPosition(Vec3 position) { setLocalPose({position, local.rotation}); }
    void setLocalRotation(Quat rotation) { setLocalPose({local.position, rotation}); }
    void setLocalPose(const Pose& pose);
    void setLocalScale(Vec3 scale);
    void setLocalScale(float scale) { setLocalScale(Vec3(scale)); }

    // Place in the world

    const Pose& pose() const {
        if (stale)
            refresh();
        return global;
    }
    Vec3 position() const { return pose().position; }
    Quat rotation() const { return pose().rotation; }
    /// The product of the scales above it. Nothing shears.
    Vec3 scale() const { return pose(), globalScale; }
    Vec3 angles() const { return eulerAngles(rotation()); }
    Vec3 right() const { return rotation() * worldRight; }
    Vec3 up() const { return rotation() * worldUp; }
    Vec3 forward() const { return rotation() * worldForward; }
    Mat4 matrix() const;
    Vec3 toWorld(Vec3 localPoint) const { return position() + rotation() * (scale() * localPoint); }
    Vec3 toLocal(Vec3 worldPoint) const;
    /// Changes whenever its place in the world may have, so that a system can skip what stood still.
    std::uint32_t poseVersion() const { return pose(), version; }

    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setPose(Pose pose);
    /// Takes the position and rotation of another.
    void placeAt(const Object& other) { setPose(other.pose()); }
    void lookAt(Vec3 point) { setRotation(facing(point - position())); }

    std::string describe() const override { return name; }

private:
    friend class Component;
    friend class World;

    Object() = default;
    ~Object() override = default;

    void adopt(std::unique_ptr<Component> component, std::uint8_t hooks);
    [[noreturn]] void throwMissing(const std::type_info& type) const;
    void link(Object* newParent);
    void markStale();
    void refresh() const;
    /// Brings `active` up to date here and below, and runs the call points that follow from it.
    void updateActivity();
    void collectActivityChanges(std::vector<Object*>& changed);
    static void runCallPoints(std::vector<Object*>& changed);

    Object* above = nullptr;
    std::vector<Object*> below;
    std::vector<std::unique_ptr<Component>> parts;

    Pose local;
    Vec3 ownScale{1};
    mutable Pose global;
    mutable Vec3 globalScale{1};
    mutable std::uint32_t version = 0;
    mutable bool stale = true;

    std::uint64_t serial = 0;
    std::uint32_t deactivationCount = 0;
    bool ownFlag = true;
    bool active = false;
    bool underConstruction = false;
    bool doomed = false;
    bool dying = false;
    bool kept = false;
};

/// A recipe for an object. Its fields are filled in before any of its call points run.
struct Template {
    std::string name; ///< Given to each object made from it, and what a save calls it.
    std::function<void(Object&)> build;

    explicit operator bool() const { return bool(build); }
    /// Makes one at a pose in the world.
    Object& spawn(const Pose& pose = {}, Object* parent = nullptr) const;
    /// Makes one as a child, exactly on its parent.
    Object& spawnOn(Object& parent) const;
};

/// Shows or hides each object or component of a list, passing over the empty entries.
template <class List>
void setAllShown(const List& list, bool shown) {
    for (const auto& entry : list)
        if (entry)
            entry->setShown(shown);
}

/// Hides every entry of a list, then shows one.
template <class List>
void showOnly(const List& list, int index) {
    setAllShown(list, false);
    list.at(index)->show();
}

} // namespace pantry
