import QtQuick

// A small, quiet label.
Label {
    size: Theme.small
    color: Theme.muted
}
