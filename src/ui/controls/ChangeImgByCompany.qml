import QtQuick
import Corvane.Ui

// The edition's own picture for a place on the screens: "TableLogo" or "FinalBanner".
Picture {
    property string loc

    name: UiBridge.CompanyPicture(loc)
}
