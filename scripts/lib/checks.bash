# Sourced by the check scripts: counts checks and ends with one line
# "NAME: N passed, N failed". Set check_name first.
checks_passed=0 checks_failed=0

# $1: what is checked; the rest: a command that succeeds when it holds.
check() {
  local what=$1
  shift
  if "$@"; then
    checks_passed=$((checks_passed + 1))
  else
    checks_failed=$((checks_failed + 1))
    echo "$check_name: FAILED: $what"
  fi
}

# The count line; fails when a check failed.
checks_finish() {
  echo "$check_name: $checks_passed passed, $checks_failed failed"
  ((checks_failed == 0))
}
