/*
 * Updates the consent state on the first frame, then loads the form if there is one and shows it
 * while consent is required. Closing the form without an error loads it again, and the loop ends
 * when the status is no longer Required.
 */
#include "game/services/GDPRScript.h"

#include "online/Consent.h"
#include "online/Online.h"

namespace pantry {

void GDPRScript::onFirstFrame() {
    const ConsentRequest request{.debugGeography = ConsentRequest::Geography::EuropeanEconomicArea,
                                 .testDevices = {online().settings.consentTestDevice},
                                 .underAgeOfConsent = false};
    online().consent->update(request, {*this, &GDPRScript::onUpdated});
}

void GDPRScript::onUpdated(const Failure& error) {
    if (error)
        logError("{}", *error);
    else if (online().consent->isFormAvailable())
        loadForm();
}

void GDPRScript::loadForm() {
    online().consent->loadForm({*this, &GDPRScript::onFormLoaded});
}

void GDPRScript::onFormLoaded(const std::shared_ptr<ConsentForm>& form, const Failure& error) {
    if (error)
        return logError("{}", *error);
    _consentForm = form;
    // The status is read after each load, so the last form loaded is kept but not shown.
    if (online().consent->status() == ConsentStatus::Required)
        _consentForm->show({*this, &GDPRScript::onFormClosed});
}

void GDPRScript::onFormClosed(const Failure& error) {
    if (error)
        logError("{}", *error);
    else
        loadForm();
}

} // namespace pantry
