"""A script of scripts/ (a Python file without the .py) loaded as a module, for the tests of its functions."""

import importlib.machinery
import importlib.util
import os

CHECKOUT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def load(script):
    """scripts/<script> as the module <script> with "_" for "-"."""
    name = script.replace("-", "_")
    loader = importlib.machinery.SourceFileLoader(name, os.path.join(CHECKOUT, "scripts", script))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(name, loader))
    loader.exec_module(module)
    return module
