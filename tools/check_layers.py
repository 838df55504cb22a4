#!/usr/bin/env python3
"""Fails when a source file includes a header of a folder that is not below
its own in the order of layers, naming the file, the line and the two
folders. Run by test.sh.

    tools/check_layers.py [ROOT]

The order, lowest first (a folder may include its own headers and those of
the folders before it):

    platform  platform/qt  util  util/ui  engine/config  engine/model
    engine/interpreter  engine/css  engine/validator  engine/jobs  engine/api
    engine/ui  tools  bench  editor

The Qt folders (platform/qt, util/ui, engine/ui, editor) are below the others
only for one another: a folder without Qt never includes one of them. A file
belongs to the longest folder of the list its path starts with; a source of
engine/ outside the engine's folders belongs to no layer and fails too. Only
#include "..." lines count, each found as the compiler finds it (beside the
including file first, then from the root), and only those that name a file
of one of the folders.
"""
import os
import re
import sys

ORDER = [
    'platform', 'platform/qt', 'util', 'util/ui', 'engine/config', 'engine/model', 'engine/interpreter',
    'engine/css', 'engine/validator', 'engine/jobs', 'engine/api', 'engine/ui', 'tools', 'bench', 'editor',
]
QT_FOLDERS = {'platform/qt', 'util/ui', 'engine/ui', 'editor'}
RANK = {folder: rank for rank, folder in enumerate(ORDER)}
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(path):
    """The longest folder of the order that holds path, or None."""
    best = None
    for folder in ORDER:
        if path == folder or path.startswith(folder + '/'):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def allowed(own, other):
    if own == other:
        return True
    if other in QT_FOLDERS and own not in QT_FOLDERS:
        return False
    return RANK[other] < RANK[own]


def resolved(root, path, target):
    """The include's path from the root: beside the including file when such
    a file exists there, else as written."""
    beside = os.path.normpath(os.path.join(os.path.dirname(path), target))
    if os.path.isfile(os.path.join(root, beside)):
        return beside
    return os.path.normpath(target)


def sources(root):
    tops = sorted({folder.split('/')[0] for folder in ORDER})
    for top in tops:
        base = os.path.join(root, top)
        for folder, dirs, files in os.walk(base):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root)


def problems(root):
    for path in sources(root):
        own = folder_of(path)
        if own is None:
            if path.startswith('engine/'):
                yield '%s: belongs to no layer of the engine' % path
            continue
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = match.group(1)
                other = folder_of(resolved(root, path, target))
                if other is None or allowed(own, other):
                    continue
                # The order is one line, so anything else runs upward.
                if other in QT_FOLDERS and own not in QT_FOLDERS:
                    how = 'sideways, a Qt folder from a folder without Qt'
                else:
                    how = 'upward'
                yield '%s:%d: %s includes %s (%s): %s' % (path, number, own, other, target, how)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    found = list(problems(root))
    for problem in found:
        print(problem)
    if found:
        print('%d place%s across the order of layers' % (len(found), '' if len(found) == 1 else 's'),
              file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
