#pragma once
// Every name under which an insertion-point symbol or a panel-filling object of a kind may appear: the
// current language's text, the German and the English name (German names in the host's Mac Roman bytes).

#include <cstdint>

#include "core/text/LWTXStringArray.h"

// Empty for a number that names no kind.
LWTXStringArray GetInsertionPointNames(int16_t number);
LWTXStringArray GetFillingKindNames(int16_t number);
