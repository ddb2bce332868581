import QtQuick

// The measures of one third of the bottom bar. A button keeps its third when its neighbours hide, so that it never moves
// under the finger.
QtObject {
    required property int index
    property bool mirrored: false

    readonly property real width: 328
    readonly property real height: 140
    readonly property real x: 24 + (mirrored ? 2 - index : index) * (width + 24)
    readonly property real y: 1740
}
