#pragma once

#include "engine/core/Object.h"

namespace pantry {

class Text;

/// Tells the player what to do next, once the tutorial no longer does.
class ShowMsgHandler : public Component {
public:
    static inline Ref<ShowMsgHandler> instance;

    Ref<Object> InstructionPanel;
    Ref<Text> Tittle;
    Ref<Text> MsgPanalTxt;
    Ref<Object> Promotionpanel; ///< Takes the panel's place while there is nothing to say.
    /// A delivery call was accepted, and the crate is still on the bicycle.
    bool ShowPickUpBucket = false;

    /// Works out the objective and shows it.
    void SHowMsg();
    void Msg(const std::string& msg);
    void OutofStock();

    void onFirstFrame() override;

private:
    Routine remind();
    Routine retractStaleAdvice();
};

/// Both do nothing while there is no `ShowMsgHandler`.
void refreshObjective();
void showObjective(const std::string& message);

/// Shows one of its panels at random, and another every ten seconds.
class PromotionHandler : public Component {
public:
    static inline Ref<PromotionHandler> instance;

    /// The third offers another character, so it waits until the player's hands are free.
    std::vector<Ref<Object>> PromotionPanels;

    void UpdatePromo();

    void onEnable() override;
    void onDisable() override;

private:
    Job rotation;
};

} // namespace pantry
