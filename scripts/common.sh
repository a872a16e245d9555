# What ./play, ./check and CI share. Source it from bash.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Where apt's own output goes when packages are installed.
INSTALL_LOG=$ROOT/build/install.log

is_installed() {
  [ "$(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]
}

# as_root COMMAND...: runs COMMAND as root, through sudo unless we are root already.
as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# install_packages PURPOSE PACKAGE...: installs those of the packages that are missing. One line
# says how many Debian packages that takes and what for; apt's own output is kept in the log, and
# its end is shown when the install fails.
install_packages() {
  local purpose=$1 log=${INSTALL_LOG#"$PWD"/} package missing=() count
  shift
  for package in "$@"; do
    is_installed "$package" || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  mkdir -p "$(dirname "$INSTALL_LOG")"
  echo "== $(date -u '+%F %T'), ${#missing[@]} packages missing" >>"$INSTALL_LOG"
  # The count is only known once the package lists are fresh, so a password that sudo asks for
  # comes before it.
  if as_root apt-get update >>"$INSTALL_LOG" 2>&1; then
    count=$(apt-get install --simulate --no-install-recommends "${missing[@]}" 2>>"$INSTALL_LOG" |
      grep -c '^Inst ' || true)
    echo "Installing $count Debian packages $purpose; apt's output goes to $log"
    as_root env DEBIAN_FRONTEND=noninteractive \
      apt-get install --yes --no-install-recommends "${missing[@]}" >>"$INSTALL_LOG" 2>&1 &&
      return 0
  fi
  tail -n 15 "$INSTALL_LOG" >&2
  echo "The install failed; all of apt's output is in $log" >&2
  return 1
}

install_project_packages() {
  local packages
  mapfile -t packages < <(grep -v -e '^#' -e '^$' "$ROOT/packages.txt")
  install_packages "to build the game and its tests" "${packages[@]}"
}

build_folder() {
  if [ "$1" = default ]; then echo "$ROOT/build"; else echo "$ROOT/build/$1"; fi
}

# build PRESET [TARGET...]
build() {
  local preset=$1 folder
  folder=$(build_folder "$preset")
  shift
  if [ ! -f "$folder/build.ninja" ]; then
    # Its own notes are left out; warnings and errors go to the error stream.
    cmake -S "$ROOT" --preset "$preset" --log-level=WARNING \
      -DHUEVELLA_WARNINGS_AS_ERRORS="${CI:-false}" >/dev/null
  fi
  ninja -C "$folder" -j "$(nproc)" "$@"
}
