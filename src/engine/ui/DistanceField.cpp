#include "engine/ui/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace pantry {

void coverageToDistance(std::vector<std::uint8_t>& image, int width, int spread) {
    const int height = int(image.size()) / width;
    const auto coverage = [&](int x, int y) {
        return x < 0 || y < 0 || x >= width || y >= height ? 0.0f : float(image[y * width + x]) / 255;
    };

    // The edge is sampled wherever the coverage crosses one half between two neighbouring pixels, and each sample
    // then claims the pixels within reach that know of no nearer one.
    std::vector<float> squared(image.size(), float(spread * spread));
    const auto claimAround = [&](float edgeX, float edgeY) {
        const int left = std::max(0, int(edgeX) - spread);
        const int right = std::min(width - 1, int(edgeX) + spread);
        for (int y = std::max(0, int(edgeY) - spread); y <= std::min(height - 1, int(edgeY) + spread); ++y) {
            float* row = &squared[std::size_t(y) * width];
            const float down = float(y) - edgeY;
            for (int x = left; x <= right; ++x)
                row[x] = std::min(row[x], (float(x) - edgeX) * (float(x) - edgeX) + down * down);
        }
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float here = coverage(x, y) - 0.5f;
            if (const float beside = coverage(x + 1, y) - 0.5f; here * beside < 0)
                claimAround(float(x) + here / (here - beside), float(y));
            if (const float below = coverage(x, y + 1) - 0.5f; here * below < 0)
                claimAround(float(x), float(y) + here / (here - below));
        }
    }

    for (std::size_t i = 0; i < image.size(); ++i) {
        // On the edge itself the coverage is the better measure.
        const bool onEdge = image[i] > 16 && image[i] < 239;
        const float inside =
            onEdge ? float(image[i]) / 255 - 0.5f : std::sqrt(squared[i]) * (image[i] > 127 ? 1.f : -1.f);
        image[i] = std::uint8_t(std::clamp(std::lround(128 + 127 * inside / float(spread)), 0L, 255L));
    }
}

} // namespace pantry
