#!/usr/bin/env python3
"""zelcheck's verdicts on a folder of NAME-isvalid.html and NAME-novalid.html
documents: the share of novalid documents flagged (at least one error), the
share of isvalid documents passed (no error) and their mean, the balanced
accuracy. Each wrong verdict is listed.

    bench/conformance.py [--zelcheck PATH] DIR

zelcheck runs as a fresh user (settings in a private folder) with no error
limit; PATH defaults to build/bin/zelcheck beside this script's checkout,
or $ZEL_BUILD_DIR/bin/zelcheck.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ERROR = re.compile(r'^(.*):(\d+):(\d+): error -?\d+: ')


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('folder')
    parser.add_argument('--zelcheck', default=os.path.join(ROOT, os.environ.get('ZEL_BUILD_DIR', 'build'),
                                                           'bin', 'zelcheck'))
    args = parser.parse_args()
    names = sorted(n for n in os.listdir(args.folder) if n.endswith(('-isvalid.html', '-novalid.html')))
    if not names:
        sys.exit('%s holds no NAME-isvalid.html or NAME-novalid.html documents' % args.folder)
    paths = [os.path.join(args.folder, n) for n in names]
    with tempfile.TemporaryDirectory() as home:
        settings = os.path.join(home, 'config', 'zel-tagwarden')
        os.makedirs(settings)
        with open(os.path.join(settings, 'registry.ini'), 'w') as ini:
            ini.write('[HCU_Software\\Bramwick\\ZEL Tagwarden Lite v6\\Validator DLL\\Validator]\n'
                      'MaximumErrors=100000000\nMaximumWarnings=100000000\n')
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, 'config'),
                   XDG_DATA_HOME=os.path.join(home, 'data'))
        run = subprocess.run([args.zelcheck] + paths, env=env, capture_output=True, text=True, errors='replace')
    if run.returncode > 1:
        sys.exit('zelcheck failed (%d): %s' % (run.returncode, run.stderr.strip()))
    flagged = set()
    for line in run.stdout.splitlines():
        m = ERROR.match(line)
        if m:
            flagged.add(m.group(1))
    valid = [p for p in paths if p.endswith('-isvalid.html')]
    invalid = [p for p in paths if p.endswith('-novalid.html')]
    passed = [p for p in valid if p not in flagged]
    caught = [p for p in invalid if p in flagged]
    for p in valid:
        if p in flagged:
            print('wrong: %s gets an error' % os.path.basename(p))
    for p in invalid:
        if p not in flagged:
            print('wrong: %s gets no error' % os.path.basename(p))
    share_caught = len(caught) / len(invalid) if invalid else 1.0
    share_passed = len(passed) / len(valid) if valid else 1.0
    print('novalid flagged: %d of %d (%.1f%%)' % (len(caught), len(invalid), 100 * share_caught))
    print('isvalid passed:  %d of %d (%.1f%%)' % (len(passed), len(valid), 100 * share_passed))
    print('balanced accuracy: %.1f%%' % (50 * (share_caught + share_passed)))


if __name__ == '__main__':
    main()
