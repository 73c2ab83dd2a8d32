#pragma once

#include "engine/ui/Control.h"

#include <string>

namespace pantry {

class Text;

/// A line that the player types, after tapping it. Enter or a press elsewhere ends the editing.
class TextField final : public Control {
public:
    std::string text;
    int mostLetters = 16;

    /// Shows `text`, never as markup.
    Ref<Text> label;
    /// Shown while the field is empty and not being edited. May be empty.
    Ref<Object> placeholder;

    bool isEditing() const { return editing; }
    void beginEditing();
    void endEditing();

    void onDisable() override;

private:
    void release(const Touch& touch, bool inside) override;
    void update() override;
    void takeTyping();

    bool editing = false;
};

} // namespace pantry
