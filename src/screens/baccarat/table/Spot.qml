import QtQuick

// A named place to which cards and chips are moved. A card also takes its rotation and scale.
Item {
    required property string name

    objectName: "spot " + name
}
