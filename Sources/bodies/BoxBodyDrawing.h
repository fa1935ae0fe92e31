#pragma once
// How the drawing of a body by construction type is described: per face a list of cases, each a
// condition on the active notch face n and the reference face R, and the shape the face is then drawn
// as, written in a short text that names working bodies by letter and their edge lines by number.
//
// Shapes, with edge lines written body letter and edge number ("A3": edge 3 of body A):
//   "strip Xa Yb"     the strip from edge line Xa to Yb (built on Xa)
//   "poly Xa Yb ..."  one polygon of the edge lines, chained by the face polygon assembly
//   "group P | P"     a piece group of strips and polygons
//   "segments"        the segment-wise face whose last segment is notched (construction type 2)
// Brackets mark what is drawn only for a groove (s > 0): edge lines of a polygon ("[Q3 G1]") or whole
// pieces of a group ("[strip T2 T3]").
//
// Working bodies, from the body S, its notch (active face n, reference face R, width w, depth t, distance
// s) and the mode of the construction type ("layer": the slice inside a face, "block": the slice outside):
//   A  S with face R offset by s + w               B  S with face n offset by t for a rebate, else S
//   Q  the layer of S at face R, s thick           H  the layer of Q at face n, t thick
//   G  the notch: the layer at face n, t thick, of the layer of S at face R, s + w thick, less s at R
//   L  the layer of A at face n, t thick           C  the block of L at face R, w thick
//   T  the block of C at face R, s thick           V  the block of L at face 5, w thick
//   P  the layer of S at face 5, s thick           F  S with face n offset by t when R = 5 and s = 0

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace body_drawing {

constexpr int kMaxPieces = 5;
constexpr int kMaxEdges = 8;

struct EdgeRef {
    char body = 'S';
    int8_t edge = 0;
    bool grooveOnly = false;
};

struct Piece {
    char kind = 0;  // 's' strip, 'p' polygon
    bool grooveOnly = false;
    int8_t count = 0;
    EdgeRef edges[kMaxEdges] = {};
};

struct Shape {
    char kind = 0;  // 's' strip, 'p' polygon, 'g' group, 'x' segments
    int8_t count = 0;
    Piece pieces[kMaxPieces] = {};
};

consteval bool IsBodyLetter(char c) { return std::string_view("SABQGHLCTVPF").find(c) != std::string_view::npos; }

// Errors stop the compilation: every table is parsed while the library is built.
consteval Shape ParseShape(std::string_view text)
{
    Shape shape;
    Piece* piece = nullptr;
    bool grooveRefs = false, groovePiece = false;
    size_t i = 0;
    auto next = [&]() {
        while (i < text.size() && text[i] == ' ')
            ++i;
        const size_t start = i;
        while (i < text.size() && text[i] != ' ')
            ++i;
        return text.substr(start, i - start);
    };
    for (std::string_view token = next(); !token.empty(); token = next()) {
        if (token == "segments") {
            shape.kind = 'x';
            continue;
        }
        if (token == "group") {
            shape.kind = 'g';
            continue;
        }
        if (token == "|")
            continue;
        bool open = false, close = false;
        if (token.front() == '[') {
            open = true;
            token.remove_prefix(1);
        }
        if (token.back() == ']') {
            close = true;
            token.remove_suffix(1);
        }
        if (token == "strip" || token == "poly") {
            if (shape.count == kMaxPieces)
                throw "too many pieces";
            piece = &shape.pieces[shape.count++];
            piece->kind = token == "strip" ? 's' : 'p';
            piece->grooveOnly = open;
            groovePiece = open;
            if (shape.kind == 0)
                shape.kind = piece->kind;
            continue;
        }
        if (!piece || token.size() < 2 || !IsBodyLetter(token[0]) || piece->count == kMaxEdges)
            throw "bad edge line";
        int edge = 0;
        for (char c : token.substr(1)) {
            if (c < '0' || c > '9')
                throw "bad edge number";
            edge = edge * 10 + (c - '0');
        }
        if (edge > 11)
            throw "bad edge number";
        if (open && !groovePiece)
            grooveRefs = true;
        piece->edges[piece->count++] = EdgeRef{token[0], int8_t(edge), grooveRefs};
        if (close) {
            if (groovePiece)
                groovePiece = false;
            else
                grooveRefs = false;
        }
        if (piece->kind == 's' && piece->count > 2)
            throw "a strip joins two edge lines";
    }
    return shape;
}

// R: 0 any, 1 or 5 that face, -1 any face but 1.
constexpr int kAnyR = 0, kNotR1 = -1;

struct FaceCase {
    int8_t face;
    uint8_t notchFaces;  // bit k: n = k; 0 any n
    int8_t reference;
    bool points;         // drawn as loci where the selector names the face
    bool reversible;     // follows the body's reverse flag
    Shape shape;

    constexpr bool Matches(int f, int n, int r) const
    {
        if (f != face)
            return false;
        if (notchFaces != 0 && (n < 0 || n > 7 || !(notchFaces & (1u << n))))
            return false;
        return reference == kAnyR || (reference == kNotR1 ? r != 1 : r == reference);
    }
};

constexpr uint8_t N(int a) { return uint8_t(1u << a); }
constexpr uint8_t N(int a, int b) { return uint8_t(N(a) | N(b)); }
constexpr uint8_t kAnyN = 0;

// Cases of a face in the order they are tested; the last case of every face matches always.
consteval FaceCase Case(int face, uint8_t notchFaces, int reference, bool points, const char* shape,
                        bool reversible = false)
{
    return FaceCase{int8_t(face), notchFaces, int8_t(reference), points, reversible, ParseShape(shape)};
}

struct BodyDrawing {
    int mode;
    const FaceCase* cases;
    size_t count;
};

extern const BodyDrawing kType0Drawing;
extern const BodyDrawing kType1Drawing;
extern const BodyDrawing kType2Drawing;

}  // namespace body_drawing
