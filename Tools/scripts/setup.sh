# Sourced by play.sh and test.sh, which set `root` to the project's folder.

# Installs whatever of packages.txt is not there yet.
install_missing_packages() {
    local package missing=()
    while read -r package; do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done < <(grep -vE '^(#|$)' "$root/packages.txt")
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Configures and builds a preset of CMakePresets.json.
build() {
    (cd "$root" && cmake --preset "$1" --log-level=WARNING >/dev/null && cmake --build --preset "$1")
}
