"""The tokens of a C++ source."""

import re
from dataclasses import dataclass


@dataclass
class Token:
    kind: str  # ident, number, string, char, punct
    text: str
    start: int
    end: int
    line: int
    space_before: bool = False
    space_after: bool = False


PUNCTUATORS = sorted(
    """<=> ... ->* <<= >>= :: -> ++ -- << >> <= >= == != && || += -= *= /= %= &= |= ^= ## .*
    { } [ ] ( ) ; : ? . , + - * / % ^ & | ~ ! = < > #""".split(),
    key=len, reverse=True)

IDENT_RE = re.compile(r"[A-Za-z_][A-Za-z_0-9]*")
NUMBER_RE = re.compile(r"\.?[0-9](?:[eEpP][+-]|'[0-9A-Za-z_]|[0-9A-Za-z_.])*")
STRING_PREFIX_RE = re.compile(r"(?:u8|u|U|L)?R?(?=[\"'])")


class LexError(Exception):
    pass


def tokenize(text):
    """The tokens of a C++ source, without comments and preprocessor lines (a directive is no code to
    mutate: `#include <a>` holds no relation)."""
    tokens = []
    i, n, line = 0, len(text), 1
    at_line_start = True
    space = True
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
            at_line_start = True
            space = True
            continue
        if c in " \t\r\f\v":
            i += 1
            space = True
            continue
        if c == "\\" and text.startswith("\n", i + 1):
            i += 2
            line += 1
            continue
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
            space = True
            continue
        if text.startswith("/*", i):
            j = text.find("*/", i + 2)
            if j < 0:
                raise LexError(f"line {line}: unterminated comment")
            line += text.count("\n", i, j)
            i = j + 2
            space = True
            continue
        if c == "#" and at_line_start:
            # A directive runs to the line's end, continued lines with it; a comment in it ends nowhere early
            # that matters here.
            j = i
            while True:
                k = text.find("\n", j)
                if k < 0:
                    k = n
                    break
                if text[k - 1] == "\\" or (text[k - 1] == "\r" and text[k - 2] == "\\"):
                    line += 1
                    j = k + 1
                    continue
                break
            i = k
            space = True
            continue
        at_line_start = False
        start, start_line = i, line
        m = STRING_PREFIX_RE.match(text, i) if c in "uULR\"'" else None
        if m and (m.end() > i or c in "\"'"):
            j = m.end()
            prefix = text[i:j]
            quote = text[j]
            if prefix.endswith("R") and quote == '"':
                k = text.find("(", j + 1)
                if k < 0:
                    raise LexError(f"line {line}: bad raw string")
                delim = text[j + 1:k]
                close = ")" + delim + '"'
                e = text.find(close, k + 1)
                if e < 0:
                    raise LexError(f"line {line}: unterminated raw string")
                end = e + len(close)
            else:
                k = j + 1
                while k < n and text[k] != quote:
                    if text[k] == "\\":
                        k += 1
                    elif text[k] == "\n":
                        raise LexError(f"line {line}: unterminated literal")
                    k += 1
                if k >= n:
                    raise LexError(f"line {line}: unterminated literal")
                end = k + 1
            m2 = IDENT_RE.match(text, end)  # a user-defined literal's suffix
            if m2:
                end = m2.end()
            line += text.count("\n", start, end)
            tokens.append(Token("string" if quote == '"' else "char", text[start:end], start, end, start_line, space))
            i, space = end, False
            continue
        if c.isalpha() or c == "_":
            m = IDENT_RE.match(text, i)
            tokens.append(Token("ident", m.group(), i, m.end(), line, space))
            i, space = m.end(), False
            continue
        if c.isdigit() or (c == "." and i + 1 < n and text[i + 1].isdigit()):
            m = NUMBER_RE.match(text, i)
            tokens.append(Token("number", m.group(), i, m.end(), line, space))
            i, space = m.end(), False
            continue
        for p in PUNCTUATORS:
            if text.startswith(p, i):
                tokens.append(Token("punct", p, i, i + len(p), line, space))
                i, space = i + len(p), False
                break
        else:
            tokens.append(Token("punct", c, i, i + 1, line, space))
            i, space = i + 1, False
    for a, b in zip(tokens, tokens[1:]):
        a.space_after = b.space_before
    if tokens:
        tokens[-1].space_after = True
    return tokens
