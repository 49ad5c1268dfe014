/*
 * Builds one shared character set on first use and tests text against it, together with the
 * control-character test that the name check also uses.
 */
#include "ui/dialogs/ExportSpecialCharacters.h"

#include "ui/dialogs/NameValidation.h"

namespace ui {

const juce::String& exportSpecialCharacters() {
    // The section sign and the pound sign come from their code points.
    static const juce::String characters = juce::String("_!#") + juce::String::charToString(0x00a7) + "%&/()=?@" +
                                           juce::String::charToString(0x00a3) + "${[]}|,.;:+-*`";
    return characters;
}

bool containsExportSpecialCharacter(const juce::String& text) {
    return text.containsAnyOf(exportSpecialCharacters()) || containsControlCharacter(text);
}

}  // namespace ui
