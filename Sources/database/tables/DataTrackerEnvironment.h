#pragma once
// What every object's tracker rows may be made from besides the object itself: kept rows stand for an
// object only while this digest is the one they were written under.

#include <cstdint>

class SQLiteDB;

// The catalogue and the files attached to it, the resource and settings files, the document header's
// records with the drawing's identifier (the unit links go apart: the cabinets' writers find them).
uint64_t DataTrackerEnvironmentDigest(SQLiteDB& db);
