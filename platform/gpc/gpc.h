#pragma once
// The polygon-clipping kit: plain C records allocated on the C heap, so that either side may free them.
// A polygon is a list of contours (closed vertex lists), each with a hole flag. Clipping uses the even-odd
// rule on both operands; result contours carry hole flag 1 for holes, 0 for outer contours (outer contours
// run counter-clockwise, holes clockwise).

typedef struct {
    double x;
    double y;
} gpc_vertex;

typedef struct {
    int num_vertices;
    gpc_vertex* vertex;
} gpc_vertex_list;

typedef struct {
    int num_contours;
    int* hole;
    gpc_vertex_list* contour;
} gpc_polygon;

typedef enum {
    GPC_DIFF = 0,   // subject minus clip
    GPC_INT = 1,    // intersection
    GPC_XOR = 2,    // exclusive or
    GPC_UNION = 3   // union
} gpc_op;

// Appends a copy of the contour's vertices as a new contour with the given hole flag.
void gpc_add_contour(gpc_polygon* polygon, const gpc_vertex_list* contour, int hole);
// Clips subject with clip into result. Whatever result held before is released first.
// Null operands or result do nothing.
void gpc_polygon_clip(gpc_op op, const gpc_polygon* subject, const gpc_polygon* clip, gpc_polygon* result);
// Releases the contours and flags of the polygon (not the record itself) and leaves it empty.
void gpc_free_polygon(gpc_polygon* polygon);
