# Sourced by ./play and ./check: the Debian packages they need, and how to get the missing ones.

build_packages=(
  clang-19 lld-19 cmake ninja-build ccache pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libcurl4-openssl-dev libssl-dev
  nlohmann-json3-dev libfmt-dev libglm-dev libcli11-dev libyaml-cpp-dev librsvg2-dev libvorbis-dev
  libgtest-dev libgmock-dev libcpp-httplib-dev libbenchmark-dev
  fonts-cherrybomb fonts-quicksand fonts-noto-color-emoji
  libgl1 libegl1 libgl1-mesa-dri ca-certificates
)
check_packages=(libclang-rt-19-dev llvm-19 clang-format-19 xvfb xauth xdotool)

install_missing() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}
