/*
 * Holds pixels in memory and paints pictures on demand. The factories only store a function; the
 * first call for pixels or size runs it, and `forget` may drop the result, so the function must be
 * able to run again.
 */
#include "engine/render/Picture.h"

#include "engine/render/PortraitPainter.h"

#include <glm/gtc/packing.hpp>
#include <stb_image_write.h>

#include <cstring>
#include <utility>

namespace pantry {

Pixels::Pixels(int width, int height, Color fill) : width(width), height(height), bytes(4UL * width * height) {
    const std::uint32_t packed = glm::packUnorm4x8(fill);
    for (std::size_t i = 0; i < bytes.size(); i += 4)
        std::memcpy(&bytes[i], &packed, 4);
}

Color Pixels::at(int x, int y) const {
    // Only the offset is checked: an x past the row's end reads from the next row, and `at` throws
    // just when the offset leaves the buffer.
    const std::uint8_t* pixel = &bytes.at(4UL * (y * width + x));
    return Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
}

void Pixels::set(int x, int y, Color color) {
    const std::uint32_t packed = glm::packUnorm4x8(color);
    std::memcpy(&bytes.at(4UL * (y * width + x)), &packed, 4);
}

void Pixels::savePng(const std::string& path) const {
    // A bare file name has no parent folder to create.
    if (const auto folder = std::filesystem::path(path).parent_path(); !folder.empty())
        std::filesystem::create_directories(folder);
    if (!stbi_write_png(path.c_str(), width, height, 4, bytes.data(), width * 4))
        throw std::runtime_error(fmt::format("cannot write {}", path));
}

PicturePtr Picture::painted(std::string name, std::function<Pixels()> paint) {
    return std::make_shared<const Picture>(std::move(name), std::move(paint));
}

PicturePtr Picture::ofModel(std::string name, std::function<MeshPtr()> model, Portrait portrait) {
    return painted(std::move(name), [model = std::move(model), portrait] { return paintPortrait(*model(), portrait); });
}

PicturePtr Picture::ofModel(std::string name, MeshPtr model, Portrait portrait) {
    return ofModel(std::move(name), [model = std::move(model)] { return model; }, portrait);
}

PicturePtr Picture::grading(std::string name, Color tint, Color glow) {
    return painted(std::move(name), [=] {
        Pixels ramp(2, 1, tint);
        ramp.set(1, 0, glow);
        return ramp;
    });
}

const Pixels& Picture::pixels() const {
    if (!isPainted) {
        image = paint();
        // Set after painting, so a painter that throws is tried again at the next look.
        isPainted = true;
        paintedSize = {image.width, image.height};
    }
    return image;
}

glm::ivec2 Picture::size() const {
    // The size starts at -1 and outlives `forget`, so asking for it later does not paint again.
    if (paintedSize.x < 0)
        pixels();
    return paintedSize;
}

void Picture::forget() const {
    // Small ones, such as a material's colour ramp, are read every frame and cost nothing to keep.
    constexpr std::size_t worthPaintingAgain = 16 << 10;
    // The limit is 16384 bytes: a 64 by 64 picture just reaches it and is dropped, while a
    // two-pixel ramp of 8 bytes stays.
    if (image.bytes.size() < worthPaintingAgain)
        return;
    // This empties the very object `pixels` returned, so a reference kept from before no longer
    // shows the picture.
    image = {};
    isPainted = false;
}

} // namespace pantry
