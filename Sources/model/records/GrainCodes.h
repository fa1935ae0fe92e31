#pragma once
// The grain flag of boards and materials: one character in files and records, a small number in
// memory (0 no grain, 1 grain, 2 any other state, -1 undefined where the caller allows it).

int GrainFromCode(char code, bool allowUndefined);
char GrainToCode(int value, bool allowUndefined);
inline bool IsGrainSet(int value) { return value == 1; }
