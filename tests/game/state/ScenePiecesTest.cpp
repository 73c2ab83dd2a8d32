#include "content/scenes/FrontEnd.h"
#include "engine/core/World.h"
#include "game/shop/ShopTest.h"
#include "game/state/Developer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace pantry {
namespace {

namespace fs = std::filesystem;

const fs::path sources = fs::path(PANTRY_SOURCE_FOLDER) / "src";

std::string contentsOf(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// The rules' headers, read once.
const std::vector<std::string>& headers() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> texts;
        for (const auto& entry : fs::recursive_directory_iterator(sources / "game"))
            if (entry.path().extension() == ".h")
                texts.push_back(contentsOf(entry.path()));
        return texts;
    }();
    return all;
}

/// The text between the braces that open at `from`, less the braces.
std::string bracedFrom(const std::string& text, std::size_t from) {
    int depth = 0;
    for (std::size_t at = from; at < text.size(); ++at) {
        depth += text[at] == '{' ? 1 : text[at] == '}' ? -1 : 0;
        if (depth == 0)
            return text.substr(from + 1, at - from - 1);
    }
    return text.substr(from + 1);
}

/// Its own level only: what lies in the braces of a nested type or an inline function is left out.
std::string outerLevel(const std::string& body) {
    std::string outer;
    int depth = 0;
    for (const char letter : body) {
        depth += letter == '{' ? 1 : 0;
        if (depth == 0)
            outer += letter;
        depth -= letter == '}' ? 1 : 0;
    }
    return outer;
}

/// The body of the class or struct of that name, and what it derives from; empty if no header of the rules has it.
std::pair<std::string, std::string> classNamed(const std::string& kind) {
    const std::regex opening("\n(?:class|struct) " + kind + "\\b([^;{]*)\\{");
    for (const std::string& text : headers())
        if (std::smatch found; std::regex_search(text, found, opening))
            return {bracedFrom(text, std::size_t(found.position(0) + found.length(0) - 1)), found[1]};
    return {};
}

/// Every `Ref`, list or array of them that a component holds, its bases' included, less its static ones: each
/// declaration that names a `Ref` and ends without calling anything.
std::set<std::string> piecesOf(const std::string& kind) {
    const auto [body, bases] = classNamed(kind);
    std::set<std::string> pieces;
    const std::string outer = outerLevel(body);
    const std::regex field(
        R"((?:^|[;:}/\n])\s*((?:[\w:]+<)*Ref<[^;()]*?>[^;()]*?)\s+(\w+(?:\s*,\s*\w+)*)\s*(?:=[^;]*)?;)");
    for (std::sregex_iterator each(outer.begin(), outer.end(), field), end; each != end; ++each) {
        if ((*each)[1].str().starts_with("static"))
            continue;
        std::stringstream names((*each)[2].str());
        for (std::string name; std::getline(names >> std::ws, name, ',');)
            pieces.insert(name.substr(0, name.find_last_not_of(" \t\n") + 1));
    }
    const std::regex base(R"(public ([\w:]+))");
    for (std::sregex_iterator each(bases.begin(), bases.end(), base), end; each != end; ++each)
        if ((*each)[1] != "Component")
            pieces.merge(piecesOf((*each)[1]));
    return pieces;
}

/// The components that the rules define: each class of their headers that derives from `Component`, or from one of
/// these.
std::set<std::string> componentKinds() {
    std::map<std::string, std::string> basesOf;
    const std::regex kind(R"(\n(?:class|struct) (\w+)\b(?: final)?\s*:([^;{]*)\{)");
    for (const std::string& text : headers())
        for (std::sregex_iterator each(text.begin(), text.end(), kind), end; each != end; ++each)
            basesOf[(*each)[1]] = (*each)[2];
    std::set<std::string> kinds;
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, bases] : basesOf) {
            const std::regex base(R"(public (?:\w+::)*(\w+))");
            for (std::sregex_iterator each(bases.begin(), bases.end(), base), end; each != end; ++each)
                if (const std::string parent = (*each)[1];
                    !kinds.contains(name) && (parent == "Component" || kinds.contains(parent)))
                    grew = kinds.insert(name).second;
        }
    }
    return kinds;
}

/// For each kind that the scene's check covers, the pieces that it names, whether it checks them or leaves them.
std::map<std::string, std::set<std::string>> namedByTheCheck() {
    const std::string check = contentsOf(sources / "game/state/ScenePieces.cpp");
    const std::regex kind(R"(gaps\.of<(?:\w+::)?(\w+)>)"),
        named(R"((?:NEED|NEED_EACH|UNCHECKED)\((\w+)\)|each\.(\w+))");
    std::map<std::string, std::set<std::string>> checked;
    for (std::sregex_iterator each(check.begin(), check.end(), kind), end; each != end; ++each) {
        const std::string block = bracedFrom(check, check.find('{', std::size_t(each->position(0))));
        std::set<std::string>& names = checked[(*each)[1]];
        for (std::sregex_iterator name(block.begin(), block.end(), named), last; name != last; ++name)
            names.insert((*name)[1].matched ? (*name)[1] : (*name)[2]);
    }
    return checked;
}

TEST(ScenePieces, TheHeadersAreReadForEveryKindOfField) {
    const std::set<std::string> expected{"Owned",
                                         "OneTimeWatchBttn",
                                         "BuyButton",
                                         "RVUnlock",
                                         "Price",
                                         "WatchRewardText",
                                         "CongratsText",
                                         "Characters",
                                         "HL",
                                         "Lock",
                                         "Selection",
                                         "HireCutscene",
                                         "Panel",
                                         "CongratsPanel",
                                         "DeactiveOnEnable",
                                         "mainMenuHandler"};
    EXPECT_EQ(piecesOf("Garage"), expected) << "lists of names, lists of handles";
    const std::set<std::string> raycast = piecesOf("RaycastController");
    EXPECT_TRUE(raycast.contains("throwArrow") && raycast.contains("doorCloses") && raycast.contains("playerCamera"));
    EXPECT_FALSE(raycast.contains("button") || raycast.contains("owner")) << "those of a nested struct";
    EXPECT_FALSE(piecesOf("CustomerSpawner").contains("GetAvailableCashCount")) << "a function";
    EXPECT_TRUE(piecesOf("MoveBehaviour").contains("behaviourManager")) << "those of a base";
    const std::set<std::string> kinds = componentKinds();
    for (const char* kind : {"GameManager", "ItemSheft", "SlidesOffFaces", "MoveBehaviour", "TutorailMadeBykelm"})
        EXPECT_TRUE(kinds.contains(kind)) << kind;
    EXPECT_FALSE(kinds.contains("TutorialProps") || kinds.contains("Placers")) << "not components";
}

// A piece added to a component and forgotten in the scene's check would let a scene without it run half-wired. The
// check names each piece of each kind that it covers, whether it checks it or leaves it.
TEST(ScenePieces, TheCheckNamesEveryPieceOfEachKindThatItCovers) {
    const std::set<std::string> kinds = componentKinds();
    for (const auto& [kind, named] : namedByTheCheck()) {
        EXPECT_TRUE(kinds.contains(kind)) << kind << " is not a component of the rules";
        for (const std::string& piece : piecesOf(kind))
            EXPECT_TRUE(named.contains(piece)) << kind << "." << piece << " is neither checked nor left";
    }
}

using ScenePiecesInTheScenes = ShopTest;

/// The kinds of the rules' components in the scene as it stands, as their headers name them.
std::set<std::string> kindsInTheWorld() {
    std::set<std::string> kinds;
    for (Object* object : world().allObjects())
        for (const auto& component : object->components()) {
            const Component& part = *component;
            const std::string name = readableName(typeid(part));
            kinds.insert(name.substr(name.rfind(':') + 1));
        }
    return kinds;
}

// A kind that is in a scene as it loads, holds pieces and is not covered at all would be missed by the test above.
// The kinds are gathered where the check runs, once the whole scene is built and before any of it has played.
TEST_F(ScenePiecesInTheScenes, TheCheckCoversEveryKindWithPiecesInEachScene) {
    const std::set<std::string> rules = componentKinds();
    const std::map<std::string, std::set<std::string>> checked = namedByTheCheck();
    const auto expectCovered = [&](void (*build)(), std::string_view scene) {
        std::set<std::string> present;
        player.launchOptions.scene = [&] {
            build();
            world().checkBuild([&] { present = kindsInTheWorld(); });
        };
        player.launch();
        EXPECT_TRUE(present.contains("GameManager") || present.contains("MainMenuHandler")) << scene;
        for (const std::string& kind : present)
            if (rules.contains(kind) && !piecesOf(kind).empty())
                EXPECT_TRUE(checked.contains(kind)) << kind << " is in the " << scene << " and not checked";
    };
    using enum Developer::Opening;
    for (const Developer::Opening opening : {Usual, IntroCutscene, RideToShop, OtherPlatform, LegacyTutorial}) {
        player.launchOptions.opening = opening;
        expectCovered(buildGameplayScene, fmt::format("shop, opening {}", int(opening)));
    }
    player.launchOptions.opening = Usual;
    player.prepareSave(saveTutorialDone);
    expectCovered(buildGameplayScene, "shop after the lessons");
    expectCovered(buildMainMenuScene, "main menu");
}

} // namespace
} // namespace pantry
