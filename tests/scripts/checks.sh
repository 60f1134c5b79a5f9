# Sourced by the tests of the scripts: counts checks and closes with the plain line
# "NAME: N passed, N failed".
passed=0
failed=0

# check WHAT CONDITION...: counts a check, telling it when it fails (and calling explain_failure,
# when the test defines it, to show what was checked).
check() {
  local what=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $what" >&2
    if declare -F explain_failure >/dev/null; then explain_failure; fi
  fi
}

# report NAME: the closing line; fails when any check did.
report() {
  echo "$1: $passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}
