# What ./run and ./check share. Both source it from the project's root.

say() { printf '==> %s\n' "$*"; }

die() {
  printf '%s\n' "$*" >&2
  exit 1
}

# missing_packages GROUP...
missing_packages() {
  local group package command
  while read -r group package command; do
    [[ -n $group && " $* " == *" $group "* ]] || continue
    [[ -n $command ]] && command -v "$command" >/dev/null && continue
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || echo "$package"
  done <scripts/packages.txt
}

# install_packages GROUP...
install_packages() {
  if ! command -v apt-get >/dev/null; then
    say "This is not Debian: install the equivalents of scripts/packages.txt yourself"
    return
  fi
  local missing as_root=()
  read -ra missing <<<"$(missing_packages "$@" | xargs)"
  ((${#missing[@]})) || return 0

  say "Installing: ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || die "There is no sudo here. Install those packages as root, then try again."
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  say "Building ($preset)"
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" ${1:+--target "$@"}
}
