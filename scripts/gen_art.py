#!/usr/bin/python3
"""Draws the game's pictures into assets/ (run with Debian's python3 and python3-cairo:
`/usr/bin/python3 scripts/gen_art.py`). The outputs are committed, like the content and the
sounds, so a build needs none of this. Each module of scripts/art/ with a build(assets) function
draws its own folders; run after scripts/gen_content.py, whose atlases name the regions.
"""
import importlib
import os
import pkgutil
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "scripts"))


def main():
    import art
    assets = os.path.join(ROOT, "assets")
    only = set(sys.argv[1:])
    for info in sorted(pkgutil.iter_modules(art.__path__), key=lambda m: m.name):
        if info.name == "style" or (only and info.name not in only):
            continue
        module = importlib.import_module("art." + info.name)
        if hasattr(module, "build"):
            print("art:", info.name)
            module.build(assets)


if __name__ == "__main__":
    main()
