#pragma once
// Length-prefixed strings (byte 0 holds the length 0..255) and bounded C-string copies, for host records
// and fixed fields that take 8-bit buffers.

#include <cstddef>
#include <cstdint>

unsigned char* CopyPascalString(unsigned char* dst, const unsigned char* src);
unsigned char* CopyPascalStringBounded(unsigned char* dst, const unsigned char* src, int16_t maximum);
unsigned char* AppendPascalString(unsigned char* dst, const unsigned char* src);
unsigned char* AppendPascalCount(unsigned char* dst, const unsigned char* src, size_t count);
int ComparePascalStrings(const unsigned char* a, const unsigned char* b);
int ComparePascalToCString(const unsigned char* a, const char* b);
char* PascalToCString(char* dst, const unsigned char* src);
char* PascalToCStringBounded(char* dst, const unsigned char* src, size_t bufferSize);
unsigned char* CopyCString255(unsigned char* dst, const char* src);
unsigned char* CToPascalStringBounded(unsigned char* dst, const char* src, size_t maximum);
char* PascalToCStringInPlace(unsigned char* buffer);
unsigned char* CToPascalStringInPlace(char* buffer);
void PascalToUpper(unsigned char* buffer);
void PascalToLower(unsigned char* buffer);
void PascalCapitalize(unsigned char* buffer);
// Copies at most bufferSize - 1 characters and terminates; a null src gives an empty text.
char* CopyCString(char* dst, const char* src, size_t bufferSize);
// As CopyCString, then zeroes the rest of the field: a stored record keeps no tail of an earlier, longer text.
char* CopyCStringField(char* dst, const char* src, size_t fieldSize);
char* AppendChar(char* dst, char ch);
