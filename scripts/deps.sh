# Installs the Debian packages that are missing (when run as root).
# Usage: . scripts/deps.sh; need_packages pkg...
need_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages: ${missing[*]}. Install them (as root: apt-get install ${missing[*]})." >&2
        return 1
    fi
    echo "Installing ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq </dev/null >/dev/null
    apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null >/dev/null
}

BUILD_PACKAGES=(g++ cmake make pkg-config libx11-dev libxpm-dev)
TEST_PACKAGES=(libgtest-dev xvfb xauth xfonts-base xfonts-75dpi xfonts-100dpi xdotool imagemagick libcairo2-dev fonts-dejavu-core libdds-dev)
