#!/usr/bin/env python3
"""Compares what two builds of zelcheck print, byte for byte: for a change
that must not alter any result (a restructuring, a speed-up).

    bench/compare_outputs.py save ZELCHECK DIR    # keep one build's outputs
    bench/compare_outputs.py compare A B          # A, B: a zelcheck or a kept DIR

Every document of the bench pages (shared/bench-pages beside this checkout
or a folder above it, or $ZEL_BENCH_PAGES), the page of their make_big.py, tests/conformance/ and a
few hostile documents written here is checked in each of the four formats,
once with a fresh user's settings and once with no error or warning limit.
Each run keeps its standard output, standard error and exit status. The
documents are copied into one folder first with a fixed file date, and the
texts that change from run to run (that folder's name, the time of the
check, the seconds it took) are replaced by fixed words, so that outputs
kept in one checkout compare with those of another.

compare prints each output that differs with the first lines of a diff and
exits 1 when any does, 0 when all agree.
"""
import argparse
import concurrent.futures
import difflib
import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FORMATS = ('messages', 'text', 'key', 'json')
PROFILES = {
    'default': '',
    'unlimited': ('[HCU_Software\\Bramwick\\ZEL Tagwarden Lite v6\\Validator DLL\\Validator]\n'
                  'MaximumErrors=100000000\nMaximumWarnings=100000000\n'),
}
# 2001-09-09 01:46:40 UTC: the file date every document is given.
FILE_TIME = 1000000000
TIMEOUT = 300
INPUTS_WORD = '@INPUTS@'
VOLATILE = [
    (re.compile(rb'^File checked on .*$', re.M), b'File checked on @TIME@.'),
    (re.compile(rb' in \d+\.\d+ seconds'), b' in @SECONDS@ seconds'),
]


def hostile_documents():
    """Small documents that push the bounds of a check: each name with its
    bytes, the same every time."""
    docs = {
        'deep-nesting.html': b'<!DOCTYPE html><title>t</title>' + b'<div>' * 3000,
        'many-attributes.html': (b'<!DOCTYPE html><title>t</title><p '
                                 + b' '.join(b'a%d="%d"' % (i, i) for i in range(10020)) + b'>x</p>'),
        'control-bytes.html': b'<!DOCTYPE html>\n<title>\x00t\x01</title>\n<p>\x00\x7f\x1b[0m</p>\n',
        'broken-utf8.html': (b'<!DOCTYPE html>\n<meta charset="utf-8"><title>t</title>\n'
                             b'<p>\xc3\x28 \xe2\x82 \xf0\x9f\x98 \xff\xfe \xed\xa0\x80</p>\n'),
        'utf16-lone-surrogates.html': b'\xff\xfe' + '<!DOCTYPE html>\n<title>t</title>\n<p>'.encode('utf-16-le')
                                      + b'\x00\xd8x\x00\x00\xdc' + '</p>\n'.encode('utf-16-le'),
        'huge-references.html': (b'<!DOCTYPE html>\n<title>t</title>\n<p>&#99999999999999999999; &#x110000; '
                                 b'&#xFFFFFFFFFFFFFFFF; &#-1; &#0; &#xD800; &' + b'a' * 5000 + b';</p>\n'),
        'unterminated.html': b'<!DOCTYPE html>\n<title>t</title>\n<p title="open\n<!-- never closed\n<script>',
        'hostile-css.html': (b'<!DOCTYPE html>\n<title>t</title>\n<style>p{width:' + b'(' * 3000
                             + b'} a{margin:99999999999999999999999px -0e999999999} @media '
                             + b'(' * 1000 + b'</style>\n<p style="' + b'a:b;' * 1000 + b'">x</p>\n'),
        'oversize.html': b'<!DOCTYPE html>\n<title>t</title>\n<p>' + b'a' * (8 * 1024 * 1024) + b'</p>\n',
    }
    return docs


def bench_pages():
    """The shared/bench-pages folder beside this checkout or beside a folder
    above it (a worktree kept below the main checkout's parent)."""
    folder = ROOT
    while True:
        parent = os.path.dirname(folder)
        candidate = os.path.join(parent, 'shared', 'bench-pages')
        if os.path.isdir(candidate) or parent == folder:
            return candidate
        folder = parent


def gather_inputs(folder):
    """Copies every document into folder; answers their names, sorted."""
    names = []
    pages = os.environ.get('ZEL_BENCH_PAGES') or bench_pages()
    if os.path.isdir(pages):
        for n in sorted(os.listdir(pages)):
            if n.endswith('.html'):
                shutil.copyfile(os.path.join(pages, n), os.path.join(folder, 'bench-' + n))
                names.append('bench-' + n)
        maker = os.path.join(pages, 'make_big.py')
        if os.path.isfile(maker):
            subprocess.run([sys.executable, maker, os.path.join(folder, 'bench-big.html')], check=True,
                           stdout=subprocess.DEVNULL)
            names.append('bench-big.html')
    else:
        print('No bench pages in %s: left out.' % pages, file=sys.stderr)
    suite = os.path.join(ROOT, 'tests', 'conformance')
    for n in sorted(os.listdir(suite)):
        if n.endswith('.html'):
            shutil.copyfile(os.path.join(suite, n), os.path.join(folder, 'conformance-' + n))
            names.append('conformance-' + n)
    for n, data in hostile_documents().items():
        with open(os.path.join(folder, 'hostile-' + n), 'wb') as f:
            f.write(data)
        names.append('hostile-' + n)
    for n in names:
        os.utime(os.path.join(folder, n), (FILE_TIME, FILE_TIME))
    return sorted(names)


def normalise(data, folder):
    for path in (folder.encode(), folder.replace('/', '\\/').encode()):
        data = data.replace(path, INPUTS_WORD.encode())
    for pattern, word in VOLATILE:
        data = pattern.sub(word, data)
    return data


def check_one(zelcheck, folder, name, fmt, profile):
    """Runs zelcheck once as a fresh user; answers (stdout, stderr, status)."""
    with tempfile.TemporaryDirectory() as home:
        config = os.path.join(home, '.config')
        os.makedirs(os.path.join(config, 'zel-tagwarden'))
        os.makedirs(os.path.join(home, '.local', 'share'))
        os.makedirs(os.path.join(home, 'run'), mode=0o700)
        if PROFILES[profile]:
            with open(os.path.join(config, 'zel-tagwarden', 'registry.ini'), 'w') as ini:
                ini.write(PROFILES[profile])
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=config,
                   XDG_DATA_HOME=os.path.join(home, '.local', 'share'),
                   XDG_CACHE_HOME=os.path.join(home, '.cache'), XDG_RUNTIME_DIR=os.path.join(home, 'run'),
                   QT_QPA_PLATFORM='offscreen', LC_ALL='C.UTF-8')
        try:
            run = subprocess.run([zelcheck, '--format', fmt, os.path.join(folder, name)], env=env, cwd=folder,
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=TIMEOUT)
            status = str(run.returncode).encode()
            out, err = run.stdout, run.stderr
        except subprocess.TimeoutExpired as e:
            status, out, err = b'timeout', e.stdout or b'', e.stderr or b''
    return normalise(out, folder), normalise(err, folder), status + b'\n'


def save(zelcheck, target):
    """Writes every output of zelcheck into target: NAME.PROFILE.FORMAT.out,
    .err and .status, each compressed (.gz)."""
    zelcheck = os.path.abspath(zelcheck)
    if not os.access(zelcheck, os.X_OK):
        sys.exit('%s is no program' % zelcheck)
    os.makedirs(target, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        folder = os.path.join(scratch, 'inputs')
        os.makedirs(folder)
        names = gather_inputs(folder)
        jobs = [(n, f, p) for n in names for f in FORMATS for p in PROFILES]
        workers = min(8, os.cpu_count() or 1)
        with concurrent.futures.ThreadPoolExecutor(workers) as pool:
            runs = {pool.submit(check_one, zelcheck, folder, *job): job for job in jobs}
            for done in concurrent.futures.as_completed(runs):
                name, fmt, profile = runs[done]
                stem = os.path.join(target, '%s.%s.%s' % (name, profile, fmt))
                for suffix, data in zip(('.out', '.err', '.status'), done.result()):
                    with open(stem + suffix + '.gz', 'wb') as f:
                        f.write(gzip.compress(data, mtime=0))
    return len(jobs)


def outputs_of(source, scratch, label):
    """A kept folder as it is, or a zelcheck's outputs saved below scratch."""
    if os.path.isdir(source):
        return source
    target = os.path.join(scratch, label)
    count = save(source, target)
    print('%s: %d runs' % (source, count))
    return target


def compare(a, b):
    with tempfile.TemporaryDirectory() as scratch:
        first = outputs_of(a, scratch, 'a')
        second = outputs_of(b, scratch, 'b')
        names_a, names_b = set(os.listdir(first)), set(os.listdir(second))
        differing = 0
        for n in sorted(names_a ^ names_b):
            print('only in %s: %s' % (a if n in names_a else b, n))
            differing += 1
        for n in sorted(names_a & names_b):
            with gzip.open(os.path.join(first, n)) as f:
                da = f.read()
            with gzip.open(os.path.join(second, n)) as f:
                db = f.read()
            if da == db:
                continue
            differing += 1
            print('differs: %s' % n)
            diff = difflib.unified_diff(da.decode('utf-8', 'replace').splitlines(),
                                        db.decode('utf-8', 'replace').splitlines(), lineterm='', n=1)
            for i, line in enumerate(diff):
                if i == 20:
                    print('    ...')
                    break
                print('    ' + line[:200])
        total = len(names_a | names_b)
        if differing:
            print('%d of %d outputs differ' % (differing, total))
            return 1
        print('all %d outputs identical' % total)
        return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    commands = parser.add_subparsers(dest='command', required=True)
    keep = commands.add_parser('save', help="keep one zelcheck's outputs in DIR")
    keep.add_argument('zelcheck')
    keep.add_argument('dir')
    check = commands.add_parser('compare', help='compare two zelchecks or kept folders')
    check.add_argument('a')
    check.add_argument('b')
    args = parser.parse_args()
    if args.command == 'save':
        print('%d runs kept in %s' % (save(args.zelcheck, args.dir), args.dir))
        return 0
    return compare(args.a, args.b)


if __name__ == '__main__':
    sys.exit(main())
