import QtQuick
import Corvane.Engine

Popup {
    MessageFrame {}
}
