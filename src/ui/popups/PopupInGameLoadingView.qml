import QtQuick

// Lighter, so that the table stays in sight.
PopupLoadingView {
    scrim: Theme.faded(Theme.page, 0.3)
}
