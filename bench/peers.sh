#!/usr/bin/env bash
# zelcheck beside its peers on the same files, in one run: HTML Tidy
# (tidy -q -e) and the Nu validator (vnu --errors-only) on every page of
# ../shared/bench-pages and on the page make_big.py writes, then zelcheck on
# that page cut to 1, 2, 4 and 8 eighths (best of three runs) for how its
# cost grows with size.
# Prints wall time, peak memory (/usr/bin/time) and errors found, each with
# its ratio to tidy's figure. zelcheck runs as a fresh user with no error
# limit, so that it reads each page to the end as the peers do.
#   bench/peers.sh [PAGES_FOLDER]
set -uo pipefail
cd "$(dirname "$0")/.."
build=${ZEL_BUILD_DIR:-build}
pages=${1:-../shared/bench-pages}
scripts/install-deps.sh >&2 && scripts/build.sh >&2 || exit 1
scripts/install-peers.sh "$build/peers"
[ -x /usr/bin/time ] || { echo "bench/peers.sh needs /usr/bin/time (Debian's time)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config/zel-tagwarden"
printf '[HCU_Software\\Bramwick\\ZEL Tagwarden Lite v6\\Validator DLL\\Validator]\nMaximumErrors=100000000\nMaximumWarnings=100000000\n' \
  > "$work/config/zel-tagwarden/registry.ini"
files=("$pages"/*.html)
if [ -f "$pages/make_big.py" ]; then
  python3 "$pages/make_big.py" "$work/big.html"
  files+=("$work/big.html")
fi
vnu_jar="$build/peers/node_modules/vnu-jar/build/dist/vnu.jar"

# run NAME FILE COMMAND...: prints "seconds kilobytes errors".
run() {
  local name=$1 file=$2; shift 2
  local out="$work/out" timing="$work/time"
  HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    /usr/bin/time -f '%e %M' -o "$timing" "$@" > "$out" 2>&1
  local errors
  case $name in
    zelcheck) errors=$(grep -c ': error [0-9-]*: ' "$out") ;;
    tidy) errors=$(grep -c ' - Error: ' "$out") ;;
    vnu) errors=$(grep -c ': error: ' "$out") ;;
  esac
  echo "$(tail -1 "$timing") $errors"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else printf "-" }'; }

printf '%-24s %-9s %9s %10s %7s %8s %8s %8s\n' page checker seconds 'peak KB' errors 'time/t' 'mem/t' 'err/t'
for f in "${files[@]}"; do
  page=$(basename "$f")
  read -r ts tm te < <(command -v tidy >/dev/null && run tidy "$f" tidy -q -e "$f" || echo "- - -")
  for checker in zelcheck tidy vnu; do
    case $checker in
      zelcheck) read -r s m e < <(run zelcheck "$f" "$build/bin/zelcheck" "$f") ;;
      tidy) s=$ts m=$tm e=$te ;;
      vnu)
        if command -v java >/dev/null && [ -f "$vnu_jar" ]; then
          read -r s m e < <(run vnu "$f" java -jar "$vnu_jar" --errors-only "$f")
        else
          s=- m=- e=-
        fi ;;
    esac
    printf '%-24s %-9s %9s %10s %7s %8s %8s %8s\n' "$page" "$checker" "$s" "$m" "$e" \
      "$(ratio "$s" "$ts")" "$(ratio "$m" "$tm")" "$(ratio "$e" "$te")"
  done
done

if [ -f "$work/big.html" ]; then
  echo
  echo "zelcheck on the generated page cut to eighths (cost per doubling should stay under 2.2):"
  size=$(stat -c %s "$work/big.html")
  previous=
  for eighths in 1 2 4 8; do
    part="$work/big-$eighths.html"
    head -c $((size * eighths / 8)) "$work/big.html" > "$part"
    # The best of three runs, so that a busy machine bends the ratios less.
    s=
    for _ in 1 2 3; do
      read -r t m e < <(run zelcheck "$part" "$build/bin/zelcheck" "$part")
      s=$(awk -v a="$t" -v b="$s" 'BEGIN { print (b == "" || a < b) ? a : b }')
    done
    growth=$([ -n "$previous" ] && ratio "$s" "$previous" || echo -)
    printf '  %d/8 (%9d bytes): %7s s %10s KB  x%s\n' "$eighths" $((size * eighths / 8)) "$s" "$m" "$growth"
    previous=$s
  done
fi
