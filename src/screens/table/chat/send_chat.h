#pragma once

#include "engine/component.h"

namespace Corvane {

/// A button that sends one emote or chat macro, and closes the popup that it sits in.
class SendChat : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(int, chatId)
    /// The emote's face or the macro's phrase.
    CORVANE_PROPERTY(QString, text)

public:
    Q_INVOKABLE void OnClick();

protected:
    void Awake() override;

private:
    bool IsMacro() const;
    void Relabel();
};

}  // namespace Corvane
