# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by run.sh and test.sh: installs the Debian packages the build needs,
# and only those that are missing (no apt-get update when nothing is missing).
beltsizer_install_deps() {
  local wanted=("$@")
  local missing=()
  local p
  for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "beltsizer: installing ${missing[*]}" >&2
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo="sudo"
    else
      echo "beltsizer: please run as root:" >&2
      echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
      return 1
    fi
  fi
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# What building and running the program needs.
BELTSIZER_RUN_DEPS=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev
  libturbojpeg0-dev libpng-dev libfontconfig-dev fonts-farsiweb fonts-liberation fonts-liberation2 fonts-noto-core fontconfig)
# What the test suite needs on top: test frameworks, the fuzzer's compiler, a virtual X server,
# the validators of the installed desktop entry and AppStream metadata.
BELTSIZER_TEST_DEPS=("${BELTSIZER_RUN_DEPS[@]}" libgtest-dev libgmock-dev libbenchmark-dev clang
  libclang-rt-14-dev xvfb xauth desktop-file-utils appstream locales)
# The locales the tests start child processes in (a decimal comma for the material finder).
BELTSIZER_TEST_LOCALES=(de_DE.UTF-8)
# What the developer tools need on top (tools/screenshot.sh, tools/bench-startup.sh: a
# virtual X server; tools/valgrind.sh: valgrind).
BELTSIZER_DEV_DEPS=("${BELTSIZER_RUN_DEPS[@]}" xvfb xauth valgrind)
# What building and checking the Debian package needs on top (packaging/test-deb.sh):
# dpkg-shlibdeps for the dependencies, lintian; debootstrap only for its --root check.
BELTSIZER_PACKAGE_DEPS=("${BELTSIZER_RUN_DEPS[@]}" dpkg-dev lintian desktop-file-utils appstream)

# Generates the named locales ("de_DE.UTF-8") that are missing; a fresh Debian has none but
# C and POSIX. Needs the locales package (its definitions) and root, as the packages do.
beltsizer_make_locales() {
  local missing=()
  local l have
  have=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/')
  for l in "$@"; do
    local want
    want=$(echo "$l" | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/')
    grep -qx "$want" <<<"$have" || missing+=("$l")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo="sudo"
    else
      echo "beltsizer: please run as root: localedef for ${missing[*]}" >&2
      return 1
    fi
  fi
  for l in "${missing[@]}"; do
    echo "beltsizer: generating the locale $l" >&2
    $sudo localedef -i "${l%%.*}" -f "${l#*.}" "$l" || return 1
  done
}
