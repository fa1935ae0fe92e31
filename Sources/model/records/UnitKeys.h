/*
 * Gives the code English constant names for the German key words that unit preset and defaults
 * files use, plus the number of the string list behind GetUnitKeyString and one file name. The
 * literals are the file format itself: a changed letter makes a different key, which existing
 * files do not contain. Being inline constexpr, the constants can be included in many sources and
 * still be one definition.
 */
#pragma once
// Keys of unit preset and defaults files, and the files the carcass defaults come from. The keys have
// no string numbers of their own, so they stand here as the files spell them.

#include <cstdint>

#include "sdk/TXString.h"

// A key text of the unit keys list by its number.
TXString GetUnitKeyString(int16_t index);

// The list that GetUnitKeyString reads from; its index argument counts within this list, while the
// constants below bypass it.
inline constexpr int16_t kListUnitKeys = 12001;

inline constexpr const char* kFileMiscellaneous = "Miscellaneous.txt";

// These are plain char pointers, so comparing two of them with == compares addresses; turn one
// side into a TXString to compare the text.
inline constexpr const char* kKeyName = "Name";
inline constexpr const char* kKeyWidth = "Breite";
// Umlauts are spelled with two ASCII letters throughout, as in Hoehe, Rueckseite, Duebel and
// Staerke.
inline constexpr const char* kKeyHeight = "Hoehe";
inline constexpr const char* kKeyDepth = "Tiefe";
inline constexpr const char* kKeyHasBack = "HatRueckseite";
inline constexpr const char* kKeyHasPlinth = "HatSockel";
inline constexpr const char* kKeyHasCover = "HatDeckel";
inline constexpr const char* kKeyCoverOnTop = "DeckelOben";
inline constexpr const char* kKeyFrontDivision = "FrontAufteilung";
inline constexpr const char* kKeyUnitClass = "MoebelKlasse";
inline constexpr const char* kKeyPolygonKind = "PolyIst";
inline constexpr const char* kKeyInsertionPoint = "Einfuegepunkt";
// This text is also the beginning of the next key, so a lookup has to match the whole key and not
// just a prefix.
inline constexpr const char* kKey2DRectangle = "2DRechteck";
inline constexpr const char* kKey2DRectangleName = "2DRechteckName";
inline constexpr const char* kKeyInsertionHeight = "EinfuegeHoehe";
inline constexpr const char* kKey2DTextPosition = "Text2DPos";
inline constexpr const char* kKey2DTextSize = "Text2DSize";
inline constexpr const char* kKey2DClass = "Klasse2D";
inline constexpr const char* kKeyCarcassDowel = "KorpusDuebel";
inline constexpr const char* kKeyInnerDowel = "InnenDuebel";
inline constexpr const char* kKeyCarcassConnector = "KorpusVerbinder";
inline constexpr const char* kKeyInnerConnector = "InnenVerbinder";
inline constexpr const char* kKeyDowelWallDistance = "DuebelMinWand";
inline constexpr const char* kKeyColorTable = "FarbTabelle";
inline constexpr const char* kKeyHasLeftSide = "HatSeiteLinks";
inline constexpr const char* kKeyHasRightSide = "HatSeiteRechts";
inline constexpr const char* kKeyHasTopBoard = "HatBodenOben";
inline constexpr const char* kKeyHasBottomBoard = "HatBodenUnten";
inline constexpr const char* kKeyHoleRowPlinth = "LochreiheSockel";
inline constexpr const char* kKeyHoleRow32 = "Lochreihe32";
inline constexpr const char* kKeyHoleRowCentred = "LochreiheZentriert";
inline constexpr const char* kKeyHoleRowBottom = "LochreiheAbsUnten";
inline constexpr const char* kKeyHoleRowTop = "LochreiheAbsOben";
inline constexpr const char* kKeyJointKind = "KorpusOrthogonal";
inline constexpr const char* kKeyGridSpacing = "RasterWeite";
inline constexpr const char* kKeyBoardThickness = "Plattenstaerke";
// The four keys for single boards shorten the word to "str" plus a letter, so they do not begin
// with the full text of the general keys Plattenstaerke and Seitenstaerke.
inline constexpr const char* kKeyBottomThickness = "PlattenstrB";
inline constexpr const char* kKeyTopThickness = "PlattenstrT";
inline constexpr const char* kKeySideThickness = "Seitenstaerke";
inline constexpr const char* kKeyLeftSideThickness = "SeitenstrL";
inline constexpr const char* kKeyRightSideThickness = "SeitenstrR";
