/*
 * Maps the grain character to a small number and back; unrecognised input becomes 2, and undefined
 * passes through only when the caller allows it.
 */
#include "model/records/GrainCodes.h"

int GrainFromCode(char code, bool allowUndefined)
{
    switch (code) {
    case '\0': case '0': case 'N': case 'n':
        return 0;
    case '\1': case '1': case 'J': case 'j': case 't':
        return 1;
    // A tab has the character value 9, so the raw number reads like the digit.
    case '\t': case '9':
        return allowUndefined ? -1 : 2;
    default:
        return 2;
    }
}

char GrainToCode(int value, bool allowUndefined)
{
    switch (value) {
    case 0: return '0';
    case 1: return '1';
    case -1: return allowUndefined ? '9' : '2';
    default: return '2';
    }
}
