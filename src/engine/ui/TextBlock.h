#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace pantry {

/// A text broken into lines. Lengths are shares of the type's size, unless they say otherwise.
struct TextBlock {
    static constexpr float lineHeight = 1.2f;

    struct Letter {
        char32_t character = 0;
        std::optional<Color> color;
        float x = 0;
        int line = 0;
    };

    /// Everything that a block depends on, so that it is set again only after a change.
    struct Request {
        std::string text;
        bool literal = false;
        bool wraps = false;
        float size = 0;
        float smallestSize = 0;
        Vec2 box{}; ///< In units; 0 along an axis that is free.

        bool operator==(const Request&) const = default;
    };

    explicit TextBlock(Request wanted);

    /// In units.
    Vec2 extent() const;
    bool fits() const;

    Request request;
    float size = 0; ///< After shrinking to fit, in units.
    std::vector<Letter> letters;
    std::vector<float> lineWidths;

private:
    void breakLines();
};

/// Decodes UTF-8 and, unless it is `literal`, the colour markup. Tags that it does not know stay as they are.
std::vector<TextBlock::Letter> readLetters(std::string_view text, bool literal);
std::string toUtf8(char32_t character);

} // namespace pantry
