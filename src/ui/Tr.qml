pragma Singleton
import QtQuick
import Corvane.Ui

// Texts for bindings; they follow a change of language.
QtObject {
    function term(name: string): string {
        return UiBridge.textRevision >= 0 ? UiBridge.Translate(name) : ""
    }

    // The term with "{0}", "{1}" and so on filled from the list.
    function format(name: string, values): string {
        return term(name).replace(/\{(\d+)\}/g, (_, index) => values[index])
    }
}
