#pragma once
// The board a part is listed, costed and machined on: the board of its material's group at the part's
// own thickness. A material set names one board per part kind, while the part's thickness comes from its
// cabinet (a drawer favourite's 16 mm box sides on a set of 19 mm boards), so the part, not its material
// entry, decides.

#include <cstdint>

#include "sdk/TXString.h"

class CuttingListInfo;

enum class PartBoardChoice {
    kKept,     // the board has the part's thickness, or is no catalogue board (a bought-in part's article)
    kChanged,  // the board of the same group at the part's thickness replaced it
    kMissing,  // the group has no board of the part's thickness: the record names none
    kNotABoard,  // a body the lists do not show (a catalogue runner's): the record names no board
};

// Gives the record the board of its board's group at the part's thickness (as listed: a record keeps its
// sizes in its builder's axes). A material name that was the board's own description takes the new
// board's. A record whose group has no board of that thickness loses its article and order number (no
// line on a board of another thickness) and its material name says what is missing (MissingBoardText).
PartBoardChoice ChoosePartBoard(CuttingListInfo& record, double thickness);
// ChoosePartBoard for a builder's record of a drawn body; a body the lists do not show (a catalogue
// runner's, see CuttingListInfo::IsListedPart) names no board.
PartBoardChoice ChooseDrawnPartBoard(CuttingListInfo& record, double thickness);

// The material name after its board changed from one article to another: the new board's description
// when the name was the old board's (or empty), else the name, which is then the user's own.
TXString BoardNameAfterChange(const TXString& name, const TXString& oldArticle, const TXString& newArticle);

// "No board of 16 mm for EI-19": the material name of a part whose board's group has none of its thickness.
TXString MissingBoardText(const TXString& article, double thickness);
// Whether the record is one ChoosePartBoard left without a board (its name says what is missing).
bool IsWithoutBoardOfItsThickness(const CuttingListInfo& record);
// Whether a part's article and material name are those of a part left without a board of its thickness.
bool IsWithoutBoardOfItsThickness(const TXString& article, const TXString& materialName);

// Glazing: the catalogue's board group of glass panes. A pane is cut by the glazier, not machined, so a
// part on one gets no NC program whatever its part kind.
constexpr const char* kGlazingBoardGroup = "GL";
// Whether the article is a board of the glazing group.
bool IsGlazingBoard(const TXString& article);
// Gives the record the glazing board of the thickness (its article, order number and description; no
// edges, coverings or finishes on glass). False, and the record unchanged, when the catalogue has none.
bool ChooseGlazingBoard(CuttingListInfo& record, double thickness);
// Whether a part of the lists gets an NC program: its kind is machined (PartKindGetsNCProgram), it has a
// board to be machined on and that board is no glass. A part without a board of its thickness gets none
// until the catalogue has the board: the part layout makes no workpiece of it, the parts export marks it
// "none", the cutting list says so.
bool PartGetsNCProgram(int32_t kind, const TXString& article, const TXString& materialName);
