/*
 * Taps the engine's log and shows its latest lines in a popup. LogViewer puts its own sink in
 * front of the former one, stores lines under a mutex and hands out filtered copies;
 * PopupLogViewer polls those copies twice a second, filtered by the chosen tab.
 */
#include "screens/title/log_viewer.h"

#include "engine/stage.h"
#include "foundation/popups.h"
#include "platform/desktop.h"

namespace Corvane {
namespace {

constexpr size_t kMostLines = 1000;
constexpr qsizetype kLongestLine = 2000;
constexpr double kRefreshInterval = 0.5;

}  // namespace

void LogViewer::Awake() {
    formerSink_ = EngineLog::SetSink([this](LogLevel level, const QString& text) {
        Keep(level, text);
        // The line is passed on after Keep has returned, so the mutex is free again by then.
        formerSink_(level, text);
    });
    Stage::Instance().Create("LogViewerButtonView", Stage::Instance().OverlayLayer());
}

LogViewer::~LogViewer() {
    EngineLog::SetSink(formerSink_);
}

void LogViewer::Keep(LogLevel level, const QString& text) {
    const std::lock_guard lock(mutex_);
    // The running number, from 1 upward, is the key by which the list tells rows apart, even when
    // their texts are equal.
    lines_.push_front({++count_, level, text.left(kLongestLine)});
    if (lines_.size() > kMostLines) lines_.pop_back();
}

std::vector<LogViewer::Line> LogViewer::Lines(LogLevel lowest) const {
    const std::lock_guard lock(mutex_);
    std::vector<Line> lines;
    std::ranges::copy_if(lines_, std::back_inserter(lines), [&](const Line& line) { return line.level >= lowest; });
    return lines;
}

void PopupLogViewer::Start() {
    InvokeRepeating("Refresh", 0, kRefreshInterval, [this] { Refresh(); });
}

void PopupLogViewer::SelectTab(int index) {
    tab = index;
    Refresh();
    lines.ScrollTo(0);
}

void PopupLogViewer::Copy() const {
    QStringList texts;
    // Lines come newest first, so prepending puts the copied text in the order of logging.
    for (const LogViewer::Line& line : ShownLines()) texts.prepend(line.text);
    Desktop::CopyToClipboard(texts.join('\n'));
}

void PopupLogViewer::Refresh() {
    lines.SetItems(ShownLines(), &LogViewer::Line::number, [](const LogViewer::Line& line) {
        return QVariantMap{{"text", line.text},
                           {"isWarning", line.level == LogLevel::Warning},
                           {"isError", line.level >= LogLevel::Error}};
    });
}

std::vector<LogViewer::Line> PopupLogViewer::ShownLines() const {
    // The tab's index is cast to the lowest level shown, so the tabs must follow the order of
    // LogLevel.
    return LogViewer::Instance().Lines(static_cast<LogLevel>(tab()));
}

void LogViewerButton::Open() {
    CommonUtil::ShowPopup("PopupLogViewer");
}

}  // namespace Corvane
