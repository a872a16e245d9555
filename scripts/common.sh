# What ./play, ./check and CI share. Source it from bash.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

is_installed() {
  [ "$(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]
}

# Installs those of the named packages that are missing.
install_packages() {
  local package missing=() as_root=()
  for package in "$@"; do
    is_installed "$package" || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing ${missing[*]}"
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --yes --no-install-recommends "${missing[@]}"
}

install_project_packages() {
  local packages
  mapfile -t packages < <(grep -v -e '^#' -e '^$' "$ROOT/packages.txt")
  install_packages "${packages[@]}"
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
    cmake -S "$ROOT" --preset "$preset" --log-level=WARNING \
      -DHUEVELLA_WARNINGS_AS_ERRORS="${CI:-false}"
  fi
  ninja -C "$folder" -j "$(nproc)" "$@"
}
