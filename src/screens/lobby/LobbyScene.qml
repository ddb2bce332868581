import QtQuick
import Corvane.Lobby
import Corvane.Ui

HomeLobby {
    Backdrop {}
}
