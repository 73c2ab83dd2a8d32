#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

/// The body of the class or struct of that name, from whichever header of the rules declares it.
std::string bodyOf(const std::string& kind, std::string& bases) {
    const std::regex opening("\n(?:class|struct) " + kind + "\\b([^;{]*)\\{");
    for (const auto& entry : fs::recursive_directory_iterator(sources / "game"))
        if (entry.path().extension() == ".h") {
            const std::string text = contentsOf(entry.path());
            if (std::smatch found; std::regex_search(text, found, opening)) {
                bases = found[1];
                const std::size_t start = found.position(0) + found.length(0);
                return text.substr(start, text.find("\n};", start) - start);
            }
        }
    ADD_FAILURE() << "no header declares " << kind;
    return {};
}

/// Every `Ref` and list of them that a component holds, its bases' included, less its static ones.
std::set<std::string> piecesOf(const std::string& kind) {
    std::string bases;
    const std::string body = bodyOf(kind, bases);
    std::set<std::string> pieces;
    const std::regex field(R"(\n\s*(?:std::vector<)?Ref<[\w:]+>>?\s+(\w+(?:,\s*\w+)*)\s*(?:=[^;]*)?;)");
    for (std::sregex_iterator each(body.begin(), body.end(), field), end; each != end; ++each) {
        std::stringstream names((*each)[1].str());
        for (std::string name; std::getline(names >> std::ws, name, ',');)
            pieces.insert(name);
    }
    const std::regex base(R"(public (\w+))");
    for (std::sregex_iterator each(bases.begin(), bases.end(), base), end; each != end; ++each)
        if ((*each)[1] != "Component")
            pieces.merge(piecesOf((*each)[1]));
    return pieces;
}

// A piece added to one of the components that the scene's check covers, and forgotten there, would let a scene
// without it run half-wired. The check names each piece, whether it checks it or leaves it.
TEST(ScenePieces, TheCheckNamesEveryPieceOfEachComponentItCovers) {
    const std::string check = contentsOf(sources / "game/state/ScenePieces.cpp");
    const std::regex kind(R"(gaps\.ofEach<(\w+)>)"), named(R"((?:NEED|NEED_EACH|UNCHECKED)\((\w+)\)|each\.(\w+))");
    int covered = 0;
    for (std::sregex_iterator each(check.begin(), check.end(), kind), end; each != end; ++each, ++covered) {
        const std::size_t from = each->position(0), to = check.find("\n    });", from);
        const std::string block = check.substr(from, to - from);
        std::set<std::string> names;
        for (std::sregex_iterator name(block.begin(), block.end(), named), last; name != last; ++name)
            names.insert((*name)[1].matched ? (*name)[1] : (*name)[2]);
        for (const std::string& piece : piecesOf((*each)[1]))
            EXPECT_TRUE(names.contains(piece)) << (*each)[1] << "." << piece << " is neither checked nor left";
    }
    EXPECT_GE(covered, 10);
}

} // namespace
} // namespace pantry
