#pragma once
// The class that hides a drawing object: builders of boards and of the unit's plan put their helper
// objects into it.

class CADObject;

// Puts a drawing object into the invisible class (made when missing); it takes its attributes from it.
void PutIntoInvisibleClass(const CADObject& object);
