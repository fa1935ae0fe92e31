#!/usr/bin/env python3
"""The front page and the manual point only at what exists: every link names a page of docs/ (or the
README) and a section heading of it, every docs/<page>.md named in the text or by a script exists, every
scripts/<name> shown is a script, and every option shown on an lwhost or scripts/run command line (and every
option the lwhost page names) is one lwhost's option parser takes. Prints one line per fault.

    CheckDocs.py ROOT
"""
import os
import re
import sys

root = sys.argv[1]
faults = []


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def slug(heading):
    s = re.sub(r"[^\w\- ]", "", heading.strip().lower())
    return s.replace(" ", "-")


pages = ["README.md"] + sorted("docs/" + n for n in os.listdir(os.path.join(root, "docs")) if n.endswith(".md")) \
    if os.path.isdir(os.path.join(root, "docs")) else ["README.md"]
texts = {p: read(os.path.join(root, p)) for p in pages if os.path.exists(os.path.join(root, p))}
anchors = {p: {slug(m.group(1)) for m in re.finditer(r"^#{1,6} (.+)$", t, re.M)} for p, t in texts.items()}

# The options lwhost's parser takes, and the options scripts/run takes before it hands the rest to lwhost.
parser = read(os.path.join(root, "apps/lwhost/HostJob.cpp"))
lwhost_options = set(re.findall(r'arg == "(--[a-z][a-z-]*)"', parser))
if not lwhost_options:
    faults.append("apps/lwhost/HostJob.cpp: no option found in lwhost's option parser")
run = read(os.path.join(root, "scripts/run"))
run_options = set(re.findall(r'"(--[a-z][a-z-]*)"', run)) | lwhost_options


def line_of(text, at):
    return text.count("\n", 0, at) + 1


def code_pieces(text):
    """Code spans (a span may run over lines) and command lines of indented blocks, with their offsets."""
    for m in re.finditer(r"`([^`]+)`", text):
        yield m.start(), re.sub(r"\s*\n\s*", " ", m.group(1))
    for m in re.finditer(r"(?:^|\n\n)((?:    .*(?:\n|$))+)", text):
        block = re.sub(r"\\\n\s*", " ", m.group(1))
        offset = m.start(1)
        for line in block.splitlines():
            yield offset, line.strip()


for page, text in texts.items():
    here = os.path.dirname(page)
    # Links into the manual: the page exists and so does the section.
    for m in re.finditer(r"\]\(([^)\s]+)\)", text):
        target = m.group(1)
        if re.match(r"[a-z]+:", target):
            continue
        path, _, anchor = target.partition("#")
        resolved = os.path.normpath(os.path.join(here, path)) if path else page
        where = f"{page}:{line_of(text, m.start())}"
        if resolved not in texts:
            if not os.path.exists(os.path.join(root, resolved)):
                faults.append(f"{where}: link to a missing file {target}")
            continue
        if anchor and anchor not in anchors[resolved]:
            faults.append(f"{where}: link to a missing section {target}")
    for m in re.finditer(r"(?<![\w/])docs/([\w.-]+\.md)", text):
        if text[max(0, m.start() - 5):m.start()].endswith(("](", "](../")):
            continue  # a link, checked above
        if not os.path.exists(os.path.join(root, "docs", m.group(1))):
            faults.append(f"{page}:{line_of(text, m.start())}: names a missing page docs/{m.group(1)}")
    for at, code in code_pieces(text):
        for name in re.findall(r"(?<![\w/.])scripts/([\w.-]+)", code):
            if not os.path.isfile(os.path.join(root, "scripts", name)):
                faults.append(f"{page}:{line_of(text, at)}: shows a missing script scripts/{name}")
        words = code.split()
        for i, word in enumerate(words):
            program = os.path.basename(word)
            if program not in ("lwhost", "run") or (program == "run" and not word.endswith("scripts/run")):
                continue
            known = lwhost_options if program == "lwhost" else run_options
            for option in words[i + 1:]:
                if option in ("|", ";", "&&", ">", "2>&1") or option.startswith("scripts/"):
                    break
                if option.startswith("--") and re.fullmatch(r"--[a-z][a-z-]*", option) and option not in known:
                    faults.append(f"{page}:{line_of(text, at)}: {program} has no option {option}")
            break
    if page == "docs/lwhost.md":
        for at, code in code_pieces(text):
            m = re.match(r"(--[a-z][a-z-]*)", code)
            if m and m.group(1) not in lwhost_options:
                faults.append(f"{page}:{line_of(text, at)}: lwhost has no option {m.group(1)}")

# Scripts and tests that read or name a page of the manual.
for folder in ("scripts", ".ci", "tests"):
    for dirpath, _, names in os.walk(os.path.join(root, folder)):
        if "docs-fixture" in os.path.relpath(dirpath, root).split(os.sep):
            continue
        for name in names:
            if name in ("CheckDocs.py", "ExpectDocFaults.cmake"):
                continue  # the check and its fixture's expectations name missing pages on purpose
            path = os.path.join(dirpath, name)
            try:
                text = read(path)
            except (UnicodeDecodeError, OSError):
                continue
            for m in re.finditer(r"(?<![\w/])docs/([\w.-]+\.md)", text):
                if not os.path.exists(os.path.join(root, "docs", m.group(1))):
                    rel = os.path.relpath(path, root)
                    faults.append(f"{rel}:{line_of(text, m.start())}: names a missing page docs/{m.group(1)}")

for fault in faults:
    print("docs: " + fault)
if not faults:
    print(f"docs: {len(texts)} pages, links, pages named, scripts and lwhost options all found")
sys.exit(1 if faults else 0)
