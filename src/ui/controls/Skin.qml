import QtQuick
import Corvane.Ui

// A picture that follows the edition: "CORVANE" in the placeholder stands for the company name.
Picture {
    property string placeholder

    name: UiBridge.SkinPicture(placeholder)
}
