#pragma once

#include <cstddef>
#include <cstdint>

// Plain text on the system clipboard. The clipboard holds a block of the text and its NUL; these answer
// 1, or 0 when it holds no plain text (or no block could be made).

// Empties the clipboard and puts the text as plain text; an empty text puts the one-byte block.
int16_t SetClipboardText(const char* text);
// Copies at most size - 1 bytes of the clipboard's text into the buffer and ends it with a NUL; a size of
// 0 writes nothing.
int16_t GetClipboardText(char* buffer, size_t size);
// The size of the clipboard's text block in bytes, its NUL included.
int16_t GetClipboardTextSize(size_t& size);
