#!/usr/bin/env python3
"""Compares what two builds of zelcheck print, byte for byte: for a change
that must not alter any result (a restructuring, a speed-up).

    bench/compare_outputs.py save ZELCHECK DIR    # keep one build's outputs
    bench/compare_outputs.py compare A B          # A, B: a zelcheck or a kept DIR

Every document of the bench pages (shared/bench-pages beside this checkout
or a folder above it, or $ZEL_BENCH_PAGES), the page of their make_big.py,
tests/conformance/, a few hostile documents written here, documents of every
DOCTYPE the default configuration recognises (and of a few it does not) and
500 documents of the validator's fuzz (written by the build's fuzz_documents
beside the zelcheck, or $ZEL_FUZZ_DOCUMENTS) is checked in each of the four
formats, once with a fresh user's settings and once with no error or warning
limit. The DOCTYPE and fuzz documents are checked in batches, several files
to one run. Each run keeps its standard output, standard error and exit
status. The documents are copied into one folder first with a fixed file
date, and the texts that change from run to run (that folder's name, the
time of the check, the seconds it took) are replaced by fixed words, so that
outputs kept in one checkout compare with those of another. A kept folder
also lists the digest of every document, so that compare tells when the two
sides checked different documents.

compare prints each output that differs with the first lines of a diff and
exits 1 when any does, 0 when all agree.
"""
import argparse
import concurrent.futures
import difflib
import gzip
import hashlib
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
FUZZ_SEED = 39
FUZZ_COUNT = 500
# Documents checked by one run of zelcheck, in the batched groups.
BATCH = 20
DIGESTS = 'inputs.sha256'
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


def recognised_doctypes():
    """The DOCTYPE declarations the default configuration recognises (the
    ones program 256 installs), as written in a document."""
    source = os.path.join(ROOT, 'engine', 'interpreter', 'DefaultProgramTexts.cpp')
    with open(source, encoding='utf-8') as f:
        text = f.read()
    table = text[text.index('kDoctypes[kDoctypeCount] = {'):]
    table = table[:table.index('};')]
    doctypes = []
    for literal in re.findall(r'u"((?:[^"\\]|\\.)*)"', table):
        doctypes.append('<' + literal.replace('\\"', '"').replace('\\\\', '\\') + '>')
    return doctypes


def doctype_documents():
    """For every recognised DOCTYPE and a few others: a plain page, one that
    touches what the document types judge differently (legacy presentation,
    HTML5 elements, XML syntax, a comment with hyphens) and one with an XML
    declaration."""
    doctypes = recognised_doctypes() + [
        '<!DOCTYPE foo>', '<!doctype html>', '<!DOCTYPE HTML PUBLIC "-//Example//DTD Unknown 1.0//EN">',
        '<!DOCTYPE html PUBLIC "-//W3C//DTD HTML 4.01//EN" "http://example.org/elsewhere.dtd">',
        '<!DOCTYPE html SYSTEM "about:legacy-compat" extra>',
    ]
    rich = ('<html lang="en"><head><meta charset="utf-8"><title>t</title><style>p{color:red}</style>'
            '<script type="text/javascript">var a = "<p>";</script></head>\n'
            '<body bgcolor="white"><h1>h</h1><h3>skipped</h3>\n'
            '<p align="center"><font color="red" face="Arial">f</font> <b>b</b><br/><br>'
            '<img src="a.png"> <a href="#x" target="_blank">x</a> <a name="y">y</a></p>\n'
            '<section id="x"><article><header>a</header><p>s &nbsp; &amp; &#169; &euro;</p></article></section>\n'
            '<center><table border="1" width="50%"><tr><th>h</th><td nowrap>c</td></tr></table></center>\n'
            '<form action="f" method="post"><input type="text" name="n" required><select name="s">'
            '<option>1</option></select><textarea name="t"></textarea><input type="date" value="x"></form>\n'
            '<ul><li>one<li>two</ul><dl><dt>t<dd>d</dl><!-- c -- d --><!-- ok -- >\n'
            '<div style="colour: red; margin: 1px 2px" onclick="go()">d</div><video src="v.mp4"></video>\n'
            '</body></html>\n')
    docs = {}
    for i, doctype in enumerate(doctypes):
        docs['doctype-%02d-plain.html' % i] = (
            doctype + '\n<html><head><title>t</title></head><body><p>text</p></body></html>\n').encode()
        docs['doctype-%02d-rich.html' % i] = (doctype + '\n' + rich).encode()
        docs['doctype-%02d-xml.html' % i] = (
            '<?xml version="1.0" encoding="utf-8"?>\n' + doctype + '\n<html xmlns="http://www.w3.org/1999/xhtml" '
            'xml:lang="en"><head><title>t</title></head><body><p>a<br />b<img src="i.png" alt="i" /></p>'
            '</body></html>\n').encode()
    return docs


def fuzz_documents(zelcheck, folder, pages, suite):
    """The fuzz's documents, written into folder by the fuzz_documents beside
    zelcheck (or $ZEL_FUZZ_DOCUMENTS); answers their names, none when the
    tool is missing."""
    tool = os.environ.get('ZEL_FUZZ_DOCUMENTS') or os.path.join(os.path.dirname(zelcheck), 'fuzz_documents')
    if not os.access(tool, os.X_OK):
        print('No fuzz_documents beside %s: the fuzz documents are left out.' % zelcheck, file=sys.stderr)
        return []
    out = os.path.join(folder, 'fuzz')
    subprocess.run([tool, pages if os.path.isdir(pages) else '', suite, str(FUZZ_SEED), str(FUZZ_COUNT), out],
                   check=True)
    names = []
    for n in sorted(os.listdir(out)):
        os.rename(os.path.join(out, n), os.path.join(folder, n))
        names.append(n)
    os.rmdir(out)
    return names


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


def gather_inputs(folder, zelcheck):
    """Copies every document into folder; answers the runs as lists of
    names (one document, or a batch), sorted."""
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
    batched = []
    for n, data in sorted(doctype_documents().items()):
        with open(os.path.join(folder, n), 'wb') as f:
            f.write(data)
        batched.append(n)
    batched += fuzz_documents(zelcheck, folder, pages, suite)
    for n in names + batched:
        os.utime(os.path.join(folder, n), (FILE_TIME, FILE_TIME))
    runs = [[n] for n in sorted(names)]
    for start in range(0, len(batched), BATCH):
        runs.append(batched[start:start + BATCH])
    return runs


def digests(folder, runs):
    """'DIGEST  NAME' for every document, sorted by name."""
    lines = []
    for n in sorted(n for run in runs for n in run):
        with open(os.path.join(folder, n), 'rb') as f:
            lines.append('%s  %s\n' % (hashlib.sha256(f.read()).hexdigest(), n))
    return ''.join(lines)


def normalise(data, folder):
    for path in (folder.encode(), folder.replace('/', '\\/').encode()):
        data = data.replace(path, INPUTS_WORD.encode())
    for pattern, word in VOLATILE:
        data = pattern.sub(word, data)
    return data


def check_one(zelcheck, folder, run_names, fmt, profile):
    """Runs zelcheck once as a fresh user on the documents of one run;
    answers (stdout, stderr, status)."""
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
            run = subprocess.run([zelcheck, '--format', fmt] + [os.path.join(folder, n) for n in run_names],
                                 env=env, cwd=folder,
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
        runs_of_inputs = gather_inputs(folder, zelcheck)
        with open(os.path.join(target, DIGESTS), 'w') as f:
            f.write(digests(folder, runs_of_inputs))
        jobs = [(names, f, p) for names in runs_of_inputs for f in FORMATS for p in PROFILES]
        workers = min(8, os.cpu_count() or 1)
        with concurrent.futures.ThreadPoolExecutor(workers) as pool:
            runs = {pool.submit(check_one, zelcheck, folder, *job): job for job in jobs}
            for done in concurrent.futures.as_completed(runs):
                names, fmt, profile = runs[done]
                label = names[0] if len(names) == 1 else '%s..%s' % (names[0], names[-1])
                stem = os.path.join(target, '%s.%s.%s' % (label, profile, fmt))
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
        differing = 0
        with open(os.path.join(first, DIGESTS)) as f:
            inputs_a = f.read()
        with open(os.path.join(second, DIGESTS)) as f:
            inputs_b = f.read()
        if inputs_a != inputs_b:
            differing += 1
            print('the two sides checked different documents:')
            for line in list(difflib.unified_diff(inputs_a.splitlines(), inputs_b.splitlines(), lineterm='',
                                                  n=0))[:20]:
                print('    ' + line)
        names_a = set(os.listdir(first)) - {DIGESTS}
        names_b = set(os.listdir(second)) - {DIGESTS}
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
