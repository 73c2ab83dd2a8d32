#pragma once

#include "engine/core/Watchers.h"
#include "engine/ui/Text.h"

// Small links between widgets, for what a button's bindings cannot say.
namespace pantry {

/// Makes one text repeat another while `holder` is in view.
inline void addEcho(Object& holder, Ref<Text> source, Ref<Text> copy) {
    holder.add<EveryFrame>([source, copy] { copy->text = source->text; });
}

inline void keepWritten(Text& text, std::function<std::string()> words) {
    text.object().add<EveryFrame>([&text, words = std::move(words)] { text.text = words(); });
}

/// Shows the stand-in whenever the original is hidden.
inline void showInPlaceOf(Object& original, Object& standIn) {
    standIn.parent()->add<EveryFrame>([&original, &standIn] { standIn.setShown(!original.isShown()); });
}

} // namespace pantry
