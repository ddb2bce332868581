import Corvane.Table

// A stack has no looks of its own: its chips are hung under it.
ChipStack {}
