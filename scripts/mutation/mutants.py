"""The mutants of a source: one small change each, by operator."""

import hashlib
import os
import re
from dataclasses import dataclass

from .tokens import tokenize


KEYWORDS = set("""alignas alignof and asm auto bool break case catch char char8_t char16_t char32_t class co_await
    co_return co_yield concept const consteval constexpr constinit const_cast continue decltype default delete do
    double dynamic_cast else enum explicit export extern float for friend goto if inline int long mutable
    namespace new noexcept not operator or private protected public register reinterpret_cast requires return
    short signed sizeof static static_assert static_cast struct switch template this thread_local throw try
    typedef typeid typename union unsigned using virtual void volatile wchar_t while""".split())
# A value may end with these words; any other keyword before an operator makes it unary.
VALUE_KEYWORDS = {"this", "true", "false", "nullptr"}
TYPE_WORDS = {"auto", "bool", "char", "double", "float", "int", "long", "short", "signed", "unsigned", "void",
              "const", "volatile", "size_t", "wchar_t", "char8_t", "char16_t", "char32_t"}
# Calls that are no behaviour to remove: checks compiled out, or declarations that read like calls.
NOT_CALLS = {"assert", "static_assert", "Q_UNUSED", "sizeof", "decltype", "alignof", "typeid"}
# Keywords a template argument list follows.
OPENERS = {"template", "static_cast", "dynamic_cast", "const_cast", "reinterpret_cast"}
RELATIONAL = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}


@dataclass
class Mutant:
    file: str          # relative to the tree's root
    line: int
    op: str            # relational, logical, not, arith, constant, return, call
    start: int
    end: int
    replacement: str
    original: str
    line_text: str     # the line's code, stripped
    occurrence: int = 1
    area: str = ""
    twin: int = 1      # the line's place among the file's lines of the same code
    col: int = 0       # the column of its first character (of the line's bytes, from 1)

    @property
    def change(self):
        if self.op == "call":
            base = "call removed"
        elif self.op == "not":
            base = '"!" removed'
        else:
            base = f'"{self.original}" -> "{self.replacement}"'
        return base if self.occurrence == 1 else f"{base} #{self.occurrence}"

    @property
    def key(self):
        digest = hashlib.sha1(self.line_text.encode()).hexdigest()[:12]
        twin = "" if self.twin == 1 else f"|{self.twin}"
        return f"{self.file}|{digest}{twin}|{self.change}"

    def apply(self, text):
        cut = self.replacement
        if self.op == "call":
            cut = "\n" * text.count("\n", self.start, self.end)  # keeps the lines after where they were
        return text[:self.start] + cut + text[self.end:]


def is_value_end(tok):
    if tok is None:
        return False
    if tok.kind in ("number", "string", "char"):
        return True
    if tok.kind == "ident":
        return tok.text not in KEYWORDS or tok.text in VALUE_KEYWORDS
    return tok.text in (")", "]")


def is_value_start(tok):
    if tok is None:
        return False
    if tok.kind in ("number", "string", "char"):
        return True
    if tok.kind == "ident":
        return tok.text not in KEYWORDS or tok.text in VALUE_KEYWORDS or tok.text in (
            "sizeof", "static_cast", "std", "not")
    return tok.text in ("(", "!", "-", "+", "*", "&", "~", "::", "++", "--")


def template_angles(tokens):
    """Indices of the `<` and `>` (and `>>`) that open and close template argument lists, as far as one
    can tell: a `<` after a name whose `>` follows before the expression could end."""
    angles = set()
    for i, t in enumerate(tokens):
        if t.text != "<" or i == 0:
            continue
        prev = tokens[i - 1]
        if prev.kind != "ident" or prev.text == "operator" or (prev.text in KEYWORDS and prev.text not in OPENERS):
            continue
        depth, nested, j = 0, 1, i + 1
        found = None
        while j < len(tokens):
            x = tokens[j].text
            if x in ("(", "["):
                depth += 1
            elif x in (")", "]"):
                depth -= 1
                if depth < 0:
                    break
            elif depth == 0 and x in (";", "{", "}", "||", "?", "=", "+=", "-=", "|=", "&=", "return"):
                break
            elif depth == 0 and x == "&&" and tokens[j].space_before and tokens[j].space_after:
                break
            elif depth == 0 and x == "<" and tokens[j - 1].kind == "ident":
                nested += 1
            elif depth == 0 and x in (">", ">>"):
                nested -= len(x)
                if nested <= 0:
                    found = j
                    break
            j += 1
        if found is not None:
            angles.add(i)
            angles.add(found)
            # An inner list is marked when its own `<` is visited.
    return angles


def area_of(rel, base):
    parts = os.path.relpath(rel, base).split(os.sep)
    if len(parts) > 1:
        return parts[0]
    return os.path.basename(os.path.normpath(base))


def mutants_of(text, rel="", area=""):
    """Every mutant the operators make of one file, in the order of the file."""
    tokens = tokenize(text)
    angles = template_angles(tokens)
    lines = text.split("\n")
    found = []
    # The innermost open bracket at each token: a statement starts only in a brace block.
    stack = []
    inner = []
    for t in tokens:
        inner.append(stack[-1] if stack else "{")
        if t.text in ("(", "[", "{"):
            stack.append(t.text)
        elif t.text in (")", "]", "}") and stack:
            stack.pop()

    def add(i, op, replacement, start=None, end=None):
        t = tokens[i]
        found.append(Mutant(rel, t.line, op, t.start if start is None else start, t.end if end is None else end,
                            replacement, t.text, lines[t.line - 1].strip(), area=area))

    for i, t in enumerate(tokens):
        prev = tokens[i - 1] if i > 0 else None
        nxt = tokens[i + 1] if i + 1 < len(tokens) else None
        if prev is not None and prev.text == "operator":
            continue
        x = t.text
        if t.kind == "punct":
            if x in ("==", "!=", "<=", ">="):
                if is_value_end(prev) and is_value_start(nxt):
                    add(i, "relational", RELATIONAL[x])
            elif x in ("<", ">") and i not in angles:
                if is_value_end(prev) and is_value_start(nxt) and not (prev.kind == "ident" and prev.text == "template"):
                    add(i, "relational", RELATIONAL[x])
            elif x == "||":
                if is_value_end(prev) and is_value_start(nxt):
                    add(i, "logical", "&&")
            elif x == "&&":
                # `T&& x` is a reference: a logical and stands between spaces after a value.
                if t.space_before and t.space_after and is_value_end(prev) and is_value_start(nxt) \
                        and prev.text not in TYPE_WORDS and not (prev.text == ">" and (i - 1) in angles):
                    add(i, "logical", "||")
            elif x == "!":
                if is_value_start(nxt):
                    add(i, "not", "")
            elif x in ("+", "-"):
                if is_value_end(prev) and is_value_start(nxt) and not after_cast(tokens, i):
                    add(i, "arith", "-" if x == "+" else "+")
        elif t.kind == "number":
            new = bumped(x)
            if new is not None:
                add(i, "constant", new)
        elif t.kind == "ident":
            if x in ("true", "false") and prev is not None and prev.text == "return" and nxt is not None \
                    and nxt.text == ";":
                add(i, "return", "false" if x == "true" else "true")
            elif inner[i] == "{" and (prev is None or prev.text in (";", "{", "}")) and x not in KEYWORDS \
                    and x not in NOT_CALLS:
                end = plain_call_end(tokens, i)
                if end is not None:
                    t_end = tokens[end]
                    found.append(Mutant(rel, t.line, "call", t.start, t_end.end, "",
                                        text[t.start:t_end.end], lines[t.line - 1].strip(), area=area))
    for m in found:
        head = text[text.rfind("\n", 0, m.start) + 1:m.start]
        m.col = len(head.encode("utf-8", "surrogateescape")) + 1
    # The same change twice on a line is told apart by its place, a line of the same code as an earlier one
    # by its place among them.
    seen = {}
    for m in found:
        # Calls of a line are told apart by their place among its calls (a call inside a lambda argument).
        k = (m.line, m.op) if m.op == "call" else (m.line, m.op, m.original, m.replacement)
        seen[k] = seen.get(k, 0) + 1
        m.occurrence = seen[k]
    twins, place = {}, {}
    for number, code in enumerate(lines, 1):
        code = code.strip()
        twins[code] = twins.get(code, 0) + 1
        place[number] = twins[code]
    for m in found:
        m.twin = place[m.line]
    return found


def after_cast(tokens, i):
    """Whether the token before i closes a C-style cast of type words, `(int)-x`, where the sign is unary."""
    if tokens[i - 1].text != ")":
        return False
    j = i - 2
    while j >= 0 and tokens[j].kind == "ident" and tokens[j].text in TYPE_WORDS:
        j -= 1
    return j >= 0 and j < i - 2 and tokens[j].text == "("


def plain_call_end(tokens, i):
    """The index of the `;` of a statement that is one call and nothing else (`a.b(c);`, `f(x);`), or None."""
    j = i
    n = len(tokens)
    while True:
        if j >= n or tokens[j].kind != "ident" or tokens[j].text in KEYWORDS:
            return None
        j += 1
        if j < n and tokens[j].text in (".", "->", "::"):
            j += 1
            continue
        break
    if j >= n or tokens[j].text != "(":
        return None
    depth = 0
    while j < n:
        x = tokens[j].text
        if x in ("(", "[", "{"):
            depth += 1
        elif x in (")", "]", "}"):
            depth -= 1
            if depth == 0:
                break
        elif x == ";" and depth == 0:
            return None
        j += 1
    if j + 1 < n and tokens[j + 1].text == ";":
        return j + 1
    return None


def bumped(literal):
    """0 to 1, 1 to 0, n to n+1, for decimal integers and plain decimal fractions (with their suffix)."""
    m = re.fullmatch(r"([0-9]+)([uUlLzZ]*)", literal)
    if m:
        digits, suffix = m.groups()
        if len(digits) > 1 and digits.startswith("0"):
            return None  # octal
        value = int(digits)
        return str(1 if value == 0 else 0 if value == 1 else value + 1) + suffix
    m = re.fullmatch(r"([0-9]+)\.([0-9]*)([fFlL]?)", literal)
    if m:
        whole, frac, suffix = m.groups()
        value = int(whole)
        frac_zero = frac.strip("0") == ""
        if value == 0 and frac_zero:
            new = "1"
        elif value == 1 and frac_zero:
            new = "0"
        else:
            new = str(value + 1)
        return f"{new}.{frac}{suffix}"
    return None
