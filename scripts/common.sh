# Shared by scripts/run and scripts/test: installs the Debian packages that are
# missing and builds the program in Release, incrementally.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${BOVITRAK_BUILD_DIR:-$ROOT/build}

PACKAGES=(
  cmake ninja-build g++ pkg-config ccache clang-format
  qt6-base-dev qt6-qpa-plugins libqt6sql6-mysql libqt6sql6-odbc libqt6opengl6-dev
  qt6-charts-dev qt6-pdf-dev qt6-translations-l10n qtkeychain-qt6-dev
  qt6-l10n-tools qt6-tools-dev
  libgl-dev libxkbcommon-dev libvulkan-dev
  libxlsxwriter-dev libzip-dev
  mariadb-server mariadb-client odbc-mariadb
  poppler-utils python3-openpyxl xdg-utils
  fonts-dejavu-core fonts-liberation2
  unrtf
)

install_missing_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [[ ${#missing[@]} -eq 0 ]] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  # The distribution's own MariaDB service is not needed: the program runs its own server.
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Every C++ file follows .clang-format; a file that deviates stops the run and
# is named (clang-format -i on it mends it).
check_format() {
  local files
  mapfile -t files < <(git -C "$ROOT" ls-files '*.cpp' '*.h')
  (cd "$ROOT" && clang-format --dry-run --Werror "${files[@]}")
}

build() {
  # Paths under the checkout are hashed relative to it, so another clone or
  # worktree reuses what ccache already compiled.
  export CCACHE_BASEDIR=$ROOT
  if [[ ! -f $BUILD_DIR/CMakeCache.txt ]]; then
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release
  fi
  cmake --build "$BUILD_DIR" --parallel "$(nproc)"
}
