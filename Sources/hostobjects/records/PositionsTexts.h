#pragma once
// Positions texts of fitting records: one millimetre entry per piece, in order along an edge, separated by
// blanks. A positive entry is measured from the start of the edge, a negative one from its end, 0 is an
// automatic position spread evenly between its fixed neighbours, and an entry followed by a length in
// parentheses, such as 250(600), holds only on an edge at least that long.

#include <vector>

#include "sdk/TXString.h"

class FittingRecord;

// The longest positions text a record keeps.
constexpr size_t kMaxPositionsTextLength = 127;

// first, an automatic entry for each of the pieces 2 to count-1, then -last; each entry ends with a blank.
TXString BuildEndPositionsText(double first, double last, int count);
// The text cut to at most maxLength characters, between entries (never inside one).
TXString CutPositionsText(const TXString& text, size_t maxLength = kMaxPositionsTextLength);

// Drops the entries whose length condition exceeds the length and answers the number of entries; a "("
// without its ")" answers 0 and leaves the text as it was.
int FilterPositionsByLength(TXString& text, double length);
// The length conditions applied when the text has any (n becomes the number of entries that hold, and so
// does *countOut when given); 0 when there are entries, else -1.
int PreparePositions(TXString& text, double length, int* countOut, int& n);
// values receives n positions: e >= 0 a piece at first + e, e < 0 one at last + e. Entries the text lacks
// are automatic. With mirror the entries are reversed and negated first. Answers 0.
int DistributePositions(std::vector<double>& values, const TXString& text, double first, double last, bool mirror,
                        int n);

// The positions along a length of the pieces a distances text gives (as many as count, else as its
// entries; a "(" condition takes them from the length): relative to first for the ones measured from the
// start and to last for those from the end (the last is -1e-6). False, and none, for an empty text.
bool LayoutPositionsAlongLength(std::vector<double>& positions, const TXString& text, double length, double first,
                                double last, int count);

// The positions of holes of that diameter along a joint, in order, those whose holes would meet drilled as
// one at their middle: a joint of 60 takes "30 -30" as one hole.
std::vector<double> JoinMeetingHoles(std::vector<double> positions, double diameter);

// A stored positions text as the dialogs show it, in the document's units.
TXString PositionsToDisplay(const TXString& text);
// A text typed in a dialog, in the document's units, as a stored positions text.
TXString PositionsFromDisplay(const TXString& text);
TXString FormatPositionsForDisplay(const TXString& text);
TXString DisplayPositionsToMillimetres(const TXString& text);
// The text the hinge detail views show for a record (or none) with that many pieces.
TXString DefaultPositionsForDisplay(const FittingRecord* record, int count);

// A bolt joined without a cam has no positions of its own (the presets give them to the cams): it keeps as
// far from the ends of its edge as the sample's presets keep the cams.
constexpr double kCamlessBoltEndDistance = 50;
// Gives a bolt whose record places it at the very ends of an edge of that length (no positions of its own)
// the cam-less end distance from both ends.
void GiveCamlessBoltPositions(FittingRecord& bolt, double length);
