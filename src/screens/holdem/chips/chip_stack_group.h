#pragma once

#include "engine/component.h"
#include "screens/table/chips/chip_util.h"

namespace Corvane {
class ChipStack;
struct TimeRoundEndPlayerInfo;
}  // namespace Corvane

namespace Corvane::Holdem {

/// A pooled pile of at most two stacks. The chips only suggest its amount; the label is exact.
class ChipStackGroup : public Component {
    Q_OBJECT
    QML_ELEMENT

    /// Empty until the pile is complete.
    CORVANE_PROPERTY(QString, amountText)
    /// Where the label stands: -1 to the left, 1 to the right, 0 below.
    CORVANE_PROPERTY(int, amountSide)
    /// The term that names a pot; empty for a bet.
    CORVANE_PROPERTY(QString, caption)

public:
    /// An all-in flies like any bet, with a sound of its own.
    enum class Arrival { InPlace, Flying, AllIn };

    /// Builds the pile under its parent; flying chips come from the world position `start`.
    void Create(int64_t amount, Arrival arrival = Arrival::InPlace, QPointF start = {}, Action callback = {});
    /// The chips fly in and fade onto another pile, which is then to take the sum; this one is cleared.
    void Merge(bool allIn, int64_t amount, QPointF start, Action callback);
    void UpdateAmount(int64_t amount);
    int64_t Amount() const { return amount_; }
    /// Back to the pool, with all its chips, flying or not.
    void Clear();

    /// The chips fly to the anchor, and the pile is cleared.
    void MoveFadeOut(QQuickItem* target, Action callback);
    /// Likewise, but the part of the bet that nobody called flies back to its seat.
    void SplitMove(QQuickItem* pot, const TimeRoundEndPlayerInfo& info, Action callback);
    /// Slides to another anchor as it is.
    void Move(QQuickItem* target);

protected:
    void Awake() override;

private:
    ChipStack* AddStack(QQuickItem* parent);
    void PlaceStack(size_t index, int movingChip, Arrival arrival, const Action& callback);
    void Fly(const ChipInfo& chips, QQuickItem* target, Action landed);
    void ClearChipStacks();
    void SetAmountText();

    /// Those that are flying elsewhere too.
    std::vector<ChipStack*> chipStacks_;
    ChipInfo chipInfo_;
    int64_t amount_ = 0;
    bool merging_ = false;
};

}  // namespace Corvane::Holdem
