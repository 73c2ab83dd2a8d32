/*
 * Builds the two dialogs that ask for the player's name and character, and stores them in
 * MainMenuHandler. "Next" leads from the first to the second, which greets the player with the
 * text typed in the first. The chosen tile is marked by asking selectedCharacter() every frame, so
 * the mark follows the actual choice and not just the last press.
 */
#include "content/screens/MenuScreens.h"

#include "content/screens/Wiring.h"
#include "engine/input/Keys.h"
#include "game/menus/MainMenuHandler.h"
#include "game/state/SaveSystem.h"

namespace pantry {
namespace {

constexpr int longestName = 16;

/// Returns its highlight.
Object& addGenderChoice(MainMenuHandler& menu, const Panel& row, Object& host, bool male) {
    const std::string word = male ? "Male" : "Female";
    const Panel column = row.column(5);
    // Male is character 0 and female 1; the comparison in addGenderPanel relies on the same
    // numbers.
    const Piece<Button> tile = addCharacterTile(column, male ? 0 : 1, 104).named(word);
    column.label(word, theme::body + 1);
    // The host is switched off and on again after the choice. The reverse order would leave the
    // host hidden.
    tile.bind(menu, [&menu, male] { menu.Gender(male); }).hides(host).shows(host);
    return tile.object().child("Highlight");
}

} // namespace

void addNamePanel(MainMenuHandler& menu, const Screen& screen) {
    const Dialog card = screen.dialog("NamePanel", "Your name", 320);
    menu.name = card;
    // Takes the same way out as "Done" in the other dialog, without passing through it.
    card.closeButton().bind(menu, &MainMenuHandler::OnPressSaveGender);
    card.body().gap(10);
    card.paragraph("What do your customers call you?");
    menu.InputField = card.textField("NameField", "Tap to type your name", longestName);
    card.button("Next", Icon::Forward)
        .width(150)
        .bind(menu, &MainMenuHandler::NextName)
        .hides(card)
        .shows(menu.Genderr);
}

void addGenderPanel(MainMenuHandler& menu, const Screen& screen, Object& host) {
    const Dialog card = screen.dialog("GenderPanel", "About you", 320);
    menu.Genderr = card;
    card.body().gap(9);

    const Label greeting = card.label("", theme::large, theme::teal).named("Greeting").wide();
    greeting->literal = true;
    // Reads the field that addNamePanel stores, so that must be set before the greeting is first
    // written. "Sam" gives "Hello, Sam!" and an empty field "Hello there!".
    keepWritten(*greeting, [&menu] {
        const std::string& typed = menu.InputField->text;
        return typed.empty() ? "Hello there!" : fmt::format("Hello, {}!", typed);
    });

    const Panel row = card.row(20);
    Object& male = addGenderChoice(menu, row, host, true);
    Object& female = addGenderChoice(menu, row, host, false);
    row.object().add<EveryFrame>([&male, &female] {
        male.setShown(selectedCharacter() == 0);
        female.setShown(selectedCharacter() == 1);
    });

    const Panel ends = card.row().wide();
    ends.button("Done", Icon::Check, theme::blue)
        .grow()
        .key(keys::escape)
        .bind(menu, &MainMenuHandler::OnPressSaveGender);
    ends.button("Start work", Icon::Play).grow().bind(menu, &MainMenuHandler::SaveAll);
}

} // namespace pantry
