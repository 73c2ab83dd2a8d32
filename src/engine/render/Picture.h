#pragma once

#include "engine/render/Mesh.h"

#include <functional>
#include <string>

namespace pantry {

/// Rows from the top down; four bytes a pixel: red, green, blue and plain (not premultiplied) alpha.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    Pixels() = default;
    Pixels(int width, int height, Color fill = colors::clear);

    Color at(int x, int y) const;
    void set(int x, int y, Color color);
    /// Throws if the file cannot be written.
    void savePng(const std::string& path) const;
};

/// How a model poses for its picture. It is scaled to fill the frame.
struct Portrait {
    int size = 160;  ///< Pixels a side.
    float yaw = 205; ///< Where the camera looks: 180 sees the model's +z side square on, 0 its -z side.
    float pitch = 18;
    Bounds frame; ///< The part of the model to show; all of it when empty.
};

class Picture;
using PicturePtr = std::shared_ptr<const Picture>;

/// A named image, painted only when somebody first looks at it.
class Picture {
public:
    static PicturePtr painted(std::string name, std::function<Pixels()> paint);
    /// A model on a transparent ground.
    static PicturePtr ofModel(std::string name, std::function<MeshPtr()> model, Portrait portrait = {});
    static PicturePtr ofModel(std::string name, MeshPtr model, Portrait portrait = {});
    /// A texture for a `Material`. As the main texture it multiplies what is outdoors by `tint`; as the emission
    /// map it turns glowing vertices to `glow`, as far as that colour's alpha says.
    static PicturePtr grading(std::string name, Color tint, Color glow = colors::clear);

    Picture(std::string name, std::function<Pixels()> paint) : label(std::move(name)), paint(std::move(paint)) {}

    const std::string& name() const { return label; }
    const Pixels& pixels() const;
    /// Of its pixels, painting them only the first time.
    glm::ivec2 size() const;
    /// Drops the pixels of a large picture, to be painted again if they are looked at again. Once a picture has
    /// gone to the graphics driver only its size is wanted, and a shelf of product pictures takes megabytes.
    void forget() const;

private:
    std::string label;
    std::function<Pixels()> paint;
    mutable Pixels image;
    mutable bool isPainted = false;
    mutable glm::ivec2 paintedSize{-1};
};

} // namespace pantry
