#pragma once

#include <deque>
#include <mutex>

#include "engine/log.h"
#include "engine/popup.h"
#include "foundation/vantor_singleton.h"
#include "ui/keyed_list_model.h"

namespace Corvane {

/// For developers: keeps the latest lines of the log, and puts the button that shows them over every scene.
class LogViewer : public VantorSingletonMono<LogViewer> {
public:
    struct Line {
        qint64 number;
        LogLevel level;
        QString text;
    };

    ~LogViewer() override;

    /// Newest first.
    std::vector<Line> Lines(LogLevel lowest) const;

private:
    void Awake() override;
    void Keep(LogLevel level, const QString& text);

    EngineLog::Sink formerSink_;
    /// Any thread may log.
    mutable std::mutex mutex_;
    std::deque<Line> lines_;
    qint64 count_ = 0;
};

/// Follows the log while it is open.
class PopupLogViewer : public Popup {
    Q_OBJECT
    QML_ELEMENT

    /// Everything, warnings and worse, or errors.
    CORVANE_PROPERTY(int, tab)
    CORVANE_LIST(lines)

public:
    Q_INVOKABLE void SelectTab(int index);
    Q_INVOKABLE void Copy() const;

private:
    void Start() override;
    void Refresh();
    std::vector<LogViewer::Line> ShownLines() const;
};

/// The tab at the edge of the screen that opens the log.
class LogViewerButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Open();
};

}  // namespace Corvane
