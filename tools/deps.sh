# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by run.sh and test.sh: installs the Debian packages the build needs,
# and only those that are missing (no apt-get update when nothing is missing).

# How to run a command as root: nothing as root, "sudo" where there is sudo; fails when
# there is neither (the caller then says what to run by hand).
beltsizer_root_prefix() {
  if [ "$(id -u)" -eq 0 ]; then
    echo ""
  elif command -v sudo >/dev/null 2>&1; then
    echo sudo
  else
    return 1
  fi
}

beltsizer_install_deps() {
  local wanted=("$@")
  local missing=()
  local p
  for p in "${wanted[@]}"; do
    # No "| grep -q" under the callers' pipefail: its early exit may fail the writer.
    if [[ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != *"install ok installed"* ]]; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "beltsizer: installing ${missing[*]}" >&2
  local sudo
  if ! sudo=$(beltsizer_root_prefix); then
    echo "beltsizer: please run as root:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    return 1
  fi
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Generates the locales that are missing (the tests run the program under German and
# Persian decimal separators): each gets its line in /etc/locale.gen, then locale-gen.
beltsizer_make_locales() {
  local missing=()
  local l
  for l in "$@"; do
    # locale -a spells "de_DE.UTF-8" as "de_DE.utf8".
    grep -qix "${l%%.*}.utf8" <<<"$(locale -a 2>/dev/null)" || missing+=("$l")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "beltsizer: generating the locales ${missing[*]}" >&2
  local sudo
  if ! sudo=$(beltsizer_root_prefix); then
    echo "beltsizer: please run as root:" >&2
    for l in "${missing[@]}"; do echo "  echo '$l UTF-8' >> /etc/locale.gen" >&2; done
    echo "  locale-gen --keep-existing" >&2
    return 1
  fi
  for l in "${missing[@]}"; do
    grep -qx "$l UTF-8" /etc/locale.gen 2>/dev/null || echo "$l UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
  done
  $sudo locale-gen --keep-existing >/dev/null # adds to the archive, removes nothing
}

# The locales the tests and screenshots use: a comma, an Arabic and a full-stop separator.
BELTSIZER_LOCALES=(de_DE.UTF-8 fa_IR.UTF-8 en_US.UTF-8)

# What building and running the program needs.
# (libfmt-dev: its header-only shortest-digits routine, for the list's figures.)
BELTSIZER_RUN_DEPS=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev libfmt-dev
  libturbojpeg0-dev libpng-dev libfontconfig-dev fonts-farsiweb fonts-liberation fonts-liberation2 fontconfig)
# What the test suite needs on top: test frameworks, the JSON reader that checks the JSON
# written (nlohmann-json3-dev), the fuzzer's compiler, the format
# checker, a virtual X server, the validators of the installed desktop entry and AppStream
# metadata, the PDF text extractor that reads the report back, the locales, the package's
# checks (dpkg-shlibdeps, lintian), and the asset generator's Persian face (it is built and
# its page checks run; fonts-noto-core also keeps the test machine's default face the same;
# groff checks that the manual page renders without a warning; acl: setfacl, for the access
# lists a replaced file keeps).
BELTSIZER_TEST_DEPS=("${BELTSIZER_RUN_DEPS[@]}" libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev clang clang-format poppler-utils
  libclang-rt-14-dev xvfb xauth desktop-file-utils appstream locales dpkg-dev lintian fonts-noto-core groff-base acl)
# What the developer tools need on top (tools/make-assets.sh: the asset generator draws the
# Persian captions with Noto Naskh Arabic; tools/screenshot.sh, tools/bench-startup.sh: a
# virtual X server and the locales; tools/valgrind.sh: valgrind).
BELTSIZER_DEV_DEPS=("${BELTSIZER_RUN_DEPS[@]}" fonts-noto-core xvfb xauth valgrind locales)
# What building and checking the Debian package needs on top (packaging/test-deb.sh):
# dpkg-shlibdeps for the dependencies, lintian; debootstrap and pdffonts only for its
# --root check.
BELTSIZER_PACKAGE_DEPS=("${BELTSIZER_RUN_DEPS[@]}" dpkg-dev lintian desktop-file-utils appstream)
BELTSIZER_PACKAGE_ROOT_DEPS=("${BELTSIZER_PACKAGE_DEPS[@]}" debootstrap poppler-utils)
