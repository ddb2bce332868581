#pragma once

#include <QPointer>

#include "engine/component.h"
#include "foundation/vantor_singleton.h"
#include "platform/json.h"

namespace Corvane {

/// A line that the server sends to everybody.
struct BroadcastLine {
    static constexpr int32_t kHidden = 1;
    static constexpr int32_t kProtected = 2;

    /// Nothing for a push that is incomplete, or of the kind that is never shown.
    static std::optional<BroadcastLine> Read(const Json& push);

    int32_t type;
    QString text;
};

/// The bar in which a broadcast line passes twice from right to left.
class BroadcastNoticeItem : public Component {
    Q_OBJECT
    QML_ELEMENT

    /// A BroadcastNotice::Position.
    CORVANE_PROPERTY(int, place)
    CORVANE_PROPERTY(QString, text)
    /// Measured by the view.
    CORVANE_PROPERTY(double, textWidth)
    CORVANE_PROPERTY(double, textX)
    CORVANE_PROPERTY(double, copyDistance)

public:
    void SetText(const QString& line);

    int32_t Type = 0;
    Event<> OnComplete;

private:
    Tween move_;
};

/// Shows the server's broadcasts above whichever scene is open.
class BroadcastNotice : public VantorSingletonMono<BroadcastNotice> {
public:
    enum class Position { Lobby_Center, Lobby_Top, Game_Top };

    void ChangeLobbyPosition(bool center) { SetPosition(center ? Position::Lobby_Center : Position::Lobby_Top); }
    bool IsShow() const { return isShow_; }

    Event<bool> OnShowBroadcastNotice;

private:
    void Awake() override;
    void OnBroadcastNotice(const Json& push);
    void SetPosition(Position position);
    void SetShown(bool shown);

    /// Made for the first line.
    QPointer<BroadcastNoticeItem> item_;
    Position currentPosition_ = Position::Lobby_Center;
    bool isShow_ = false;
};

}  // namespace Corvane
