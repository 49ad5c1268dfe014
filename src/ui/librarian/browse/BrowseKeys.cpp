/*
 * Defines the property keys that the header declares extern, so that all users share one object
 * per key. Identifiers keep their text in a shared pool and compare by pointer, which makes a
 * lookup by key cheap. They are constructed during static initialisation, whose order across
 * source files is not fixed, so another file's static initialiser must not rely on them.
 */
#include "ui/librarian/browse/BrowseKeys.h"

namespace librarian::keys {

// The text is the property name, not the variable's name. Code that spells a key out as a literal
// has to change together with it, as a mismatch still compiles and simply finds no property.
const juce::Identifier contentType("Content type");
const juce::Identifier items("Items");
const juce::Identifier uiState("uiState");

const juce::Identifier visibleFavoriteButton("visibleFavoriteButton");
const juce::Identifier visibleBackButton("visibleBackButton");
const juce::Identifier textContentFrame("textContentFrame");
const juce::Identifier listYPos("listYPos");
const juce::Identifier keyboardRow("keyboardRow");

// Names with blanks work as property keys but are not valid XML names, so a description using them
// cannot be written out directly as XML attributes.
const juce::Identifier primaryText("Primary text");
const juce::Identifier secondaryText("Secondary text");
const juce::Identifier browseConfiguration("Browse configuration");

const juce::Identifier sonocraftId("Sonocraft id");
const juce::Identifier artistId("Artist id");
const juce::Identifier productId("Product id");
const juce::Identifier effectId("Effect id");
// Comparison is case-sensitive, and the capital C here differs from the spelling in "Sonocraft
// id". The two forms are not interchangeable.
const juce::Identifier sonocraftEffectName("SonoCraft effect name");
const juce::Identifier sonocraftEffectDisabled("SonoCraft effect disabled");
const juce::Identifier sonocraftNeedsConnection("SonoCraft needs connection");
// Image keys shorten the word to "img", unlike their variable names.
const juce::Identifier artistImage("Artist img");
const juce::Identifier effectIcon("Effect icon");
const juce::Identifier effectPancake("Effect pancake");
const juce::Identifier productImage("Product img");
const juce::Identifier productPancake("Product pancake");
const juce::Identifier isUser("Is user");
const juce::Identifier canBeEdited("Can be edited");
const juce::Identifier isForConnectedProduct("Is for connected product");
const juce::Identifier isMultieffectVersion("Is multieffect version");
const juce::Identifier productName("Product name");
const juce::Identifier isMultieffect("Is multieffect");
const juce::Identifier isMultiple("Is multiple");

const juce::Identifier selectTypeText("Select type text");
const juce::Identifier selectTypeImage("Select type image");
const juce::Identifier productType("Product type");
// Written without blanks and with a leading capital, unlike its neighbours; "IsActiveBoard" below
// is the same.
const juce::Identifier settingsButtonIsEnabled("SettingsButtonIsEnabled");
const juce::Identifier sonocraftDescription("Sonocraft description");
const juce::Identifier sonocraftVideoDescription("Sonocraft video description");
const juce::Identifier youTubeId("YouTube id");
const juce::Identifier isFavorite("Is favorite");
const juce::Identifier artistBiography("Artist biography");
const juce::Identifier productFormType("Product form type");
const juce::Identifier pedalLacksEffect("Pedal lacks effect");

const juce::Identifier boardId("Board id");
const juce::Identifier boardName("Board name");
const juce::Identifier boardItems("Board items");
const juce::Identifier isActiveBoard("IsActiveBoard");
const juce::Identifier boardCanBeDragged("Board can be dragged");
const juce::Identifier boardHasTwoSlotsInABMode("Board has two slots in A/B mode");
const juce::Identifier boardABActiveSlot("Board two slot A/B mode active slot");
const juce::Identifier boardSonocraftId("Board sonocraft id");
const juce::Identifier boardSonocraftName("Board sonocraft name");
const juce::Identifier boardSonocraftArtistName("Board sonocraft artist name");
// The two effects of a board's preset have separate numbered keys instead of an array. The name
// keys have a blank before the digit, the colour keys below have none, so a key put together from
// a prefix and a number must allow for both.
const juce::Identifier boardSonocraftEffectDisplayName1("Board sonocraft effect display name 1");
const juce::Identifier boardSonocraftEffectDisplayName2("Board sonocraft effect display name 2");
const juce::Identifier boardSonocraftEffectColour1("Board sonocraft effect colour1");
const juce::Identifier boardSonocraftEffectColour2("Board sonocraft effect colour2");

}  // namespace librarian::keys
