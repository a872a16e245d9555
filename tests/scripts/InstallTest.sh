#!/usr/bin/env bash
# What a first run of ./play or ./check shows while it installs packages: one line saying how many
# and what for, with apt's own lines kept in the log, and the end of that log when the install fails.
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"

stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
INSTALL_LOG=$stubs/install.log
PATH=$stubs:$PATH

# Stand-ins for the package tools: nothing is installed yet, and apt talks as much as it does.
printf '#!/bin/sh\nexit 1\n' >"$stubs/dpkg-query"
printf '#!/bin/sh\nexec "$@"\n' >"$stubs/sudo"
cat >"$stubs/apt-get" <<'STUB'
#!/bin/sh
case " $* " in
  *" --simulate "*) printf 'Inst libone (1)\nInst libtwo (2)\nInst two-dev (2)\nConf libone (1)\n' ;;
  *" install "*)
    echo "Selecting previously unselected package two-dev."
    [ -z "${APT_FAILS:-}" ] || { echo "E: Unable to fetch two-dev" && exit 100; }
    ;;
  *) echo "Get:1 bookworm InRelease" ;;
esac
STUB
chmod +x "$stubs"/*

fail() {
  echo "$1" >&2
  exit 1
}

shown=$(install_packages "for trying" two-dev one 2>&1)
[ "$shown" = "Installing 3 Debian packages for trying; apt's output goes to $INSTALL_LOG" ] ||
  fail "an install showed: $shown"
grep -q "Selecting previously unselected" "$INSTALL_LOG" || fail "apt's lines are not in the log"

if shown=$(APT_FAILS=1 install_packages "for trying" two-dev 2>&1); then
  fail "a failed install was taken for a success"
fi
[[ "$shown" == *"E: Unable to fetch two-dev"* && "$shown" == *"output is in $INSTALL_LOG" ]] ||
  fail "a failed install showed: $shown"
