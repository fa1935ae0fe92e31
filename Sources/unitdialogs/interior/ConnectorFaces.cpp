/*
 * Brings a corner's face letter to one its joint allows, by two stateless mappings: the display
 * one falls back to a fixed letter, the storing one translates by corner.
 */
#include "unitdialogs/interior/ConnectorFaces.h"

char ShownConnectorFace(char joint, char face)
{
    switch (joint) {
    case 'B': return face == 'i' || face == 'a' ? face : 'i';
    case 'S': return face == 'o' || face == 'u' ? face : 'o';
    case 'G': return 'i';
    default: return face;
    }
}

char StoredConnectorFace(char joint, char face, bool topCorner)
{
    if (joint == 'S') {
        if (face == 'o' || face == 'u')
            return face;
        if (face == 'i')
            return topCorner ? 'u' : 'o';
        if (face == 'a')
            return topCorner ? 'o' : 'u';
        return 'o';
    }
    // Reverses the 'S' branch: a top corner's 'a' becomes 'o' there and 'a' again here.
    if (joint == 'B') {
        if (face == 'i' || face == 'a')
            return face;
        if (face == 'o')
            return topCorner ? 'a' : 'i';
        if (face == 'u')
            return topCorner ? 'i' : 'a';
        return 'i';
    }
    return face;
}
