#pragma once

#include "engine/popup.h"

namespace Corvane {

struct SmtpResult;

/// A mail to support, with a picture if the player likes. What they wrote stays until it has really been sent.
class PopupInquiry : public Popup {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, email)
    /// The membership's address, which serves while none is typed.
    CORVANE_PROPERTY(QString, placeholder)
    CORVANE_PROPERTY(QStringList, categories)
    CORVANE_PROPERTY(int, category)
    CORVANE_PROPERTY(QString, context)
    /// The file name of the chosen picture.
    CORVANE_PROPERTY(QString, screenshot)
    CORVANE_PROPERTY(bool, canSubmit)

public:
    Q_INVOKABLE void SetContext(const QString& text);
    Q_INVOKABLE void OnClickAttachment();
    Q_INVOKABLE void OnClickRemoveAttachment() { Attach({}); }
    Q_INVOKABLE void OnClickSubmit();

private:
    void Start() override;
    void Reset();
    void Attach(const QString& path);
    void SetSending(bool sending);
    QString Body(const QString& address) const;
    void OnSendCompleted(const SmtpResult& result);

    QString screenshotPath_;
    bool sending_ = false;
};

}  // namespace Corvane
