#!/usr/bin/env bash
# Installs a build into a fresh prefix and checks the tree: every file in its
# place, each man page rendering without a warning, the installed programs
# running on an installed example scene.
#   tests/install/check_install.sh BUILD-DIR SOURCE-DIR
set -euo pipefail
build=$1
source_dir=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null

expected=(
  bin/vexa bin/rawview
  share/man/man1/vexa.1 share/man/man1/rawview.1 share/man/man5/vexa-scene.5
  share/doc/vexa/README.md share/doc/vexa/scene-language.md share/doc/vexa/rawview.md
  share/doc/vexa/tutorial.md share/vexa/scenes/tutorial/1-ball.vexa
)
for scene in "$source_dir"/scenes/*.vexa; do
  expected+=("share/vexa/scenes/$(basename "$scene")")
done
for picture in "$source_dir"/docs/tutorial/*.png; do
  expected+=("share/doc/vexa/tutorial/$(basename "$picture")")
done

failed=0
for file in "${expected[@]}"; do
  if [ ! -f "$prefix/$file" ]; then
    echo "missing from the install tree: $file"
    failed=1
  fi
done
for program in vexa rawview; do
  [ -x "$prefix/bin/$program" ] || { echo "not executable: bin/$program"; failed=1; }
done

# A page renders when man prints its NAME section and complains about nothing.
for page in man1/vexa.1 man1/rawview.1 man5/vexa-scene.5; do
  name=$(basename "$page" | sed 's/\.[0-9]$//')
  if ! text=$(LC_ALL=C MANWIDTH=80 man -l "$prefix/share/man/$page" 2> "$prefix/man.err"); then
    echo "man -l failed on $page"
    failed=1
  fi
  if [ -s "$prefix/man.err" ]; then
    echo "man -l warns on $page:"
    cat "$prefix/man.err"
    failed=1
  fi
  if ! grep -q "^NAME" <<< "$text" || ! grep -q "^ *$name - " <<< "$text"; then
    echo "$page does not render its NAME section"
    failed=1
  fi
done

# Each option that a program's --help lists is described in its man page.
for program in vexa rawview; do
  page_text=$(LC_ALL=C MANWIDTH=200 man -l "$prefix/share/man/man1/$program.1" 2> /dev/null)
  for option in $("$prefix/bin/$program" --help 2> /dev/null | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    if ! grep -qw -- "$option" <<< "$page_text"; then
      echo "$program(1) does not describe $option"
      failed=1
    fi
  done
done

# The installed programs run on an installed scene.
work="$prefix/work"
mkdir "$work"
if [ "$("$prefix/bin/vexa" --version)" != "vexa 1.0" ]; then
  echo "installed vexa does not answer --version"
  failed=1
fi
if ! (cd "$work" && "$prefix/bin/vexa" --quiet --png ball.png "$prefix/share/vexa/scenes/ball.vexa" > report.txt); then
  echo "installed vexa cannot render an installed scene"
  failed=1
fi
[ -s "$work/ball.png" ] || { echo "installed vexa wrote no PNG"; failed=1; }
if ! (cd "$work" && "$prefix/bin/rawview" --no-wait BALL.RAW < /dev/null > view.txt); then
  echo "installed rawview cannot show the rendered picture"
  failed=1
fi

[ "$failed" -eq 0 ] && echo "install tree complete: ${#expected[@]} files, 3 man pages rendered, programs run"
exit "$failed"
