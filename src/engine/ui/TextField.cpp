/*
 * Turns the frame's keystrokes and typed text into changes of a string while the field is being
 * edited, and shows it in the label with a blinking caret. A release inside begins the editing;
 * Enter, Escape, a press outside or being disabled ends it.
 */
#include "engine/ui/TextField.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBlock.h"

#include <algorithm>

namespace pantry {
namespace {

bool isPrintable(char32_t character) {
    return character >= ' ' && character != 0x7F && (character < 0xE000 || character > 0xF8FF);
}

void wantText(bool wanted) {
    input().setTyping(wanted);
    device().textInput = wanted;
}

} // namespace

void TextField::beginEditing() {
    editing = true;
    wantText(true);
}

void TextField::endEditing() {
    // Only a field that was being edited switches typing off, so disabling another one leaves it
    // on.
    if (std::exchange(editing, false))
        wantText(false);
}

void TextField::onDisable() {
    endEditing();
}

void TextField::release(const Touch&, bool inside) {
    if (inside)
        beginEditing();
}

// Works on decoded letters rather than bytes, so that a backspace takes off a whole character.
// Backspaces are applied before the frame's new letters, and at most as many as there are letters.
// A text already longer than mostLetters is not cut, but takes nothing more.
void TextField::takeTyping() {
    std::vector<TextBlock::Letter> letters = readLetters(text, true);
    const std::size_t erased = std::ranges::count(input().keystrokes(), keys::backspace);
    letters.resize(letters.size() - std::min(erased, letters.size()));
    for (const TextBlock::Letter& letter : readLetters(input().typedText(), true))
        if (isPrintable(letter.character) && int(letters.size()) < mostLetters)
            letters.push_back(letter);

    text.clear();
    for (const TextBlock::Letter& letter : letters)
        text += toUtf8(letter.character);
}

void TextField::update() {
    if (editing) {
        takeTyping();
        const auto finishes = [](int key) {
            return (key == keys::enter || key == keys::escape) && interface().claimKey(key);
        };
        const auto isElsewhere = [&](const PointerEvent& event) {
            return event.phase == PointerEvent::Phase::Down &&
                   !widget().rect().contains(event.pixel / interface().pixelsPerUnit());
        };
        // Comes after takeTyping, so letters that arrive in the same frame as Enter are kept.
        if (std::ranges::any_of(input().keystrokes(), finishes) ||
            std::ranges::any_of(input().pointerEvents(), isElsewhere))
            endEditing();
    }

    if (label) {
        // The caret shows for the first 0.6 of each second, and goes into the label only, never
        // into the text.
        const bool caret = editing && std::fmod(gameClock().realNow, 1) < 0.6;
        label->literal = true;
        label->text = caret ? text + "|" : text;
    }
    if (placeholder)
        placeholder->setShown(text.empty() && !editing);
}

} // namespace pantry
