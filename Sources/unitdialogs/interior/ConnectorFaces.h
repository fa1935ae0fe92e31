#pragma once
// The face of a carcass corner in which its connector housing sits, kept per corner with the interior
// values: 'o' or 'u' the upper or lower face of the horizontal board (the side runs through, joint 'S'),
// 'i' or 'a' the inner or outer face of the side (the board runs over the side, joint 'B'; a mitre
// 'G' has only 'i'). A face that does not fit the corner's joint is brought to one that does.

// As the connectors page shows a corner whose side and board are both present.
char ShownConnectorFace(char joint, char face);
// As the unit stores it when the joint changed without the page shown again: the face keeps its side of
// the board ("i" of a top corner lies under the board, so it becomes "u" when the side runs through).
char StoredConnectorFace(char joint, char face, bool topCorner);
