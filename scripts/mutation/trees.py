"""Work trees: copies of the checkout, and the commands run in them."""

import os
import shutil
import signal
import subprocess


def run(cmd, cwd, timeout=None, env=None, capture=True):
    """(exit status, output); status None after the time-out (the process group is killed)."""
    p = subprocess.Popen(cmd, cwd=cwd, env=env, stdout=subprocess.PIPE if capture else subprocess.DEVNULL,
                         stderr=subprocess.STDOUT, shell=isinstance(cmd, str), start_new_session=True,
                         text=True, errors="replace")
    try:
        out, _ = p.communicate(timeout=timeout)
        return p.returncode, out or ""
    except subprocess.TimeoutExpired:
        os.killpg(p.pid, signal.SIGKILL)
        out, _ = p.communicate()
        return None, out or ""


def tree_files(root, exclude):
    """The files of the checkout (tracked and new, not ignored); every file when it is no git checkout."""
    rc, top = run(["git", "rev-parse", "--show-toplevel"], root)
    if rc == 0 and os.path.realpath(top.strip()) == os.path.realpath(root):
        rc, out = run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"], root)
        return [f for f in out.split("\0") if f and os.path.isfile(os.path.join(root, f))]
    files = []
    for d, subdirs, names in os.walk(root):
        subdirs[:] = [s for s in subdirs if os.path.join(d, s) != exclude]
        files.extend(os.path.relpath(os.path.join(d, n), root) for n in names)
    return files


def make_tree(root, tree, exclude):
    """A copy of the checkout in tree; files already there and the same are kept, so a build in it stays."""
    for rel in tree_files(root, exclude):
        src, dst = os.path.join(root, rel), os.path.join(tree, rel)
        if rel.startswith(os.path.relpath(exclude, root) + os.sep):
            continue
        try:
            if os.path.getsize(dst) == os.path.getsize(src):
                with open(src, "rb") as a, open(dst, "rb") as b:
                    if a.read() == b.read():
                        continue
        except OSError:
            pass
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        # The copy's time is now, not the checkout's: a file put back over a mutant an interrupted run left
        # in the tree must be newer than the mutant's object, or the build keeps that object.
        shutil.copyfile(src, dst)
        shutil.copymode(src, dst)
