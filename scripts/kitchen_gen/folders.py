"""The output folder: checked before a kitchen is run, and the generator's own files and folders in it written
as its own, a link there replaced, never followed (a link to a user's file or folder keeps what it points to)."""

import os


def folder_fault(path):
    """Why path cannot be the output folder, or None; a missing folder is made."""
    if os.path.islink(path) and not os.path.exists(path):
        return "a link to nothing"
    if os.path.exists(path) and not os.path.isdir(path):
        return "not a folder"
    try:
        os.makedirs(path, exist_ok=True)
    except OSError as e:
        return "cannot be made (%s)" % e.strerror
    if not os.access(path, os.W_OK | os.X_OK):
        return "not writable"
    return None


def unlinked(path):
    """path, a link there taken away."""
    if os.path.islink(path):
        os.unlink(path)
    return path


def own_folder(path):
    os.makedirs(unlinked(path), exist_ok=True)
    return path


def write_text(path, text):
    with open(unlinked(path), "w", encoding="utf-8") as f:
        f.write(text)
