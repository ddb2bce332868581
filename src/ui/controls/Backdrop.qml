import QtQuick

// The page behind a scene.
Rectangle {
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.page }
        GradientStop { position: 0.42; color: Theme.pageGlow }
        GradientStop { position: 1; color: Theme.page }
    }
}
