"""What the build's own programs make (the sample drawings, the libraries they fill): a mutant in a function
they run reaches a test through those files only when it changes them."""

import hashlib
import os
import re
import shutil

from .trees import run, tree_files


GUID = re.compile(rb"\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\}")
SQLITE = b"SQLite format 3\0"


def untracked_outputs(tree, root, work, bd):
    """The files of tree the build made outside its build folder (those of the checkout left out) and the
    declared outputs of its custom steps in the build folder, relative to tree."""
    tracked = set(tree_files(root, work))
    found = set()
    skip = {os.path.join(tree, "build"), os.path.join(tree, ".git")}
    for d, subdirs, names in os.walk(tree):
        subdirs[:] = [x for x in subdirs if os.path.join(d, x) not in skip and x != "__pycache__"]
        for n in names:
            rel = os.path.relpath(os.path.join(d, n), tree)
            if rel not in tracked:
                found.add(rel)
    if bd and os.path.isfile(os.path.join(bd, "build.ninja")):
        rc, out = run(["ninja", "-t", "targets", "rule", "CUSTOM_COMMAND"], bd)
        for raw in out.split("\n") if rc == 0 else []:
            full = os.path.normpath(os.path.join(bd, raw.strip())) if raw.strip() else ""
            if full and "CMakeFiles" not in raw and os.path.isfile(full):
                found.add(os.path.relpath(full, tree))
    return sorted(f for f in found if not f.startswith(".."))


def output_digest(path):
    """A digest of a file as a reader sees it: the random identifiers a save gives (a GUID) by the order
    they first come in, so that the same drawing saved twice digests the same; an SQLite file by its rows
    (each table in key order, the checksum over them, which covers the identifiers, left out); a zip
    archive by the names and contents of its entries."""
    try:
        with open(path, "rb") as f:
            raw = f.read()
    except OSError:
        return None
    seen = {}
    stable = lambda b: GUID.sub(lambda m: b"{#%d}" % seen.setdefault(m.group().upper(), len(seen)), b)
    if raw.startswith(b"PK\3\4"):
        # An archive by its entries' names and contents: the build packs it anew each time, the files'
        # times with it.
        import io
        import zipfile
        try:
            with zipfile.ZipFile(io.BytesIO(raw)) as z:
                digest = hashlib.sha1()
                for info in sorted(z.infolist(), key=lambda i: i.filename):
                    digest.update(info.filename.encode() + b"\0" + stable(z.read(info)) + b"\n")
                return digest.hexdigest()
        except (zipfile.BadZipFile, OSError):
            pass
    if not raw.startswith(SQLITE):
        return hashlib.sha1(stable(raw)).hexdigest()
    import sqlite3
    digest = hashlib.sha1()
    try:
        db = sqlite3.connect(f"file:{path}?mode=ro&immutable=1", uri=True)
        try:
            tables = [r[0] for r in db.execute("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")]
            for r in db.execute("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"):
                digest.update(repr(r).encode())
            for t in tables:
                q = '"' + t.replace('"', '""') + '"'
                try:
                    rows = db.execute(f"SELECT * FROM {q} ORDER BY rowid")
                except sqlite3.Error:
                    rows = sorted(db.execute(f"SELECT * FROM {q}"), key=repr)
                for row in rows:
                    if t == "meta" and row and row[0] == "checksum":
                        continue
                    cells = [stable(c) if isinstance(c, bytes) else stable(c.encode()) if isinstance(c, str) else
                             repr(c).encode() for c in row]
                    digest.update(t.encode() + b"\0" + b"\1".join(cells) + b"\n")
        finally:
            db.close()
    except sqlite3.Error:
        return hashlib.sha1(stable(raw)).hexdigest()
    return digest.hexdigest()


class Outputs:
    """The outputs of the build's own programs in a tree as the unchanged code's build left them, to tell
    which a mutant's build changed (a file not written again is the same)."""

    def __init__(self, tree, rels):
        self.tree = tree
        self.files = {rel: (self.stamp(rel), output_digest(os.path.join(tree, rel))) for rel in rels}

    def stamp(self, rel):
        try:
            st = os.stat(os.path.join(self.tree, rel))
            return st.st_size, st.st_mtime_ns
        except OSError:
            return None

    def changed(self):
        found = []
        for rel, (stamp, digest) in self.files.items():
            now = self.stamp(rel)
            if now == stamp:
                continue
            if output_digest(os.path.join(self.tree, rel)) != digest:
                found.append(rel)
        return sorted(found)


# A library put before every test's programs in the map's run: it notes the path of each file they open, so
# the map knows which tests read the outputs of the build's own programs.
OPEN_LOG_C = r"""
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

static void note(int dir, const char* path)
{
    static __thread int busy;
    const char* log = getenv("LW_OPEN_LOG");
    if (!log || !path || busy) return;
    busy = 1;
    /* The path as the file system resolves it (a link into the tree counts as the tree's file). */
    char joined[8192], real[8192], line[8200];
    const char* name = path;
    if (path[0] != '/' && dir != AT_FDCWD) {
        char fd[64], base[4096];
        snprintf(fd, sizeof fd, "/proc/self/fd/%d", dir);
        ssize_t n = readlink(fd, base, sizeof base - 1);
        if (n > 0) {
            base[n] = 0;
            snprintf(joined, sizeof joined, "%s/%s", base, path);
            name = joined;
        }
    }
    if (realpath(name, real)) name = real;
    int n = snprintf(line, sizeof line, "%s\n", name);
    /* A program that limits the size of its files (and tests what its writes do at the limit) must not
       get the limit's signal for the note: the limit is lifted as far as it may be, and the signal
       ignored while the note is written (a note past a limit that cannot be lifted is lost). */
    struct rlimit limit;
    struct sigaction ignore, before;
    const int limited = getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
    if (limited) {
        struct rlimit lifted = limit;
        lifted.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_FSIZE, &lifted);
        memset(&ignore, 0, sizeof ignore);
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &before);
    }
    int fd = (int)syscall(SYS_openat, AT_FDCWD, log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) {
        if (n > 0 && n < (int)sizeof line) { ssize_t w = write(fd, line, (size_t)n); (void)w; }
        close(fd);
    }
    if (limited) {
        sigaction(SIGXFSZ, &before, NULL);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    busy = 0;
}

#define MODE_ARG(flags) mode_t mode = 0; if ((flags) & (O_CREAT | O_TMPFILE)) { va_list ap; va_start(ap, flags); mode = va_arg(ap, mode_t); va_end(ap); }
int open(const char* p, int flags, ...) { MODE_ARG(flags) note(AT_FDCWD, p); static int (*f)(const char*, int, ...); if (!f) f = dlsym(RTLD_NEXT, "open"); return f(p, flags, mode); }
int open64(const char* p, int flags, ...) { MODE_ARG(flags) note(AT_FDCWD, p); static int (*f)(const char*, int, ...); if (!f) f = dlsym(RTLD_NEXT, "open64"); return f(p, flags, mode); }
int openat(int d, const char* p, int flags, ...) { MODE_ARG(flags) note(d, p); static int (*f)(int, const char*, int, ...); if (!f) f = dlsym(RTLD_NEXT, "openat"); return f(d, p, flags, mode); }
int openat64(int d, const char* p, int flags, ...) { MODE_ARG(flags) note(d, p); static int (*f)(int, const char*, int, ...); if (!f) f = dlsym(RTLD_NEXT, "openat64"); return f(d, p, flags, mode); }
FILE* fopen(const char* p, const char* m) { note(AT_FDCWD, p); static FILE* (*f)(const char*, const char*); if (!f) f = dlsym(RTLD_NEXT, "fopen"); return f(p, m); }
FILE* fopen64(const char* p, const char* m) { note(AT_FDCWD, p); static FILE* (*f)(const char*, const char*); if (!f) f = dlsym(RTLD_NEXT, "fopen64"); return f(p, m); }
"""


def open_log_library(work, log):
    """The open-noting library, compiled once into work; None where no C compiler makes it."""
    so = os.path.join(work, "openlog.so")
    src = os.path.join(work, "openlog.c")
    with open(src, "w", encoding="utf-8") as f:
        f.write(OPEN_LOG_C)
    cc = shutil.which("cc") or shutil.which("gcc") or shutil.which("clang")
    rc, out = run([cc, "-shared", "-fPIC", "-O1", "-o", so, src, "-ldl"], work) if cc else (1, "no C compiler")
    if rc != 0:
        log(f"coverage: what each test opens is not noted ({out.strip()[:200]})")
        return None
    return so


def opened_outputs(log_path, tree, outputs):
    """The outputs (relative to tree) a test's processes opened, from their open log."""
    found = set()
    tree = os.path.realpath(tree)
    try:
        with open(log_path, encoding="utf-8", errors="surrogateescape") as f:
            for raw in f:
                path = raw.rstrip("\n")
                if not os.path.isabs(path):
                    continue
                rel = os.path.relpath(os.path.normpath(path), tree)
                if rel in outputs:
                    found.add(rel)
    except OSError:
        pass
    return found
