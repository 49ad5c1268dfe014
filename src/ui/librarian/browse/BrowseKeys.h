#pragma once

#include <juce_core/juce_core.h>

// The vocabulary of the browse item description: every property key the row,
// board and detail builders write and the panes read. The texts, blanks and
// case included, are the contract between them.
namespace librarian::keys {

// Envelope.
extern const juce::Identifier contentType;  // "Content type"
extern const juce::Identifier items;        // "Items"
extern const juce::Identifier uiState;      // "uiState"

// uiState.
extern const juce::Identifier visibleFavoriteButton;
extern const juce::Identifier visibleBackButton;
extern const juce::Identifier textContentFrame;
extern const juce::Identifier listYPos;
// Where the keyboard goes on from in the level shown: the row opened from it,
// or its place when another tab was chosen; -1 for none.
extern const juce::Identifier keyboardRow;

// Rows.
extern const juce::Identifier primaryText;
extern const juce::Identifier secondaryText;
extern const juce::Identifier browseConfiguration;

// Preset properties.
extern const juce::Identifier sonocraftId;
extern const juce::Identifier artistId;
extern const juce::Identifier productId;
extern const juce::Identifier effectId;
extern const juce::Identifier sonocraftEffectName;
extern const juce::Identifier sonocraftEffectDisabled;
extern const juce::Identifier sonocraftNeedsConnection;
extern const juce::Identifier artistImage;
extern const juce::Identifier effectIcon;
extern const juce::Identifier effectPancake;
extern const juce::Identifier productImage;
extern const juce::Identifier productPancake;
extern const juce::Identifier isUser;
extern const juce::Identifier canBeEdited;
extern const juce::Identifier isForConnectedProduct;
extern const juce::Identifier isMultieffectVersion;
extern const juce::Identifier productName;
extern const juce::Identifier isMultieffect;
extern const juce::Identifier isMultiple;

// User rows and the detail.
extern const juce::Identifier selectTypeText;
extern const juce::Identifier selectTypeImage;
extern const juce::Identifier productType;
extern const juce::Identifier settingsButtonIsEnabled;
extern const juce::Identifier sonocraftDescription;
extern const juce::Identifier sonocraftVideoDescription;
extern const juce::Identifier youTubeId;
extern const juce::Identifier isFavorite;
extern const juce::Identifier artistBiography;
extern const juce::Identifier productFormType;
// Why the connected pedal cannot hold the preset ("Palisade V1 has no Quasar
// Phaser effect"); absent when it can.
extern const juce::Identifier pedalLacksEffect;

// Boards.
extern const juce::Identifier boardId;
extern const juce::Identifier boardName;
extern const juce::Identifier boardItems;
extern const juce::Identifier isActiveBoard;
extern const juce::Identifier boardCanBeDragged;
extern const juce::Identifier boardHasTwoSlotsInABMode;
extern const juce::Identifier boardABActiveSlot;
extern const juce::Identifier boardSonocraftId;
extern const juce::Identifier boardSonocraftName;
extern const juce::Identifier boardSonocraftArtistName;
extern const juce::Identifier boardSonocraftEffectDisplayName1;
extern const juce::Identifier boardSonocraftEffectDisplayName2;
extern const juce::Identifier boardSonocraftEffectColour1;
extern const juce::Identifier boardSonocraftEffectColour2;

}  // namespace librarian::keys

// The "Content type" values.
namespace librarian::contentTypes {

inline constexpr const char* kSonocraftList = "Sonocraft list items";
inline constexpr const char* kUserSonocraftList = "User Sonocraft list items";
inline constexpr const char* kArtistList = "Artist list items";
inline constexpr const char* kProductList = "Product list items";
inline constexpr const char* kEffectList = "Effect list items";
inline constexpr const char* kBoardsList = "Boards list items";
inline constexpr const char* kSonocraftItem = "Sonocraft item";
inline constexpr const char* kBoardItem = "Board item";

}  // namespace librarian::contentTypes
