# shellcheck shell=bash
# Sourced by test.sh and sanitize.sh: run_suite JUNIT CTEST-ARGUMENTS... runs ctest in the current
# folder, keeping every test's output in the JUnit file JUNIT, and then says which tests, and which
# cases inside a test, were skipped, each with its reason: ctest's own summary counts a skipped
# case inside a passing test as passed. Returns ctest's status.
run_suite() {
  local junit=$1 status=0
  shift
  # A passing test's output is cut at 1 KiB unless told otherwise, and its skips with it.
  ctest --output-junit "$junit" --test-output-size-passed 4194304 "$@" || status=$?
  say_skipped "$junit"
  return "$status"
}

# say_skipped JUNIT: the skips that the ctest run of JUNIT met.
say_skipped() {
  [ -f "$1" ] || { echo "The tests' outputs were not kept ($1): their skips are not known." >&2; return; }
  awk '
    function text(s) {
      gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s); gsub(/&apos;/, "\047", s)
      gsub(/&amp;/, "\\&", s)
      return s
    }
    /<testcase / {
      match($0, /name="[^"]*"/); name = text(substr($0, RSTART + 6, RLENGTH - 7))
      notrun = ($0 ~ /status="notrun"/); reason = ""
    }
    /<skipped message=/ && notrun { skipped_test = 1; next }
    { line = $0; sub(/^\t*(<system-out>)?/, "", line); sub(/<\/system-out>$/, "", line) }
    notrun && line ~ /skipped/ && reason == "" { reason = text(line) }
    notrun && line != "" && line !~ /^<\/?testcase/ { last = text(line) }
    !notrun && line ~ /^SKIP   : / { found[++n] = name ": " text(substr(line, 10)) }
    /<\/testcase>/ && notrun && skipped_test {
      found[++n] = name ": " (reason != "" ? reason : last != "" ? last : "skipped"); skipped_test = 0; last = ""
    }
    END {
      if (n == 0) { print "Skipped: none."; exit }
      print "Skipped (" n "):"
      for (i = 1; i <= n; i++) print "  " found[i]
    }' "$1"
}
