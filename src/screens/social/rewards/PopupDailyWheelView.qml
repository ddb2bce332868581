import Corvane.Engine
import Corvane.Ui

Popup {
    WheelFrame { title: Tr.term("Bonus/DailyWheel") }
}
