import Corvane.Tournament

Fact {
    id: fact

    objectName: "startChip"
    label: caption.text

    PopupTournamentChipType { id: caption; parent: fact; chipTransKey: 112; goldTransKey: 308 }
}
