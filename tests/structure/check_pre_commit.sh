#!/usr/bin/env bash
# The pre-commit hook (.githooks/pre-commit) in a repository of its own: it refuses a commit of a
# C++ file that clang-format would lay out otherwise, naming it, judges the text staged rather
# than the working copy, and lets a laid-out file through.
#   check_pre_commit.sh <source folder>
# Skipped (77) where git or clang-format is not installed.
set -euo pipefail
source_folder=$1
# Whatever repository the run was started from (a hook, a rebase's exec) stays out of it: git
# reads GIT_DIR, GIT_WORK_TREE, GIT_INDEX_FILE and the like before the folder it is run in.
while read -r variable; do
  unset "$variable"
done < <(env | sed -n 's/^\(GIT_[A-Z_]*\)=.*/\1/p')
for tool in git clang-format; do
  if ! command -v "$tool" >/dev/null; then
    echo "check_pre_commit: $tool is not installed"
    exit 77
  fi
done
repo=$(mktemp -d)
trap 'rm -rf "$repo"' EXIT
cd "$repo"
git init -q .
[[ $(git rev-parse --show-toplevel) == "$(pwd -P)" ]] || { echo "check_pre_commit: not in a repository of its own" >&2; exit 1; }
git config user.email test@example.invalid
git config user.name test
git config core.hooksPath "$source_folder/.githooks"
cp "$source_folder/.clang-format" .
git add .clang-format
git commit -q -m "layout"

fail() {
  echo "check_pre_commit: $*" >&2
  exit 1
}

printf 'int  f( ){return 1;}\n' >Unlaid.cpp
git add Unlaid.cpp
if said=$(git commit -q -m "unlaid" 2>&1); then
  fail "a file clang-format would change was committed"
fi
[[ $said == *"Unlaid.cpp"* ]] || fail "the refusal does not name the file: $said"

# Laid out in the working copy only: what would be committed is still the unlaid text.
clang-format -i Unlaid.cpp
if git commit -q -m "unlaid, staged" 2>/dev/null; then
  fail "the working copy was judged instead of the staged text"
fi

git add Unlaid.cpp
git commit -q -m "laid out" || fail "a laid-out file was refused"
echo "check_pre_commit: the hook refuses what clang-format would change and lets the rest through"
