#pragma once

#include "engine/popup.h"

namespace Corvane {

/// Asks for agreement to the terms of use and, if the player likes, to notifications by day and by night.
class PopupTermsAndConditions : public Popup {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(bool, selectAll)
    CORVANE_PROPERTY(bool, termsAgree)
    CORVANE_PROPERTY(bool, pushAgree)
    CORVANE_PROPERTY(bool, pushAgreeNight)

public:
    Q_INVOKABLE void SetAll(bool on) { Choose(on, on, on); }
    Q_INVOKABLE void SetTerms(bool on) { Choose(on, pushAgree, pushAgreeNight); }
    Q_INVOKABLE void SetPush(bool on) { Choose(termsAgree, on, pushAgreeNight); }
    Q_INVOKABLE void SetNight(bool on) { Choose(termsAgree, pushAgree, on); }
    Q_INVOKABLE void ShowDocument(const QString& name) const;
    Q_INVOKABLE void OnClickAgree();

private:
    void Start() override { StorePushChoices(); }
    void Choose(bool terms, bool push, bool night);
    void StorePushChoices() const;
};

}  // namespace Corvane
