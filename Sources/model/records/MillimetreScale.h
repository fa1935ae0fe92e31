#pragma once
// Lengths are millimetres throughout; built-in millimetre defaults are multiplied by this.

inline double GetMillimetreScale() { return 1.0; }
