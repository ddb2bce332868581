import Corvane.Ui

// A row of a FactGroup; it is left out while it has no value.
InfoRow {
    flat: true
    visible: value !== ""
}
