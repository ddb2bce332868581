#!/usr/bin/env python3
"""Draws the picture families into assets/pictures/. The results are committed: run this after changing a template."""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

import actions
import animals
import cards
import chips
import people

PICTURES = Path(__file__).resolve().parents[2] / "assets" / "pictures"

FAMILIES = {
    "actions": [actions.pictures],
    "avatars": [people.pictures, animals.pictures],
    "cards": [cards.faces, cards.backs],
    "chips": [chips.pictures],
}


def main():
    for family, makers in FAMILIES.items():
        folder = PICTURES / family
        folder.mkdir(parents=True, exist_ok=True)
        pictures = [picture for make in makers for picture in make()]
        for name, text in pictures:
            (folder / f"{name}.svg").write_text(text, encoding="utf-8")
        print(f"{family}: {len(pictures)} pictures")


if __name__ == "__main__":
    main()
