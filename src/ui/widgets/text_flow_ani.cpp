#include "ui/widgets/text_flow_ani.h"

#include "foundation/debug.h"

namespace Corvane {
namespace {

constexpr double kGap = 120;
constexpr double kSpeed = 100;
constexpr double kPause = 2;

}  // namespace

void TextFlowAni::Awake() {
    // A layout may settle the width only after the text has been set.
    for (const auto changed : {&TextFlowAni::textChanged, &TextFlowAni::textWidthChanged}) {
        connect(this, changed, this, &TextFlowAni::Restart);
    }
    connect(this, &QQuickItem::widthChanged, this, &TextFlowAni::Restart);
    connect(this, &TextFlowAni::textChanged, this, &TextFlowAni::LogTexts);
}

// The view shows the text twice, the copy following the first while it scrolls.
void TextFlowAni::LogTexts() const {
    if (!IsActiveInHierarchy()) return;
    for (int index = 0; index < 2; ++index) {
        Debug::LogFormat("TextFlowAni texts[{0}].text: {1} {2}", index, text(), textWidth());
    }
}

void TextFlowAni::OnDisable() {
    Stop();
    // Any other text may be a binding's, and has to be there when the widget is shown again.
    if (callback_) text = QString();
}

void TextFlowAni::SetOneTimeText(const QString& oneTimeText, Action callback) {
    callback_ = std::move(callback);
    text = oneTimeText;
    Restart();
}

void TextFlowAni::Stop() {
    StopAllRoutines();
    scroll_.Kill();
}

void TextFlowAni::Restart() {
    Stop();
    const double room = width() - textWidth;
    isOverWidth = room < 0;
    copyDistance = textWidth + kGap;
    textX = isOverWidth || defaultPivot == Pivot::Left ? 0 : defaultPivot == Pivot::Center ? room / 2 : room;
    if (!IsActiveInHierarchy() || text().isEmpty()) return;

    Debug::LogFormat("TextFlowAni CheckWidth {0} {1} {2}", text(), width(), textWidth());
    if (isOverWidth || callback_) StartRoutine(Flow());
}

Routine TextFlowAni::Flow() {
    co_await Seconds(kPause);
    if (isOverWidth) {
        // A loop ends with the copy where the text began; a single pass goes on until the copy has left.
        const double distance = callback_ ? copyDistance + textWidth : copyDistance();
        scroll_ = Animate(this).Number("textX", -distance, distance / kSpeed).SetEase(Ease::Linear);
        if (!callback_) scroll_.SetLoops(Tween::kForever);
        co_await scroll_;
    }
    // A copy, since the callback may well set the next text.
    if (const Action callback = callback_) callback();
}

}  // namespace Corvane
