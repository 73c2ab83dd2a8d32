#pragma once

#include "online/Presenter.h"

namespace pantry {

class Button;
class Holder;
class Slider;
class Text;
class Widget;

/// The house ads, the consent form, the inspector and the toast. Each is built when it is asked for, on a canvas of
/// its own below this object, and destroyed when it goes.
class ServiceScreens final : public Presenter {
public:
    void showAd(AdFormat format, int advert, Action onClose) override;
    void showCountdown(int secondsLeft, float progress, bool canClose) override;
    void hideAd() override;
    Object& addAdView(AdFormat format, AdPlace place, int advert) override;

    void askConsent(Callback<bool> onAnswer) override;
    void showInspector(const std::vector<std::pair<std::string, std::string>>& facts, Action onClose) override;
    void toast(const std::string& message) override;

private:
    void addAdControls(const Holder& frame, Action onClose);
    /// Takes a canvas off the screen at once.
    static void dismiss(Ref<Object> canvas);

    Ref<Object> adCanvas, toastCanvas;
    Ref<Object> closeButton;
    Ref<Button> continueButton;
    Ref<Text> countdown;
    Ref<Slider> progressBar;
    Ref<Widget> rays;
    bool rewarding = false;
};

/// The card of "ConsentScene", on a plain ground.
void buildConsentPage();

} // namespace pantry
